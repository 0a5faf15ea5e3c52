/*
 * Drives the lucky bag page inside its real window, with a hand-built activity and hand-made
 * server replies. SetUp registers the activity and opens the window; a test then sets the player's
 * state with Progress and hands the page its activity with Fill. A draw takes two requests: 32351,
 * answered through First, sets the light running to the won bag, and 32353, answered through
 * Second, completes the draw. The activity lists belong to a shared manager, so Progress replaces
 * the old data before it adds its own.
 */
#include <string>
#include <vector>

#include "../../growth/treasure/GrowthPageTest.h"
#include "activity/lottery/FuDaiMgr.h"
#include "activity/lottery/LuckyBag.h"
#include "activity/operate/OperateActivityMgr.h"
#include "activity/operate/UITimeLimitActivity.h"
#include "items/model/Prop.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "protocol/block_323xx.pb.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/UICommonHint.h"

namespace {

namespace P = ProtoNetWorkMessage;
constexpr int kAct = 2140;

// The lucky bag's page in the timed-activity window, from the shipped layout: twelve bags on the
// ring (bag i numbered i), five progress prizes, the pop-up, mask and effect; one activity whose
// prize i (ids 101 to 117) sits on position i.
class LuckyBagTest : public GrowthPageTest {
protected:
    void SetUp() override {
        StartWith({"UITimeLimitActivity"});
        Text(70094, "bag full");
        Text(311120001, "refused {0}");
        Text(1013341, "need {0}");
        OperateActivityMgr::instance().ActivityDefList().push_back(Activity());
        // The grid size is counted from what the bag already holds, which leaves ten free cells. A
        // draw needs at least five, so tests that don't touch the bag are not stopped by it.
        Player().m_items.set_CurGridNum(Player().m_items.ItemCount() + 10);
        UIManager::instance().OpenUI<UITimeLimitActivity>(ePanelShowStyle::Nomal, EUICameraType::Normal);
        // The window's content may take some frames to appear, so the loop looks once a frame and
        // stops at the first find. After 60 frames without a page the assertion below ends the
        // set-up.
        for (int i = 0; i < 60 && !page; ++i) {
            Frames(1);
            if (UITimeLimitActivity* window = UIManager::instance().GetUI<UITimeLimitActivity>())
                page = window->sceneObject()->GetComponentInChildren<LuckyBag>(true);
        }
        ASSERT_NE(page, nullptr);
        page->sceneObject()->set_active(true);
        Frames(2);
        ASSERT_EQ(page->m_list.size(), 12u);
        ASSERT_EQ(page->m_dayList.size(), 5u);
        ASSERT_TRUE(page->m_pop && page->m_mask && page->m_effect && page->m_clickObj);
    }

    static P::operate_activity Activity() {
        P::operate_activity act;
        act.set_activity_id(kAct);
        act.set_activity_type(214);
        act.set_start_time(20231101);
        act.set_end_time(20231130);
        act.set_receive_time(20231130);
        // Builds "bag1,icon_1;bag2,icon_0;..." with one name and icon pair per prize. Bag 5 alone
        // gets icon_3_2, which the light test needs for the biggest effect.
        std::string desc2;
        for (int i = 1; i <= 17; ++i)
            desc2 += (i > 1 ? ";" : "") + std::string("bag") + std::to_string(i) + "," +
                     (i == 5 ? "icon_3_2" : "icon_" + std::to_string(i % 2));
        act.set_desc2(desc2);
        act.set_param1("100;0");
        for (int i = 1; i <= 17; ++i) {
            auto* prize = act.add_prizes();
            prize->set_prize_id(100 + i);
            prize->set_param1(std::to_string(i));
            // The twelve ring prizes have no threshold; prizes 113 to 117 get 10, 20, 30, 40 and
            // 50.
            prize->set_from_value(i > 12 ? (i - 12) * 10 : 0);
            // Prize 113 carries seven items, more than the pop-up's five slots, so that the cut
            // can be checked.
            for (int n = 0; n < (i == 13 ? 7 : 1); ++n) {
                auto* item = prize->add_award_items();
                item->set_item_id(1000 + n);
                item->set_item_num(1);
                item->set_item_sex(2);
            }
        }
        return act;
    }
    // Leaves exactly one record for the activity. A value1 of 0 means the draw is free, value2 is
    // the progress held against the thresholds, and each claim pairs a prize id with 1 for claimed
    // or 0 for not claimed.
    static void Progress(int value1, int value2, const std::vector<std::pair<int, int>>& claims = {}) {
        auto& data = OperateActivityMgr::instance().ActivityData();
        data.clear();
        P::operate_activity_data d;
        d.set_activity_id(kAct);
        d.set_value1(value1);
        d.set_value2(value2);
        for (auto [prize, v] : claims) {
            auto* c = d.add_prizes();
            c->set_prize_id(prize);
            c->set_v(v);
        }
        data.push_back(d);
    }
    void Fill() {
        const P::operate_activity act = Activity();
        // The event carries a pointer to a local, which is valid only until this method returns.
        UIEM::instance().OnEvent<const P::operate_activity*>(UIEventEnum::FuDaiInit, &act);
    }
    // Runs the handler directly, as if the first answer had arrived. Code 0 accepts the draw;
    // prize is a prize id and not a position, so 105 means bag 5.
    static void First(int code, int prize) {
        NetWorkMessage::Processergs2c_pre_luck h;
        h.m_ProtoObj = std::make_shared<P::gs2c_pre_luck>();
        h.m_ProtoObj->set_ret_code(code);
        h.m_ProtoObj->set_prize_id(prize);
        h.process();
    }
    // The second answer is given no prize here, so the page has to remember the one that came with
    // the first.
    static void Second(int code) {
        NetWorkMessage::Processergs2c_luck h;
        h.m_ProtoObj = std::make_shared<P::gs2c_luck>();
        h.m_ProtoObj->set_ret_code(code);
        h.process();
    }

