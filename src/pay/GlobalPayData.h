#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>

#include "core/SingleInstance.h"
#include "login/sdk/ZSDK.h"
#include "pay/Pay.h"
#include "pay/UserPayInfo.h"

namespace ProtoNetWorkMessage {
class gs2c_recharge;
}

// The orders placed and not yet answered, and the turn of the server's order reply into the channel
// SDK's payment.
class GlobalPayData : public SingleInstance::SingleInstance<GlobalPayData> {
public:
    // An order request for the item has gone out: it waits for its reply as long as its
    // connection lives.
    void SetPay(std::shared_ptr<::Pay> item);
    // Builds the order and role records for the item of the waiting order and starts the SDK's
    // payment. The reply names only the order id, so it is paid only when it can answer no other
    // order: one order unanswered, and no other unanswered beside it since the last time none
    // was. Any other reply is refused and logged; the player is told the order did not go through
    // only when an order of theirs waited.
    void Pay(const ProtoNetWorkMessage::gs2c_recharge& reply);
    void PaySdk(const UserPayInfo& order, const Zenfold::SDK::GameInfo& role, const ::Pay& item);
    // The connection that carried the orders is gone (an accepted reconnect): their replies never
    // come, so nothing waits any more.
    void ForgetWaiting();
    // A new entry into the world: also forgets the orders handed on.
    void ClearOrders();
    // Orders placed on this connection and not answered yet.
    std::size_t UnansweredOrders() const { return m_unanswered; }
    // The one unanswered order's reply will be paid as its item.
    bool ReplyPairs() const { return m_unanswered == 1 && m_item != nullptr; }

    // What the player is told of a refused reply: the order did not go through.
    static constexpr int kOrderNotThroughText = 3601003;

    // The extension text the channel passes back to the game server with its notification.
    static std::string MakeExt(std::int64_t roleId, std::int64_t userId, int serverId, int payId,
                               std::int64_t orderId, const std::string& ip);

private:
    // Tells the recharge page whether an order waits, and re-opens ordering once none does.
    void Unanswered(std::size_t count);
    void Refuse(std::int64_t orderId, const char* why, bool tell);

    std::size_t m_unanswered = 0;
    // The item of the one unanswered order; dropped for good (until none is unanswered) once a
    // second order went out beside it, since either reply could come first.
    std::shared_ptr<::Pay> m_item;
    // The last orders handed to the channel, so a repeated reply does not pay twice.
    std::deque<std::int64_t> m_paidOrders;
};
