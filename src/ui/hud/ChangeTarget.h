#pragma once

#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"
#include "platform/Vector.h"

namespace Engine {
class SceneObject;
class Transform;
namespace UI {
class Button;
class TweenPosition;
}  // namespace UI
}  // namespace Engine
class TeamInterFace;
class UIButtonExtend;

// The switch of a left-side HUD panel between its target page and the team's member page, and the
// slide of the whole panel out of the screen and back.
class ChangeTarget : public Engine::Behaviour {
public:
    void Target();
    void Team();
    void MovePos();
    void OnFinished();
    void HidePos(bool show);
    void HideTargetInfo();

    bool IsTeam = false;
    Engine::Vector3 m_startPos{}, m_endPos{}, m_levaPos{};
    Engine::Vector3 m_tablet_startPos{}, m_tablet_endPos{}, m_tablet_levaPos{};
    Engine::Ref<Engine::UI::Button> m_teamButton;
    Engine::Ref<UIButtonExtend> m_teamButtonExtend;
    Engine::Ref<TeamInterFace> m_team;
    Engine::Ref<Engine::UI::Button> m_targetButton;
    Engine::Ref<UIButtonExtend> m_targetButtonExtend;
    Engine::Ref<Engine::SceneObject> m_target;
    Engine::Ref<Engine::SceneObject> hideBtn;
    Engine::Ref<Engine::UI::TweenPosition> tp;
    bool isHide = false;
    Engine::Ref<Engine::Transform> m_leaveTrans;

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void Place(Engine::Vector3 start, Engine::Vector3 end, Engine::Vector3 leave);
    void TabsForTeam(bool team);
    // The slide toggle says what its tap does, as the copy panel's does: hide the panel, or bring
    // it back; its word stays the right way round when the arrow turns.
    void ShowArrowCaption();

    bool m_subscribed = false;
    static const Engine::ClassInfo<ChangeTarget> s_class;
};
