#include "boss/UIWorldBoss.h"

#include "platform/ClassRegistry.h"

ORRIN_CLASS(UIWorldBoss, "UIWorldBoss");
