/*
 * Declares the list component, whose cell pool, scroll task and guard flags are shared by its
 * event handlers and lifecycle methods.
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
class Label;
}  // namespace UI
}  // namespace Engine

// The strengthen tab's equipment list; it feeds the strengthen and the revert page alike.
class EquipIntensifyRight : public Engine::Behaviour {
public:
    Engine::Ref<GridItem> m_item;
    Engine::Ref<Engine::UI::Grid> m_gird;
    Engine::Ref<Engine::UI::Label> m_coinNum, m_goldNum;
    Engine::Ref<Engine::SceneObject> mChoose;
    ForgeEquipmentList::CellPool<GridItem> m_list;
    // Handed to the pool once, by the first InitBox; a later change has no effect on it.
    int BoxInitNum = 16;

    void InitBox();
    void SetShowItem(bool isEquipMents);
    void Ref();
    void Recaver();
    void EquipIntensifyItemChange(std::shared_ptr<Item> item);

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnFixedUpdate() override;
    void OnDestroy() override;

private:
    void Build();
    static void Select(const std::shared_ptr<Item>& item);
    bool m_subscribed = false;
    // Set by the first InitBox and never cleared, so the pool is initialised once.
    bool m_boxes = false;
    // Non-null only while a scroll reset is pending.
    std::shared_ptr<TimeTask> m_scrollReset;
    static const Engine::ClassInfo<EquipIntensifyRight> s_class;
};
