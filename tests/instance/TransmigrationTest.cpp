#include <gtest/gtest.h>

#include "InstanceTestSupport.h"
#include "config/MonsterPropertyDefManager.h"
#include "config/tables/CharacterCombat.h"
#include "instance/TransManager.h"
#include "instance/TransProcessers.h"
#include "instance/Transmigration.h"
#include "instance/UITransResult.h"
#include "platform/SceneObject.h"
#include "platform/ui/Label.h"
#include "protocol/block_320xx.pb.h"
#include "ui/hud/HudTestSupport.h"

namespace {

constexpr int kStartId = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_c2gs_start_to_transmigrate);
constexpr int kLeaveId = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_c2gs_pre_leave_copy_map);

class TransmigrationTest : public HudTest {
protected:
    std::vector<std::pair<std::string, std::string>> Resources() const override {
        return {{"UITransResult", "UI/UITransResult"}};
    }
    void SetUp() override {
        HudTest::SetUp();
        MakePlayer(60);
        TableWriter e;
        PlayerExpDef exp;
        exp.m_id = 60;
        exp.m_trans_stage = 2;
        exp.SavePublicData(e);
        PlayerExpDefManagerInstance::instance().LoadBytes(e.Take());
        TableWriter t;
        for (auto [id, monsters, end] : {std::tuple{1, "", 120}, std::tuple{13, "301,1;302,1;301,2", 0}}) {
            TransmigrateDef row;
            row.m_iD = id;
            row.m_monster_info = monsters;
            row.m_endtime = end;
            row.SavePublicData(t);
        }
        TransmigrateDefManagerInstance::instance().LoadBytes(t.Take());
        TableWriter m;
        MonsterPropertyDef monster;
        monster.m_id = 301;
        monster.m_name = "imp";
        monster.SavePublicData(m);
        MonsterPropertyDefManagerInstance::instance().LoadBytes(m.Take());
    }
    // Seconds of frames, one timer step each frame.
    void Seconds(float s) { Frames(static_cast<int>(s * 30 + 0.5f)); }
};

// The round's row is round + stage * 5; kinds seen again add to their total, unknown ones are
// skipped, and the counts follow the server's remaining numbers.
TEST_F(TransmigrationTest, RoundRowsAndMonsterCounts) {
    ProtoNetWorkMessage::gs2c_transmigrate_progress progress;
    progress.set_round(3);
    EventCounter events({UIEventEnum::Transmigrate_Refresh_MissionUI});
    DeliverCopy<NetWorkMessage::Processergs2c_transmigrate_progress>(progress);
    TransManager& trans = TransManager::instance();
    EXPECT_EQ(trans.CurrentRound, 3);
    ASSERT_EQ(trans.m_monster.size(), 1u);
    EXPECT_EQ(trans.m_monster.at(301).TotalNum(), 2);
    EXPECT_EQ(events[UIEventEnum::Transmigrate_Refresh_MissionUI], 1);
    ProtoNetWorkMessage::gs2c_transcopy_monster_count count;
    count.set_monster_data_id(301);
    count.set_count(1);
    DeliverCopy<NetWorkMessage::Processergs2c_transcopy_monster_count>(count);
    EXPECT_EQ(trans.m_monster.at(301).CurrentNum(), 1);
    progress.set_round(4);
    DeliverCopy<NetWorkMessage::Processergs2c_transmigrate_progress>(progress);
    EXPECT_EQ(trans.CurrentRound, 4) << "no row for round 4: only the round is kept";
    EXPECT_EQ(trans.m_monster.at(301).TotalNum(), 2);
}

