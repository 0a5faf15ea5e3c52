#include "pay/UIFirstPay.h"

#include "platform/ClassRegistry.h"

ORRIN_CLASS(UIFirstPay, "UIFirstPay");
