/*
 * Registers the item tips window class under its own name.
 */
#include "items/UIGoodsTips.h"

#include "platform/ClassRegistry.h"

ORRIN_CLASS(UIGoodsTips, "UIGoodsTips");
