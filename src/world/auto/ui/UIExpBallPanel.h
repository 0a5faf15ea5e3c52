#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "items/model/PropData.h"
#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"
#include "ui/framework/UIPanelBase.h"

class ConstDefineDef;
class Item;
class Prop;
namespace Engine::UI {
class Label;
}

// The exp-ball window: the player chooses how the full ball pays out.
class UIExpBallPanel : public UIPanelBase<UIPanelControl, UIDataInfoBase> {
public:
    static constexpr const char* Name = "UIExpBall";

    bool misJoinDepthManage() override { return true; }
    bool IsShield() override { return true; }
    void Show() override;

protected:
    void OnStart() override;

private:
    static const Engine::ClassInfo<UIExpBallPanel> s_class;
};

// The window's content: the normal, VIP and (kind 4 only) super-VIP choices, receive and buy.
class ExpBallPanel : public Engine::Behaviour {
public:
    // The kind of ball that has the super-VIP choice.
    static constexpr std::int32_t kSuperVipKind = 4;

    void SetPanel();
    void SelectNormal();
    void SelectVip();
    void SelectSVip();
    void ReceiveExp();
    void BuyExp();
    void GoVIP();
    void Close();

    std::int32_t m_selectedType = 0;
    std::int32_t m_normalRate = 1;
    float m_vipRate = 0;
    PropData m_propData;
    // The ball the window shows; the HUD button sets it, and it outlives the window.
    static std::shared_ptr<Item> m_SelectedItem;
    const ConstDefineDef* m_expBallDef = nullptr;
    std::vector<std::int32_t> m_constDefValue;
    std::int32_t m_needVipLv = 0;
    std::int32_t m_cost = 0;

    // Layout widgets.
    Engine::Ref<Engine::UI::Label> m_normalLabel;
    Engine::Ref<Engine::UI::Label> m_vipLabel;
    Engine::Ref<Engine::UI::Label> m_svipLabel;
    Engine::Ref<Engine::SceneObject> m_normalSelect;
    Engine::Ref<Engine::SceneObject> m_vipSelect;
    Engine::Ref<Engine::SceneObject> m_svipSelect;
    Engine::Ref<Engine::SceneObject> m_svipChoice;
    Engine::Ref<Engine::SceneObject> m_receiveBtn;
    Engine::Ref<Engine::SceneObject> m_buyBtn;
    Engine::Ref<Engine::UI::Label> m_buyLabel;
    Engine::Ref<Prop> m_prop;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    static const Engine::ClassInfo<ExpBallPanel> s_class;
    bool IsSuperVipKind() const;
    // The value list's entry, 0 past its end.
    std::int32_t Value(std::size_t index) const;
    void Highlight(Engine::SceneObject* frame);
    void SendUse();
    bool m_constRead = false;
};
