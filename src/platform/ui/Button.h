#pragma once

#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"
#include "platform/ui/Handlers.h"
#include "platform/ui/PointerHandler.h"

namespace Engine::UI {

// A clickable control. Its look follows its state: the sprite on the target object (the button's
// own object unless set) shows the state's sprite name, where one is given. A click calls the
// methods the layout bound ("Path:Method") and then the functions code added.
// A disabled button takes no clicks: with a collider, the collider is switched off, so the
// press reaches whatever lies behind it.
class Button : public Behaviour, public PointerHandler {
public:
    enum class State { Normal = 0, Hover = 1, Pressed = 2, Disabled = 3 };

    Button() = default;

    bool isEnabled() const;
    void set_isEnabled(bool value);
    State state() const noexcept { return m_state; }
    void SetState(State state);

    SceneObject* tweenTarget() const;
    void set_tweenTarget(SceneObject* target);
    const std::string& normalSprite() const noexcept { return m_normalSprite; }
    void set_normalSprite(std::string name);
    const std::string& hoverSprite() const noexcept { return m_hoverSprite; }
    void set_hoverSprite(std::string name) { m_hoverSprite = std::move(name); }
    const std::string& pressedSprite() const noexcept { return m_pressedSprite; }
    void set_pressedSprite(std::string name) { m_pressedSprite = std::move(name); }
    const std::string& disabledSprite() const noexcept { return m_disabledSprite; }
    void set_disabledSprite(std::string name) { m_disabledSprite = std::move(name); }

    // Layout-bound click methods, called first.
    std::vector<MethodRef> m_onClick;
    int AddOnClick(std::function<void()> fn) { return m_clickHandlers.Add(std::move(fn)); }
    void RemoveOnClick(int handle) { m_clickHandlers.Remove(handle); }
    void ClearOnClick() {
        m_clickHandlers.Clear();
        m_onClick.clear();
    }

    // Layout-bound methods called as the button turns disabled or enabled again (and once when it
    // is first shown), so that its captions and marks follow its state.
    std::vector<MethodRef> m_onEnabled;
    std::vector<MethodRef> m_onDisabled;

    // The button whose click is being delivered; null otherwise.
    static Button* current();

    void HandleHover(bool over) override;
    void HandlePress(bool pressed) override;
    void HandleClick() override;
    void HandleDragOver(SceneObject* dragged) override;
    void HandleDragOut(SceneObject* dragged) override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    Ref<SceneObject> m_tweenTarget;
    std::string m_normalSprite;
    std::string m_hoverSprite;
    std::string m_pressedSprite;
    std::string m_disabledSprite;

private:
    static const ClassInfo<Button> s_class;
    void ApplyLook();
    void ReportEnabled();

    State m_state = State::Normal;
    bool m_hovered = false;
    // The enabled state last reported to the layout's methods: 0 none yet, 1 enabled, 2 disabled.
    int m_reported = 0;
    HandlerList<> m_clickHandlers;
};

}  // namespace Engine::UI
