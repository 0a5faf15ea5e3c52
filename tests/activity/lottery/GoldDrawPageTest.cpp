/*
 * Runs the gold-draw page inside its window and checks the choice of stage, the wheel, the reward
 * claim and the record list. A test sets progress data and calls Init, which picks the stage and
 * sector; a click spins the wheel to that sector or jumps there, landing opens the reward window,
 * and taking the reward sends the claim. Records come by a separate path, from the reply handler
 * into a queue that the page shows one a second. Time passes by counted frames, 30 to the second,
 * so the frame numbers in the tests are their timing.
 */
#include <memory>
#include <string>
#include <vector>

#include "../../growth/treasure/GrowthPageTest.h"
#include "activity/lottery/DaZhuanPan.h"
#include "activity/lottery/DrawDataProcessers.h"
#include "activity/lottery/GoldDrawActivityPanel.h"
#include "activity/lottery/GoldDrawMgr.h"
#include "activity/operate/OperateActivityMgr.h"
#include "activity/operate/UITimeLimitActivity.h"
#include "items/model/Prop.h"
#include "items/windows/UICommonGainReward.h"
#include "login/LoginServerMgr.h"
#include "login/ServerInfo2.h"
#include "platform/BoxCollider.h"
#include "platform/sdk/Analytics.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Markup.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Toggle.h"
#include "protocol/block_322xx.pb.h"
#include "ui/framework/UIManager.h"

