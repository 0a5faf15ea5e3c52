#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Sprite.h"
#include "ui/framework/UIPanelBase.h"

namespace Engine {
class BoxCollider;
}
namespace Engine::UI {
class Label;
}

// A button of the list: a toolkit button with its label.
class UIButtonListButton : public Engine::UI::Button {
public:
    Engine::Ref<Engine::UI::Label> m_lable;

private:
    static const Engine::ClassInfo<UIButtonListButton> s_class;
};

// The background of a button column (other features' columns use it too).
class UIButtonListBackGround : public Engine::UI::Sprite {
public:
    void SetHeight(int height) { set_height(height); }

private:
    static const Engine::ClassInfo<UIButtonListBackGround> s_class;
};

// The content of the "UIButtonList" layout: ten buttons in a column, one row every m_width.
class UIButtonListControl : public UIPanelControl {
public:
    using Action = std::function<void()>;
    static constexpr int kButtons = 10;

    Engine::Ref<UIButtonListBackGround> m_back;
    Engine::Ref<UIButtonListButton> m_button;
    Engine::Ref<Engine::BoxCollider> m_collider;
    // Whom or what the column is about, over its first button; hidden when empty.
    Engine::Ref<Engine::UI::Label> m_title;
    std::vector<Engine::Ref<UIButtonListButton>> m_buttons;
    int m_width = 75;

    // Null for either hides the column.
    void SetButtons(const std::vector<std::string>* names, const std::vector<Action>* callbacks,
                    const std::string& title = {});

protected:
    void OnCreate() override;
    // A press outside the column closes the list.
    void OnFixedUpdate() override;

private:
    static const Engine::ClassInfo<UIButtonListControl> s_class;
    float m_backTop = 0;  // the background's top as laid out, with no heading
};

// A shared window with a column of up to ten labelled buttons at a given place (the player head
// menu, team member actions). A button runs its action and closes the window; so does a tap
// outside. Open it, then SetPos and SetButtons.
class UIButtonList : public UIPanelBase<UIButtonListControl, UIDataInfoBase> {
public:
    using Action = UIButtonListControl::Action;

    bool IsIgnoreClose() override { return true; }
    void SetLayer() override;
    void Hide() override;
    void MeshSetOver() override;

    // Applied at once when the layout is there, else when it arrives.
    void SetButtons(std::vector<std::string> names, std::vector<Action> callbacks);
    // The column's heading (the player a head menu is about); none by default.
    void SetTitle(std::string title);
    void SetPos(float x, float y, float z);
    void SetParent(Engine::Transform* node);

    std::optional<std::vector<std::string>> m_buttonNames;
    std::optional<std::vector<Action>> m_callBacks;
    std::string m_title;

protected:
    void OnStart() override;

private:
    static const Engine::ClassInfo<UIButtonList> s_class;
    void Apply();
};
