#pragma once

#include <cstdint>
#include <vector>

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

// The default skills of a career: the active ones in cell order, then the passive ones.
class DefaultSkillDefEx {
public:
    std::vector<DefaultSkillDefActively> DefaultSkillExList;

    void Clear() {
        DefaultSkillExList.clear();
        DefaultSkillExList.shrink_to_fit();
    }
};

// The default skill sets by career, each also parsed into its list of skills.
class DefaultSkillDefManager : public TableDefManager<DefaultSkillDef> {
public:
    DefaultSkillDefManager();
    ~DefaultSkillDefManager() override;

    // The parsed skills of a career, or null.
    const DefaultSkillDefEx* GetExDataByID(std::int32_t id) const { return m_exData.Find(id); }

    // The skills of a row's two cells. An empty part names no skill (an empty cell gives none);
    // a part that is not a number gives skill 0.
    static DefaultSkillDefEx Build(const DefaultSkillDef& row);

protected:
    void OnClear() override { m_exData.Clear(); }
    void OnRowAdded(const DefaultSkillDef& row, TableReader& reader) override;

private:
    RowMap<std::int32_t, DefaultSkillDefEx> m_exData;
};

class DefaultSkillDefManagerInstance : public SingleInstance::SingleInstance<DefaultSkillDefManager> {};
