#pragma once

#include <algorithm>
#include <string>
#include <vector>

// Controls that show only a sprite without a caption, still to be mended since the layout check
// stopped taking any sprite of a control's own for a picture (support/LayoutControls.h,
// SpriteSays). Each entry is the control's path in its window's layout, with what it wants:
//   - empty item cells: a cell shows its item's captioned icon once it holds one; empty, it shows
//     an item cell's face and says nothing (the bag, the warehouse, the soul bag);
//   - the skill bar's empty slot, the hero buttons, the map buttons, the rune circles, the lottery
//     libraries, the talent cells, the wing's cost cells, the wing slot, a reward box,
//     an activity mall row and the auction's name field: each wants a caption or a captioned
//     sprite of its own.
inline const std::vector<std::string> kSpriteCaptionsToMend = {
    ": PackagePanel/Scroll/Grid/Box_",
    ": PgScroll/Grid/",
    ": Bag/Cells/Grid/Cell",
    ": SkillButton/Button",
    ": HeroButtons/Warrior",
    ": HeroButtons/Master",
    ": Map/Map",
    ": CurrentMapObj/Map",
    ": RuneControl/UIRuneControl(Clone)/Main/Runes/Circle/",
    ": Enter/Library",
    ": center/group",
    ": Wing/Left/Cost/",
    ": Right/Wing",
    ": InfoPanel/bottomRewardBox",
    ": infoPanel/List/itemsGrid/Node",
    ": Browse/Name",
};

// Whether a fault of the layout check is a control on this list that shows only an uncaptioned
// sprite.
inline bool SpriteCaptionToMend(const std::string& fault) {
    return fault.find("shows neither a caption nor a sprite of its own") != std::string::npos &&
           std::any_of(kSpriteCaptionsToMend.begin(), kSpriteCaptionsToMend.end(),
                       [&](const std::string& path) { return fault.find(path) != std::string::npos; });
}
