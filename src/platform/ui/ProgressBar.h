#pragma once

#include <vector>

#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"
#include "platform/ui/EnumField.h"
#include "platform/ui/Handlers.h"
#include "platform/ui/PointerHandler.h"

namespace Engine {
class Transform;
}

namespace Engine::UI {

class Widget;

// A value from 0 to 1 shown by its foreground widget: a filled sprite gets the value as its fill
// amount along the bar's direction, any other widget draws that share of its rectangle. The
// thumb (optional) sits at the value's edge. With steps above 1 the value snaps to them.
// Change methods and functions hear every change, with current() set.
class ProgressBar : public Behaviour {
public:
    enum class FillDirection { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

    ProgressBar() = default;

    float value() const noexcept { return m_value; }
    void set_value(float value);
    FillDirection fillDirection() const noexcept { return m_fillDirection; }
    void set_fillDirection(FillDirection value);
    int numberOfSteps() const noexcept { return m_numberOfSteps; }
    void set_numberOfSteps(int steps);
    bool isHorizontal() const {
        return m_fillDirection == FillDirection::LeftToRight || m_fillDirection == FillDirection::RightToLeft;
    }
    bool isInverted() const {
        return m_fillDirection == FillDirection::RightToLeft || m_fillDirection == FillDirection::TopToBottom;
    }

    Widget* foregroundWidget() const;
    void set_foregroundWidget(Widget* w);
    Widget* backgroundWidget() const;
    void set_backgroundWidget(Widget* w);
    Transform* thumb() const;
    void set_thumb(Transform* t);

    std::vector<MethodRef> m_onChange;
    int AddOnChange(std::function<void(float)> fn) { return m_changeHandlers.Add(std::move(fn)); }
    void RemoveOnChange(int handle) { m_changeHandlers.Remove(handle); }
    static ProgressBar* current();

    // Redraws the foreground and moves the thumb for the current value.
    virtual void ForceUpdate();
    // The value a screen point stands for along the bar (0 to 1).
    virtual float ScreenToValue(Vector2 screen) const;

protected:
    void OnCreate() override;
    // The position along the bar (0 to 1) of a screen point; -1 when no camera sees the bar.
    float ScreenToFraction(Vector2 screen) const;
    void Notify();

    Ref<Widget> m_foreground;
    Ref<Widget> m_background;
    Ref<Transform> m_thumb;
    FillDirection m_fillDirection = FillDirection::LeftToRight;
    float m_value = 1;
    int m_numberOfSteps = 0;

private:
    static const ClassInfo<ProgressBar> s_class;
    HandlerList<float> m_changeHandlers;
};

// A progress bar the player sets by pressing or dragging on it (its own object takes the events,
// so it needs a collider).
class Slider : public ProgressBar, public PointerHandler {
public:
    Slider() = default;

    void HandlePress(bool pressed) override;
    void HandleDrag(Vector2 delta) override;
    bool TakesDrag() const override { return true; }

private:
    static const ClassInfo<Slider> s_class;
};

// A slider whose foreground is a bar of `barSize` (the share of the content in view) that moves
// along the background; the value says where.
class ScrollBar : public Slider {
public:
    ScrollBar() = default;

    float barSize() const noexcept { return m_barSize; }
    void set_barSize(float size);

    void ForceUpdate() override;
    float ScreenToValue(Vector2 screen) const override;

protected:
    float m_barSize = 1;

private:
    static const ClassInfo<ScrollBar> s_class;
};

std::span<const std::string_view> EnumNames(ProgressBar::FillDirection);

}  // namespace Engine::UI

ORRIN_UI_NAMED_ENUM(Engine::UI::ProgressBar::FillDirection);
