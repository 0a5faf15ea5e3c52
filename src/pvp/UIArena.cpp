#include "pvp/UIArena.h"

#include "platform/ClassRegistry.h"

ORRIN_CLASS(UIArena, "UIArena");
