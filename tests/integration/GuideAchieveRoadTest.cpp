#include <gtest/gtest.h>

#include <string>

#include "DevServerProcess.h"
#include "InWorldRoad.h"
#include "config/TableWriter.h"
#include "config/tables/TasksGuide.h"
#include "login/ChoiceRoleData.h"
#include "platform/SceneObject.h"
#include "protocol/block_12xxx.pb.h"
#include "protocol/block_20xxx.pb.h"
#include "protocol/block_321xx.pb.h"
#include "tasks/ChengJiuManager.h"
#include "tasks/UGuideData.h"
#include "tasks/achieve/itemcell.h"

namespace {

constexpr int kTask = 4242;

// A new role against the local server: its first guide steps are written back and read again
// after the role is entered anew, so no step shows twice; then it claims an achievement, whose dot
// clears once the list comes back.
class GuideAchieveRoadTest : public InWorldRoadTest {
protected:
    void SetUp() override {
        InWorldRoadTest::SetUp();
        TableWriter w;
        for (const auto& [index, type, trigger] :
             std::vector<std::tuple<int, int, int>>{{1, 0, 0}, {5, 6, kTask}}) {
            GuideDef row;
            row.m_index = index;
            row.m_triggerType = type;
            row.m_trigger = trigger;
            row.SavePublicData(w);
        }
        GuideDefManagerInstance::instance().LoadBytes(w.Take());
        LoadPacked(AchievementDefManagerInstance::instance());
        EnterWorld(server, "guides", "Gwen");
        ASSERT_FALSE(HasFatalFailure());
    }
    static UGuideData& Guide() { return UGuideData::instance(); }
    static bool Claimable(int id) {
        for (const auto& r : ChengJiuManager::instance()._chengJiuList)
            if (r.id() == id)
                return r.state() == 0 && r.count() >= ChengJiuManager::NeedCount(id);
        return false;
    }

    // A role that has done nothing of the guide yet.
    DevServerProcess server{{"--guide-record", "@0"}};
};

TEST_F(GuideAchieveRoadTest, FirstStepsWrittenBackAndReadAgain_ThenAClaimClearsTheDot) {
    ASSERT_TRUE(FrameUntil([] { return Guide().OverGroup == "@0"; }, 600)) << "a new role's record";
    // The first map has loaded: the first step (unless the map's load started it), pressed; then
    // the accepted task's step.
    if (!Guide().IsGuideIng) {
        Guide().CurrentIndex = 1;
        Guide().HasCurrent = false;
        Guide().TriggerGuide();
    }
    ASSERT_TRUE(Guide().IsGuideIng);
    ASSERT_EQ(Guide().CurrentIndex, 1);
    Guide().OverGuide();
    Guide().TriggerGuide(eGuideTriggerType::AcceptTask, kTask);
    ASSERT_EQ(Guide().CurrentIndex, 5);
    Guide().OverGuide();
    EXPECT_TRUE(Guide().OverGroup.empty()) << "the record went out";

    // Back to role choice and in again: the server's copy comes back.
    ProtoNetWorkMessage::c2gs_return_select_role back;
    MapServer::instance().Send(&back, ProtoNetWorkMessage::GameCode::cmd_c2gs_return_select_role);
    Guide().OverGuideDic.clear();
    Guide().FlyGuideNum = 0;
    ProtoNetWorkMessage::c2gs_enter_game enter;
    enter.set_player_id(roleId);
    MapServer::instance().Send(&enter, ProtoNetWorkMessage::GameCode::cmd_c2gs_enter_game);
    ProtoNetWorkMessage::c2gs_enter_map map;
    MapServer::instance().Send(&map, ProtoNetWorkMessage::GameCode::cmd_c2gs_enter_map);
    ASSERT_TRUE(FrameUntil([] { return Guide().OverGuideDic.size() == 2; }, 600)) << Guide().OverGroup;
    EXPECT_EQ(Guide().OverGroup, "_1_5@0");
    Guide().TriggerGuide(eGuideTriggerType::AcceptTask, kTask);
    EXPECT_FALSE(Guide().IsGuideIng) << "no step shows twice";

    // The achievements: the first one is reached at once; its claim clears the dot.
    ChengJiuManager::instance().RequestAchieveInfo();
    ASSERT_TRUE(FrameUntil([] { return Claimable(1001); }, 600));
    EXPECT_TRUE(ChengJiuManager::instance().SetRedDotReminder());
    auto* row = Engine::SceneObject::Create("row")->AddComponent<itemcell>();
    FrameUntil([] { return false; }, 2);
    row->InitData(AchievementDefManagerInstance::instance().GetDataByID(1001), 1, 0);
    row->OnGainBtnClick(nullptr);
    ASSERT_TRUE(FrameUntil([] { return !Claimable(1001); }, 600));
    ASSERT_TRUE(FrameUntil([] { return ChengJiuManager::instance().currentChengJiuPoint > 0; }, 600))
        << "the list came back with the claim's points";
    bool stillLit = false;
    for (const auto& r : ChengJiuManager::instance()._chengJiuList)
        stillLit = stillLit || (r.id() == 1001 && r.state() == 0);
    EXPECT_FALSE(stillLit);
}

}  // namespace
