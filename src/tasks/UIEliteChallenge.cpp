#include "tasks/UIEliteChallenge.h"

#include "platform/ClassRegistry.h"

ORRIN_CLASS(UIEliteChallenge, "UIEliteChallenge");
ORRIN_CLASS(UIEliteChallengeAccept, "UIEliteChallengeAccept");
