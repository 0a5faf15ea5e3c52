#pragma once

#include <cstdint>
#include <memory>

#include "core/OrderedMap.h"
#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"

class Item;
namespace Engine::UI {
class Label;
class Sprite;
class Toggle;
}  // namespace Engine::UI

// One equipment cell of the resolve window: the item, its marks and its selection toggle.
class ResolveItemPre : public Engine::Behaviour {
public:
    // The experience item the yield is counted under.
    static constexpr std::int32_t kExpItem = 80000005;

    Engine::Ref<Engine::UI::Sprite> m_icon, m_quality;
    Engine::Ref<Engine::SceneObject> m_lock;
    Engine::Ref<Engine::UI::Toggle> m_Toggle;
    Engine::Ref<Engine::SceneObject> m_mask, m_box;
    Engine::Ref<Engine::UI::Label> m_strenLv;
    Engine::Ref<Engine::UI::Sprite> m_strenbg, m_mark;
    std::shared_ptr<Item> m_Item;
    // The yield of this item: item id to amount.
    OrderedMap<std::int32_t, std::int32_t> m_resolveDic;

    bool Toggle() const;
    // Silent: a change made by code is counted by whoever makes it.
    void set_Toggle(bool on);
    Engine::SceneObject* ToggleGo() const;

    void SetData(std::shared_ptr<Item> item);
    void SetToggle(bool on) { set_Toggle(on); }

protected:
    void OnDisable() override { m_resolveDic.Clear(); }
    void OnDestroy() override { m_resolveDic.Clear(); }

private:
    void SetEquipMark(const Item& item);
    static const Engine::ClassInfo<ResolveItemPre> s_class;
};
