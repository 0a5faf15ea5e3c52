#pragma once

#include <cstdint>

#include "core/SingleInstance.h"

// The payment road's manager.
class VipPayManager : public SingleInstance::SingleInstance<VipPayManager> {
public:
    // A new payment request may be sent.
    bool m_canGoPay = true;
    // The payment platform of the player's pay list; single-recharge tiers are listed per platform.
    std::int32_t m_payPlatform = 0;
    std::int32_t PayPlatform() const { return m_payPlatform; }

    // The highest VIP level: one less than the number of VIP rows.
    static int GetMaxVipLv();
};
