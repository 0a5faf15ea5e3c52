#pragma once

#include <vector>

#include "WalkManifest.h"

// What the walk finds that is not mended yet, by window, page, rule and widget. The list only
// shrinks: an entry the walk no longer finds fails the walk, so that it is struck off with its mend.
namespace walk {

// clang-format off
inline const std::vector<ToMend> kToMend = {
    {"UIForge", "Forge/Tabs/TurnIntoGold", "contrast", "Forge/UITurnIntoGold/EquipBG/objturnintogold_1/name", "both"},
    {"UIMainCharacter", "Right/Tabs/Scroll/Title", "inside", "Right/Close", "1280x720"},
    {"UIMainCharacter", "Right/Tabs/Scroll/Title", "inside", "Right/Close/Caption", "1280x720"},
    {"UIMainCharacter", "Right/Tabs/Scroll/Title", "inside", "Right/Tabs/Scroll/Attribute", "1280x720"},
    {"UIMainCharacter", "Right/Tabs/Scroll/Title", "inside", "Right/Tabs/Scroll/Attribute/Label", "1280x720"},
    {"UIMainCharacter", "Right/Tabs/Scroll/Title", "inside", "Right/Tabs/Scroll/BaEquip", "1280x720"},
    {"UIMainCharacter", "Right/Tabs/Scroll/Title", "inside", "Right/Tabs/Scroll/BaEquip/Label", "1280x720"},
    {"UIMainCharacter", "Right/Tabs/Scroll/Title", "inside", "Right/Tabs/Scroll/Fashion", "1280x720"},
    {"UIMainCharacter", "Right/Tabs/Scroll/Title", "inside", "Right/Tabs/Scroll/Fashion/Label", "1280x720"},
    {"UIMainCharacter", "Right/Tabs/Scroll/Title", "inside", "Right/Tabs/Scroll/Rebirth", "1280x720"},
    {"UIMainCharacter", "Right/Tabs/Scroll/Title", "inside", "Right/Tabs/Scroll/Rebirth/Label", "1280x720"},
    {"UIMainCharacter", "Right/Tabs/Scroll/Title", "inside", "Right/Tabs/Scroll/Skill", "1280x720"},
    {"UIMainCharacter", "Right/Tabs/Scroll/Title", "inside", "Right/Tabs/Scroll/Skill/Label", "1280x720"},
    {"UIMainCharacter", "Right/Tabs/Scroll/Title", "inside", "Right/Tabs/Scroll/TianFu", "1280x720"},
    {"UIMainCharacter", "Right/Tabs/Scroll/Title", "inside", "Right/Tabs/Scroll/TianFu/Label", "1280x720"},
    {"UIMainCharacter", "Right/Tabs/Scroll/Title", "inside", "Right/Tabs/Scroll/Title", "1280x720"},
    {"UIMainCharacter", "Right/Tabs/Scroll/Title", "inside", "Right/Tabs/Scroll/Title/Label", "1280x720"},
    {"UIMainCharacter@60", "Right/Tabs/Scroll/Title", "inside", "Right/Close", "1280x720"},
    {"UIMainCharacter@60", "Right/Tabs/Scroll/Title", "inside", "Right/Close/Caption", "1280x720"},
    {"UIMainCharacter@60", "Right/Tabs/Scroll/Title", "inside", "Right/Tabs/Scroll/Attribute", "1280x720"},
    {"UIMainCharacter@60", "Right/Tabs/Scroll/Title", "inside", "Right/Tabs/Scroll/Attribute/Label", "1280x720"},
    {"UIMainCharacter@60", "Right/Tabs/Scroll/Title", "inside", "Right/Tabs/Scroll/BaEquip", "1280x720"},
    {"UIMainCharacter@60", "Right/Tabs/Scroll/Title", "inside", "Right/Tabs/Scroll/BaEquip/Label", "1280x720"},
    {"UIMainCharacter@60", "Right/Tabs/Scroll/Title", "inside", "Right/Tabs/Scroll/Fashion", "1280x720"},
    {"UIMainCharacter@60", "Right/Tabs/Scroll/Title", "inside", "Right/Tabs/Scroll/Fashion/Label", "1280x720"},
    {"UIMainCharacter@60", "Right/Tabs/Scroll/Title", "inside", "Right/Tabs/Scroll/Rebirth", "1280x720"},
    {"UIMainCharacter@60", "Right/Tabs/Scroll/Title", "inside", "Right/Tabs/Scroll/Rebirth/Label", "1280x720"},
    {"UIMainCharacter@60", "Right/Tabs/Scroll/Title", "inside", "Right/Tabs/Scroll/Skill", "1280x720"},
    {"UIMainCharacter@60", "Right/Tabs/Scroll/Title", "inside", "Right/Tabs/Scroll/Skill/Label", "1280x720"},
    {"UIMainCharacter@60", "Right/Tabs/Scroll/Title", "inside", "Right/Tabs/Scroll/TianFu", "1280x720"},
    {"UIMainCharacter@60", "Right/Tabs/Scroll/Title", "inside", "Right/Tabs/Scroll/TianFu/Label", "1280x720"},
    {"UIMainCharacter@60", "Right/Tabs/Scroll/Title", "inside", "Right/Tabs/Scroll/Title", "1280x720"},
    {"UIMainCharacter@60", "Right/Tabs/Scroll/Title", "inside", "Right/Tabs/Scroll/Title/Label", "1280x720"},
    {"UIMainCharacter_1", "Right/Tabs/Scroll/Skill", "inside", "Right/Close", "1280x720"},
    {"UIMainCharacter_1", "Right/Tabs/Scroll/Skill", "inside", "Right/Close/Caption", "1280x720"},
    {"UIMainCharacter_1", "Right/Tabs/Scroll/Skill", "inside", "Right/Tabs/Scroll/Attribute", "1280x720"},
    {"UIMainCharacter_1", "Right/Tabs/Scroll/Skill", "inside", "Right/Tabs/Scroll/Attribute/Label", "1280x720"},
    {"UIMainCharacter_1", "Right/Tabs/Scroll/Skill", "inside", "Right/Tabs/Scroll/Skill", "1280x720"},
    {"UIMainCharacter_1", "Right/Tabs/Scroll/Skill", "inside", "Right/Tabs/Scroll/Skill/Label", "1280x720"},
    {"UIMainCharacter_1", "Right/Tabs/Scroll/Skill", "inside", "Right/Wing", "1280x720"},
    {"UIMainCharacter_1", "Right/Tabs/Scroll/Skill", "inside", "Right/Wing/Name", "1280x720"},
    {"UITimeLimitActivity", "Tabs/Grid/Tab9013", "words", "Pages/DrawCardPanel/Board/01", "both"},
    {"UITimeLimitActivity", "Tabs/Grid/Tab9013", "words", "Pages/DrawCardPanel/Board/02", "both"},
    {"UITimeLimitActivity", "Tabs/Grid/Tab9013", "words", "Pages/DrawCardPanel/Board/03", "both"},
    {"UITimeLimitActivity", "Tabs/Grid/Tab9013", "words", "Pages/DrawCardPanel/Board/04", "both"},
    {"UITimeLimitActivity", "Tabs/Grid/Tab9013", "words", "Pages/DrawCardPanel/Board/05", "both"},
    {"UITimeLimitActivity", "Tabs/Grid/Tab9013", "words", "Pages/DrawCardPanel/Board/06", "both"},
    {"UITimeLimitActivity", "Tabs/Grid/Tab9013", "words", "Pages/DrawCardPanel/Board/07", "both"},
    {"UITimeLimitActivity", "Tabs/Grid/Tab9013", "words", "Pages/DrawCardPanel/Board/08", "both"},
    {"UITimeLimitActivity", "Tabs/Grid/Tab9013", "words", "Pages/DrawCardPanel/Board/09", "both"},
    {"UITimeLimitActivity", "Tabs/Grid/Tab9013", "words", "Pages/DrawCardPanel/Board/10", "both"},
    {"UITimeLimitActivity", "Tabs/Grid/Tab9013", "words", "Pages/DrawCardPanel/Board/11", "both"},
    {"UITimeLimitActivity", "Tabs/Grid/Tab9013", "words", "Pages/DrawCardPanel/Board/12", "both"},
};
// clang-format on

}  // namespace walk
