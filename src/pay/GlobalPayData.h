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
    // Builds the order and role records for the item of the waiting order and starts the SDK's
    // payment. A reply that may answer another order is refused: one while no order waits, one that
    // may be the late answer of an order given up, and an order already handed on.
    void Pay(const ProtoNetWorkMessage::gs2c_recharge& reply);
    void PaySdk(const UserPayInfo& order, const Zenfold::SDK::GameInfo& role, const ::Pay& item);
    // The wait for the order's reply has ended (ordering re-opened): its item is dropped, and the
    // reply may still come.
    void GiveUpOrder();
    // An accepted reconnect: the old connection's replies never come, so nothing waits any more.
    void ForgetWaiting();
    // A new entry into the world: also forgets the orders handed on.
    void ClearOrders();
    std::size_t WaitingOrders() const { return m_waiting ? 1 : 0; }
    std::size_t GivenUpOrders() const { return m_givenUp; }

    // The extension text the channel passes back to the game server with its notification.
    static std::string MakeExt(std::int64_t roleId, std::int64_t userId, int serverId, int payId,
                               std::int64_t orderId, const std::string& ip);

private:
    // The reply names only the order id, not the item, so only one order may wait at a time: the
    // one-order flag keeps a second from going out, and re-opening ordering gives the first up.
    std::shared_ptr<::Pay> m_waiting;
    // Orders given up unanswered on this connection: a reply may still come for each, and pairing
    // it with a later item would pay the wrong item under the server's order.
    std::size_t m_givenUp = 0;
    // The last orders handed to the channel, so a repeated reply does not pay twice.
    std::deque<std::int64_t> m_paidOrders;
};
