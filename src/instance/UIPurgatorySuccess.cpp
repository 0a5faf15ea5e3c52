#include "instance/UIPurgatorySuccess.h"

#include "platform/ClassRegistry.h"

ORRIN_CLASS(UIPurgatorySuccess, "UIPurgatorySuccess");
