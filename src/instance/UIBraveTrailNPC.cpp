#include "instance/UIBraveTrailNPC.h"

#include "platform/ClassRegistry.h"

ORRIN_CLASS(UIBraveTrailNPC, "UIBraveTrailNPC");
