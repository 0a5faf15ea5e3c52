#include "config/DefaultSkillDefManager.h"

#include "config/CellSplit.h"
#include "config/TableHelper.h"

DefaultSkillDefManager::DefaultSkillDefManager() : TableDefManager("DefaultSkillDef") {}

DefaultSkillDefManager::~DefaultSkillDefManager() = default;

namespace {

void Append(std::vector<DefaultSkillDefActively>& list, std::string_view cell, std::uint8_t selfType) {
    ForEachCellPart(cell, ';', [&](std::string_view part) {
        // Skill 0 would be learned under kind 0 by every character of the career.
        if (part.empty())
            return;
        DefaultSkillDefActively skill;
        skill.selfType = selfType;
        if (!TableHelper::TryParseInt32(part, skill.skillID))
            skill.skillID = 0;
        skill.skillType = skill.skillID / 10;
        skill.skillIndex = skill.skillID % 10;
        list.push_back(skill);
    });
}

}  // namespace

// The skills of a row's two cells. An empty part names no skill (an empty cell gives none); a
// part that is not a number gives skill 0. A later row of the same career replaces the skills.
void DefaultSkillDefManager::OnRowAdded(const DefaultSkillDef& row, TableReader& reader) {
    if (m_exData.size() == 0)
        m_exSized = ReserveExpected(m_exData, reader);
    const std::size_t first = m_skills.size();
    Append(m_skills, row.m_actively, 0);
    Append(m_skills, row.m_passivity, 1);
    m_exData.InsertOrAssign(row.m_id, DefaultSkillDefEx{PartList<DefaultSkillDefActively>(m_skills, first)});
    if (m_exData.size() == kSampleRows) {
        if (!m_exSized)
            ReserveFor(m_exData, reader);
        m_skills.reserve(AtReadRate(m_skills.size(), reader));
    }
}
