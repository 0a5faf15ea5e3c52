/*
 * Follows the forecast rewards from the server's replies to the panel on the main view. The
 * fixture loads small tables for forecasts, unlocks and items, and only then opens the main view
 * for a level 12 player, so the panel finds its rows from the start. Info replies with the ids
 * already claimed, Level raises the player, and the award reply completes a claim; ForecastDataMgr
 * picks the current forecast from these and the panel shows it.
 */
#include <gtest/gtest.h>

#include "HudTestSupport.h"
#include "config/ItemDefManager.h"
#include "config/TableWriter.h"
#include "config/tables/TasksGuide.h"
#include "items/model/Prop.h"
#include "login/AutoLoginDriver.h"
#include "platform/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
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
            // Forecast 1 waits for unlock 99. Forecasts 2 and 3 are triggered at level 10, which
            // the level 12 player has passed, and are met at levels 13 and 14, the second numbers
            // of "1,13" and "1,14".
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
            // Only forecast 2 brings items. In each entry the first number is the item id and the
            // second the count, so "501,3,0" is three of item 501. Each of the two career lists
            // holds a different item, which lets the preview test see which list was used.
            if (r.id == 2) {
                row.m_awardItems = "501,3,0;502,1,1";
                row.m_zhanShiRandAwardItems = "503,2,0";
                row.m_faShiRandAwardItems = "504,2,0";
                row.m_description = "what level 13 brings";
            }
            row.SavePublicData(w);
        }
        ForecastRewardDefManagerInstance::instance().LoadBytes(w.Take());
        // Unlock 99 asks for level 50, far above what any test here reaches, so forecast 1 stays
        // locked and forecast 2 is the first to be shown.
        UnlockDef locked;
        locked.m_id = 99;
        locked.m_unlockType = 2;
        locked.m_level = 50;
        TableWriter u;
        locked.SavePublicData(u);
        UnlockDefManagerInstance::instance().LoadBytes(u.Take());
        TableWriter items;
        for (int id : {501, 502, 503, 504}) {
            ItemDef item;
            item.m_id = id;
            item.m_name = "item" + std::to_string(id);
            item.m_bagicon = "icon" + std::to_string(id);
            item.m_quality = 2;
            item.m_overlaycnt = 99;
            item.SavePublicData(items);
        }
        ItemDefManagerInstance::instance().LoadBytes(items.Take());
        player = MakePlayer(12);
        view = OpenMain();
        Engine::Transform* node = view->m_clone->Find("ForecastPanel");
        ASSERT_NE(node, nullptr);
        panel = node->sceneObject()->GetComponent<ForecastPanel>();
        ASSERT_NE(panel, nullptr);
    }
    // Hands the ids of claimed forecasts to the reply's handler. An empty list means that nothing
    // has been claimed yet; it is still needed, because the forecast button stays hidden until
    // this reply has come.
    void Info(std::vector<int> claimed) {
        ProtoNetWorkMessage::gs2c_get_foreshow_info msg;
        for (int id : claimed)
            msg.add_foreshow_ids(id);
        NetWorkMessage::Processergs2c_get_foreshow_info handler;
        handler.m_ProtoObj = std::make_shared<ProtoNetWorkMessage::gs2c_get_foreshow_info>(msg);
        handler.process();
    }
    void Level(int level) {
        // The level is written before the event goes out, so whoever refreshes on it reads the new
        // value.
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
    // At level 12, forecast 2 is running but level 13 is not reached, so its tip shows and the
    // particle does not.
    EXPECT_EQ(mgr.GetCurForecastID(), 2);
    EXPECT_EQ(mgr.GetCurForecastState(), State::e_fs_not_reach);
    EXPECT_EQ(panel->m_forecastTip->text(), "[FAD296]at 13[-]");
    EXPECT_FALSE(panel->m_particle->active());
    // The locked function of forecast 1 was asked about without telling the player.
    EXPECT_TRUE(hints.empty());
    Level(13);
    EXPECT_EQ(mgr.GetCurForecastState(), State::e_fs_can_reach);
    EXPECT_TRUE(panel->m_particle->active());
    // Clears what opening the view has sent, so that the claim is the only message to look at.
    sent->Clear();
    panel->ReciveBtnOnClick();
    EXPECT_EQ(sent->Only<ProtoNetWorkMessage::c2gs_get_foreshow_award>(32116).foreshow_id(), 2);

    ProtoNetWorkMessage::gs2c_get_foreshow_award refused;
    // Return code 2 is a refusal: the forecast must stay claimable so that the player can try
    // again. Code 1 below is the success that completes it.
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

// A tap on the forecast button opens the preview: the player's career rewards first, then the common
// ones, each cell with its icon and count; the title names the first reward; the claim button looks
// disabled until the forecast is reached; the shield sits at the middle of the screen.
TEST_F(ForecastTest, Preview_FromTheButton_ShowsTheRewardsTitleAndClaimLook) {
    Info({});
    ASSERT_TRUE(panel->m_forecastBtn->activeInHierarchy());
    Engine::Vector2 at;
    // The button is pressed by a touch at its place on the screen, with a frame between press and
    // release, so the test also covers that nothing lies over the button.
    ASSERT_TRUE(AutoLoginDriver::ScreenPointOf(panel->m_forecastBtn.Get(), at));
    Engine::InputDriver::BeginTouch(1, at);
    Frames(1);
    Engine::InputDriver::EndTouch(1);
    Frames(2);
    ASSERT_TRUE(panel->m_previewBg->activeInHierarchy());
    // This has to be a fatal check because the loop below indexes three cells. Three is one item
    // from the career list plus two common ones.
    ASSERT_EQ(panel->m_listRewards.size(), 3u);
    // The career item 503 comes first with its count 2, then 501 and 502 in the order of their
    // list. Item 504 belongs to the other career and must not appear.
    const std::pair<const char*, const char*> cells[] = {
        {"icon503", "2"}, {"icon501", "3"}, {"icon502", "1"}};
    for (std::size_t i = 0; i < 3; ++i) {
        Prop* cell = panel->m_listRewards[i].Get();
        ASSERT_NE(cell, nullptr);
        EXPECT_TRUE(cell->sceneObject()->activeInHierarchy()) << i;
        EXPECT_EQ(cell->m_sprite->spriteName(), cells[i].first) << i;
        EXPECT_EQ(cell->m_number->text(), cells[i].second) << i;
        // Cells have to hang under the grid itself, or it could not lay them out.
        EXPECT_EQ(cell->transform()->parent(), panel->m_itemGrid->transform()) << i;
    }
    EXPECT_EQ(panel->m_previewTitleText->text(), "item503");
    EXPECT_EQ(panel->m_description->text(), "what level 13 brings");
    auto* claim = panel->m_reciveBtn->GetComponent<Engine::UI::Button>();
    // Before level 13 the button has the disabled picture as its normal sprite; the look is
    // changed by the sprite, not read from an enabled flag.
    EXPECT_EQ(claim->normalSprite(), panel->m_disableBtnBgName);
    // If both names were the same, the comparisons of the button's look would prove nothing.
    EXPECT_NE(panel->m_disableBtnBgName, panel->m_normalBtnBgName);
    EXPECT_FLOAT_EQ(panel->m_shieldBtn->transform()->localPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(panel->m_previewBg->transform()->localPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(panel->m_previewBg->transform()->localPosition().y,
                    panel->m_shieldBtn->transform()->localPosition().y);
    // The close button is on screen and above the shield: a tap closes the preview.
    ASSERT_TRUE(AutoLoginDriver::ScreenPointOf(panel->m_closeBtn.Get(), at));
    Engine::InputDriver::BeginTouch(2, at);
    Frames(1);
    Engine::InputDriver::EndTouch(2);
    Frames(2);
    EXPECT_FALSE(panel->m_previewBg->activeInHierarchy());
    EXPECT_FALSE(panel->m_shieldBtn->activeInHierarchy());
    // Reached, the claim button takes its normal look; the preview opened again keeps three cells.
    Level(13);
    // Opened by its callback this time, since the touch route was covered above.
    panel->ForecastBtnOnclick();
    EXPECT_EQ(claim->normalSprite(), panel->m_normalBtnBgName);
    EXPECT_EQ(claim->disabledSprite(), panel->m_normalBtnBgName);
    // Opening the preview a second time must not append to the list: it would hold six cells
    // instead of three.
    EXPECT_EQ(panel->m_listRewards.size(), 3u);
}

TEST_F(ForecastTest, ClaimedAtEntryAndUnknownIds) {
    // With 2 and 3 claimed and 1 still locked, no forecast is left to be the current one.
    Info({2, 3});
    ForecastDataMgr& mgr = ForecastDataMgr::instance();
    EXPECT_EQ(mgr.GetCurForecastID(), ForecastDataMgr::INVALID_ID);
    // Id 42 has no row. Asking for its state gives the invalid state, setting a state must be
    // harmless, its definition comes back with id 0, and data built for it has table index -1.
    EXPECT_EQ(mgr.GetForecastStateWithID(42), State::e_fs_invalid);
    mgr.SetForecastStateWithID(42, State::e_fs_complete);
    EXPECT_EQ(mgr.GetForecastDefWithID(42).m_id, 0);
    ForecastData missing(42);
    EXPECT_EQ(missing.TabIndex(), -1);
}

}  // namespace
