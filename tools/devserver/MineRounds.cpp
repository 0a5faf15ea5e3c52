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

int MineRounds::MineHp(int npcId) {
    ++m_changes;
    std::lock_guard lock(m_lock);
    return m_hp.try_emplace(npcId, kStartHp).first->second;
}

void MineRounds::SetDug(Dug dug) {
    std::lock_guard lock(m_lock);
    m_dug = std::move(dug);
}

void MineRounds::SetHeld(Held held) {
    std::lock_guard lock(m_lock);
    m_held = std::move(held);
}

void MineRounds::SetBeside(Beside beside) {
    std::lock_guard lock(m_lock);
    m_beside = std::move(beside);
}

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

void MineRounds::Regrow(std::int64_t nowMs, const Send& tell) {
    std::lock_guard lock(m_lock);
    for (auto it = m_emptySince.begin(); it != m_emptySince.end();) {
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

bool MineRounds::Answer(std::int64_t playerId, int id, const std::string& body, std::int64_t nowMs,
                        const Send& send, const Send& tell) {
    std::lock_guard lock(m_lock);
    switch (static_cast<GameCode>(id)) {
        case GameCode::cmd_c2gs_pre_mine: {
            ProtoNetWorkMessage::c2gs_pre_mine request;
            request.ParseFromString(body);
            ProtoNetWorkMessage::gs2c_pre_mine reply;
            if (m_beside && !m_beside(playerId, request.npc_id())) {
                m_diggers.erase(playerId);
                reply.set_ret_code(kNotBeside);
                send(Id(GameCode::cmd_gs2c_pre_mine), reply);
                return true;
            }
            const int hp = m_hp.try_emplace(request.npc_id(), kStartHp).first->second;
            reply.set_ret_code(m_preCode != 0 ? m_preCode : hp < 1 ? 2 : 0);
            if (reply.ret_code() == 0)
                m_diggers[playerId] = Digger{request.npc_id(), nowMs};
            send(Id(GameCode::cmd_gs2c_pre_mine), reply);
            return true;
        }
        case GameCode::cmd_c2gs_mine: {
            ProtoNetWorkMessage::c2gs_mine request;
            request.ParseFromString(body);
            const auto it = m_diggers.find(playerId);
            ProtoNetWorkMessage::gs2c_mine reply;
            reply.set_npc_id(request.npc_id());
            bool dug = false;
            if (it == m_diggers.end() || it->second.npcId != request.npc_id() ||
                it->second.roundStart == kNoRound || nowMs - it->second.roundStart < kRoundMs - 500) {
                reply.set_ret_code(3);  // no round of that mine, or too early
            } else {
                reply.set_ret_code(m_mineCode);
                int& hp = m_hp.try_emplace(request.npc_id(), kStartHp).first->second;
                // A mine with no ore left gives none, though the round is answered.
                dug = m_mineCode == 0 && hp > 0;
                if (dug) {
                    hp = std::max(0, hp - 10);
                    if (hp == 0)
                        m_emptySince.try_emplace(request.npc_id(), nowMs);
                }
                reply.set_npc_hp(hp);
                reply.set_mine_tired(5);
                it->second.roundStart = kNoRound;
            }
            send(Id(GameCode::cmd_gs2c_mine), reply);
            if (dug)
                TellHp(request.npc_id(), reply.npc_hp(), tell);
            if (dug && m_dug)
                m_dug(playerId, kOreItemId, send);
            return true;
        }
        case GameCode::cmd_c2gs_interrupt_mine:
            m_diggers.erase(playerId);
            return true;
        case GameCode::cmd_c2gs_mine_into_bag: {
            ProtoNetWorkMessage::c2gs_mine_into_bag request;
            ProtoNetWorkMessage::gs2c_mine_into_bag reply;
            const bool held = request.ParseFromString(body) && request.item_id() != 0 && m_held &&
                              m_held(playerId, request.item_id());
            reply.set_ret_code(held ? kInBag : kNoSuchItem);
            send(Id(GameCode::cmd_gs2c_mine_into_bag), reply);
            return true;
        }
        default:
            return false;
    }
}

}  // namespace DevServer
