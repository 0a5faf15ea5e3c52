/*
 * Fills one list of player rows from three sources: players nearby, friends and guild members.
 * Whatever the source, a fill sets the hint, takes rows from a shared pool through Row, attaches
 * them with Place and hides the leftovers with HideFrom. Friends are drawn at once from the list
 * in memory, while guild members are requested first and drawn when the refresh event arrives. An
 * invite button checks the time of the last invitation kept by TeamManager and then raises an
 * event.
 */
#include "social/UIInvitationTeam.h"

#include "core/GameGlobalData.h"
#include "guild/GuildInfo.h"
#include "helpers/GameHelpers.h"
#include "helpers/UICommonMethod.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Grid.h"
#include "social/FriendManager.h"
#include "social/TeamManager.h"
#include "social/UINearTeam.h"
#include "ui/framework/FloatingText.h"
#include "ui/framework/UIEventManager.h"
#include "world/units/GamePlayerInfo.h"

using UICommon::UICommonMethod;

const Engine::ClassInfo<UIInvitationTeam> UIInvitationTeam::s_class =
    Engine::ClassInfo<UIInvitationTeam>("UIInvitationTeam")
        .Field("m_gridTf", &UIInvitationTeam::m_gridTf)
        .Field("m_TeamItem", &UIInvitationTeam::m_TeamItem)
        .Field("m_Tips", &UIInvitationTeam::m_Tips)
        .Method("NearPlayerCallBack", &UIInvitationTeam::NearPlayerCallBack)
        .Method("FriendCallBack", &UIInvitationTeam::FriendCallBack)
        .Method("GroupCallBack", &UIInvitationTeam::GroupCallBack);

namespace {

constexpr int kInvitedRecently = 21125000;
constexpr int kTeamFull = 300500005;
// Guild rows compare m_online with this number, while friends are tested against eOnlineStateType;
// the two are not interchangeable.
constexpr int kOnlineGuildMember = -1;
// The list's hints: nobody to invite, and no guild to invite from.
constexpr int kNoOneToInvite = 400009124;
constexpr int kNoGuild = 1011356;

using FloatingText::Notice;

// A player never invited gets the earliest time, so the first invitation is never blocked.
void EnsureInviteEntry(std::int64_t id) {
    auto& times = TeamManager::instance().inviteInterval();
    // An existing time is kept, so refilling the list does not cut short a running wait.
    if (!times.ContainsKey(id))
        times.Set(id, DateTime::MinValue());
}

}  // namespace

void UIInvitationTeam::OnCreate() {
    UIEM::instance().AddEvent(UIEventEnum::Refresh_LeagueList, this, &UIInvitationTeam::SetLeagueMember);
    UIEM::instance().AddEvent(UIEventEnum::Show_ZuDuiList, this, &UIInvitationTeam::FreshNearPlayer);
}

void UIInvitationTeam::OnDestroy() {
    // The event manager may already be gone at shutdown, and then there is nothing to unsubscribe
    // from.
    if (!UIEM::HasInstance())
        return;
    UIEM::instance().RemoveEvent(UIEventEnum::Refresh_LeagueList, this, &UIInvitationTeam::SetLeagueMember);
    UIEM::instance().RemoveEvent(UIEventEnum::Show_ZuDuiList, this, &UIInvitationTeam::FreshNearPlayer);
}

void UIInvitationTeam::OnStart() {
    // The template only serves for copies.
    if (UIOtherPlayerNode* item = m_TeamItem.Get())
        item->sceneObject()->set_active(false);
}

void UIInvitationTeam::OnEnable() {
    FriendManager::instance().FirstRequestInit();
}

// Draws at once from the nearby list as it stands; the Show_ZuDuiList event draws it again later.
void UIInvitationTeam::NearPlayerCallBack() {
    FriendManager::instance().NearbyRefresh();
    FreshNearPlayer();
}

void UIInvitationTeam::GroupCallBack() {
    GuildInfo& guild = GuildInfo::instance();
    if (guild.m_haveGuild) {
        // Nothing is drawn here. The previous rows stay until Refresh_LeagueList runs
        // SetLeagueMember.
        guild.SendMsgGetMemberInfo(0);
        return;
    }
    // No guild, no members: the rows of the source shown before go, and the hint says why.
    HideFrom(0);
    UICommonMethod::SetActive(m_Tips.Get(), true);
    UICommonMethod::SetLabel(m_Tips.Get(), GameHelpers::Language(kNoGuild));
}

// The closure holds copies of its arguments and no pointer to the page or the list entry, so it
// stays valid after the lists change. It reads the last invitation time but does not write it.
std::function<void()> UIInvitationTeam::InviteAction(std::int64_t id, int memberCount, bool checkFull) {
    return [id, memberCount, checkFull] {
        TeamManager& team = TeamManager::instance();
        const DateTime* last = team.inviteInterval().Find(id);
        const std::int64_t since =
            GameHelpers::DTServerTime().milliseconds() - (last ? last->milliseconds() : 0);
        // With inviteCD at 10, a click 4000 ms after the last invitation is refused and one at
        // exactly 10000 ms passes. A missing entry passes too.
        if (last && since < std::int64_t{inviteCD} * 1000) {
            Notice(kInvitedRecently);
            return;
        }
        // A count of five or more is refused. The count dates from the last fill, not from the
        // click.
        if (checkFull && memberCount > 4) {
            Notice(kTeamFull);
            return;
        }
        UIEM::instance().OnEvent(UIEventEnum::Invite_Team, id);
    };
}

