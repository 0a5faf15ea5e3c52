#include <string>

#include "config/tables/Bosses.h"

// The common rewards and then those of the career (1 warrior, 2 mage, 3 taoist), as one ";"
// list. The two cells are joined with a ";" unless the first already ends in one: run together,
// the last common entry and the first career entry would merge into one wrong number.
std::string Hunt_bossDef::GetRewardStr(std::int32_t career) const {
    const TableString* own = career == 1   ? &m_zSaward
                             : career == 2 ? &m_fSaward
                             : career == 3 ? &m_dSaward
                                           : nullptr;
    if (!own || own->empty())
        return m_reward;
    if (m_reward.empty() || m_reward.back() == ';')
        return m_reward + *own;
    return m_reward + ";" + *own;
}
