/*
 * Looks up the table key of the row with the given VIP level; 0 when none matches.
 */
#include "config/tables/PaymentShops.h"
#include "pay/VIPHelper.h"

std::int32_t VIPHelper::GetID(std::int32_t vipLevel) {
    for (const auto& entry : VipDefManagerInstance::instance().data())
        if (entry.second.m_viplevel == vipLevel)
            return entry.first;
    return 0;
}
