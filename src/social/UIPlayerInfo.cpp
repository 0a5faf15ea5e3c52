/*
 * Registers the player view's window class under the name UIPlayerInfo.
 */
#include "social/UIPlayerInfo.h"

#include "platform/ClassRegistry.h"

ORRIN_CLASS(UIPlayerInfo, "UIPlayerInfo");
