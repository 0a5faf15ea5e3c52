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
// The bag cell chosen as its tips opened keeps its Selected face over its icon and count once they
// close (a page mend under way apart).
{"UIBagPanel/PackagePanel", "after a tips close", "drawn beneath", "PackagePanel/Scroll/Grid/Box_/PackageItem_0/Icon", "both"},
{"UIBagPanel/PackagePanel", "after a tips close", "drawn beneath", "PackagePanel/Scroll/Grid/Box_/PackageItem_0/Num", "both"},
{"UIBagPanel/PackagePanel", "after a tips close", "drawn beneath", "PackagePanel/Scroll/Grid/Box_/PackageItem_0/Selected", "both"},
{"UIBagPanel/PackagePanel", "after a tips close", "words", "PackagePanel/Scroll/Grid/Box_/PackageItem_0/Selected", "both"},
// 连续充值: the grand prize titled as the seventh day, each day's title wrapped inside its bracket
// (a page mend under way apart).
{"UIOpenServerActivity", "LeftTab/LeftList/Grid/LeftButton(Clone)[3]", "words", "RightContent/LianChong/All/Title", "both"},
{"UIOpenServerActivity", "LeftTab/LeftList/Grid/LeftButton(Clone)[3]", "words", "RightContent/LianChong/Rows/Day", "both"},
{"UIOpenServerActivity", "LeftTab/LeftList/Grid/LeftButton(Clone)[3]", "words", "RightContent/LianChong/Rows/Day/Title", "both"},
// The map's picture touched walks the role to the map's corner, its flag at "0,0" past the map's
// edge (a tap mend under way apart).
{"UIMap", "CurrentMapObj/Map", "inside", "CurrentMapObj/Map/TargetFlag/Pos", "both"},
// The castle suit's combo panel: 下一阶套装属性 and its rows hang past the panel's face, its 关闭
// among them, and the face has no frame (a page mend under way apart).
{"UINewShaBaKe/Suit/Combo", "from 沙城套装's 组合", "inside", "Suit/Combo/Close", "both"},
{"UINewShaBaKe/Suit/Combo", "from 沙城套装's 组合", "inside", "Suit/Combo/Close/Caption", "both"},
{"UINewShaBaKe/Suit/Combo", "from 沙城套装's 组合", "inside", "Suit/Combo/Grid/Next/Count", "both"},
{"UINewShaBaKe/Suit/Combo", "from 沙城套装's 组合", "inside", "Suit/Combo/Grid/Next/Level", "both"},
{"UINewShaBaKe/Suit/Combo", "from 沙城套装's 组合", "inside", "Suit/Combo/Grid/Next/Rows/Row", "both"},
{"UINewShaBaKe/Suit/Combo", "from 沙城套装's 组合", "inside", "Suit/Combo/Grid/Next/Rows/Row/Val", "both"},
{"UINewShaBaKe/Suit/Combo", "from 沙城套装's 组合", "inside", "Suit/Combo/Grid/Next/Tip", "both"},
{"UINewShaBaKe/Suit/Combo", "from 沙城套装's 组合", "over and under", "Suit/Combo/Bg", "both"},
// The HUD's daily activity button writes 活动进行中 at 10 px under its name: five characters at a
// size that reads do not fit its 52 px (a shorter word, or a wider button, is to choose).
{"UIMain", "arrival", "small text", "TopRightButtons/Panel/Grid/ActivityTime/Time", "both"},
{"UIMain@85", "arrival", "small text", "TopRightButtons/Panel/Grid/ActivityTime/Time", "both"},
};
// clang-format on

}  // namespace walk