// Callers must ask for rows in order from 0, because a new copy is appended at the end of the pool
// whatever k is.
UIOtherPlayerNode* UIInvitationTeam::Row(std::size_t k) {
    if (k < objList.size())
        return objList[k].Get();
    UIOtherPlayerNode* copy =
        m_TeamItem.Get() ? UICommonMethod::CreateNewComponent(m_TeamItem.Get()) : nullptr;
    if (copy)
        objList.emplace_back(copy);
    return copy;
}

void UIInvitationTeam::Place(UIOtherPlayerNode* row) {
    // The parent is set before scale and position, since both are relative to it. The grid spreads
    // the rows out later, in HideFrom.
    if (Engine::SceneObject* grid = m_gridTf.Get())
        row->transform()->SetParent(grid->transform(), false);
    row->transform()->set_localScale({1, 1, 1});
    row->transform()->set_localPosition({0, 0, 0});
    // Needed for new copies, whose template is inactive, and for pooled rows hidden by an earlier
    // fill.
    row->sceneObject()->set_active(true);
}

// Takes the number of rows in use: with seven pooled rows and three players, rows 3 to 6 are
// hidden. The grid is laid out after that, so it works on the final set.
void UIInvitationTeam::HideFrom(std::size_t k) {
    for (std::size_t i = k; i < objList.size(); ++i)
        UICommonMethod::SetActive(objList[i].Get(), false);
    if (Engine::SceneObject* grid = m_gridTf.Get())
        if (auto* layout = grid->GetComponent<Engine::UI::Grid>())
            layout->Reposition();
}

void UIInvitationTeam::FreshNearPlayer() {
    const int memberCount = static_cast<int>(TeamManager::instance().GetMemberList().size());
    const auto& nearby = FriendManager::instance().nearby();
    UICommonMethod::SetLabel(m_Tips.Get(), GameHelpers::Language(kNoOneToInvite));
    UICommonMethod::SetActive(m_Tips.Get(), nearby.empty());
    std::size_t k = 0;
    for (const ProtoNetWorkMessage::team_member_info& player : nearby) {
        EnsureInviteEntry(player.id());
        UIOtherPlayerNode* row = Row(k);
        // Leaving early keeps k equal to the rows placed, so HideFrom still clears the remainder.
        if (!row)
            break;
        row->Init(player.name(), player.level(), player.fight(), player.career(), false,
                  InviteAction(player.id(), memberCount, true));
        Place(row);
        ++k;
    }
    HideFrom(k);
}

void UIInvitationTeam::FriendCallBack() {
    const auto& friends = FriendManager::instance().friends();
    bool anyOnline = false;
    // The hint needs its answer before the rows are built, hence a separate pass with the same
    // test as the loop below.
    for (const auto& entry : friends)
        anyOnline = anyOnline || (entry && entry->m_online != eOnlineStateType::Offline);
    UICommonMethod::SetLabel(m_Tips.Get(), GameHelpers::Language(kNoOneToInvite));
    UICommonMethod::SetActive(m_Tips.Get(), !anyOnline);
    std::size_t k = 0;
    for (const auto& entry : friends) {
        if (!entry || entry->m_online == eOnlineStateType::Offline)
            continue;
        EnsureInviteEntry(entry->m_friendId);
        UIOtherPlayerNode* row = Row(k);
        if (!row)
            break;
        // Passing 0 and false turns off the team-size check for friends.
        row->Init(entry->m_name, entry->m_level, entry->m_fighting, static_cast<int>(entry->m_career),
                  entry->m_teamID != 0, InviteAction(entry->m_friendId, 0, false));
        Place(row);
        ++k;
    }
    HideFrom(k);
}

void UIInvitationTeam::SetLeagueMember() {
    const auto& members = GuildInfo::instance().m_memberInfo;
    const std::int64_t self = GameHelpers::playerInfo().m_ID;
    std::size_t notInvitable = 0;
    for (const auto& [id, member] : members)
        if (member.m_id == self || member.m_online != kOnlineGuildMember)
            ++notInvitable;
    UICommonMethod::SetLabel(m_Tips.Get(), GameHelpers::Language(kNoOneToInvite));
    // With the player, one member online and one offline, two of three cannot be invited, so the
    // hint stays hidden and one row appears. An empty list gives 0 == 0 and shows the hint.
    UICommonMethod::SetActive(m_Tips.Get(), notInvitable == members.size() || members.size() == 1);
    std::size_t k = 0;
    for (const auto& [id, member] : members) {
        if (member.m_id == self || member.m_online != kOnlineGuildMember)
            continue;
        EnsureInviteEntry(member.m_id);
        UIOtherPlayerNode* row = Row(k);
        if (!row)
            break;
        row->Init(member.m_name, member.m_level, member.m_fight, member.m_career, member.m_teamID != 0,
                  InviteAction(member.m_id, 0, false));
        Place(row);
        ++k;
    }
    HideFrom(k);
}
