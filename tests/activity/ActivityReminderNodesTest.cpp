/*
 * Checks that red dot nodes write their state into the activity they were registered for, and that
 * a node outliving its activity is harmless to update.
 */
#include <gtest/gtest.h>

#include <memory>

#include "activity/hub/ActivityDataBase.h"
#include "activity/hub/ActivityManager.h"
#include "activity/hub/SIDM.h"
#include "activity/hub/ZRedDotRewardActivityReminder.h"
#include "platform/Log.h"
#include "platform/TestWorld.h"
#include "ui/reddot/ZRedDotMgr.h"

namespace {

using RedDot::ZRedDotEnum;
using RedDot::ZRedDotMgr;

TEST(ActivityReminderNodesTest, NodesStoreIntoTheirActivity_NothingOnceItIsGone) {
    Engine::TestWorld world;
    Engine::Log::SetEcho(false);
    auto signIn = std::make_shared<SignInActivityData>();
    signIn->m_id = 707;
    SignInActivityData::RegisterReminder(signIn, true);
    EXPECT_TRUE(signIn->reminder) << "registration shows the state at once";

    auto openServer = std::make_shared<OpenServerAct>();
    // The id set before registration is the one the node is expected to carry.
    openServer->m_id = 710;
    OpenServerAct::RegisterReminder(openServer);
    EXPECT_FALSE(openServer->reminder);
    auto* node = dynamic_cast<RedDot::ZRedDotOpenServerActReminder*>(
        ZRedDotMgr::instance().GetRedDot(ZRedDotEnum::OpenServerActivityReminder));
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->m_id, 710);

    // A rebuild of the activity list drops the activity; its node's callback then does nothing.
    openServer.reset();
    // With m_show true, the update would have a true state to store, so the dropped activity is
    // really put to the test. The sign-in node must still reach its living activity afterwards.
    node->m_show = true;
    ZRedDotMgr::instance().UpdateRedDot(ZRedDotEnum::OpenServerActivityReminder);
    ZRedDotMgr::instance().UpdateRedDot(ZRedDotEnum::SignInReminder, false);
    EXPECT_FALSE(signIn->reminder);
}

}  // namespace
