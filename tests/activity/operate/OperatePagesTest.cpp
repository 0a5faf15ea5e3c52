#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../helpers/HelpersTestSupport.h"
#include "../../ui/UITestWorld.h"
#include "activity/operate/ActivityMallWindow.h"
#include "activity/operate/DaBiaoPrizePanel.h"
#include "activity/operate/DanChongRewardActivityPanel.h"
#include "activity/operate/OperateActivityMgr.h"
#include "activity/operate/ServerNames.h"
#include "activity/operate/UIActivityMall.h"
#include "activity/operate/UITimeLimitActivity.h"
#include "app/WinMain.h"
#include "config/ItemDefManager.h"
#include "config/LanguageManager.h"
#include "config/TableWriter.h"
#include "core/TimeTaskManager.h"
#include "helpers/GameHelpers.h"
#include "helpers/TimeUtility.h"
#include "helpers/UIHelper.h"
#include "items/model/Item.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/ui/Button.h"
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

constexpr std::int32_t kToken = 8308057;
constexpr std::int32_t kReward = 50000001;

std::int64_t Ms(int y, int m, int d, int h = 0) {
    return DateTime::FromParts(y, m, d, h).milliseconds();
}

// The operate pages over the data pack's layouts, with a pinned server clock in zone 0.
class OperatePagesTest : public UITest {
protected:
    void SetUp() override {
        Engine::Log::SetEcho(false);
        TimeUtility::PinTimeZone(0);
        WinMain::PinServerTime(Ms(2026, 1, 5, 12));
        std::vector<ItemDef> items;
        for (std::int32_t id : {kToken, kReward}) {
            ItemDef item;
            item.m_id = id;
            item.m_overlaycnt = 9999;
            item.m_put_in_bag = 1;
            items.push_back(item);
        }
        TableWriter writer;
        for (const ItemDef& row : items)
            row.SavePublicData(writer);
        ItemDefManagerInstance::instance().LoadBytes(writer.Take());
        auto& bag = GameHelpers::playerData().m_items;
        bag.set_CurGridNum(bag.ItemCount() + 20);
        UIEM::instance().AddEvent<std::string>(UIEventEnum::NewMessage, this, &m_floats,
                                               [this](const std::string& text) { m_floats.push_back(text); });
        Start({{"UIActivityMall", DataFile("UI/UIActivityMall.xml")},
               {"UITimeLimitActivity", DataFile("UI/UITimeLimitActivity.xml")}});
    }
    void TearDown() override {
        UIEM::instance().RemoveEvent(UIEventEnum::NewMessage, this, &m_floats);
        WinMain::PinServerTime(std::nullopt);
        TimeUtility::PinTimeZone(std::nullopt);
    }
    static void Text(int id, const std::string& text) {
        LanguageManager::instance().m_language.InsertOrAssign(id, text);
    }
    static OperateActivityMgr& Mgr() { return OperateActivityMgr::instance(); }
    void Tokens(std::int32_t count) {
        if (!m_tokens) {
            m_tokens = std::make_shared<Item>(kToken);
            m_tokens->m_packagePos = 1;
            m_tokens->m_count = std::make_shared<Counter>(count);
            GameHelpers::playerData().m_items.AddItem(m_tokens);
        }
        m_tokens->m_count = std::make_shared<Counter>(count);
    }
    static operate_activity Mall(std::int32_t id = 5) {
        operate_activity act;
        act.set_activity_id(id);
        act.set_activity_type(static_cast<std::int32_t>(eOperateActivityType::DaiBiMall));
        act.set_start_time(20260101);
        act.set_end_time(20260110);
        act.set_receive_time(20260110);
        return act;
    }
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
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            world.Step(1);
            TimeTaskManager::instance().Update();
        }
    }
    template <class Window, class T>
    T* Content() {
        if (!ui().GetUI<Window>())
            ui().OpenUI<Window>(ePanelShowStyle::Nomal, EUICameraType::Normal);
        for (int i = 0; i < 60; ++i) {
            Window* window = ui().GetUI<Window>();
            if (T* found = window ? window->sceneObject()->template GetComponentInChildren<T>(true) : nullptr) {
                Frames(2);
                return found;
            }
            Frames(1);
        }
        return nullptr;
    }
    ActivityMallWindow* MallWindow() { return Content<UIActivityMall, ActivityMallWindow>(); }
    static std::string Text(const Engine::Ref<Engine::UI::Label>& label) { return label ? label->text() : "?"; }
    static std::vector<std::int32_t> ShownPrizes(const ActivityMallWindow& window) {
        std::vector<std::int32_t> ids;
        for (const auto& row : window.m_itemList)
            ids.push_back(row && row->PrizeData() ? row->PrizeData()->prize_id() : 0);
        return ids;
    }

    std::vector<std::string> m_floats;
    std::shared_ptr<Item> m_tokens;
};

