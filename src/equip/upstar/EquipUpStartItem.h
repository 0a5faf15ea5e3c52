/*
 * Declares a list cell that is filled through SetData and announces its item when clicked.
 */
#pragma once

#include <memory>

#include "platform/Behaviour.h"
#include "platform/Ref.h"

namespace Engine {
template <class T>
class ClassInfo;
class SceneObject;
namespace UI {
class Label;
class Sprite;
}  // namespace UI
}  // namespace Engine
class Item;

// One cell of the up-star list.
class EquipUpStartItem : public Engine::Behaviour {
public:
    Engine::Ref<Engine::UI::Sprite> m_icon, m_qua, m_equip, m_strangLevelBg;
    Engine::Ref<Engine::UI::Label> m_strangLevel, m_level, m_levelLabel;
    Engine::Ref<Engine::SceneObject> m_bind, m_canUp;
    // Read at click time, and shared so that the item outlives a rebuild of the list.
    std::shared_ptr<Item> m_item;

    void SetData(const std::shared_ptr<Item>& item, bool isEquip);
    void ItemCallBack(Engine::SceneObject* sender);

private:
    // Set once the click handler is installed.
    bool m_listening = false;
    static const Engine::ClassInfo<EquipUpStartItem> s_class;
};
