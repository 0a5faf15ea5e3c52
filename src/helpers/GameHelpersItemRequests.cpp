// The item and state requests many windows send, and the local lines posted to chat.
#include <algorithm>

#include "config/ItemDefManager.h"
#include "core/DebugHelper.h"
#include "helpers/GameHelpers.h"
#include "helpers/HelperHooks.h"
#include "net/MapServer.h"
#include "platform/Routine.h"
#include "protocol/block_12xxx.pb.h"
#include "protocol/block_16xxx.pb.h"
#include "protocol/block_17xxx.pb.h"

namespace {

using ProtoNetWorkMessage::GameCode;

void Floating(int languageId) {
    HelperHooks::FloatingText()(GameHelpers::Language(languageId));
}

// This only writes the log line, and only with m_debugError on. Leaving the request or skipping
// the item stays with the caller.
void LogRefused(const std::string& what, const Item& item, const char* caller) {
    if (DebugHelper::m_debugError)
        DebugHelper::LogError(DebugTypeEnum::OtherLog,
                              what + "![" + HelperHooks::NameOf()(item) + "]!!! EX = " + caller);
}

bool IsTalentBossEnergyItem(std::int32_t itemId) {
    return itemId == 8308032 || itemId == 8308059 || itemId == 8308060;
}

constexpr std::int32_t kEquipItem = 3;

}  // namespace

void GameHelpers::SendUseItemMsg(const Item& item, std::int32_t num, std::int32_t type, bool setType) {
    const ItemFacts facts = HelperHooks::FactsOf()(item);
    // This test comes before the map test, so a full energy bar is reported even on a FightLand
    // map, where the use would otherwise be dropped without a word.
    if (IsTalentBossEnergyItem(facts.itemId) && HelperHooks::TalentBossEnergyFull()()) {
        Floating(1011434);
        return;
    }
    if (HelperHooks::CurrentMapType()() == Map_Type::FightLand)
        return;
    // An item the tables do not know cannot be checked, so it is not used.
    if (!ItemDefManagerInstance::instance().GetDataByID(facts.itemId)) {
        if (DebugHelper::m_debugError)
            DebugHelper::LogError(DebugTypeEnum::OtherLog, "SendUseItemMsg: no item row for " +
                                                               std::to_string(facts.itemId) + ", not used");
        return;
    }
    // A VIP level equal to the item's limit is enough; only a lower one is refused.
    if (VIPLevel() < facts.vipLimitLevel) {
        Floating(8808026);
        return;
    }
    ProtoNetWorkMessage::c2gs_use_item msg;
    msg.set_index(facts.packagePos);
    msg.set_num(num);
    msg.set_item_data_id(facts.itemId);
    // The type argument counts only when setType is true; otherwise the field stays unset in the
    // message.
    if (setType)
        msg.set_type(type);
    MapServer::instance().Send(&msg, GameCode::cmd_c2gs_use_item);
}

void GameHelpers::SellItems(const Item& pItem, std::int32_t pCount) {
    // _BSI is reused by both SellItems forms, so it is emptied first, or the rows of the last sale
    // would be sent again. Clearing before the canSell test also means a refused item leaves no
    // old rows behind.
    _BSI.clear_sell_infos();
    const ItemFacts facts = HelperHooks::FactsOf()(pItem);
    if (!facts.canSell) {
        LogRefused("异常出售", pItem, "SellItems");
        return;
    }
    auto* info = _BSI.add_sell_infos();
    info->set_index(facts.packagePos);
    // Here the caller chooses how many pieces go, while the list form below sells the full number
    // of each stack.
    info->set_num(pCount);
    info->set_item_data_id(facts.itemId);
    MapServer::instance().Send(&_BSI, GameCode::cmd_c2gs_bag_sell_items);
}

// Null entries and items that cannot be sold are skipped one by one and the rest still go out in
// one message: of three items with the middle one refused, two rows are sent. DecomposeItems
// treats its list differently.
void GameHelpers::SellItems(const std::vector<std::shared_ptr<Item>>& pItems) {
    _BSI.clear_sell_infos();
    for (const auto& item : pItems) {
        if (!item)
            continue;
        const ItemFacts facts = HelperHooks::FactsOf()(*item);
        if (!facts.canSell) {
            LogRefused("异常出售", *item, "SellItems");
            continue;
        }
        auto* info = _BSI.add_sell_infos();
        info->set_index(facts.packagePos);
        // Each listed item is sold as a whole stack, so the count comes from its facts.
        info->set_num(facts.number);
        info->set_item_data_id(facts.itemId);
    }
    MapServer::instance().Send(&_BSI, GameCode::cmd_c2gs_bag_sell_items);
}

