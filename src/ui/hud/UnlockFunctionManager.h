#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/SingleInstance.h"

#include "config/tables/TasksGuide.h"

// Game functions gated by the unlock table; callers pass the number, and a number without a row
// is not open.
enum class Function_Type : int {
    Function_Type_Zero = 0,
    None = 0,
    Skill_Fun = 1,
    Strong_Fun = 2,
    CopyMap_Fun = 3,
    Refine_Fun = 4,
    Fight_Fun = 5,
    Gem_Fun = 6,
    Day_Fun = 7,
    Wing_Fun = 8,
    Sky_City_Fun = 9,
    DreamLand_Fun = 10,
    Unknown_Fun = 11,
    BossHome_Fun = 12,
    Tower_Fun = 13,
    Camp_Fun = 14,
    Guild_Fun = 15,
    Medal_Fun = 16,
    CopyMap2_Fun = 17,
    Ranking_Fun = 18,
    Passivity_Skill = 19,
    Equipment_Star = 20,
    BloodJade_Fun = 21,
    Aegis_Fun = 22,
    Office_Fun = 23,
    DragonSpirit_Fun = 24,
    SpiritStone_Fun = 25,
    Achievement_Fun = 26,
    Turnintogold_Fun = 27,
    Blessing_Fun = 28,
    Specialring_Fun = 29,
    Hero_Fun = 30,
    Current_Chat = 32,
    ZhuanSheng_Lv = 33,
    EquipResolvee = 34,
    OnhookExp = 35,
    Private_Chat = 36,
    TianFuBoss = 37,
    WuHun = 38,
    TianFu = 39,
    ShengYuanBoss = 40,
    GodDragon = 41,
};

// Whether a game function is open to the player, and which functions a finished task or a new
// level opens. The rows are read once, at the first use.
class UnlockFunctionManager : public SingleInstance::SingleInstance<UnlockFunctionManager> {
public:
    UnlockFunctionManager();

    // Function 0 is always open, one without a row never; a row opens by a finished task (1), the
    // player's level (2), rebirth level (3) or rebirth level then level (4). With `show` a locked
    // function tells the player why, with one floating message.
    static bool IsUnlockByFunctionType(Function_Type funID, bool show);
    bool IsUnlockByID(int funID) const;
    // Finishing the task opens a function by the task rule.
    bool IsUnlockByTaskID(int taskID) const;
    // The name of the function the task opens; empty when none.
    std::string GetName(int taskID) const;
    // The level-rule rows of exactly that level, in table order.
    std::vector<UnlockDef> GetUnLockByLevel(int level) const;

private:
    bool Check(int funID, bool show) const;

    // Taken once, with the texts of that moment: task id to the name of the function it opens.
    std::unordered_map<std::int32_t, std::string> m_nameDic;
    // The rows in table order, copied, for the task and level look-ups.
    std::vector<UnlockDef> m_rows;
};
