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

// The pages of the skill window.
enum class SkillType : int { Actively = 0, Passivity = 1, Set = 2 };

// One of the player's skills, with its skill row.
class Skill {
public:
    explicit Skill(SkillDef info) : m_info(std::move(info)) {}
    Skill(const Skill& other)
        : m_slotIndex(other.m_slotIndex),
          m_exp(other.m_exp),
          m_isLearn(other.m_isLearn),
          m_info(other.m_info) {}
    Skill& operator=(const Skill& other) {
        m_info = other.m_info;
        m_slotIndex = other.m_slotIndex;
        m_exp = other.m_exp;
        m_isLearn = other.m_isLearn;
        return *this;
    }

    const SkillDef& GetInfo() const { return m_info; }
    bool IsPassivitySkill() const { return m_info.m_passitive != 0; }

    // A cast started: the cooldown runs for the row's time scaled by the attack-speed factor.
    void UseSucceed(float attackSpeedPer);
    // Whether a cooldown runs.
    bool IsCooling() const { return m_time != nullptr; }

    // The slot (0 to 8) that holds the skill; -1 = none.
    std::int32_t m_slotIndex = -1;
    // Proficiency gathered toward the next level, and whether the player has learned it.
    std::int32_t m_exp = 0;
    bool m_isLearn = false;
    bool IsLearn() const { return m_isLearn; }
    bool IsMaxLevel() const { return m_info.m_level == m_info.m_max_lv; }
    bool CanLevelUp() const { return m_info.m_level != m_info.m_max_lv; }
    // A passive that never triggers.
    bool IsOnlyPassivitySkill() const { return m_info.m_passitive == 1 && m_info.m_trigger_type == 0; }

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

    static constexpr std::size_t kSlotCount = 9;
    // The skill bar: per slot the full row id of its skill, 0 when empty.
    std::array<std::int32_t, kSlotCount> m_slot{};
    const std::array<std::int32_t, kSlotCount>& slot() const { return m_slot; }
    // Puts a skill row into a slot (-1 empties it) so that no row stands in two slots: a slotted
    // skill moved onto an occupied slot swaps places with it, one from outside pushes it out.
    // Changes only the client's slots; then raises the slot data.
    void SetSlot(std::int32_t slot, std::int32_t id);
    // Raises the slot array on the UI hub.
    void SendSlotData();

    // The skill picked in the skill window; null until one is.
    Skill* m_currentSelect = nullptr;
    // Sets `can` when a plain passive below its top level may be learned or raised at the
    // player's level; never clears it.
    void CanStudyOrUpPassivitySkill(bool& can, const Skill& skill) const;
    // Some skill can be learned or raised now, or the bag holds a book for one below its top.
    bool CanUseSkillBookOrLevelUp() const;
};
