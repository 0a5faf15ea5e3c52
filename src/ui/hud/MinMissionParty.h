#pragma once

#include <cstdint>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Ref.h"
#include "world/units/TeamMemberInfo.h"

namespace Engine {
template <class T>
class ClassInfo;
class SceneObject;
}  // namespace Engine
namespace Engine::UI {
class Button;
class Label;
class TweenPosition;
}  // namespace Engine::UI
class TeamInterFace;
class UIButtonExtend;

// The panel at the top left of the main view: the task tracker, the team members and, on maps
// that have one, the map's objective panel, as three tabs; it collapses to the left behind an
// arrow and takes the mini chat along.
class MinMissionParty : public Engine::Behaviour {
public:
    static constexpr float kSlideSeconds = 0.5f;

    void Task();
    void Team();
    void Target();
    void OpenBtnCallBackHandler(Engine::SceneObject* sender);
    void MovePos();
    void OnFinished();
    void HideOrShow(bool show);
    void OpenTarget();
    void CloseTarget();

    void OnTeam_Create() {}
    void OnTeam_Dismiss() {}
    void OnTeamInfo(const TeamMembers& members, std::int64_t leaderId);
    void MissionPartyOpen();
    void ShowLeftInfo(bool show);
    void HidePos(bool show);

    Engine::Ref<Engine::UI::Button> m_taskButton;
    Engine::Ref<Engine::UI::Button> m_teamButton;
    Engine::Ref<Engine::UI::Label> m_teamButtonLabel;
    Engine::Ref<Engine::UI::Button> m_targetButton;
    Engine::Ref<UIButtonExtend> m_taskButtonExtend;
    Engine::Ref<UIButtonExtend> m_teamButtonExtend;
    Engine::Ref<UIButtonExtend> m_targetButtonExtend;
    Engine::Ref<Engine::SceneObject> m_task;
    Engine::Ref<TeamInterFace> m_team;
    Engine::Ref<Engine::SceneObject> m_target;
    Engine::Ref<Engine::SceneObject> m_bg;
    Engine::Ref<Engine::SceneObject> m_openBtn;
    Engine::Ref<Engine::SceneObject> hideBtn;
    Engine::Ref<Engine::SceneObject> m_yellowBg;
    Engine::Ref<Engine::UI::TweenPosition> tp;
    bool isHide = false;
    bool m_is = false;
    Engine::Ref<Engine::SceneObject> mSender;
    bool IsTask = false;
    bool IsTeam = false;

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    bool TeamShowing() const;
    bool TaskShowing() const;

    void Park();
    void Unpark();

    bool m_subscribed = false;
    Engine::Vector3 m_arrowHome{0, 0, 0};
    std::vector<Engine::Ref<Engine::SceneObject>> m_parked;
    static const Engine::ClassInfo<MinMissionParty> s_class;
};
