/*
 * Passes five server messages on to the payment state and keeps nothing itself. The pay list goes
 * to VipPayManager, the order reply to GlobalPayData and the pay type into a global. The two
 * booked-payment messages share OnRechargeSuccess, which adds the player's current id, gold and
 * level and writes the SDK's pay log.
 */
#include "pay/PayProcessers.h"

#include <algorithm>
#include <climits>
#include <string>

#include "core/Define.h"
#include "core/Finder.h"
#include "core/GameGlobalData.h"
#include "helpers/GameHelpers.h"
#include "login/sdk/ZSDKManager.h"
#include "pay/GlobalPayData.h"
#include "pay/VipPayManager.h"
#include "world/units/GameCharacterInfo.h"
#include "world/units/GamePlayerInfo.h"

ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_get_pay_list);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_recharge);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processerls2c_pay_type);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_pay_time);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_pay_rebate);

namespace NetWorkMessage {

void Processergs2c_get_pay_list::process() {
    VipPayManager::instance().Init(*m_ProtoObj);
}

void Processergs2c_recharge::process() {
    GlobalPayData::instance().Pay(*m_ProtoObj);
}

void Processerls2c_pay_type::process() {
    GameGlobalData::s_paytype = m_ProtoObj->pay_type();
}

void Processergs2c_pay_time::process() {
    PayReports::OnRechargeSuccess(m_ProtoObj->pay_order(), m_ProtoObj->pay_count(),
                                  m_ProtoObj->rebate_count());
}

void Processergs2c_pay_rebate::process() {
    PayReports::OnRechargeSuccess(m_ProtoObj->pay_order(), m_ProtoObj->pay_count(),
                                  m_ProtoObj->rebate_count());
}

}  // namespace NetWorkMessage

namespace PayReports {

void OnRechargeSuccess(const std::string& payOrder, std::int32_t payCount, std::int32_t rebateCount) {
    auto& sdk = Zenfold::SDK::ZSDKManager::instance();
    const GamePlayerInfo& info = GameHelpers::playerInfo();
    // In 64 bits: a hostile count must not overflow into a small price.
    const std::int64_t price = std::int64_t{payCount} * 100;
    // The price is 100 per counted unit, so a count of 6 is logged as 600. The narrowing to int is
    // exact because the clamp comes first: a count of 30000000 gives 3000000000 and is logged as
    // 2147483647.
    sdk.SendPayLog(std::to_string(info.m_ID), info.m_totalGold, info.m_level, Define::ClientVersionUI(),
                   payOrder, sdk.GetPayName(),
                   static_cast<int>(std::clamp<std::int64_t>(price, INT32_MIN, INT32_MAX)), "yuanbao",
                   rebateCount);
}

}  // namespace PayReports
