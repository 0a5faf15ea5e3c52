#include "pay/VIPHelper.h"

#include "ui/framework/UIEventManager.h"

bool VIPHelper::PerVipGet() {
    UIEM::instance().OnEvent(UIEventEnum::VipReminder);
    for (const VipData& data : Datas)
        if (data.state == eVipAwardStateType::CanGet)
            return true;
    return false;
}
