#pragma once

#include "core/SingleInstance.h"

// The payment road's manager.
class VipPayManager : public SingleInstance::SingleInstance<VipPayManager> {
public:
    // A new payment request may be sent.
    bool m_canGoPay = true;

    // The highest VIP level: one less than the number of VIP rows.
    static int GetMaxVipLv();
};
