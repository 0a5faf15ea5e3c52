/*
 * Declares the change page, which holds the chosen item, the widgets that describe it and the
 * handlers for its clicks and events.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"

class FourInagesTips;
class FourPowerDef;
class Item;
class ParticleSystemBase;
class Prop;
namespace Engine {
class Transform;
namespace UI {
class Label;
class Sprite;
}  // namespace UI
}  // namespace Engine

// The change page: the item placed in the change slot, its rate, what it turns into, the cost.
class FourInagesHXLeft : public Engine::Behaviour {
public:
    Engine::Ref<Engine::UI::Sprite> m_curIcon, m_curQua;
    Engine::Ref<Engine::UI::Label> m_curCount, m_precent;
    Engine::Ref<Prop> m_newItem;
    Engine::Ref<Engine::UI::Label> m_costItemName;
    Engine::Ref<Prop> m_costItem;
    Engine::Ref<Engine::UI::Label> m_costlbl;
    // Null while the change slot is empty; both click handlers then do nothing.
    std::shared_ptr<Item> m_curItemData;
    Engine::Ref<Engine::UI::Label> m_title, m_huaxingTips;
    Engine::Ref<FourInagesTips> m_tips;
    // A row looked up in the config manager by the chosen item's id, not owned here.
    const FourPowerDef* m_fourDef = nullptr;
    Engine::Ref<ParticleSystemBase> doudou;
    bool qianghuachenggong = false;
    // Applied equally to x, y and z of the success effect, in the local space of effectPos when
    // that is set.
    std::int32_t effectScale = 360;
    Engine::Ref<Engine::Transform> effectPos;

    // Fills the page from the item, or empties it on null; also the handler of the hub's refresh
    // event.
    void FreshDataShow(std::shared_ptr<Item> item);
    void ResetData();
    void OnClickCurItem();
    void OnClickHX();
    void ShowOkEffect();

    // "50%" for 5000, "12.5%" for 1250.
    static std::string RateText(std::int32_t rate);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void ShowCost(bool shown);

    static const Engine::ClassInfo<FourInagesHXLeft> s_class;
};
