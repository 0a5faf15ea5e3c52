#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"
#include "platform/Vector.h"
#include "world/units/TeamMemberInfo.h"

namespace Engine::UI {
class Button;
class Grid;
class Label;
class Panel;
class Sprite;
class Texture;
}  // namespace Engine::UI

class PlayerModel;

// One place of the my-team page: a member's model, name, level and career, or an empty place.
class TeamMemberElement : public Engine::Behaviour {
public:
    // A null info makes an empty place.
    void SetUI(const TeamMemberInfo* info, bool isCaptain, bool isLeaderClient);
    void showButtonlist();
    // Destroys every model the cards made.
    static void ClearList();
    static void InitModel(const TeamMemberInfo& info, Engine::Transform* anchor);
    static void See(std::int64_t playerId);
    static void AddFriend(std::int64_t playerId);

    Engine::Ref<Engine::UI::Texture> m_bg;
    Engine::Ref<Engine::SceneObject> m_modelPos;
    Engine::Ref<Engine::UI::Label> m_NameLabel;
    Engine::Ref<Engine::UI::Label> m_level;
    Engine::Ref<Engine::UI::Label> m_career;
    Engine::Ref<Engine::SceneObject> m_btnAdd;
    Engine::Ref<Engine::SceneObject> m_btnOut;
    Engine::Ref<Engine::SceneObject> m_tishi;
    static std::vector<Engine::Ref<PlayerModel>> modelList;
    bool m_isLeaderClient = false;
    bool m_isCaptain = false;
    std::optional<TeamMemberInfo> m_info;

protected:
    void OnStart() override;

private:
    static const Engine::ClassInfo<TeamMemberElement> s_class;
};

// The my-team tab: the leader's card first, then the members by join time, then empty places.
class UIMyTeam : public Engine::Behaviour {
public:
    static constexpr float oneKeyCDTime = 10.0f;

    void RefreshTeamInfo();
    void OnkeyJoinCallBack();
    void ShouCallBack();
    void OutCallBack();
    void ListCallBack();
    // The no-team view's create button: a team as the nearby and quick pages make one.
    void CreateTeamCallBack();

    Engine::Ref<Engine::SceneObject> HaveTeam;
    Engine::Ref<Engine::SceneObject> NoTeam;
    Engine::Ref<Engine::SceneObject> CreateTeam;
    Engine::Ref<Engine::UI::Sprite> OnKeyJoinSprite;
    Engine::Ref<Engine::UI::Label> OnKeyJoinLabel;
    Engine::Ref<Engine::SceneObject> ListBtn;
    Engine::Ref<Engine::SceneObject> ShouBtn;
    Engine::Ref<Engine::SceneObject> OutBtn;
    Engine::Ref<Engine::UI::Label> TeamCountLabel;
    std::vector<Engine::Ref<TeamMemberElement>> elementArray;
    Engine::Ref<Engine::UI::Panel> m_Panel;
    Engine::Ref<Engine::UI::Grid> m_grid;
    Engine::Ref<Engine::UI::Label> m_teamexp;
    Engine::Ref<Engine::UI::Sprite> m_leftArrow;
    Engine::Ref<Engine::UI::Sprite> m_rightArrow;
    float OneKeyJoinCD = 0;
    Engine::Vector2 offset;
    Engine::Vector3 position;
    float error = 1.0f;

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    bool m_subscribed = false;

    static const Engine::ClassInfo<UIMyTeam> s_class;
};