    LuckyBag* page = nullptr;
};

// The price is the 100 in param1 "100;0": 100 ingots send the request and 99 do not. The last case
// is free and still refused, because the bag check applies to free draws too.
TEST_F(LuckyBagTest, FreeOrPaid_TheButtonsChecks) {
    struct Case {
        int value1, gold, freeCells;
        bool sends;
        const char* note;
    };
    for (const Case& c :
         {Case{0, 0, 10, true, "free: ingots not looked at"}, Case{1, 100, 10, true, "exactly the price"},
          Case{1, 99, 10, false, "short of ingots"}, Case{0, 0, 4, false, "fewer than 5 free cells"}}) {
        Progress(c.value1, 0);
        Fill();
        EXPECT_EQ(Shown(page->m_freelbl), c.value1 == 0) << c.note;
        EXPECT_EQ(Shown(page->m_costMoney), c.value1 != 0) << c.note;
        Player().m_gold = c.gold;
        Player().m_items.set_CurGridNum(Player().m_items.ItemCount() + c.freeCells);
        sent->Clear();
        Tap(page->m_clickObj.Get());
        EXPECT_EQ(Sent(32351), c.sends ? 1 : 0) << c.note;
        EXPECT_EQ(Shown(page->m_mask), c.sends) << c.note;
        // No answer follows in this test, so the mask of a sent draw is lifted by hand. Otherwise
        // the next case would find it still up and its own check would mean nothing.
        page->m_mask->set_active(false);
        ui().CloseUI<UICommonHint>();
    }
    EXPECT_EQ(messages.back(), "bag full");
}

TEST_F(LuckyBagTest, Light_StopsOnTheWonBag_ThenConfirms_NextLightStartsAfterIt) {
    Progress(0, 0);
    Fill();
    page->OnClickDraw();
    First(0, 105);
    EXPECT_EQ(FuDaiMgr::instance().m_stopIndex, 5);
    Frames(30);
    EXPECT_EQ(Sent(32353), 0) << "the light still runs";
    // The second request marks the end of the light's run. The limit of 400 frames makes a light
    // that never stops fail the test instead of hanging it.
    for (int i = 0; i < 400 && Sent(32353) == 0; ++i)
        Frames(1);
    ASSERT_EQ(Sent(32353), 1);
    ASSERT_EQ(page->m_list.size(), 12u);
    // The ring has been turned so that the bag after the winner leads: bag 5 won, so bag 6 is in
    // front and all twelve are still there.
    EXPECT_EQ(page->m_list.front()->m_index, 6);
    Second(0);
    // The bag's icon names both 3 and 2: the biggest effect.
    EXPECT_EQ(page->m_effect->transform()->localScale().x, 450.f);
    EXPECT_TRUE(Shown(page->m_mask));
    Frames(35);
    EXPECT_FALSE(Shown(page->m_mask));
    EXPECT_TRUE(Shown(page->m_pop));
    // The light's steps slow down at both ends.
    const std::vector<float> waits = LuckyBag::FirstLapWaits();
    EXPECT_NEAR(waits[0], 0.086f, 1e-5);
    EXPECT_NEAR(waits[5], 0.050f, 1e-5);
    EXPECT_NEAR(waits[7], 0.068f, 1e-5);
    EXPECT_NEAR(waits[11], 0.5f, 1e-5);
}

// Prize 107 has a bag but the skip box is on; prize 999 is not in the activity, so the light has
// no bag to stop on. In both rounds the ring must stay unturned, with bag 1 in front.
TEST_F(LuckyBagTest, SkipBox_OrAPrizeOnNoBag_SendsTheSecondRequestAtOnce) {
    Progress(0, 0);
    Fill();
    for (int prize : {107, 999}) {
        sent->Clear();
        if (prize == 107)
            page->OnclcikCheck();
        else
            page->OnclcikCheck();  // off again: only the missing bag skips the light now
        page->OnClickDraw();
        First(0, prize);
        EXPECT_EQ(Sent(32353), 1) << prize;
        EXPECT_EQ(page->m_list.front()->m_index, 1) << "the ring keeps its order";
    }
}

TEST_F(LuckyBagTest, Refusals_LiftTheMaskWithTheCode) {
    Progress(0, 0);
    Fill();
    for (int phase : {1, 2}) {
        page->OnClickDraw();
        ASSERT_TRUE(Shown(page->m_mask));
        if (phase == 1) {
            First(5, 0);
        } else {
            // With the skip box on, the first answer sends the second request at once, so the
            // refusal can follow without waiting for the light.
            page->OnclcikCheck();
            First(0, 101);
            Second(7);
        }
        EXPECT_FALSE(Shown(page->m_mask)) << phase;
        EXPECT_EQ(messages.back(), phase == 1 ? "refused 5" : "refused 7");
    }
}

TEST_F(LuckyBagTest, ProgressPrizes_ClaimedClaimableOrNeeded_RedDot) {
    // With value2 at 20, the threshold of 10 is claimed, 20 is just reached, and 30 is 10 short,
    // hence "need 10".
    Progress(1, 20, {{113, 1}, {114, 0}});
    Fill();
    FuDaiDayItem* claimed = page->m_dayList[0].Get();
    FuDaiDayItem* reached = page->m_dayList[1].Get();
    FuDaiDayItem* short10 = page->m_dayList[2].Get();
    EXPECT_TRUE(Shown(claimed->m_done));
    EXPECT_FALSE(Shown(claimed->m_gainBtn));
    EXPECT_TRUE(Shown(reached->m_gainBtn)) << "value2 equal to the threshold";
    EXPECT_TRUE(Shown(short10->m_needCost));
    EXPECT_EQ(TextOf(short10->m_needCost), "need 10");
    EXPECT_EQ(TextOf(page->m_count), "20");
    Tap(claimed->sceneObject());
    ASSERT_TRUE(Shown(page->m_pop));
    int filled = 0;
    for (const auto& prop : page->m_pop->m_propList)
        filled += prop->sceneObject()->active();
    EXPECT_EQ(filled, 5) << "seven items, five slots";

    FuDaiMgr& mgr = FuDaiMgr::instance();
    EXPECT_TRUE(mgr.CanShowRedDot()) << "prize 114 reached and not claimed";
    EXPECT_TRUE(mgr.isShow);
    // The draw is not free and 5 lies below the lowest threshold of 10. The ring prizes, whose
    // threshold is 0, must not raise the dot.
    Progress(1, 5);
    EXPECT_FALSE(mgr.CanShowRedDot()) << "only prizes without a threshold are reached";
    // With every progress prize claimed, the free draw alone raises the dot. isShow follows the
    // claimable prizes, so it is false here although the dot shows.
    Progress(0, 100, {{113, 1}, {114, 1}, {115, 1}, {116, 1}, {117, 1}});
    EXPECT_TRUE(mgr.CanShowRedDot()) << "a free draw";
    EXPECT_FALSE(mgr.isShow);
    EXPECT_TRUE(mgr.IsOpen());
}

}  // namespace
