#include "social/UIChat.h"

#include "platform/ClassRegistry.h"

ORRIN_CLASS(UIChat, "UIChat");
