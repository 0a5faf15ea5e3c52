#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"
#include "protocol/block_23xxx.pb.h"

namespace Engine::UI {
class Label;
class ScrollView;
class Sprite;
}  // namespace Engine::UI

// One team of the nearby and quick lists: leader, member count and a join button that waits 3 s
// after each press.
class UIOtherTeamNode : public Engine::Behaviour {
public:
    using JoinAction = std::function<void(const std::string& leaderName, int memberSize)>;

    void Init(const std::string& name, int count, JoinAction action);
    void Click();
    int MemberSize() const { return m_memberSize; }

    Engine::Ref<Engine::UI::Label> leaderNameLabel;
    Engine::Ref<Engine::UI::Label> memberCountLabel;
    Engine::Ref<Engine::SceneObject> joinBtn;
    Engine::Ref<Engine::UI::Sprite> joinSprite;
    float m_time = -1.0f;
    bool isPressed = false;

protected:
    void OnUpdate() override;

private:
    int m_memberSize = 0;
    JoinAction m_action;

    static const Engine::ClassInfo<UIOtherTeamNode> s_class;
};

// One player of the invitation and join-request lists.
class UIOtherPlayerNode : public Engine::Behaviour {
public:
    // The join-request form.
    void Init(const std::string& name, int level, int combat, int career, std::function<void()> agree,
              std::function<void()> refuse);
    // The invitation form; a player already in a team cannot be invited.
    void Init(const std::string& name, int level, int combat, int career, bool inTeam,
              std::function<void()> invite);

    Engine::Ref<Engine::UI::Label> m_nameLabel;
    Engine::Ref<Engine::UI::Label> m_levelLabel;
    Engine::Ref<Engine::UI::Label> m_combatLabel;
    Engine::Ref<Engine::UI::Label> m_careerLabel;
    Engine::Ref<Engine::SceneObject> m_btnInvitation;
    Engine::Ref<Engine::SceneObject> m_btnRefuse;
    Engine::Ref<Engine::SceneObject> m_NotAddLab;

private:
    void SetLabels(const std::string& name, int level, int combat, int career);

    static const Engine::ClassInfo<UIOtherPlayerNode> s_class;
};

// What the nearby and the quick pages share: the rows of a team list and the button bar.
class UIOtherTeamPage : public Engine::Behaviour {
public:
    void CreateTeamCallBack();
    void OnExitTeamCallBack();
    void zhaoMuCallBack();
    void requestListCallBack();

    Engine::Ref<UIOtherTeamNode> m_TeamItem;
    Engine::Ref<Engine::SceneObject> m_gridTf;
    Engine::Ref<Engine::SceneObject> createTeamBtn;
    Engine::Ref<Engine::SceneObject> oneKeyJoin;
    Engine::Ref<Engine::SceneObject> exitTeamBtn;
    Engine::Ref<Engine::SceneObject> zhaoMuBtn;
    Engine::Ref<Engine::SceneObject> requestListBtn;
    Engine::Ref<Engine::UI::ScrollView> sv;
    std::vector<Engine::Ref<UIOtherTeamNode>> objList;
    int count = 0;

protected:
    // The rows of the teams other than the player's own, first entry of each team kept.
    void FillRows(const std::vector<ProtoNetWorkMessage::gs2c_team_info>& list, bool quickRows);
    void HideRows();
    // The visibility of the bar; the hint is the page's own.
    void UpdateBar();
    void BindButtons();
    virtual void OneKeyJoinCallBack() = 0;
};

// The teams near the player.
class UINearTeam : public UIOtherTeamPage {
public:
    static constexpr float oneKeyCDTime = 10.0f;

    void Ref(const std::vector<ProtoNetWorkMessage::gs2c_team_info>& list);
    void UpdateBtn();
    void OneKeyJoinCallBack() override;

    Engine::Ref<Engine::UI::Label> m_TipsLabel;
    Engine::Ref<Engine::UI::Sprite> OnKeyJoinSprite;
    Engine::Ref<Engine::UI::Label> OnKeyJoinLabel;
    float OneKeyJoinCD = 0;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    static const Engine::ClassInfo<UINearTeam> s_class;
};

// Every team the server reports, oldest first.
class UIQuickTeam : public UIOtherTeamPage {
public:
    void Ref(const std::vector<ProtoNetWorkMessage::gs2c_team_info>& list);
    void UpdateaBtn();
    void OneKeyJoinCallBack() override;

    Engine::Ref<Engine::SceneObject> m_TipsLabel;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    static const Engine::ClassInfo<UIQuickTeam> s_class;
};
