#include "pay/VIPHelper.h"

#include "config/tables/PaymentShops.h"
#include "helpers/GameHelpers.h"
#include "pay/DailyPayData.h"
#include "pay/VipPayManager.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIVipPrepaidBroadcastEvent.h"
#include "world/player/PlayerData.h"

bool VIPHelper::PerVipGet() {
    UIEM::instance().OnEvent(UIEventEnum::VipReminder);
    for (const VipData& data : Datas)
        if (data.state == eVipAwardStateType::CanGet)
            return true;
    return false;
}

std::int32_t VIPHelper::GetID(std::int32_t vipLevel) {
    for (const auto& [id, row] : VipDefManagerInstance::instance().data())
        if (row.m_viplevel == vipLevel)
            return id;
    return 0;
}

void VIPHelper::EnsureLevels() {
    if (Datas.size() < static_cast<std::size_t>(kLevels))
        Datas.resize(kLevels);
}

void VIPHelper::set_DailyGet(bool v) {
    m_dailyGet = v;
    UIEM::instance().OnEvent(UIEventEnum::VipReminder);
}

void VIPHelper::InitGetAward(std::int32_t state) {
    EnsureLevels();
    const std::int32_t vip = GameHelpers::playerData().m_vipLevel;
    for (int level = 1; level < kLevels; ++level) {
        const std::int32_t bit = 1 << (level - 1);
        VipData& data = Datas[static_cast<std::size_t>(level)];
        data.state = (state & bit) == bit ? eVipAwardStateType::IsGet : eVipAwardStateType::CantGet;
        const VipDef* row = VipDefManagerInstance::instance().GetDataByID(GetID(level));
        if (row && data.state != eVipAwardStateType::IsGet)
            data.state = vip >= row->m_viplevel ? eVipAwardStateType::CanGet : eVipAwardStateType::CantGet;
    }
}

void VIPHelper::InitGetDailyAward(std::int32_t state) {
    EnsureLevels();
    set_DailyGet(state != 1);
    const std::int32_t vip = GameHelpers::playerData().m_vipLevel;
    for (int level = 1; level < kLevels; ++level)
        Datas[static_cast<std::size_t>(level)].dailyState = state != 1     ? eVipAwardStateType::IsGet
                                                            : level <= vip ? eVipAwardStateType::CanGet
                                                                           : eVipAwardStateType::CantGet;
    UIEM::instance().OnEvent(UIEventEnum::VipReminder);
}

void VIPHelper::SetFirstPayAward(std::int32_t state) {
    for (int tier = 0; tier < 2; ++tier) {
        const bool reached = (state >> (2 * tier) & 1) != 0;
        const bool taken = (state >> (2 * tier + 1) & 1) != 0;
        m_payStates[static_cast<std::size_t>(tier)] = !reached ? FistPayPrizeState_Type::Cant
                                                      : taken  ? FistPayPrizeState_Type::Yet
                                                               : FistPayPrizeState_Type::Can;
    }
    if (m_payStates[0] == FistPayPrizeState_Type::Yet) {
        if (DailyPayData::CurrentLevel != DailyPayData::MaxLevel)
            DailyPayData::MyTurn = true;
        m_firstPay.reset();
    } else {
        m_firstPay = std::make_unique<FirstPayData>();
        m_firstPay->prizeState = m_payStates[0];
        DailyPayData::MyTurn = false;
    }
    auto& ui = UIEM::instance();
    ui.OnEvent(UIEventEnum::FirstPayBtnState);
    ui.OnEvent(UIEventEnum::FirstPayStateChange);
    if (m_firstPay && m_firstPay->data)
        ui.OnEvent(UIEventEnum::FirstPayInit);
}

void VIPHelper::RefshPayListFirstSingle(std::int32_t state) {
    GameHelpers::playerData().set_DoubleSingle(state);
    UIVIPBE::instance().OnEvent<std::vector<std::shared_ptr<Pay>>>(VIPBroadcast::Refresh_PaidNode,
                                                                   VipPayManager::instance().PayMPayList());
}
