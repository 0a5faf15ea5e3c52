/*
 * Tests the dragon hunt page of the time-limited window: the order and look of its prize tiers,
 * and the claim of one tier with a refusal and after the closing date. The fixture builds one
 * activity, opens the real window and waits for the page in it. Tests hand the activity to Init,
 * then feed hunt counts and claim replies to XunLongMgr, which updates the rows on the page. What
 * the player would see is read back from the widgets through Rows.
 */
#include <string>
#include <vector>

#include "../../growth/treasure/GrowthPageTest.h"
#include "activity/lottery/XunLongActivityPanel.h"
#include "activity/lottery/XunLongMgr.h"
#include "activity/operate/OperateActivityMgr.h"
#include "activity/operate/UITimeLimitActivity.h"
#include "platform/ui/Button.h"
#include "protocol/block_322xx.pb.h"
#include "ui/framework/UIManager.h"

namespace {

namespace P = ProtoNetWorkMessage;
constexpr int kAct = 7;

// The dragon hunt page inside the time-limited window of the data pack, one activity within its
// dates with tiers at 10, 50 and 100 hunts (prize ids 1, 2, 3).
class DragonHuntPageTest : public GrowthPageTest {
protected:
    void SetUp() override {
        StartWith({"UITimeLimitActivity"});
        Text(1011162, "hunt {0}");
        Text(80044, "claim");
        Text(730010, "not yet");
        Text(1011474, "closed");
        Text(311100001, "refused {0}");
        P::operate_activity act;
        act.set_activity_id(kAct);
        act.set_activity_type(static_cast<int>(eOperateActivityType::XunLong));
        // Dates are whole numbers of the form yyyymmdd; 20231101 appears on the page as
        // 2023.11.01.
        act.set_start_time(20231101);
        act.set_end_time(20231130);
        act.set_receive_time(20231130);
        act.set_desc1("hunt the dragon");
        for (auto [prize, from] : {std::pair{1, 10}, {2, 50}, {3, 100}}) {
            auto* p = act.add_prizes();
            p->set_prize_id(prize);
            p->set_from_value(from);
        }
        // The activity goes into the manager's list and into m_act, the copy that tests pass to
        // Init or change for a variant.
        OperateActivityMgr::instance().ActivityDefList() = {act};
        m_act = act;
        UIManager::instance().OpenUI<UITimeLimitActivity>(ePanelShowStyle::Nomal, EUICameraType::Normal);
        // The window loads over a few frames.
        for (int i = 0; i < 60 && !page; ++i) {
            Frames(1);
            if (UITimeLimitActivity* window = UIManager::instance().GetUI<UITimeLimitActivity>())
                page = window->sceneObject()->GetComponentInChildren<XunLongActivityPanel>(true);
        }
        // A fatal failure in SetUp keeps the test body from running, so the tests can use page
        // without checking it.
        ASSERT_NE(page, nullptr);
        // The page is switched on here, whatever the window shows at first, and gets two frames
        // before a test calls Init.
        page->sceneObject()->set_active(true);
        Frames(2);
    }
    // Plays the hunt info reply. The states name claimed tiers by their from value and not by
    // prize id: 10 marks prize 1 as taken.
    static void Info(int num, const std::vector<int>& states) {
        P::gs2c_search_dragon_info msg;
        auto* info = msg.add_activity_infos();
        info->set_activity_id(kAct);
        info->set_num(num);
        for (int s : states)
            info->add_states(s);
        XunLongMgr::instance().RecDargonInfo(msg);
    }
    struct Row {
        int prize;
        std::string condition, button;
        bool enabled, taken;
    };
    // Collects the rows a player can see, top to bottom, leaving out hidden ones and those without
    // data.
    std::vector<Row> Rows() const {
        std::vector<Row> rows;
        for (const auto& ref : page->m_prizes) {
            const XunLongPrizeItem* row = ref.Get();
            if (!row || !row->sceneObject()->active() || !row->m_data)
                continue;
            // A claimed row shows its mark in place of the button, so the button's text and state
            // are reported as empty and disabled whatever the widget still holds.
            const bool taken = row->m_yetReceive->active();
            rows.push_back({row->m_data->m_prizeDef.prize_id(), TextOf(row->m_condition),
                            taken ? "" : TextOf(row->m_prize), !taken && row->m_button->isEnabled(), taken});
        }
        return rows;
    }

