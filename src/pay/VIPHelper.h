#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/SingleInstance.h"
#include "pay/FirstPayData.h"

enum class eVipAwardStateType : int { CantGet = 0, CanGet = 1, IsGet = 2 };

// The award of one VIP level.
struct VipData {
    eVipAwardStateType state = eVipAwardStateType::CantGet;
};

// The per-role VIP and recharge state.
class VIPHelper : public SingleInstance::SingleInstance<VIPHelper> {
public:
    // The first-recharge offer, or none.
    FirstPayData* FirstpayPrizeData() { return m_firstPay.get(); }

    std::unique_ptr<FirstPayData> m_firstPay;

    // Indexed by VIP level.
    std::vector<VipData> Datas;
    // Tells the VIP windows to refresh, then whether some level's award can be claimed.
    bool PerVipGet();
    // The VipDef row id (the recharge total that reaches it) of a VIP level; 0 when absent.
    static std::int32_t GetID(std::int32_t vipLevel);
};
