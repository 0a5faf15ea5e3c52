#include <gtest/gtest.h>

#include "config/TableWriter.h"
#include "config/eConstDefine.h"
#include "config/tables/GlobalTunables.h"
#include "config/tables/Instances.h"
#include "config/tables/PaymentShops.h"
#include "config/tables/TasksGuide.h"
#include "growth/character/ShouWeiWuShengMgr.h"
#include "instance/CopyMapManager.h"
#include "platform/Camera.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Material.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollView.h"
#include "protocol/block_19xxx.pb.h"
#include "tasks/MissionInterFace.h"
#include "tasks/TaskManager.h"
#include "ui/framework/UITaskBroadcastEvent.h"
#include "ui/hud/HudTestSupport.h"
#include "ui/hud/MainTaskItem.h"
#include "ui/hud/MinMissionParty.h"

namespace {

// The HUD's tracker over a book of a main kill task (100), an order task (101), a branch level-up
// task (102) and, when asked, today's daily kill task (400).
class MissionInterFaceTest : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        Text(11102, "done");
        Text(11104, "take");
        TableWriter w;
        for (auto [id, type, kind, target] :
             {std::tuple{100, 1, 2, "2,1,10"}, std::tuple{101, 5, 2, "2,1,10"}, std::tuple{102, 2, 6, "6,5"},
              std::tuple{400, 3, 2, ""}}) {
            TaskDef row;
            row.m_id = id;
            row.m_type = type;
            row.m_detailType = kind;
            row.m_target = target;
            row.m_minLevel = 1;
            row.SavePublicData(w);
        }
        TaskDefManagerInstance::instance().LoadBytes(w.Take());
        TableWriter d;
        Daily_taskDef daily;
        daily.m_task_id = 400;
        daily.m_award_exp = "100";
        daily.m_daily_target = "1,1,2,1,0005";
        daily.SavePublicData(d);
        Daily_taskDefManagerInstance::instance().LoadBytes(d.Take());
        ConstDefineDef base;
        base.m_id = static_cast<int>(eConstDefine::DailyTaskCount);
        base.m_value_int = 10;
        TableWriter c;
        base.SavePublicData(c);
        ConstDefineDefManagerInstance::instance().LoadBytes(c.Take());
        VipDef vip;
        vip.m_daily_task_count = 5;
        TableWriter v;
        vip.SavePublicData(v);
        VipDefManagerInstance::instance().LoadBytes(v.Take());
        MakePlayer(20);
        ProtoNetWorkMessage::gs2c_init_task_list msg;
        for (int id : {101, 100, 102}) {
            auto* a = msg.add_accepted_list();
            a->set_task_data_id(id);
            a->mutable_progress_list()->set_cur_count(id == 102 ? 5 : 1);
        }
        TaskManager::instance().Init(msg);
        UIMain* view = OpenMain();
        ASSERT_TRUE(view && view->m_minMissionParty);
        tracker = view->m_minMissionParty->transform()
                      ->Find("Task")
                      ->sceneObject()
                      ->GetComponent<MissionInterFace>();
        ASSERT_NE(tracker, nullptr);
    }
    std::vector<int> Lines() const {
        std::vector<int> ids;
        for (const auto& t : tracker->m_TaskList)
            ids.push_back(t->taskId());
        return ids;
    }
    MainTaskItem* Row(std::size_t i) {
        return i < tracker->m_list.size() ? tracker->m_list[i].Get() : nullptr;
    }
    static void Daily(int index, int bought) {
        ProtoNetWorkMessage::gs2c_daily_task_info info;
        info.set_index(index);
        info.set_task_id(400);
        info.set_task_star(1);
        info.set_buy_count(bought);
        TaskManager::instance().InitDailyTask(info);
    }
    MissionInterFace* tracker = nullptr;
};

// The level-up task that can be handed in leads, then main before order; a daily kill task that
// can be bought leaves the ordered lines for the last row, uncounted, and takes the highlight
// when it is the one named.
TEST_F(MissionInterFaceTest, TheTrackersOrderAndTheDailyKillLine) {
    tracker->Refresh(0);
    EXPECT_EQ(Lines(), (std::vector<int>{102, 100, 101}));
    EXPECT_EQ(tracker->m_highlightRow, 0);
    tracker->Refresh(101);
    EXPECT_EQ(tracker->m_highlightRow, 2);
    EXPECT_EQ(tracker->m_TaskList.size(), 3u);

    // Not buyable: the daily task is an ordinary line, before the order task.
    Daily(3, 0);
    EXPECT_EQ(Lines(), (std::vector<int>{102, 100, 400, 101}));
    EXPECT_EQ(tracker->m_exptask, nullptr);

    Daily(10, 0);
    ASSERT_TRUE(TaskManager::instance().m_isCanBuyDailyTask);
    tracker->Refresh(400);
    EXPECT_EQ(Lines(), (std::vector<int>{102, 100, 101}));
    ASSERT_NE(tracker->m_exptask, nullptr);
    EXPECT_EQ(tracker->m_exptask->taskId(), 400);
    EXPECT_EQ(tracker->m_TaskList.size(), 3u);
    ASSERT_NE(Row(3), nullptr);
    EXPECT_EQ(Row(3)->m_data->taskId(), 400);
    EXPECT_EQ(tracker->m_highlightRow, 3);
}

