#pragma once

#include <string>
#include <vector>

#include "guild/GuildInfo.h"
#include "guild/IBuildInterface.h"
#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"
#include "ui/widgets/UINodeList.h"

namespace Engine::UI {
class Label;
}
class Menu;
class UIButtonListControl;

// The career text of a member row, and the role and online-state texts; empty where a row keeps
// whatever its label showed.
std::string GuildCareerText(std::int32_t career);
std::string GuildRoleText(std::int32_t role);
std::string GuildOnlineText(std::int32_t online);

// One member: name, level, career, fight power, role, contribution and online state, and the
// actions the player's role allows on him.
class UIMemberNode : public Engine::Behaviour {
public:
    Engine::Ref<Engine::UI::Label> m_name, m_level, m_caraa, m_fight, m_post, m_give, m_state;
    Engine::Ref<Engine::SceneObject> m_go;
    Engine::Ref<UIButtonListControl> m_ctrl;
    GuildMemberInfo m_info;

    void SetNode(const GuildMemberInfo& info);
    // The action menu: its texts in order, each with its action.
    void OperationButton();
    void LookInfo();
    void SendMsg();
    void InviterFriend();
    void InviterTeam();
    void ChangeLeader();
    void Exempt();
    void ScendLeader();
    void Lite();
    void KickOut();
    // The menu entries the player's role allows on this row, as language ids in order.
    std::vector<int> MenuTexts() const;

protected:
    void OnCreate() override;

private:
    static const Engine::ClassInfo<UIMemberNode> s_class;
};

class UIMemberList : public UINodeList<UIMemberNode> {
public:
    void Ref(const std::vector<GuildMemberInfo>& list);

private:
    static const Engine::ClassInfo<UIMemberList> s_class;
};

// The member list: leaders first, officers and members by fight power; roles 3 and 4 are counted
// as online or not but get no row.
class UIMemberFace : public Engine::Behaviour {
public:
    Engine::Ref<UIMemberList> m_node;
    Engine::Ref<Engine::UI::Label> onlineLbe;
    std::vector<GuildMemberInfo> m_orderedList;

    void Init();
    std::vector<GuildMemberInfo> SortList(const std::vector<GuildMemberInfo>& list) const;
    static bool MoreConditonSort(const GuildMemberInfo& x, const GuildMemberInfo& y);
    void Dissolve();
    // A leader cannot leave: he is told so, with nothing sent.
    void Exit();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    bool m_subscribed = false;
    static const Engine::ClassInfo<UIMemberFace> s_class;
};

// One application: who asks, and a click opens the look, accept and refuse menu.
class ApplyNode : public Engine::Behaviour {
public:
    Engine::Ref<Engine::UI::Label> m_name, m_level, m_caraa, m_fight, m_state;
    GuildMemberInfo m_info;

    void SetNode(const GuildMemberInfo& info);
    void Look();
    void Agree();
    void Refuse();

protected:
    void OnCreate() override;

private:
    static const Engine::ClassInfo<ApplyNode> s_class;
};

class ApplyList : public UINodeList<ApplyNode> {
public:
    void Ref(const std::vector<GuildMemberInfo>& list);

private:
    static const Engine::ClassInfo<ApplyList> s_class;
};

class ApplyFace : public Engine::Behaviour {
public:
    Engine::Ref<ApplyList> m_list;
    Engine::Ref<Menu> m_menu;

    void Init();
    void MenuOperation(ApplyNode* node);
    void AllAgree();
    void AllRefuse();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    bool m_subscribed = false;
    static const Engine::ClassInfo<ApplyFace> s_class;
};

// The build tab's members face: the member list, and for officers the applications.
class UIMemberInterFace : public Engine::Behaviour, public IBuildInterface {
public:
    Engine::Ref<Engine::UI::Label> m_buttonName;
    Engine::Ref<ApplyFace> m_applyFace;
    Engine::Ref<UIMemberFace> m_memberFace;
    Engine::Ref<Engine::SceneObject> m_applyreminder, applybutton, disbutton;
    bool m_bShowMember = true;

    void Init();
    void ShowMember();
    void ShowApply();
    void Click();
    void OnShow() override;
    void OnHide() override;
    void ShowApplications() override {
        if (m_bShowMember)
            Click();
    }
    void ShowHideRedDot(bool show);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    bool m_registered = false;
    static const Engine::ClassInfo<UIMemberInterFace> s_class;
};
