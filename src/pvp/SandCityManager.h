#pragma once

#include "core/SingleInstance.h"
#include "helpers/DateTime.h"

// The sand-city war's application window as the castle-war activity sets it; the siege
// feature fills it when it builds the activity.
class SandCityManager : public SingleInstance::SingleInstance<SandCityManager> {
public:
    DateTime sandcityStartTime;
    DateTime sandcityEndTime;
};
