/*
 * Registers the activity hall window class under the name UILobbyActivity.
 */
#include "activity/UILobbyActivity.h"

#include "platform/ClassRegistry.h"

ORRIN_CLASS(UILobbyActivity, "UILobbyActivity");
