/*
 * Decides when the payment red dots show. Each reminder is registered under its enum value and
 * computes its answer on every call from the card list, the player's gold, DailyPayData or
 * VIPHelper, keeping nothing itself.
 */
#include "pay/ZRedDotPayReminders.h"

#include <cstdint>

#include "helpers/GameHelpers.h"
#include "pay/DailyPayData.h"
#include "pay/VIPCardManager.h"
#include "pay/VIPHelper.h"
#include "ui/reddot/ZRedDotMgr.h"
#include "world/player/PlayerData.h"

namespace RedDot {

ORRIN_REGISTER {
    ZRedDotMgr::RegisterReminder<ZRedDotVIPCardReminder>(ZRedDotEnum::VIPCard);
    ZRedDotMgr::RegisterReminder<ZRedDotDailyPay>(ZRedDotEnum::RechargeDailyPay);
    ZRedDotMgr::RegisterReminder<ZRedDotVip>(ZRedDotEnum::VIP);
    ZRedDotMgr::RegisterReminder<ZRedDotVip>(ZRedDotEnum::RechargeVipReward);
}

bool ZRedDotVIPCardReminder::CanBuyCard() const {
    // The first card not bought settles the answer. With 100 gold and unbought cards at 300 and
    // then 50, the result is false; with no unbought card it is false too.
    for (const VIPCardMode& card : VIPCardManager::instance().VipCardList)
        if (!card.m_isBuy)
            return static_cast<std::int64_t>(GameHelpers::playerData().m_gold) >= card.m_price;
    return false;
}

bool ZRedDotVIPCardReminder::CheckDotState() {
    return VIPCardManager::instance().CanTakeReward() || CanBuyCard();
}

bool ZRedDotDailyPay::CheckDotState() {
    return DailyPayData::CurrentLevel == DailyPayData::MaxLevel ||
           DailyPayData::CurrentLevel < DailyPayData::Level;
}

bool ZRedDotVip::CheckDotState() {
    return VIPHelper::instance().PerVipGet();
}

}  // namespace RedDot
