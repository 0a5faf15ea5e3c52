#pragma once

#include <vector>

#include "WalkManifest.h"

// What the walk finds that is not mended yet, by window, page, rule and widget. The list only
// shrinks: an entry the walk no longer finds fails the walk, so that it is struck off with its mend.
namespace walk {

// clang-format off
inline const std::vector<ToMend> kToMend = {
// The team leader's recruit list: its four channel buttons lie under the third card, which takes
// their taps (a tap mend under way apart).
{"UITeam@team", "Content/MyTeam/HaveTeam/Recruit", "tap taken", "Content/RecruitList/Current", "both"},
{"UITeam@team", "Content/MyTeam/HaveTeam/Recruit", "tap taken", "Content/RecruitList/Faction", "both"},
{"UITeam@team", "Content/MyTeam/HaveTeam/Recruit", "tap taken", "Content/RecruitList/Recruit", "both"},
{"UITeam@team", "Content/MyTeam/HaveTeam/Recruit", "tap taken", "Content/RecruitList/World", "both"},
{"UITeam@team", "Content/MyTeam/HaveTeam/Recruit", "two states", "Content/RecruitList/Current", "both"},
{"UITeam@team", "Content/MyTeam/HaveTeam/Recruit", "two states", "Content/RecruitList/Faction", "both"},
// The map's picture touched walks the role to the map's corner, its flag at "0,0" past the map's
// edge (a tap mend under way apart).
{"UIMap", "CurrentMapObj/Map", "inside", "CurrentMapObj/Map/TargetFlag/Pos", "both"},
// The castle suit's combo panel: the next tier's level and count stand past its row, and its face
// has no frame.
{"UINewShaBaKe/Suit/Combo", "from 沙城套装's 组合", "inside", "Suit/Combo/Grid/Next/Count", "both"},
{"UINewShaBaKe/Suit/Combo", "from 沙城套装's 组合", "inside", "Suit/Combo/Grid/Next/Level", "both"},
{"UINewShaBaKe/Suit/Combo", "from 沙城套装's 组合", "inside", "Suit/Combo/Grid/Next/Rows/Row/Val", "2340x1080"},
{"UINewShaBaKe/Suit/Combo", "from 沙城套装's 组合", "over and under", "Suit/Combo/Bg", "both"},
};
// clang-format on

}  // namespace walk
