/*
 * Registers the wing window class under the name "UIWing".
 */
#include "growth/UIWing.h"

#include "platform/ClassRegistry.h"

ORRIN_CLASS(UIWing, "UIWing");
