#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/SingleInstance.h"
#include "pay/FirstPayData.h"

enum class eVipAwardStateType : int { CantGet = 0, CanGet = 1, IsGet = 2 };

// The award of one VIP level: its level gift and its daily gift.
struct VipData {
    eVipAwardStateType state = eVipAwardStateType::CantGet;
    eVipAwardStateType dailyState = eVipAwardStateType::CantGet;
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

    static constexpr int kLevels = 16;
    // The distinguished-guest state.
    std::int32_t guestState = 0;
    // Today's daily gift is taken (setting it tells the VIP windows).
    bool DailyGet() const { return m_dailyGet; }
    void set_DailyGet(bool v);
    // Level gifts taken: bit L - 1 for level L.
    void InitGetAward(std::int32_t state);
    // 1: today's daily gift is still open for every level reached; anything else: taken.
    void InitGetDailyAward(std::int32_t state);
    // The first-recharge tiers, two bits each (reached, taken); only tier 0 is read elsewhere.
    void SetFirstPayAward(std::int32_t state);
    // The double first-recharge bits over pay ids.
    void RefshPayListFirstSingle(std::int32_t state);
    FistPayPrizeState_Type PayState(int tier) const { return m_payStates[static_cast<std::size_t>(tier)]; }

private:
    void EnsureLevels();
    bool m_dailyGet = false;
    std::array<FistPayPrizeState_Type, 2> m_payStates{FistPayPrizeState_Type::Cant,
                                                      FistPayPrizeState_Type::Cant};
};
