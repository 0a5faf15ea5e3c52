#include "pvp/UINewShaBaKe.h"

#include "platform/ClassRegistry.h"

ORRIN_CLASS(UINewShaBaKe, "UINewShaBaKe");
