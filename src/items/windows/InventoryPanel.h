#pragma once

#include <cstdint>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"
#include "platform/SceneObject.h"

namespace Engine::UI {
class Grid;
class Label;
class ScrollView;
}  // namespace Engine::UI

class characterWHouseItem;

// The lottery warehouse inside the lottery window: its prizes in a growing grid, the count out of
// 200, and sort and take-all buttons that send at most one request per 30 frames.
class InventoryPanel : public Engine::Behaviour {
public:
    static constexpr int kCapacity = 200;
    static constexpr int kMinCells = 32;
    static constexpr int kFramesBetweenRequests = 30;

    void InitInventory();
    void SetWareHouseNum();
    void SortInventory();
    void PickAll();
    std::int64_t LastClickFrame() const { return m_lastClickFrame; }

    // The cell whose tips were opened last.
    inline static Engine::Ref<characterWHouseItem> selectWhouseItem;

    Engine::Ref<characterWHouseItem> WareHouseItem;
    std::vector<Engine::Ref<characterWHouseItem>> mWareHousItemList;
    Engine::Ref<Engine::UI::Label> mWareHouseCountLab;
    Engine::Ref<Engine::UI::Grid> m_warehouseGrid;
    Engine::Ref<Engine::UI::ScrollView> m_warehouseSV;
    Engine::Ref<Engine::SceneObject> m_sortingBtn;
    Engine::Ref<Engine::SceneObject> m_pickingBtn;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void FindWidgets();
    // False when the store is empty or a request went out less than 30 frames ago.
    bool MayRequest();

    std::int64_t m_lastClickFrame = -1000;
    bool m_subscribed = false;
    static const Engine::ClassInfo<InventoryPanel> s_class;
};
