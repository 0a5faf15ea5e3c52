#pragma once

#include <string>

#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"
#include "social/TeamManager.h"

namespace Engine::UI {
class Label;
class Toggle;
}  // namespace Engine::UI

class UIInvitationTeam;

// The team window's body: the page tabs, the three setting toggles, the title, the target button
// and the close button. It keeps no team data: it reads and sends through TeamManager.
class TeamController : public Engine::Behaviour {
public:
    using ShowType = TeamController_ShowType;

    // The page whose tab is on; None without a team window.
    static ShowType GetCurrentType();
    static TeamController* _instance;

    void EnterTeamCallBack(bool isEnterMyTeam);
    void MyTeamCallBack();
    void ShowMyTeam();
    void NearTeamCallBack();
    void InvitationTeamCallBack();
    void QuickTeamCallBack();
    void RequestListCallBack();
    void OpenTeamTargetListCallBack();
    void CloseTeamTargetListCallBack();
    void ShowRecruitChannelListCallBack();
    void SetTeamTargetCallBack();
    void OnClickToggle(Engine::SceneObject* go);
    void CreateTeamCallBack() { TeamManager::instance().CreateMyTeam(); }
    void Close();

    Engine::Ref<Engine::SceneObject> MyTeam;
    Engine::Ref<Engine::SceneObject> NearTeam;
    Engine::Ref<Engine::SceneObject> InvitationTeam;
    Engine::Ref<Engine::SceneObject> QuickTeam;
    Engine::Ref<Engine::SceneObject> RequestList;
    Engine::Ref<Engine::SceneObject> TeamTargetListList;
    Engine::Ref<Engine::SceneObject> RecruitChannelList;
    Engine::Ref<Engine::UI::Toggle> btnMyTeam;
    Engine::Ref<Engine::UI::Toggle> btnNearTeam;
    Engine::Ref<Engine::UI::Toggle> btnInvitationTeam;
    Engine::Ref<Engine::UI::Toggle> btnQuickTeam;
    Engine::Ref<Engine::UI::Toggle> btnNearPlayer;
    Engine::Ref<Engine::UI::Toggle> btnMyFriend;
    Engine::Ref<Engine::UI::Toggle> btnHuangHui;
    Engine::Ref<Engine::UI::Toggle> btnShenQing;
    Engine::Ref<Engine::UI::Toggle> autoTeamToggle;
    Engine::Ref<Engine::UI::Toggle> autoAllowToggle;
    Engine::Ref<Engine::UI::Toggle> autoJoinToggle;
    Engine::Ref<Engine::UI::Label> m_title;
    Engine::Ref<Engine::SceneObject> ExitButton;
    Engine::Ref<Engine::SceneObject> TeamTargetBtn;
    Engine::Ref<Engine::SceneObject> CloseTeamTargetBtn;
    Engine::Ref<Engine::UI::Label> TeamTargetLable;
    Engine::Ref<UIInvitationTeam> m_invitation;
    std::string toggleName;
    int count = 0;
    ShowType type = ShowType::None;

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void ShowTab(int title, Engine::UI::Toggle* tab, Engine::SceneObject* page, ShowType shown);
    bool IsLeader() const;
    void Subscribe();
    // Each showing: the setting toggles from the team state, the page asked for, the target.
    void Shown();

    bool m_subscribed = false;

    static const Engine::ClassInfo<TeamController> s_class;
};
