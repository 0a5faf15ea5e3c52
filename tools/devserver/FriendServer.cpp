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

const std::vector<ProtoNetWorkMessage::friend_info>& FriendServer::Scripted() {
    static const std::vector<ProtoNetWorkMessage::friend_info> players{
        Player(kFirstScripted, "傲天", 40, 1, 1, 12000, 1),
        Player(kFirstScripted + 1, "白羽", 55, 2, 0, 18000, 0),
        Player(kFirstScripted + 2, "苍云", 33, 3, 1, 9000, 1),
        Player(kFirstScripted + 3, "暮雪", 60, 1, 1, 25000, 1),
        Player(kFirstScripted + 4, "尔岚", 28, 2, 0, 7000, 1)};
    return players;
}

FriendServer::Lists& FriendServer::Of(std::int64_t role) {
    auto [it, fresh] = m_lists.try_emplace(role);
    if (fresh) {
        const auto& s = Scripted();
        it->second.friends = {s[0], s[1]};
        it->second.applies = {s[2]};
        it->second.enemies = {AsEnemy(s[3])};
    }
    return it->second;
}

std::optional<ProtoNetWorkMessage::friend_info> FriendServer::Find(std::int64_t id) const {
    for (const auto& p : Scripted())
        if (p.player_id() == id)
            return p;
    if (const auto role = m_store.FindRole(id))
        return Player(role->playerId, role->name.c_str(), role->level, role->career, role->sex, 0, 1);
    // The leaderboards' players are met by their rows.
    if (const auto ranked = RankServer::Find(id))
        return Player(ranked->id, ranked->name.c_str(), ranked->level, ranked->career,
                      ranked->id % 2 == 0 ? 1 : 0, ranked->fight, 1);
    return std::nullopt;
}

std::optional<ProtoNetWorkMessage::friend_info> FriendServer::FindByName(const std::string& name) {
    for (const auto& p : Scripted())
        if (p.name() == name)
            return p;
    return std::nullopt;
}

void FriendServer::Befriend(Lists& lists, const ProtoNetWorkMessage::friend_info& who, const Send& send) {
    lists.friends.push_back(who);
    ProtoNetWorkMessage::gs2c_friend_add push;
    *push.mutable_friend_() = who;
    send(Id(GameCode::cmd_gs2c_friend_add), push);
}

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
            Lists& lists = Of(role);
            const bool self = request.player_id() == role;
            const auto who = self ? std::nullopt : Find(request.player_id());
            ProtoNetWorkMessage::gs2c_add_friend reply;
            reply.set_player_id(request.player_id());
            reply.set_ret_code(self                                     ? kSelf
                               : !who                                   ? kNoSuchPlayer
                               : Holds(lists.friends, who->player_id()) ? kAlreadyFriend
                                                                        : 0);
            send(Id(GameCode::cmd_gs2c_add_friend), reply);
            if (reply.ret_code() == 0)
                Befriend(lists, *who, send);
            return true;
        }
        case GameCode::cmd_c2gs_add_friend_by_name: {
            ProtoNetWorkMessage::c2gs_add_friend_by_name request;
            request.ParseFromString(body);
            Lists& lists = Of(role);
            const auto who = FindByName(request.name());
            ProtoNetWorkMessage::gs2c_add_friend_by_name reply;
            reply.set_name(request.name());
            reply.set_ret_code(!who                                     ? kNoSuchPlayer
                               : Holds(lists.friends, who->player_id()) ? kAlreadyFriend
                                                                        : 0);
            send(Id(GameCode::cmd_gs2c_add_friend_by_name), reply);
            if (reply.ret_code() == 0)
                Befriend(lists, *who, send);
            return true;
        }
        case GameCode::cmd_c2gs_respond_add_friend: {
            ProtoNetWorkMessage::c2gs_respond_add_friend request;
            request.ParseFromString(body);
            Lists& lists = Of(role);
            std::optional<ProtoNetWorkMessage::friend_info> asker;
            for (const auto& f : lists.applies)
                if (f.player_id() == request.player_id())
                    asker = f;
            ProtoNetWorkMessage::gs2c_respond_add_friend reply;
            reply.set_player_id(request.player_id());
            reply.set_ret_code(asker ? 0 : kNotListed);
            send(Id(GameCode::cmd_gs2c_respond_add_friend), reply);
            if (asker) {
                Remove(lists.applies, asker->player_id());
                if (request.respond() == 1 && !Holds(lists.friends, asker->player_id()))
                    Befriend(lists, *asker, send);
            }
            return true;
        }
        case GameCode::cmd_c2gs_del_friend: {
            ProtoNetWorkMessage::c2gs_del_friend request;
            request.ParseFromString(body);
            ProtoNetWorkMessage::gs2c_del_friend reply;
            reply.set_player_id(request.player_id());
            reply.set_ret_code(Remove(Of(role).friends, request.player_id()) ? 0 : kNotListed);
            send(Id(GameCode::cmd_gs2c_del_friend), reply);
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
        case GameCode::cmd_c2gs_revenge_army: {
            ProtoNetWorkMessage::c2gs_revenge_army request;
            request.ParseFromString(body);
            ProtoNetWorkMessage::gs2c_revenge_army reply;
            reply.set_player_id(request.player_id());
            // Scripted enemies wait by the home map's birth point.
            if (Holds(Of(role).enemies, request.player_id()) && m_home) {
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
            reply.set_league_name("Sample Guild");
            AddSampleLook(reply, who->career(), who->sex(), who->level());
            send(Id(GameCode::cmd_gs2c_rank_look), reply);
            return true;
        }
        default:
            return false;
    }
}

}  // namespace DevServer
