/*
 * Works out which special rings deserve a reminder and whether the transmit right is held, and
 * turns the rings' table strings into costs, skills and attribute lines. ReqSRActivateData loads
 * the career's rows at level 0, judges them, then asks the server for its records, which InitData
 * lays over the placeholders. RefSpecialRingRed looks each ring up in SpecialRingDefDic, so the
 * rows must be loaded before any record is judged. The registrations at the end repeat the
 * judgement when materials, money or VIP level change, and hand HaveTransmit to scene and helper
 * code.
 */
#include "growth/rings/UISpecialRingDataMgr.h"

#include <charconv>

#include "config/ItemDefManager.h"
#include "config/SkillDefManager.h"
#include "config/eConstDefine.h"
#include "config/tables/MedalsTreasuresHeroes.h"
#include "core/DebugHelper.h"
#include "core/GameGlobalData.h"
#include "helpers/Format.h"
#include "helpers/GameEnums.h"
#include "helpers/GameHelpers.h"
#include "helpers/HelperHooks.h"
#include "items/ItemHooks.h"
#include "login/EnterGameSteps.h"
#include "net/MapServer.h"
#include "protocol/block_320xx.pb.h"
#include "ui/framework/UIEventManager.h"
#include "ui/reddot/ZRedDotMgr.h"
#include "world/player/PlayerData.h"
#include "world/player/PlayerHooks.h"
#include "world/scene/SceneHooks.h"
#include "world/units/UnitHooks.h"

namespace {

std::int64_t ParseInt(std::string_view text) {
    // from_chars does not skip blanks, so leading spaces are dropped first; " 12" reads as 12.
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    std::int64_t v = 0;
    // The error result is ignored on purpose of the fallback: text without a leading number, or
    // one too large for 64 bits, leaves v at 0, while "12x" still gives 12.
    std::from_chars(text.data(), text.data() + text.size(), v);
    return v;
}

// The ","-parts of a ";"-list entry, empty entries skipped.
template <class F>
void EachEntry(std::string_view list, F&& f) {
    // For "2,0,500;;7,31,2" f runs twice, with {2, 0, 500} and {7, 31, 2}. The parts are views
    // into the caller's text, so f must convert or copy what it wants to keep.
    while (!list.empty()) {
        const std::size_t semi = list.find(';');
        std::string_view entry = list.substr(0, semi);
        list = semi == std::string_view::npos ? std::string_view{} : list.substr(semi + 1);
        if (entry.empty())
            continue;
        std::vector<std::string_view> parts;
        // Pushes before it tests for the end, so parts has at least one element and callers may
        // read parts[0] without a size check. A trailing comma adds an empty part, which ParseInt
        // turns into 0.
        while (true) {
            const std::size_t comma = entry.find(',');
            parts.push_back(entry.substr(0, comma));
            if (comma == std::string_view::npos)
                break;
            entry = entry.substr(comma + 1);
        }
        f(parts);
    }
}

PlayerData& Player() {
    return GameGlobalData::instance().playerData();
}

}  // namespace

UISpecialRingDataMgr::UISpecialRingDataMgr() : m_LvUpDataTime(GameHelpers::DTServerTime()) {}

void UISpecialRingDataMgr::ReqSRActivateData() {
    // The constant is in milliseconds and the field in seconds: 1500 becomes 1.5.
    m_LvUpCDTime = static_cast<float>(GameHelpers::GetConstInt(eConstDefine::CimeliaLvUpCDTime)) / 1000.0f;
    // Must come before SetSpecialRingRed, which finds nothing to judge until both dictionaries are
    // filled.
    InitSpecialRingDef();
    SetSpecialRingRed();
    const ProtoNetWorkMessage::c2gs_special_ring_infos request;
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_special_ring_infos);
}

