#include "guild/UIGuild.h"

#include "platform/ClassRegistry.h"

ORRIN_CLASS(UIGuild, "UIGuild");
