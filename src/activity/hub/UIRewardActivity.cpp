#include "activity/hub/UIRewardActivity.h"

#include "platform/ClassRegistry.h"

ORRIN_CLASS(UIRewardActivity, "UIRewardActivity");
