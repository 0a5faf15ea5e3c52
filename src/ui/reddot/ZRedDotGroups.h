#pragma once

#include "ui/reddot/ZRedDot.h"

namespace RedDot {

// A node that answers a feature's main button (its parent key) and the feature's tabs (its
// child keys). A child's evaluation shows the main button's state first.
class ZRedDotGroup : public ZRedDotSingle {
public:
    using ZRedDotSingle::ZRedDotSingle;
    bool CheckDotState() final;

protected:
    virtual ZRedDotEnum ParentKey() const = 0;
    virtual bool ParentState() const = 0;
    // The condition of a child key; false for a key outside the group.
    virtual bool ChildState(ZRedDotEnum key) const = 0;
};

// The main button a tab's key belongs to (NONE for a key that is no group's tab).
ZRedDotEnum GroupParentOf(ZRedDotEnum child);

}  // namespace RedDot
