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
    // payment. A reply that may answer another order is refused: one while no order waits, one
    // while any other order may still be answered, and an order already handed on.
    void Pay(const ProtoNetWorkMessage::gs2c_recharge& reply);
    void PaySdk(const UserPayInfo& order, const Zenfold::SDK::GameInfo& role, const ::Pay& item);
    // The wait for the order's reply has ended (ordering re-opened): its item is dropped, and the
    // reply may still come.
    void GiveUpOrder();
    // An accepted reconnect: the old connection's replies never come, so nothing waits any more.
    void ForgetWaiting();
    // A new entry into the world: also forgets the orders handed on.
    void ClearOrders();
    std::size_t WaitingOrders() const;
    // Orders placed and unanswered whose item is not known any more; each may still be answered.
    std::size_t GivenUpOrders() const;

    // How long an unanswered order is taken to be still answerable; a reply later than this is
    // not looked for.
    static constexpr double kAnswerBound = 120;

    // The extension text the channel passes back to the game server with its notification.
    static std::string MakeExt(std::int64_t roleId, std::int64_t userId, int serverId, int payId,
                               std::int64_t orderId, const std::string& ip);

private:
    struct Unanswered {
        double until;                 // real seconds; past it the reply is no longer looked for
        std::shared_ptr<::Pay> item;  // null once given up or in doubt
    };
    // Drops the orders past the bound.
    void Expire();

    // The reply names only the order id, not the item, so a reply is paid only while its order is
    // the one order that may still be answered. Every order of this connection placed and not
    // answered is here, oldest first; only the last may still carry its item.
    std::deque<Unanswered> m_unanswered;
    // The last orders handed to the channel, so a repeated reply does not pay twice.
    std::deque<std::int64_t> m_paidOrders;
};
