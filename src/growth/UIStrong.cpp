/*
 * Registers the UIStrong class under the name "UIStrong".
 */
#include "growth/UIStrong.h"

#include "platform/ClassRegistry.h"

ORRIN_CLASS(UIStrong, "UIStrong");
