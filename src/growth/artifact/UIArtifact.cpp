#include "growth/artifact/UIArtifact.h"

#include "platform/ClassRegistry.h"

ORRIN_CLASS(UIArtifact, "UIArtifact");