// What the player sees of the tracker in the shipped HUD: the count of task lines on the tab,
// the rows laid out one under another, and the highlight over the row last named; a tap on a row
// through the pointer path moves the highlight there.
TEST_F(MissionInterFaceTest, CountRowsAndHighlightOnScreen_ATapMovesTheHighlight) {
    Text(301900026, "Tasks({0})");
    tracker->Refresh(0);
    ASSERT_TRUE(tracker->m_labCount && tracker->m_NowTaskEffect && tracker->m_grid && tracker->m_scrollview);
    EXPECT_EQ(tracker->m_labCount->text(), "Tasks(3)");
    ASSERT_GE(tracker->m_list.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        ASSERT_NE(Row(i), nullptr);
        EXPECT_TRUE(Row(i)->sceneObject()->activeInHierarchy()) << i;
        EXPECT_FLOAT_EQ(Row(i)->transform()->localPosition().y, -60.0f * static_cast<float>(i)) << i;
    }
    Engine::SceneObject* effect = tracker->m_NowTaskEffect.Get();
    EXPECT_TRUE(effect->activeInHierarchy());
    EXPECT_FLOAT_EQ(effect->transform()->localPosition().y, Row(0)->transform()->localPosition().y);

    const Engine::Vector3 at = root->UICamera->WorldToScreenPoint(Row(2)->transform()->position());
    Engine::InputDriver::BeginTouch(1, {at.x, at.y});
    Frames(1);
    Engine::InputDriver::EndTouch(1);
    Frames(2);
    EXPECT_EQ(tracker->m_highlightRow, 2);
    EXPECT_FLOAT_EQ(effect->transform()->localPosition().y, Row(2)->transform()->localPosition().y);
}

// The guard line's state follows the guard's experience on UpdateGuideTask, which is raised
// without an argument.
TEST_F(MissionInterFaceTest, UpdateGuideTaskRefreshesTheGuardLine) {
    Copy_infoDef info;
    info.m_enterLevel = 10;
    CopyMap& guard = CopyMapManager::instance().m_dic[22];
    guard.m_mapID = 22;
    guard.m_remainCount = 1;
    guard.m_info = &info;
    tracker->Refresh(0);
    ASSERT_EQ(tracker->otherTasks.size(), 1u);
    MainTaskItem* line = Row(tracker->m_TaskList.size());
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(UITBE::instance().HandlerCount(TaskBroadcast::UpdateGuideTask), 1u);
    ShouWeiWuShengMgr::instance().SetGuardExp(5);
    UITBE::instance().OnEvent(TaskBroadcast::UpdateGuideTask);
    EXPECT_EQ(line->m_sign->text(), "done");
    ShouWeiWuShengMgr::instance().SetGuardExp(0);
    UITBE::instance().OnEvent(TaskBroadcast::UpdateGuideTask);
    EXPECT_EQ(line->m_sign->text(), "take");
    EXPECT_FALSE(Engine::Log::Contains("UpdateGuideTask"));
    CopyMapManager::instance().m_dic.clear();
}

// A soft clip's region reaches the material in world units; other clipping leaves it alone.
TEST_F(MissionInterFaceTest, SetMaterialClip) {
    Engine::SceneObject* o = Engine::SceneObject::Create("Clip");
    o->transform()->set_localPosition({10, 20, 0});
    o->transform()->set_localScale({2, 2, 1});
    auto* panel = o->AddComponent<Engine::UI::Panel>();
    panel->set_baseClipRegion({5, 6, 100, 40});
    panel->set_clipOffset({1, 2});
    Engine::Material material;
    MissionInterFace::SetMaterialClip(panel, &material);
    EXPECT_EQ(material.GetInt("_NeedClip"), 0);
    panel->set_clipping(Engine::UI::Clipping::SoftClip);
    MissionInterFace::SetMaterialClip(panel, &material);
    EXPECT_EQ(material.GetInt("_NeedClip"), 1);
    const Engine::Vector4 args = material.GetVector("_ClipArgs");
    EXPECT_FLOAT_EQ(args.x, 32);
    EXPECT_FLOAT_EQ(args.y, 56);
    EXPECT_FLOAT_EQ(args.z, 100);
    EXPECT_FLOAT_EQ(args.w, 40);
}

}  // namespace
