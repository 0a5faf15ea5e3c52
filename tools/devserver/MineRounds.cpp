/*
 * Runs ore digging as rounds: a request to start records the digger and the time, and the dig
 * request that ends the round is accepted only for that same mine and after nearly the whole
 * round. Each accepted dig lowers the mine's hp, shared by everyone digging there, and the dig
 * that empties it yields gold, which is carried apart from the bag until the role asks to take it
 * in. Emptied mines wait in m_emptySince until a Regrow call finds their time passed and refills
 * them. The hooks set from outside decide who stands beside a mine, show others what happens and
 * hand over the items.
 */
#include "MineRounds.h"
#include "GameCodeId.h"

#include <algorithm>
#include <utility>

#include "protocol/GameCode.h"
#include "protocol/block_13xxx.pb.h"

namespace DevServer {

namespace {

using ProtoNetWorkMessage::GameCode;

}  // namespace

// A nonzero code overrides the normal outcome until it is set back to 0: "pre" refuses the start
// of rounds, "mine" answers a finished round with that code, taking no hp and giving nothing.
// Another kind changes nothing and returns false.
bool MineRounds::SetCode(const std::string& kind, int code) {
    std::lock_guard lock(m_lock);
    if (kind == "pre")
        m_preCode = code;
    else if (kind == "mine")
        m_mineCode = code;
    else
        return false;
    return true;
}

// A mine nobody has touched yet gets its entry here at kStartHp; one already known keeps its hp.
int MineRounds::MineHp(int npcId) {
    ++m_changes;
    std::lock_guard lock(m_lock);
    return m_hp.try_emplace(npcId, kStartHp).first->second;
}

// Called for each dig that took hp, after the digger has its reply; while unset, digs give no ore.
void MineRounds::SetDug(Dug dug) {
    std::lock_guard lock(m_lock);
    m_dug = std::move(dug);
}

// Asked only about items that are not among the role's carried finds; while unset, those are
// answered kNoSuchItem.
void MineRounds::SetHeld(Held held) {
    std::lock_guard lock(m_lock);
    m_held = std::move(held);
}

// While unset, a start is accepted from any distance.
void MineRounds::SetBeside(Beside beside) {
    std::lock_guard lock(m_lock);
    m_beside = std::move(beside);
}

void MineRounds::SetSeen(Seen seen) {
    std::lock_guard lock(m_lock);
    m_seen = std::move(seen);
}

void MineRounds::SetKeep(Dug keep) {
    std::lock_guard lock(m_lock);
    m_keep = std::move(keep);
}

// Returns a copy, so the caller can read it after the lock is released; it is empty for a role
// carrying nothing.
std::map<std::int64_t, int> MineRounds::Carried(std::int64_t playerId) {
    std::lock_guard lock(m_lock);
    const auto it = m_carried.find(playerId);
    return it == m_carried.end() ? std::map<std::int64_t, int>{} : it->second;
}

// Type 1 takes the pick in hand at the mine, type 2 puts it down. It takes no lock itself, since
// Answer calls it with m_lock already held.
void MineRounds::Action(std::int64_t playerId, int npcId, int type) {
    if (!m_seen)
        return;
    ProtoNetWorkMessage::gs2c_mine_action action;
    action.set_npc_id(npcId);
    action.set_player_id(playerId);
    action.set_hoe_id(kPickItemId);
    action.set_type(type);
    m_seen(playerId, Id(GameCode::cmd_gs2c_mine_action), action);
}

// Moves the start back by a whole round, so the next dig request passes Answer's time check at
// once. False when the role has no round running, which includes a digger whose last round was
// already answered.
bool MineRounds::RoundWaited(std::int64_t playerId) {
    ++m_changes;
    std::lock_guard lock(m_lock);
    const auto it = m_diggers.find(playerId);
    if (it == m_diggers.end() || it->second.roundStart == kNoRound)
        return false;
    it->second.roundStart -= kRoundMs;
    return true;
}

namespace {

void TellHp(int npcId, int hp, const MineRounds::Send& tell) {
    if (!tell)
        return;
    ProtoNetWorkMessage::gs2c_mine_hp told;
    told.set_npc_id(npcId);
    told.set_hp(hp);
    tell(Id(GameCode::cmd_gs2c_mine_hp), told);
}

}  // namespace

// Refills each mine that has been empty for kRegrowMs and tells its new hp. The loop header has no
// increment because erase already yields the next entry.
void MineRounds::Regrow(std::int64_t nowMs, const Send& tell) {
    std::lock_guard lock(m_lock);
    for (auto it = m_emptySince.begin(); it != m_emptySince.end();) {
        // With no known time of emptying, the wait starts at this pass, so such a mine takes a
        // full kRegrowMs from now.
        if (it->second == kEmptySinceUnknown)
            it->second = nowMs;
        if (nowMs - it->second < kRegrowMs) {
            ++it;
            continue;
        }
        ++m_changes;
        m_hp[it->first] = kStartHp;
        TellHp(it->first, kStartHp, tell);
        it = m_emptySince.erase(it);
    }
}

// Returns true for every request it handles, refusals included, and false only for an id that is
// not one of its own. The lock is held throughout, so the hooks, send and tell all run under it.
bool MineRounds::Answer(std::int64_t playerId, int id, const std::string& body, std::int64_t nowMs,
                        const Send& send, const Send& tell) {
    std::lock_guard lock(m_lock);
    switch (static_cast<GameCode>(id)) {
        case GameCode::cmd_c2gs_pre_mine: {
            ProtoNetWorkMessage::c2gs_pre_mine request;
            request.ParseFromString(body);
            ProtoNetWorkMessage::gs2c_pre_mine reply;
            const auto was = m_diggers.find(playerId);
            // Copied out now, because the digger's entry is erased or overwritten below while the
            // old mine is still needed to choose the action shown.
            const int wasAt = was == m_diggers.end() ? 0 : was->second.npcId;
            if (m_beside && !m_beside(playerId, request.npc_id())) {
                m_diggers.erase(playerId);
                reply.set_ret_code(kNotBeside);
                send(Id(GameCode::cmd_gs2c_pre_mine), reply);
                if (wasAt != 0)
                    Action(playerId, wasAt, 2);
                return true;
            }
            const int hp = m_hp.try_emplace(request.npc_id(), kStartHp).first->second;
            // A set code wins over the mine's state; otherwise 2 refuses an empty mine and 0
            // starts the round.
            reply.set_ret_code(m_preCode != 0 ? m_preCode : hp < 1 ? 2 : 0);
            if (reply.ret_code() == 0)
                m_diggers[playerId] = Digger{request.npc_id(), nowMs};
            else
                m_diggers.erase(playerId);
            send(Id(GameCode::cmd_gs2c_pre_mine), reply);
            // The next round at the same mine goes on with the pick already in hand.
            if (reply.ret_code() == 0 && wasAt != request.npc_id())
                Action(playerId, request.npc_id(), 1);
            else if (reply.ret_code() != 0 && wasAt != 0)
                Action(playerId, wasAt, 2);
            return true;
        }
        case GameCode::cmd_c2gs_mine: {
            ProtoNetWorkMessage::c2gs_mine request;
            request.ParseFromString(body);
            const auto it = m_diggers.find(playerId);
            ProtoNetWorkMessage::gs2c_mine reply;
            reply.set_npc_id(request.npc_id());
            bool dug = false, putDown = false;
            // Up to 500 ms early is still accepted: a round started at 10000 can be answered from
            // 10000 + kRoundMs - 500 on.
            if (it == m_diggers.end() || it->second.npcId != request.npc_id() ||
                it->second.roundStart == kNoRound || nowMs - it->second.roundStart < kRoundMs - 500) {
                reply.set_ret_code(3);  // no round of that mine, or too early
                // A failed request also ends the digging, so an early one has to start over with a
                // new round.
                putDown = it != m_diggers.end();
            } else {
                reply.set_ret_code(m_mineCode);
                int& hp = m_hp.try_emplace(request.npc_id(), kStartHp).first->second;
                // A mine with no ore left gives none, though the round is answered.
                dug = m_mineCode == 0 && hp > 0;
                if (dug) {
                    // Ten hp a dig, never below zero: 15 goes to 5, then to 0, and that last dig
                    // brings the gold.
                    hp = std::max(0, hp - 10);
                    if (hp == 0) {
                        m_emptySince.try_emplace(request.npc_id(), nowMs);
                        ProtoNetWorkMessage::mine* gold = reply.add_mines();
                        // The number runs on across all roles and mines, so no two finds share an
                        // id and it can serve as the key in m_carried.
                        gold->set_item_id(m_nextFind++);
                        gold->set_item_data_id(kGoldItemId);
                        m_carried[playerId][gold->item_id()] = kGoldItemId;
                    }
                }
                reply.set_npc_hp(hp);
                reply.set_mine_tired(5);
                // One start pays for one dig. The entry itself stays, so the next start at this
                // mine is recognised as going on and shows no new action.
                it->second.roundStart = kNoRound;
                // Refused, or the vein is empty: the digger's client stops without a word.
                putDown = m_mineCode != 0 || hp == 0;
            }
            if (putDown)
                m_diggers.erase(playerId);
            send(Id(GameCode::cmd_gs2c_mine), reply);
            if (!reply.mines().empty() && m_seen) {
                ProtoNetWorkMessage::gs2c_mine_change change;
                change.set_player_id(playerId);
                change.set_op_type(1);
                *change.mutable_mines() = reply.mines();
                m_seen(playerId, Id(GameCode::cmd_gs2c_mine_change), change);
            }
            if (putDown)
                Action(playerId, request.npc_id(), 2);
            if (dug)
                TellHp(request.npc_id(), reply.npc_hp(), tell);
            if (dug && m_dug)
                m_dug(playerId, kOreItemId, send);
            return true;
        }
        case GameCode::cmd_c2gs_interrupt_mine:
            // Stopping without a digger's entry is accepted silently.
            if (const auto it = m_diggers.find(playerId); it != m_diggers.end()) {
                const int npcId = it->second.npcId;
                m_diggers.erase(it);
                Action(playerId, npcId, 2);
            }
            return true;
        case GameCode::cmd_c2gs_mine_into_bag: {
            ProtoNetWorkMessage::c2gs_mine_into_bag request;
            ProtoNetWorkMessage::gs2c_mine_into_bag reply;
            const bool parsed = request.ParseFromString(body) && request.item_id() != 0;
            // Found gold the role carries goes into its bag now, once; an item already in the bag
            // only hears so.
            auto carried = m_carried.find(playerId);
            // The empty iterator only fills the other branch; isFound tests the same conditions
            // first, so it is never compared.
            const auto found = parsed && carried != m_carried.end() ? carried->second.find(request.item_id())
                                                                    : std::map<std::int64_t, int>::iterator{};
            const bool isFound = parsed && carried != m_carried.end() && found != carried->second.end();
            if (isFound) {
                ProtoNetWorkMessage::gs2c_mine_change change;
                change.set_player_id(playerId);
                change.set_op_type(2);
                ProtoNetWorkMessage::mine* gone = change.add_mines();
                gone->set_item_id(found->first);
                gone->set_item_data_id(found->second);
                // Copied before the erase, which ends the iterator's life, since the keep hook
                // needs it afterwards.
                const int itemId = found->second;
                carried->second.erase(found);
                if (carried->second.empty())
                    m_carried.erase(carried);
                reply.set_ret_code(kInBag);
                send(Id(GameCode::cmd_gs2c_mine_into_bag), reply);
                if (m_keep)
                    m_keep(playerId, itemId, send);
                send(Id(GameCode::cmd_gs2c_mine_change), change);
                if (m_seen)
                    m_seen(playerId, Id(GameCode::cmd_gs2c_mine_change), change);
                return true;
            }
            const bool held = parsed && m_held && m_held(playerId, request.item_id());
            reply.set_ret_code(held ? kInBag : kNoSuchItem);
            send(Id(GameCode::cmd_gs2c_mine_into_bag), reply);
            return true;
        }
        default:
            return false;
    }
}

}  // namespace DevServer
