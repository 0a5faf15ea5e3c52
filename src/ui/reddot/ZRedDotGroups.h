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

// Equipment forging: 19 and the tabs 20 to 23.
class ZRedDotForge : public ZRedDotGroup {
public:
    using ZRedDotGroup::ZRedDotGroup;

protected:
    ZRedDotEnum ParentKey() const override { return ZRedDotEnum::EquipForge; }
    bool ParentState() const override;
    bool ChildState(ZRedDotEnum key) const override;
};

// The guild: 33 and the tabs 34 to 42. The main button leaves out member applications.
class ZRedDotGuild : public ZRedDotGroup {
public:
    using ZRedDotGroup::ZRedDotGroup;

protected:
    ZRedDotEnum ParentKey() const override { return ZRedDotEnum::Guild; }
    bool ParentState() const override;
    bool ChildState(ZRedDotEnum key) const override;
};

// Treasures: 45 and the tabs 46 to 50.
class ZRedDotCimelia : public ZRedDotGroup {
public:
    using ZRedDotGroup::ZRedDotGroup;

protected:
    ZRedDotEnum ParentKey() const override { return ZRedDotEnum::CimeliaFun; }
    bool ParentState() const override;
    bool ChildState(ZRedDotEnum key) const override;
};

// Samsara: 104 and the tabs 105 to 107.
class ZRedDotSamsara : public ZRedDotGroup {
public:
    using ZRedDotGroup::ZRedDotGroup;

protected:
    ZRedDotEnum ParentKey() const override { return ZRedDotEnum::Samsara; }
    bool ParentState() const override;
    bool ChildState(ZRedDotEnum key) const override;
};

// Soul refining: 108 and the tabs 109 to 112.
class ZRedDotMoHun : public ZRedDotGroup {
public:
    using ZRedDotGroup::ZRedDotGroup;

protected:
    ZRedDotEnum ParentKey() const override { return ZRedDotEnum::MoHunSys; }
    bool ParentState() const override;
    bool ChildState(ZRedDotEnum key) const override;
};

}  // namespace RedDot
