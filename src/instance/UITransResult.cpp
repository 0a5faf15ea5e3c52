#include "instance/UITransResult.h"

#include "platform/ClassRegistry.h"

ORRIN_CLASS(UITransResult, "UITransResult");
