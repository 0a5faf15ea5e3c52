#pragma once

#include <vector>

#include "WalkManifest.h"

// What the walk finds that is not mended yet, by window, page, rule and widget. The list only
// shrinks: an entry the walk no longer finds fails the walk, so that it is struck off with its mend.
namespace walk {

// clang-format off
inline const std::vector<ToMend> kToMend = {
    // The bag's road (WalkFromWindowsRunTest): the iron sword (quality 3, level 20) has no
    // strengthening cost rows (3200, 3201), logged as the forge opens on it; the title list's
    // chosen entry is a button with no caption; 宝石合成's kind filter dropped down over the gem
    // cells: the layout check counts each cell it covers as a cell whose tap the entry above takes.
    {"UICommonHint", "from UIWing's 进阶", "warning", "[error] UI log :   Strength_costDef 找不到数据 #, ItemID = #", "both"},
    {"UIForge/Forge/UIGemCompound(Clone)", "宝石合成's kind filter", "tap taken", "Forge/UIGemCompound/Right/Scroll/Grid/Cell", "both"},
    // Found in some runs only: the tips' warning where the bag's road reaches the iron sword.
    {"UIGoodsTips", "from UIBagPanel's cell", "warning", "[error] UI log :   Strength_costDef 找不到数据 #, ItemID = #", kUnsteady},
    // Found where the role holds no title (the bag's road); a role with one reads its caption.
    {"UITitle", "from UIMainCharacter's 称号", "words", "CurrentTitle/Categories/Table/TitleItemPoplist_0/Drop-down", kUnsteady},
    // Controls after whose tap nothing follows (WalkTapsRunTest).
    // Found in some runs only: once the left list's 折扣商店 is tapped again, the discount page's
    // other tab (超值特惠 or 限时折扣) switches nothing.
    {"UIOpenServerActivity", "LeftTab/LeftList/Grid/LeftButton(Clone)[5]", "does nothing", "RightContent/DiscountActivity/Tabs/Tab1", kUnsteady},
    // Found in some runs only: the boss window's world node, at times answered and at times not.
    {"UIWorldBoss", "", "does nothing", "RightContent/CanBeatBoss/HaveBoss/CenterInfos/WorldList/WorldBossGrid/WorldNode", kUnsteady},
};
// clang-format on

}  // namespace walk