void UISpecialRingDataMgr::InitSpecialRingDef() {
    // Levels go with the rows: after this call each ring stands at level 0 until a server record
    // replaces its entry.
    SpecialRingDefDic.Clear();
    SpecialRingInfoDic.Clear();
    const std::int32_t career = Player().m_info.m_career;
    for (const auto& [id, row] : SpecialRingDefManagerInstance::instance().data()) {
        // A row with m_usecareer 0 belongs to every career; any other value must equal the
        // player's.
        if (row.m_usecareer != 0 && row.m_usecareer != career)
            continue;
        // Keeps the address of the table's row, not a copy, so an entry holds good only as long as
        // the table's data stays in place.
        SpecialRingDefDic.Set(row.m_id, &row);
        SpecialRingInfoDic.Set(row.m_id, SpecialRingInfo(row.m_id, 0));
        // Only an unset selection (0) takes the first fitting ring; one made earlier survives a
        // repeat call.
        if (curSpecialRingId == 0)
            curSpecialRingId = row.m_id;
        (void)id;
    }
}

// Overwrites ring by ring, so a ring the list does not mention keeps its present record. The
// reminders are judged once, after the whole list is in.
void UISpecialRingDataMgr::InitData(const std::vector<SpecialRingInfo>& list) {
    for (const SpecialRingInfo& info : list)
        SpecialRingInfoDic.Set(info.ID(), info);
    SetSpecialRingRed();
}

// Stores the record and nothing more; the ring's reminder and HaveTransmit stay as they were until
// RefSpecialRingRed or SetSpecialRingRed runs.
void UISpecialRingDataMgr::SetDicData(const SpecialRingInfo& info) {
    SpecialRingInfoDic.Set(info.ID(), info);
}

void UISpecialRingDataMgr::SetSpecialRingRed() {
    SpecialRingRed.Clear();
    // A copy: the walk must not see records a handler of the events below might add.
    std::vector<SpecialRingInfo> records;
    records.reserve(SpecialRingInfoDic.size());
    for (const auto& [id, info] : SpecialRingInfoDic) {
        (void)id;
        records.push_back(info);
    }
    // Each call raises its own events, so a listener may see a SpecialRingRed that holds only the
    // rings judged so far.
    for (const SpecialRingInfo& info : records)
        RefSpecialRingRed(info);
}

// Judges one ring and announces it. An id without a row for this career changes no flag, yet both
// notices at the end still go out.
void UISpecialRingDataMgr::RefSpecialRingRed(const SpecialRingInfo& info) {
    if (const SpecialRingDef* row = Row(info.ID())) {
        bool flag = false;
        const auto type = static_cast<SpecialRingType>(row->m_type);
        // Below level 1 the ring is not active, so the question is whether it can be opened. A
        // transmit ring in this state also withdraws the right, which is how HaveTransmit falls
        // back to false.
        if (info.Level() < 1) {
            flag = CanOpen(row->m_unlock);
            if (type == SpecialRingType::Transmit)
                HaveTransmit = false;
        } else if (type == SpecialRingType::CanLvUp) {
            const std::vector<std::int32_t> skills = SkillIds(row->m_skill);
            // The price of the next level stands on the skill of the current one. With skills
            // "101;102;103", level 2 reads index 1, so skill 102's m_level_up is judged.
            const std::size_t at = static_cast<std::size_t>(info.Level()) - 1;
            // A level past the skill list has no price to judge: it cannot level.
            const SkillDef* skill =
                at < skills.size() ? SkillDefManagerInstance::instance().GetDataByID(skills[at]) : nullptr;
            flag = skill && CanLvUp(skill->m_level_up);
        } else if (type == SpecialRingType::Transmit) {
            HaveTransmit = true;
        }
        // Written before the events go out, so that their handlers read the new flag.
        SpecialRingRed.Set(info.ID(), flag);
    }
    UIEM::instance().OnEvent(UIEventEnum::SpecialRingListBtnRedRef);
    RedDot::ZRedDotMgr::instance().UpdateRedDot(RedDot::ZRedDotEnum::SpecialRingFun);
}

