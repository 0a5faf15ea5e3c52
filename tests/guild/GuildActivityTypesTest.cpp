#include <gtest/gtest.h>

#include <memory>

#include "activity/hub/ActivityDataBase.h"
#include "config/ActivityDefManager.h"
#include "guild/GuildActivityData.h"

namespace {

// The guild boss and battlefield activities are built by their detail types; a taken type keeps
// its first class.
TEST(GuildActivityTypes, BuiltByDetailType) {
    ActivityDef row;
    row.m_iD = 1;
    row.m_detailType = 51;
    EXPECT_TRUE(std::dynamic_pointer_cast<GuildBossActivityData>(ActivityDataBase::Build(&row)));
    row.m_detailType = 52;
    EXPECT_TRUE(std::dynamic_pointer_cast<GuildPVPActivityData>(ActivityDataBase::Build(&row)));
    EXPECT_FALSE(
        ActivityDataBase::RegisterType(51, "Other", [] { return std::make_shared<ActivityDataBase>(); }));
    row.m_detailType = 51;
    EXPECT_TRUE(std::dynamic_pointer_cast<GuildBossActivityData>(ActivityDataBase::Build(&row)));
}

}  // namespace
