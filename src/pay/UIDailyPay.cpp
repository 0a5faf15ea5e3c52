#include "pay/UIDailyPay.h"

#include "platform/ClassRegistry.h"

ORRIN_CLASS(UIDailyPay, "UIDailyPay");
