/*
 * Runs the card-flip page inside its real window and plays the server's part by filling protocol
 * messages and processing them directly. SetUp opens the window, finds the page, gives it an
 * activity and a board, then clears the sent messages so that tests count their own requests. A
 * draw goes from a tap to a pop-up, perhaps a confirmation, then request 32314; Award supplies the
 * reply that turns the cards and reports the spending. Stored confirmation switches and the pinned
 * clock outlive a single page, so the fixture resets them.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "../../growth/treasure/GrowthPageTest.h"
#include "activity/lottery/DrawCardMgr.h"
#include "activity/lottery/DrawCardPanel.h"
#include "activity/lottery/DrawCardProcessers.h"
#include "activity/operate/OperateActivityMgr.h"
#include "activity/operate/UITimeLimitActivity.h"
#include "core/TrackEventManager.h"
#include "login/sdk/TrackGameSDKManager.h"
#include "platform/Prefs.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/Toggle.h"
#include "protocol/block_323xx.pb.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/UICommonHint.h"

namespace {

namespace P = ProtoNetWorkMessage;
// Shared by the activity and its board messages.
constexpr int kAct = 2090;

// The card-flip page of the timed-activity window, from the shipped layout (board, single-flip
// big card and the flip-all cards), a board with cards 3 and 7 turned, flips priced 10 / 80 / 20.
class DrawCardPanelTest : public GrowthPageTest {
protected:
    void SetUp() override {
        StartWith({"UITimeLimitActivity", "UICommonHint"});
        // The countdown reads the server clock: held still, only the page's own seconds pass.
        WinMain::PinServerTime(std::int64_t{1700000000} * 1000 + 100);
        // Confirmation switches are kept in the preferences; one left over from an earlier test
        // would skip the hint and break the check on the first write.
        Engine::Prefs::Instance().DeleteAll();
        P::operate_activity act;
        act.set_activity_id(kAct);
        act.set_activity_type(209);
        act.set_start_time(20231101);
        act.set_end_time(20231130);
        act.set_receive_time(20231130);
        // Lists the featured prize ids: 5 gets the sprite "FFL_OP2", while 7, which is not listed,
        // gets "FFL_OP".
        act.set_desc2("5;6;");
        OperateActivityMgr::instance().ActivityDefList() = {act};
        UIManager::instance().OpenUI<UITimeLimitActivity>(ePanelShowStyle::Nomal, EUICameraType::Normal);
        // The window may take some frames to load, so this polls for up to 60. The search includes
        // inactive children, because the page may be hidden until it is switched on below.
        for (int i = 0; i < 60 && !page; ++i) {
            Frames(1);
            if (UITimeLimitActivity* window = UIManager::instance().GetUI<UITimeLimitActivity>())
                page = window->sceneObject()->GetComponentInChildren<DrawCardPanel>(true);
        }
        ASSERT_NE(page, nullptr);
        page->sceneObject()->set_active(true);
        Frames(2);
        ASSERT_EQ(page->m_Cards.size(), 12u);
        ASSERT_EQ(page->m_AllCards.size(), 12u);
        ASSERT_TRUE(page->m_OneCard && page->m_PopUpOne && page->m_PopUpAll && page->m_AllBtnOK);
        // The listener captures this and is registered under &spent, so TearDown has to remove it
        // with the same key before the fixture goes away.
        TrackEM::instance().AddEvent<std::string, int, float, AssetType>(
            TrackEventEnum::AssetChange, this, &spent,
            [this](const std::string& name, int, float value, AssetType) {
                spent.emplace_back(name, value);
            });
        NetWorkMessage::Processergs2c_draw_card_info info;
        info.m_ProtoObj = std::make_shared<P::gs2c_draw_card_info>();
        auto& board = *info.m_ProtoObj;
        board.set_activity_id(kAct);
        board.set_refresh_time(3725);
        board.set_cur_cost(10);
        board.set_totol_cost(80);
        board.set_refresh_cost(20);
        for (int i = 0; i < 12; ++i) {
            auto* item = board.add_items();
            // Ids cycle through 1 to 6, except that the first card gets 1 + 0 + 4 = 5, a featured
            // prize. All six ids still occur, as the seventh card supplies id 1.
            item->set_item_data_id(1 + i % 6 + (i == 0 ? 4 : 0));
            item->set_num(1);
            // State 0 is face down, 1 is turned, and 2 is turned with the x2 mark; indexes 2 and 6
            // are the third and seventh cards.
            item->set_state(i == 2 ? 1 : i == 6 ? 2 : 0);
        }
        // The page gets its activity first, then the board message that fills it.
        page->Init(&act);
        info.process();
        sent->Clear();
    }
    void TearDown() override {
        TrackEM::instance().RemoveEvent(TrackEventEnum::AssetChange, this, &spent);
        WinMain::PinServerTime(std::nullopt);
        GrowthPageTest::TearDown();
    }
    // Stands in for the server's answer to a draw; mul is the prize multiplier.
    static void Award(int mul) {
        NetWorkMessage::Processergs2c_draw_card_award h;
        h.m_ProtoObj = std::make_shared<P::gs2c_draw_card_award>();
        h.m_ProtoObj->set_mul(mul);
        h.process();
    }
    Engine::SceneObject* Node(const std::string& path) const {
        Engine::Transform* t = page->transform()->Find(path);
        return t ? t->sceneObject() : nullptr;
    }
    // Gives an opening hint two frames to appear, and answers null when it is closed or hidden.
    UICommonHint* Hint() {
        Frames(2);
        auto* hint = ui().GetUI<UICommonHint>();
        return hint && hint->sceneObject()->activeInHierarchy() ? hint : nullptr;
    }

    DrawCardPanel* page = nullptr;
    std::vector<std::pair<std::string, float>> spent;
};

TEST_F(DrawCardPanelTest, Board_TurnedCardsFaceUp_TapsIgnored_FeaturedFace) {
    DrawCard* third = page->m_Cards[2].Get();
    DrawCard* seventh = page->m_Cards[6].Get();
    EXPECT_TRUE(Shown(third->m_Front));
    EXPECT_FALSE(Shown(third->x2));
    EXPECT_TRUE(Shown(seventh->x2));
    EXPECT_TRUE(Shown(page->m_Cards[0]->m_Back));
    EXPECT_EQ(page->m_Cards[0]->sceneObject()->name(), "01");
    EXPECT_EQ(page->m_Cards[11]->sceneObject()->name(), "12");
    EXPECT_EQ(TextOf(page->m_CD), "01:02:05");
    Tap(third->sceneObject());  // two frames
    EXPECT_FALSE(Shown(page->m_PopUpOne));
    EXPECT_EQ(page->GetOpSpriteName(5), "FFL_OP2");
    EXPECT_EQ(page->GetOpSpriteName(7), "FFL_OP");
    EXPECT_EQ(TextOf(page->m_OneCost), "10");
    struct Case {
        std::int64_t s;
        const char* text;
    };
    // Hours do not roll over into days: 25 * 3600 + 61 seconds reads "25:01:01".
    for (const Case& c : {Case{3725, "01:02:05"}, Case{3724, "01:02:04"}, Case{25 * 3600 + 61, "25:01:01"},
                          Case{0, "00:00:00"}})
        EXPECT_EQ(DrawCardPanel::CDText(c.s), c.text);
    Frames(32);
    EXPECT_EQ(TextOf(page->m_CD), "01:02:04");
}

TEST_F(DrawCardPanelTest, Confirms_FirstWritesZero_ToggleStoresOne_ThenSendsAtOnce) {
    Player().m_gold = 1000;
    Tap(page->m_Cards[0]->sceneObject());
    ASSERT_TRUE(Shown(page->m_PopUpOne));
    // With no switch stored, the first press writes 0 and asks for confirmation instead of
    // sending.
    Tap(page->m_OneBtnDraw.Get());
    Engine::Prefs& prefs = Engine::Prefs::Instance();
    ASSERT_TRUE(prefs.Has(DrawCardPanel::kOneKey));
    EXPECT_EQ(prefs.GetInt(DrawCardPanel::kOneKey), 0);
    EXPECT_EQ(Sent(32314), 0);
    UICommonHint* hint = Hint();
    ASSERT_NE(hint, nullptr);
    // Ticked, then cancelled: the switch is stored all the same.
    CommonHint::g_toggleEvent(true);
    ui().CloseUI<UICommonHint>();
    EXPECT_EQ(prefs.GetInt(DrawCardPanel::kOneKey), 1);
    // The switch is now 1, so the draw goes out without a hint.
    page->OnClickOne_Draw();
    EXPECT_EQ(Sent(32314), 1);
    EXPECT_TRUE(spent.empty()) << "reported once the server flips";
    Award(2);
    ASSERT_EQ(spent.size(), 1u);
    // The amount is the single-flip price from the board message, 10, and it is reported on the
    // award, not on the request.
    EXPECT_EQ(spent[0], (std::pair<std::string, float>{"翻翻乐(单张)", 10.f}));
    Frames(20);
    EXPECT_TRUE(Shown(page->m_OneCard->x2)) << "a multiplier of 2";

    // Flip-all switched off with too few ingots: the no-gold hint, nothing sent.
    prefs.SetInt(DrawCardPanel::kAllKey, 1);
    // The flip-all price on the board is 80, so 50 is not enough. The switch set to 1 rules out
    // the confirmation as the reason nothing is sent.
    Player().m_gold = 50;
    // Drops the single draw sent above, which would otherwise be counted again.
    sent->Clear();
    page->OnClickAll();
    page->OnClickAll_Draw();
    EXPECT_EQ(Sent(32314), 0);
}

TEST_F(DrawCardPanelTest, FlipAll_TurnedCardsListedFirst_RevealSkipsThem) {
    Tap(Node("AllBtn"));
    ASSERT_TRUE(Shown(page->m_PopUpAll));
    // Turned cards are named "0", which sorts ahead of "01", but keep their index in m_AllCards.
    EXPECT_EQ(page->m_AllCards[2]->sceneObject()->name(), "0");
    EXPECT_EQ(page->m_AllCards[6]->sceneObject()->name(), "0");
    EXPECT_EQ(page->m_AllCards[0]->sceneObject()->name(), "01");
    Award(1);
    // Ten to turn 0.2 s apart, the two turned ones a frame each.
    Frames(50);
    // Ten cards at 0.2 s take about 2 s: the OK button is still hidden after 50 frames and has
    // appeared by 80.
    EXPECT_FALSE(Shown(page->m_AllBtnOK));
    Frames(30);
    EXPECT_TRUE(Shown(page->m_AllBtnOK));
    for (const auto& card : page->m_AllCards)
        EXPECT_TRUE(Shown(card->m_Front));
    EXPECT_TRUE(Shown(page->m_AllCards[0]->x2));
}

// The preview shows each distinct prize on two tiles; a pool of fewer prizes than the tiles allow
// hides the tiles it cannot fill, and a full pool shows them all again.
TEST_F(DrawCardPanelTest, Preview_EachTileShowsAPrize_ShortPoolHidesTheRest) {
    Tap(Node("SeeBtn"));
    ASSERT_TRUE(Shown(page->m_PopUpSee));
    // Reads visibility in tile order; a tile under a hidden parent counts as hidden too.
    const auto shownTiles = [this] {
        std::vector<bool> out;
        for (const auto& tile : page->m_SeeCards)
            out.push_back(tile && tile->sceneObject()->activeInHierarchy());
        return out;
    };
    // The board holds six distinct ids, and two tiles for each fill all twelve.
    EXPECT_EQ(shownTiles(), std::vector<bool>(12, true));
    NetWorkMessage::Processergs2c_draw_card_info info;
    info.m_ProtoObj = std::make_shared<P::gs2c_draw_card_info>();
    info.m_ProtoObj->set_activity_id(kAct);
    info.m_ProtoObj->set_refresh_time(3725);
    for (int i = 0; i < 12; ++i) {
        auto* item = info.m_ProtoObj->add_items();
        // Twelve items but four distinct ids, 1 to 4: the preview counts prizes, not items, so 4 *
        // 2 = 8 tiles stay visible.
        item->set_item_data_id(1 + i % 4);
        item->set_num(1);
    }
    // Arrives while the preview is open, so the tiles have to be refilled in place, without
    // reopening the pop-up.
    info.process();
    Frames(1);
    std::vector<bool> four(12, false);
    // The filled tiles come first, so the last four are the hidden ones.
    std::fill(four.begin(), four.begin() + 8, true);
    EXPECT_EQ(shownTiles(), four);
}

}  // namespace
