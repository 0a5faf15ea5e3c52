#include <gtest/gtest.h>

#include "HudTestSupport.h"
#include "config/TableWriter.h"
#include "config/tables/TasksGuide.h"
#include "platform/ui/Label.h"
#include "protocol/block_321xx.pb.h"
#include "ui/hud/ForecastDataMgr.h"
#include "ui/hud/ForecastPanel.h"
#include "ui/hud/ForecastProcessers.h"

namespace {

using State = ForecastData::EForecastState;

class ForecastTest : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        TableWriter w;
        struct Row {
            int id, triType, tri, content;
            const char* comp;
        };
        // A locked-function trigger first: asking about it must stay quiet.
        for (const Row& r : {Row{1, 3, 99, 1, "1,1"}, Row{2, 1, 10, 1, "1,13"}, Row{3, 1, 10, 2, "1,14"}}) {
            ForecastRewardDef row;
            row.m_id = r.id;
            row.m_tri_cond_type = r.triType;
            row.m_tri_cond = r.tri;
            row.m_comp_cond_type = 1;
            row.m_comp_cond = r.comp;
            row.m_forecast_type = r.content;
            row.m_forecast_describe = "at 13";
            row.m_forecast_icon = "item_bg";
            row.SavePublicData(w);
        }
        ForecastRewardDefManagerInstance::instance().LoadBytes(w.Take());
        UnlockDef locked;
        locked.m_id = 99;
        locked.m_unlockType = 2;
        locked.m_level = 50;
        TableWriter u;
        locked.SavePublicData(u);
        UnlockDefManagerInstance::instance().LoadBytes(u.Take());
        player = MakePlayer(12);
        view = OpenMain();
        Engine::Transform* node = view->m_clone->Find("ForecastPanel");
        ASSERT_NE(node, nullptr);
        panel = node->sceneObject()->GetComponent<ForecastPanel>();
        ASSERT_NE(panel, nullptr);
    }
    void Info(std::vector<int> claimed) {
        ProtoNetWorkMessage::gs2c_get_foreshow_info msg;
        for (int id : claimed)
            msg.add_foreshow_ids(id);
        NetWorkMessage::Processergs2c_get_foreshow_info handler;
        handler.m_ProtoObj = std::make_shared<ProtoNetWorkMessage::gs2c_get_foreshow_info>(msg);
        handler.process();
    }
    void Level(int level) {
        GameGlobalData::instance().playerData().m_info.m_level = level;
        UIEM::instance().OnEvent(UIEventEnum::OnForceRefreshForecastSys);
    }
    MainCharacterController* player = nullptr;
    UIMain* view = nullptr;
    ForecastPanel* panel = nullptr;
};

TEST_F(ForecastTest, ReachedThenClaimedThenTheNextOne) {
    ForecastDataMgr& mgr = ForecastDataMgr::instance();
    EXPECT_FALSE(panel->m_forecastBtn->active());
    Info({});
    EXPECT_EQ(mgr.GetCurForecastID(), 2);
    EXPECT_EQ(mgr.GetCurForecastState(), State::e_fs_not_reach);
    EXPECT_EQ(panel->m_forecastTip->text(), "[FAD296]at 13[-]");
    EXPECT_FALSE(panel->m_particle->active());
    // The locked function of forecast 1 was asked about without telling the player.
    EXPECT_TRUE(hints.empty());
    Level(13);
    EXPECT_EQ(mgr.GetCurForecastState(), State::e_fs_can_reach);
    EXPECT_TRUE(panel->m_particle->active());
    sent->Clear();
    panel->ReciveBtnOnClick();
    EXPECT_EQ(sent->Only<ProtoNetWorkMessage::c2gs_get_foreshow_award>(32116).foreshow_id(), 2);

    ProtoNetWorkMessage::gs2c_get_foreshow_award refused;
    refused.set_ret_code(2);
    NetWorkMessage::Processergs2c_get_foreshow_award handler;
    handler.m_ProtoObj = std::make_shared<ProtoNetWorkMessage::gs2c_get_foreshow_award>(refused);
    handler.process();
    EXPECT_EQ(mgr.GetCurForecastState(), State::e_fs_can_reach);
    auto ok = std::make_shared<ProtoNetWorkMessage::gs2c_get_foreshow_award>();
    ok->set_ret_code(1);
    ok->set_foreshow_id(2);
    handler.m_ProtoObj = ok;
    handler.process();
    EXPECT_EQ(mgr.GetForecastStateWithID(2), State::e_fs_complete);
    // The system forecast is next; met at 14 it completes at once and nothing is left to show.
    EXPECT_EQ(mgr.GetCurForecastID(), 3);
    Level(14);
    EXPECT_EQ(mgr.GetForecastStateWithID(3), State::e_fs_complete);
    EXPECT_EQ(mgr.GetCurForecastID(), ForecastDataMgr::INVALID_ID);
    EXPECT_FALSE(panel->m_forecastBtn->active());
}

TEST_F(ForecastTest, ClaimedAtEntryAndUnknownIds) {
    Info({2, 3});
    ForecastDataMgr& mgr = ForecastDataMgr::instance();
    EXPECT_EQ(mgr.GetCurForecastID(), ForecastDataMgr::INVALID_ID);
    EXPECT_EQ(mgr.GetForecastStateWithID(42), State::e_fs_invalid);
    mgr.SetForecastStateWithID(42, State::e_fs_complete);
    EXPECT_EQ(mgr.GetForecastDefWithID(42).m_id, 0);
    ForecastData missing(42);
    EXPECT_EQ(missing.TabIndex(), -1);
}

}  // namespace
