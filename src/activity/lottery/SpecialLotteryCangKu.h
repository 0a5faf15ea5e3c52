#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"
#include "platform/SceneObject.h"

class Item;
class characterSpecialLotteryHouseItem;
namespace Engine::UI {
class Grid;
class Label;
class ScrollView;
}  // namespace Engine::UI

// The special-lottery house inside its lottery window: the prizes in a grid of at least 40 cells
// (grown by rows of 8), the fill count and a take-all that moves as many as the bag has room for.
class SpecialLotteryCangKu : public Engine::Behaviour {
public:
    static constexpr std::int32_t kMinCells = 40;
    static constexpr std::int32_t kRow = 8;
    static constexpr int kBagFull = 70094;

    Engine::Ref<Engine::UI::ScrollView> m_cangKuScroll;
    Engine::Ref<Engine::UI::Grid> m_cangKuGrid;
    Engine::Ref<Engine::UI::Label> m_leftCount;
    // The layout's first cell is the template of the others.
    std::vector<Engine::Ref<characterSpecialLotteryHouseItem>> m_cangKuList;
    // The page the house opens over: put away while the house shows, so that nothing of it lies
    // under the house's face or takes a tap through it.
    Engine::Ref<Engine::SceneObject> m_covered;
    std::int32_t cangKuCount = kMinCells;
    std::vector<std::shared_ptr<Item>> itemList;
    std::vector<std::int32_t> m_indexsList;
    std::int32_t haveCount = 0;

    void FreshCangKuData();
    void OnClickCangKuTiQuBtn();
    void OnClickCangKuClose();

    // The cells shown for this many cells made so far.
    static std::int32_t CellsToShow(std::int32_t cellsMade);

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    characterSpecialLotteryHouseItem* Cell(std::size_t i);
    static const Engine::ClassInfo<SpecialLotteryCangKu> s_class;
};
