#pragma once

#include <cstdint>
#include <vector>

#include "config/PartList.h"

#include "config/tables/CharacterCombat.h"
#include "core/SingleInstance.h"

// A sex code (0 female, 1 male, 2 either) and its cast sound.
struct SkillSound {
    std::int32_t sex = 0;
    std::int32_t sound = 0;
    friend bool operator==(const SkillSound&, const SkillSound&) = default;
};

// The cast sounds of one skill level, parsed from its m_musicID: each sex once, in the order first
// named.
class SkillDefExtra {
public:
    PartList<SkillSound> m_sounds;
    bool m_hasSounds = false;

    // The sounds, or null when the row names none.
    const PartList<SkillSound>* SoundList() const { return m_hasSounds ? &m_sounds : nullptr; }
    // The sound of a sex code, or null.
    const std::int32_t* Sound(std::int32_t sex) const {
        for (const SkillSound& s : m_sounds)
            if (s.sex == sex)
                return &s.sound;
        return nullptr;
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
    void OnClear() override {
        m_extraData.Clear();
        m_sounds.clear();
    }
    void OnRowRead(const SkillDef& row, TableReader& reader) override;
    void OnRowAdded(const SkillDef& row, TableReader& reader) override;

private:
    RowMap<std::int32_t, SkillDefExtra> m_extraData;
    // Every row's sounds, each row's after the last's.
    std::vector<SkillSound> m_sounds;
    SkillDefExtra m_pending;  // parsed before its row is stored, kept once the row is
};

class SkillDefManagerInstance : public SingleInstance::SingleInstance<SkillDefManager> {};
