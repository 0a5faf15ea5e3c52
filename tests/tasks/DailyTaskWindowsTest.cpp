/*
 * Drives the daily task's accept and finish windows from their shipped layouts and checks what
 * they show and send. A test pushes a day's state into the task book, opens a window, calls its
 * click methods directly, and compares labels, buttons, recorded requests and messages; server
 * replies are then delivered through their handlers to see the open window follow. The order
 * matters: tables, then book, then window, since the window draws from the book when it is shown.
 * A closed window object is kept and can still be read, so tests ask for its shown flag rather
 * than for its existence.
 */
#include "DailyTaskTestSupport.h"

#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutChecker.h"
#include "platform/ui/Sprite.h"
#include "protocol/MessageId.h"
#include "tasks/DailyTaskAccept.h"
#include "tasks/DailyTaskFinish.h"
#include "tasks/TaskMsg.h"
#include "tasks/UIDailyTaskAccept.h"
#include "tasks/UIDailyTaskFinish.h"
#include "tasks/npc/TaskRewardItem.h"
#include "ui/framework/UIFrameworkProcessers.h"
#include "ui/framework/UITaskBroadcastEvent.h"
#include "ui/widgets/UICommonHint.h"

namespace {

using ProtoNetWorkMessage::GameCode;
// The recorder keeps plain integer ids, so the protocol's enum values are cast once here for
// comparing.
constexpr int kRefresh = static_cast<int>(GameCode::cmd_c2gs_refresh_daily_task_star);
constexpr int kBuy = static_cast<int>(GameCode::cmd_c2gs_buy_daily_task_count);
constexpr int kGet = static_cast<int>(GameCode::cmd_c2gs_get_daily_task);
constexpr int kComplete = static_cast<int>(GameCode::cmd_c2gs_complete_task);

class DailyTaskWindowsTest : public DailyTaskTest {
protected:
    // Opens the shell and returns the body inside it, which holds the buttons and labels. The
    // frames in between let the opening run before anything is read. The result is null when the
    // window or its body is not there, so callers assert it first.
    DailyTaskAccept* OpenAccept() {
        UIDailyTaskAccept* window = ui().OpenUI<UIDailyTaskAccept>(ePanelShowStyle::CenterScaleBigNomal);
        Frames(6);
        return window ? window->sceneObject()->GetComponentInChildren<DailyTaskAccept>(true) : nullptr;
    }
    DailyTaskFinish* OpenFinish() {
        UIDailyTaskFinish* window = ui().OpenUI<UIDailyTaskFinish>(ePanelShowStyle::CenterScaleBigNomal);
        Frames(6);
        return window ? window->sceneObject()->GetComponentInChildren<DailyTaskFinish>(true) : nullptr;
    }
    // A button that the layout did not bind counts as hidden instead of crashing the test. The
    // object's own active flag is read, not that of its parents.
    static bool Shown(const Engine::Ref<Engine::UI::Button>& b) { return b && b->sceneObject()->active(); }
    static std::string TextOf(const Engine::Ref<Engine::UI::Label>& l) { return l ? l->text() : "?"; }
    // accept, refresh, buy, continue, one-key, full-star tip
    static std::string Buttons(const DailyTaskAccept& a) {
        // One digit per control in the order above, so "110010" means accept, refresh and one-key
        // finish are up, while buy, continue and the tip are hidden.
        std::string s;
        for (bool on :
             {Shown(a.m_acceptBtn), Shown(a.m_refreshBtn), Shown(a.m_buyBtn), Shown(a.m_continueBtn),
              Shown(a.m_oneKeyFinishBtn), a.m_fullStarTip && a.m_fullStarTip->sceneObject()->active()})
            s += on ? '1' : '0';
        return s;
    }
    static int StarsShown(const DailyTaskAccept& a) {
        int n = 0;
        for (const auto& star : a.m_starList)
            n += star && star->sceneObject()->active();
        return n;
    }
    // The window object outlives its closing, so a non-null pointer is not enough and the shown
    // flag decides.
    bool AcceptOpen() {
        UIDailyTaskAccept* w = ui().GetUI<UIDailyTaskAccept>();
        return w && w->m_isShow;
    }
};

TEST_F(DailyTaskWindowsTest, LayoutsNameOnlyWhatExists) {
    for (const char* name :
         {"UI/UIDailyTaskAccept.xml", "UI/UIDailyTaskFinish.xml", "UI/UITaskEquipButtonList.xml"}) {
        // Gathers the problems of a layout into one text, so a failure lists them all at once
        // instead of stopping at the first.
        std::string text;
        for (const auto& problem : Engine::UI::CheckLayout(name, DataFile(name)))
            text += problem.ToString() + "\n";
        EXPECT_TRUE(text.empty()) << name << ":\n" << text;
    }
}

// The buttons by the day's index, the book's buy flags and the task's state.
TEST_F(DailyTaskWindowsTest, AcceptWindowLayouts) {
    // One day's state and what the window must show for it; left is the whole text of the
    // remaining-times label.
    struct Case {
        int index, star, bought;
        bool take;  // the task accepted first
        const char* buttons;
        const char* left;
    };
    // Up to the share of ten the label counts 10 - index, so index 3 leaves 7. Past it the label
    // counts 5 - bought: index 12 with 2 bought leaves 3, and index 15 with none bought leaves 5.
    const Case cases[] = {
        {3, 2, 0, false, "110010", "left 7"},
        {3, 2, 0, true, "000100", "left 7"},
        // The day's share used: buying is possible, the buy layout with its price.
        {10, 2, 0, false, "001000", "left 0"},
        // Past the share: left is what may still be bought.
        {12, 2, 2, false, "001000", "left 3"},
        // Equal to the share but the day has ended: still the buy layout.
        {15, 2, 0, false, "001000", "left 5"},
        // At 10 stars the tip stands for the refresh button.
        {3, 10, 0, false, "100011", "left 7"},
    };
    for (const Case& c : cases) {
        // Empties the book between cases; otherwise the task accepted in the second case would
        // still be under way in the third.
        TaskManager::instance().Destroy();
        Daily(c.index, c.star, c.bought);
        // Accepted before the window opens, since the layout is chosen from the task's state on
        // showing.
        if (c.take)
            Book().AcceptTask(kDaily);
        DailyTaskAccept* accept = OpenAccept();
        ASSERT_TRUE(accept);
        EXPECT_EQ(Buttons(*accept), c.buttons) << c.index << "/" << c.star;
        EXPECT_EQ(TextOf(accept->m_leftTimes), c.left) << c.index;
        EXPECT_EQ(StarsShown(*accept), c.star);
        // The target row of star s asks for 4 + s, so star 2 reads 6 and star 10 reads 14.
        EXPECT_EQ(TextOf(accept->m_description), "kill " + std::to_string(4 + c.star) + " wolves");
        // The type name in the brackets is taken from the task itself, so this checks the colours
        // and the order of the parts, not the wording of the type.
        EXPECT_EQ(TextOf(accept->m_name),
                  "[FFFFFFFF]【" + Book().m_currentDailyTask->GetDetalTypeDes() + "】[-][FFE3B4]Wolves[-]");
        // Closed so that the next case shows the window anew and draws its own state.
        ui().CloseUIPopState<UIDailyTaskAccept>(ePanelShowStyle::CenterScaleBigNomal);
        Frames(2);
    }
    // The buy price on the buy button's "sale" label.
    auto* sale =
        ui().GetUI<UIDailyTaskAccept>()->sceneObject()->GetComponentInChildren<DailyTaskAccept>(true);
    // The cell "2,100" split into its currency and its price. The window is closed by now, yet its
    // body is still found and keeps the values of its last showing.
    EXPECT_EQ(sale->butCostType, 2);
    EXPECT_EQ(sale->butCost, 100);
    EXPECT_EQ(
        sale->m_buyBtn->transform()->Find("sale")->sceneObject()->GetComponent<Engine::UI::Label>()->text(),
        "100 gold");
}

TEST_F(DailyTaskWindowsTest, RewardCellsGrowByCloningTheFirst) {
    Daily(3, 4);
    // Added straight to the book's task before the window opens, so there are two rewards to draw:
    // the experience of star 4 and seven coins.
    Book().m_currentDailyTask->m_taskReward.push_back(TaskAward(TaskAward::kCoin, 7));
    DailyTaskAccept* accept = OpenAccept();
    ASSERT_TRUE(accept);
    ASSERT_EQ(accept->m_rewardList.size(), 2u);
    ASSERT_TRUE(accept->m_rewardList[0]->m_data && accept->m_rewardList[1]->m_data);
    // The fourth entry of the award list, for star 4.
    EXPECT_EQ(accept->m_rewardList[0]->m_data->number(), 400);
    EXPECT_EQ(accept->m_rewardList[1]->m_data->itemId(), TaskAward::kCoin);
    EXPECT_TRUE(accept->m_rewardList[1]->sceneObject()->active());
}

// A refresh goes out once per showing, only with the money and never at 10 stars; the reply
// rebuilds the target and reward in place and tells the tracker.
TEST_F(DailyTaskWindowsTest, StarRefresh) {
    Text(304505037, "no coin to refresh");
    Daily(3, 4);
    DailyTaskAccept* accept = OpenAccept();
    ASSERT_TRUE(accept);
    sent->Clear();
    // One coin short of the price of 1000.
    Player().m_bindCoin = 999;
    // The first click is refused with a message and still uses up the click; the second is
    // ignored, which is why one message is expected and not two.
    accept->RefreshStarOnClick();
    accept->RefreshStarOnClick();
    EXPECT_EQ(Sent(kRefresh), 0);
    EXPECT_EQ(messages, std::vector<std::string>{"no coin to refresh"});
    // Still ignored with the money, until the body is shown again.
    Player().m_bindCoin = 1000;
    accept->RefreshStarOnClick();
    EXPECT_EQ(Sent(kRefresh), 0);
    // Showing the body again makes the button answer once more. Of the two clicks that follow, the
    // first sends and the second is swallowed while the reply is awaited.
    ui().GetUI<UIDailyTaskAccept>()->Show();
    accept->RefreshStarOnClick();
    accept->RefreshStarOnClick();
    EXPECT_EQ(Sent(kRefresh), 1);

    // The listener writes to this local by reference, so it has to be removed before the test
    // ends.
    int listChanges = 0;
    UITBE::instance().AddEvent<std::int32_t>(TaskBroadcast::TaskListChange, this, nullptr,
                                             [&](std::int32_t) { ++listChanges; });
    ProtoNetWorkMessage::gs2c_refresh_daily_task_star star;
    // From star 4 to star 10 in one reply: the target becomes 4 + 10 = 14 wolves, the reward 1000,
    // and the tip takes the refresh button's place.
    star.set_star(10);
    TaskDeliver<NetWorkMessage::Processergs2c_refresh_daily_task_star>(star);
    EXPECT_FALSE(accept->m_bClicked);
    EXPECT_EQ(Book().m_dailyStar, 10);
    EXPECT_EQ(TextOf(accept->m_description), "kill 14 wolves");
    ASSERT_TRUE(accept->m_rewardList[0]->m_data);
    EXPECT_EQ(accept->m_rewardList[0]->m_data->number(), 1000);
    EXPECT_EQ(Buttons(*accept), "100011");
    EXPECT_EQ(StarsShown(*accept), 10);
    EXPECT_EQ(listChanges, 1);
    // At 10 stars nothing is sent.
    sent->Clear();
    // The reply has just cleared the clicked flag, so it is the star limit and not a used-up click
    // that stops this one.
    accept->RefreshStarOnClick();
    EXPECT_EQ(Sent(kRefresh), 0);
    UITBE::instance().RemoveEvent<std::int32_t>(TaskBroadcast::TaskListChange, this, nullptr);
}

// Buying: refused by the book, short of gold, then sent; the reply turns the window back to the
// can-get layout.
TEST_F(DailyTaskWindowsTest, Buying) {
    Text(304505042, "no more today");
    Text(70120, "no gold");
    Daily(15, 3);  // the day has ended
    DailyTaskAccept* accept = OpenAccept();
    ASSERT_TRUE(accept);
    sent->Clear();
    // The book refuses before the gold is looked at: the player still has 500 here, well above the
    // price.
    accept->BuyTaskOnClick();
    EXPECT_EQ(CommonHint::g_text, "no more today");
    // Index 10 is the day's share used up with purchases still open. The window is already up, so
    // Show is called to make it read the new state.
    Daily(10, 3);
    ui().GetUI<UIDailyTaskAccept>()->Show();
    // 99 is one short of the price and 100 is just enough. Unlike the star refresh, a refused buy
    // does not use up the click: the next one goes out without another Show.
    Player().m_gold = 99;
    accept->BuyTaskOnClick();
    EXPECT_EQ(CommonHint::g_text, "no gold");
    EXPECT_EQ(Sent(kBuy), 0);
    Player().m_gold = 100;
    accept->BuyTaskOnClick();
    EXPECT_EQ(Sent(kBuy), 1);

    ProtoNetWorkMessage::gs2c_buy_daily_task_count reply;
    // Code 1 is success: the open window goes from the buy layout back to accept, refresh and
    // one-key finish, and the book drops its can-buy flag.
    reply.set_code(1);
    TaskDeliver<NetWorkMessage::Processergs2c_buy_daily_task_count>(reply);
    EXPECT_EQ(Buttons(*accept), "110010");
    EXPECT_FALSE(Book().m_isCanBuyDailyTask);
}

// The four replies by their codes.
TEST_F(DailyTaskWindowsTest, ReplyCodes) {
    Text(304801005, "no talisman");
    Text(304505042, "cannot buy");
    Daily(3, 2);
    EXPECT_EQ(Book().m_currentDailyTask->taskId(), kDaily);
    EXPECT_EQ(Book().m_dailyIdx, 3);
    std::vector<std::int32_t> bought;
    UITBE::instance().AddEvent<std::int32_t>(TaskBroadcast::BuyDailyTask, this, nullptr,
                                             [&](std::int32_t n) { bought.push_back(n); });
    // Sent in this order, the four codes must leave two messages and raise the event once with 1;
    // the others change nothing that is checked here.
    for (int code : {2, 3, 9, 1}) {
        ProtoNetWorkMessage::gs2c_buy_daily_task_count reply;
        reply.set_code(code);
        TaskDeliver<NetWorkMessage::Processergs2c_buy_daily_task_count>(reply);
    }
    EXPECT_EQ(bought, std::vector<std::int32_t>{1});
    EXPECT_EQ(messages, (std::vector<std::string>{"short of gold", "cannot buy"}));
    UITBE::instance().RemoveEvent<std::int32_t>(TaskBroadcast::BuyDailyTask, this, nullptr);

    // The buy replies above left two lines, which would otherwise be mixed into the accept
    // replies' list.
    messages.clear();
    ASSERT_TRUE(OpenAccept());
    // Each refusal leaves one message, the window open and the task still to be got. Code 3 has
    // its own text, while 0 and 7 share the general one.
    for (int code : {3, 0, 7}) {
        ProtoNetWorkMessage::gs2c_get_daily_task reply;
        reply.set_code(code);
        TaskDeliver<NetWorkMessage::Processergs2c_get_daily_task>(reply);
        EXPECT_TRUE(AcceptOpen()) << code;
    }
    EXPECT_EQ(messages, (std::vector<std::string>{"no talisman", "领取任务失败", "领取任务失败"}));
    EXPECT_EQ(Book().m_currentDailyTask->m_taskState, TaskState::TaskCanGet);
    ProtoNetWorkMessage::gs2c_get_daily_task ok;
    // Success moves the task to under way, files it under the accepted ones and closes the window;
    // the frames after it let the closing run.
    ok.set_code(1);
    TaskDeliver<NetWorkMessage::Processergs2c_get_daily_task>(ok);
    Frames(2);
    EXPECT_FALSE(AcceptOpen());
    EXPECT_EQ(Book().m_currentDailyTask->m_taskState, TaskState::TaskGoing);
    EXPECT_TRUE(Book().m_getDic.ContainsKey(kDaily));
}

// Accepting sends 0; the one-key finish asks first, names the talisman in red when short, and
// its confirm sends 1 whatever the bag holds.
TEST_F(DailyTaskWindowsTest, AcceptAndOneKeyFinish) {
    // The opening colour comes in with the arguments, while the closing [-] is part of the text,
    // so the number is coloured and the rest is not.
    Text(304801004, "{0}{1}[-] x {2}?");
    Text(70001, "OK");
    Text(70002, "Cancel");
    Daily(3, 2);
    DailyTaskAccept* accept = OpenAccept();
    ASSERT_TRUE(accept);
    sent->Clear();
    // The plain accept sends at once. The one-key finish sends nothing yet and just raises the
    // dialog.
    accept->AcceptOnCliick();
    accept->OneKeyBtnFinish();
    Frames(4);
    // The talisman cell "40000005,2" asks for two and the test puts none in the bag, hence the red
    // 2.
    EXPECT_NE(CommonHint::g_text.find("[ff0000]2[-] x "), std::string::npos) << CommonHint::g_text;
    EXPECT_EQ(CommonHint::g_rightLabel, "OK");
    ASSERT_TRUE(CommonHint::g_rightEvent);
    // Running the stored callback stands for pressing OK; it is what sends the second request.
    CommonHint::g_rightEvent();
    const auto gets = SentOf<ProtoNetWorkMessage::c2gs_get_daily_task>(kGet);
    ASSERT_EQ(gets.size(), 2u);
    EXPECT_EQ(gets[0].isonekeyfinish(), 0);
    EXPECT_EQ(gets[1].isonekeyfinish(), 1);
    EXPECT_TRUE(Book().m_currentDailyTask->isOnKeyFinish);
}

TEST_F(DailyTaskWindowsTest, OneKeyFinishWithABadTalismanCellLogsAndDoesNothing) {
    // The talisman cell has an id but no count, where the default is "40000005,2".
    Tables("0,1,0;0,2,20;0,2,50", "40000005");
    // Turns error logging on for this test. The switch is static, so it is put back at the end.
    DebugHelper::m_debugError = true;
    Daily(3, 2);
    DailyTaskAccept* accept = OpenAccept();
    ASSERT_TRUE(accept);
    // The dialog's text is shared and static; clearing it first makes the empty text below prove
    // that no dialog was raised.
    CommonHint::ResetShared();
    accept->OneKeyBtnFinish();
    EXPECT_TRUE(CommonHint::g_text.empty());
    EXPECT_TRUE(Engine::Log::Contains("fuzi配置cuole"));
    DebugHelper::ResetSwitches();
}

// Claims: the double and triple prices in the double claim's currency; short money keeps the
// window open; a claim sends the multiple and closes it.
TEST_F(DailyTaskWindowsTest, FinishClaims) {
    // A claim table and a purse, the claim made, and whether it goes out. An empty message means
    // that none is expected.
    struct Case {
        std::string multiple;
        int gold, bindCoin;
        int claim;  // 1 normal, 2 double, 3 triple
        bool sent;
        std::string message;
        std::string doubleLabel, tripleLabel;
    };
    // The three groups stand for the normal, double and triple claim, with currency and price as
    // the last two numbers. Currency 2 is paid in gold, 1 and 3 in bound coin. Holding 40 against
    // a triple price of 50 is refused, while holding 20 against a double price of 20 is enough.
    const Case cases[] = {
        {"0,1,0;0,2,20;0,2,50", 500, 0, 3, true, "", "20 gold", "50 gold"},
        {"0,1,0;0,2,20;0,2,50", 40, 0, 3, false, "short of gold", "20 gold", "50 gold"},
        // The triple claim's own type (1) is not used: it is paid in gold.
        {"0,1,0;0,2,20;0,1,50", 40, 9999, 3, false, "short of gold", "20 gold", "50 gold"},
        {"0,1,0;0,3,20;0,3,50", 0, 10, 2, false, "short of bound coin", "20 coin", "50 coin"},
        {"0,1,0;0,1,20;0,1,50", 0, 20, 2, true, "", "20 coin", "50 coin"},
        // Another type: no check, no currency name.
        {"0,1,0;0,7,20;0,7,50", 0, 0, 3, true, "", "20 ", "50 "},
        {"0,1,0;0,2,20;0,2,50", 0, 0, 1, true, "", "20 gold", "50 gold"},
    };
    for (const Case& c : cases) {
        // The new prices are loaded and the book emptied before Daily builds the task again, so no
        // case sees the prices of the one before.
        Tables(c.multiple);
        TaskManager::instance().Destroy();
        Daily(3, 2);
        Player().m_gold = c.gold;
        Player().m_bindCoin = c.bindCoin;
        messages.clear();
        DailyTaskFinish* finish = OpenFinish();
        ASSERT_TRUE(finish);
        EXPECT_EQ(TextOf(finish->m_doubleCost), c.doubleLabel) << c.multiple;
        EXPECT_EQ(TextOf(finish->m_tripleCost), c.tripleLabel) << c.multiple;
        sent->Clear();
        if (c.claim == 1)
            finish->NormalFinish();
        else if (c.claim == 2)
            finish->DoubleFinish();
        else
            finish->TripleFinsh();
        Frames(2);
        const auto done = SentOf<ProtoNetWorkMessage::c2gs_complete_task>(kComplete);
        // An assertion and not an expectation, because the first request is read right after it.
        ASSERT_EQ(done.size(), c.sent ? 1u : 0u) << c.multiple;
        if (c.sent) {
            EXPECT_EQ(done[0].task_data_id(), kDaily);
            EXPECT_EQ(done[0].completed_double_type(), c.claim);
        }
        EXPECT_EQ(messages,
                  c.message.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.message});
        // A claim that went out closes the window; a refused one leaves it open for another
        // choice.
        EXPECT_EQ(ui().GetUI<UIDailyTaskFinish>()->m_isShow, !c.sent) << c.multiple;
        // After a refusal the window is still up and has to be closed by hand, or the next case
        // would not open it afresh.
        if (!c.sent)
            ui().CloseUIPopState<UIDailyTaskFinish>(ePanelShowStyle::CenterScaleBigNomal);
        Frames(2);
    }
}

