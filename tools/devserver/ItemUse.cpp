/*
 * Answers the requests to use a bag item and to set a quick key. Use runs in three stages: it
 * checks the things that can refuse the use, takes the count from the stack, and then hands the
 * gain to an Effects callback or to the item store. The item and chest tables filled by Load
 * decide what an item does, so Load belongs before the first request. A refusal leaves the stack
 * as it was.
 */
#include "ItemUse.h"
#include "GameCodeId.h"

#include <algorithm>
#include <fstream>
#include <iostream>
#include <sstream>
#include <vector>

#include "TableFile.h"
#include "WireRange.h"
#include "config/ItemDefManager.h"
#include "config/TableHelper.h"
#include "config/tables/Items.h"
#include "protocol/MessageId.h"
#include "protocol/block_12xxx.pb.h"
#include "protocol/block_15xxx.pb.h"
#include "protocol/block_16xxx.pb.h"
#include "protocol/block_29xxx.pb.h"

namespace DevServer {

using ProtoNetWorkMessage::GameCode;

namespace {

void Log(const std::string& line) {
    std::cerr << "orrin-devserver: " << line << "\n";
}

// Property ids of the single-property message.
constexpr int kPropertyHp = 6;
constexpr int kPropertyMp = 7;

// A refused use keeps the item and says why on a floating line.
constexpr int kItemGoneText = 760033, kNoRoomText = 10071, kCannotUseText = 1093309,
              kNoSkillTrainsText = 1093310;

// The reason in words goes to the log alone; the client gets a language id and shows its own text
// for it. Callers must return afterwards, as this only reports.
void Refuse(std::int64_t role, int text, const std::string& why, const ItemStore::Send& send) {
    Log("use refused: role " + std::to_string(role) + " " + why);
    constexpr int kFloatingLine = 1;
    ProtoNetWorkMessage::gs2c_chat_system tip;
    tip.set_display_type(kFloatingLine);
    tip.add_args()->set_language_id(text);
    send(Id(GameCode::cmd_gs2c_chat_system), tip);
}

void Single(int type, int value, const ItemStore::Send& send) {
    ProtoNetWorkMessage::gs2c_player_single_property push;
    push.set_type(type);
    push.set_value(value);
    send(Id(GameCode::cmd_gs2c_player_single_property), push);
}

}  // namespace

ItemUse::ItemUse()
    : m_items(std::make_unique<ItemDefManager>()), m_boxes(std::make_unique<BoxDefManager>()) {}
// Defined here because the header only declares the two table classes, and unique_ptr needs the
// complete type to delete them.
ItemUse::~ItemUse() = default;

// The chest table is not tried once the item table has failed, and m_loaded becomes true only when
// both are in. That flag switches on the refusal of unknown items in Use.
bool ItemUse::Load(const std::string& resources, std::string* error) {
    m_loaded = LoadTable(*m_items, resources, error) && LoadTable(*m_boxes, resources, error);
    return m_loaded;
}

// True means that the id belongs here, not that the request succeeded: a body that does not parse
// is dropped and still answers true.
bool ItemUse::Handle(std::int64_t role, int id, const std::string& body, ItemStore& items,
                     const Effects& effects, const ItemStore::Send& send) {
    switch (static_cast<GameCode>(id)) {
        case GameCode::cmd_c2gs_use_item:
            Use(role, body, items, effects, send);
            return true;
        case GameCode::cmd_c2gs_quick_item_change: {
            ProtoNetWorkMessage::c2gs_quick_item_change request;
            // The index comes from the client and becomes a map key, so the range check also
            // bounds how many keys a role can fill. No reply is sent.
            if (request.ParseFromString(body) && InWireRange(request.index(), 0, kWireMaxPart))
                m_keys[role][request.index()] = request.value();
            return true;
        }
        default:
            return false;
    }
}

void ItemUse::Use(std::int64_t role, const std::string& body, ItemStore& items, const Effects& effects,
                  const ItemStore::Send& send) {
    ProtoNetWorkMessage::c2gs_use_item request;
    if (!request.ParseFromString(body))
        return;
    ItemStore::Packages& p = items.Of(role);
    // An item_data_id of 0 skips the comparison of items, so the slot alone decides.
    const auto it = p.bag.find(request.index());
    // A slot that is empty, or holds another item than the one named, is refused.
    if (it == p.bag.end() ||
        (request.item_data_id() != 0 && request.item_data_id() != it->second.item_id())) {
        Refuse(role, kItemGoneText,
               "has no item " + std::to_string(request.item_data_id()) + " in bag slot " +
                   std::to_string(request.index()),
               send);
        return;
    }
    // A copy, because the erase below ends the life of the stack's entry while its id, count and
    // lucky value are still needed.
    const ProtoNetWorkMessage::item_info item = it->second;
    // Brought into 1 to the stack's count: asking for 0 uses one, asking for 10 of a stack of 3
    // uses 3.
    const int num = std::max(1, std::min(request.num(), item.count()));
    const ItemDef* def = m_items->GetDataByID(item.item_id());

    // An item whose use this server does not know stays in the bag: taking it would give nothing.
    const bool known =
        def &&
        ((def->m_type == kDrugItem && (def->m_detailtype == kHpPotion || def->m_detailtype == kMpPotion)) ||
         def->m_usetype == kExpBallUse || def->m_usetype == kSkillPillUse || def->m_usetype == kZsExpUse ||
         (def->m_usetype == kBuffUse && def->m_param1 > 0) || def->m_type == kChestItem);
    // A new kind of use needs a place in `known` as well as its own handling below, or it is
    // refused here. Without loaded tables nothing is refused at this point.
    if (m_loaded && !known) {
        Refuse(role, kCannotUseText, "has no use for item " + std::to_string(item.item_id()), send);
        return;
    }

    // The contents of a chest need room: checked before anything is taken.
    std::vector<std::pair<int, int>> contents;
    if (def && def->m_type == kChestItem) {
        if (const BoxDef* box = m_boxes->GetDataByID(def->m_param1))
            for (const std::string& entry : TableHelper::NormalDecode(box->m_awardItems)) {
                // An entry is an item id and a count, with further numbers ignored. The count is
                // per chest: "101,2" with three chests opened gives (101, 6).
                const std::vector<std::int32_t> pair = TableHelper::NormalDecodeToInt(entry, ',');
                if (pair.size() >= 2 && pair[0] > 0 && pair[1] > 0)
                    contents.emplace_back(pair[0], static_cast<int>(std::int64_t{pair[1]} * num));
            }
        const int free = std::min(p.grids, ItemStore::kMaxGrids) - static_cast<int>(p.bag.size());
        // The chest's own cell frees up when the whole stack goes; money takes no cell.
        const int room = free + (num >= item.count() ? 1 : 0);
        constexpr int kMoneyItemType = 8;
        // Counts entries, not pieces, so each is taken to need one cell. An item without a row
        // counts as goods. With 3 cells free, opening one chest of a stack of 2 allows 3 such
        // entries; opening both allows 4.
        const auto goods = std::count_if(contents.begin(), contents.end(), [&](const std::pair<int, int>& c) {
            const ItemDef* row = m_items->GetDataByID(c.first);
            return !row || row->m_type != kMoneyItemType;
        });
        if (goods > room) {
            Refuse(role, kNoRoomText, "has no room for chest " + std::to_string(item.item_id()), send);
            return;
        }
    }

    // A pill no skill can take stays in the bag.
    if (def && def->m_usetype == kSkillPillUse &&
        (!effects.train || !effects.train(item.item_id(), 0, false))) {
        // A missing train callback is refused as well, so the call that applies the pill further
        // down needs no test of its own.
        Refuse(role, kNoSkillTrainsText,
               "has no skill that pill " + std::to_string(item.item_id()) + " trains", send);
        return;
    }

    // A buff the role cannot take leaves the book in the bag.
    const bool buffs = def && def->m_usetype == kBuffUse && def->m_param1 > 0;
    // Unlike the question put to train, this call already puts the buff on, which is why the
    // effects at the end have no branch for it. A check that can still refuse must stand before
    // it.
    if (buffs && (!effects.buff || !effects.buff(def->m_param1))) {
        Refuse(role, kCannotUseText, "cannot take the buff of " + std::to_string(item.item_id()), send);
        return;
    }

    if (num >= item.count()) {
        p.bag.erase(it);
        ProtoNetWorkMessage::gs2c_bag_delete_items push;
        push.set_type(ItemStore::kBag);
        push.add_indexs(request.index());
        send(Id(GameCode::cmd_gs2c_bag_delete_items), push);
    } else {
        // Stored before the push is built, since the push reads the count back from the stack: 5
        // less 2 used sends 3.
        it->second.set_count(item.count() - num);
        ProtoNetWorkMessage::gs2c_item_change push;
        push.set_temp(ItemStore::kBag);
        push.set_index(request.index());
        auto* change = push.add_changes();
        change->set_type(1);
        change->set_value(it->second.count());
        send(Id(GameCode::cmd_gs2c_item_change), push);
    }
    // Reached without a row only when the tables are not loaded; the count is gone by now and
    // nothing is given.
    if (!def)
        return;
    if (def->m_type == kDrugItem && (def->m_detailtype == kHpPotion || def->m_detailtype == kMpPotion)) {
        // Multiplied in 64 bits and capped at 2^30, so the result fits an int however large the
        // row's value is.
        const int amount =
            static_cast<int>(std::min<std::int64_t>(std::int64_t{def->m_param1} * num, 1 << 30));
        const bool hp = def->m_detailtype == kHpPotion;
        if (effects.restore && amount > 0) {
            // The other value is passed as 0. Both new values come back, but only the one the
            // potion is for is sent.
            const auto [newHp, newMp] = effects.restore(hp ? amount : 0, hp ? 0 : amount);
            Single(hp ? kPropertyHp : kPropertyMp, hp ? newHp : newMp, send);
        }
    } else if (def->m_usetype == kExpBallUse) {
        // A ball gives what it has gathered, or its full mark when it never gathered.
        std::int64_t each = item.lucky() > 0 ? item.lucky() : def->m_param2;
        // Any reception but the plain one (type 0) is the VIP one, at the rate the window named.
        const double rate = request.type() != 0 && effects.vipBallRate ? effects.vipBallRate() : 0;
        // The fraction is cut per ball, before the count is applied: 1001 at a rate of 1.5 gives
        // 1501, and two balls give 3002, not 3003. A rate of 0 leaves the plain amount.
        if (rate > 0)
            each = static_cast<std::int64_t>(static_cast<double>(each) * rate);
        if (effects.addExp && each > 0)
            effects.addExp(each * num);
    } else if (def->m_usetype == kSkillPillUse) {
        effects.train(item.item_id(),
                      static_cast<int>(std::min<std::int64_t>(std::int64_t{def->m_param2} * num, 1 << 30)),
                      true);
    } else if (def->m_usetype == kZsExpUse) {
        if (effects.addZsExp && def->m_param1 > 0)
            effects.addZsExp(std::int64_t{def->m_param1} * num);
    } else if (def->m_type == kChestItem) {
        // Money in a chest goes to the purse, the rest into the bag.
        items.Grant(role, contents, Id(GameCode::cmd_c2gs_use_item), send);
    }
}

}  // namespace DevServer