// The main view's panel counts 10 s down, sends the start request on the eleventh tick, then counts the
// challenge's time from row 1; a stop clears the manager.
TEST_F(TransmigrationTest, TheTenSecondStart) {
    Text(304505035, "s to go");
    UIMain* view = OpenMain();
    ASSERT_NE(view, nullptr);
    // The HUD's parts move under the UI root's screen-edge anchors when they start.
    auto* panel = root->sceneObject()->GetComponentInChildren<Transmigration>(true);
    ASSERT_NE(panel, nullptr);
    Engine::UI::Label* label = panel->m_leftTimeLabel.Get();
    ASSERT_NE(label, nullptr);
    EXPECT_FALSE(panel->m_countdown) << "hidden on the world map";
    // Entering the challenge's map shows the main view's objective panel.
    SceneHelper::s_currentMapType = Map_Type::Transmigration_Map;
    UIEM::instance().OnEvent(UIEventEnum::OpenTarget);
    Frames(1);
    EXPECT_TRUE(panel->sceneObject()->activeInHierarchy());
    ASSERT_TRUE(panel->m_countdown);
    sent->Clear();
    Seconds(1.02f);
    EXPECT_EQ(label->text(), "9s to go");
    Seconds(9);
    EXPECT_EQ(label->text(), "0s to go");
    EXPECT_EQ(Sent(kStartId), 0);
    Seconds(1);
    EXPECT_EQ(Sent(kStartId), 1);
    EXPECT_TRUE(panel->startflg);
    EXPECT_EQ(panel->leftTime, 120);
    TransManager::instance().CurrentRound = 2;
    UIEM::instance().OnEvent(UIEventEnum::Transmigrate_Stop);
    EXPECT_FALSE(panel->m_countdown);
    EXPECT_EQ(TransManager::instance().CurrentRound, 0);
}

// A lost challenge shows the failure and leaves the copy about three seconds later; codes other
// than 0 and 1 do nothing.
TEST_F(TransmigrationTest, ResultLeavesAfterAboutThreeSeconds) {
    SceneHelper::s_currentMapType = Map_Type::Transmigration_Map;
    LanguageManager::instance().m_language.InsertOrAssign(303503000, "{0}秒后离开");
    ProtoNetWorkMessage::gs2c_transmigrate_result result;
    result.set_ret_code(7);
    DeliverCopy<NetWorkMessage::Processergs2c_transmigrate_result>(result);
    EXPECT_EQ(ui().GetUI<UITransResult>(), nullptr);
    result.set_ret_code(0);
    DeliverCopy<NetWorkMessage::Processergs2c_transmigrate_result>(result);
    Frames(4);
    auto* window = ui().GetUI<UITransResult>();
    ASSERT_NE(window, nullptr);
    const auto contents = window->sceneObject()->GetComponentsInChildren<TransResult>(true);
    ASSERT_EQ(contents.size(), 1u);
    // The layout raises the result once it has loaded.
    EXPECT_TRUE(contents.front()->m_resultloseBanner->active());
    // The countdown starts from its first figure and steps once a second.
    Engine::UI::Label* countdown = contents.front()->m_countdown.Get();
    ASSERT_NE(countdown, nullptr);
    EXPECT_EQ(countdown->text(), "2秒后离开");
    sent->Clear();
    Seconds(0.8f);
    EXPECT_EQ(countdown->text(), "2秒后离开");
    Seconds(0.5f);
    EXPECT_EQ(countdown->text(), "1秒后离开");
    Seconds(1.2f);
    EXPECT_EQ(Sent(kLeaveId), 0);
    Seconds(1);
    EXPECT_EQ(Sent(kLeaveId), 1);
    EXPECT_FALSE(TransManager::instance().IsSuccess);
}

// Leaving by the button asks once: the countdown stops with it and sends no second request.
TEST_F(TransmigrationTest, TheLeaveButton_StopsTheCountdown) {
    SceneHelper::s_currentMapType = Map_Type::Transmigration_Map;
    ProtoNetWorkMessage::gs2c_transmigrate_result result;
    result.set_ret_code(0);
    DeliverCopy<NetWorkMessage::Processergs2c_transmigrate_result>(result);
    Frames(4);
    auto* window = ui().GetUI<UITransResult>();
    ASSERT_NE(window, nullptr);
    TransResult* content = window->sceneObject()->GetComponentInChildren<TransResult>(true);
    ASSERT_NE(content, nullptr);
    sent->Clear();
    Seconds(0.5f);
    content->Leave();
    EXPECT_EQ(Sent(kLeaveId), 1);
    Seconds(4);
    EXPECT_EQ(Sent(kLeaveId), 1) << "the countdown asked to leave again";
}

}  // namespace
