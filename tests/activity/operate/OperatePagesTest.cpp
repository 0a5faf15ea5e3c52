/*
 * Drives the activity pages through real window layouts and checks what a player would see and
 * what is sent to the server. A test builds an activity message, puts it with its progress into
 * the manager singletons, opens the hosting window and waits for the page component, then compares
 * label texts, active flags and row order. Helpers in the fixture cover the token mall, while the
 * free builders further down serve the limited-time pages. Because managers, language table and
 * clock are process-wide, data has to be in place before a page is filled, and the fixture undoes
 * its clock pins and its event subscription.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "../../helpers/HelpersTestSupport.h"
#include "../../ui/UITestWorld.h"
#include "activity/operate/ActivityMallWindow.h"
#include "activity/operate/DaBiaoPrizePanel.h"
#include "activity/operate/DanChongRewardActivityPanel.h"
#include "activity/operate/FirstPayGroupBuy.h"
#include "activity/operate/OperateActivityMgr.h"
#include "activity/operate/QuDaoChongPaiPanel.h"
#include "activity/operate/ServerNames.h"
#include "activity/operate/UIActivityMall.h"
#include "activity/operate/UITimeLimitActivity.h"
#include "activity/operate/XSLeichong.h"
#include "app/WinMain.h"
#include "config/ItemDefManager.h"
#include "config/LanguageManager.h"
#include "config/TableWriter.h"
#include "core/GameGlobalData.h"
#include "core/TimeTaskManager.h"
#include "helpers/GameHelpers.h"
#include "helpers/TimeUtility.h"
#include "helpers/UIHelper.h"
#include "items/model/Item.h"
#include "items/model/Prop.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Grid.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutChecker.h"
#include "platform/ui/Sprite.h"
#include "protocol/MessageId.h"
#include "ui/framework/UIEventManager.h"
#include "ui/hud/UnlockFunctionManager.h"
#include "world/player/PlayerData.h"

namespace {

using ProtoNetWorkMessage::operate_activity;
using ProtoNetWorkMessage::operate_activity_prize;

// Spent by the mall exchanges: Exchange() uses this id for the cost and Tokens() puts the same id
// in the bag, so the affordable count follows from the two together.
constexpr std::int32_t kToken = 8308057;
// Handed out as the award by both prize builders. It needs an item definition as much as the token
// does, and SetUp registers one for each.
constexpr std::int32_t kReward = 50000001;

// Calendar parts to the millisecond value that PinServerTime takes. The hour defaults to 0, so
// Ms(2026, 2, 1) is the very start of 1 February.
std::int64_t Ms(int y, int m, int d, int h = 0) {
    return DateTime::FromParts(y, m, d, h).milliseconds();
}

// The operate pages over the data pack's layouts, with a pinned server clock in zone 0.
class OperatePagesTest : public UITest {
protected:
    // Order matters here: clock, item definitions and bag space are ready before the windows are
    // started, so whatever a page reads while opening is already fixed.
    void SetUp() override {
        Engine::Log::SetEcho(false);
        TimeUtility::PinTimeZone(0);
        // Noon on 5 January 2026 lies inside the 1 to 10 January span that the activity builders
        // use, so an activity is running unless a test moves the clock or the dates.
        WinMain::PinServerTime(Ms(2026, 1, 5, 12));
        std::vector<ItemDef> items;
        for (std::int32_t id : {kToken, kReward}) {
            ItemDef item;
            item.m_id = id;
            item.m_overlaycnt = 9999;
            item.m_put_in_bag = 1;
            items.push_back(item);
        }
        // The definitions go through the table format: each row is serialised by SavePublicData
        // and the bytes are loaded back, so the manager is filled by its loader and not by hand.
        TableWriter writer;
        for (const ItemDef& row : items)
            row.SavePublicData(writer);
        ItemDefManagerInstance::instance().LoadBytes(writer.Take());
        auto& bag = GameHelpers::playerData().m_items;
        // Twenty grids beyond what the bag holds now, so that the token stack added later has room
        // whatever the player data started with.
        bag.set_CurGridNum(bag.ItemCount() + 20);
        // Collects the floating messages in order, so a test can read the latest with
        // m_floats.back(). The owner and the address of m_floats form the key, and TearDown must
        // pass the same pair to remove the handler, which captures this and would otherwise
        // outlive the fixture.
        UIEM::instance().AddEvent<std::string>(UIEventEnum::NewMessage, this, &m_floats,
                                               [this](const std::string& text) { m_floats.push_back(text); });
        Start({{"UIActivityMall", DataFile("UI/UIActivityMall.xml")},
               {"UITimeLimitActivity", DataFile("UI/UITimeLimitActivity.xml")}});
    }
    void TearDown() override {
        UIEM::instance().RemoveEvent(UIEventEnum::NewMessage, this, &m_floats);
        // An empty optional releases the pin. The clock and the zone are global, so without this
        // the next test in the process would still run on 5 January.
        WinMain::PinServerTime(std::nullopt);
        TimeUtility::PinTimeZone(std::nullopt);
    }
    // Overrides one language entry with a short known pattern, so that expected strings can be
    // written out in the test. It must run before the page formats its labels.
    static void Text(int id, const std::string& text) {
        LanguageManager::instance().m_language.InsertOrAssign(id, text);
    }
    static OperateActivityMgr& Mgr() { return OperateActivityMgr::instance(); }
    // Sets how many tokens the player owns. The first call adds one stack to the bag; later calls
    // swap the counter on that same item, so going from 250 to 50 leaves one stack of 50 and not
    // two stacks.
    void Tokens(std::int32_t count) {
        if (!m_tokens) {
            m_tokens = std::make_shared<Item>(kToken);
            m_tokens->m_packagePos = 1;
            m_tokens->m_count = std::make_shared<Counter>(count);
            GameHelpers::playerData().m_items.AddItem(m_tokens);
        }
        m_tokens->m_count = std::make_shared<Counter>(count);
    }
    // A token mall activity without prizes. Dates are whole numbers in year, month, day order, so
    // 20260110 is 10 January 2026.
    static operate_activity Mall(std::int32_t id = 5) {
        operate_activity act;
        act.set_activity_id(id);
        act.set_activity_type(static_cast<std::int32_t>(eOperateActivityType::DaiBiMall));
        act.set_start_time(20260101);
        act.set_end_time(20260110);
        act.set_receive_time(20260110);
        return act;
    }
    // Appends one exchange: price tokens for the reward, at most limit times. The award count
    // equals the prize id, which makes the awards of different rows distinct. Prizes keep the
    // order of the calls, so a test can add them unsorted on purpose.
    static operate_activity_prize* Exchange(operate_activity& act, std::int32_t id, std::int32_t price,
                                            std::int32_t limit) {
        auto* prize = act.add_prizes();
        prize->set_prize_id(id);
        prize->set_limit(limit);
        auto* cost = prize->add_cost_items();
        cost->set_item_id(kToken);
        cost->set_item_num(price);
        auto* award = prize->add_award_items();
        award->set_item_id(kReward);
        award->set_item_num(id);
        award->set_item_sex(2);
        return prize;
    }
    // Reports how often prizes were already taken, as pairs of prize id and count. A prize left
    // out of the list has no record at all, which the pages have to treat as zero taken.
    static void Progress(std::int32_t actId, std::vector<std::pair<std::int32_t, std::int32_t>> taken) {
        ProtoNetWorkMessage::operate_activity_data data;
        data.set_activity_id(actId);
        for (const auto& [prize, v] : taken) {
            auto* p = data.add_prizes();
            p->set_prize_id(prize);
            p->set_v(v);
        }
        Mgr().AddActivityData(data);
    }
    // Advances the world and then the timed tasks, one after the other in each frame, since
    // stepping the world here is not relied on to run the task manager.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            world.Step(1);
            TimeTaskManager::instance().Update();
        }
    }
    // Opens Window if it does not exist yet and returns the T found inside it. A window that is
    // already there is reused, so a loop that calls this repeatedly works on the same page and has
    // to trigger a refill itself. The result is null when nothing turned up, hence the ASSERT_NE
    // after the calls.
    template <class Window, class T>
    T* Content() {
        if (!ui().GetUI<Window>())
            ui().OpenUI<Window>(ePanelShowStyle::Nomal, EUICameraType::Normal);
        // The component may not be there right after OpenUI, so up to 60 frames are allowed for
        // it. The search includes inactive children, because a page can exist while its tab is
        // hidden.
        for (int i = 0; i < 60; ++i) {
            Window* window = ui().GetUI<Window>();
            if (T* found =
                    window ? window->sceneObject()->template GetComponentInChildren<T>(true) : nullptr) {
                // Two more frames after the component is first seen let its start-up work run
                // before a test reads the labels.
                Frames(2);
                return found;
            }
            Frames(1);
        }
        return nullptr;
    }
    ActivityMallWindow* MallWindow() { return Content<UIActivityMall, ActivityMallWindow>(); }
    // A missing label reads as "?" and not as an empty string, so a check for an emptied label
    // cannot pass just because the label is absent.
    static std::string Text(const Engine::Ref<Engine::UI::Label>& label) {
        return label ? label->text() : "?";
    }
    // Prize ids in the order of the rows. A row that exists but holds no prize gives 0, so {1, 3,
    // 0} means two filled rows and one emptied row.
    static std::vector<std::int32_t> ShownPrizes(const ActivityMallWindow& window) {
        std::vector<std::int32_t> ids;
        for (const auto& row : window.m_itemList)
            ids.push_back(row && row->PrizeData() ? row->PrizeData()->prize_id() : 0);
        return ids;
    }

    // Written by the NewMessage handler from SetUp.
    std::vector<std::string> m_floats;
    // Null until the first Tokens() call, which is how that helper tells adding from changing.
    std::shared_ptr<Item> m_tokens;
};

// Each layout problem is reported as a separate non-fatal failure, so one run lists the problems
// of both files instead of stopping at the first.
TEST_F(OperatePagesTest, Layouts_AreSound) {
    for (const char* name : {"UI/UIActivityMall.xml", "UI/UITimeLimitActivity.xml"})
        for (const auto& problem : Engine::UI::CheckLayout(name, DataFile(name)))
            ADD_FAILURE() << problem.ToString();
}

// Window names come from activity data, so two filters are checked. A plain name has no slash,
// backslash or double dot and is not empty; a window name must in addition belong to a window.
// "UINoSuchWindow" passes the first and fails the second.
TEST_F(OperatePagesTest, ServerNames_OnlyPlainNamesOfWindowsOpen) {
    struct Case {
        const char* name;
        bool plain;
        bool window;
    } cases[] = {
        {"UIActivityMall", true, true},      {"UITimeLimitActivity", true, true},
        {"ActivityMallItem", true, false},  // a registered class, but no window
        {"UINoSuchWindow", true, false},     {"", false, false},
        {"../UIActivityMall", false, false}, {"UI/UIActivityMall", false, false},
        {"UI\\Mall", false, false},          {"a..b", false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ServerNames::IsPlainName(c.name), c.plain) << c.name;
        EXPECT_EQ(ServerNames::IsWindowName(c.name), c.window) << c.name;
    }
    EXPECT_EQ(ServerNames::OpenWindow("ActivityMallItem", ePanelShowStyle::Nomal), nullptr);
    EXPECT_EQ(ui().GetUI("ActivityMallItem"), nullptr) << "nothing was made under that name";
    EXPECT_FALSE(ServerNames::LoadActivityTexture(nullptr, "../../secret"));
}

// Prizes are added as 3, 1, 2 so that the row order 1, 2, 3 can only come from sorting. Prize 2
// has a limit of 2 with 2 taken, so it is sold out, while the others are untouched and affordable
// with 250 tokens at a price of 100.
TEST_F(OperatePagesTest, Mall_RowsByPrizeIdExtraRowsEmptiedSoldOutRed) {
    Text(1011642, "{0}{1}");
    operate_activity act = Mall();
    Exchange(act, 3, 100, 5);
    Exchange(act, 1, 100, 5);
    Exchange(act, 2, 100, 2);
    act.set_ui_resource_01("../../Config/secret");
    // The list receives its own copy of the message, while the current mall is given by pointer to
    // the local one. The message must therefore be complete before both lines, and a later change
    // has to reach both.
    Mgr().ActivityDefList() = {act};
    Mgr().set_CurrentDaiBiMallAct(&act);
    Progress(5, {{2, 2}});
    Tokens(250);
    ActivityMallWindow* window = MallWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(ShownPrizes(*window), (std::vector<std::int32_t>{1, 2, 3}));
    EXPECT_EQ(Text(window->m_timeLabel), GameHelpers::Language(730007) + "2026.01.01-2026.01.10")
        << "after 活动时间:";
    EXPECT_EQ(Text(window->m_myHaveCountLabel), GameHelpers::Language(1010782) + "250") << "after 拥有:";
    const ActivityMallItem& open = *window->m_itemList[0].Get();
    const ActivityMallItem& soldOut = *window->m_itemList[1].Get();
    EXPECT_TRUE(open.m_canDuiHuan);
    EXPECT_EQ(Text(open.m_limitLabelLabel), "[63e74d]5") << "no progress: the whole limit, green";
    EXPECT_FALSE(open.m_overObj->active());
    EXPECT_FALSE(soldOut.m_canDuiHuan);
    EXPECT_EQ(Text(soldOut.m_limitLabelLabel), "[e5223e]0");
    EXPECT_TRUE(soldOut.m_overObj->active());
    EXPECT_FALSE(soldOut.m_needCountLabel->sceneObject()->active()) << "no cost shown when sold out";
    EXPECT_TRUE(window->m_bgTexture->mainTexture().empty()) << "a climbing picture name is refused";

    // The list still has the insertion order 3, 1, 2, so the last entry is prize 2. The local copy
    // is then renewed and set again before the event, because the window would otherwise refill
    // from the old prizes.
    Mgr().ActivityDefList()[0].mutable_prizes()->RemoveLast();
    act = Mgr().ActivityDefList()[0];
    Mgr().set_CurrentDaiBiMallAct(&act);
    // Tells the open window to refill its rows. Changing the manager data alone is not relied on
    // to redraw anything.
    UIEM::instance().OnEvent(UIEventEnum::DaiBi);
    EXPECT_EQ(ShownPrizes(*window), (std::vector<std::int32_t>{1, 3, 0})) << "the list never shrinks";
    EXPECT_TRUE(Text(window->m_itemList[2]->m_limitLabelLabel).empty());
}

// Progress changes only after the window is open, so the rows first show 5 left each. The result
// event names prize 2, whose limit of 5 less 4 taken leaves 1.
TEST_F(OperatePagesTest, Mall_ExchangeResultRefillsTheRowOfThatPrize) {
    Text(1011642, "{0}{1}");
    operate_activity act = Mall();
    Exchange(act, 1, 100, 5);
    Exchange(act, 2, 100, 5);
    Mgr().ActivityDefList() = {act};
    Mgr().set_CurrentDaiBiMallAct(&act);
    ActivityMallWindow* window = MallWindow();
    ASSERT_NE(window, nullptr);
    Progress(5, {{2, 4}});
    // The event carries the prize id together with the prize message; prizes(1) is the second
    // entry counted from zero, which is prize 2.
    UIEM::instance().OnEvent(UIEventEnum::DuiHuan, std::int32_t{2}, act.prizes(1));
    EXPECT_EQ(ShownPrizes(*window), (std::vector<std::int32_t>{1, 2})) << "the first row keeps its prize";
    EXPECT_EQ(Text(window->m_itemList[1]->m_limitLabelLabel), "[63e74d]1");
    EXPECT_EQ(Text(window->m_itemList[0]->m_limitLabelLabel), "[63e74d]5");
}

// The largest count is the smaller of what the tokens pay for and the times left. With 1000 tokens
// at 100 each, 10 are affordable, but a limit of 5 with 2 taken leaves 3. With 250 tokens, 2 are
// affordable out of 5.
TEST_F(OperatePagesTest, MallDialog_MaxCountFromTokensAndTimesLeft) {
    Text(1011280, "{0} left");
    struct Case {
        std::int32_t tokens;
        std::int32_t price;
        std::int32_t limit;
        std::int32_t taken;
        std::int32_t maxCount;
        bool buyEnabled;
        const char* range;  // what the player reads beside 可兑换
    } cases[] = {
        {250, 100, 5, 0, 2, true, "2"},
        // the count box never goes below 1, but the player is not told one is within reach
        {50, 100, 5, 0, 1, true, "0"},
        {0, 100, 5, 0, 1, true, "0"},
        {250, 100, 5, 5, 0, false, "0"},  // tokens suffice, no times left
        {1000, 100, 5, 2, 3, true, "3"},
    };
    for (const Case& c : cases) {
        // Drops the progress of the previous case. Cases without taken exchanges add no record, so
        // an old one would otherwise lower their times left.
        Mgr().ActivityData().clear();
        Tokens(c.tokens);
        operate_activity act = Mall();
        Exchange(act, 1, c.price, c.limit);
        Mgr().ActivityDefList() = {act};
        Mgr().set_CurrentDaiBiMallAct(&act);
        if (c.taken)
            Progress(5, {{1, c.taken}});
        ActivityMallWindow* window = MallWindow();
        ASSERT_NE(window, nullptr);
        // From the second case on the window is the one opened before, so it needs this event to
        // take over the new prices and limits before its first row is handed to the dialog.
        UIEM::instance().OnEvent(UIEventEnum::DaiBi);
        DaiBiDuiHuanPanel& dialog = *window->m_duiHuanPanel.Get();
        window->OpenDuiHuanPanel(&act, window->m_itemList[0].Get());
        EXPECT_EQ(dialog.m_maxCount(), c.maxCount) << c.tokens << "/" << c.price;
        EXPECT_EQ(Text(dialog.m_inputRangeLabel), c.range) << c.tokens;
        EXPECT_EQ(dialog.m_buy->isEnabled(), c.buyEnabled) << c.tokens;
    }
}

// Follows one exchange from the tap on a row to the frame sent, then repeats it after the activity
// is over. With 250 tokens at 100 each the count can only be 1 or 2.
TEST_F(OperatePagesTest, MallDialog_TypedCountsAndTheExchangeSent) {
    Text(1011182, "too few");
    Text(1011475, "closed");
    SentFrames sent;
    ASSERT_TRUE(sent.connected());
    Tokens(250);
    operate_activity act = Mall();
    Exchange(act, 1, 100, 5);
    Mgr().ActivityDefList() = {act};
    Mgr().set_CurrentDaiBiMallAct(&act);
    ActivityMallWindow* window = MallWindow();
    ASSERT_NE(window, nullptr);
    Engine::SceneObject* list = window->m_duiHuanPanel->m_covered.Get();
    ASSERT_NE(list, nullptr) << "the dialog knows the goods list it opens over";
    // Ties the covered object to its place in the layout, so that the visibility checks below
    // speak about the goods list and not about some other object.
    ASSERT_EQ(list, window->transform()->Find("infoPanel/List")->sceneObject());
    ASSERT_TRUE(list->activeInHierarchy());
    window->m_itemList[0]->DuiHuanOnClick();
    DaiBiDuiHuanPanel& dialog = *window->m_duiHuanPanel.Get();
    ASSERT_TRUE(dialog.sceneObject()->active());
    EXPECT_FALSE(list->activeInHierarchy()) << "no row under the dialog's face, none tapped through it";
    struct Typed {
        const char* text;
        std::int32_t count;
    } typed[] = {{"0", 1}, {"-3", 1}, {"9", 2}, {"abc", 2}, {"2", 2}, {"1", 1}};
    // One dialog takes the entries in turn with no reset between them, so "abc" is tried while the
    // count stands at 2. Setting the value does not stand in for the change callback; OnChange is
    // called by hand.
    for (const Typed& t : typed) {
        dialog.m_input->set_value(t.text);
        dialog.OnChange();
        EXPECT_EQ(dialog.m_count, t.count) << t.text;
    }
    // The last typed value left the count at 1. The first call raises it to 2 and the second must
    // have no effect, which gives a total cost of 2 times 100.
    dialog.AddCount();
    dialog.AddCount();
    EXPECT_EQ(dialog.m_count, 2) << "at most the largest count";
    EXPECT_EQ(Text(dialog.m_allCostCountLabel), "200");
    // Only() looks for a single frame of the given kind, so frames sent earlier have to be dropped
    // first.
    sent.Clear();
    dialog.DuiHuanBtnCallBack();
    const auto request = sent.Only<ProtoNetWorkMessage::c2gs_operate_activity_reward>(
        static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_c2gs_operate_activity_reward));
    EXPECT_EQ(request.prize_id(), 1);
    EXPECT_EQ(request.times(), 2);
    EXPECT_FALSE(dialog.sceneObject()->active());
    EXPECT_TRUE(list->activeInHierarchy()) << "the goods are back once the dialog closes";

    // 1 February is past the end and receive dates of 10 January. The dialog can still be
    // confirmed, but the answer is a message on screen and nothing goes out.
    WinMain::PinServerTime(Ms(2026, 2, 1));
    window->m_itemList[0]->DuiHuanOnClick();
    sent.Clear();
    dialog.DuiHuanBtnCallBack();
    EXPECT_EQ(m_floats.back(), "closed");
    EXPECT_TRUE(sent.Frames().empty());
}

// No current mall is set here: the manager has to find the running one in its list. The flag that
// remembers the opening is static, so it is cleared before the test and again after it to keep
// other tests independent.
TEST_F(OperatePagesTest, Mall_OpensItselfOnceARun) {
    UIHelper::m_hadShowActivityMallPanel = false;
    operate_activity act = Mall();
    Exchange(act, 1, 100, 5);
    Mgr().ActivityDefList() = {act};
    Mgr().CheckShowDaiBiMallPanel();
    ASSERT_NE(ui().GetUI<UIActivityMall>(), nullptr);
    ui().CloseUI<UIActivityMall>(ePanelShowStyle::Nomal, EUICameraType::Normal);
    Frames(2);
    // The closed window still exists, so GetUI cannot tell whether it was opened again. Its shown
    // flag is compared instead, and it must be false at this point for the comparison to mean
    // anything.
    const bool shownBefore = ui().GetUI<UIActivityMall>()->m_isShow;
    Mgr().CheckShowDaiBiMallPanel();
    EXPECT_EQ(ui().GetUI<UIActivityMall>()->m_isShow, shownBefore) << "the second ask opens nothing";
    EXPECT_FALSE(shownBefore);
    UIHelper::m_hadShowActivityMallPanel = false;
}

// The end date is today and counts as a whole day. From noon to midnight is 12 * 3600 = 43200
// seconds, and with the extra 20 the timer should have about 43220 left.
TEST_F(OperatePagesTest, Mall_ClosesTwentySecondsAfterItsLastDay) {
    Text(1011476, "mall over");
    operate_activity act = Mall();
    act.set_end_time(20260105);
    Exchange(act, 1, 100, 5);
    Mgr().ActivityDefList() = {act};
    Mgr().set_CurrentDaiBiMallAct(&act);
    ActivityMallWindow* window = MallWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window->m_overTimer, nullptr);
    EXPECT_NEAR(window->m_overTimer->GetRemainingTime(), 12 * 3600 + 20, 2.0f);
}

// The counterpart of Mall() for the other kinds of activity: same dates, no prizes, and the type
// chosen by the caller.
operate_activity Page(std::int32_t id, eOperateActivityType kind) {
    operate_activity act;
    act.set_activity_id(id);
    act.set_activity_type(static_cast<std::int32_t>(kind));
    act.set_start_time(20260101);
    act.set_end_time(20260110);
    act.set_receive_time(20260110);
    return act;
}

// Growth stands at 35 with target 2 already rewarded. Targets 10 and 30 are reached and open, 40
// is not reached, and 20 is done, so the growth rows come as 1, 3, 4, 2: claimable, then
// unreached, then finished.
TEST_F(OperatePagesTest, ReachTarget_PageOrdersTheTabsRowsAndShowsTensOfLevels) {
    Text(1011405, "x");
    DaBiaoPrizeMgr& mgr = DaBiaoPrizeMgr::instance();
    operate_activity act = Page(9, eOperateActivityType::DaBiaoPrize);
    // Split at the semicolons: the window that the go button opens, the row text of the growth tab
    // and the row text of the consume tab. In param1 the first part is the growth type and the
    // second ends up in m_curConsumeId.
    act.set_desc2("UIWing;grow {0};spend {0}");
    act.set_param1("1;77");
    ProtoNetWorkMessage::gs2c_reach_config configs;
    configs.set_activity_id(9);
    const struct {
        std::int32_t id, type, target;
    } targets[] = {{1, 1, 10}, {2, 1, 20}, {3, 1, 30}, {4, 1, 40}, {5, 2, 100}};
    for (const auto& t : targets) {
        auto* c = configs.add_configs();
        c->set_id(t.id);
        c->set_type(t.type);
        c->set_target(t.target);
    }
    // Targets and player progress arrive as separate messages, both tied to activity 9. They are
    // handed over before InitData, which builds the rows from the two.
    mgr.RecDaBiaoConfig(configs);
    ProtoNetWorkMessage::gs2c_reach_info info;
    info.set_activity_id(9);
    info.set_grow(35);
    info.add_grow_reward(2);
    info.set_cost(100);
    mgr.RecDaBiaoInfo(info);
    DaBiaoPrizePanel* page = Content<UITimeLimitActivity, DaBiaoPrizePanel>();
    ASSERT_NE(page, nullptr);
    page->InitData(&act);
    EXPECT_EQ(mgr.m_curTab, 1) << "the first fill selects the growth tab";
    EXPECT_EQ(mgr.m_curConsumeId, 77);
    std::vector<std::int32_t> order;
    for (const auto& row : page->m_curShowData)
        order.push_back(row._act_prize.id());
    EXPECT_EQ(order, (std::vector<std::int32_t>{1, 3, 4, 2}));
    ASSERT_GE(page->m_list.size(), 4u);
    EXPECT_EQ(Text(page->m_list[0]->m_title), "grow 10[63e74d](35/10)[-]");
    EXPECT_TRUE(page->m_list[0]->m_gainBtn->active());
    EXPECT_TRUE(page->m_list[2]->m_noObj->active());
    EXPECT_TRUE(page->m_list[3]->m_doneObj->active());
    EXPECT_TRUE(page->m_tab1Red->active());
    EXPECT_TRUE(page->m_tab2Red->active()) << "the consume target is reached too";

    // The consume tab has one target, and 100 spent against 100 counts as reached. Rows left over
    // from the growth tab stay in the list but are hidden.
    page->OnClickTab2();
    ASSERT_EQ(page->m_curShowData.size(), 1u);
    EXPECT_EQ(Text(page->m_list[0]->m_title), "spend 100[63e74d](100/100)[-]");
    EXPECT_FALSE(page->m_list[1]->sceneObject()->active());

    // Growth type 3 turns the same 35 into 3 by whole division by ten. The row is looked up by id,
    // so the check does not depend on how the rows are sorted afterwards.
    act.set_param1("3;0");
    page->OnClickTab1();
    page->InitData(&act);
    EXPECT_EQ(mgr.m_curTab, 1) << "the chosen tab is kept";
    const auto tens = std::find_if(page->m_curShowData.begin(), page->m_curShowData.end(),
                                   [](const DaBiaoItemData& d) { return d._act_prize.id() == 3; });
    ASSERT_NE(tens, page->m_curShowData.end());
    EXPECT_EQ(tens->_progress, 3) << "growth type 3 shows tens of levels";
}

// The names cover a path that ends in a real window, a registered class that is no window, and an
// unknown name with a parameter after a comma. For each one the current window stays shown and the
// mall is not created; a valid name at the end proves that the button does work.
TEST_F(OperatePagesTest, ReachTarget_GoRefusesNamesThatAreNoWindow_LockedWingStaysPut) {
    Text(1011405, "x");
    operate_activity act = Page(9, eOperateActivityType::DaBiaoPrize);
    DaBiaoPrizePanel* page = Content<UITimeLimitActivity, DaBiaoPrizePanel>();
    ASSERT_NE(page, nullptr);
    for (const char* target : {"../../UIActivityMall", "ActivityMallItem", "UINoSuchWindow,1"}) {
        act.set_desc2(std::string(target) + ";a;b");
        page->InitData(&act);
        page->OnClickGo();
        EXPECT_TRUE(ui().GetUI<UITimeLimitActivity>()->m_isShow) << target;
        EXPECT_EQ(ui().GetUI<UIActivityMall>(), nullptr) << target;
    }
    act.set_desc2("UIActivityMall;a;b");
    page->InitData(&act);
    page->OnClickGo();
    EXPECT_NE(ui().GetUI<UIActivityMall>(), nullptr) << "a window of ours opens";
}

// Payment records are matched by amount, not by prize id: record 100 belongs to prize 1, whose
// from_value is 100. A row is claimable while fewer were taken than earned, so 1 of 3 can be
// claimed and 3 of 3 cannot. Prize 4 has no record and shows (0/5).
TEST_F(OperatePagesTest, SingleRecharge_RowsShowStatesAndTheClaimWaitsForTheReply) {
    Text(900329, "pay {0}");
    Text(80044, "claim");
    Text(730010, "not yet");
    SentFrames sent;
    ASSERT_TRUE(sent.connected());
    operate_activity act = Page(3, eOperateActivityType::DanChong);
    for (std::int32_t id : {1, 2, 3, 4}) {
        auto* prize = act.add_prizes();
        prize->set_prize_id(id);
        prize->set_from_value(100 * id);
        prize->set_limit(5);
        auto* award = prize->add_award_items();
        award->set_item_id(kReward);
        award->set_item_num(1);
        award->set_item_sex(2);
    }
    Mgr().ActivityDefList() = {act};
    ProtoNetWorkMessage::gs2c_single_pay_info pay;
    auto* entry = pay.add_activity_infos();
    entry->set_activity_id(3);
    const struct { std::int32_t amount, got, can; } records[] = {{100, 1, 3}, {200, 3, 3}, {300, 5, 5}};
    for (const auto& r : records) {
        auto* info = entry->add_infos();
        info->set_id(r.amount);
        info->set_get_times(r.got);
        info->set_can_get_times(r.can);
    }
    DanChongRewardActivityPanel* page = Content<UITimeLimitActivity, DanChongRewardActivityPanel>();
    ASSERT_NE(page, nullptr);
    // Delivered after the page is open, so this also checks that an incoming record refills the
    // visible rows.
    DanChongMgr::instance().RecSinglePayInfo(pay);
    ASSERT_GE(page->m_prizes.size(), 4u);
    const struct {
        const char* condition;
        const char* progress;
        const char* button;
        bool enabled;
        // Claimable rows come first, then those waiting for a payment, then the used-up ones,
        // which puts 300 behind 400.
        bool taken;
    } rows[] = {{"pay 100", "(1/5)", "claim", true, false},
                {"pay 200", "(3/5)", "not yet", false, false},
                {"pay 400", "(0/5)", "not yet", false, false},
                {"pay 300", "(5/5)", "", false, true}};
    for (std::size_t i = 0; i < 4; ++i) {
        const DanChongPrizeItem& row = *page->m_prizes[i].Get();
        EXPECT_EQ(Text(row.m_condition), rows[i].condition) << i;
        EXPECT_EQ(Text(row.m_progressLabel), rows[i].progress) << i;
        EXPECT_EQ(row.m_yetReceive->active(), rows[i].taken) << i;
        // A used-up row hides its button, so the caption and the enabled state are compared just
        // for the other rows.
        if (!rows[i].taken) {
            EXPECT_EQ(Text(row.m_prize), rows[i].button) << i;
            EXPECT_EQ(row.m_button->isEnabled(), rows[i].enabled) << i;
        } else {
            EXPECT_FALSE(row.m_button->sceneObject()->active());
        }
    }
    sent.Clear();
    page->m_prizes[0]->ButtonOnClick();
    const auto request = sent.Only<ProtoNetWorkMessage::c2gs_operate_activity_reward>(
        static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_c2gs_operate_activity_reward));
    EXPECT_EQ(request.prize_id(), 1);
    EXPECT_EQ(request.times(), 1);
    EXPECT_FALSE(page->m_prizes[0]->m_button->isEnabled()) << "disabled until the next fill";
}

// Appends one prize for the pages below, with awards numbered 1, 2, 3 and so on. The range values
// mean different things by page: days for the timed recharge, rank and lowest amount for the
// ranking, own payment and group size for the group purchase.
operate_activity_prize* Tier(operate_activity& act, std::int32_t id, std::int32_t from, std::int32_t to = 0,
                             const std::string& param1 = {}, int awards = 1) {
    auto* prize = act.add_prizes();
    prize->set_prize_id(id);
    prize->set_from_value(from);
    prize->set_to_value(to);
    prize->set_param1(param1);
    for (int i = 0; i < awards; ++i) {
        auto* award = prize->add_award_items();
        award->set_item_id(kReward);
        award->set_item_num(i + 1);
        award->set_item_sex(2);
    }
    return prize;
}

// Two sets of prizes share the activity and are told apart by param1: "2" gives the rows for a
// total of recharge days, "1" gives the daily boxes. With 3 days recharged, the row asking for 2
// is claimable and moves ahead of the one asking for 5.
TEST_F(OperatePagesTest, TimeLimitedRecharge_BoxesRowsAndPopUp) {
    Text(1011405, "{0} days");
    Text(30047, "day {0}");
    Text(1011545, "box {0}");
    Text(70131, "claimed");
    WinMain::PinServerTime(Ms(2026, 1, 3, 12));  // day 3 of the activity
    operate_activity act = Page(4, eOperateActivityType::XSLeiChong);
    Tier(act, 1, 5, 0, "2");
    Tier(act, 2, 2, 0, "2");
    for (std::int32_t day = 1; day <= 7; ++day)
        Tier(act, 10 + day, day, 0, "1");
    Mgr().ActivityDefList() = {act};
    ProtoNetWorkMessage::operate_activity_data data;
    data.set_activity_id(4);
    data.set_value1(3);
    // Each entry is prize id, claimed and recharged. Days 1 to 3 are listed out of order, and days
    // 4 to 7 have no entry, so a box has to be found by prize id and must cope with a missing
    // record.
    for (const auto& [prize, v, flag] :
         std::vector<std::tuple<int, int, int>>{{12, 0, 0}, {13, 0, 1}, {11, 1, 1}}) {
        auto* entry = data.add_prizes();
        entry->set_prize_id(prize);
        entry->set_v(v);
        entry->set_s(flag);
    }
    Mgr().AddActivityData(data);
    XSLeichong* page = Content<UITimeLimitActivity, XSLeichong>();
    ASSERT_NE(page, nullptr);
    page->InitData(&act);
    ASSERT_GE(page->m_rewardList.size(), 2u);
    EXPECT_EQ(page->m_rewardList[0]->_curData._act_prize.prize_id(), 2) << "claimable first";
    EXPECT_TRUE(page->m_rewardList[0]->m_gainObj->active());
    const XSLeichongItem& unreached = *page->m_rewardList[1].Get();
    EXPECT_EQ(Text(unreached.m_state), "[ff8080](3/5)[-]");
    EXPECT_TRUE(unreached.m_noObj->active());
    // Both widths fit 720 divided by the gaps between the boxes: seven boxes have six gaps, giving
    // 120, and two boxes have one gap, giving 720.
    EXPECT_EQ(XSLeichong::StepWidth(7), 120);
    EXPECT_EQ(XSLeichong::StepWidth(2), 720);
    EXPECT_FLOAT_EQ(page->m_dayGrid->cellWidth(), 120.0f);
    ASSERT_EQ(page->m_dayList.size(), 7u);
    // The first number in a sprite name is the box, the second its state: 2 once claimed, 3 when
    // the day passed unused, and 1 for today's open box and for days still ahead.
    const struct {
        std::size_t box;
        const char* sprite;
        bool light, effect, expired, claimed;
    } boxes[] = {{0, "Box_1_2", true, false, false, true},     // claimed
                 {1, "Box_2_3", false, false, true, false},    // passed without a recharge
                 {2, "Box_3_1", true, true, false, false},     // today, recharged
                 {3, "Box_4_1", false, false, false, false}};  // still ahead
    for (const auto& b : boxes) {
        const XSLeichongDayItem& box = *page->m_dayList[b.box].Get();
        EXPECT_EQ(box.m_box->spriteName(), b.sprite) << b.box;
        EXPECT_EQ(box.m_light->active(), b.light) << b.box;
        EXPECT_EQ(box.m_effect->active(), b.effect) << b.box;
        EXPECT_EQ(box.m_guoqi->active(), b.expired) << b.box;
        ASSERT_NE(box.m_done.Get(), nullptr) << "the shipped layout places the claimed word";
        EXPECT_EQ(box.m_done->active(), b.claimed) << b.box;
        const auto* word = box.m_done->GetComponent<Engine::UI::Label>();
        ASSERT_NE(word, nullptr);
        EXPECT_EQ(word->text(), "claimed") << b.box;
    }
    page->sceneObject()->set_active(true);  // the glow is asked in the shown page
    // The same pop-up serves each box. After the claimable third box, the missed second box must
    // switch the claim part off again, not merely show the other part.
    page->m_dayList[2]->OnClickBox();
    EXPECT_TRUE(page->m_popPanel->active());
    EXPECT_TRUE(page->m_popgainObj->active());
    page->m_dayList[1]->OnClickBox();
    EXPECT_TRUE(page->m_popnoObj->active());
    EXPECT_FALSE(page->m_popgainObj->active());
}

// Nine daily prizes meet seven boxes on the ninth day, with the end date moved to 20 January. The
// box at position 6 is the seventh one, and its nameIndex is expected to be 6.
TEST_F(OperatePagesTest, TimeLimitedRecharge_NinthDayUsesTheSixthSprite) {
    WinMain::PinServerTime(Ms(2026, 1, 9, 12));
    operate_activity act = Page(4, eOperateActivityType::XSLeiChong);
    act.set_end_time(20260120);
    for (std::int32_t day = 1; day <= 9; ++day)
        Tier(act, 10 + day, day, 0, "1");
    Mgr().ActivityDefList() = {act};
    XSLeichong* page = Content<UITimeLimitActivity, XSLeichong>();
    ASSERT_NE(page, nullptr);
    page->InitData(&act);
    ASSERT_EQ(page->m_dayList.size(), 7u) << "more days than boxes: the rest is not shown";
    EXPECT_EQ(page->m_dayList[6]->nameIndex, 6);
}

// Ranks are added as 4, 1, 2 and shown as 1, 2, 4. Rank 1 belongs to another player, rank 2 to the
// player with id 77, and rank 4 to nobody, which covers the three ways a row can look.
TEST_F(OperatePagesTest, RechargeRank_RowsColoursOwnRankAndTheClaimCarriesTheRank) {
    Text(1013284, "{0}");
    Text(884810, "min {0}");
    Text(303902012, "vacant");
    Text(1011548, "No.");
    Text(884809, " {0}:{1}{2}");
    Text(1013220, "rank {0}");
    Text(100501009, "unranked");
    SentFrames sent;
    ASSERT_TRUE(sent.connected());
    // The player's own row is recognised by this id, so it is set before the ranking arrives with
    // an entry for 77.
    GameGlobalData::instance().playerData().m_info.m_ID = 77;
    operate_activity act = Page(6, eOperateActivityType::QuDaoCP);
    act.set_name("Top");
    act.set_receive_time(20260105);
    Tier(act, 4, 4, 10);
    Tier(act, 1, 1, 500);
    Tier(act, 2, 2, 100);
    Mgr().ActivityDefList() = {act};
    ProtoNetWorkMessage::operate_activity_data data;
    data.set_activity_id(6);
    data.set_value1(200);
    data.set_value2(2);
    Mgr().AddActivityData(data);
    ProtoNetWorkMessage::gs2c_operate_activity_cost_rank_list ranks;
    auto* first = ranks.add_rank_lists();
    first->set_player_id(5);
    first->set_name("[ff0000]Rex");
    first->set_rank(1);
    auto* own = ranks.add_rank_lists();
    own->set_player_id(77);
    own->set_name("Me");
    own->set_rank(2);
    QuDaoCPMgr::instance().RecQuDaoCPRankData(ranks);
    QuDaoChongPaiPanel* page = Content<UITimeLimitActivity, QuDaoChongPaiPanel>();
    ASSERT_NE(page, nullptr);
    page->InitData(&act);
    ASSERT_GE(page->m_list.size(), 3u);
    EXPECT_EQ(Text(page->m_curRank), "rank " + GameHelpers::GetNumChinese(2));
    const QuDaoCPItem& holder = *page->m_list[0].Get();
    // The opening bracket of the name is written as "[[]", so the label shows "[ff0000]" as plain
    // characters and the name keeps the colour of its rank.
    EXPECT_EQ(Text(holder.m_title),
              "Top [ff8080]No." + GameHelpers::GetNumChinese(1) + "[-]:[ff8080][[]ff0000]Rex[-]")
        << "a player's name keeps no mark-up";
    EXPECT_FALSE(holder.m_gainObj->active());
    const QuDaoCPItem& mine = *page->m_list[1].Get();
    EXPECT_TRUE(mine.m_gainObj->active());
    EXPECT_TRUE(Text(mine.m_owenerName).empty());
    const QuDaoCPItem& vacant = *page->m_list[2].Get();
    EXPECT_EQ(Text(vacant.m_owenerName), "[ff80ee]vacant[-]") << "rank 4 takes the colour of rank 3";
    EXPECT_EQ(Text(vacant.m_cost), "min [ff80ee]10[-]");
    EXPECT_EQ(Text(vacant.m_title),
              "Top [ff80ee]No." + GameHelpers::GetNumChinese(4) + "[-]:[ff80ee]vacant[-]")
        << "a rank no one holds is worded as a rank, like the held ones";
    sent.Clear();
    // The claim reuses the times field of the reward request, so a value of 2 here means second
    // place and not two claims.
    page->m_list[1]->OnClickGainBtn();
    const auto request = sent.Only<ProtoNetWorkMessage::c2gs_operate_activity_reward>(
        static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_c2gs_operate_activity_reward));
    EXPECT_EQ(request.times(), 2) << "the count is the rank";

    // Rank 0 stands for no rank, and 11 is treated the same way, while 7 is still worded as a
    // rank. FreshData reads the changed record again without a new InitData.
    for (const auto& [rank, text] : std::vector<std::pair<int, std::string>>{
             {0, "unranked"}, {7, "rank " + GameHelpers::GetNumChinese(7)}, {11, "unranked"}}) {
        Mgr().ActivityData().front().set_value2(rank);
        page->FreshData();
        EXPECT_EQ(Text(page->m_curRank), text) << rank;
    }
}

// The group size in to_value makes the tabs: the prizes give 10, 5 and 20, shown once each in
// rising order. The player has paid 60 and the group counts 12, so in the tab for 5 just the prize
// asking for 300 is out of reach.
TEST_F(OperatePagesTest, GroupBuy_TabsByGroupSizeRowsAndIconsRefilled) {
    Text(1011447, "{0} people {1}");
    Text(1011736, "any pay");
    Text(1011737, "pay {0}");
    Text(1011227, "tab");
    Text(1011643, " {0}");
    operate_activity act = Page(8, eOperateActivityType::ShouChongTuanGou);
    Tier(act, 1, 0, 10, {}, 2);
    Tier(act, 2, 100, 10, {}, 1);
    Tier(act, 3, 0, 5, {}, 1);
    Tier(act, 4, 1, 5, {}, 3);
    Tier(act, 5, 300, 5, {}, 1);
    Tier(act, 6, 0, 20, {}, 1);
    Tier(act, 7, 0, 5, {}, 1);
    Tier(act, 8, 0, 5, {}, 4);
    Mgr().ActivityDefList() = {act};
    ProtoNetWorkMessage::operate_activity_data data;
    data.set_activity_id(8);
    data.set_value1(60);
    data.set_value2(12);
    Mgr().AddActivityData(data);
    FirstPayGroupBuy* page = Content<UITimeLimitActivity, FirstPayGroupBuy>();
    ASSERT_NE(page, nullptr);
    page->Init(&act);
    EXPECT_EQ(page->m_GroupList, (std::vector<std::int32_t>{5, 10, 20}));
    ASSERT_EQ(page->m_btns.size(), 3u);
    EXPECT_EQ(FirstPayGroupBuyMgr::instance().m_curShowGroupId, 5) << "the first fill selects the smallest";
    EXPECT_EQ(Text(page->m_btns[0]->m_name), "tab 5");
    EXPECT_EQ(page->m_onetabGroupData.size(), 5u);
    const FirstPayGroupBuyItem& fourth = *page->m_prizes[4].Get();
    EXPECT_EQ(fourth.m_data._prize.prize_id(), 5) << "the unreached prize sorts last";
    EXPECT_EQ(Text(fourth.m_lbl_2), "pay 300");
    EXPECT_TRUE(fourth.m_nobtn->active());

    // In the tab for 10, prize 1 asks no payment and has state 0, while prize 2 asks 100 against
    // 60 and has state 1. Two rows remain in use, so the fifth is hidden.
    page->m_btns[1]->OnClickBtn(true);
    ASSERT_EQ(page->m_onetabGroupData.size(), 2u);
    EXPECT_EQ(page->m_onetabGroupData[0]._prize.prize_id(), 1);
    EXPECT_EQ(page->m_onetabGroupData[0].state, 0);
    EXPECT_EQ(page->m_onetabGroupData[1].state, 1) << "own minimum 100 against 60";
    EXPECT_FALSE(page->m_prizes[4]->sceneObject()->active());

    // Back to the five-row tab. The fourth row was unused in between and now takes prize 8 with
    // its four awards, so icons switched off while it was empty have to come back on.
    page->m_btns[0]->OnClickBtn(true);
    const FirstPayGroupBuyItem& last = *page->m_prizes[3].Get();
    EXPECT_EQ(last.m_data._prize.prize_id(), 8);
    std::size_t shown = 0;
    for (const auto& icon : last.m_propList)
        shown += icon && icon->sceneObject()->active() ? 1 : 0;
    EXPECT_EQ(shown, 4u) << "an emptied row shows all its icons again";
    EXPECT_EQ(Text(page->m_prizes[1]->m_lbl_2), "any pay");
}

}  // namespace
