/*
 * Declares the reminder classes, one for each kind of check. Single reminders override
 * CheckDotState; group reminders name a parent key and answer separately for the parent and for a
 * tab. The inherited constructors take whatever the base classes take, so a new reminder needs
 * just its check here and a registration in the source file. Apart from the wing's cost slots the
 * classes add no fields.
 */
#pragma once

#include <array>
#include <cstdint>

#include "ui/reddot/ZRedDot.h"
#include "ui/reddot/ZRedDotGroups.h"

// The red-dot reminders of the growth features.

namespace RedDot {

// The wing can go to its next level with the bag's items and the bind coins.
class ZRedDotWing : public ZRedDotSingle {
public:
    using ZRedDotSingle::ZRedDotSingle;
    // The override only forwards, so the wing check can also be called by its own name.
    bool CheckDotState() override { return CheckWingState(); }
    bool CheckWingState();

    // The current row's cost pairs, refilled on every evaluation.
    std::array<std::int32_t, 2> itemsID{};
    // Runs parallel to itemsID: nums[i] is the amount needed of itemsID[i], and it means nothing
    // where the item is 0.
    std::array<std::int32_t, 2> nums{};
};

// The rebirth experience reaches the next rebirth level's need.
class ZRedDotRebirthReminder : public ZRedDotSingle {
public:
    using ZRedDotSingle::ZRedDotSingle;
    bool CheckDotState() override;
};

// Lit when a hero can be activated, or when no master hero is in combat while one is idle or dead.
class ZRedDotHero : public ZRedDotSingle {
public:
    using ZRedDotSingle::ZRedDotSingle;
    bool CheckDotState() override { return IsShow(); }
    // Const because it reads the heroes' state and stores nothing in the reminder.
    bool IsShow() const;
};

// Lit when the special-ring function is unlocked and at least one known ring is marked as ready.
class ZRedDotSpecialRing : public ZRedDotSingle {
public:
    using ZRedDotSingle::ZRedDotSingle;
    bool CheckDotState() override { return IsShow(); }
    bool IsShow() const;
};

// Treasures: 45 and the tabs 46 to 50.
class ZRedDotCimelia : public ZRedDotGroup {
public:
    using ZRedDotGroup::ZRedDotGroup;

protected:
    // ChildState counts its tab number from this same key, so moving it in the enum shifts every
    // treasure tab.
    ZRedDotEnum ParentKey() const override { return ZRedDotEnum::CimeliaFun; }
    bool ParentState() const override;
    bool ChildState(ZRedDotEnum key) const override;
};

// Samsara: 104 and the tabs 105 to 107.
class ZRedDotSamsara : public ZRedDotGroup {
public:
    using ZRedDotGroup::ZRedDotGroup;

protected:
    // The parent key has no case in ChildState, which answers false for it; its state comes from
    // ParentState.
    ZRedDotEnum ParentKey() const override { return ZRedDotEnum::Samsara; }
    bool ParentState() const override;
    bool ChildState(ZRedDotEnum key) const override;
};

// Soul refining: 108 and the tabs 109 to 112.
class ZRedDotMoHun : public ZRedDotGroup {
public:
    using ZRedDotGroup::ZRedDotGroup;

protected:
    // This is the key of the whole system; MoHun, despite the class's name, is one of its tabs.
    ZRedDotEnum ParentKey() const override { return ZRedDotEnum::MoHunSys; }
    bool ParentState() const override;
    bool ChildState(ZRedDotEnum key) const override;
};

// The parent of the HC, LQ and SQ reminders below: lit when one of their three queries is true.
class ZRedDotArtifact : public ZRedDotSingle {
public:
    using ZRedDotSingle::ZRedDotSingle;
    bool CheckDotState() override;
};

class ZRedDotArtifactHC : public ZRedDotSingle {
public:
    using ZRedDotSingle::ZRedDotSingle;
    bool CheckDotState() override;
};

class ZRedDotArtifactLQ : public ZRedDotSingle {
public:
    using ZRedDotSingle::ZRedDotSingle;
    bool CheckDotState() override;
};

class ZRedDotArtifactSQ : public ZRedDotSingle {
public:
    using ZRedDotSingle::ZRedDotSingle;
    bool CheckDotState() override;
};

class ZRedDotBaEquip : public ZRedDotSingle {
public:
    using ZRedDotSingle::ZRedDotSingle;
    bool CheckDotState() override;
};

// Lit when either the HC or the shoot-soul reminder below would be lit.
class ZRedDotFightSoul : public ZRedDotSingle {
public:
    using ZRedDotSingle::ZRedDotSingle;
    bool CheckDotState() override;
};

class ZRedDotFightSoulHC : public ZRedDotSingle {
public:
    using ZRedDotSingle::ZRedDotSingle;
    bool CheckDotState() override;
};

class ZRedDotShootSoul : public ZRedDotSingle {
public:
    using ZRedDotSingle::ZRedDotSingle;
    bool CheckDotState() override;
};

class ZRedDotFourInages : public ZRedDotSingle {
public:
    using ZRedDotSingle::ZRedDotSingle;
    bool CheckDotState() override;
};

class ZRedDotGodDragon : public ZRedDotSingle {
public:
    using ZRedDotSingle::ZRedDotSingle;
    bool CheckDotState() override;
};

// Lit when SL, CTG or SWD is possible, the three cases with reminders of their own below.
class ZRedDotShenLian : public ZRedDotSingle {
public:
    using ZRedDotSingle::ZRedDotSingle;
    bool CheckDotState() override;
};

class ZRedDotShenLianSL : public ZRedDotSingle {
public:
    using ZRedDotSingle::ZRedDotSingle;
    bool CheckDotState() override;
};

class ZRedDotShenLianCTG : public ZRedDotSingle {
public:
    using ZRedDotSingle::ZRedDotSingle;
    bool CheckDotState() override;
};

class ZRedDotShenLianSWD : public ZRedDotSingle {
public:
    using ZRedDotSingle::ZRedDotSingle;
    bool CheckDotState() override;
};

// Serves both the Skill and the RoleSkill key; it does not look at which key it was made for.
class ZRedDotSkill : public ZRedDotSingle {
public:
    using ZRedDotSingle::ZRedDotSingle;
    bool CheckDotState() override;
};

// Needs the talent function unlocked as well as a talent that can level up.
class ZRedDotTianFuReminder : public ZRedDotSingle {
public:
    using ZRedDotSingle::ZRedDotSingle;
    bool CheckDotState() override;
};

class ZredDotHuanWuDevelop : public ZRedDotSingle {
public:
    using ZRedDotSingle::ZRedDotSingle;
    bool CheckDotState() override;
};

class ZredDotWuHun : public ZRedDotSingle {
public:
    using ZRedDotSingle::ZRedDotSingle;
    bool CheckDotState() override;
};

}  // namespace RedDot
