/*
 * Tests the prize wheel page and its point shop. A draw has two stages: the first reply names the
 * sector where the pointer must stop, and once the pointer has landed the client sends a second
 * request, whose reply brings up the prize. Tests count outgoing message ids, so they clear the
 * sent list before the step they look at. The points come from the manager's copy record, which
 * the wheel and the shop both go by.
 */
#include "GhostTestSupport.h"
#include "activity/lottery/DaZhuanPan.h"
#include "growth/ghost/moPanPanel.h"
#include "growth/ghost/moPanShopPanel.h"
#include "items/windows/UICommonGainReward.h"
#include "platform/Prefab.h"
#include "platform/Resources.h"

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
        std::vector<std::string> problems;
        Engine::SceneObject* obj = prefab->Instantiate(nullptr, &problems);
        ASSERT_TRUE(obj);
        EXPECT_TRUE(problems.empty()) << problems.front();
        page = obj->GetComponent<moPanPanel>();
        ASSERT_TRUE(page);
        Frames(2);
        // Points come first, then the pointer is reset and the prizes are filled in, so a test
        // starts with exactly enough for one draw.
        Score(10);
        page->ResetArrow();
        page->InitData();
    }
    void TearDown() override {
        // The choice to skip the spin is stored by the UI under a key. It is removed here so that
        // it cannot outlast the test that sets it and turn later spins into jumps.
        ui().RemoveDontShowAgain(MoHunMgr::kSkipSpinKey);
        GhostTest::TearDown();
    }
    void Score(int score) {
        ProtoNetWorkMessage::gs2c_ghost_copy_info copy;
        copy.set_score(score);
        Deliver<NetWorkMessage::Processergs2c_ghost_copy_info>(copy);
    }
    // Plays the server's answer to the first stage; sector is the position, counted from 1, where
    // the pointer has to stop.
    void FirstReply(int sector) {
        ProtoNetWorkMessage::gs2c_ghost_pre_panel first;
        first.set_panel_id(sector);
        Deliver<NetWorkMessage::Processergs2c_ghost_pre_panel>(first);
    }
    float Angle() const { return page->m_dazhuanPan->PointerAngle(); }

    moPanPanel* page = nullptr;
};

