#include "instance/UIEndlessPurgatory.h"

#include "platform/ClassRegistry.h"

ORRIN_CLASS(UIEndlessPurgatory, "UIEndlessPurgatory");
