#pragma once

#include <vector>

#include "WalkManifest.h"

// What the walk finds that is not mended yet, by window, page, rule and widget. The list only
// shrinks: an entry the walk no longer finds fails the walk, so that it is struck off with its mend.
namespace walk {

// clang-format off
inline const std::vector<ToMend> kToMend = {
    // Controls after whose tap nothing follows (WalkTapsRunTest).
    // Found in some runs only: once the left list's 折扣商店 is tapped again, the discount page's
    // other tab (超值特惠 or 限时折扣) switches nothing.
    {"UIOpenServerActivity", "LeftTab/LeftList/Grid/LeftButton(Clone)[5]", "does nothing", "RightContent/DiscountActivity/Tabs/Tab1", kUnsteady},
};
// clang-format on

}  // namespace walk
