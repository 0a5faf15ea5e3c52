/*
 * Keeps the client's friends, applications, enemies and two separate nearby lists, and brings them
 * up to date from server messages. FirstRequestInit asks for the lists, Init rebuilds them from
 * the reply, and the smaller add, update and delete methods then change single entries. Friends
 * and enemies are sorted again after each addition or update, while applications keep their
 * arrival order. UI events go out only from Init, AddEnemyData and UpdateNearby; the other methods
 * change data silently. The registrations at the end tie the manager to the role reset and let
 * other code ask whether an id is an enemy.
 */
#include "social/FriendManager.h"

#include <algorithm>

#include "core/GameGlobalData.h"
#include "helpers/GameHelpers.h"
#include "login/EnterGameSteps.h"
#include "net/MapServer.h"
#include "protocol/GameCode.h"
#include "ui/framework/UIEventManager.h"
#include "ui/reddot/ZRedDotMgr.h"
#include "world/units/GameCharacterInfo.h"
#include "world/units/PlayerBase.h"
#include "world/units/PlayerManager.h"
#include "world/units/UnitHooks.h"

namespace {

void UpdateFriendDots() {
    RedDot::ZRedDotMgr::instance().UpdateRedDot(
        {RedDot::ZRedDotEnum::Friend, RedDot::ZRedDotEnum::Social, RedDot::ZRedDotEnum::MainFriend});
}

// Serves the friend, application and enemy lists alike, since it needs only friendId() on the
// entries. An unknown id changes nothing. Erasing drops just the list's share of the entry, so a
// row still holding the pointer keeps valid data.
template <class List>
void RemoveFirst(List& list, std::int64_t playerId) {
    const auto it = std::find_if(list.begin(), list.end(),
                                 [playerId](const auto& e) { return e->friendId() == playerId; });
    if (it != list.end())
        list.erase(it);
}

}  // namespace

// m_init turns true only when a reply has been processed, so calling this again before the reply
// arrives sends a second request.
void FriendManager::FirstRequestInit() {
    if (m_init)
        return;
    const ProtoNetWorkMessage::c2gs_friend_list request;
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_friend_list);
}

void FriendManager::NearbyRefresh() {
    // Emptied at once, so the list reads as empty until UpdateNearby stores the reply.
    m_nearby.clear();
    const ProtoNetWorkMessage::c2gs_team_player_list_nearby request;
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_team_player_list_nearby);
}

// Builds its list from the units PlayerManager currently holds, without asking the server. The
// result is a snapshot: players who come, go or level up later show only after another call. It is
// separate from m_nearby, which NearbyRefresh and UpdateNearby maintain.
void FriendManager::updateSocialNearby() {
    m_socialNearby.clear();
    // Without global data self is 0, so the two checks below leave out only entries with id 0.
    const std::int64_t self = GameGlobalData::HasInstance() ? GameHelpers::playerInfo().m_ID : 0;
    if (PlayerManager::HasInstance())
        for (const auto& [id, unit] : PlayerManager::instance().players()) {
            const PlayerBase* player = unit.Get();
            if (!player || id == self)
                continue;
            const GamePlayerInfo& info = player->Info();
            if (info.m_ID == self)
                continue;
            // Goes through a friend_info so that the ordinary FriendData constructor can be used.
            // Camp and team are not set and therefore take the message's defaults.
            ProtoNetWorkMessage::friend_info record;
            record.set_player_id(info.m_ID);
            record.set_name(info.m_name);
            record.set_level(info.m_level);
            record.set_career(info.m_career);
            record.set_sex(info.m_sex);
            record.set_fight(info.m_fightIngcapacity);
            record.set_online(1);
            m_socialNearby.push_back(std::make_shared<FriendData>(record));
        }
    // All entries were marked online above, so level decides the order here and career breaks
    // ties.
    std::stable_sort(m_socialNearby.begin(), m_socialNearby.end(), &FriendManager::Comparison);
}

void FriendManager::UpdateNearby(std::vector<ProtoNetWorkMessage::team_member_info> list) {
    // The list is stored before the event goes out, so a handler that reads it finds the new
    // players.
    m_nearby = std::move(list);
    UIEM::instance().OnEvent(UIEventEnum::Show_ZuDuiList);
}

// Replaces all three server lists instead of merging, so entries missing from the message
// disappear and old entry pointers no longer belong to a list.
void FriendManager::Init(const ProtoNetWorkMessage::gs2c_friend_list& msg) {
    m_friend.clear();
    for (const auto& info : msg.friend_list())
        m_friend.push_back(std::make_shared<FriendData>(info));
    SortFriends();
    m_validate.clear();
    for (const auto& info : msg.apply_list())
        m_validate.push_back(std::make_shared<FriendData>(info));
    // Comes after friends and applications are filled, so a dot that depends on them sees the new
    // lists. The enemies are still the previous ones at this point.
    UpdateFriendDots();
    NearbyRefresh();
    updateSocialNearby();
    m_enemydata.clear();
    for (const auto& info : msg.army_list())
        m_enemydata.push_back(std::make_shared<EnemyData>(info));
    SortEnemies();
    // Passes 0 because the whole list changed; AddEnemyData passes the id of the one new enemy.
    UIEM::instance().OnEvent<std::int64_t>(UIEventEnum::BindEnemy, 0);
    m_init = true;
}

