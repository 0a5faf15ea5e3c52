/*
 * Plays the server's side of the HUD: Answer replies to client requests, Run carries out text
 * controls by pushing frames, and PushAfterEntry and ShapeEntry supply what a role gets on
 * entering. Answer and Run both offer their input to HudNotices first and report when it is not
 * theirs, so a caller can try other handlers. Requests and controls share two pieces of state, the
 * entry override and the hero states, each behind its own mutex.
 */
#include "HudControls.h"
#include "GameCodeId.h"

#include <cstdlib>
#include <map>
#include <mutex>

#include "FrameServer.h"
#include "HudNotices.h"
#include "protocol/MessageId.h"
#include "protocol/block_12xxx.pb.h"
#include "protocol/block_19xxx.pb.h"
#include "protocol/block_21xxx.pb.h"
#include "protocol/block_28xxx.pb.h"
#include "protocol/block_320xx.pb.h"
#include "protocol/block_321xx.pb.h"

namespace HudControls {

namespace {

using ProtoNetWorkMessage::GameCode;

// The property type of a level in single-property updates.
constexpr int kLevelProperty = 2;
constexpr int kExpProperty = 5;

// Set by the control thread, read by the game server's.
struct EntryRole {
    int level = 0, hp = 0, maxHp = 0, mp = 0, maxMp = 0;
    long long exp = 0;
};
std::mutex g_entryLock;
// Empty means no override: ShapeEntry then leaves the properties as the caller filled them.
std::optional<EntryRole> g_entryRole;

// The sample role's heroes (table id to state: 0 inactive, 1 resting, 2 fighting, 3 dead) and
// their kinds, as the data pack's hero rows give them.
const std::map<int, int> kHeroKinds{{101, 1}, {301, 3}, {302, 3}};
// Guards g_heroes, which both client actions and the hero-state control change. kHeroKinds is
// constant and needs no lock.
std::mutex g_heroLock;
std::map<int, int> g_heroes{{101, 1}, {301, 0}, {302, 0}};

void AddHero(ProtoNetWorkMessage::gs2c_hero_info& info, int id, int state) {
    auto* hero = info.add_data();
    hero->set_hero_data_id(id);
    // at() throws for an id without a kind. Callers pass keys of g_heroes or ids already checked,
    // and g_heroes gains no id that kHeroKinds lacks.
    hero->set_type(kHeroKinds.at(id));
    hero->set_state(state);
}

ProtoNetWorkMessage::gs2c_hero_info HeroList() {
    ProtoNetWorkMessage::gs2c_hero_info info;
    // Marks the full list. The single-hero changes sent by Answer and Run leave this field unset.
    info.set_type(1);
    std::lock_guard lock(g_heroLock);
    for (const auto& [id, state] : g_heroes)
        AddHero(info, id, state);
    return info;
}

// An action is its hero's state + 1; the hero's new state, or nothing when the action does not fit.
std::optional<int> ApplyHeroAction(int id, int code) {
    // Keyed by action code: 1 takes state 0 to 1, 2 takes 1 to 2, 3 takes 2 back to 1 and 4 takes
    // 3 to 1. Hero 301 starts at 0, so code 1 moves it to 1; the same code again is refused,
    // because state 1 expects code 2.
    static const std::map<int, int> after{{1, 1}, {2, 2}, {3, 1}, {4, 1}};
    // Held over both the check and the change, so two actions cannot both pass on the same old
    // state.
    std::lock_guard lock(g_heroLock);
    const auto hero = g_heroes.find(id);
    if (hero == g_heroes.end() || code != hero->second + 1)
        return std::nullopt;
    // The code equals state + 1 here and states stay within 0 to 3, so at() finds its entry.
    hero->second = after.at(code);
    return hero->second;
}

}  // namespace

void PushAfterEntry(const Send& send) {
    ProtoNetWorkMessage::gs2c_init_task_list tasks;
    auto* main = tasks.add_accepted_list();
    main->set_task_data_id(kMainTask);
    main->mutable_progress_list()->set_cur_count(kMainTaskProgress);
    PushAfterEntry(send, tasks);
}

void PushAfterEntry(const Send& send, const ProtoNetWorkMessage::gs2c_init_task_list& tasks) {
    send(Id(GameCode::cmd_gs2c_init_task_list), tasks);
    // Left empty on purpose: an empty message says that no forecast has been claimed.
    const ProtoNetWorkMessage::gs2c_get_foreshow_info forecasts;
    send(Id(GameCode::cmd_gs2c_get_foreshow_info), forecasts);
}

void ShapeEntry(ProtoNetWorkMessage::gs2c_player_property& property) {
    std::lock_guard lock(g_entryLock);
    // Runs on properties that are already filled and overwrites just the level, HP, MP and
    // experience.
    if (!g_entryRole)
        return;
    property.set_level(g_entryRole->level);
    property.set_hp(g_entryRole->hp);
    property.set_hp_total(g_entryRole->maxHp);
    property.set_mp(g_entryRole->mp);
    property.set_mp_total(g_entryRole->maxMp);
    property.set_exp(g_entryRole->exp);
}

bool Answer(int id, const std::string& body, const Send& send) {
    // Ids taken here are finished without a reply, so the switch below must not see them.
    if (HudNotices::Take(id))
        return true;
    switch (static_cast<GameCode>(id)) {
        case GameCode::cmd_c2gs_daily_recharge_info:
            send(Id(GameCode::cmd_gs2c_daily_recharge_info), ProtoNetWorkMessage::gs2c_daily_recharge_info());
            return true;
        case GameCode::cmd_c2gs_get_achieve_info:
            send(Id(GameCode::cmd_gs2c_get_achieve_info), ProtoNetWorkMessage::gs2c_get_achieve_info());
            return true;
        case GameCode::cmd_c2gs_rank_look: {
            ProtoNetWorkMessage::c2gs_rank_look look;
            look.ParseFromString(body);
            ProtoNetWorkMessage::gs2c_rank_look reply;
            reply.set_player_id(look.player_id());
            send(Id(GameCode::cmd_gs2c_rank_look), reply);
            return true;
        }
        case GameCode::cmd_c2gs_hero_info:
            send(Id(GameCode::cmd_gs2c_hero_info), HeroList());
            return true;
        case GameCode::cmd_c2gs_hero_action: {
            ProtoNetWorkMessage::c2gs_hero_action action;
            action.ParseFromString(body);
            ProtoNetWorkMessage::gs2c_hero_action reply;
            reply.set_hero_data_id(action.hero_data_id());
            reply.set_code(action.code());
            // Holds the new state, 1 or 2, or nothing on refusal; a refused action changes no hero
            // and sends no hero-info frame.
            const auto state = ApplyHeroAction(action.hero_data_id(), action.code());
            // 0: refused without a word, as a real server does for an action that does not fit.
            reply.set_ret_code(state ? 1 : 0);
            send(Id(GameCode::cmd_gs2c_hero_action), reply);
            if (state) {
                ProtoNetWorkMessage::gs2c_hero_info changed;
                AddHero(changed, action.hero_data_id(), *state);
                send(Id(GameCode::cmd_gs2c_hero_info), changed);
            }
            return true;
        }
        default:
            return false;
    }
}

// Returns the line to print back, starting with "ok", "bad" or "failed", or nothing when the
// command is unknown here.
std::optional<std::string> Run(const std::string& command, const std::string& target, std::istringstream& in,
                               DevServer::FrameServer& server) {
    if (auto answer = HudNotices::Run(command, target, in, server))
        return answer;
    if (command == "entry-role") {
        std::lock_guard lock(g_entryLock);
        if (target == "off") {
            g_entryRole.reset();
            return "ok entry-role";
        }
        EntryRole role;
        role.level = std::atoi(target.c_str());
        // atoi gives 0 for text that is no number, so that fails as a level as well. HP must lie
        // in 0 to max HP, with max HP above 0, and MP in 0 to max MP. The role is stored after the
        // whole line has passed, so a bad command keeps the previous override.
        if (role.level <= 0 || !(in >> role.hp >> role.maxHp >> role.mp >> role.maxMp >> role.exp) ||
            role.maxHp <= 0 || role.hp < 0 || role.hp > role.maxHp || role.mp < 0 || role.mp > role.maxMp)
            return "bad entry-role " + target;
        g_entryRole = role;
        return "ok entry-role";
    }
    if (command == "hero-state") {
        const int id = std::atoi(target.c_str());
        int state = -1;
        // The kind check also keeps AddHero's look-up from throwing. A missing or unreadable state
        // is refused.
        if (!kHeroKinds.count(id) || !(in >> state) || state < 0 || state > 3)
            return "bad hero-state " + target;
        {
            std::lock_guard lock(g_heroLock);
            g_heroes[id] = state;
        }
        ProtoNetWorkMessage::gs2c_hero_info changed;
        AddHero(changed, id, state);
        // The lock is released by now, so sending does not hold up hero requests. The new state
        // stays stored even when the frame cannot be sent.
        const bool sent = server.SendFrame(Id(GameCode::cmd_gs2c_hero_info), changed.SerializeAsString());
        return sent ? "ok hero-state" : "failed hero-state";
    }
    if (command == "level-up") {
        const int level = std::atoi(target.c_str());
        if (level <= 0)
            return "bad level-up " + target;
        ProtoNetWorkMessage::gs2c_player_single_property push;
        push.set_type(kLevelProperty);
        push.set_value(level);
        bool sent = server.SendFrame(Id(GameCode::cmd_gs2c_player_single_property), push.SerializeAsString());
        // The experience within the new level, when given: the client reads what the level needs
        // from its own experience table.
        long long exp = 0;
        // Tried after the level frame went out, so the client has the new level before the
        // experience within it. "level-up 12 500" sends type 2 with 12, then type 5 with 500; a
        // missing or negative number leaves just the level.
        if (sent && in >> exp && exp >= 0) {
            push.set_type(kExpProperty);
            push.set_value(exp);
            sent = server.SendFrame(Id(GameCode::cmd_gs2c_player_single_property), push.SerializeAsString());
        }
        return sent ? "ok level-up" : "failed level-up";
    }
    return std::nullopt;
}

}  // namespace HudControls
