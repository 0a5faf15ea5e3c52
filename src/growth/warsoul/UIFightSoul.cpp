#include "growth/warsoul/UIFightSoul.h"

#include "platform/ClassRegistry.h"

ORRIN_CLASS(UIFightSoul, "UIFightSoul");
