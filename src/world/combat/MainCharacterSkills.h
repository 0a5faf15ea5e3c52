#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <stack>
#include <string>
#include <vector>

#include "config/tables/CharacterCombat.h"
#include "core/SingleInstance.h"
#include "core/TimeTask.h"

namespace ProtoNetWorkMessage {
class gs2c_player_property;
class gs2c_add_skill_proficiency;
}  // namespace ProtoNetWorkMessage

class Item;

// The pages of the skill window.
enum class SkillType : int { Actively = 0, Passivity = 1, Set = 2 };

// Skill kinds compared by GetSkillWithType.
enum class eSkillType : int { None = 0, FierySunSword = 5, SavageCrash = 9, FileSword = 29 };

// One of the player's skills: its current level row, proficiency, cooldown and slot.
class Skill {
public:
    // A blank entry.
    Skill();
    Skill(std::int32_t id, bool learn);
    // A learned entry over a row of its own rather than the table's (tools and tests).
    explicit Skill(SkillDef info);
    Skill(const Skill& other);
    Skill& operator=(const Skill& other);
    ~Skill();

    void SetInfo(std::int32_t id, bool learn);
    // Raises the skill's use when it is learned and ready.
    void Use(std::int32_t index);
    // A cast started: the cooldown runs for the row's time scaled by the attack-speed factor.
    void UseSucceed(float attackSpeedPer);
    float GetCD() const;
    float GetPer() const;
    void SetCDToOver();
    void Reset();

    bool IsLearn() const { return m_isLearn; }
    bool IsMaxLevel() const { return m_info && m_info->m_level == m_info->m_max_lv; }
    bool CanLevelUp() const { return m_info && m_info->m_level != m_info->m_max_lv; }
    // The row; a blank row when there is none, so callers that read columns need no check.
    const SkillDef& GetInfo() const;
    bool IsPassivitySkill() const { return m_info && m_info->m_passitive == 1; }
    bool IsOnlyPassivitySkill() const { return IsPassivitySkill() && m_info->m_trigger_type == 0; }
    bool IsSpecialAddSkill() const { return IsPassivitySkill() && m_info->m_trigger_type != 0; }
    std::int32_t ID() const { return m_info ? m_info->m_id : 0; }
    std::int32_t exp() const { return m_exp; }
    // Whether a cooldown runs.
    bool IsCooling() const { return m_time != nullptr; }

    const SkillDef* m_info = nullptr;
    std::int32_t m_exp = 0;
    bool m_isLearn = false;
    std::shared_ptr<TimeTask> m_time;
    // The slot (0 to 8) that holds the skill; -1 = none.
    std::int32_t m_slotIndex = -1;
    const SkillDef* m_predef = nullptr;

private:
    void StopCooldown();

    std::shared_ptr<const SkillDef> m_ownRow;
    // Lets the cooldown's end find out whether this entry still exists.
    std::shared_ptr<Skill*> m_self = std::make_shared<Skill*>(this);
};

// The player's own skills by key (row id / 10), learned or not, and the nine skill-bar slots.
class MainCharacterSkills : public SingleInstance::SingleInstance<MainCharacterSkills> {
public:
    static constexpr std::size_t kSlotCount = 9;

    MainCharacterSkills();
    ~MainCharacterSkills();

    void InitSkill(const ProtoNetWorkMessage::gs2c_player_property& msg);
    void ResetDefSkill(std::int32_t career);
    void CreateSkill(std::int32_t id);
    void LearnSkill(std::int32_t id);
    void RemoveSkill(std::int32_t key);
    void SetSkillExp(std::int32_t id, std::int32_t exp);

    // Puts a skill row into a slot (-1 empties it) so that no row stands in two slots: a slotted
    // skill moved onto an occupied slot swaps places with it, one from outside pushes it out.
    // Changes only the client's slots; then raises the slot data.
    void SetSlot(std::int32_t slot, std::int32_t id);
    // Raises the slot array on the UI hub.
    void SendSlotData();
    void UseSkill(std::int32_t slot);
    Skill* GetSlotSkill(std::int32_t slot);
    Skill* GetSkillWithType(eSkillType type, std::int32_t& idx);
    Skill* Find(std::int32_t key);

    // The player's skills of the page, in map order; Set answers an empty list.
    std::vector<Skill*> GetSkills(SkillType type);
    void SendSkillInfos(SkillType type);
    void SortSkillList(std::vector<Skill*>& list);
    void RefreshSkillList(const ProtoNetWorkMessage::gs2c_add_skill_proficiency& msg);
    void Clean();
    void SetAllCDToOver();

    // The learn checks behind the skill red dot and the buttons' reminders.
    bool CanUseSkillBookOrLevelUp();
    bool CanStudySkillOrLevelUpByType(SkillType type);
    void CanStudyOrUpPassivitySkill(bool& can, const Skill& skill) const;
    bool HaveLearnBook(const SkillDef* row) const;
    bool SetNeed(const std::string& cost) const;
    bool SetLearn(const std::string& cost, const Item& item) const;
    std::vector<Skill*> CanUseSkillBookList(const Item& item);
    bool isFirstLearnSkill(std::int32_t n) const;
    // Whether the bag holds more than `n` kinds of skill book for the player's career.
    bool HaveMoreSkillBook(std::int32_t n) const;

    // Everything the last role left: entries, slots, cooldowns and the window's selection.
    void LeaveWorld();

    const std::array<std::int32_t, kSlotCount>& slot() const { return m_slot; }
    const std::vector<Skill*>& AllActivitySkillList() const { return m_allActivitySkillList; }

    // Key to skill. Walked in key order.
    std::map<std::int32_t, Skill> Myskills;
    std::stack<Skill> skillPool;
    std::int32_t poolSize = 15;
    std::int32_t lastProficiency = 0;
    std::vector<Skill*> m_allActivitySkillList;
    // The skill bar: per slot the full row id of its skill, 0 when empty.
    std::array<std::int32_t, kSlotCount> m_slot{};
    // The skill picked in the skill window; null until one is (and after every rebuild).
    Skill* m_currentSelect = nullptr;

private:
    // The learn-or-raise test of one skill.
    bool CanActOn(const Skill& skill) const;
    static bool IsEmptySlotValue(std::int32_t value) { return value >= -9 && value <= 9; }
};
