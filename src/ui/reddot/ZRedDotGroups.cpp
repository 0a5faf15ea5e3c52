#include "ui/reddot/ZRedDotGroups.h"

#include "ui/reddot/ZRedDotMgr.h"

namespace RedDot {

bool ZRedDotGroup::CheckDotState() {
    const ZRedDotEnum parent = ParentKey();
    if (mEdot == parent)
        return ParentState();
    // Held by value: the parent's evaluation may replace this node's own entry.
    const ZRedDotEnum key = mEdot;
    ZRedDotMgr::instance().UpdateRedDot(parent);
    return ChildState(key);
}

}  // namespace RedDot
