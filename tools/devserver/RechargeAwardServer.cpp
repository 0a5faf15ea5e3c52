#include "RechargeAwardServer.h"

#include "protocol/GameCode.h"
#include "protocol/block_20xxx.pb.h"
#include "protocol/block_21xxx.pb.h"

namespace DevServer {

namespace {

using ProtoNetWorkMessage::GameCode;

int Id(GameCode code) {
    return static_cast<int>(code);
}

constexpr int kVariantFirstPay = 5;
// Tier 0 reached and its prize taken.
constexpr std::int32_t kFirstPayTaken = 0b11;
constexpr int kRefused = 1;

}  // namespace

const std::map<int, RechargeAwardServer::Level>& RechargeAwardServer::Levels() {
    static const std::map<int, Level> kLevels{
        {1, {1, 10, "80000001,2,0"}}, {2, {2, 50, "80000002,1,0"}}, {3, {3, 100, "80000001,5,0"}}};
    return kLevels;
}

int RechargeAwardServer::DayTotal(std::int64_t role) {
    // The pay server keeps hundredths of the price unit.
    return static_cast<int>(m_pay.AccountOf(role).total / 100);
}

void RechargeAwardServer::SendDayState(std::int64_t role, Claims& claims, const PayServer::Send& send) {
    if (!claims.tableSent) {
        ProtoNetWorkMessage::gs2c_daily_recharge_data table;
        for (const auto& [id, level] : Levels()) {
            auto* row = table.add_data();
            row->set_id(level.id);
            row->set_total(level.total);
            row->set_rewards(level.rewards);
        }
        send(Id(GameCode::cmd_gs2c_daily_recharge_data), table);
        claims.tableSent = true;
    }
    ProtoNetWorkMessage::gs2c_daily_recharge_info info;
    info.set_daily_money(DayTotal(role));
    info.set_daily_reward_id(claims.dailyClaimed);
    send(Id(GameCode::cmd_gs2c_daily_recharge_info), info);
}

bool RechargeAwardServer::Handle(std::int64_t role, int id, const std::string& body,
                                 const PayServer::Send& send) {
    if (id == Id(GameCode::cmd_c2gs_daily_recharge_info)) {
        std::lock_guard<std::mutex> lock(m_lock);
        SendDayState(role, m_claims[role], send);
        return true;
    }
    if (id == Id(GameCode::cmd_c2gs_daily_recharge_reward)) {
        ProtoNetWorkMessage::c2gs_daily_recharge_reward request;
        if (!request.ParseFromString(body))
            return true;
        std::lock_guard<std::mutex> lock(m_lock);
        Claims& claims = m_claims[role];
        const auto level = Levels().find(request.daily_reward_id());
        const bool next = request.daily_reward_id() == claims.dailyClaimed + 1;
        const bool reached = level != Levels().end() && DayTotal(role) >= level->second.total;
        ProtoNetWorkMessage::gs2c_daily_recharge_reward reply;
        reply.set_ret_code(next && reached ? 0 : kRefused);
        if (next && reached)
            claims.dailyClaimed = request.daily_reward_id();
        send(Id(GameCode::cmd_gs2c_daily_recharge_reward), reply);
        if (reply.ret_code() == 0)
            SendDayState(role, claims, send);
        return true;
    }
    if (id == Id(GameCode::cmd_c2gs_get_first_pay_award)) {
        ProtoNetWorkMessage::c2gs_get_first_pay_award request;
        if (!request.ParseFromString(body))
            return true;
        std::lock_guard<std::mutex> lock(m_lock);
        Claims& claims = m_claims[role];
        // No reply message: a refused claim is simply not booked.
        if (request.id() != 1 || claims.firstTaken || m_pay.AccountOf(role).total == 0)
            return true;
        claims.firstTaken = true;
        ProtoNetWorkMessage::gs2c_variant_data_set variants;
        variants.set_variant_type(1);
        auto* v = variants.add_variant_list();
        v->set_index(kVariantFirstPay);
        v->set_value(kFirstPayTaken);
        send(Id(GameCode::cmd_gs2c_variant_data_set), variants);
        return true;
    }
    return false;
}

}  // namespace DevServer
