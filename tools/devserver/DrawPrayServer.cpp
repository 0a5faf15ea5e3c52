#include "DrawPrayServer.h"
#include "GameCodeId.h"

#include "protocol/MessageId.h"
#include "protocol/block_27xxx.pb.h"
#include "protocol/block_320xx.pb.h"

namespace DevServer {

namespace {

using ProtoNetWorkMessage::GameCode;

constexpr int kCritical = 2;

void Record(ProtoNetWorkMessage::pray_data_info* r, int type, const DrawPrayServer::Pray& p) {
    r->set_type(type);
    r->set_times(p.times);
    r->set_cost_num(static_cast<std::int32_t>(DrawPrayServer::PriceOf(p)));
    r->set_item_num(type == 2 ? 500 : 10000);
    r->set_need_times(p.needTimes);
    r->set_crit_num(kCritical);
}

}  // namespace

std::int64_t DrawPrayServer::PriceOf(const Pray& p) {
    return p.times == 1 ? 0 : kPrayPrice;
}

std::int64_t DrawPrayServer::YieldOf(int type, const Pray& p) {
    // The pray after the count runs down is the critical one the page announces.
    return (type == 2 ? 500 : 10000) * (p.needTimes <= 1 ? kCritical : 1);
}

void DrawPrayServer::SetPay(Pay pay) {
    std::lock_guard lock(m_lock);
    m_pay = std::move(pay);
}

DrawPrayServer::Pray DrawPrayServer::Of(std::int64_t role, int type) {
    std::lock_guard lock(m_lock);
    return m_prays[{role, type}];
}

bool DrawPrayServer::Handle(std::int64_t role, int id, const std::string& body, const Send& send) {
    switch (static_cast<GameCode>(id)) {
        case GameCode::cmd_c2gs_lucky_turntable: {
            ProtoNetWorkMessage::c2gs_lucky_turntable request;
            if (!request.ParseFromString(body))
                return true;
            if (request.type() == 0)
                return true;
            ProtoNetWorkMessage::gs2c_lucky_turntable reply;
            if (request.type() < 1 || request.type() > 3) {
                reply.set_ret_code(kBadKind);
            } else {
                const int draws = request.type() == 3 ? 10 : 1;
                // Coins and experience in turn, as the sample items stand for them.
                constexpr int kPrizes[] = {80000001, 80000005};
                for (int i = 0; i < draws; ++i) {
                    auto* item = reply.add_item_data_ids();
                    item->set_item_data_id(kPrizes[i % 2]);
                    item->set_cnt(1 + i % 2);
                }
            }
            send(Id(GameCode::cmd_gs2c_lucky_turntable), reply);
            return true;
        }
        case GameCode::cmd_c2gs_pray_data: {
            ProtoNetWorkMessage::gs2c_pray_data reply;
            std::lock_guard lock(m_lock);
            for (int type : {1, 2})
                Record(reply.add_data(), type, m_prays[{role, type}]);
            send(Id(GameCode::cmd_gs2c_pray_data), reply);
            return true;
        }
        case GameCode::cmd_c2gs_pray_rewards: {
            ProtoNetWorkMessage::c2gs_pray_rewards request;
            ProtoNetWorkMessage::gs2c_pray_rewards reply;
            std::lock_guard lock(m_lock);
            if (!request.ParseFromString(body) || (request.type() != 1 && request.type() != 2)) {
                reply.set_ret_code(1);
            } else if (Pray& p = m_prays[{role, request.type()}]; p.times > kMaxPrays) {
                reply.set_ret_code(2);
            } else if (m_pay && !m_pay(role, request.type(), PriceOf(p), YieldOf(request.type(), p), send)) {
                reply.set_ret_code(3);  // short of the price
            } else {
                ++p.times;
                p.needTimes = p.needTimes <= 1 ? 3 : p.needTimes - 1;
                Record(reply.add_data(), request.type(), p);
            }
            send(Id(GameCode::cmd_gs2c_pray_rewards), reply);
            return true;
        }
        default:
            return false;
    }
}

}  // namespace DevServer
