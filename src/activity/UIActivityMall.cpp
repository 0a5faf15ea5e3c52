/*
 * Registers the token mall window class under the name UIActivityMall.
 */
#include "activity/UIActivityMall.h"

#include "platform/ClassRegistry.h"

ORRIN_CLASS(UIActivityMall, "UIActivityMall");
