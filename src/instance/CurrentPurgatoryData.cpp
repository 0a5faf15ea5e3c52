/*
 * Holds the tower floor being fought. The floor's target map is shared, not copied, so a count
 * written here shows on the floor too.
 */
#include "instance/CurrentPurgatoryData.h"

#include "config/tables/Instances.h"
#include "instance/EndlessPurgatoryManager.h"

void CurrentPurgatoryData::Set(const std::shared_ptr<EndlessPurgatoryData>& data) {
    if (!data)
        return;
    // Integer division drops the remainder: 90500 gives 90.
    endtime = data->copy() ? data->copy()->m_duration / 1000 : 0;
    m_current = data->purgatoryLayer();
    m_monster = data->monster();
    // The shared targets may still hold an earlier attempt's kills.
    if (m_monster)
        for (auto& [index, target] : *m_monster)
            target.set_currentNumber(0);
    m_prop = data->prop();
}

void CurrentPurgatoryData::Set(const CopyMapManager& data) {
    (void)data;
    m_prop.clear();
}

void CurrentPurgatoryData::UpdateNumber(std::int32_t type, std::int32_t number) {
    if (!m_monster)
        Set(EndlessPurgatoryManager::instance().current());
    if (!m_monster)
        return;
    const auto it = m_monster->find(type);
    if (it != m_monster->end())
        it->second.set_currentNumber(number);
}