TEST_F(OperatePagesTest, Layouts_AreSound) {
    for (const char* name : {"UI/UIActivityMall.xml", "UI/UITimeLimitActivity.xml"})
        for (const auto& problem : Engine::UI::CheckLayout(name, DataFile(name)))
            ADD_FAILURE() << problem.ToString();
}

TEST_F(OperatePagesTest, ServerNames_OnlyPlainNamesOfWindowsOpen) {
    struct Case {
        const char* name;
        bool plain;
        bool window;
    } cases[] = {
        {"UIActivityMall", true, true},     {"UITimeLimitActivity", true, true},
        {"ActivityMallItem", true, false},  // a registered class, but no window
        {"UINoSuchWindow", true, false},    {"", false, false},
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

TEST_F(OperatePagesTest, Mall_RowsByPrizeIdExtraRowsEmptiedSoldOutRed) {
    Text(1011642, "{0}{1}");
    operate_activity act = Mall();
    Exchange(act, 3, 100, 5);
    Exchange(act, 1, 100, 5);
    Exchange(act, 2, 100, 2);
    act.set_ui_resource_01("../../Config/secret");
    Mgr().ActivityDefList() = {act};
    Mgr().set_CurrentDaiBiMallAct(&act);
    Progress(5, {{2, 2}});
    Tokens(250);
    ActivityMallWindow* window = MallWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(ShownPrizes(*window), (std::vector<std::int32_t>{1, 2, 3}));
    EXPECT_EQ(Text(window->m_timeLabel), "2026.01.01-2026.01.10");
    EXPECT_EQ(Text(window->m_myHaveCountLabel), "250");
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

    Mgr().ActivityDefList()[0].mutable_prizes()->RemoveLast();
    act = Mgr().ActivityDefList()[0];
    Mgr().set_CurrentDaiBiMallAct(&act);
    UIEM::instance().OnEvent(UIEventEnum::DaiBi);
    EXPECT_EQ(ShownPrizes(*window), (std::vector<std::int32_t>{1, 3, 0})) << "the list never shrinks";
    EXPECT_TRUE(Text(window->m_itemList[2]->m_limitLabelLabel).empty());
}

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
    UIEM::instance().OnEvent(UIEventEnum::DuiHuan, std::int32_t{2}, act.prizes(1));
    EXPECT_EQ(ShownPrizes(*window), (std::vector<std::int32_t>{1, 2})) << "the first row keeps its prize";
    EXPECT_EQ(Text(window->m_itemList[1]->m_limitLabelLabel), "[63e74d]1");
    EXPECT_EQ(Text(window->m_itemList[0]->m_limitLabelLabel), "[63e74d]5");
}

TEST_F(OperatePagesTest, MallDialog_MaxCountFromTokensAndTimesLeft) {
    Text(1011280, "{0} left");
    struct Case {
        std::int32_t tokens;
        std::int32_t price;
        std::int32_t limit;
        std::int32_t taken;
        std::int32_t maxCount;
        bool buyEnabled;
    } cases[] = {
        {250, 100, 5, 0, 2, true},
        {50, 100, 5, 0, 1, true},   // never 0 for lack of tokens
        {250, 100, 5, 5, 0, false}, // tokens suffice, no times left
        {1000, 100, 5, 2, 3, true},
    };
    for (const Case& c : cases) {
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
        UIEM::instance().OnEvent(UIEventEnum::DaiBi);
        DaiBiDuiHuanPanel& dialog = *window->m_duiHuanPanel.Get();
        window->OpenDuiHuanPanel(&act, window->m_itemList[0].Get());
        EXPECT_EQ(dialog.m_maxCount(), c.maxCount) << c.tokens << "/" << c.price;
        EXPECT_EQ(Text(dialog.m_inputRangeLabel), std::to_string(c.maxCount));
        EXPECT_EQ(dialog.m_buy->isEnabled(), c.buyEnabled) << c.tokens;
    }
}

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
    window->m_itemList[0]->DuiHuanOnClick();
    DaiBiDuiHuanPanel& dialog = *window->m_duiHuanPanel.Get();
    ASSERT_TRUE(dialog.sceneObject()->active());
    struct Typed {
        const char* text;
        std::int32_t count;
    } typed[] = {{"0", 1}, {"-3", 1}, {"9", 2}, {"abc", 2}, {"2", 2}, {"1", 1}};
    for (const Typed& t : typed) {
        dialog.m_input->set_value(t.text);
        dialog.OnChange();
        EXPECT_EQ(dialog.m_count, t.count) << t.text;
    }
    dialog.AddCount();
    dialog.AddCount();
    EXPECT_EQ(dialog.m_count, 2) << "at most the largest count";
    EXPECT_EQ(Text(dialog.m_allCostCountLabel), "200");
    sent.Clear();
    dialog.DuiHuanBtnCallBack();
    const auto request = sent.Only<ProtoNetWorkMessage::c2gs_operate_activity_reward>(
        static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_c2gs_operate_activity_reward));
    EXPECT_EQ(request.prize_id(), 1);
    EXPECT_EQ(request.times(), 2);
    EXPECT_FALSE(dialog.sceneObject()->active());

    WinMain::PinServerTime(Ms(2026, 2, 1));
    window->m_itemList[0]->DuiHuanOnClick();
    sent.Clear();
    dialog.DuiHuanBtnCallBack();
    EXPECT_EQ(m_floats.back(), "closed");
    EXPECT_TRUE(sent.Frames().empty());
}

