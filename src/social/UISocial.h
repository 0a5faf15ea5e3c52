#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"
#include "platform/ui/EnumField.h"
#include "social/MailManager.h"
#include "ui/framework/PanelBase.h"
#include "ui/framework/UIPanelBase.h"

namespace Engine::UI {
class Button;
class Label;
}  // namespace Engine::UI

std::span<const std::string_view> EnumNames(eSocialType);
ORRIN_UI_NAMED_ENUM(eSocialType);

// The social window: the friends page and the mail page. Which page and which friend list it opens
// on is remembered by the two managers; only its close button resets them.
class UISocial : public UIPanelBase<UIPanelControl, UIDataInfoBase> {
public:
    static constexpr const char* Name = "UISocial";
    void Show() override;
    void Hide() override;
    bool IsShield() override { return true; }
    bool misJoinDepthManage() override { return true; }

protected:
    void OnStart() override;

private:
    static const Engine::ClassInfo<UISocial> s_class;
};

class SocialItem;

// The body of the social window: its two tabs (friends, then mail) and its title.
class SocialPanel : public Engine::Behaviour {
public:
    std::vector<Engine::Ref<SocialItem>> m_items;
    Engine::Ref<Engine::UI::Label> m_topTitleLabel;

    void Show();
    void Hide() {}
    void ExitOnClick();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    static const Engine::ClassInfo<SocialPanel> s_class;
};

// One tab of the social window and the page it shows.
class SocialItem : public Engine::Behaviour {
public:
    Engine::Ref<Engine::UI::Button> m_button;
    Engine::Ref<Engine::SceneObject> m_normal;
    Engine::Ref<Engine::UI::Label> m_normalText;
    Engine::Ref<Engine::SceneObject> m_disabled;
    Engine::Ref<Engine::UI::Label> m_disabledText;
    Engine::Ref<PanelBase> m_controlPanel;
    eSocialType m_type = eSocialType::Friend;
    Engine::Ref<Engine::SceneObject> m_reminder;

    // The tab selected last; outlives the window object.
    static inline Engine::Ref<SocialItem> s_selected;

    void ButtonOnClick();
    void Selected() { ButtonOnClick(); }
    void Normal();
    void FriendReminder();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void SetReminder(bool show);
    bool m_listening = false;
    static const Engine::ClassInfo<SocialItem> s_class;
};