// Chooses the ring to show among those of type CanLvUp: the first with a reminder, else the first
// below its top level, else the first at its top level, else -1. With ring 1 at its top, ring 2 at
// level 3 of 10 and ring 3 flagged, it picks 3; without that flag, 2.
void UISpecialRingDataMgr::GetCommandId() {
    iCanLvCount = 0;
    iLvNoMaxKey = -1;
    iLvKey = -1;
    for (const auto& [id, red] : SpecialRingRed) {
        const SpecialRingDef* row = Row(id);
        if (!row || static_cast<SpecialRingType>(row->m_type) != SpecialRingType::CanLvUp)
            continue;
        if (red) {
            curSpecialRingId = id;
            // Set to 1 as a mark that a flagged ring was found; the walk stops here, so further
            // ones are not counted.
            iCanLvCount = 1;
            return;
        }
        // A ring has one skill per level, so the length of the skill list is its top level.
        if (Level(id) < static_cast<std::int32_t>(SkillIds(row->m_skill).size())) {
            if (iLvNoMaxKey == -1)
                iLvNoMaxKey = id;
        } else if (iLvKey == -1) {
            iLvKey = id;
        }
    }
    curSpecialRingId = iLvNoMaxKey != -1 ? iLvNoMaxKey : iLvKey;
}

float UISpecialRingDataMgr::CoolDownLeft() const {
    // Subtracted as 64-bit milliseconds, because a float cannot hold a full timestamp exactly.
    // With a cool-down of 0.3 and 100 ms elapsed the result is about 0.2; once the time has run
    // out it goes negative.
    const std::int64_t elapsedMs = GameHelpers::DTServerTime().milliseconds() - m_LvUpDataTime.milliseconds();
    return m_LvUpCDTime - static_cast<float>(static_cast<double>(elapsedMs) / 1000.0);
}

void UISpecialRingDataMgr::StampRequest() {
    m_LvUpDataTime = GameHelpers::DTServerTime();
}

const SpecialRingDef* UISpecialRingDataMgr::Row(std::int32_t id) const {
    // The dictionary stores pointers, so Find yields a pointer to a pointer, null when the id is
    // absent.
    const SpecialRingDef* const* row = SpecialRingDefDic.Find(id);
    return row ? *row : nullptr;
}

std::int32_t UISpecialRingDataMgr::Level(std::int32_t id) const {
    const SpecialRingInfo* info = SpecialRingInfoDic.Find(id);
    return info ? info->Level() : 0;
}

// "2,7;3,4" becomes {2, 7} and {3, 4}; an entry without a second part keeps value 0.
std::vector<UISpecialRingDataMgr::UnlockEntry> UISpecialRingDataMgr::ParseUnlock(std::string_view unlock) {
    std::vector<UnlockEntry> out;
    EachEntry(unlock, [&](const std::vector<std::string_view>& parts) {
        UnlockEntry e;
        e.kind = static_cast<std::int32_t>(ParseInt(parts[0]));
        if (parts.size() > 1)
            e.value = static_cast<std::int32_t>(ParseInt(parts[1]));
        out.push_back(e);
    });
    return out;
}

// Reads kind, id and count by position, so "7,31,2" is two of item 31. Currency entries need a
// place for the id as well, as in "2,0,500"; missing parts stay 0.
std::vector<UISpecialRingDataMgr::CostEntry> UISpecialRingDataMgr::ParseCost(std::string_view cost) {
    std::vector<CostEntry> out;
    EachEntry(cost, [&](const std::vector<std::string_view>& parts) {
        CostEntry e;
        e.kind = static_cast<std::int32_t>(ParseInt(parts[0]));
        if (parts.size() > 1)
            e.id = static_cast<std::int32_t>(ParseInt(parts[1]));
        if (parts.size() > 2)
            e.count = ParseInt(parts[2]);
        out.push_back(e);
    });
    return out;
}

bool UISpecialRingDataMgr::CanOpen(std::string_view unlock) {
    const PlayerData& player = Player();
    // The entries are alternatives: with "2,7;3,4" either 7 login days or VIP level 4 is enough.
    // Unknown kinds are passed over, and an empty list opens nothing.
    for (const UnlockEntry& e : ParseUnlock(unlock)) {
        switch (static_cast<OpenTypeSR>(e.kind)) {
            case OpenTypeSR::SROpen:
                return true;
            case OpenTypeSR::LoginDays:
                if (GameGlobalData::instance().m_loginDays >= e.value)
                    return true;
                break;
            case OpenTypeSR::VipLv:
                if (player.m_vipLevel >= e.value)
                    return true;
                break;
            case OpenTypeSR::GoldConsume:
                // Only compares the gold; nothing is spent here.
                if (player.m_gold >= e.value)
                    return true;
                break;
        }
    }
    return false;
}

