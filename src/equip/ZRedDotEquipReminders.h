/*
 * Declares the equipment reminders in two shapes: a group, where one class answers for a parent
 * key and its tabs, and single reminders, which answer one question through CheckDotState.
 */
#pragma once

#include "ui/reddot/ZRedDot.h"
#include "ui/reddot/ZRedDotGroups.h"

// The red-dot reminders of the equipment features.

namespace RedDot {

// Equipment forging: 19 and the tabs 20 to 23.
class ZRedDotForge : public ZRedDotGroup {
public:
    using ZRedDotGroup::ZRedDotGroup;

protected:
    // EquipForge is answered by ParentState; ChildState has no case for it and would return false.
    ZRedDotEnum ParentKey() const override { return ZRedDotEnum::EquipForge; }
    bool ParentState() const override;
    bool ChildState(ZRedDotEnum key) const override;
};

class ZRedDotTurnIntoGold : public ZRedDotSingle {
public:
    using ZRedDotSingle::ZRedDotSingle;
    bool CheckDotState() override;
};

class ZredDotGodCast : public ZRedDotSingle {
public:
    using ZRedDotSingle::ZRedDotSingle;
    bool CheckDotState() override;
};

class ZRedEquipHandbook : public ZRedDotSingle {
public:
    using ZRedDotSingle::ZRedDotSingle;
    bool CheckDotState() override { return IsShow(); }
    bool IsShow() const;
};

}  // namespace RedDot
