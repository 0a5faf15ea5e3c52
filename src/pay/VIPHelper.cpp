#include "pay/VIPHelper.h"

#include "config/tables/PaymentShops.h"
#include "ui/framework/UIEventManager.h"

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
