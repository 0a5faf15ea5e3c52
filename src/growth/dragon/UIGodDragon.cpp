#include "growth/dragon/UIGodDragon.h"

#include "platform/ClassRegistry.h"

ORRIN_CLASS(UIGodDragon, "UIGodDragon");