namespace {

namespace P = ProtoNetWorkMessage;
constexpr int kAct = 1020;
constexpr int kFirstItem = 50000000;

// Analytics events by name, the rest written as the desktop does.
class RecordingAnalytics : public Engine::Sdk::JsonLinesAnalytics {
public:
    // The vector belongs to the fixture and is held by reference, so this object has to go before
    // the fixture's members do; TearDown sees to that with Reset.
    explicit RecordingAnalytics(std::vector<std::string>& events) : m_events(events) {}
    // Keeps the name and drops the fields. The base version is not called, so a test sees these
    // events in the vector alone.
    void Game_SetEvent(const std::string& eventName, const std::optional<Fields>&) override {
        m_events.push_back(eventName);
    }

private:
    std::vector<std::string>& m_events;
};

// One stage's progress: {2, 7, 0} makes the page wait on sector 7 of stage 2, while {1, 4, 1}
// stands for a stage 1 that is already taken.
struct Entry {
    int prize, v, s;
};

// The gold-draw page inside the time-limited window of the data pack: stages 1, 2, 3 at 100,
// 300 and 600, each with ten prizes (stage p's item i is kFirstItem with count 10 p + i).
class GoldDrawPageTest : public GrowthPageTest {
protected:
    void SetUp() override {
        StartWith({"UITimeLimitActivity", "UICommonGainReward"});
        Text(GoldDrawMgr::kNoDraw, "no draw");
        Text(GoldDrawMgr::kDrawTaken, "taken");
        auto server = std::make_shared<ServerInfo2>();
        server->track = 1;
        LoginServerMgr::instance().set_CurrentServer(server);
        Engine::Sdk::Analytics::Install(std::make_unique<RecordingAnalytics>(events));
        m_act.set_activity_id(kAct);
        m_act.set_activity_type(static_cast<int>(eOperateActivityType::GoldDraw));
        m_act.set_start_time(20231101);
        m_act.set_end_time(20231130);
        m_act.set_receive_time(20231130);
        m_act.set_level(1);
        // Listed out of order: the page sorts by prize id.
        for (auto [prize, from] : {std::pair{3, 600}, {1, 100}, {2, 300}}) {
            auto* stage = m_act.add_prizes();
            stage->set_prize_id(prize);
            stage->set_from_value(from);
            for (int i = 0; i < 10; ++i) {
                auto* item = stage->add_award_items();
                item->set_item_id(kFirstItem);
                // The count tells both stage and position: 23 can only be stage 2, item 3, so a
                // wrong stage or a wrong sector shows up as a different number.
                item->set_item_num(10 * prize + i);
                item->set_item_bind(1);
            }
        }
        // The definition is listed before the window opens, so the window finds the activity as it
        // is built.
        OperateActivityMgr::instance().ActivityDefList() = {m_act};
        UIManager::instance().OpenUI<UITimeLimitActivity>(ePanelShowStyle::Nomal, EUICameraType::Normal);
        // The panel turns up some frames after the window is asked for, so this polls for at most
        // 60 frames, or two seconds. The window itself may still be null during the first of them.
        for (int i = 0; i < 60 && !page; ++i) {
            Frames(1);
            if (UITimeLimitActivity* window = UIManager::instance().GetUI<UITimeLimitActivity>())
                page = window->sceneObject()->GetComponentInChildren<GoldDrawActivityPanel>(true);
        }
        // A fatal failure in SetUp keeps the test body from running, so the tests can use page
        // without a null check.
        ASSERT_NE(page, nullptr);
        page->sceneObject()->set_active(true);
        Frames(2);
    }
    void TearDown() override {
        Engine::Sdk::Analytics::Reset();
        GrowthPageTest::TearDown();
    }
    // Replaces the whole progress list, so nothing is left from an earlier call in the same test.
    // value1 is the amount that the stage thresholds are compared with.
    static void Progress(int value1, const std::vector<Entry>& entries) {
        P::operate_activity_data data;
        data.set_activity_id(kAct);
        data.set_value1(value1);
        for (const Entry& e : entries) {
            auto* p = data.add_prizes();
            p->set_prize_id(e.prize);
            p->set_v(e.v);
            p->set_s(e.s);
        }
        OperateActivityMgr::instance().ActivityData() = {data};
    }
    // Progress goes in first because Init works from it. Init gets the address of the fixture's
    // own activity, which lives as long as the test.
    void Show(int value1, const std::vector<Entry>& entries) {
        Progress(value1, entries);
        page->Init(&m_act);
    }
    // One call is one server reply. The records differ in name alone, so a test can follow their
    // order by the names.
    static void Records(const std::vector<std::string>& names) {
        NetWorkMessage::Processergs2c_recharge_turutable_record reply;
        reply.m_ProtoObj = std::make_shared<P::gs2c_recharge_turutable_record>();
        for (const std::string& name : names) {
            auto* record = reply.m_ProtoObj->add_records();
            record->set_name(name);
            record->set_item_id(kFirstItem);
            record->set_item_count(1);
        }
        reply.process();
    }
    std::vector<std::string> ShownNames() const {
        std::vector<std::string> names;
        for (const auto& record : page->m_showList)
            names.push_back(std::string(record.name()));
        return names;
    }
    // Both components count: with either one disabled the button is taken as locked.
    bool DrawEnabled() const { return page->m_box->enabled() && page->m_buttonScal->enabled(); }
    // The window may not exist yet, or may exist hidden; both read as closed.
    static bool GainOpen() {
        const UICommonGainReward* gain = UIManager::instance().GetUI<UICommonGainReward>();
        return gain && gain->sceneObject()->activeInHierarchy();
    }

