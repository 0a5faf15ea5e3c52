#pragma once

#include <memory>
#include <string>

#include "core/TimeTask.h"
#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "ui/framework/UIPanelBase.h"

namespace Engine::UI {
class Label;
class Texture;
}  // namespace Engine::UI

// The start screen after the account login: the chosen server and the enter button.
class UIRecentServer : public UIPanelBase<UIPanelControl, UIDataInfoBase> {
public:
    std::string ResName = "UIRecentServer";
    void Show() override;

protected:
    void OnStart() override;

private:
    static const Engine::ClassInfo<UIRecentServer> s_class;
};

class RecentServer : public Engine::Behaviour {
public:
    void Show();
    void Connect();
    void ShowNewServerHint();
    void SetLoginNoticeState(bool flag) { m_canEnterGame = flag; }
    void SetLogo();
    void SetDisableHint();
    void OnGameServerConnnecter();
    void EnterGameOnClick();
    void ChangeOnClick();
    void NoticeOnClick();
    void BackOnClick();
    void PlayEffect();

    Engine::Ref<Engine::UI::Texture> logo;
    Engine::Ref<Engine::SceneObject> m_logoEffect1;
    Engine::Ref<Engine::SceneObject> m_logoEffect2;
    Engine::Ref<Engine::SceneObject> m_logoEffect3;
    Engine::Ref<Engine::UI::Label> m_areaCode;
    Engine::Ref<Engine::UI::Label> m_name;
    Engine::Ref<Engine::UI::Label> m_change;
    Engine::Ref<Engine::UI::Label> m_copyright;
    Engine::Ref<Engine::UI::Label> m_othertext;
    Engine::Ref<Engine::SceneObject> m_note;
    Engine::Ref<Engine::SceneObject> m_NewServerHint;
    Engine::Ref<Engine::UI::Label> m_NewServerLabel;
    std::shared_ptr<TimeTask> disableTask;
    float m_scaleDelay = 1;
    float m_noticeDelay = 1;
    Engine::Ref<Engine::UI::Label> m_serverStateLabel;
    Engine::Ref<Engine::UI::Label> m_versionLabel;
    bool m_canEnterGame = false;
    Engine::Ref<Engine::SceneObject> m_logoutBtn;

    // The first-show routine runs once per run.
    static bool s_firstShowDone;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    static const Engine::ClassInfo<RecentServer> s_class;
    Engine::Routine FirstShow();
    Engine::Routine LoadLogo(std::string address);
    // The loaded logo on the logo and the three effects' materials.
    void WebSus(const std::string& address);
};

// The review form's server line: the recent-server window leaves its labels to the review layout,
// and a player still reads which server he enters and how it stands.
class ReviewServerLine : public Engine::Behaviour {
public:
    void Show();

    Engine::Ref<Engine::UI::Label> m_name;
    Engine::Ref<Engine::UI::Label> m_state;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    static const Engine::ClassInfo<ReviewServerLine> s_class;
};