void FriendManager::AddFriend(const ProtoNetWorkMessage::friend_info& info) {
    // A push for a friend already listed replaces the entry: one player is one row.
    auto entry = std::make_shared<FriendData>(info);
    const auto it = std::find_if(m_friend.begin(), m_friend.end(),
                                 [&](const auto& f) { return f->friendId() == info.player_id(); });
    // A new object takes the old one's slot, so holders of the old pointer keep the old values,
    // unlike FriendRefresh, which writes into the shared object.
    if (it != m_friend.end())
        *it = std::move(entry);
    else
        m_friend.push_back(std::move(entry));
    SortFriends();
}

// Applies a partial update: -1, or an empty name, leaves a field as it was. With level 61, an
// empty name and -1 elsewhere, only the level changes. 0 is a real value, so camp 0 clears the
// camp. An id that is not listed changes no entry.
void FriendManager::FriendRefresh(const ProtoNetWorkMessage::gs2c_friend_update& msg) {
    if (const auto f = Get(&m_friend, msg.player_id())) {
        if (msg.level() != -1)
            f->m_level = msg.level();
        if (msg.fight() != -1)
            f->m_fighting = msg.fight();
        if (msg.camp_id() != -1)
            f->m_camp = msg.camp_id();
        if (msg.online() != -1)
            f->m_online = static_cast<eOnlineStateType>(msg.online());
        if (msg.team_id() != -1)
            f->m_teamID = msg.team_id();
        if (!msg.name().empty())
            f->m_name = msg.name();
    }
    SortFriends();
}

void FriendManager::FriendDelete(std::int64_t playerId) {
    RemoveFirst(m_friend, playerId);
}

// A repeated application updates four fields and keeps its place in the list; a new one goes to
// the front, so the newest comes first.
void FriendManager::ValidateRefresh(const ProtoNetWorkMessage::friend_info& info) {
    if (const auto f = Get(&m_validate, info.player_id())) {
        f->m_camp = info.camp_id();
        f->m_fighting = info.fight();
        f->m_level = info.level();
        f->m_online = static_cast<eOnlineStateType>(info.online());
        return;
    }
    m_validate.insert(m_validate.begin(), std::make_shared<FriendData>(info));
}

void FriendManager::ValidateDelete(std::int64_t playerId) {
    RemoveFirst(m_validate, playerId);
}

void FriendManager::AddEnemyData(const ProtoNetWorkMessage::army_info& info) {
    m_enemydata.push_back(std::make_shared<EnemyData>(info));
    SortEnemies();
    UIEM::instance().OnEvent<std::int64_t>(UIEventEnum::BindEnemy, info.player_id());
}

void FriendManager::DeleteEnemyData(std::int64_t playerId) {
    RemoveFirst(m_enemydata, playerId);
}

// Works like FriendRefresh but leaves name and team alone. The entry is changed in place, so the
// sort afterwards is what moves an enemy who has just come online up the list.
void FriendManager::UpdateEnemyData(const ProtoNetWorkMessage::gs2c_army_update& msg) {
    if (const auto e = Get(&m_enemydata, msg.player_id())) {
        if (msg.level() != -1)
            e->m_level = msg.level();
        if (msg.fight() != -1)
            e->m_fighting = msg.fight();
        if (msg.camp_id() != -1)
            e->m_camp = msg.camp_id();
        // -1 means "unchanged" here as in every other field; storing it would sort the enemy
        // below the offline ones and draw it as offline.
        if (msg.online() != -1)
            e->m_online = static_cast<eOnlineStateType>(msg.online());
    }
    SortEnemies();
}

// Orders by online state, then higher level, then lower career number: an online level 40 precedes
// an offline level 90, and of two online players level 90 precedes level 40. A full tie returns
// false both ways, as std::stable_sort requires, and keeps the existing order. Both pointers are
// dereferenced, so the list must hold no null entries.
bool FriendManager::Comparison(const std::shared_ptr<FriendData>& a, const std::shared_ptr<FriendData>& b) {
    if (a->m_online != b->m_online)
        return static_cast<int>(a->m_online) > static_cast<int>(b->m_online);
    if (a->m_level != b->m_level)
        return a->m_level > b->m_level;
    return static_cast<int>(a->m_career) < static_cast<int>(b->m_career);
}

// Looks at the online state alone. With the stable sort, enemies of equal state keep their order,
// so a newly appended one lands last in its group.
bool FriendManager::EnemyComparison(const std::shared_ptr<EnemyData>& a,
                                    const std::shared_ptr<EnemyData>& b) {
    return static_cast<int>(a->m_online) > static_cast<int>(b->m_online);
}

void FriendManager::SortFriends() {
    std::stable_sort(m_friend.begin(), m_friend.end(), &FriendManager::Comparison);
}

void FriendManager::SortEnemies() {
    std::stable_sort(m_enemydata.begin(), m_enemydata.end(), &FriendManager::EnemyComparison);
}

// A manager carried over with m_init still true would make FirstRequestInit return early, and the
// next role's lists would not be requested.
ORRIN_REGISTER {
    EnterGameSteps::RoleReset().Register("FriendManager", [] { EnterGameSteps::Forget<FriendManager>(); });
}

// Answers by scanning the enemy list on each call, so the cost grows with its length. The manager
// is looked up every time and not captured, so the hook follows a replaced instance; with no
// instance the answer is false.
ORRIN_REGISTER {
    UnitHooks::IsEnemy().Set([](std::int64_t id) {
        if (!FriendManager::HasInstance())
            return false;
        for (const auto& e : FriendManager::instance().enemydata())
            if (e->friendId() == id)
                return true;
        return false;
    });
}