    P::operate_activity m_act;
    GoldDrawActivityPanel* page = nullptr;
    std::vector<std::string> events;
};

TEST_F(GoldDrawPageTest, Records_OnlyTheNewestShown_RowsBounded) {
    Show(350, {{1, 4, 1}, {2, 7, 0}});
    Frames(40);
    std::vector<std::string> names;
    for (int i = 0; i < 45; ++i)
        names.push_back("r" + std::to_string(i));
    Records(names);
    // At one record a second, 45 records need 45 s, and 47 s of frames leave some room. The newest
    // 30 stay, and 45 - 30 = 15 makes r15 the first of them.
    Frames(30 * 47);
    const std::vector<std::string> shown = ShownNames();
    ASSERT_EQ(shown.size(), GoldDrawActivityPanel::kMaxShownRecords);
    EXPECT_EQ(shown.front(), "r15");
    EXPECT_EQ(shown.back(), "r44");
    // The row objects are bounded as well as the list behind them, so a long run of records does
    // not pile up rows.
    EXPECT_LE(page->m_recordList.size(), GoldDrawActivityPanel::kMaxShownRecords);
}

// A name with mark-up in it reads as its words: no colour or link of its own, no brackets shown.
TEST_F(GoldDrawPageTest, Records_NameWithMarkup_ReadsAsItsWords) {
    Show(350, {{1, 4, 1}, {2, 7, 0}});
    Frames(40);
    // The first name loses its colour and link tags. In the second, [[] is the mark-up for a
    // literal bracket, so the name reads a[b and is escaped again for the label.
    Records({"[ff0000]Moon[-][url=x]lit[/url]", "a[[]b"});
    // 75 frames are 2.5 s, enough for two records at one a second.
    Frames(15 + 60);
    ASSERT_EQ(page->m_recordList.size(), 2u);
    EXPECT_EQ(page->m_recordList[0]->m_heroName->text(), "Moonlit");
    EXPECT_EQ(page->m_recordList[1]->m_heroName->text(), Engine::UI::EscapeMarkup("a[b"));
}

TEST_F(GoldDrawPageTest, Stages_DrawsCountedFromTheAmount_PrizeOfTheServersSector) {
    // At 350 the thresholds 100 and 300 are reached and stage 1 is taken, so one draw is left, on
    // stage 2, and 600 - 350 = 250 is missing for the next. Sector n shows award item 10 - n:
    // sector 7 of stage 2 is item 3 with count 23, sector 2 of stage 3 is item 8 with 38, and
    // sector 1 of stage 1 is item 9 with 19.
    struct Case {
        const char* name;
        int value1;
        std::vector<Entry> entries;
        int stage, draws, rest;
        const char* need;
        bool done;
        int prizeCount;  // of the held sector, 0 for none
        const char* click;
    } cases[] = {
        {"second stage waits on sector 7", 350, {{1, 4, 1}, {2, 7, 0}}, 2, 1, 0, "250", false, 23, ""},
        {"last stage drawn", 700, {{3, 2, 1}}, 3, 0, 2, "", true, 38, "no draw"},
        {"nothing drawn, first threshold unmet", 0, {}, 1, 0, 1, "100", false, 19, "no draw"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One page serves the three cases, so its fields are reset first. The first case thereby
        // shows that Init leaves m_initIndex alone while a draw waits: it stays 0, where the
        // others move it to 2 and 1.
        page->m_initIndex = 0;
        page->m_needMoney->set_text("");
        Show(c.value1, c.entries);
        EXPECT_EQ(page->m_curPrizeId, c.stage);
        EXPECT_EQ(GoldDrawMgr::instance().m_shengyuTime, c.draws);
        EXPECT_EQ(TextOf(page->m_nowChance), std::to_string(c.draws));
        EXPECT_EQ(page->m_initIndex, c.rest);
        if (*c.need) {
            EXPECT_EQ(TextOf(page->m_needMoney), c.need);
        }
        EXPECT_EQ(Shown(page->m_done), c.done);
        EXPECT_EQ(Shown(page->m_effect), c.draws > 0);
        EXPECT_EQ(page->_curItem ? page->_curItem->item_num() : 0, c.prizeCount);
        messages.clear();
        // The first case has no click text because its click would start the wheel. The other two
        // have no draw to use, so they answer with a message and the wheel stays still.
        if (*c.click) {
            page->OnClickDrawBtn();
            EXPECT_EQ(messages, std::vector<std::string>{c.click});
            EXPECT_FALSE(page->m_dazhuanPan->mIsPlaying);
        }
    }
    EXPECT_EQ(TextOf(page->m_activityTimeContent), "2023.11.01-2023.11.30");
    // Sector 7 of stage 2 shows award item 3: the slot "prop_7" is list position 3.
    Show(350, {{1, 4, 1}, {2, 7, 0}});
    ASSERT_TRUE(page->m_DrawList[3]->prop());
    EXPECT_EQ(page->m_DrawList[3]->prop()->number(), 23);
    EXPECT_EQ(page->m_DrawList[3]->sceneObject()->name(), "prop_7");

    // A zero first threshold: one draw counted, but the held entry reads taken.
    P::operate_activity free = m_act;
    // The stages are listed as 3, 1, 2, so index 1 is stage 1.
    free.mutable_prizes(1)->set_from_value(0);
    OperateActivityMgr::instance().ActivityDefList() = {free};
    // With no progress the amount counts as 0, which meets a threshold of 0 and gives the one
    // draw.
    OperateActivityMgr::instance().ActivityData().clear();
    page->Init(&free);
    EXPECT_EQ(GoldDrawMgr::instance().m_shengyuTime, 1);
    messages.clear();
    page->OnClickDrawBtn();
    EXPECT_EQ(messages, std::vector<std::string>{"taken"});
}

TEST_F(GoldDrawPageTest, SpinThenClaim_InOrder_AnalyticsOnlyOnceGranted) {
    Show(350, {{1, 4, 1}, {2, 7, 0}});
    // Held false by hand so that the first ResetArrow below can be seen to leave the button
    // locked.
    GoldDrawMgr::instance().CanReset = false;
    page->OnClickDrawBtn();
    DaZhuanPan* wheel = page->m_dazhuanPan.Get();
    EXPECT_GE(wheel->m_offest, -14);
    EXPECT_LE(wheel->m_offest, 14);
    // Ten sectors take 36 degrees each, so sector 7 lies at (7 - 1) * 36 = 216. An offset of at
    // most 14 degrees is less than half a sector, 18, so the pointer cannot end up on a neighbour.
    EXPECT_EQ(page->TotalAngle, wheel->m_offest + 216);
    sent->Clear();
    struct Step {
        const char* name;
        float seconds;
        bool spinning, enabled, gainOpen;
        int claims;
    } steps[] = {
        {"spinning", 0.5f, true, false, false, 0},
        {"still spinning at 5 s", 4.5f, true, false, false, 0},
        {"landed: the reward window", 3.6f, false, false, true, 0},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        // The steps add up to 0.5 s, 5 s and 8.6 s after the click. The button stays locked after
        // the landing, and no claim goes out until the reward is taken.
        Frames(static_cast<int>(s.seconds * 30));
        EXPECT_EQ(wheel->mIsPlaying, s.spinning);
        EXPECT_EQ(DrawEnabled(), s.enabled);
        EXPECT_EQ(GainOpen(), s.gainOpen);
        EXPECT_EQ(Sent(32256), s.claims);
    }
    // The remainder by 360 drops whole turns, so just the direction in which the pointer rests is
    // compared.
    EXPECT_NEAR(std::remainder(wheel->PointerAngle() - static_cast<float>(page->TotalAngle), 360.0f), 0,
                0.01f);
    // The highlight of the landing sector lights, the others stay dark.
    EXPECT_FLOAT_EQ(page->m_guangList[3]->alpha(), 1.0f);
    EXPECT_FLOAT_EQ(page->m_guangList[0]->alpha(), 0.0f);
    EXPECT_EQ(page->m_initIndex, 7);

    // Take: the claim carries the stage and the prize's count; the own record goes in at once.
    CommonGainRewardMgr::instance().DoAction();
    const auto claim = sent->Only<P::c2gs_operate_activity_reward>(32256);
    EXPECT_EQ(claim.activity_id(), kAct);
    EXPECT_EQ(claim.prize_id(), 2);
    // times carries the item count of the prize, not a number of draws.
    EXPECT_EQ(claim.times(), 23);
    EXPECT_EQ(page->m_showList.size(), 1u);
    EXPECT_TRUE(events.empty()) << "nothing reported before the server answers";
    Frames(2);
    EXPECT_FALSE(GainOpen());

    P::gs2c_operate_activity_reward reply;
    reply.set_activity_id(kAct);
    reply.set_prize_id(2);
    reply.set_ret_code(3);
    GoldDrawMgr::instance().RecTakeReward(reply);
    EXPECT_TRUE(events.empty()) << "a refused claim is not reported";
    CommonGainRewardMgr::instance().DoAction();
    reply.set_ret_code(0);
    GoldDrawMgr::instance().RecTakeReward(reply);
    // The repeated answer must not be reported again: two granted replies leave one event.
    GoldDrawMgr::instance().RecTakeReward(reply);
    ASSERT_EQ(events.size(), 1u);
    // With start position 0, rfind can match at the very beginning alone, so this checks that the
    // event name begins with kEventName and lets anything follow.
    EXPECT_EQ(events[0].rfind(GoldDrawActivityPanel::kEventName, 0), 0u) << events[0];

    // The window's reset frees the button only once the claim is answered.
    page->ResetArrow();
    EXPECT_FALSE(DrawEnabled());
    GoldDrawMgr::instance().CanReset = true;
    page->ResetArrow();
    EXPECT_TRUE(DrawEnabled());
    EXPECT_EQ(page->m_arrow->localPosition(), (Engine::Vector3{34, 100, 0}));
}

TEST_F(GoldDrawPageTest, SkipAnimation_JumpsAndOpensTheRewardInTheSameFrame_HideRestsOnTheLastSector) {
    Show(350, {{1, 4, 1}, {2, 7, 0}});
    // With this key set a click skips the spin, so the checks below need no frames in between.
    UIManager::instance().AddKeyToDontShowAgain(GoldDrawActivityPanel::m_dontShowName);
    page->OnClickDrawBtn();
    EXPECT_TRUE(page->m_toggle->value());
    EXPECT_FALSE(page->m_dazhuanPan->mIsPlaying);
    EXPECT_EQ(page->m_initIndex, 7) << "the end ran at once";
    EXPECT_NEAR(
        std::remainder(page->m_dazhuanPan->PointerAngle() - static_cast<float>(page->TotalAngle), 360.0f), 0,
        0.01f);
    // The toggle switched off takes the key away again.
    page->m_toggle->Set(false, true);
    EXPECT_FALSE(UIManager::instance().DontShowAgain(GoldDrawActivityPanel::m_dontShowName));

    // Taken and on to the last stage: hiding the window puts the pointer back on sector 2.
    Show(700, {{3, 2, 1}});
    // A fixed offset makes the angle exact: sector 2 lies at (2 - 1) * 36 = 36, and 5 more gives
    // 41.
    page->m_dazhuanPan->m_offest = 5;
    page->OnHideWnd();
    EXPECT_NEAR(page->m_dazhuanPan->PointerAngle(), 41.0f, 0.01f);
}

TEST_F(GoldDrawPageTest, Records_OneASecond_ANewReplyStartsOver_AClaimGoesInAtOnce) {
    Show(350, {{1, 4, 1}, {2, 7, 0}});
    Frames(40);  // the timer started with the page has found the queue empty and stopped
    Records({"a", "b", "c", "d", "e"});
    const std::vector<std::string> all{"a", "b", "c", "d", "e"};
    // Half a second of lead puts the checks midway between two records, so a frame more or less
    // does not change the result.
    Frames(15);
    for (std::size_t second = 1; second <= 5; ++second) {
        Frames(30);
        EXPECT_EQ(ShownNames(), std::vector<std::string>(all.begin(), all.begin() + second)) << second;
    }
    Frames(60);
    EXPECT_EQ(page->m_RecordDelayReq, nullptr) << "an empty queue stops the timer";
    // Rows stack downwards by their height.
    const float step = page->m_recordList[0]->transform()->localPosition().y -
                       page->m_recordList[1]->transform()->localPosition().y;
    // The upper row's y less the lower row's is positive, so the second row sits exactly one row
    // height below the first.
    EXPECT_FLOAT_EQ(step, static_cast<float>(page->m_recordList[0]->m_widget->height()));

    Records({"x", "y", "z"});
    // The shown list is emptied as the reply arrives, before the first of the new records is due.
    EXPECT_TRUE(page->m_showList.empty());
    Frames(45);
    EXPECT_EQ(ShownNames(), std::vector<std::string>{"x"});
    // A prize taken with two records still queued: the own one first, then the queue goes on.
    Player().m_info.m_name = "me";
    UIManager::instance().AddKeyToDontShowAgain(GoldDrawActivityPanel::m_dontShowName);
    page->OnClickDrawBtn();
    // The spin was skipped, so the reward can be taken right after the click. The own record
    // appears without a frame passing, ahead of the queued y and z.
    CommonGainRewardMgr::instance().DoAction();
    EXPECT_EQ(ShownNames(), (std::vector<std::string>{"x", "me"}));
    Frames(45);
    EXPECT_EQ(ShownNames(), (std::vector<std::string>{"x", "me", "y"}));
}

TEST_F(GoldDrawPageTest, BadShapes_LoggedAndSkipped) {
    // A sector outside 1 to 10: no prize, and the draw does not start.
    Show(350, {{1, 4, 1}, {2, 11, 0}});
    EXPECT_FALSE(page->_curItem);
    page->OnClickDrawBtn();
    EXPECT_FALSE(page->m_dazhuanPan->mIsPlaying);
    // With no prize held, the click leaves the button unlocked.
    EXPECT_TRUE(DrawEnabled());
    // A stage with fewer than ten prizes: the missing sectors have none; the slots beyond are blank.
    P::operate_activity shortStage = m_act;
    // Index 2 is stage 2 in the listed order. Items 0 to 4 remain, so positions from 5 on have
    // nothing to show.
    shortStage.mutable_prizes(2)->mutable_award_items()->DeleteSubrange(5, 5);
    OperateActivityMgr::instance().ActivityDefList() = {shortStage};
    Progress(350, {{1, 4, 1}, {2, 2, 0}});
    // Init is called directly because Show would pass the full m_act.
    page->Init(&shortStage);
    EXPECT_FALSE(page->_curItem) << "sector 2 is item 8 of five";
    EXPECT_FALSE(page->m_DrawList[7]->prop());
    // An empty progress list reads as nothing drawn yet.
    OperateActivityMgr::instance().ActivityDefList() = {m_act};
    Show(150, {});
    EXPECT_EQ(page->m_curPrizeId, 1);
    EXPECT_EQ(page->m_initIndex, 1);
    // No stages at all: nothing is read.
    P::operate_activity bare = m_act;
    bare.clear_prizes();
    // The check is that Init returns: reading a first stage here would go past the end of an empty
    // list.
    page->Init(&bare);
}

TEST_F(GoldDrawPageTest, HiddenMidSpin_TheWheelIsFreedAndTheDrawStillWaits) {
    Show(350, {{1, 4, 1}, {2, 7, 0}});
    page->OnClickDrawBtn();
    Frames(30);
    ASSERT_TRUE(page->m_dazhuanPan->mIsPlaying);
    // Hiding drops the running spin. The frame on either side of the switch back lets the page
    // react before it is checked.
    page->sceneObject()->set_active(false);
    Frames(1);
    page->sceneObject()->set_active(true);
    Frames(1);
    EXPECT_FALSE(page->m_dazhuanPan->mIsPlaying);
    EXPECT_TRUE(DrawEnabled());
    EXPECT_FALSE(GainOpen());
    page->OnClickDrawBtn();
    // Nine seconds cover a whole spin, which has landed by 8.6 s.
    Frames(9 * 30);
    EXPECT_TRUE(GainOpen()) << "the second spin lands";
}

}  // namespace
