/*
 * Turns a player's worn slots and bag into the ordered item list a forge page shows, and saves or
 * restores that page's scroll position. Candidates is the full path: Gather filters the items,
 * then SortByWeight orders them. The overloads without a worn list fetch a fresh one on each call,
 * so loops pass in a list fetched once.
 */
#include "equip/forge/ForgeEquipmentList.h"

#include "helpers/GameHelpers.h"
#include "items/model/eItemType.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollView.h"
#include "world/player/PlayerData.h"

namespace ForgeEquipmentList {

Engine::SceneObject* ScrollPanel(const Engine::UI::Grid* grid) {
    Engine::Transform* parent = grid ? grid->transform()->parent() : nullptr;
    return parent ? parent->sceneObject() : nullptr;
}

// Without a scroll panel neither output is written, and without a Panel component clip keeps the
// caller's value, so both need sensible initial values.
void RememberScroll(const Engine::UI::Grid* grid, Engine::Vector3& position, Engine::Vector2& clip) {
    Engine::SceneObject* scroll = ScrollPanel(grid);
    if (!scroll)
        return;
    position = scroll->transform()->localPosition();
    if (auto* panel = scroll->GetComponent<Engine::UI::Panel>())
        clip = panel->clipOffset();
}

void RestoreScroll(const Engine::UI::Grid* grid, Engine::Vector3 position, Engine::Vector2 clip) {
    Engine::SceneObject* scroll = ScrollPanel(grid);
    if (!scroll)
        return;
    if (auto* panel = scroll->GetComponent<Engine::UI::Panel>())
        panel->set_clipOffset(clip);
    scroll->transform()->set_localPosition(position);
    // The spring gets the same target, since one still aimed at an older position could pull the
    // panel away again.
    if (auto* spring = scroll->GetComponent<Engine::UI::SpringPanel>())
        spring->set_target(position);
}

bool IsWorn(const Item& item, const std::vector<std::int64_t>& wornIds) {
    return std::find(wornIds.begin(), wornIds.end(), item.ID()) != wornIds.end();
}

bool IsWorn(const Item& item) {
    return IsWorn(item, WornIds());
}

std::vector<std::int64_t> WornIds() {
    return GameHelpers::instance().equipNum();
}

// A worn piece of quality 2 and part 3 weighs 10000 + 2000 + 700 = 12700; a carried one of quality
// 5 and part 1 weighs 5000 + 900 = 5900.
std::int32_t Weight(const Item& item, const std::vector<std::int64_t>& wornIds) {
    return (IsWorn(item, wornIds) ? 10000 : 0) + item.Quality() * 1000 + (10 - item.Equipment()) * 100;
}

std::int32_t Weight(const Item& item) {
    return Weight(item, WornIds());
}

std::vector<ItemPtr> Gather(const PlayerData& player, const Keep& keepWorn, const Keep& keepBag) {
    std::vector<ItemPtr> out;
    for (const EquipMent& slot : player.m_equips.m_equips) {
        const ItemPtr& item = slot.m_Item;
        if (!item || item->ItemType() == eItemType::HONOR_ITEM)
            continue;
        // An empty filter accepts everything.
        if (!keepWorn || keepWorn(*item))
            out.push_back(item);
    }
    for (const ItemPtr& item : player.m_items.GetPackageTypeItem(eItemType::EQUIP_ITEM))
        if (item && (!keepBag || keepBag(*item)))
            out.push_back(item);
    return out;
}

void SortByWeight(std::vector<ItemPtr>& items) {
    const std::vector<std::int64_t> wornIds = WornIds();
    std::vector<std::pair<std::int32_t, ItemPtr>> keyed;
    keyed.reserve(items.size());
    // The weight is computed before the pointer moves into the pair; null entries get the lowest
    // key and sink to the end.
    for (ItemPtr& item : items)
        keyed.emplace_back(item ? Weight(*item, wornIds) : INT32_MIN, std::move(item));
    // Only the weights are compared, because comparing whole pairs would settle ties by pointer.
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    for (std::size_t i = 0; i < keyed.size(); ++i)
        items[i] = std::move(keyed[i].second);
}

std::vector<ItemPtr> Candidates(const PlayerData& player, const Keep& keepWorn, const Keep& keepBag) {
    std::vector<ItemPtr> items = Gather(player, keepWorn, keepBag);
    SortByWeight(items);
    return items;
}

bool KeepByUseLevel(const Item& item) {
    return item.UseLevel() >= kMinUseLevel;
}

}  // namespace ForgeEquipmentList
