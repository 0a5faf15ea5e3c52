#include "pvp/UIChallengeResult.h"

#include "platform/ClassRegistry.h"

ORRIN_CLASS(UIChallengeResult, "UIChallengeResult");
