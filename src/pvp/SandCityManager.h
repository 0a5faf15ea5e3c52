#pragma once

#include <cstdint>
#include <memory>

#include "core/SingleInstance.h"
#include "helpers/DateTime.h"

class ActivityDataBase;

// The castle siege's keeper of its activity: the activity manager hands it the siege activity
// at each build instead of registering it, and passes on the siege's open and close pushes.
class SandCityManager : public SingleInstance::SingleInstance<SandCityManager> {
public:
    void Init(std::shared_ptr<ActivityDataBase> data);
    void WillOpen(std::int32_t startTime, std::int32_t endTime);
    void Close(std::int32_t startTime, std::int32_t endTime);

    // The siege activity's id; 0 before the first build.
    std::int32_t id = 0;
    std::shared_ptr<ActivityDataBase> m_Data;
    // The application window as the castle-war activity sets it.
    DateTime sandcityStartTime;
    DateTime sandcityEndTime;
};
