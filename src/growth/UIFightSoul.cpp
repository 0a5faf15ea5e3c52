/*
 * Ties the class UIFightSoul to its name; no behaviour is added.
 */
#include "growth/UIFightSoul.h"

#include "platform/ClassRegistry.h"

ORRIN_CLASS(UIFightSoul, "UIFightSoul");
