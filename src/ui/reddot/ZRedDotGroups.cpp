/*
 * Lets one node class serve a main button and its tabs, and maps a tab's key to its button.
 * ZRedDotMgr uses that map to pass an unregistered tab's update up to the button.
 */
#include "ui/reddot/ZRedDotGroups.h"

#include "ui/reddot/ZRedDotMgr.h"

namespace RedDot {

bool ZRedDotGroup::CheckDotState() {
    const ZRedDotEnum parent = ParentKey();
    if (mEdot == parent)
        return ParentState();
    // Held by value: the parent's evaluation may replace this node's own entry.
    const ZRedDotEnum key = mEdot;
    // The nesting ends there: a group node under the parent key takes the ParentState branch
    // above.
    ZRedDotMgr::instance().UpdateRedDot(parent);
    return ChildState(key);
}

ZRedDotEnum GroupParentOf(ZRedDotEnum child) {
    struct Range {
        ZRedDotEnum parent, first, last;
    };
    // Both ends are inclusive and compared by enum value, so a key inserted between first and last
    // joins that group.
    static constexpr Range kGroups[] = {
        {ZRedDotEnum::EquipForge, ZRedDotEnum::EquipIntensify, ZRedDotEnum::EquipStartUp},
        {ZRedDotEnum::Guild, ZRedDotEnum::GuildBuild, ZRedDotEnum::GuildTask},
        {ZRedDotEnum::CimeliaFun, ZRedDotEnum::BloodJade, ZRedDotEnum::GoldBook},
        {ZRedDotEnum::Samsara, ZRedDotEnum::SamsaraZS, ZRedDotEnum::SamasaraMJ},
        {ZRedDotEnum::MoHunSys, ZRedDotEnum::MoHun, ZRedDotEnum::MoPan},
    };
    const int key = static_cast<int>(child);
    for (const Range& g : kGroups)
        if (key >= static_cast<int>(g.first) && key <= static_cast<int>(g.last))
            return g.parent;
    return ZRedDotEnum::NONE;
}

}  // namespace RedDot
