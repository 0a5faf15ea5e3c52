#pragma once

#include <cstdint>
#include <vector>

#include "config/PartList.h"
#include "config/tables/CharacterCombat.h"
#include "core/SingleInstance.h"

// One skill a new character of a career has.
struct DefaultSkillDefActively {
    std::uint8_t selfType = 0;    // 0 active, 1 passive
    std::int32_t skillID = 0;     // the skill level id
    std::int32_t skillType = 0;   // skillID / 10: the key the skill is learned under
    std::int32_t skillIndex = 0;  // skillID % 10

    bool operator==(const DefaultSkillDefActively&) const = default;
};

// The default skills of a career: the active ones in cell order, then the passive ones; kept
// with every career's in its table.
class DefaultSkillDefEx {
public:
    PartList<DefaultSkillDefActively> DefaultSkillExList;
};

// The default skill sets by career, each also parsed into its list of skills.
class DefaultSkillDefManager : public TableDefManager<DefaultSkillDef> {
public:
    DefaultSkillDefManager();
    ~DefaultSkillDefManager() override;

    // The parsed skills of a career, or null.
    const DefaultSkillDefEx* GetExDataByID(std::int32_t id) const { return m_exData.Find(id); }

protected:
    void OnClear() override {
        m_exData.Clear();
        m_skills.clear();
    }
    void OnRowAdded(const DefaultSkillDef& row, TableReader& reader) override;

private:
    RowMap<std::int32_t, DefaultSkillDefEx> m_exData;
    std::vector<DefaultSkillDefActively> m_skills;  // every career's
    bool m_exSized = false;                         // room made from the size list's rows
};

class DefaultSkillDefManagerInstance : public SingleInstance::SingleInstance<DefaultSkillDefManager> {};
