/*
 * Groups the MakeStrong rows by m_index once, at construction, keeping pointers into the config
 * table, so the table's rows must stay in place while this lives.
 */
#include "growth/talent/StrongInfoManager.h"

#include "config/tables/WingsTitlesFashion.h"
#include "helpers/GameHelpers.h"

StrongInfoManager::StrongInfoManager() {
    for (const auto& entry : MakeStrongDefManagerInstance::instance().data()) {
        const MakeStrongDef& row = entry.second;
        if (!m_data.ContainsKey(row.m_index)) {
            m_head.Set(row.m_index, GameHelpers::Language(row.m_headName));
            m_data.Set(row.m_index, {});
        }
        // The key was added above if it was new, so Find cannot return null here.
        m_data.Find(row.m_index)->push_back(&row);
    }
}

const std::vector<const MakeStrongDef*>& StrongInfoManager::GetStrongInfoList(std::int32_t type) const {
    static const std::vector<const MakeStrongDef*> kNone;
    const auto* rows = m_data.Find(type);
    return rows ? *rows : kNone;
}
