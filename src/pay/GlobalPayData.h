#pragma once

#include <memory>
#include <string>

#include "core/SingleInstance.h"
#include "login/sdk/ZSDK.h"
#include "pay/Pay.h"
#include "pay/UserPayInfo.h"

namespace ProtoNetWorkMessage {
class gs2c_recharge;
}

// The item of the order being placed, and the turn of the server's order reply into the channel
// SDK's payment.
class GlobalPayData : public SingleInstance::SingleInstance<GlobalPayData> {
public:
    void SetPay(std::shared_ptr<Pay> item) { pay = std::move(item); }
    // Builds the order and role records for the remembered item and starts the SDK's payment.
    void Pay(const ProtoNetWorkMessage::gs2c_recharge& reply);
    void PaySdk(const UserPayInfo& order, const Zenfold::SDK::GameInfo& role);

    // The extension text the channel passes back to the game server with its notification.
    static std::string MakeExt(std::int64_t roleId, std::int64_t userId, int serverId, int payId,
                               std::int64_t orderId, const std::string& ip);

    std::shared_ptr<::Pay> pay;
};
