#pragma once

#include "items/ItemCost.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "config/tables/CharacterCombat.h"
#include "core/SingleInstance.h"
#include "core/TimeTask.h"

enum class SkillType : int { Actively = 0 };

// One of the player's skills, with its skill row.
class Skill {
public:
    explicit Skill(SkillDef info) : m_info(std::move(info)) {}
    Skill(const Skill& other) : m_info(other.m_info) {}
    Skill& operator=(const Skill& other) {
        m_info = other.m_info;
        return *this;
    }

    const SkillDef& GetInfo() const { return m_info; }
    bool IsPassivitySkill() const { return m_info.m_passitive != 0; }

    // A cast started: the cooldown runs for the row's time scaled by the attack-speed factor.
    void UseSucceed(float attackSpeedPer);
    // Whether a cooldown runs.
    bool IsCooling() const { return m_time != nullptr; }
    // Seconds elapsed in the running cooldown; 0 when none runs.
    float GetCD() const { return m_time ? m_time->GetPassTime() : 0.0f; }

private:
    SkillDef m_info;
    std::shared_ptr<TimeTask> m_time;
    // Lets the cooldown's end find out whether this skill still exists.
    std::shared_ptr<Skill*> m_self = std::make_shared<Skill*>(this);
};

// The player's own skills. Only what the start-up code reads is here so far; the combat
// subsystem completes it (default skills, learning, proficiency, the skill bar).
class MainCharacterSkills : public SingleInstance::SingleInstance<MainCharacterSkills> {
public:
    // The player's skills of the type, in key order.
    std::vector<Skill*> GetSkills(SkillType type);

    // Skill id to skill.
    std::map<std::int32_t, Skill> Myskills;

    // The skill bar: per slot the full row id of its skill; -9 to 9 is empty.
    std::array<std::int32_t, 9> m_slot{};
    // The skill in a slot, or null for an empty slot or one out of range.
    Skill* GetSlotSkill(std::int32_t slot) {
        if (slot < 0 || slot >= static_cast<std::int32_t>(m_slot.size()))
            return nullptr;
        const std::int32_t id = m_slot[static_cast<std::size_t>(slot)];
        if (id >= -9 && id <= 9)
            return nullptr;
        const auto it = Myskills.find(id / 10);
        return it == Myskills.end() ? nullptr : &it->second;
    }

    // What raising one skill asks, as the skill data computed it.
    struct SkillUpgrade {
        bool m_atMax = false;
        std::int32_t m_needLevel = 0;
        std::vector<ItemCost> m_cost;
        bool m_proficiencyFull = false;
        // The book that raises it, 0 when none.
        std::int32_t m_bookItemId = 0;
    };
    std::vector<SkillUpgrade> m_upgrades;
    // Some skill can be learned or raised now, or the bag holds a book for one below its top.
    bool CanUseSkillBookOrLevelUp() const;
};
