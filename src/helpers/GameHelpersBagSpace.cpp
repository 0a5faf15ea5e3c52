// Bag space, pick-up and the shared item answers of the helper object.
#include <algorithm>
#include <map>

#include "config/ItemDefManager.h"
#include "helpers/GameHelpers.h"
#include "helpers/HelperHooks.h"

namespace {

void Floating(int languageId) {
    HelperHooks::FloatingText()(GameHelpers::Language(languageId));
}

std::int64_t PlayerValueOf(PlayerValue value) {
    return HelperHooks::Player()(value);
}

// Non-stacking pieces counted one cell each, stacking kinds gathered with their counts added.
struct RewardNeed {
    std::map<const ItemDef*, std::int64_t> stacking;
    std::int64_t pieces = 0;

    // Null rows and items whose m_put_in_bag is not 1 take no cell, so they add nothing to either
    // total.
    void Add(const ItemDef* def, std::int64_t count) {
        if (!def || def->m_put_in_bag != 1)
            return;
        // Pieces with an m_overlaycnt of 1 cannot share a cell and go straight into the cell
        // count. Other kinds are merged by their def pointer, so 3 and 4 of one item become a
        // single entry of 7 and the room in its stacks is used only once.
        if (def->m_overlaycnt == 1)
            pieces += count;
        else
            stacking[def] += count;
    }
};

}  // namespace

// The test is strict: 5 free cells for 5 needed is not full, 4 free cells is. The message appears
// only when the answer is true and isTips is set.
bool GameHelpers::BagIsFull(std::int64_t needSize, bool isTips) {
    const bool full = PlayerValueOf(PlayerValue::FreeCells) < needSize;
    if (full && isTips)
        Floating(10071);
    return full;
}

// Answers in new cells, not pieces: each kind adds either none or one, depending on whether the
// stacks already in the bag can take the count. With an overlay of 99 and stacks of 90 and 95 the
// room is 9 + 4 = 13, so 13 more pieces need no cell and 14 need one.
std::int32_t GameHelpers::GetPackageNeedSize(const std::map<const ItemDef*, std::int64_t>& mAddItem) {
    std::int32_t n = 0;
    for (const auto& [def, count] : mAddItem) {
        if (!def)
            continue;
        const auto stacks = HelperHooks::BagStacks()(def->m_id);
        // Without a stack to top up there is no room to measure, so the kind takes a new cell at
        // once.
        if (stacks.empty()) {
            ++n;
            continue;
        }
        std::int64_t room = 0;
        for (const auto& stack : stacks) {
            const ItemFacts facts = HelperHooks::FactsOf()(*stack);
            // A stack at or above its overlay is left out, otherwise a negative difference would
            // eat into the room of the others.
            if (facts.number < facts.overlay)
                room += std::int64_t{facts.overlay} - facts.number;
        }
        if (room < count)
            ++n;
    }
    return n;
}

bool GameHelpers::BagIsFull(const PropData& prop, bool isTips) {
    const ItemCount p = HelperHooks::PropCount()(prop);
    // A prop that resolves to no item row needs no space, so the bag does not count as full for
    // it.
    if (!p.def)
        return false;
    std::int64_t need = 0;
    // Non-stacking items need a cell for each piece, 5 pieces being 5 cells, while stacking ones
    // first use the room in their stacks. Items kept out of the bag leave need at 0.
    if (p.def->m_put_in_bag == 1)
        need = p.def->m_overlaycnt == 1 ? p.number : GetPackageNeedSize({{p.def, p.number}});
    return BagIsFull(need, isTips);
}

bool GameHelpers::BagIsFull(const std::vector<PropData>& props, bool isTips) {
    // The whole list is gathered before it is measured. With room for 10 in existing stacks, two
    // entries of 6 of one item would each fit alone, but together they make 12 and need a cell.
    RewardNeed need;
    for (const ItemCount& p : HelperHooks::PropCounts()(props))
        need.Add(p.def, p.number);
    return BagIsFull(GetPackageNeedSize(need.stacking) + need.pieces, isTips);
}

bool GameHelpers::BagIsFull(const std::vector<TaskAward>& awards, bool isTips) {
    // Awards go through the same gathering as props; only the hook that turns them into item
    // counts differs.
    RewardNeed need;
    for (const ItemCount& a : HelperHooks::AwardCounts()(awards))
        need.Add(a.def, a.number);
    return BagIsFull(GetPackageNeedSize(need.stacking) + need.pieces, isTips);
}