TEST_F(moPanPanelTest, DrawIsRefusedShortOfPointsOrBagCells) {
    // One point below the price of 10, and further down exactly 10 with no bag cells, so the two
    // refusals are met one at a time.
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
    // Forty seeds vary the random offset inside the sector. Ten sectors take 36 degrees each, so
    // sector 10 is centred on 9 x 36 = 324 and an offset of up to 14 either way gives 310 to 338;
    // sector 1 is centred on 0.
    for (int seed = 0; seed < 40; ++seed) {
        page->m_random.seed(static_cast<unsigned>(seed));
        for (auto [sector, low, high] : {std::tuple{10, 310.0f, 338.0f}, {1, -14.0f, 14.0f}}) {
            sent.Clear();
            Mgr().ReqMoPanFirstDraw(0);
            FirstReply(sector);
            float a = Angle();
            // Angles over 180 are folded to negative ones, so 350 counts as -10 beside sector 1.
            // For sector 10 the fold is undone, turning -36 back into 324.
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
    // The landing offset is pinned to the sector's edge (-14), where the pointer's angle read
    // back through its rotation may come out a hair below 310: an unpinned engine made this test
    // fail now and then.
    unsigned seed = 0;
    for (;; ++seed) {
        // The probe repeats the first number the page should draw from this seed. About one seed
        // in 29 gives -14, so the search soon ends, and 324 - 14 is the 310 checked below.
        std::mt19937 probe(seed);
        if (std::uniform_int_distribution<int>(-14, 14)(probe) == -14)
            break;
    }
    page->m_random.seed(seed);
    Mgr().ReqMoPanFirstDraw(10);
    sent.Clear();
    FirstReply(10);
    EXPECT_TRUE(page->m_dazhuanPan->mIsPlaying);
    EXPECT_TRUE(page->m_nodrawObj->active());
    Frames(4, 1.0f);
    EXPECT_TRUE(page->m_dazhuanPan->mIsPlaying) << "half way";
    EXPECT_EQ(Sent(32422), 0);
    // The cap of 40 frames turns a spin that never stops into a failed check instead of an endless
    // loop.
    for (int i = 0; i < 40 && page->m_dazhuanPan->mIsPlaying; ++i)
        Frames(1, 1.0f);
    EXPECT_FALSE(page->m_dazhuanPan->mIsPlaying);
    EXPECT_EQ(Sent(32422), 1);
    EXPECT_FALSE(page->m_nodrawObj->active());
    EXPECT_NEAR(Angle(), 310.0f, 0.01f);
    // The message is left empty, so the prize has to come from the sector remembered from the
    // first reply.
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
    // The second request must go out as soon as the page is hidden, or the draw would stay
    // unconfirmed. The ten seconds after showing it again are longer than a whole spin, so a spin
    // that carried on would be caught sending another.
    page->sceneObject()->set_active(false);
    EXPECT_EQ(Sent(32422), 1);
    page->sceneObject()->set_active(true);
    Frames(10, 1.0f);
    EXPECT_EQ(Sent(32422), 1) << "once";
}

TEST_F(moPanPanelTest, SectorOutsideThePrizesShowsNothing) {
    // Sectors count from 1, so 11 and 0 are the nearest values outside the ten prizes.
    page->m_stopIndex = 11;
    page->SecondBack();
    page->m_stopIndex = 0;
    page->SecondBack();
    EXPECT_FALSE(ui().GetUI<UICommonGainReward>());
}

TEST_F(moPanPanelTest, ShopSellsPricedGhostsAndTakesThePriceOnlyOnSuccess) {
    Ghosts({{601, 1, 1, "", "", 30}, {602, 2, 1, "", "", 0}, {603, 3, 1, "", "", 50}});
    page->OnClickShop();
    Frames(1);
    moPanShopPanel* shop = page->m_shopPanel.Get();
    ASSERT_TRUE(shop);
    EXPECT_TRUE(shop->sceneObject()->active());
    std::vector<int> goods;
    for (const GhostEquipmentDef* row : shop->m_configs)
        goods.push_back(row->m_id);
    EXPECT_EQ(goods, (std::vector<int>{601, 603})) << "a price of 0 is not sold";
    ASSERT_GE(shop->m_lists.size(), 2u);
    moPanshopItemCell* cheap = shop->m_lists[0].Get();
    moPanshopItemCell* dear = shop->m_lists[1].Get();
    ASSERT_TRUE(cheap && dear);
    EXPECT_EQ(dear->m_def->m_id, 603);
    EXPECT_EQ(cheap->m_cost->text(), "30");

    // 40 points lie between the two prices, 30 and 50, so one purchase is refused without a
    // request and the other is sent.
    Score(40);
    page->FreshData();
    EXPECT_EQ(shop->m_curJifen->text(), "40");
    WatchMessages();
    sent.Clear();
    dear->OnClickDuiHuan();
    EXPECT_EQ(messages, std::vector<std::string>{"short"});
    EXPECT_TRUE(SentIds().empty());
    cheap->OnClickDuiHuan();
    const auto asked = SentAs<ProtoNetWorkMessage::c2gs_ghost_shop>(32424);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].ghost_id(), 601);

    ProtoNetWorkMessage::gs2c_ghost_shop refused;
    refused.set_ret_code(1);
    Deliver<NetWorkMessage::Processergs2c_ghost_shop>(refused);
    EXPECT_EQ(Mgr().m_moyuInfo->score(), 40);
    // A message with nothing set has ret_code 0, which counts as success. The price of the ghost
    // asked for is taken now: 40 - 30 = 10.
    Deliver<NetWorkMessage::Processergs2c_ghost_shop>(ProtoNetWorkMessage::gs2c_ghost_shop());
    EXPECT_EQ(Mgr().m_moyuInfo->score(), 10);
    EXPECT_EQ(shop->m_curJifen->text(), "10");

    shop->OnClickClose();
    EXPECT_FALSE(shop->sceneObject()->active());
}

}  // namespace
