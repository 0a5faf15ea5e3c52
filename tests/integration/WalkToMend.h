#pragma once

#include <vector>

#include "WalkManifest.h"

// What the walk finds that is not mended yet, by window, page, rule and widget. The list only
// shrinks: an entry the walk no longer finds fails the walk, so that it is struck off with its mend.
namespace walk {

// clang-format off
inline const std::vector<ToMend> kToMend = {
    {"UIBaEquipRoad", "", "words", "Rows/Row/Time", "both"},
    {"UIBossHome", "", "background", "", "both"},
    {"UIBossHome", "", "inside", "Left/Display", "both"},
    {"UIBossHome", "", "inside", "Left/HideBtn", "both"},
    {"UIBossHome", "", "inside", "Left/Info/Scroll/Grid/Row", "both"},
    {"UIBossHome", "", "inside", "Left/Info/Scroll/Grid/Row/Info", "both"},
    {"UIBossHome", "", "inside", "Left/Info/Scroll/Grid/Row/Name", "both"},
    {"UIBossHome", "", "inside", "Left/InfoButton/Label", "2340x1080"},
    {"UIBossHome", "", "inside", "Left/TeamButton", "1280x720"},
    {"UIBossHome", "", "inside", "Left/TeamButton/Label", "1280x720"},
    {"UIBossHome", "", "over and under", "Left/Info/Scroll/Grid/Row/Name", "both"},
    {"UIChallengeResult", "", "warning", "[error] OtherLog log :   Processergs#c_copy_complete", "both"},
    {"UIChangeName", "from the rename card", "words", "Form/Input", "both"},
    {"UIEndlessPurgatory", "", "colour", "Tower/Grid/ItemTemplate/2", "both"},
    {"UIEndlessPurgatory", "", "contrast", "Challenge/State", "both"},
    {"UIOnhookReward", "", "contrast", "OnhookInfos/OnhookInfoScrollView/OnhookInfoGrid/OnhookLvInfo/RewardsTipsLabel_1", "both"},
    {"UIOnhookReward", "", "contrast", "OnhookInfos/OnhookInfoScrollView/OnhookInfoGrid/OnhookLvInfo/RewardsTipsLabel_2", "both"},
    {"UIOnhookReward", "", "contrast", "OnhookInfos/OnhookInfoScrollView/OnhookInfoGrid/OnhookLvInfo/condition", "both"},
    {"UIOnhookReward", "", "drawn beneath", "OnhookInfos/OnhookInfoScrollView/OnhookInfoGrid/OnhookLvInfo/RewardsTipsLabel_1", "both"},
    {"UIOnhookReward", "", "drawn beneath", "OnhookInfos/OnhookInfoScrollView/OnhookInfoGrid/OnhookLvInfo/RewardsTipsLabel_2", "both"},
    {"UIOnhookReward", "", "drawn beneath", "OnhookInfos/OnhookInfoScrollView/OnhookInfoGrid/OnhookLvInfo/TipsLabel", "both"},
    {"UIOnhookReward", "", "drawn beneath", "OnhookInfos/OnhookInfoScrollView/OnhookInfoGrid/OnhookLvInfo/condition", "both"},
    {"UIOnhookReward", "", "drawn beneath", "OnhookInfos/OnhookInfoScrollView/OnhookInfoGrid/OnhookLvInfo/name", "both"},
    {"UIPopup", "", "background", "", "both"},
    {"UIShop", "Right/Sell", "words", "Left/Scroll/Grid/0/Tick", "both"},
    {"UISkill", "Tabs/Set", "inside", "SkillSlots/Slot0/Name", "both"},
    {"UISkill", "Tabs/Set", "inside", "SkillSlots/Slot1/Name", "both"},
    {"UISkill", "Tabs/Set", "inside", "SkillSlots/Slot2/Name", "both"},
    {"UISkill", "Tabs/Set", "inside", "SkillSlots/Slot3/Name", "both"},
    {"UISkill", "from the skill pill", "inside", "SkillInfo/Learn", "both"},
};
// clang-format on

}  // namespace walk
