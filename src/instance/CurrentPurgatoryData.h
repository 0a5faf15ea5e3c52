#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/SingleInstance.h"
#include "instance/EndlessPurgatoryData.h"

class CopyMapManager;

// The tower floor being fought: its kill targets (the floor's own, shared), its rewards and its
// time limit. Kept across map changes and world entries until the next Set.
class CurrentPurgatoryData : public SingleInstance::SingleInstance<CurrentPurgatoryData> {
public:
    // Nothing for a null floor; a floor without a copy row has no time limit.
    void Set(const std::shared_ptr<EndlessPurgatoryData>& data);
    void Set(const CopyMapManager& data);
    // Falls back on the tower's current floor when no floor was set; an unknown target is dropped.
    void UpdateNumber(std::int32_t type, std::int32_t number);

    const std::shared_ptr<EndlessPurgatoryData::Targets>& monster() const { return m_monster; }
    const std::vector<PropData>& prop() const { return m_prop; }
    std::int32_t current() const { return m_current; }

    // The copy's time limit in whole seconds.
    std::int32_t endtime = 0;

private:
    std::shared_ptr<EndlessPurgatoryData::Targets> m_monster;
    std::vector<PropData> m_prop;
    std::int32_t m_current = 0;
};
