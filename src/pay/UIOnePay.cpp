#include "pay/UIOnePay.h"

#include "platform/ClassRegistry.h"

ORRIN_CLASS(UIOnePay, "UIOnePay");