bool UISpecialRingDataMgr::CanLvUp(std::string_view cost) {
    bool any = false;
    // Here every counted entry must be covered: "2,0,500;7,31,2" with 600 gold and one item 31
    // gives false.
    for (const CostEntry& e : ParseCost(cost)) {
        if (e.kind != 2 && e.kind != 3 && e.kind != 7)
            continue;
        any = true;
        if (OwnedOf(e.kind, e.id) < e.count)
            return false;
    }
    // A price with no entry of kind 2, 3 or 7 answers false, so an empty price never counts as
    // affordable.
    return any;
}

std::vector<std::int32_t> UISpecialRingDataMgr::SkillIds(std::string_view skills) {
    std::vector<std::int32_t> ids;
    EachEntry(skills, [&](const std::vector<std::string_view>& parts) {
        // Only the first part of each entry is the skill id; anything after a comma is ignored.
        ids.push_back(static_cast<std::int32_t>(ParseInt(parts[0])));
    });
    return ids;
}

const SkillDef* UISpecialRingDataMgr::SkillOfLevel(const SpecialRingDef& row, std::int32_t level) {
    const std::vector<std::int32_t> ids = SkillIds(row.m_skill);
    // Levels count from 1, so a level equal to the size is still valid: three ids serve levels 0
    // to 3, and 4 gives null.
    if (ids.empty() || level < 0 || static_cast<std::size_t>(level) > ids.size())
        return nullptr;
    const std::size_t at = level == 0 ? 0 : static_cast<std::size_t>(level) - 1;
    return SkillDefManagerInstance::instance().GetDataByID(ids[at]);
}

// The id matters only for kind 7; the two currencies ignore it. An unknown kind counts as owning
// 0.
std::int64_t UISpecialRingDataMgr::OwnedOf(std::int32_t kind, std::int32_t id) {
    const PlayerData& player = Player();
    switch (kind) {
        case 2:
            return player.m_gold;
        case 3:
            return player.m_bindCoin;
        case 7:
            return player.m_items.GetPackageIDItemNum(id);
        default:
            return 0;
    }
}

std::string UISpecialRingDataMgr::NameOf(std::int32_t kind, std::int32_t id) {
    switch (kind) {
        case 2:
            return GameHelpers::Language(80000010);
        case 3:
            return GameHelpers::Language(40007);
        case 7:
            if (const ItemDef* item = ItemDefManagerInstance::instance().GetDataByID(id))
                return std::string(item->m_name);
            return "";
        default:
            return "";
    }
}

std::vector<std::pair<std::int32_t, std::int32_t>> UISpecialRingDataMgr::SpecialRingAttribute(
    const SpecialRingDef* row) {
    std::vector<std::pair<std::int32_t, std::int32_t>> map;
    if (!row)
        return map;
    // A range goes in only when both bounds are positive, always as two neighbouring entries,
    // lower bound first.
    auto pair = [&](std::int32_t low, std::int32_t high, eAttributeType a, eAttributeType b) {
        if (low > 0 && high > 0) {
            map.emplace_back(static_cast<std::int32_t>(a), low);
            map.emplace_back(static_cast<std::int32_t>(b), high);
        }
    };
    auto one = [&](std::int32_t value, eAttributeType a) {
        if (value > 0)
            map.emplace_back(static_cast<std::int32_t>(a), value);
    };
    // The order of these calls is the order of the lines GetListBaseAttribute produces, which is
    // why the result is a vector and not a sorted map.
    pair(row->m_phy_attack_bottom, row->m_phy_attack_top, eAttributeType::Min_PhyAttack,
         eAttributeType::Max_PhyAttack);
    pair(row->m_magic_attack_bottom, row->m_magic_attack_top, eAttributeType::Min_MagAttack,
         eAttributeType::Max_MagAttack);
    pair(row->m_dow_attack_bottom, row->m_dow_attack_top, eAttributeType::Min_TasAttack,
         eAttributeType::Max_TasAttack);
    one(row->m_phy_defence, eAttributeType::Phy_Defen);
    one(row->m_magic_defence, eAttributeType::Mag_Defen);
    one(row->m_hp, eAttributeType::Max_HP);
    one(row->m_hit, eAttributeType::Hit_Rate);
    one(row->m_miss, eAttributeType::Lose_Rata);
    one(row->m_crit, eAttributeType::CRI);
    one(row->m_crit_dodge, eAttributeType::Resist);
    return map;
}