// Both shells raise the task hub's Show when loaded and shown, and Hide when hidden.
TEST_F(DailyTaskWindowsTest, ShellsRaiseShowAndHide) {
    std::vector<std::string> heard;
    UITBE::instance().AddEvent(TaskBroadcast::Show, this, nullptr, [&] { heard.push_back("show"); });
    UITBE::instance().AddEvent(TaskBroadcast::Hide, this, nullptr, [&] { heard.push_back("hide"); });
    Daily(3, 2);
    ASSERT_TRUE(OpenAccept());
    EXPECT_FALSE(heard.empty());
    // Just the last event is compared, so Show may be raised more than once, on loading and on
    // showing.
    EXPECT_EQ(heard.back(), "show");
    ui().CloseUIPopState<UIDailyTaskAccept>(ePanelShowStyle::CenterScaleBigNomal);
    Frames(2);
    EXPECT_EQ(heard.back(), "hide");
    // Read after closing, as the shell object is still held by the window manager.
    EXPECT_TRUE(ui().GetUI<UIDailyTaskAccept>()->IsShield());
    EXPECT_TRUE(ui().GetUI<UIDailyTaskAccept>()->misJoinDepthManage());
    UITBE::instance().RemoveEvent(TaskBroadcast::Show, this, nullptr);
    UITBE::instance().RemoveEvent(TaskBroadcast::Hide, this, nullptr);
}

}  // namespace