bool GameHelpers::CanItemPickUp(std::int32_t itemId) {
    const ItemDef* def = ItemDefManagerInstance::instance().GetDataByID(itemId);
    if (!def)
        return false;
    // Items with m_put_in_bag 0 never reach the bag, so its state does not matter for them.
    if (def->m_put_in_bag == 0)
        return true;
    // If one more piece fits an existing stack the need is 0, and this passes even with no free
    // cell. No tip is shown, since this is only a question.
    if (!BagIsFull(GetPackageNeedSize({{def, 1}}), false))
        return true;
    // From here on a new cell is needed and none is free, so a kind that does not stack is
    // refused.
    if (def->m_overlaycnt <= 1)
        return false;
    const auto stacks = HelperHooks::BagStacks()(itemId);
    // The last chance is a stack below the table's own limit, m_overlaycnt, whereas
    // GetPackageNeedSize measured against the overlay in the item's facts.
    return std::any_of(stacks.begin(), stacks.end(),
                       [&](const auto& s) { return HelperHooks::FactsOf()(*s).number < def->m_overlaycnt; });
}

// True means the sale must not go on, and the player has then been told. Reaching the ceiling
// exactly is allowed: with room for 100, a gain of 100 passes and 101 is stopped.
bool GameHelpers::BindCoinOverflowCheck(std::int32_t sellprice, std::int32_t num) {
    // 64 bits: a 32-bit product wraps and would let the ceiling be passed.
    const std::int64_t gain = std::int64_t{sellprice} * num;
    const std::int64_t room = MAX_BINGCOIN - PlayerValueOf(PlayerValue::BindCoin);
    if (room < gain) {
        Floating(100001012);
        return true;
    }
    return false;
}

// Types 1 and 3 both stand for bound coin. The icon and name lookups below group the types the
// same way, so a new type has to be added to all three switches. An unknown type reads as 0.
std::int32_t GameHelpers::GetNumWithCurrencyType(std::int32_t type) {
    switch (type) {
        case 1:
        case 3:
            return static_cast<std::int32_t>(PlayerValueOf(PlayerValue::BindCoin));
        case 2:
            return static_cast<std::int32_t>(PlayerValueOf(PlayerValue::Gold));
        case 4:
            return static_cast<std::int32_t>(PlayerValueOf(PlayerValue::BindGold));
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

// Reaching param2 is enough: with a param2 of 100, a luckValue of 100 is full and 99 is not.
bool IsFullBall(const ItemFacts& item) {
    return item.useType == 33 && item.luckValue >= item.param2;
}

}  // namespace

std::shared_ptr<Item> GameHelpers::GetCurrentEXPItem() {
    std::shared_ptr<Item> best;
    std::int32_t bestParam1 = 0;
    for (const auto& item : HelperHooks::BagItems()()) {
        if (!item)
            continue;
        const ItemFacts facts = HelperHooks::FactsOf()(*item);
        // The smallest param1 below 999 wins, and the strict comparison keeps the earlier item on
        // a tie: full items with 5, 3 and 3 in bag order give the second one.
        if (IsFullBall(facts) && facts.param1 < 999 && (!best || facts.param1 < bestParam1)) {
            best = item;
            bestParam1 = facts.param1;
        }
    }
    // When nothing matches, the EmptyItem hook supplies the result in place of the null best.
    return best ? best : HelperHooks::EmptyItem()();
}

// There is no limit on param1 here, so this can be true while GetCurrentEXPItem finds no match,
// when each full item has a param1 of 999 or more.
bool GameHelpers::HasFullEXPItem() {
    for (const auto& item : HelperHooks::BagItems()())
        if (item && IsFullBall(HelperHooks::FactsOf()(*item)))
            return true;
    return false;
}

// A sort order in which the higher detailType comes first and, within one detailType, the lower
// level comes first. Equal type and level give 0.
std::int32_t GameHelpers::Compare(const Item& item1, const Item& item2) {
    const ItemFacts a = HelperHooks::FactsOf()(item1);
    const ItemFacts b = HelperHooks::FactsOf()(item2);
    if (a.detailType == b.detailType)
        return a.level < b.level ? -1 : (a.level > b.level ? 1 : 0);
    return a.detailType > b.detailType ? -1 : 1;
}

// Type 26 is not in this set, although GetIsMapOrDropItmeShowBoss does accept it.
bool GameHelpers::GetIsBossMonster(std::int32_t type) {
    return type == 4 || type == 6 || type == 11 || type == 24;
}
