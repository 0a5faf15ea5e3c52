#pragma once

#include <cstdint>

#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"
#include "social/TeamMemberInfo.h"
#include "ui/framework/UIPanelBase.h"

// The member page of a left-side HUD panel. Only its showing is here so far: the member rows come
// with the team feature.
class TeamInterFace : public Engine::Behaviour {
public:
    // Shows the page and tells the panel that the target page is gone.
    void Enable();
    // Keeps the members to show and the leader.
    void SetInfo(const TeamMembers& members, std::int64_t leaderId) {
        m_members = members;
        m_leaderId = leaderId;
    }

    TeamMembers m_members;
    std::int64_t m_leaderId = 0;

private:
    static const Engine::ClassInfo<TeamInterFace> s_class;
};

namespace TeamController {
enum class ShowType : int { MyTeam = 1 };
}

// The team window and its tab.
class UITeam : public UIPanelBase<UIPanelControl, UIDataInfoBase> {
public:
    void SetType(TeamController::ShowType type) { m_type = type; }
    TeamController::ShowType m_type = TeamController::ShowType::MyTeam;

private:
    static const Engine::ClassInfo<UITeam> s_class;
};
