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

// One equipment cell of a forge page's list (baptize, recast): the piece's icon, quality, strength
// level, use level and bind mark, and whether it is worn. A tap tells the page.
class EquipListCell : public Engine::Behaviour {
public:
    Engine::Ref<Engine::UI::Sprite> m_icon, m_qua, m_strengLevelBg;
    Engine::Ref<Engine::UI::Label> m_strengLevel, m_level;
    Engine::Ref<Engine::SceneObject> m_equip, m_levelCaption, m_bind;
    std::shared_ptr<Item> m_item;

    void SetData(const std::shared_ptr<Item>& item, bool isEquip);
    virtual void ItemCallBack(Engine::SceneObject* sender) { (void)sender; }

protected:
    void OnStart() override { Listen(); }
    // Whether an unbound piece hides the bind mark, or leaves it as it was.
    virtual bool HidesBindOfUnbound() const { return true; }

private:
    void Listen();
    bool m_listening = false;
    static const Engine::ClassInfo<EquipListCell> s_class;
};
