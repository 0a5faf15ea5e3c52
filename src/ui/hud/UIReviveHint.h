#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/Behaviour.h"
#include "platform/Ref.h"
#include "ui/framework/UIPanelBase.h"

namespace Engine::UI {
class Button;
class Label;
class Sprite;
class Toggle;
}  // namespace Engine::UI
class SpriteArray;

// The revive window: the kill text, the three revive choices with the prices of the next
// in-place and strong revive, and a 30 s countdown that revives at the return point. The
// choices live in ReviveHint's shared fields, so they may be set before the layout has loaded.
class UIReviveHint : public UIPanelBase<UIPanelControl, UIDataInfoBase> {
public:
    using Action = std::function<void()>;
    static constexpr const char* Name = "UIReviveHint";

    void SetHint(Action left, Action center, Action right, const std::string& textTip);

    // The prices the window shows: the price lists at the player's revive counters.
    static std::int32_t InPlacePrice();
    static std::int32_t ForcedPrice();

protected:
    void OnStart() override;

private:
    static const Engine::ClassInfo<UIReviveHint> s_class;
};

// The revive window's content.
class ReviveHint : public Engine::Behaviour {
public:
    using Action = UIReviveHint::Action;
    static constexpr std::int64_t kSeconds = 30;
    static constexpr int kPrices = 10;

    static Action g_leftEvent;
    static Action g_centerEvent;
    static Action g_rightEvent;
    static bool g_toggle;
    static std::string g_toggleLabel;
    static std::function<void(bool)> g_toggleEvent;
    static std::string g_text;
    static bool m_autoSend;
    // The shared fields back to their start values (tests and a new session).
    static void ResetShared();

    // A price list at a revive count: the first ten entries of the row, the last one for higher
    // counts; 0 when the row is missing or short.
    static std::array<std::int32_t, kPrices> ReadPrices(int constId);
    static std::int32_t PriceAt(const std::array<std::int32_t, kPrices>& prices, std::int32_t count);

    void BLL_UI_ReviveHint();
    void LeftButtonOnClick();
    void CenterButtonOnClick();
    void RightButtonOnClick();
    void ToggleChange();
    void ExitButtonOnClick();
    void TouchExitOnClick() {}
    void Resurgence();
    void StrongResurgence();

    Engine::Ref<Engine::SceneObject> m_exitButton;
    Engine::Ref<Engine::SceneObject> m_centerButtonObj;
    Engine::Ref<Engine::UI::Button> m_centerButton;
    Engine::Ref<Engine::UI::Sprite> m_centerSprite;
    Engine::Ref<Engine::SceneObject> m_leftButtonObj;
    Engine::Ref<Engine::UI::Button> m_leftButton;
    Engine::Ref<Engine::UI::Sprite> m_leftSprite;
    Engine::Ref<Engine::SceneObject> m_rightButtonObj;
    Engine::Ref<Engine::UI::Button> m_rightButton;
    Engine::Ref<Engine::UI::Sprite> m_rightSprite;
    Engine::Ref<Engine::SceneObject> m_rememberToggle;
    Engine::Ref<Engine::UI::Toggle> m_toggle;
    Engine::Ref<Engine::UI::Label> m_normalRevivePriceLabel;
    Engine::Ref<Engine::UI::Label> m_qiangLiRevivePriceLabel;
    Engine::Ref<Engine::UI::Label> m_text;
    Engine::Ref<Engine::UI::Label> m_tips;
    Engine::Ref<SpriteArray> m_array;
    Engine::Ref<Engine::UI::Label> m_reviveTips;
    std::int64_t m_time = 0;
    std::array<std::int32_t, kPrices> m_yuanDiRevivePriceArr{};
    std::array<std::int32_t, kPrices> m_qiangLiRevivePriceArr{};
    // The countdown's own request has gone out; a new fill arms it again.
    bool m_sent = false;

    static constexpr int kFillSound = 4004;
    static constexpr int kButtonSound = 4014;

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    static const Engine::ClassInfo<ReviveHint> s_class;
};
