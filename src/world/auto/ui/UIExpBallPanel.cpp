#include "world/auto/ui/UIExpBallPanel.h"

#include "platform/ClassRegistry.h"

ORRIN_CLASS(UIExpBallPanel, "UIExpBallPanel");
