#pragma once

#include <memory>

#include "core/SingleInstance.h"
#include "pay/FirstPayData.h"

// The per-role VIP and recharge state.
class VIPHelper : public SingleInstance::SingleInstance<VIPHelper> {
public:
    // The first-recharge offer, or none.
    FirstPayData* FirstpayPrizeData() { return m_firstPay.get(); }

    std::unique_ptr<FirstPayData> m_firstPay;
};
