#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"

class UIOtherPlayerNode;

// The team window's invitation page: players nearby, online friends or online guild members, each
// with an invite button. It reads the social lists and the guild members and keeps no copy.
class UIInvitationTeam : public Engine::Behaviour {
public:
    static constexpr int inviteCD = 10;

    void NearPlayerCallBack();
    void FriendCallBack();
    void GroupCallBack();
    void FreshNearPlayer();
    void SetLeagueMember();

    Engine::Ref<Engine::SceneObject> m_gridTf;
    Engine::Ref<UIOtherPlayerNode> m_TeamItem;
    Engine::Ref<Engine::SceneObject> m_Tips;
    std::vector<Engine::Ref<UIOtherPlayerNode>> objList;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    // The k-th row, made from the template when the pool has none yet; null without a template.
    UIOtherPlayerNode* Row(std::size_t k);
    void Place(UIOtherPlayerNode* row);
    void HideFrom(std::size_t k);
    // The team size is taken when the list is filled; friends and guild members pass none.
    static std::function<void()> InviteAction(std::int64_t id, int memberCount, bool checkFull);

    static const Engine::ClassInfo<UIInvitationTeam> s_class;
};
