/*
 * Drives the draw pages of the time-limited activity window with the built hot-update module
 * loaded. The fixture loads the module, subscribes recorders to the UI events, feeds four activity
 * definitions to OperateActivityMgr and opens the window. Tests then click tabs or play server
 * messages into the manager, and compare the recorded events, the page state and the messages
 * sent. The recorders gather everything from SetUp onwards, so tests clear them before the step
 * they want to measure.
 */
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "../growth/treasure/GrowthPageTest.h"
#include "activity/lottery/GoldDrawActivityPanel.h"
#include "activity/lottery/GoldDrawMgr.h"
#include "activity/lottery/UISpecialLotteryPanel.h"
#include "activity/operate/OperateActivityMgr.h"
#include "activity/operate/UITimeLimitActivity.h"
#include "core/hotfix/HotFixManager.h"
#include "items/windows/UICommonGainReward.h"
#include "platform/BoxCollider.h"
#include "platform/module/Host.h"
#include "platform/ui/Button.h"
#include "protocol/block_322xx.pb.h"
#include "ui/framework/UIManager.h"

namespace {

namespace fs = std::filesystem;
namespace P = ProtoNetWorkMessage;

// Activity ids; SetUp pairs them with the kinds 209, 102, 214 and 211.
constexpr int kCards = 2091, kGold = 1021, kBag = 2141, kSpecial = 2111;

// The time-limited window of the data pack with the shipped module driving it: one activity of
// each draw that has a page there, and a special lottery, all within their dates.
class HFDrawPagesTest : public GrowthPageTest {
protected:
    // The order matters: the module file must be in place before LoadAppDomain, the recorders must
    // listen before RecData raises its events, and the definitions must be known before the window
    // builds its tabs from them.
    void SetUp() override {
        StartWith({"UITimeLimitActivity", "UICommonGainReward", "UISpecialLotteryPanel"});
        const fs::path built = fs::path(ORRIN_BINARY_DIR) / "resources" / "HotFix" / "OtherGameRes.so";
        ASSERT_TRUE(fs::is_regular_file(built)) << "the hot-update module is not built";
        fs::create_directories(world.resources() / "HotFix");
        fs::copy_file(built, world.resources() / "HotFix" / "OtherGameRes.so");
        HotFixManager::instance()->LoadAppDomain();
        Frames(1);
        UIEventManager& ui = UIEM::instance();
        ui.AddEvent<const P::operate_activity*>(UIEventEnum::DrawCardInit, this, &raised,
                                                [this](const P::operate_activity* a) { Raised("card", a); });
        ui.AddEvent<const P::operate_activity*>(UIEventEnum::GoldDraw, this, &raised,
                                                [this](const P::operate_activity* a) { Raised("gold", a); });
        ui.AddEvent<const P::operate_activity*>(UIEventEnum::FuDaiInit, this, &raised,
                                                [this](const P::operate_activity* a) { Raised("bag", a); });
        ui.AddEvent(UIEventEnum::GoldDrawFresh, this, &fresh, [this] { fresh.push_back("gold"); });
        ui.AddEvent(UIEventEnum::FuDaiFresh, this, &fresh, [this] { fresh.push_back("bag"); });
        ui.AddEvent<const P::operate_activity*>(
            UIEventEnum::SpecialLotteryInit, this, &special,
            [this](const P::operate_activity* a) { Raised("special", a); });
        ui.AddEvent<bool>(UIEventEnum::SpecialLotteryState, this, &special,
                          [this](bool open) { special.push_back(open); });
        P::gs2c_operate_activity_info info;
        // Only the first pair is spelled out; the type of the whole list is deduced from it and
        // the other braces convert to that type.
        for (auto [id, kind] : {std::pair{kCards, 209}, {kGold, 102}, {kBag, 214}, {kSpecial, 211}}) {
            P::operate_activity* act = info.add_activitys();
            act->set_activity_id(id);
            act->set_activity_type(kind);
            act->set_name("act" + std::to_string(id));
            act->set_level(1);
            // Dates are single numbers, year first, then month and day, so 20231101 to 20231130
            // spans one month.
            act->set_start_time(20231101);
            act->set_end_time(20231130);
            act->set_receive_time(20231130);
            // Each activity gets one stage that starts at value 100 and awards ten stacks of the
            // same item, in amounts from 1 to 10. The claim test reports a value of 150, which is
            // past that start.
            auto* stage = act->add_prizes();
            stage->set_prize_id(1);
            stage->set_from_value(100);
            for (int i = 0; i < 10; ++i) {
                auto* item = stage->add_award_items();
                item->set_item_id(50000000);
                item->set_item_num(1 + i);
            }
        }
        OperateActivityMgr::instance().RecData(info);
        // Kept so that a test can send the very same definitions a second time.
        definitions = info;
        UIManager::instance().OpenUI<UITimeLimitActivity>(ePanelShowStyle::Nomal, EUICameraType::Normal);
        // The window may need several frames to appear, so it is polled for up to 60 and the loop
        // stops as soon as it is found.
        for (int i = 0; i < 60 && !window; ++i) {
            Frames(1);
            if (UITimeLimitActivity* w = UIManager::instance().GetUI<UITimeLimitActivity>())
                window = w->sceneObject()->GetComponentInChildren<TimeLimitActivityWindow>(true);
        }
        // A fatal failure in SetUp makes the framework skip the test body, so the tests can use
        // window without checking it.
        ASSERT_NE(window, nullptr);
        Frames(2);
    }
    void TearDown() override {
        // The module host is reset while the base fixture is still up, and only then does the base
        // tear down.
        Engine::Module::Host::Reset();
        GrowthPageTest::TearDown();
    }
    void Raised(const char* what, const P::operate_activity* act) {
        // A null activity is written with id 0, as in "gold 0", so an event raised without its
        // activity shows up as a mismatch instead of a crash.
        raised.push_back(std::string(what) + " " + std::to_string(act ? act->activity_id() : 0));
    }
    GoldDrawActivityPanel* GoldPage() const {
        return window->sceneObject()->GetComponentInChildren<GoldDrawActivityPanel>(true);
    }

