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

DefaultSkillDefEx DefaultSkillDefManager::Build(const DefaultSkillDef& row) {
    DefaultSkillDefEx ex;
    Append(ex.DefaultSkillExList, row.m_actively, 0);
    Append(ex.DefaultSkillExList, row.m_passivity, 1);
    return ex;
}

void DefaultSkillDefManager::OnRowAdded(const DefaultSkillDef& row, TableReader& reader) {
    m_exData.InsertOrAssign(row.m_id, Build(row));
    if (m_exData.size() == kSampleRows)
        ReserveFor(m_exData, reader);
}
