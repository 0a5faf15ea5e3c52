#pragma once

#include <memory>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Color.h"
#include "platform/Ref.h"

namespace Engine {
template <class T>
class ClassInfo;
class BoxCollider;
class SceneObject;
namespace UI {
class Grid;
class Label;
class Sprite;
}  // namespace UI
}  // namespace Engine
class GodCastDef;
class Item;

// The god-cast page: the chosen piece, its three god-cast lines, the material held and needed,
// and the god-cast and revert buttons.
class GodCastLeft : public Engine::Behaviour {
public:
    Engine::Ref<Engine::UI::Sprite> m_EquipIcon, m_qua, m_strengLevelBg;
    // The material's own icon beside the counts: what the player must gather, by its name.
    Engine::Ref<Engine::UI::Sprite> m_costIcon;
    Engine::Ref<Engine::SceneObject> m_Bind, m_godCastBtn, m_revertBtn, m_max, m_RuleTips;
    Engine::Ref<Engine::UI::Label> m_name, m_strengLevel, m_level, m_ownNumber, m_needNumber;
    std::vector<Engine::Ref<Engine::UI::Label>> m_Attribute;
    std::vector<Engine::Ref<Engine::SceneObject>> m_arrowLis;
    Engine::Ref<Engine::UI::Grid> m_attrGrid;

    std::shared_ptr<Item> m_CurrentItem;
    const GodCastDef* _godDef = nullptr;
    Engine::Ref<Engine::BoxCollider> m_box;
    int needCount = 0;
    int allCount = 0;

    static constexpr Engine::Color godCol{1, 0.8f, 0, 1};
    // A grey that still reads on the page's dark face.
    static constexpr Engine::Color nogodCol{0.6f, 0.6f, 0.6f, 1};

    void GodCastItemChange(std::shared_ptr<Item> item);
    void GodCastResult();
    void UpdateCostCount();
    void OnClickGodCast();
    void OnClickRevert();
    void EquipIconCallBack();
    void OpenTips();
    void CloseTips();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    bool m_subscribed = false;
    static const Engine::ClassInfo<GodCastLeft> s_class;
};
