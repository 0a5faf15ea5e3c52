/*
 * Keeps the gilding state of each equipment part and runs the attempts to raise it. InitData joins
 * the part table with the server's records into mTurnIntoGoldList, and Fill works out the derived
 * values of an entry: attribute text, fighting value, quality and the maximum flag. TurnIntoGold
 * sends a request and sets m_turnIntoGoldMsgWaiting, which blocks further requests until
 * UpdateData takes the reply or the page clears it. UpdateData changes the entry first and then
 * raises TurnIntoGoldBack, so listeners see the new values.
 */
#include "equip/gilding/TurnIntoGoldManager.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "config/ItemDefManager.h"
#include "config/TableHelper.h"
#include "config/tables/Items.h"
#include "core/DebugHelper.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "helpers/UIHelper.h"
#include "net/MapServer.h"
#include "ui/framework/UIEventManager.h"
#include "ui/widgets/UIPopup.h"
#include "world/player/PlayerData.h"

namespace {

using ProtoNetWorkMessage::GameCode;

// Empty pieces are kept and the result has at least one element, so callers may use front(),
// back() and [0] without a size test. "3,,5" gives "3", "" and "5"; an empty text gives one empty
// string.
std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    std::size_t from = 0;
    while (true) {
        const std::size_t at = text.find(separator, from);
        parts.emplace_back(
            text.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from));
        if (at == std::string_view::npos)
            return parts;
        from = at + 1;
    }
}

// An integer parse that leaves 0 on failure.
int IntOr0(std::string_view text) {
    std::int32_t v = 0;
    return TableHelper::TryParseInt32(text, v) ? v : 0;
}

// Kind 100 takes its name from the player's career, the others from a fixed text id. An unknown
// kind or career gives an empty name, and the attribute text then starts at its colon.
std::string AttributeName(int kind) {
    if (kind == 100) {
        switch (GameHelpers::playerData().m_info.m_career) {
            case 1:
                return GameHelpers::Language(30001);
            case 2:
                return GameHelpers::Language(30002);
            case 3:
                return GameHelpers::Language(30005);
            default:
                return {};
        }
    }
    switch (kind) {
        case 14:
            return GameHelpers::Language(30007);
        case 15:
            return GameHelpers::Language(30008);
        case 16:
            return GameHelpers::Language(30011);
        case 17:
            return GameHelpers::Language(30006);
        case 22:
            return GameHelpers::Language(50006);
        case 26:
            return GameHelpers::Language(30009);
        case 27:
            return GameHelpers::Language(50007);
        case 28:
            return GameHelpers::Language(30010);
        case 29:
            return GameHelpers::Language(30012);
        default:
            return {};
    }
}

void Back(const TurnIntoGoldManager::Entry& entry, bool success) {
    UIEM::instance().OnEvent(UIEventEnum::TurnIntoGoldBack, entry, success);
}

void Popup(const std::string& text) {
    UIPopup::Popup popup;
    popup.content = text;
    UIEM::instance().OnEvent(UIEventEnum::NewPopup, popup);
}

}  // namespace

// The current level is a zero-based index into the ';' entries, and the last ',' field of that
// entry is the count. With "5,10;6,12", level 1 gives 12 and level 2 is past the end and gives 0.
int TurnIntoGoldManager::TURN_INTO_GOLD::MustSuccessCount() const {
    if (!def)
        return 0;
    const std::vector<std::string> entries = Split(def->m_turnTimes, ';');
    const int level = turnintoGold.level();
    if (level < 0 || static_cast<std::size_t>(level) >= entries.size())
        return 0;
    return IntOr0(Split(entries[static_cast<std::size_t>(level)], ',').back());
}

