/*
 * Declares a list that builds its cells once, refills them on request and follows the selection
 * through UI events.
 */
#pragma once

#include <memory>

#include "core/TimeTask.h"
#include "equip/forge/ForgeEquipmentList.h"
#include "equip/forge/GridItem.h"
#include "platform/Behaviour.h"
#include "platform/Ref.h"

namespace Engine {
template <class T>
class ClassInfo;
namespace UI {
class Grid;
}  // namespace UI
}  // namespace Engine

// The god-cast page's equipment list: the god-cast candidates in god-cast cells, heavier first.
class GodCastRight : public Engine::Behaviour {
public:
    Engine::Ref<GridItem> m_item;
    Engine::Ref<Engine::UI::Grid> m_gird;
    // One frame serves the whole list by being moved under the selected cell.
    Engine::Ref<Engine::SceneObject> mChoose;
    ForgeEquipmentList::CellPool<GridItem> m_list;
    int BoxInitNum = 16;

    void InitBox();
    void SetShowItem(bool select);
    void Ref();
    void Recaver();
    void GodCastItemChangeFuc(std::shared_ptr<Item> item);

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void Build();
    bool m_subscribed = false;
    // Set by the first InitBox; later calls then return at once.
    bool m_boxes = false;
    // The pending scroll reset, null when none is waiting.
    std::shared_ptr<TimeTask> m_scrollReset;
    static const Engine::ClassInfo<GodCastRight> s_class;
};
