#pragma once

#include <vector>

#include "WalkManifest.h"

// What the walk finds that is not mended yet, by window, page, rule and widget. The list only
// shrinks: an entry the walk no longer finds fails the walk, so that it is struck off with its mend.
namespace walk {

// clang-format off
inline const std::vector<ToMend> kToMend = {
// The big map's own position, drawn beside the role's marker, runs over a nearby NPC's name
// where the role stands close to one (at 2340x1080 after walking to the touched point).
{"UIMap", "CurrentMapObj/Map", "text over text", "CurrentMapObj/Map/MainFlag/Pos", kUnsteady},
};
// clang-format on

}  // namespace walk
