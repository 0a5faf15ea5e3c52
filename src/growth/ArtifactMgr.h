#pragma once

#include <cstdint>
#include <map>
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
    // What activating asks: fragments and bind coins.
    std::int32_t m_needFragments = 0;
    std::int64_t m_needGold = 0;
    // The level of the worn artifact of each type.
    std::map<std::int32_t, std::int32_t> m_wornLevels;

    // Some artifact of type 1 to 8 and level 2 to 10 has its compose material in the bag.
    bool CheckCanHC() const;
    // The fragments and bind coins reach what activating needs.
    bool CheckCanLQ() const;
    // The bag holds an artifact better than the worn one of its type (any, with none worn).
    bool CheckCanSQ() const;

    // Asks for the artifacts from the day before they open; earlier, looks again just after the
    // next server midnight.
    void InitArtifact();
    void OnDestory();

    const TimeTaskManager::TaskPtr& dayTask() const { return m_dayTask; }

private:
    TimeTaskManager::TaskPtr m_dayTask;
};
