#include <gtest/gtest.h>

#include "helpers/HelpersTestSupport.h"
#include "platform/SceneObject.h"
#include "platform/TestWorld.h"
#include "protocol/block_20xxx.pb.h"
#include "tasks/UGuideData.h"

namespace {

TEST(SentRequestsTest, GuideReport_SentOnceWithTheWaitingRecord_ThenForgotten) {
    Engine::TestWorld world;
    SentFrames sent;
    ASSERT_TRUE(sent.connected());
    UGuideData& guide = UGuideData::instance();
    guide.SendMessage();
    EXPECT_TRUE(sent.Frames().empty());
    guide.OverGuideDic = {{1, 1}, {4, 4}};
    guide.OverGroup = "_1_4@0";
    guide.SendMessage();
    const auto msg = sent.Only<ProtoNetWorkMessage::c2gs_new_handler_guide>(20003);
    EXPECT_EQ(msg.guide(), "_1_4@0");
    EXPECT_TRUE(guide.OverGroup.empty());
    EXPECT_TRUE(guide.OverGuideDic.empty());
    sent.Clear();
    guide.SendMessage();
    EXPECT_TRUE(sent.Frames().empty());
}

}  // namespace
