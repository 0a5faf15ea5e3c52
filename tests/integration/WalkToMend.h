#pragma once

#include <vector>

#include "WalkManifest.h"

// What the walk finds that is not mended yet, by window, page, rule and widget. The list only
// shrinks: an entry the walk no longer finds fails the walk, so that it is struck off with its mend.
namespace walk {

// clang-format off
inline const std::vector<ToMend> kToMend = {
    {"UIChangeName", "from the rename card", "words", "Form/Input", "both"},
    {"UIShop", "Right/Sell", "words", "Left/Scroll/Grid/0/Tick", "both"},
    {"UISkill", "Tabs/Set", "inside", "SkillSlots/Slot0/Name", "both"},
    {"UISkill", "Tabs/Set", "inside", "SkillSlots/Slot1/Name", "both"},
    {"UISkill", "Tabs/Set", "inside", "SkillSlots/Slot2/Name", "both"},
    {"UISkill", "Tabs/Set", "inside", "SkillSlots/Slot3/Name", "both"},
    {"UISkill", "from the skill pill", "inside", "SkillInfo/Learn", "both"},
};
// clang-format on

}  // namespace walk
