// Bag space, pick-up and the shared item answers of the helper object.
#include <algorithm>
#include <map>

#include "core/GameGlobalData.h"
#include "helpers/GameHelpers.h"
#include "items/model/PropData.h"
#include "items/store/ItemManager.h"
#include "tasks/model/TaskAward.h"
#include "ui/framework/UIEventManager.h"
#include "world/player/PlayerData.h"

namespace {

ItemManager& Bag() {
    return GameGlobalData::instance().playerData().m_items;
}

void Floating(int languageId) {
    UIEM::instance().OnEvent(UIEventEnum::NewMessage, GameHelpers::Language(languageId));
}

// Non-stacking pieces counted one cell each, stacking kinds gathered with their counts added.
struct RewardNeed {
    std::map<const ItemDef*, std::int64_t> stacking;
    std::int64_t pieces = 0;

    void Add(const ItemDef* def, std::int64_t count) {
        if (!def || def->m_put_in_bag != 1)
            return;
        if (def->m_overlaycnt == 1)
            pieces += count;
        else
            stacking[def] += count;
    }
};

}  // namespace

bool GameHelpers::BagIsFull(std::int64_t needSize, bool isTips) {
    const ItemManager& bag = Bag();
    const bool full = std::int64_t{bag.CurGridNum()} - bag.ItemCount() < needSize;
    if (full && isTips)
        Floating(10071);
    return full;
}

std::int32_t GameHelpers::GetPackageNeedSize(const std::map<const ItemDef*, std::int64_t>& mAddItem) {
    std::int32_t n = 0;
    for (const auto& [def, count] : mAddItem) {
        if (!def)
            continue;
        const auto stacks = Bag().GetPackageIDItem(def->m_id);
        if (stacks.empty()) {
            ++n;
            continue;
        }
        std::int64_t room = 0;
        for (const auto& stack : stacks)
            if (stack->number() < stack->Overlaycnt())
                room += std::int64_t{stack->Overlaycnt()} - stack->number();
        if (room < count)
            ++n;
    }
    return n;
}

bool GameHelpers::BagIsFull(const PropData& prop, bool isTips) {
    if (!prop.def())
        return false;
    std::int64_t need = 0;
    if (prop.def()->m_put_in_bag == 1)
        need =
            prop.def()->m_overlaycnt == 1 ? prop.number() : GetPackageNeedSize({{prop.def(), prop.number()}});
    return BagIsFull(need, isTips);
}

bool GameHelpers::BagIsFull(const std::vector<PropData>& props, bool isTips) {
    RewardNeed need;
    for (const PropData& p : props)
        need.Add(p.def(), p.number());
    return BagIsFull(GetPackageNeedSize(need.stacking) + need.pieces, isTips);
}

bool GameHelpers::BagIsFull(const std::vector<TaskAward>& awards, bool isTips) {
    RewardNeed need;
    for (const TaskAward& a : awards)
        need.Add(a.def(), a.number());
    return BagIsFull(GetPackageNeedSize(need.stacking) + need.pieces, isTips);
}

bool GameHelpers::CanItemPickUp(std::int32_t itemId) {
    const ItemDef* def = ItemDefManagerInstance::instance().GetDataByID(itemId);
    if (!def)
        return false;
    if (def->m_put_in_bag == 0)
        return true;
    if (!BagIsFull(GetPackageNeedSize({{def, 1}}), false))
        return true;
    if (def->m_overlaycnt <= 1)
        return false;
    const auto stacks = Bag().GetPackageIDItem(itemId);
    return std::any_of(stacks.begin(), stacks.end(),
                       [&](const auto& s) { return s->number() < def->m_overlaycnt; });
}

bool GameHelpers::BindCoinOverflowCheck(std::int32_t sellprice, std::int32_t num) {
    // 64 bits: a 32-bit product wraps and would let the ceiling be passed.
    const std::int64_t gain = std::int64_t{sellprice} * num;
    const std::int64_t room = MAX_BINGCOIN - GameGlobalData::instance().playerData().m_bindCoin;
    if (room < gain) {
        Floating(100001012);
        return true;
    }
    return false;
}

std::int32_t GameHelpers::GetNumWithCurrencyType(std::int32_t type) {
    const PlayerData& p = GameGlobalData::instance().playerData();
    switch (type) {
        case 1:
        case 3:
            return p.m_bindCoin;
        case 2:
            return p.m_gold;
        case 4:
            return p.m_bindGold;
        default:
            return 0;
    }
}

std::string GameHelpers::GetIconWithCurrencyType(std::int32_t type) {
    switch (type) {
        case 1:
        case 3:
            return "ui_common_icon_jinbi";
        case 2:
            return "ui_common_icon_yuanbao";
        case 4:
            return "ui_common_icon_bangyuan";
        default:
            return {};
    }
}

std::string GameHelpers::GetNameWithCurrencyType(std::int32_t type) {
    switch (type) {
        case 1:
        case 3:
            return Language(40007);
        case 2:
            return Language(27028);
        case 4:
            return Language(1011622);
        default:
            return {};
    }
}

namespace {

bool IsFullBall(const Item& item) {
    return item.UseType() == 33 && item.LuckValue() >= item.Param2();
}

}  // namespace

std::shared_ptr<Item> GameHelpers::GetCurrentEXPItem() {
    std::shared_ptr<Item> best;
    for (const auto& [key, item] : Bag().PackageItems())
        if (item && IsFullBall(*item) && item->Param1() < 999 && (!best || item->Param1() < best->Param1()))
            best = item;
    return best ? best : std::make_shared<Item>();
}

bool GameHelpers::HasFullEXPItem() {
    for (const auto& [key, item] : Bag().PackageItems())
        if (item && IsFullBall(*item))
            return true;
    return false;
}

std::int32_t GameHelpers::Compare(const Item& item1, const Item& item2) {
    if (item1.detailtype() == item2.detailtype())
        return item1.Level() < item2.Level() ? -1 : (item1.Level() > item2.Level() ? 1 : 0);
    return item1.detailtype() > item2.detailtype() ? -1 : 1;
}

bool GameHelpers::GetIsBossMonster(std::int32_t type) {
    return type == 4 || type == 6 || type == 11 || type == 24;
}
