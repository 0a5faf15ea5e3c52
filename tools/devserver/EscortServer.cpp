/*
 * Runs one carriage escort per role as a small state machine: 0 none, 1 under way, 2 arrived with
 * its prize waiting. A request moves 0 to 1, Arrive moves 1 to 2, and a paid prize goes back to 0
 * with the count raised. The callbacks and sends in Handle run while m_lock is held, so they must
 * not call back into a locking method of this server.
 */
#include "EscortServer.h"
#include "DailyActivityServer.h"
#include "FrameLog.h"
#include "GameCodeId.h"

#include "protocol/MessageId.h"
#include "protocol/block_26xxx.pb.h"

namespace DevServer {

namespace {

using ProtoNetWorkMessage::GameCode;

}  // namespace

EscortServer::Escort EscortServer::Of(std::int64_t role) {
    std::lock_guard lock(m_lock);
    // Asking about an unknown role creates its empty record.
    return m_escorts[role];
}

// Takes no lock itself; the caller holds it.
void EscortServer::Info(std::int64_t role, const Escort& e, const Send& send) const {
    ProtoNetWorkMessage::gs2c_yabiaoinfo_ret info;
    info.set_finishnum(e.done);
    info.set_state(e.state == 0 ? 0 : e.kind);
    info.set_carstate(e.state);
    // A carriage that could not be placed still needs an id, so one is made from the role: role 5
    // gives 880005.
    info.set_carid(e.state == 0 ? 0 : e.carriage != 0 ? e.carriage : kCarriageBase + role);
    send(Id(GameCode::cmd_gs2c_yabiaoinfo_ret), info);
}

bool EscortServer::Arrive(std::int64_t role, const Send& send) {
    std::lock_guard lock(m_lock);
    Escort& e = m_escorts[role];
    if (e.state != 1)
        return false;
    e.state = 2;
    Info(role, e, send);
    return true;
}

bool EscortServer::Handle(std::int64_t role, int id, const std::string& body, const Send& send,
                          const Spawn& spawn, const Prize& prize, const Pay& pay) {
    switch (static_cast<GameCode>(id)) {
        case GameCode::cmd_c2gs_yabiaoinfo: {
            std::lock_guard lock(m_lock);
            Info(role, m_escorts[role], send);
            return true;
        }
        case GameCode::cmd_c2gs_req_yabiao: {
            ProtoNetWorkMessage::c2gs_req_yabiao request;
            ProtoNetWorkMessage::gs2c_req_yabiao_ret reply;
            std::lock_guard lock(m_lock);
            Escort& e = m_escorts[role];
            // The price is asked last, so nothing is taken for a bad kind or while an escort runs.
            // A result left unset reads as 0, which means accepted.
            if (!request.ParseFromString(body) || request.type() < 1 || request.type() > 4) {
                reply.set_result(6);
            } else if (e.state != 0) {
                reply.set_result(4);
            } else if (pay && !pay(request.type())) {
                reply.set_result(kCannotPay);
            } else {
                e.kind = request.type();
                e.state = 1;
                e.carriage = spawn ? spawn() : 0;
            }
            send(Id(GameCode::cmd_gs2c_req_yabiao_ret), reply);
            if (reply.result() == 0)
                Info(role, e, send);
            return true;
        }
        case GameCode::cmd_c2gs_req_yabiao_prize: {
            ProtoNetWorkMessage::gs2c_req_yabiao_prize_ret reply;
            std::lock_guard lock(m_lock);
            Escort& e = m_escorts[role];
            if (e.state < 2) {
                reply.set_result(2);
            } else if (prize && !prize(e.kind)) {
                reply.set_result(1);
            } else {
                // The escort is reported over first, so the claim's answer meets today's count.
                e = Escort{e.done + 1, 0, 0, 0};
                Info(role, e, send);
            }
            send(Id(GameCode::cmd_gs2c_req_yabiao_prize_ret), reply);
            if (reply.result() == 0)
                DailyActivityServer::Instance().Escorted(role, FrameLog::NowMs(), send);
            return true;
        }
        default:
            return false;
    }
}

}  // namespace DevServer
