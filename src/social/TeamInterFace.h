#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"
#include "social/UITeam.h"
#include "world/units/TeamMemberInfo.h"

namespace Engine::UI {
class Grid;
class Label;
class ScrollView;
class Sprite;
}  // namespace Engine::UI

// One member row of the HUD team panel.
class TeamInterFaceNode : public Engine::Behaviour {
public:
    void SetName(const std::string& name);
    // "{0}/{1}" and a bar filled by the share of hit points; no maximum draws an empty bar.
    void SetHP(std::int32_t hp, std::int32_t max);
    void SetID(std::int64_t ID) { m_ID = ID; }
    void SetLV(std::int32_t lv);
    void SetHead(std::int32_t career, std::int32_t sex);
    // The row menu: leave on one's own row, kick on another's for the leader.
    void Click();

    std::int32_t m_index = 0;
    std::int64_t m_ID = 0;
    Engine::Ref<Engine::UI::Label> m_name;
    Engine::Ref<Engine::UI::Label> m_hp;
    Engine::Ref<Engine::UI::Label> m_lv;
    Engine::Ref<Engine::UI::Sprite> m_spriteHP;
    Engine::Ref<Engine::SceneObject> m_buttonListPos;
    Engine::Ref<Engine::UI::Sprite> m_head;

private:
    static const Engine::ClassInfo<TeamInterFaceNode> s_class;
};

// The HUD's short team list: the leader first, then the members in member order, or a hint.
class TeamInterFace : public Engine::Behaviour {
public:
    void Enable();
    void Disable();
    void SetInfo(const TeamMembers& list, std::int64_t leaderID);
    void OnClickMyTeam();
    void OnClickNearTeam();

    Engine::Ref<Engine::UI::Grid> m_list;
    std::vector<Engine::Ref<TeamInterFaceNode>> m_node;
    Engine::Ref<Engine::SceneObject> noneMebmer;
    Engine::Ref<Engine::UI::ScrollView> m_scrollview;

protected:
    void OnEnable() override;

private:
    void ShowList(bool inTeam);
    static void OpenTeamWindow(TeamController::ShowType type, bool createTeam);

    static const Engine::ClassInfo<TeamInterFace> s_class;
};

// The HUD team list with a fixed set of rows from the layout: members beyond the last row are not shown.
class UITeamInterface : public Engine::Behaviour {
public:
    void Enable();
    void Disable();
    void SetInfo(const TeamMembers& list, std::int64_t leaderID);
    void OnClickMyTeam();
    void OnClickNearTeam();

    Engine::Ref<Engine::SceneObject> m_list;
    std::vector<Engine::Ref<TeamInterFaceNode>> m_node;
    Engine::Ref<Engine::SceneObject> noneMebmer;

protected:
    void OnStart() override;

private:
    void Show();
    static void OpenTeamWindow(TeamController::ShowType type);

    static const Engine::ClassInfo<UITeamInterface> s_class;
};

// A button usable only while the player is in a team.
class TeamInterFaceButton : public Engine::Behaviour {
public:
    void Enable();
    void Disable();

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void SetUsable(bool usable);
    bool m_subscribed = false;

    static const Engine::ClassInfo<TeamInterFaceButton> s_class;
};
