#include <gtest/gtest.h>

#include <memory>

#include "activity/ActivityDataBase.h"
#include "guild/GuildActivityData.h"

namespace {

// The guild boss and battlefield activities are built by their detail types; a taken type keeps
// its first class and an unknown one builds nothing.
TEST(GuildActivityTypes, BuiltByDetailType) {
    EXPECT_TRUE(std::dynamic_pointer_cast<GuildBossActivityData>(ActivityDataBase::MakeRegistered(51)));
    EXPECT_TRUE(std::dynamic_pointer_cast<GuildPVPActivityData>(ActivityDataBase::MakeRegistered(52)));
    EXPECT_FALSE(
        ActivityDataBase::RegisterType(51, "Other", [] { return std::make_shared<ActivityDataBase>(); }));
    EXPECT_TRUE(std::dynamic_pointer_cast<GuildBossActivityData>(ActivityDataBase::MakeRegistered(51)));
    EXPECT_EQ(ActivityDataBase::MakeRegistered(99999), nullptr);
}

}  // namespace
