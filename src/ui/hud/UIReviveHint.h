#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "ui/framework/UIPanelBase.h"

// The revive window: the kill text, the three revive choices with the prices of the next
// in-place and forced revive, and a 30 s countdown that revives in town.
class UIReviveHint : public UIPanelBase<UIPanelControl, UIDataInfoBase> {
public:
    using Action = std::function<void()>;
    static constexpr float kCountdown = 30.0f;

    void SetHint(Action left, Action center, Action right, const std::string& textTip);

    // The prices the window shows, from the revive price lists at the player's revive counters.
    static std::int32_t InPlacePrice();
    static std::int32_t ForcedPrice();

    // The buttons; each plays the button sound and runs its action.
    void OnLeft();
    void OnCenter();
    void OnRight();
    // The close button and the end of the countdown: revive in town.
    void OnClose();
    // Whole seconds left of the countdown, as the window shows them.
    int SecondsLeft() const;

    Action m_left, m_center, m_right;
    std::string m_textTip;
    float m_timeLeft = kCountdown;
    bool m_counting = false;

protected:
    void OnUpdate() override;
};
