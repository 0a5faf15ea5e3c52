#include "GhostTestSupport.h"
#include "activity/DaZhuanPan.h"
#include "growth/ghost/moPanPanel.h"
#include "platform/Prefab.h"
#include "platform/Resources.h"
#include "ui/widgets/UICommonGainReward.h"

namespace {

class moPanPanelTest : public GhostTest {
protected:
    void SetUp() override {
        GhostTest::SetUp();
        Text(886813, "short");
        Demons({{0, 10}});
        std::vector<ItemDef> prizes;
        for (int id = 1; id <= 10; ++id)
            prizes.push_back(Row(id, 1));
        Items(prizes);
        world.WriteResource("UI/UIPrefab/moPanPanel.xml", DataFile("UI/UIPrefab/moPanPanel.xml"));
        auto prefab = Engine::Resources::Load<Engine::Prefab>("UI/UIPrefab/moPanPanel");
        ASSERT_TRUE(prefab);
        Engine::SceneObject* obj = prefab->Instantiate(nullptr);
        ASSERT_TRUE(obj);
        page = obj->GetComponent<moPanPanel>();
        ASSERT_TRUE(page);
        Frames(2);
        Score(10);
        page->ResetArrow();
        page->InitData();
    }
    void TearDown() override {
        ui().RemoveDontShowAgain(MoHunMgr::kSkipSpinKey);
        GhostTest::TearDown();
    }
    void Score(int score) {
        ProtoNetWorkMessage::gs2c_ghost_copy_info copy;
        copy.set_score(score);
        Deliver<NetWorkMessage::Processergs2c_ghost_copy_info>(copy);
    }
    void FirstReply(int sector) {
        ProtoNetWorkMessage::gs2c_ghost_pre_panel first;
        first.set_panel_id(sector);
        Deliver<NetWorkMessage::Processergs2c_ghost_pre_panel>(first);
    }
    float Angle() const { return page->m_dazhuanPan->PointerAngle(); }

    moPanPanel* page = nullptr;
};

TEST_F(moPanPanelTest, DrawIsRefusedShortOfPointsOrBagCells) {
    Score(9);
    WatchMessages();
    sent.Clear();
    page->OnClickDrawBtn();
    EXPECT_EQ(messages, std::vector<std::string>{"short"});
    Score(10);
    Bag().set_CurGridNum(0);
    page->OnClickDrawBtn();
    EXPECT_EQ(messages, (std::vector<std::string>{"short", "failed"}));
    EXPECT_TRUE(SentIds().empty());
    Bag().set_CurGridNum(50);
    page->OnClickDrawBtn();
    EXPECT_EQ(SentIds(), std::vector<int>{32420});
}

TEST_F(moPanPanelTest, JumpLandsInsideTheSectorAndConfirmsAtOnce) {
    ui().AddKeyToDontShowAgain(MoHunMgr::kSkipSpinKey);
    for (int seed = 0; seed < 40; ++seed) {
        page->m_random.seed(static_cast<unsigned>(seed));
        for (auto [sector, low, high] : {std::tuple{10, 310.0f, 338.0f}, {1, -14.0f, 14.0f}}) {
            sent.Clear();
            Mgr().ReqMoPanFirstDraw(0);
            FirstReply(sector);
            float a = Angle();
            if (a > 180)
                a -= 360;
            if (sector == 10 && a < 0)
                a += 360;
            EXPECT_GE(a + 0.01f, low) << seed << " " << sector;
            EXPECT_LE(a - 0.01f, high) << seed << " " << sector;
            EXPECT_EQ(Sent(32422), 1) << "the second stage at once";
        }
    }
}

TEST_F(moPanPanelTest, SpinTakesEightSecondsThenTheSecondStageAndThePrize) {
    Mgr().ReqMoPanFirstDraw(10);
    sent.Clear();
    FirstReply(10);
    EXPECT_TRUE(page->m_dazhuanPan->mIsPlaying);
    EXPECT_TRUE(page->m_nodrawObj->active());
    Frames(4, 1.0f);
    EXPECT_TRUE(page->m_dazhuanPan->mIsPlaying) << "half way";
    EXPECT_EQ(Sent(32422), 0);
    for (int i = 0; i < 40 && page->m_dazhuanPan->mIsPlaying; ++i)
        Frames(1, 1.0f);
    EXPECT_FALSE(page->m_dazhuanPan->mIsPlaying);
    EXPECT_EQ(Sent(32422), 1);
    EXPECT_FALSE(page->m_nodrawObj->active());
    EXPECT_GE(Angle(), 310.0f);
    EXPECT_LE(Angle(), 338.0f);
    Deliver<NetWorkMessage::Processergs2c_ghost_panel>(ProtoNetWorkMessage::gs2c_ghost_panel());
    ASSERT_TRUE(CommonGainRewardMgr::instance().m_data);
    EXPECT_EQ(CommonGainRewardMgr::instance().m_data->id(), 10);
    EXPECT_EQ(CommonGainRewardMgr::instance().m_data->number(), 2);
    EXPECT_EQ(page->m_initIndex, 10);
    EXPECT_TRUE(ui().GetUI<UICommonGainReward>());
}

TEST_F(moPanPanelTest, HidingMidSpinStillConfirmsTheDraw) {
    Mgr().ReqMoPanFirstDraw(10);
    sent.Clear();
    FirstReply(3);
    Frames(2, 1.0f);
    page->sceneObject()->set_active(false);
    EXPECT_EQ(Sent(32422), 1);
    page->sceneObject()->set_active(true);
    Frames(10, 1.0f);
    EXPECT_EQ(Sent(32422), 1) << "once";
}

TEST_F(moPanPanelTest, SectorOutsideThePrizesShowsNothing) {
    page->m_stopIndex = 11;
    page->SecondBack();
    page->m_stopIndex = 0;
    page->SecondBack();
    EXPECT_FALSE(ui().GetUI<UICommonGainReward>());
}

}  // namespace
