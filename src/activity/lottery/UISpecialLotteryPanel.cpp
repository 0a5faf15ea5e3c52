#include "activity/lottery/UISpecialLotteryPanel.h"

#include "platform/ClassRegistry.h"

ORRIN_CLASS(UISpecialLotteryPanel, "UISpecialLotteryPanel");
