/*
 * Keeps each role's friends, applications and enemies in memory and answers the client's requests
 * about them. Handle reads a request, resolves the other player through Find or FindByName,
 * changes the lists it gets from Of, and answers through the caller's Send; news for a different
 * role goes out through Tell. The lists hold copies of the other players' data, so Changed has to
 * refresh them when a role's level or presence moves. Of creates a role's lists on first use and
 * marks the role as changed, even when the caller only reads.
 */
#include "FriendServer.h"
#include "GameCodeId.h"
#include "RankServer.h"

#include <algorithm>

#include "AccountStore.h"
#include "SampleLook.h"
#include "World.h"
#include "WorldData.h"
#include "protocol/GameCode.h"
#include "protocol/block_28xxx.pb.h"

namespace DevServer {

namespace {

using ProtoNetWorkMessage::GameCode;

ProtoNetWorkMessage::friend_info Player(std::int64_t id, const char* name, int level, int career, int sex,
                                        int fight, int online) {
    ProtoNetWorkMessage::friend_info f;
    f.set_player_id(id);
    f.set_name(name);
    f.set_level(level);
    f.set_career(career);
    f.set_sex(sex);
    f.set_fight(fight);
    f.set_online(online);
    return f;
}

ProtoNetWorkMessage::army_info AsEnemy(const ProtoNetWorkMessage::friend_info& f) {
    ProtoNetWorkMessage::army_info a;
    a.set_player_id(f.player_id());
    a.set_name(f.name());
    a.set_level(f.level());
    a.set_career(f.career());
    a.set_sex(f.sex());
    a.set_fight(f.fight());
    a.set_camp_id(f.camp_id());
    a.set_online(f.online());
    return a;
}

// Works on both the friend and the army lists, as either element has a player_id. It erases the
// first match only, which is enough because the code that adds an entry first checks Holds or
// removes the old one. The result lets a deletion of an unlisted id be refused.
template <class List>
bool Remove(List& list, std::int64_t id) {
    const auto it =
        std::find_if(list.begin(), list.end(), [id](const auto& e) { return e.player_id() == id; });
    if (it == list.end())
        return false;
    list.erase(it);
    return true;
}

template <class List>
bool Holds(const List& list, std::int64_t id) {
    return std::any_of(list.begin(), list.end(), [id](const auto& e) { return e.player_id() == id; });
}

}  // namespace

// Built once, at the first call. The ids run without a gap from kFirstScripted to kFirstScripted +
// 4, which is the range IsScripted tests, and Of picks the starting lists by position, so a change
// in number or order here must be carried to both.
const std::vector<ProtoNetWorkMessage::friend_info>& FriendServer::Scripted() {
    static const std::vector<ProtoNetWorkMessage::friend_info> players{
        Player(kFirstScripted, "傲天", 40, 1, 1, 12000, 1),
        Player(kFirstScripted + 1, "白羽", 55, 2, 0, 18000, 0),
        Player(kFirstScripted + 2, "苍云", 33, 3, 1, 9000, 1),
        Player(kFirstScripted + 3, "暮雪", 60, 1, 1, 25000, 1),
        Player(kFirstScripted + 4, "尔岚", 28, 2, 0, 7000, 1)};
    return players;
}

// The reference stays good while lists for other roles are added, since a std::map does not move
// its entries. Apply and Handle depend on that when they hold two roles' lists at once.
FriendServer::Lists& FriendServer::Of(std::int64_t role) {
    // The lists of the other side of a consent or a delete change with this role's request.
    if (m_touch)
        m_touch(role);
    m_marks.Mark(role);
    auto [it, fresh] = m_lists.try_emplace(role);
    // Only a role with no entry at all gets the starting lists. One that has deleted every friend
    // keeps an empty list and is not given the two again.
    if (fresh) {
        const auto& s = Scripted();
        it->second.friends = {s[0], s[1]};
        it->second.applies = {s[2]};
        it->second.enemies = {AsEnemy(s[3])};
    }
    return it->second;
}

// The order of the sources matters. A role in the world is answered with its present level and
// fight value before its stored record is tried; the stored record yields fight 0 and online 0,
// and Changed reads that 0 as "not known". A leaderboard player comes last, with a sex taken from
// its id: an even id gives 1, an odd one 0.
std::optional<ProtoNetWorkMessage::friend_info> FriendServer::Find(std::int64_t id) const {
    for (const auto& p : Scripted())
        if (p.player_id() == id)
            return p;
    if (m_inWorld)
        if (auto online = m_inWorld(id))
            return online;
    if (const auto role = m_store.FindRole(id))
        return Player(role->playerId, role->name.c_str(), role->level, role->career, role->sex, 0, 0);
    // The leaderboards' players are met by their rows.
    if (const auto ranked = RankServer::Find(id))
        return Player(ranked->id, ranked->name.c_str(), ranked->level, ranked->career,
                      ranked->id % 2 == 0 ? 1 : 0, ranked->fight, 1);
    return std::nullopt;
}

// By name only the scripted players and the roles in the world are found; unlike Find, it does not
// look at stored roles or leaderboard rows.
std::optional<ProtoNetWorkMessage::friend_info> FriendServer::FindByName(const std::string& name) const {
    for (const auto& p : Scripted())
        if (p.name() == name)
            return p;
    if (m_inWorldNamed && !name.empty())
        return m_inWorldNamed(name);
    return std::nullopt;
}

// Checks neither for a duplicate nor for a full list: the callers do both first. The send passed
// in decides who is told, the client being answered or, through Tell, the other role.
void FriendServer::Befriend(Lists& lists, const ProtoNetWorkMessage::friend_info& who, const Send& send) {
    lists.friends.push_back(who);
    ProtoNetWorkMessage::gs2c_friend_add push;
    *push.mutable_friend_() = who;
    send(Id(GameCode::cmd_gs2c_friend_add), push);
}

// The first refusal that applies is the one returned, so the order of the checks decides what the
// client reads: the role itself, an unknown player, one already a friend, then the asker's full
// list. The other side's list is looked at only for a player who has to be asked.
int FriendServer::Apply(std::int64_t role, const std::optional<ProtoNetWorkMessage::friend_info>& who,
                        const Send& send) {
    Lists& lists = Of(role);
    if (who && who->player_id() == role)
        return kSelf;
    if (!who)
        return kNoSuchPlayer;
    if (Holds(lists.friends, who->player_id()))
        return kAlreadyFriend;
    if (lists.friends.size() >= kMaxFriends)
        return kOwnListFull;
    // A scripted player's script agrees at once, as a leaderboard's player does: neither logs in.
    if (IsScripted(who->player_id()) || RankServer::Find(who->player_id())) {
        // Only the asker's list changes. No lists are made for the other player, who will never
        // answer an application.
        Befriend(lists, *who, send);
        return 0;
    }
    Lists& theirs = Of(who->player_id());
    if (theirs.friends.size() >= kMaxFriends)
        return kTheirListFull;
    const auto asker = Find(role);
    if (!asker)
        return kNoSuchPlayer;
    // The newest application stands first, as the client puts a pushed one.
    Remove(theirs.applies, role);
    theirs.applies.insert(theirs.applies.begin(), *asker);
    ProtoNetWorkMessage::gs2c_add_friend_to_be_adder ask;
    *ask.mutable_friend_() = *asker;
    // Tell's outcome is not needed. A role outside the world finds the application in its stored
    // list when its client next asks for the friend list.
    Tell(who->player_id(), Id(GameCode::cmd_gs2c_add_friend_to_be_adder), ask);
    return 0;
}

// Walks the lists of every role held here, so the copies of owners who are not in the world are
// brought up to date as well. It must run after the session's state has changed, because Find
// takes the online flag from there.
void FriendServer::Changed(std::int64_t role) {
    const auto now = Find(role);
    if (!now)
        return;
    // A role out of the world has no fight value here: its friends keep the one they were told.
    const int fight = now->fight() > 0 ? now->fight() : -1;
    for (auto& [owner, lists] : m_lists) {
        for (auto& f : lists.friends)
            if (f.player_id() == role) {
                // Each friend's own list holds what it was told of this role.
                m_marks.Mark(owner);
                if (m_touch)
                    m_touch(owner);
                f.set_level(now->level());
                f.set_online(now->online());
                f.set_name(now->name());
                if (fight > 0)
                    f.set_fight(fight);
                ProtoNetWorkMessage::gs2c_friend_update update;
                update.set_player_id(role);
                update.set_level(now->level());
                update.set_fight(fight);
                update.set_camp_id(-1);
                update.set_online(now->online());
                update.set_team_id(-1);
                update.set_name(now->name());
                Tell(owner, Id(GameCode::cmd_gs2c_friend_update), update);
            }
        for (auto& e : lists.enemies)
            if (e.player_id() == role) {
                e.set_level(now->level());
                e.set_online(now->online());
                if (fight > 0)
                    e.set_fight(fight);
                ProtoNetWorkMessage::gs2c_army_update update;
                update.set_player_id(role);
                update.set_level(now->level());
                update.set_fight(fight);
                update.set_camp_id(-1);
                update.set_online(now->online());
                Tell(owner, Id(GameCode::cmd_gs2c_army_update), update);
            }
    }
}

// A role that fell by its own hand, or to a killer Find does not know, gains no enemy, and a
// killer already listed is neither added nor pushed a second time.
void FriendServer::Slain(std::int64_t victim, std::int64_t killer) {
    const auto who = victim == killer ? std::nullopt : Find(killer);
    if (!who)
        return;
    Lists& lists = Of(victim);
    if (Holds(lists.enemies, killer))
        return;
    lists.enemies.push_back(AsEnemy(*who));
    ProtoNetWorkMessage::gs2c_army_add push;
    *push.mutable_army() = lists.enemies.back();
    Tell(victim, Id(GameCode::cmd_gs2c_army_add), push);
}

// Returns true when the request was taken, false to let the game server offer it to its next
// handler. That is also the answer to a look at a player Find does not know.
bool FriendServer::Handle(std::int64_t role, int id, const std::string& body, const Send& send) {
    switch (static_cast<GameCode>(id)) {
        case GameCode::cmd_c2gs_friend_list: {
            const Lists& lists = Of(role);
            ProtoNetWorkMessage::gs2c_friend_list reply;
            for (const auto& f : lists.friends)
                *reply.add_friend_list() = f;
            for (const auto& f : lists.applies)
                *reply.add_apply_list() = f;
            for (const auto& e : lists.enemies)
                *reply.add_army_list() = e;
            send(Id(GameCode::cmd_gs2c_friend_list), reply);
            return true;
        }
        case GameCode::cmd_c2gs_add_friend: {
            ProtoNetWorkMessage::c2gs_add_friend request;
            request.ParseFromString(body);
            ProtoNetWorkMessage::gs2c_add_friend reply;
            reply.set_player_id(request.player_id());
            // The reply comes first: a scripted player's consent follows it.
            std::vector<ProtoNetWorkMessage::gs2c_friend_add> after;
            const auto later = [&after](int, const google::protobuf::Message& m) {
                after.emplace_back().CopyFrom(m);
            };
            reply.set_ret_code(Apply(role, Find(request.player_id()), later));
            send(Id(GameCode::cmd_gs2c_add_friend), reply);
            for (const auto& push : after)
                send(Id(GameCode::cmd_gs2c_friend_add), push);
            return true;
        }
        case GameCode::cmd_c2gs_add_friend_by_name: {
            ProtoNetWorkMessage::c2gs_add_friend_by_name request;
            request.ParseFromString(body);
            ProtoNetWorkMessage::gs2c_add_friend_by_name reply;
            reply.set_name(request.name());
            std::vector<ProtoNetWorkMessage::gs2c_friend_add> after;
            const auto later = [&after](int, const google::protobuf::Message& m) {
                after.emplace_back().CopyFrom(m);
            };
            reply.set_ret_code(Apply(role, FindByName(request.name()), later));
            send(Id(GameCode::cmd_gs2c_add_friend_by_name), reply);
            for (const auto& push : after)
                send(Id(GameCode::cmd_gs2c_friend_add), push);
            return true;
        }
        case GameCode::cmd_c2gs_respond_add_friend: {
            ProtoNetWorkMessage::c2gs_respond_add_friend request;
            request.ParseFromString(body);
            Lists& lists = Of(role);
            const std::int64_t askerId = request.player_id();
            ProtoNetWorkMessage::gs2c_respond_add_friend reply;
            reply.set_player_id(askerId);
            const bool agree = request.respond() == 1;
            const bool real = !IsScripted(askerId);
            // Full lists matter only for an agreement that would add a friend. A refusal, or an
            // answer to someone who is a friend already, goes through with twenty friends on
            // either side.
            int code = Holds(lists.applies, askerId) ? 0 : kNotListed;
            if (code == 0 && agree && !Holds(lists.friends, askerId)) {
                if (lists.friends.size() >= kMaxFriends)
                    code = kOwnListFull;
                else if (real && Of(askerId).friends.size() >= kMaxFriends)
                    code = kTheirListFull;
            }
            reply.set_ret_code(code);
            send(Id(GameCode::cmd_gs2c_respond_add_friend), reply);
            if (code != 0)
                return true;
            // Today's record of the asker, not the one it applied with.
            const auto asker = Find(askerId);
            Remove(lists.applies, askerId);
            if (agree && asker && !Holds(lists.friends, askerId)) {
                Befriend(lists, *asker, send);
                const auto self = Find(role);
                if (real && self) {
                    Lists& theirs = Of(askerId);
                    // The two may have applied to each other; one agreement settles both, so the
                    // crossing application is dropped too.
                    Remove(theirs.applies, role);
                    if (!Holds(theirs.friends, role))
                        Befriend(theirs, *self,
                                 [&](int id, const google::protobuf::Message& m) { Tell(askerId, id, m); });
                }
            } else if (!agree && real) {
                ProtoNetWorkMessage::gs2c_add_friend refused;
                refused.set_player_id(role);
                refused.set_ret_code(kRefused);
                Tell(askerId, Id(GameCode::cmd_gs2c_add_friend), refused);
            }
            return true;
        }
        // The other side is touched only if the deletion succeeded and that role already has
        // lists. Without the count test, Of would create lists for it, starting friends included,
        // just to look for this role. A scripted player has no list to clean.
        case GameCode::cmd_c2gs_del_friend: {
            ProtoNetWorkMessage::c2gs_del_friend request;
            request.ParseFromString(body);
            const std::int64_t other = request.player_id();
            ProtoNetWorkMessage::gs2c_del_friend reply;
            reply.set_player_id(other);
            reply.set_ret_code(Remove(Of(role).friends, other) ? 0 : kNotListed);
            send(Id(GameCode::cmd_gs2c_del_friend), reply);
            // A friendship is both ways: the other role loses this one too.
            if (reply.ret_code() == 0 && !IsScripted(other) && m_lists.count(other) &&
                Remove(Of(other).friends, role)) {
                ProtoNetWorkMessage::gs2c_del_friend gone;
                gone.set_player_id(role);
                Tell(other, Id(GameCode::cmd_gs2c_del_friend), gone);
            }
            return true;
        }
        case GameCode::cmd_c2gs_del_army: {
            ProtoNetWorkMessage::c2gs_del_army request;
            request.ParseFromString(body);
            ProtoNetWorkMessage::gs2c_del_army reply;
            reply.set_player_id(request.player_id());
            reply.set_ret_code(Remove(Of(role).enemies, request.player_id()) ? 0 : kNotListed);
            send(Id(GameCode::cmd_gs2c_del_army), reply);
            return true;
        }
        // The place is filled in only for a listed enemy. For anyone else, or an enemy that cannot
        // be located, the reply carries just the player id. The world's z travels as the wire's y.
        case GameCode::cmd_c2gs_revenge_army: {
            ProtoNetWorkMessage::c2gs_revenge_army request;
            request.ParseFromString(body);
            ProtoNetWorkMessage::gs2c_revenge_army reply;
            reply.set_player_id(request.player_id());
            // A role in the world is found where it stands; scripted enemies wait by the home map's
            // birth point.
            const auto at =
                m_whereIs && !IsScripted(request.player_id()) ? m_whereIs(request.player_id()) : std::nullopt;
            if (Holds(Of(role).enemies, request.player_id()) && at) {
                reply.set_map_data_id(at->mapId);
                reply.set_line_id(at->line);
                reply.set_x(ToWire(at->x));
                reply.set_y(ToWire(at->z));
            } else if (Holds(Of(role).enemies, request.player_id()) && IsScripted(request.player_id()) &&
                       m_home) {
                reply.set_map_data_id(m_home->id);
                reply.set_line_id(1);
                reply.set_x(ToWire(m_home->born.x));
                reply.set_y(ToWire(m_home->born.z));
            }
            send(Id(GameCode::cmd_gs2c_revenge_army), reply);
            return true;
        }
        case GameCode::cmd_c2gs_rank_look: {
            ProtoNetWorkMessage::c2gs_rank_look request;
            request.ParseFromString(body);
            const auto who = Find(request.player_id());
            if (!who)
                return false;
            ProtoNetWorkMessage::gs2c_rank_look reply;
            reply.set_player_id(who->player_id());
            reply.set_name(who->name());
            reply.set_level(who->level());
            reply.set_fight(who->fight());
            reply.set_career(who->career());
            // No value means that no guild is known for this id, and the sample name stands in. An
            // empty name is a value and is sent as it is.
            const auto guild = m_guildOf ? m_guildOf(who->player_id()) : std::nullopt;
            reply.set_league_name(guild ? *guild : "Sample Guild");
            AddSampleLook(reply, who->career(), who->sex(), who->level());
            send(Id(GameCode::cmd_gs2c_rank_look), reply);
            return true;
        }
        default:
            return false;
    }
}

}  // namespace DevServer