TEST_F(OperatePagesTest, Mall_OpensItselfOnceARun) {
    UIHelper::m_hadShowActivityMallPanel = false;
    operate_activity act = Mall();
    Exchange(act, 1, 100, 5);
    Mgr().ActivityDefList() = {act};
    Mgr().CheckShowDaiBiMallPanel();
    ASSERT_NE(ui().GetUI<UIActivityMall>(), nullptr);
    ui().CloseUI<UIActivityMall>(ePanelShowStyle::Nomal, EUICameraType::Normal);
    Frames(2);
    const bool shownBefore = ui().GetUI<UIActivityMall>()->m_isShow;
    Mgr().CheckShowDaiBiMallPanel();
    EXPECT_EQ(ui().GetUI<UIActivityMall>()->m_isShow, shownBefore) << "the second ask opens nothing";
    EXPECT_FALSE(shownBefore);
    UIHelper::m_hadShowActivityMallPanel = false;
}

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

operate_activity Page(std::int32_t id, eOperateActivityType kind) {
    operate_activity act;
    act.set_activity_id(id);
    act.set_activity_type(static_cast<std::int32_t>(kind));
    act.set_start_time(20260101);
    act.set_end_time(20260110);
    act.set_receive_time(20260110);
    return act;
}

TEST_F(OperatePagesTest, ReachTarget_PageOrdersTheTabsRowsAndShowsTensOfLevels) {
    Text(1011405, "x");
    DaBiaoPrizeMgr& mgr = DaBiaoPrizeMgr::instance();
    operate_activity act = Page(9, eOperateActivityType::DaBiaoPrize);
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

    page->OnClickTab2();
    ASSERT_EQ(page->m_curShowData.size(), 1u);
    EXPECT_EQ(Text(page->m_list[0]->m_title), "spend 100[63e74d](100/100)[-]");
    EXPECT_FALSE(page->m_list[1]->sceneObject()->active());

    act.set_param1("3;0");
    page->OnClickTab1();
    page->InitData(&act);
    EXPECT_EQ(mgr.m_curTab, 1) << "the chosen tab is kept";
    const auto tens = std::find_if(page->m_curShowData.begin(), page->m_curShowData.end(),
                                   [](const DaBiaoItemData& d) { return d._act_prize.id() == 3; });
    ASSERT_NE(tens, page->m_curShowData.end());
    EXPECT_EQ(tens->_progress, 3) << "growth type 3 shows tens of levels";
}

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
    const struct {
        std::int32_t amount, got, can;
    } records[] = {{100, 1, 3}, {200, 3, 3}, {300, 5, 5}};
    for (const auto& r : records) {
        auto* info = entry->add_infos();
        info->set_id(r.amount);
        info->set_get_times(r.got);
        info->set_can_get_times(r.can);
    }
    DanChongRewardActivityPanel* page = Content<UITimeLimitActivity, DanChongRewardActivityPanel>();
    ASSERT_NE(page, nullptr);
    DanChongMgr::instance().RecSinglePayInfo(pay);
    ASSERT_GE(page->m_prizes.size(), 4u);
    const struct {
        const char* condition;
        const char* progress;
        const char* button;
        bool enabled;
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

}  // namespace

