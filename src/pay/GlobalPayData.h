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
    // An order request for the item has gone out: it waits for its reply.
    void SetPay(std::shared_ptr<::Pay> item);
    // Builds the order and role records for the item of the order this reply answers and starts
    // the SDK's payment; a reply that answers no waiting order, or an order already handed on, is
    // dropped.
    void Pay(const ProtoNetWorkMessage::gs2c_recharge& reply);
    void PaySdk(const UserPayInfo& order, const Zenfold::SDK::GameInfo& role, const ::Pay& item);
    // Forgets the waiting orders: their replies went with the old connection.
    void ClearOrders();
    std::size_t WaitingOrders() const { return m_waiting.size(); }

    // The extension text the channel passes back to the game server with its notification.
    static std::string MakeExt(std::int64_t roleId, std::int64_t userId, int serverId, int payId,
                               std::int64_t orderId, const std::string& ip);

private:
    // The reply names only the order id, not the item: one connection answers in the order sent,
    // so the oldest waiting order is the one a new reply answers.
    std::deque<std::shared_ptr<::Pay>> m_waiting;
    // The last orders handed to the channel, so a repeated reply does not pay twice.
    std::deque<std::int64_t> m_paidOrders;
};
