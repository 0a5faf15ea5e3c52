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

// One equipment cell of the strengthen and god-cast lists.
class GridItem : public Engine::Behaviour {
public:
    // God-cast mode: the can-up mark follows the god-cast material, and a click picks for god-cast.
    bool isInGodCastBag = false;
    Engine::Ref<Engine::UI::Sprite> m_icon, m_qua, m_equip, m_strangLevelBg;
    Engine::Ref<Engine::UI::Label> m_strangLevel, m_levelLabel;
    Engine::Ref<Engine::SceneObject> m_bind, m_canUp;
    std::shared_ptr<Item> m_item;
    // God-cast mode, as last shown.
    int haveCount = 0;
    int m_needCount = 0;

    void SetData(const std::shared_ptr<Item>& item, bool isEquip);
    void ItemCallBack(Engine::SceneObject* sender);

private:
    bool CanUp(const Item& item);
    bool m_listening = false;
    static const Engine::ClassInfo<GridItem> s_class;
};
