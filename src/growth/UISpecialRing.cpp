/*
 * Registers the special-ring window class under the name "UISpecialRing".
 */
#include "growth/UISpecialRing.h"

#include "platform/ClassRegistry.h"

ORRIN_CLASS(UISpecialRing, "UISpecialRing");
