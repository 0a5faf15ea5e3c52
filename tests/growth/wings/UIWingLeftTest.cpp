/*
 * Presses the buttons of the wing training page and counts the requests sent as time passes in
 * frames of a set length. Start begins a timed loop that sends one request per period until it is
 * pressed again or until coin, material or the top row stops it, which also clears the timer and
 * raises isStop. No server answers the requests, so the tests change the bag, coin and wing
 * themselves. The reply is tested apart from the page, delivered straight to its processor.
 */
#include "WingWindowTestSupport.h"
#include "activity/hub/ActivityManager.h"
#include "growth/wings/UIWingLeft.h"
#include "growth/wings/WingProcessers.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "protocol/block_17xxx.pb.h"

namespace {

constexpr int kPlume = 20000001;
constexpr int kStone = 20000002;

// The training page of the wing window, opened from the shipped layout.
class UIWingLeftTest : public WingWindowTest {
protected:
    void SetUp() override {
        WingWindowTest::SetUp();
        Items({{kPlume, 1}, {kStone, 1}, {80000001, 1}});
        // Row 1 takes two of the first item and one of the second for each training and leads on
        // to wing 2; row 2 ends in 0, has no next wing and so is the top.
        Wings({{1, 1, 1, 100, "20000001,2;20000002,1", 100, 2}, {2, 1, 2, 100, "20000001,2", 100, 0}});
        Player().m_info.m_wings = 1;
        Player().m_bindCoin = 10000;
        WatchMessages();
        Text(70052, "no coin");
        Text(900049, "top");
        Text(300003019, "start");
        Text(8807031, "stop");
    }
    // The page reads the training period when the window opens.
    UIWingLeft* Page(int cd) {
        // The period is given in milliseconds, so 300 becomes an interval of 0.3 s.
        Consts({{23, ""}}, {{48, cd}});
        UIWingInterFaceControl* control = OpenWing();
        UIWingLeft* page = control ? control->m_left.Get() : nullptr;
        // An ASSERT macro returns without a value and would not compile in a function that returns
        // one, so the callers make the fatal check.
        EXPECT_NE(page, nullptr);
        if (page)
            page->Ref(Player().m_info.m_wings);
        // Drops whatever opening the window sent, so that the counts start at zero.
        sent.Clear();
        return page;
    }
    void Bag(int itemId, int count, int slot) {
        ASSERT_TRUE(Player().m_items.AddItem(Owned(slot + 1, itemId, slot, count)));
    }
    int Trains() const { return Sent(17025); }
};

TEST_F(UIWingLeftTest, StartSendsOneRequestPerPeriodUntilTheMaterialRunsOut) {
    // Six and three are enough for three trainings, so the loop cannot run short before the stone
    // is taken away below.
    Bag(kPlume, 6, 0);
    Bag(kStone, 3, 1);
    UIWingLeft* page = Page(300);
    ASSERT_NE(page, nullptr);
    EXPECT_FLOAT_EQ(page->intensifyInterval, 0.3f);
    Tap(page->m_StartLvUpBtn.Get());
    EXPECT_FALSE(UIWingLeft::isStop);
    // 0.1 s frames: the first request one full period after the press, then one every 0.3 s.
    Frames(2, 0.1f);
    // The checks fall at 0.2, 0.4, 0.7 and 1.0 s, well away from the ticks due at 0.3, 0.6 and 0.9
    // s, so rounding in the frame times cannot move a tick across a check.
    EXPECT_EQ(Trains(), 0);
    Frames(2, 0.1f);
    EXPECT_EQ(Trains(), 1);
    Frames(3, 0.1f);
    EXPECT_EQ(Trains(), 2);
    for (const auto& r : SentAs<ProtoNetWorkMessage::c2gs_wing_train>(17025))
        EXPECT_EQ(r.type(), 1);
    // The server takes the material: the next tick finds the stone short and stops the loop.
    Player().m_items.RemoveItem(1);
    Frames(3, 0.1f);
    EXPECT_EQ(Trains(), 2);
    EXPECT_TRUE(UIWingLeft::isStop);
    EXPECT_FALSE(page->isOnekeyOn);
    EXPECT_EQ(page->m_TaskDelayReq, nullptr);
    Frames(10, 0.1f);
    EXPECT_EQ(Trains(), 2);
}

TEST_F(UIWingLeftTest, EachStopRule) {
    struct Case {
        const char* name;
        int coin;
        bool topRow;
        bool shortStone;
        const char* message;
    };
    UIWingLeft* page = nullptr;
    for (const Case& c : {Case{"coin", 50, false, false, "no coin"}, Case{"top", 10000, true, false, ""},
                          Case{"material", 10000, false, true, ""}}) {
        // Both slots are emptied first, because the pass before may have left material in them.
        Player().m_items.RemoveItem(0);
        Player().m_items.RemoveItem(1);
        Bag(kPlume, 10, 0);
        if (!c.shortStone)
            Bag(kStone, 10, 1);
        Player().m_bindCoin = c.coin;
        Player().m_info.m_wings = c.topRow ? 2 : 1;
        messages.clear();
        if (!page)
            page = Page(300);
        ASSERT_NE(page, nullptr);
        page->Ref(Player().m_info.m_wings);
        sent.Clear();
        Tap(page->m_StartLvUpBtn.Get());
        // These 0.6 s take in the first tick at 0.3 s, so the loop may stop at the press or at
        // that tick.
        Frames(6, 0.1f);
        EXPECT_EQ(Trains(), 0) << c.name;
        EXPECT_TRUE(UIWingLeft::isStop) << c.name;
        EXPECT_EQ(page->m_TaskDelayReq, nullptr) << c.name;
        // An empty text means that the message is not checked, not that none is expected.
        if (*c.message) {
            EXPECT_EQ(messages, std::vector<std::string>{c.message}) << c.name;
        }
    }
}

TEST_F(UIWingLeftTest, StartTwiceStopsAndOneKeyStopsTheLoopAndSendsKindTwo) {
    Bag(kPlume, 10, 0);
    Bag(kStone, 10, 1);
    UIWingLeft* page = Page(300);
    ASSERT_NE(page, nullptr);
    Tap(page->m_StartLvUpBtn.Get());
    Frames(1, 0.1f);
    Tap(page->m_StartLvUpBtn.Get());
    EXPECT_TRUE(UIWingLeft::isStop);
    Frames(10, 0.1f);
    EXPECT_EQ(Trains(), 0);
    Tap(page->m_StartLvUpBtn.Get());
    Tap(page->m_OneKeyLvUpBtn.Get());
    // One second would hold three ticks of the loop, so a single request, of kind 2, shows that
    // the loop had stopped.
    Frames(10, 0.1f);
    const auto sentNow = SentAs<ProtoNetWorkMessage::c2gs_wing_train>(17025);
    ASSERT_EQ(sentNow.size(), 1u);
    EXPECT_EQ(sentNow[0].type(), 2);
}

TEST_F(UIWingLeftTest, ZeroOrMissingPeriodIsHeldAtATenthOfASecond) {
    Bag(kPlume, 10, 0);
    Bag(kStone, 10, 1);
    UIWingLeft* page = Page(0);
    ASSERT_NE(page, nullptr);
    EXPECT_FLOAT_EQ(page->intensifyInterval, UIWingLeft::kMinInterval);
    page->StartBtnCallback();
    ASSERT_NE(page->m_TaskDelayReq, nullptr);
    // Ticks at 0.1, 0.2 and 0.3 s fall inside this one frame; the 0.05 s left over makes no tick.
    Frames(1, 0.35f);
    EXPECT_EQ(Trains(), 3) << "a long frame brings each whole period, and no more";
}

// The costs stand with their items: the first material's icon draws it and its label names it; with
// no second material its icon and name go.
TEST_F(UIWingLeftTest, OneMaterialRowHidesTheSecondAndOwningExactlyEnoughIsGreen) {
    ItemDef plume = Row(kPlume, 4);
    plume.m_bagicon = "item_feather";
    Items(std::vector<ItemDef>{plume, Row(kStone, 4)});
    Wings({{1, 1, 1, 100, "20000001,2", 100, 2}});
    Bag(kPlume, 2, 0);
    UIWingLeft* page = Page(300);
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->m_needPlume.Get(), nullptr);
    EXPECT_EQ(page->m_needPlume->text(), "[00ff00]2[-]");
    EXPECT_EQ(page->itemsID[1], 0);
    ASSERT_NE(page->m_PlumeLabel.Get(), nullptr) << "the layout names the first material";
    EXPECT_EQ(page->m_PlumeLabel->text(), "item20000001");
    ASSERT_NE(page->m_plumeBtn.Get(), nullptr);
    const auto* icon = page->m_plumeBtn->GetComponent<Engine::UI::Sprite>();
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->spriteName(), "item_feather");
    ASSERT_NE(page->m_stoneBtn.Get(), nullptr);
    EXPECT_FALSE(page->m_stoneBtn->active());
    EXPECT_FALSE(page->m_StoneLabel->sceneObject()->active());
    // The request goes out though the bag holds no stone: an empty second material is no shortage,
    // and owning 2 of 2 is enough.
    Tap(page->m_OneKeyLvUpBtn.Get());
    EXPECT_EQ(Trains(), 1);
}

