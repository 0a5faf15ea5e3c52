/*
 * Declares a request list that redraws itself after every answer, and a group of four buttons that
 * share one post routine.
 */
#pragma once

#include <vector>

#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"
#include "social/TeamManager.h"

namespace Engine::UI {
class Label;
}

class UIOtherPlayerNode;

// The leader's join requests, newest first, each with agree and refuse.
class UITeamRequestList : public Engine::Behaviour {
public:
    // Inside the class the plain name Ref means this method, which is why the handles are written
    // Engine::Ref.
    void Ref(const TeamManager::RequestMap& requests);

    Engine::Ref<UIOtherPlayerNode> m_TeamItem;
    // Grows to the longest list drawn; Ref hides surplus rows and does not remove them.
    std::vector<Engine::Ref<UIOtherPlayerNode>> objList;
    Engine::Ref<Engine::SceneObject> m_gridTf;
    Engine::Ref<Engine::UI::Label> m_tips;

protected:
    void OnStart() override;
    void OnEnable() override;

private:
    // Either answer takes the request off the list.
    void Answer(const ProtoNetWorkMessage::apply_member_info& request, bool agree);

    static const Engine::ClassInfo<UITeamRequestList> s_class;
};

// The four channels the recruit message can go to.
class UIRecruitChannelList : public Engine::Behaviour {
public:
    void RecruitCallBack();
    void CurrentCallBack();
    void FactionCallBack();
    void WorldCallBack();

    Engine::Ref<Engine::SceneObject> m_BtnRecruit;
    Engine::Ref<Engine::SceneObject> m_BtnCurrent;
    Engine::Ref<Engine::SceneObject> m_BtnFaction;
    Engine::Ref<Engine::SceneObject> m_BtnWorld;

protected:
    void OnStart() override;

private:
    static void Post(ChatChannel_Type channel);

    static const Engine::ClassInfo<UIRecruitChannelList> s_class;
};
