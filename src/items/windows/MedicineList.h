#pragma once

#include <memory>
#include <vector>

#include "items/model/Item.h"
#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"
#include "platform/SceneObject.h"

namespace Engine::UI {
class Grid;
class Label;
class ScrollView;
class Sprite;
}  // namespace Engine::UI

// One row of the auto-drink settings' medicine list: a tap chooses the potion and closes the list.
class UIMedicineNode : public Engine::Behaviour {
public:
    void SetNode(std::shared_ptr<Item> item);

    Engine::Ref<Engine::UI::Sprite> m_icon;
    Engine::Ref<Engine::UI::Label> m_medicineName;
    Engine::Ref<Engine::UI::Label> m_medicineDes;
    Engine::Ref<Engine::UI::Label> m_medicineNum;
    Engine::Ref<Engine::UI::Sprite> m_bg;
    std::shared_ptr<Item> m_info;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void OnSelected(std::shared_ptr<Item>) {}
    void OnSet(std::shared_ptr<Item> item) { SetNode(std::move(item)); }
    static const Engine::ClassInfo<UIMedicineNode> s_class;
};

// The candidate potions of the auto-drink setting being chosen, newest last in, shown first.
class MedicineList : public Engine::Behaviour {
public:
    void Refresh(std::vector<std::shared_ptr<Item>> list);

    Engine::Ref<Engine::SceneObject> m_tishi;
    Engine::Ref<Engine::UI::ScrollView> m_view;
    Engine::Ref<Engine::SceneObject> m_MedicineNode;
    Engine::Ref<Engine::UI::Grid> m_Grid;
    std::vector<Engine::Ref<UIMedicineNode>> m_createNode;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    static const Engine::ClassInfo<MedicineList> s_class;
};