// Levels count from 1, so level 2 reads the second ';' entry. For kind 100 with "10,20;30,40" that
// is "30,40": att1 is 30, att2 is 40 and fighting is 70. For other kinds an entry of "15" gives
// att1 15 and fighting 150. Some paths leave outputs unwritten, so the caller must set them
// beforehand.
std::string TurnIntoGoldManager::GetAttributeType(const TurnintogoldDef& def, int level, int& att1, int& att2,
                                                  float& fighting, bool& isMax, int& quality) {
    const bool range = def.m_addAttribute == 100;
    const std::string name = AttributeName(def.m_addAttribute);
    const std::vector<std::string> values = Split(def.m_attribValue, ';');
    const std::vector<std::string> qualities = Split(def.m_quality, ';');
    const auto count = static_cast<std::int64_t>(values.size());
    // Widened to 64 bits before the subtraction, so the lowest int level cannot overflow.
    if (std::int64_t{level} - 1 >= count) {
        quality = 1;
        return {};
    }
    std::string text;
    if (level <= 0) {
        text = range ? Format("{0}:{1}-{2}", name, 0, 0) : Format("{0}:{1}", name, 0);
        quality = 1;
    } else {
        const std::string& entry = values[static_cast<std::size_t>(level - 1)];
        if (range) {
            const std::vector<std::string> pair = Split(entry, ',');
            att1 = IntOr0(pair[0]);
            att2 = pair.size() > 1 ? IntOr0(pair[1]) : 0;
            text = Format("{0}:{1}-{2}", name, att1, att2);
            fighting = static_cast<float>(static_cast<std::int64_t>(att1) + att2);
        } else {
            att1 = IntOr0(entry);
            text = Format("{0}:{1}", name, att1);
            fighting = static_cast<float>(static_cast<std::int64_t>(att1) * 10);
        }
        // The quality list may be shorter than the value list; a level it does not reach gets
        // quality 0.
        quality = static_cast<std::size_t>(level - 1) < qualities.size()
                      ? IntOr0(qualities[static_cast<std::size_t>(level - 1)])
                      : 0;
    }
    isMax = level == count;
    return text;
}

std::string TurnIntoGoldManager::GetAttributeValue(int part, int& att1, int& att2, float& fighting,
                                                   bool& isMax, int& quality, int level) {
    const TurnintogoldDef* def = TurnintogoldDefManagerInstance::instance().GetDataByID(part);
    return def ? GetAttributeType(*def, level, att1, att2, fighting, isMax, quality) : std::string();
}

// The derived fields are reset first because GetAttributeType does not write all of them at level
// 0, and GetAttributeValue writes none when the table has no row for the part. Without the reset,
// a reused entry would keep values from its former level.
void TurnIntoGoldManager::Fill(TURN_INTO_GOLD& entry, const ProtoNetWorkMessage::turn_into_gold& record) {
    entry.turnintoGold = record;
    entry.def = TurnintogoldDefManagerInstance::instance().GetDataByID(record.part());
    entry.addattribute1 = 0;
    entry.addattribute2 = 0;
    entry.fighting = 0.0f;
    entry.isMax = false;
    entry.quality = 1;
    entry.Attributestr = GetAttributeValue(record.part(), entry.addattribute1, entry.addattribute2,
                                           entry.fighting, entry.isMax, entry.quality, record.level());
}

void TurnIntoGoldManager::InitData(const ProtoNetWorkMessage::gs2c_turn_into_gold_infos& message) {
    mTurnIntoGoldList.clear();
    // The table decides which entries exist. A part the server did not send keeps the record's
    // defaults, level 0 and 0 times; if a part is sent twice, the first record wins.
    for (const auto& [key, row] : TurnintogoldDefManagerInstance::instance().data()) {
        ProtoNetWorkMessage::turn_into_gold record;
        record.set_part(row.m_part);
        for (const auto& info : message.infos())
            if (info.part() == row.m_part) {
                record.set_level(info.level());
                record.set_times(info.times());
                break;
            }
        auto entry = std::make_shared<TURN_INTO_GOLD>();
        Fill(*entry, record);
        mTurnIntoGoldList.push_back(std::move(entry));
    }
}

TurnIntoGoldManager::Entry TurnIntoGoldManager::Find(int part) const {
    for (const Entry& entry : mTurnIntoGoldList)
        if (entry->turnintoGold.part() == part)
            return entry;
    return nullptr;
}

bool TurnIntoGoldManager::FirstCost(const TurnintogoldDef& def, int& id, int& need) {
    // For "101,5,1;102,3,1" the first entry splits into "101", "5" and "1", so id is 101 and need
    // is 5. The inner result lives until the end of this statement and the outer Split copies its
    // pieces, so parts refers to nothing that is gone.
    const std::vector<std::string> parts = Split(Split(def.m_cost, ';').front(), ',');
    if (parts.size() < 3)
        return false;
    id = IntOr0(parts[0]);
    need = IntOr0(parts[1]);
    return true;
}