void UISpecialRingDataMgr::GetListBaseAttribute(std::int32_t id, std::vector<std::string>& list) {
    // Reads the whole table and not SpecialRingDefDic, so rings of other careers can be described
    // too.
    const SpecialRingDef* row = SpecialRingDefManagerInstance::instance().GetDataByID(id);
    if (!row) {
        DebugHelper::LogError(DebugTypeEnum::OtherLog, Format("_id == {0} is null!!!", id), false);
        return;
    }
    const auto map = SpecialRingAttribute(row);
    for (const auto& [type, value] : map) {
        std::string text;
        // Lines are appended, so the caller has to pass an empty list if it wants this ring alone.
        if (CheckListAssemblyAttribute(type, map, text)) {
            list.push_back(text);
            continue;
        }
        // The upper bounds were already written into the line of their lower bound. Values 12 for
        // type 6 and 20 for type 7 give one line holding both, and type 7 is skipped here.
        if (type == 7 || type == 9 || type == 11)
            continue;
        list.push_back(Format(GameHelpers::Language(302102013),
                              GameHelpers::instance().GetAttributeStringByType(type), value));
    }
}

bool UISpecialRingDataMgr::CheckListAssemblyAttribute(
    std::int32_t type, const std::vector<std::pair<std::int32_t, std::int32_t>>& map, std::string& text) {
    // Only the lower bound of a range builds a joined line; for other types text is left
    // untouched.
    if (type != 6 && type != 8 && type != 10)
        return false;
    auto valueOf = [&](std::int32_t a) {
        for (const auto& [k, v] : map)
            if (k == a)
                return v;
        return 0;
    };
    // Relies on the upper bound's type number being the lower one's plus 1; renumbering
    // eAttributeType would break this and the skip in GetListBaseAttribute.
    text = Format(GameHelpers::Language(302102014), GameHelpers::instance().GetAttributeStringByType(type),
                  valueOf(type), valueOf(type + 1));
    return true;
}

// The instance is fetched inside the lambda, so registering the step does not itself touch the
// manager.
ORRIN_REGISTER {
    EnterGameSteps::FirstRequests().Register("UISpecialRingDataMgr.ReqSRActivateData",
                                             [] { UISpecialRingDataMgr::instance().ReqSRActivateData(); });
}

// Item counts feed CanLvUp, so a change of material can turn a reminder on or off.
ORRIN_REGISTER {
    ItemHooks::RingMaterialChanged().Set([] { UISpecialRingDataMgr::instance().SetSpecialRingRed(); });
}

ORRIN_REGISTER {
    PlayerHooks::ShoeMoneyChanged().Set([] { UISpecialRingDataMgr::instance().SetSpecialRingRed(); });
    SceneHooks::TransmitUnlocked().Set([] { return UISpecialRingDataMgr::instance().HaveTransmit; });
}

// VIP level feeds CanOpen. The value passed in is ignored and the player data read again, so that
// data must already hold the new level.
ORRIN_REGISTER {
    UnitHooks::OwnStateChanged().Set(
        UnitProperty::VipLevel, [](std::int64_t) { UISpecialRingDataMgr::instance().SetSpecialRingRed(); });
}

ORRIN_REGISTER {
    HelperHooks::HasTeleportRight().Set([] { return UISpecialRingDataMgr::instance().HaveTransmit; });
}
