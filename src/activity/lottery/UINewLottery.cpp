#include "activity/lottery/UINewLottery.h"

#include "platform/ClassRegistry.h"

ORRIN_CLASS(UINewLottery, "UINewLottery");