TEST_F(UIWingLeftTest, ReplyAppliesWingAndBlessingOnlyOnSuccess) {
    ActivityManager::instance().m_checkedWingQuality = 0;
    Wings({{1, 1, 1, 100, "20000001,2", 100, 2}, {2, 3, 2, 100, "20000001,2", 100, 0}});
    ProtoNetWorkMessage::gs2c_wing_train reply;
    // The refused reply carries wing 2 and value 40 all the same, so the checks below show that a
    // refusal does not apply the wing. The same message then goes out again with code 0.
    reply.set_ret_code(1);
    reply.set_wing(2);
    reply.set_value(40);
    Deliver<NetWorkMessage::Processergs2c_wing_train>(reply);
    EXPECT_EQ(messages, std::vector<std::string>{"进阶失败！！"});
    EXPECT_EQ(Player().m_info.m_wings, 1);
    EXPECT_EQ(ActivityManager::instance().m_checkedWingQuality, 0);
    reply.set_ret_code(0);
    Deliver<NetWorkMessage::Processergs2c_wing_train>(reply);
    EXPECT_EQ(Player().m_info.m_wings, 2);
    EXPECT_EQ(Player().m_wingLevelValue, 40);
    // The wing reward activity is judged again with the new wing's quality, only on success.
    EXPECT_EQ(ActivityManager::instance().m_checkedWingQuality, 3);
    // Wing 99 has no row and so no quality to judge by; the 3 from before stays.
    reply.set_wing(99);
    Deliver<NetWorkMessage::Processergs2c_wing_train>(reply);
    EXPECT_EQ(ActivityManager::instance().m_checkedWingQuality, 3);
}

}  // namespace