void TurnIntoGoldManager::OfferMaterial(int id, int need) {
    const std::int64_t have = GameHelpers::playerData().m_items.GetPackageIDItemNum(id);
    const ItemDef* item = ItemDefManagerInstance::instance().GetDataByID(id);
    const std::string text = Format(GameHelpers::Language(302002004), item ? item->m_name : std::string(),
                                    GameHelpers::Language(303601003));
    // The bag count is 64-bit and is capped here, so the narrowing cast cannot wrap.
    UIHelper::QuickToBuy(id, text, need, static_cast<std::int32_t>(std::min<std::int64_t>(have, INT32_MAX)));
}

void TurnIntoGoldManager::TurnIntoGold(int par) {
    if (m_turnIntoGoldMsgWaiting)
        return;
    // Remembered for a reply that carries no info and so does not name its part.
    mPart = par;
    int id = 0, need = 0;
    if (const Entry entry = Find(par); entry && entry->def && FirstCost(*entry->def, id, need) &&
                                       GameHelpers::playerData().m_items.GetPackageIDItemNum(id) < need) {
        UIEM::instance().OnEvent(UIEventEnum::CancleTurnToGold);
        OfferMaterial(id, need);
    }
    ProtoNetWorkMessage::c2gs_turn_into_gold msg;
    msg.set_part(mPart);
    MapServer::instance().Send(&msg, GameCode::cmd_c2gs_turn_into_gold);
    m_turnIntoGoldMsgWaiting = true;
}

void TurnIntoGoldManager::UpdateData(const ProtoNetWorkMessage::gs2c_turn_into_gold& message) {
    // Cleared before anything else, so that each way out of this method allows the next attempt.
    m_turnIntoGoldMsgWaiting = false;
    // The reply names its part: a later request for another part must not take this answer.
    const int part = message.has_info() ? message.info().part() : mPart;
    Entry entry = Find(part);
    // The attempt count is taken from failed replies too, so the page's progress moves on after a
    // failure.
    if (entry && message.has_info())
        entry->turnintoGold.set_times(message.info().times());
    if (message.ret_code() != 0) {
        int id = 0, need = 0;
        // Code 3 shows a message and still reports the failure. Code 2 with a readable cost offers
        // the missing material and returns without raising TurnIntoGoldBack.
        if (message.ret_code() == 3) {
            Popup(GameHelpers::Language(302002010));
        } else if (message.ret_code() == 2 && entry && entry->def && FirstCost(*entry->def, id, need)) {
            OfferMaterial(id, need);
            return;
        }
        Back(entry, false);
        return;
    }
    Popup(Format("[00FF00]{0}", GameHelpers::Language(303601004)));
    if (!message.has_info()) {
        DebugHelper::LogError(DebugTypeEnum::UI, "gs2c_turn_into_gold: success without info");
        Back(entry, true);
        return;
    }
    if (!entry)
        entry = std::make_shared<TURN_INTO_GOLD>();
    // Filled in place, so everyone who shares this entry sees the new level without fetching it
    // again.
    Fill(*entry, message.info());
    Back(entry, true);
}

int TurnIntoGoldManager::GetFighting() const {
    float sum = 0.0f;
    for (const Entry& entry : mTurnIntoGoldList)
        sum += entry->fighting;
    return static_cast<int>(sum);
}

std::string TurnIntoGoldManager::GetQualitySprite(int quality) {
    // Qualities 2 to 6 map to sprite numbers 1 to 5, so quality 4 ends in "03". Any other quality
    // gives an empty name.
    if (quality < 2 || quality > 6)
        return {};
    return "ui_common_touch_gold_quality_0" + std::to_string(quality - 1);
}

bool TurnIntoGoldManager::SetRedDotReminder() const {
    // One part is enough: below its maximum, with a readable first cost and at least that much
    // material in the bag.
    for (const Entry& entry : mTurnIntoGoldList) {
        int id = 0, need = 0;
        if (!entry->isMax && entry->def && FirstCost(*entry->def, id, need) &&
            GameHelpers::playerData().m_items.GetPackageIDItemNum(id) >= need)
            return true;
    }
    return false;
}
