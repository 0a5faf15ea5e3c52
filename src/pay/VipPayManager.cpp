#include "pay/VipPayManager.h"

#include "config/tables/PaymentShops.h"

int VipPayManager::GetMaxVipLv() {
    return static_cast<int>(VipDefManagerInstance::instance().data().size()) - 1;
}
