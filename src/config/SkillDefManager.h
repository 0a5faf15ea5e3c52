#pragma once

#include <cstdint>
#include <map>
#include <optional>

#include "config/tables/CharacterCombat.h"
#include "core/SingleInstance.h"

// The cast sounds of one skill level, parsed from its m_musicID.
class SkillDefExtra {
public:
    // Sex code (0 female, 1 male, 2 either) to sound id; absent when the row names no sound.
    std::optional<std::map<std::int32_t, std::int32_t>> m_soundsList;

    // The sounds, or null when the row has none.
    const std::map<std::int32_t, std::int32_t>* SoundList() const {
        return m_soundsList ? &*m_soundsList : nullptr;
    }
};

// Skill levels by id, each with its parsed sounds. A sound list that is not sex,sound pairs ends
// the load like a repeated key.
class SkillDefManager : public TableDefManager<SkillDef> {
public:
    SkillDefManager();
    ~SkillDefManager() override;

    // The sounds of a skill level, or null.
    const SkillDefExtra* GetExtraDataByID(std::int32_t id) const { return m_extraData.Find(id); }
    const RowMap<std::int32_t, SkillDefExtra>& extraData() const { return m_extraData; }

protected:
    void OnClear() override { m_extraData.Clear(); }
    void OnRowRead(const SkillDef& row, TableReader& reader) override;
    void OnRowAdded(const SkillDef& row, TableReader& reader) override;

private:
    RowMap<std::int32_t, SkillDefExtra> m_extraData;
    SkillDefExtra m_pending;  // parsed before its row is stored, kept once the row is
};

class SkillDefManagerInstance : public SingleInstance::SingleInstance<SkillDefManager> {};
