#pragma once

#include <algorithm>
#include <string>
#include <vector>

// Controls that show only a sprite without a caption, still to be mended since the layout check
// stopped taking any sprite of a control's own for a picture (support/LayoutControls.h,
// SpriteSays): each entry is the control's path in its window's layout. None is left: an empty
// item cell reads as what it is (EmptyItemCell), and every other control shows a caption or a
// captioned sprite. A control added here is a fault known and not mended yet.
inline const std::vector<std::string> kSpriteCaptionsToMend = {};

// Whether a fault of the layout check is a control on this list that shows only an uncaptioned
// sprite.
inline bool SpriteCaptionToMend(const std::string& fault) {
    return fault.find("shows neither a caption nor a sprite of its own") != std::string::npos &&
           std::any_of(kSpriteCaptionsToMend.begin(), kSpriteCaptionsToMend.end(),
                       [&](const std::string& path) { return fault.find(path) != std::string::npos; });
}
