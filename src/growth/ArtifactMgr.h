#pragma once

#include <cstdint>
#include <string>

#include "core/SingleInstance.h"
#include "core/TimeTaskManager.h"

// The artifacts. Only the opening of the feature and its per-role clean-up are here so far.
class ArtifactMgr : public SingleInstance::SingleInstance<ArtifactMgr> {
public:
    // What activating costs, as the constant gives it.
    std::string m_need;
    std::int32_t m_openDay = 0;
    std::int32_t m_fragments = 0;
    bool m_isOpen = false;

    // Asks for the artifacts from the day before they open; earlier, looks again just after the
    // next server midnight.
    void InitArtifact();
    void OnDestory();

    const TimeTaskManager::TaskPtr& dayTask() const { return m_dayTask; }

private:
    TimeTaskManager::TaskPtr m_dayTask;
};
