#pragma once

#include "ui/reddot/ZRedDot.h"
#include "ui/reddot/ZRedDotGroups.h"

// The red-dot reminders of the guild.

namespace RedDot {

// The guild: 33 and the tabs 34 to 42. The main button leaves out member applications.
class ZRedDotGuild : public ZRedDotGroup {
public:
    using ZRedDotGroup::ZRedDotGroup;

protected:
    ZRedDotEnum ParentKey() const override { return ZRedDotEnum::Guild; }
    bool ParentState() const override;
    bool ChildState(ZRedDotEnum key) const override;
};

class ZRedDotGuildRedPacket : public ZRedDotSingle {
public:
    using ZRedDotSingle::ZRedDotSingle;
    bool CheckDotState() override;
};

}  // namespace RedDot
