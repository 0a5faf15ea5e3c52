#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "items/model/Item.h"
#include "platform/Ref.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Grid.h"

class PlayerData;

// What the six forge equipment lists share: which items they list, in which order, and the pool
// of cells they show them in. Each list passes its own filters and cell type.
namespace ForgeEquipmentList {

using ItemPtr = std::shared_ptr<Item>;
using Keep = std::function<bool(const Item&)>;

// A list's scroll panel (the grid's parent), its place and clip offset remembered once, and both
// put back (the spring aimed there too) when the page returns to the top of its list.
Engine::SceneObject* ScrollPanel(const Engine::UI::Grid* grid);
void RememberScroll(const Engine::UI::Grid* grid, Engine::Vector3& position, Engine::Vector2& clip);
void RestoreScroll(const Engine::UI::Grid* grid, Engine::Vector3 position, Engine::Vector2 clip);

// Worn pieces are listed from this use level up by the strengthen list.
inline constexpr std::int32_t kMinUseLevel = 10;

// The sort key: worn 10000, plus quality x 1000, plus (10 - part code) x 100. Heavier first.
std::int32_t Weight(const Item& item, const std::vector<std::int64_t>& wornIds);
std::int32_t Weight(const Item& item);

// True when the uuid is one of the worn pieces'.
bool IsWorn(const Item& item, const std::vector<std::int64_t>& wornIds);
bool IsWorn(const Item& item);

// Worn pieces in slot order (medals never), kept by keepWorn; then bag equipment in the bag's
// order, kept by keepBag. Unsorted.
std::vector<ItemPtr> Gather(const PlayerData& player, const Keep& keepWorn, const Keep& keepBag);

// The uuids of every worn piece now.
std::vector<std::int64_t> WornIds();

// Heavier first; equal weights keep their gathered order, so the same worn set and bag give the
// same order on every build. Keys are computed once, not per comparison.
void SortByWeight(std::vector<ItemPtr>& items);

// Gather then sort: the candidates of one build.
std::vector<ItemPtr> Candidates(const PlayerData& player, const Keep& keepWorn, const Keep& keepBag);

// The strengthen list's filters: use level 10 or more, worn or carried.
bool KeepByUseLevel(const Item& item);

// The cells of one list: copies of a template under a grid. The pool only grows; a build empties
// every cell and refills the first ones, adding cells when the candidates outnumber them.
template <class Cell>
class CellPool {
public:
    // Fills a cell with an item (null empties it) and whether that item is worn.
    using SetData = std::function<void(Cell&, const ItemPtr&, bool)>;

    void Init(Cell* templ, Engine::UI::LayoutGroup* grid, int count, const SetData& setData) {
        m_template = Engine::Ref<Cell>(templ);
        m_grid = Engine::Ref<Engine::UI::LayoutGroup>(grid);
        m_setData = setData;
        for (int i = 0; i < count; ++i)
            if (Cell* cell = MakeCell())
                m_setData(*cell, nullptr, false);
        Relayout();
    }

    // Empties every cell, then shows the candidates in order.
    void Fill(const std::vector<ItemPtr>& candidates) {
        for (auto& ref : m_list)
            if (Cell* cell = ref.Get())
                m_setData(*cell, nullptr, false);
        const std::vector<std::int64_t> wornIds = WornIds();
        for (std::size_t i = 0; i < candidates.size(); ++i) {
            Cell* cell = i < m_list.size() ? m_list[i].Get() : MakeCell();
            if (!cell)
                continue;
            m_setData(*cell, candidates[i], candidates[i] && IsWorn(*candidates[i], wornIds));
            if (Engine::SceneObject* obj = cell->sceneObject(); obj && !obj->active())
                obj->set_active(true);
        }
        Relayout();
    }

    std::vector<Engine::Ref<Cell>>& cells() { return m_list; }
    const std::vector<Engine::Ref<Cell>>& cells() const { return m_list; }
    std::size_t size() const { return m_list.size(); }
    Cell* at(std::size_t i) const { return i < m_list.size() ? m_list[i].Get() : nullptr; }

private:
    Cell* MakeCell() {
        Cell* templ = m_template.Get();
        Engine::UI::LayoutGroup* grid = m_grid.Get();
        if (!templ || !grid)
            return nullptr;
        Engine::SceneObject* copy =
            Engine::SceneObject::Instantiate(*templ->sceneObject(), grid->transform());
        if (!copy)
            return nullptr;
        copy->set_active(true);
        copy->transform()->set_localPosition({0, 0, 0});
        copy->transform()->set_localScale({1, 1, 1});
        Cell* cell = copy->GetComponent<Cell>();
        if (cell)
            m_list.emplace_back(cell);
        return cell;
    }

    void Relayout() {
        if (auto* grid = m_grid.Get())
            grid->set_repositionNow(true);
    }

    Engine::Ref<Cell> m_template;
    Engine::Ref<Engine::UI::LayoutGroup> m_grid;
    SetData m_setData;
    std::vector<Engine::Ref<Cell>> m_list;
};

}  // namespace ForgeEquipmentList