    // Found by SetUp and not owned; it belongs to the scene.
    TimeLimitActivityWindow* window = nullptr;
    // raised holds the init events as "name id" in the order they came, fresh the refresh events,
    // and special each open state told to the corner button.
    std::vector<std::string> raised, fresh;
    std::vector<bool> special;
    P::gs2c_operate_activity_info definitions;
};

TEST_F(HFDrawPagesTest, EachDrawHasItsTabAndPage_TheClickRaisesItsInitWithTheActivity) {
    std::vector<int> tabs;
    for (const auto& tab : window->tabs())
        tabs.push_back(tab.activityId);
    // The tabs keep the order of the definitions, and kSpecial, the fourth one sent, must be
    // absent.
    EXPECT_EQ(tabs, (std::vector<int>{kCards, kGold, kBag})) << "the special lottery has its own window";
    EXPECT_EQ(special, std::vector<bool>{true})
        << "the corner's special-lottery button follows the definitions";
    const struct {
        int activity;
        const char* page;
        const char* event;
    } cases[] = {
        {kCards, "DrawCardPanel", "card 2091"},
        {kGold, "GoldDrawActivityPanel", "gold 1021"},
        {kBag, "LuckyBag", "bag 2141"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        // Opening the window and the previous pass have left entries behind; with the list
        // emptied, the check below proves that one click raises one event and no other.
        raised.clear();
        window->OnTabClick(c.activity);
        EXPECT_EQ(window->shownPage(), c.page);
        EXPECT_EQ(raised, std::vector<std::string>{c.event});
        // New progress refreshes the page shown.
        fresh.clear();
        P::gs2c_operate_activity_data progress;
        progress.add_activity_db()->set_activity_id(c.activity);
        OperateActivityMgr::instance().RecOperate_activity_data(progress);
        // The fixture listens to refresh events for the gold and bag draws only. The empty list
        // expected for the cards therefore shows that progress for one draw does not refresh the
        // page of another.
        const std::vector<std::string> expected = c.activity == kGold  ? std::vector<std::string>{"gold"}
                                                  : c.activity == kBag ? std::vector<std::string>{"bag"}
                                                                       : std::vector<std::string>{};
        EXPECT_EQ(fresh, expected);
    }
}

TEST_F(HFDrawPagesTest, GoldDrawClaimAnswer_FreesTheWheel_AGrantedOneAsksForTheProgress) {
    window->OnTabClick(kGold);
    Frames(2);
    GoldDrawActivityPanel* page = GoldPage();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->sceneObject()->activeInHierarchy());
    P::operate_activity_data progress;
    progress.set_activity_id(kGold);
    progress.set_value1(150);
    auto* entry = progress.add_prizes();
    entry->set_prize_id(1);
    entry->set_v(3);
    entry->set_s(0);
    // The progress is put straight into the manager's list, replacing what was there, instead of
    // arriving through RecOperate_activity_data.
    OperateActivityMgr::instance().ActivityData() = {progress};
    // A copy, so that the pointer given to Init does not depend on the manager's list staying
    // unchanged.
    const P::operate_activity act = *OperateActivityMgr::instance().GetActivityById(kGold);
    page->Init(&act);
    // With the page's key already among the prompts not to show again, the click below starts the
    // draw at once, as the disabled button shows.
    UIManager::instance().AddKeyToDontShowAgain(GoldDrawActivityPanel::m_dontShowName);
    page->OnClickDrawBtn();
    EXPECT_FALSE(page->m_box->enabled()) << "a draw holds the button";
    // The reward window closed without taking: the button comes back, the draw still waits.
    CommonGainReward* gain = nullptr;
    for (int i = 0; i < 60 && !gain; ++i) {
        Frames(1);
        if (UICommonGainReward* w = UIManager::instance().GetUI<UICommonGainReward>())
            gain = w->sceneObject()->GetComponentInChildren<CommonGainReward>(true);
    }
    ASSERT_NE(gain, nullptr);
    // Closing is not taking: only the button is released here, and no answer has come from the
    // server yet.
    gain->OnClickClose();
    EXPECT_TRUE(page->m_box->enabled());

    // The refused answer (4) comes first and the granted one (0) second, so the second pass also
    // proves that a refusal leaves the wheel ready for another draw. Only the granted claim asks
    // for new progress.
    const struct {
        int code;
        int progressAsked;
    } cases[] = {{4, 0}, {0, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        page->OnClickDrawBtn();
        // DoAction carries out the waiting claim; the single 32256 message is the proof that it
        // went out, and the button stays held until the answer.
        CommonGainRewardMgr::instance().DoAction();
        ASSERT_EQ(Sent(32256), 1);
        EXPECT_FALSE(page->m_box->enabled());
        // Forced to false so that the true expected below can only come from handling the answer.
        GoldDrawMgr::instance().CanReset = false;
        // Emptied before the reply, so the count of 32254 covers only what the answer itself
        // causes.
        sent->Clear();
        P::gs2c_operate_activity_reward reply;
        reply.set_activity_id(kGold);
        reply.set_prize_id(1);
        reply.set_ret_code(c.code);
        OperateActivityMgr::instance().RecTakeReward(reply);
        EXPECT_TRUE(GoldDrawMgr::instance().CanReset);
        EXPECT_TRUE(page->m_box->enabled());
        EXPECT_TRUE(page->m_buttonScal->enabled());
        EXPECT_FALSE(GoldDrawMgr::instance().m_pendingClaim) << "the answer settles the claim";
        EXPECT_EQ(Sent(32254), c.progressAsked);
        // The next pass expects one claim message again, so its count has to start from nothing.
        sent->Clear();
    }
}

TEST_F(HFDrawPagesTest, NewDefinitions_AnOpenSpecialLotteryWindowShowsItsActivity) {
    // The time-limited window stays open and shows its first tab again each time.
    const auto specialShown = [this] {
        // rfind with position 0 looks only at the start of the string, so this counts entries that
        // begin with "special". The other tab events raised by the open window do not disturb the
        // count.
        return std::count_if(raised.begin(), raised.end(),
                             [](const std::string& r) { return r.rfind("special", 0) == 0; });
    };
    raised.clear();
    OperateActivityMgr::instance().RecData(definitions);
    EXPECT_EQ(specialShown(), 0) << "no window, nothing to show";
    ASSERT_NE(UIManager::instance().OpenUI<UISpecialLotteryPanel>(ePanelShowStyle::CenterScaleBigNomal,
                                                                  EUICameraType::Normal),
              nullptr);
    // The window gets ten frames to finish opening; whatever it raises meanwhile is thrown away by
    // the clears below.
    Frames(10);
    raised.clear();
    special.clear();
    OperateActivityMgr::instance().RecData(definitions);
    EXPECT_EQ(specialShown(), 1);
    // The count above would accept any activity, even the 0 written for a null one, so the id is
    // checked separately.
    EXPECT_NE(std::find(raised.begin(), raised.end(), "special 2111"), raised.end());
    EXPECT_EQ(special, std::vector<bool>{true});
}

}  // namespace