    P::operate_activity m_act;
    // Stays null until the window has loaded, which is also what ends the waiting loop in SetUp.
    XunLongActivityPanel* page = nullptr;
};

TEST_F(DragonHuntPageTest, TiersShowClaimableFirstThenNotReachedThenClaimed) {
    page->Init(&m_act);
    // Init alone makes the activity the current one; the info reply below needs that to find what
    // to redraw.
    ASSERT_NE(XunLongMgr::instance().CurrentShowAct(), nullptr);
    EXPECT_EQ(TextOf(page->m_countLabel), "0") << "no hunt info yet";
    for (const Row& row : Rows())
        EXPECT_FALSE(row.enabled) << row.prize;
    // The reply redraws the shown activity.
    Info(60, {10});
    const std::vector<Row> rows = Rows();
    ASSERT_EQ(rows.size(), 3u);
    // With 60 hunts the tier at 50 is reached and unclaimed, 100 is not reached, and 10 is listed
    // as claimed. The rows therefore run 2, 3, 1 instead of by threshold.
    const Row expected[] = {{2, "hunt 50", "claim", true, false},
                            {3, "hunt 100", "not yet", false, false},
                            {1, "hunt 10", "", false, true}};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(rows[i].prize, expected[i].prize) << i;
        EXPECT_EQ(rows[i].condition, expected[i].condition) << i;
        EXPECT_EQ(rows[i].button, expected[i].button) << i;
        EXPECT_EQ(rows[i].enabled, expected[i].enabled) << i;
        EXPECT_EQ(rows[i].taken, expected[i].taken) << i;
    }
    EXPECT_EQ(TextOf(page->m_countLabel), "60");
    EXPECT_EQ(TextOf(page->m_des), "hunt the dragon");
    EXPECT_EQ(TextOf(page->m_activityTimeContent), "2023.11.01-2023.11.30");

    // A later activity with one tier hides the other rows.
    P::operate_activity small = m_act;
    // The variant keeps only prizes(1), the second tier, with prize id 2 and 50 hunts.
    small.clear_prizes();
    *small.add_prizes() = m_act.prizes(1);
    OperateActivityMgr::instance().ActivityDefList() = {small};
    page->Init(&small);
    // Rows skips inactive rows, so a count of 1 means the other two were hidden and not left with
    // old data.
    ASSERT_EQ(Rows().size(), 1u);
    EXPECT_EQ(Rows()[0].prize, 2);
}

TEST_F(DragonHuntPageTest, ClaimDisablesTheButton_RefusalReEnablesItAndSaysWhy) {
    page->Init(&m_act);
    Info(60, {10});
    // The row is looked up by prize id because the page sorts its rows, so a position does not
    // name a tier.
    XunLongPrizeItem* claimable = nullptr;
    for (const auto& ref : page->m_prizes)
        if (ref.Get() && ref->m_data && ref->m_data->m_prizeDef.prize_id() == 2)
            claimable = ref.Get();
    ASSERT_NE(claimable, nullptr);
    sent->Clear();
    claimable->ButtonOnClick();
    const auto request = sent->Only<P::c2gs_operate_activity_reward>(32256);
    EXPECT_EQ(request.activity_id(), kAct);
    EXPECT_EQ(request.prize_id(), 2);
    EXPECT_EQ(request.times(), 1);
    // The button goes off with the click, before any answer, so a second click cannot send the
    // same claim again.
    EXPECT_FALSE(claimable->m_button->isEnabled());

    P::gs2c_operate_activity_reward reply;
    reply.set_activity_id(kAct);
    reply.set_prize_id(2);
    // The code fills the {0} of the refusal text, which gives "refused 5".
    reply.set_ret_code(5);
    messages.clear();
    XunLongMgr::instance().RecDargonReward(reply);
    EXPECT_TRUE(claimable->m_button->isEnabled()) << "the refused tier can be claimed again";
    EXPECT_EQ(messages, std::vector<std::string>{"refused 5"});

    // Out of its dates the claim sends nothing and says so.
    SetServerTimeLater(40 * 86400);
    sent->Clear();
    messages.clear();
    // The refusal has just enabled the button again, so only the date stops this claim. Forty days
    // are longer than the 30-day activity, which puts the clock past its end from any day within
    // it.
    claimable->ButtonOnClick();
    EXPECT_EQ(Sent(32256), 0);
    EXPECT_EQ(messages, std::vector<std::string>{"closed"});
}

}  // namespace