void GameHelpers::DecomposeItems(const Item& pItem) {
    // _DEC is shared by both DecomposeItems forms in the same way as _BSI is for selling, and has
    // to be emptied before rows are added.
    _DEC.clear_decompose_infos();
    const ItemFacts facts = HelperHooks::FactsOf()(pItem);
    // Only the equipment item type may be decomposed. The row carries no count, just the bag
    // position and item id.
    if (facts.itemType != kEquipItem) {
        LogRefused("分解异常(分解不能分解的物品)", pItem, "DecomposeItems");
        return;
    }
    auto* info = _DEC.add_decompose_infos();
    info->set_index(facts.packagePos);
    info->set_item_data_id(facts.itemId);
    MapServer::instance().Send(&_DEC, GameCode::cmd_c2gs_equip_decompose);
}

void GameHelpers::DecomposeItems(const std::vector<std::shared_ptr<Item>>& pItems) {
    _DEC.clear_decompose_infos();
    for (const auto& item : pItems) {
        if (!item)
            continue;
        const ItemFacts facts = HelperHooks::FactsOf()(*item);
        // One piece that cannot be decomposed drops the whole request.
        if (facts.itemType != kEquipItem) {
            LogRefused("分解异常(分解不能分解的物品)", *item, "DecomposeItems");
            // Rows of the pieces before this one are already in the shared message, so they are
            // taken out before leaving. If the third of four pieces is refused, the first two are
            // not sent either.
            _DEC.clear_decompose_infos();
            return;
        }
        auto* info = _DEC.add_decompose_infos();
        info->set_index(facts.packagePos);
        info->set_item_data_id(facts.itemId);
    }
    MapServer::instance().Send(&_DEC, GameCode::cmd_c2gs_equip_decompose);
}

void GameHelpers::SendChangeState(PK_Model pkModel) {
    // Choosing the state the player already has sends nothing, which spares the server a request
    // without effect.
    if (static_cast<std::int32_t>(pkModel) == HelperHooks::Player()(PlayerValue::PkState))
        return;
    ProtoNetWorkMessage::c2gs_change_pk_state msg;
    msg.set_pk_state(static_cast<std::int32_t>(pkModel));
    MapServer::instance().Send(&msg, GameCode::cmd_c2gs_change_pk_state);
}

Engine::Routine GameHelpers::delayReq() {
    // The coroutine suspends here instead of blocking the thread, and the hook runs only after the
    // 0.4 seconds are over.
    co_await Engine::Seconds{0.4f};
    HelperHooks::ReaskOperatorActivities()();
}

void GameHelpers::SendMarquee(const std::string& str) {
    HelperHooks::ShowMarquee()(str);
}

void GameHelpers::SendSystemMsg(const std::string& str) {
    HelperHooks::SystemLine()(str);
}

void GameHelpers::SendFactionMsg(const std::string& str) {
    HelperHooks::FactionLine()(str);
}

std::int32_t GameHelpers::ItemComparisonByWeight(const Item& t0, const Item& t1) {
    const std::vector<std::int64_t>& worn = instance().equipNum();
    // A higher weight sorts first. Being worn adds 10000, each quality step 1000, and a lower
    // equipment value adds up to more through 100 * (10 - equipment). A worn item of quality 2 and
    // equipment 3 weighs 10000 + 2000 + 700 = 12700, ahead of an unworn one of quality 5 and
    // equipment 1 with 5000 + 900 = 5900.
    const auto weight = [&](const Item& item) {
        const ItemFacts facts = HelperHooks::FactsOf()(item);
        // Worn pieces are matched by facts.id, not itemId, so a second piece with the same itemId
        // but another id does not get the bonus.
        const bool isWorn = std::find(worn.begin(), worn.end(), facts.id) != worn.end();
        return std::int64_t{isWorn ? 10000 : 0} + std::int64_t{1000} * facts.quality +
               std::int64_t{100} * (10 - facts.equipment);
    };
    return weight(t0) > weight(t1) ? -1 : 1;
}
