/*
 * Keeps each role's guard experience that still waits to be claimed, and answers two requests:
 * claiming it and finishing a copy at once. The methods here that touch the amount push the
 * resulting total, not the difference, so a claim that paid nothing simply repeats the old figure.
 * Payment and copy rewards are left to callbacks. These and `send` run while m_lock is held, so
 * none of them may call back into this object on the same thread.
 */
#include "NpcServer.h"
#include "GameCodeId.h"

#include <algorithm>

#include "protocol/MessageId.h"
#include "protocol/block_13xxx.pb.h"
#include "protocol/block_320xx.pb.h"

namespace DevServer {

namespace {

using ProtoNetWorkMessage::GameCode;

void PushGuardExp(std::int64_t exp, const NpcServer::Send& send) {
    ProtoNetWorkMessage::gs2c_guard_exp push;
    push.set_exp(exp);
    send(Id(GameCode::cmd_gs2c_guard_exp), push);
}

}  // namespace

std::int64_t& NpcServer::GuardExp(std::int64_t role) {
    // The first look at a role stores the start amount; later ones find what is there, 0 included,
    // so a role that has claimed does not start over. The reference points into the map, so use it
    // only under m_lock.
    return m_guardExp.try_emplace(role, kStartGuardExp).first->second;
}

void NpcServer::PushAfterEntry(std::int64_t role, const Send& send) {
    std::lock_guard lock(m_lock);
    PushGuardExp(GuardExp(role), send);
}

void NpcServer::Guarded(std::int64_t role, std::int64_t exp, const Send& send) {
    std::lock_guard lock(m_lock);
    std::int64_t& waiting = GuardExp(role);
    // A negative gain counts as 0, so the total cannot shrink here.
    waiting += std::max<std::int64_t>(exp, 0);
    PushGuardExp(waiting, send);
}

void NpcServer::Cleared(std::int64_t role, const Send& send) {
    std::lock_guard lock(m_lock);
    GuardExp(role) = 0;
    PushGuardExp(0, send);
}

bool NpcServer::Handle(std::int64_t role, int id, const std::string& body, const Send& send) {
    std::lock_guard lock(m_lock);
    switch (static_cast<GameCode>(id)) {
        case GameCode::cmd_c2gs_receive_guard_exp: {
            ProtoNetWorkMessage::c2gs_receive_guard_exp request;
            std::int64_t& exp = GuardExp(role);
            // Only the report that follows tells the client what is left.
            if (request.ParseFromString(body) && request.type() >= 1 && exp > 0 &&
                (!m_payGuard || m_payGuard(role, request.type(), exp, send)))
                exp = 0;
            PushGuardExp(exp, send);
            return true;
        }
        case GameCode::cmd_c2gs_onekey_finish_single_copy: {
            ProtoNetWorkMessage::c2gs_onekey_finish_single_copy request;
            ProtoNetWorkMessage::gs2c_onekey_finish_single_copy reply;
            const bool ok = request.ParseFromString(body) && (request.type() == 1 || request.type() == 2) &&
                            request.copy_id() > 0;
            // A request that fails the checks is refused without reaching the callback.
            reply.set_code(!ok        ? kRefused
                           : m_finish ? m_finish(role, request.type(), request.copy_id(), send)
                                      : kFinished);
            send(Id(GameCode::cmd_gs2c_onekey_finish_single_copy), reply);
            return true;
        }
        default:
            return false;
    }
}

}  // namespace DevServer
