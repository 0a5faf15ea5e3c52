/*
 * Checks two draw pages, the pray window and the reward window's turntable, with tables, server
 * messages and activity data built by hand. For the pray window the records are delivered before
 * it opens, clicks are counted as sent requests, and Reply brings the next record, while a
 * listener gathers the spends reported. For the turntable the fixture owns the activity data and
 * gives the panel a plain pointer to it; results arrive as events, and the panel reports back once
 * its run has ended.
 */
#include <string>
#include <utility>
#include <vector>

#include "../../growth/treasure/GrowthPageTest.h"
#include "../../instance/InstanceTestSupport.h"
#include "activity/hub/ActivityManager.h"
#include "activity/hub/UIRewardActivity.h"
#include "activity/lottery/PrayProcessers.h"
#include "activity/lottery/Turntable.h"
#include "activity/lottery/UIPray.h"
#include "activity/lottery/UIPrayDataMgr.h"
#include "config/ActivityDefManager.h"
#include "config/ItemDefManager.h"
#include "config/TableWriter.h"
#include "config/tables/Activities.h"
#include "config/tables/Items.h"
#include "config/tables/PaymentShops.h"
#include "core/MessageBase.h"
#include "core/TrackEventManager.h"
#include "items/model/Prop.h"
#include "login/sdk/TrackGameSDKManager.h"
#include "pay/VIPHelper.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "protocol/block_27xxx.pb.h"
#include "protocol/block_320xx.pb.h"
#include "ui/framework/UIRootInstrance.h"
#include "ui/widgets/UICommonHint.h"

namespace {

namespace P = ProtoNetWorkMessage;
// Held as ints so that they compare directly with the ids of the sent frames.
constexpr int kPray = static_cast<int>(P::GameCode::cmd_c2gs_pray_rewards);
constexpr int kTurn = static_cast<int>(P::GameCode::cmd_c2gs_lucky_turntable);

// times is the number of the next pray, not of those already made: 1 shows as "0/10" and 3 as
// "2/5". A cost of 0 makes the pray free, and a need of 1 means the next pray is the critical one.
P::pray_data_info Record(PrayType type, int times, int cost, int need) {
    P::pray_data_info r;
    r.set_type(static_cast<int>(type));
    r.set_times(times);
    r.set_cost_num(cost);
    r.set_item_num(5000);
    r.set_need_times(need);
    r.set_crit_num(3);
    return r;
}

class PrayWindowTest : public GrowthPageTest {
protected:
    void SetUp() override {
        StartWith({"UIQifu"});
        // The "don't ask again" choice and the hint's captured text and callback are shared state.
        // Left over from an earlier test, they could suppress the question or pass off an old one
        // as new.
        UIManager::instance().RemoveDontShowAgain(PrayItem::m_dontShowName);
        CommonHint::ResetShared();
        VipDef vip;
        vip.m_money = 1;
        vip.m_viplevel = 0;
        // These two limits are the second numbers in the count lines, "/10" for the coin pray and
        // "/5" for the gold pray.
        vip.m_pray_coins_times = 10;
        vip.m_pray_b_ingot_times = 5;
        TableWriter w;
        vip.SavePublicData(w);
        VipDefManagerInstance::instance().LoadBytes(w.Take());
        // The listener is registered under this fixture and the address of spent, and TearDown has
        // to remove it with the same pair. The lambda captures this, so it must not outlive the
        // fixture.
        TrackEM::instance().AddEvent<std::string, int, float, AssetType>(
            TrackEventEnum::AssetChange, this, &spent,
            [this](const std::string&, int, float value, AssetType type) {
                spent.emplace_back(value, type);
            });
        Text(301502003, "pay {0} for {1}?");
        Text(301500001, "coin");
    }
    void TearDown() override {
        TrackEM::instance().RemoveEvent(TrackEventEnum::AssetChange, this, &spent);
        GrowthPageTest::TearDown();
    }
    // Delivers the records first, so that the window finds its data when it opens. Returns null if
    // the window did not come up, which callers must check before they use it.
    UIPrayWindow* Open(std::vector<P::pray_data_info> records) {
        P::gs2c_pray_data data;
        for (const auto& r : records)
            *data.add_data() = r;
        DeliverCopy<NetWorkMessage::Processergs2c_pray_data>(data);
        ui().OpenUI<UIPray>(ePanelShowStyle::CenterScaleBigNomal, EUICameraType::Normal);
        Frames(6);
        UIPray* w = ui().GetUI<UIPray>();
        return w ? w->sceneObject()->GetComponentInChildren<UIPrayWindow>(true) : nullptr;
    }
    // Answers a pray. On success the records describe the next pray, with its number and price; a
    // refusal can come with none.
    void Reply(int code, std::vector<P::pray_data_info> records) {
        P::gs2c_pray_rewards m;
        m.set_ret_code(code);
        for (const auto& r : records)
            *m.add_data() = r;
        DeliverCopy<NetWorkMessage::Processergs2c_pray_rewards>(m);
    }
    // Spends in the order they were reported, each with its value and the kind of asset.
    std::vector<std::pair<float, AssetType>> spent;
};

// The item's lines: count used of the VIP maximum, free or priced (red when short), the critical hint.
TEST_F(PrayWindowTest, ItemLines) {
    // 40 ingots are short of the price of 50, so the price is red. Later exactly 50 ingots turn it
    // white, which shows that the price itself is enough.
    Player().m_gold = 40;
    UIPrayWindow* window = Open({Record(PrayType::CoinPray, 1, 0, 1), Record(PrayType::GoldPray, 3, 50, 4)});
    ASSERT_NE(window, nullptr);
    PrayItem* coin = window->m_CoinObj.Get();
    PrayItem* gold = window->m_GoldObj.Get();
    ASSERT_TRUE(coin && gold);
    EXPECT_EQ(TextOf(coin->m_PrayCount), "0/10");
    EXPECT_TRUE(Shown(coin->m_FreeLabel));
    EXPECT_FALSE(Shown(coin->m_ConsumeNum));
    EXPECT_TRUE(Shown(coin->m_ObjPayType2)) << "the next pray is the critical one";
    EXPECT_EQ(TextOf(gold->m_PrayCount), "2/5");
    EXPECT_EQ(TextOf(gold->m_ConsumeNum), "[ff0000]50[-]");
    EXPECT_TRUE(Shown(gold->m_ObjPayType1));
    EXPECT_EQ(TextOf(gold->m_PrayTips), "4");
    Player().m_gold = 50;
    // The event makes the items write their lines again, this time against the new number of
    // ingots.
    UIEM::instance().OnEvent(UIEventEnum::PrayShow);
    EXPECT_EQ(TextOf(gold->m_ConsumeNum), "[ffffff]50[-]");
}

// A free pray goes at once and reports no spend; a paid one asks first, unless told not to, and is
// reported as ingots only once the server took it; a refusal reports nothing; past the maximum the
// VIP hint comes instead.
TEST_F(PrayWindowTest, PraysAndTheirSpend) {
    Player().m_gold = 100;
    UIPrayWindow* window = Open({Record(PrayType::CoinPray, 1, 0, 3), Record(PrayType::GoldPray, 2, 50, 3)});
    ASSERT_NE(window, nullptr);
    window->m_CoinObj->PrayOnClick();
    EXPECT_EQ(Sent(kPray), 1);
    // This record is for the second pray: one is used, hence "1/10", and its cost of 30 makes the
    // next click a paid one.
    Reply(0, {Record(PrayType::CoinPray, 2, 30, 2)});
    EXPECT_TRUE(spent.empty()) << "a free pray spends nothing";
    EXPECT_EQ(TextOf(window->m_CoinObj->m_PrayCount), "1/10");

    // The coin pray is priced in ingots too: reported as ingots, not coins.
    window->m_CoinObj->PrayOnClick();
    // Gives the question a few frames to open before its text is read.
    Frames(3);
    EXPECT_EQ(Sent(kPray), 1) << "a paid pray asks first";
    EXPECT_EQ(CommonHint::g_text, "pay 30 for coin?");
    ASSERT_TRUE(CommonHint::g_rightEvent);
    // The hint's right button holds the confirmation, so calling it stands for the player's yes.
    CommonHint::g_rightEvent();
    EXPECT_EQ(Sent(kPray), 2);
    EXPECT_TRUE(spent.empty()) << "not before the server confirms";
    Reply(0, {Record(PrayType::CoinPray, 3, 30, 1)});
    ASSERT_EQ(spent.size(), 1u);
    EXPECT_EQ(spent[0], (std::pair<float, AssetType>{30.0f, AssetType::Gold}));

    // Sets the "don't ask again" choice, so the paid click below goes straight to the server.
    window->m_GoldObj->ToggleAction(true);
    window->m_GoldObj->PrayOnClick();
    EXPECT_EQ(Sent(kPray), 3) << "no question once told not to ask";
    Reply(3, {});
    EXPECT_EQ(spent.size(), 1u) << "a refused pray spends nothing";
    window->m_GoldObj->ToggleAction(false);
    EXPECT_FALSE(UIManager::instance().DontShowAgain(PrayItem::m_dontShowName));

    // Number 6 means that five prays are used, the whole of the VIP limit. The click therefore
    // sends nothing and the count stays at 3.
    Reply(0, {Record(PrayType::GoldPray, 6, 50, 3)});
    window->m_GoldObj->PrayOnClick();
    EXPECT_EQ(Sent(kPray), 3) << "past the maximum";
}

// The turntable panel of the reward window, from its shipped layout: the wheel's slots and the
// two buttons.
class TurntableTest : public GrowthPageTest {
protected:
    void SetUp() override {
        StartWith({"UIRewardActivity"});
        TableWriter w;
        for (int i = 0; i < 10; ++i) {
            // Items 1000 to 1009 are the ones the ten wheel slots hold.
            ItemDef row;
            row.m_id = 1000 + i;
            row.m_type = 1;
            row.m_overlaycnt = 999;
            row.SavePublicData(w);
        }
        ItemDefManagerInstance::instance().LoadBytes(w.Take());
        ActivityDef def;
        def.m_iD = 400;
        def.m_detailType = 13;
        def.m_type = 1;
        def.m_alwaysShow = 1;
        TableWriter rows;
        def.SavePublicData(rows);
        ActivityDefManagerInstance::instance().LoadBytes(rows.Take());
        ActivityManager::instance().SetOpenServerTime(1);
        // The window opens on the reward tab: on the open-server entry's tab it would hand itself
        // over to the open-server window.
        ActivityManager::instance().tabType = eActivityTabType::RewardActivity;
        ui().OpenUI<UIRewardActivity>(ePanelShowStyle::Nomal, EUICameraType::Normal);
        // Waits up to 60 frames for the panel to be built and stops as soon as it is found; the
        // assertion below covers the case where it never comes.
        for (int i = 0; i < 60 && !panel; ++i) {
            Frames(1);
            if (UIRewardActivity* window = ui().GetUI<UIRewardActivity>())
                panel = window->sceneObject()->GetComponentInChildren<TurntableActivityPanel>(true);
        }
        ASSERT_NE(panel, nullptr);
        root = panel->sceneObject();
        root->set_active(true);
        once = panel->m_onceButton.Get();
        ten = panel->m_tenTimeButton.Get();
        ASSERT_TRUE(once && ten && panel->m_select);
        ASSERT_EQ(panel->m_prop.size(), 10u);
        activity = std::make_shared<TurntableActivityData>();
        activity->Construct(&def);
        for (int i = 0; i < 10; ++i)
            activity->AddPrize(1000 + i, i + 1);
        activity->state = eActivityStateType::Open;
        activity->m_onceSpend = 20;
        activity->m_tenTimeSpend = 180;
        Frames(2);
        // Comes after the state and prices are set, because it fills the page from the data as it
        // stands at the call. A test that changes the data by hand has to call it again.
        panel->Init(activity.get());
    }
    static P::lucky_turntable_item Item(int id, int count) {
        P::lucky_turntable_item i;
        i.set_item_data_id(id);
        i.set_cnt(count);
        return i;
    }
    // Lists the type of each turntable request in the order sent: 1 is a single draw, and 0
    // reports that a result has been shown.
    std::vector<int> Types() const {
        std::vector<int> out;
        for (const auto& f : sent->Frames())
            if (f.id == kTurn) {
                P::c2gs_lucky_turntable m;
                m.ParseFromString(f.body);
                out.push_back(m.type());
            }
        return out;
    }
    Engine::SceneObject* root = nullptr;
    Engine::UI::Button *once = nullptr, *ten = nullptr;
    TurntableActivityPanel* panel = nullptr;
    // Owns the data the panel points to, so it has to stay alive for as long as the panel is in
    // use.
    std::shared_ptr<TurntableActivityData> activity;
};

// Four laps and then up to the drawn slot (a whole lap when none matches); the step waits.
TEST_F(TurntableTest, PathAndSteps) {
    // Four laps of ten slots are 40 steps, and slot 3 lies four steps further, which makes 44.
    // Count 9 matches no slot, so a fifth whole lap follows and makes 50.
    EXPECT_EQ(TurntableActivityPanel::Path(activity->m_props, Item(1003, 4)).size(), 44u);
    EXPECT_EQ(TurntableActivityPanel::Path(activity->m_props, Item(1003, 9)).size(), 50u);
    const float early[] = {0.41f, 0.37f, 0.32f, 0.25f, 0.16f, 0.05f};
    for (std::size_t i = 0; i < 6; ++i)
        EXPECT_NEAR(TurntableActivityPanel::StepTime(i, 44, 0), early[i], 1e-5f) << i;
    // Between the fast start and the slow end a step keeps the wait it is given.
    EXPECT_FLOAT_EQ(TurntableActivityPanel::StepTime(20, 44, 0.05f), 0.05f);
    // The last five of the 44 steps follow 0.05 + 0.038 * n * n for n from 1 to 5; for n = 3 that
    // is 0.05 + 0.342 = 0.392.
    const float late[] = {0.088f, 0.202f, 0.392f, 0.658f, 1.0f};
    for (std::size_t k = 0; k < 5; ++k)
        EXPECT_NEAR(TurntableActivityPanel::StepTime(39 + k, 44, 0.05f), late[k], 1e-5f) << k;
}

// Free draws go without asking; the info's -1 keeps a value; a refusal brings the buttons back with
// the code's text; a shown result is reported once, at the end of the frame's run.
TEST_F(TurntableTest, DrawsRefusalAndResult) {
    P::gs2c_lucky_turntable_info info;
    info.set_left_free_cnt(2);
    // A cost of -1 leaves the single price at the 20 set by the fixture, while 200 replaces the
    // ten-draw's 180.
    info.set_cost_one_time(-1);
    info.set_cost_ten_time(200);
    for (int i = 0; i < 10; ++i)
        *info.add_turntable_items() = Item(1000 + i, i + 1);
    activity->SetInfo(info);
    EXPECT_EQ(activity->m_onceSpend, 20);
    EXPECT_EQ(activity->m_tenTimeSpend, 200);
    EXPECT_TRUE(activity->reminder);
    panel->Init(activity.get());
    Tap(once);
    EXPECT_EQ(Types(), (std::vector<int>{1}));
    // Both buttons go off with the request, so that no second draw can start before the answer.
    EXPECT_FALSE(once->isEnabled());
    EXPECT_FALSE(ten->isEnabled());
    Text(900262, "refused {0}");
    UIEM::instance().OnEvent(UIEventEnum::TurntableFail, std::int32_t{4});
    EXPECT_TRUE(once->isEnabled());
    EXPECT_TRUE(ten->isEnabled());
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.back(), "refused 4");

    // Two results arrive, and the frame runs to the first of them: item 1002 with count 3 sits on
    // slot 2.
    UIEM::instance().OnEvent(UIEventEnum::TurntableSuccess,
                             std::vector<P::lucky_turntable_item>{Item(1002, 3), Item(1005, 6)});
    EXPECT_TRUE(panel->m_isNeedReceivePrize);
    // Five frames of 0.2 make 1.0, less than the first three waits of 0.41, 0.37 and 0.32, so the
    // run can't be over.
    Frames(5, 0.2f);
    EXPECT_EQ(Types(), (std::vector<int>{1})) << "still running";
    // Slot 2 is 43 steps away and the waits add up to about 5.5; a hundred frames give 20, which
    // is ample.
    Frames(100, 0.2f);
    EXPECT_EQ(Types(), (std::vector<int>{1, 0}));
    EXPECT_EQ(panel->m_select->transform()->localPosition(), panel->m_prop[2]->transform()->localPosition())
        << "the frame ends on the drawn slot";
    // Hiding and showing the panel again must not send the report a second time.
    root->set_active(false);
    root->set_active(true);
    EXPECT_EQ(Types(), (std::vector<int>{1, 0})) << "reported once";
}

// The free draws and prices the page shows follow the turntable's info as it comes, with the result
// box open (the server tells them as the prize is taken), not only at the next fill.
TEST_F(TurntableTest, FreeDrawsAndPrices_FollowTheInfoAsItComes) {
    Text(10080, "free {0}");
    Text(10077, "free draw");
    Text(10078, "draw once");
    activity->m_freeTime = 1;
    panel->Init(activity.get());
    // Gives a marker for a missing or hidden label. Reading the text alone would let an old text
    // on a hidden label pass as shown.
    const auto shown = [](const Engine::Ref<Engine::UI::Label>& label) {
        const Engine::UI::Label* l = label.Get();
        return l && l->sceneObject()->activeInHierarchy() ? l->text() : std::string("<hidden>");
    };
    EXPECT_EQ(shown(panel->m_freeTimeText), "free 1");
    EXPECT_EQ(shown(panel->m_onceButtonText), "free draw");
    Tap(once);
    UIEM::instance().OnEvent(UIEventEnum::TurntableSuccess,
                             std::vector<P::lucky_turntable_item>{Item(1002, 3)});
    Frames(100, 0.2f);
    ASSERT_TRUE(panel->m_success->activeInHierarchy());
    EXPECT_EQ(shown(panel->m_freeTimeText), "free 1") << "unchanged until the server says";

    P::gs2c_lucky_turntable_info info;
    for (int i = 0; i < 10; ++i)
        *info.add_turntable_items() = Item(1000 + i, i + 1);
    info.set_left_free_cnt(0);
    info.set_cost_one_time(-1);
    info.set_cost_ten_time(190);
    // The new info comes without another Init, so the page has to pick up the change by itself
    // within the next frame.
    activity->SetInfo(info);
    Frames(1);
    EXPECT_EQ(shown(panel->m_freeTimeText), "<hidden>");
    EXPECT_EQ(shown(panel->m_onceSpend), "20");
    EXPECT_EQ(shown(panel->m_onceButtonText), "draw once");
    EXPECT_EQ(shown(panel->m_tenTimeSpend), "190");
    EXPECT_TRUE(panel->m_success->activeInHierarchy()) << "the result box stays until it is closed";
    EXPECT_FALSE(once->isEnabled()) << "and the draws wait for it";
}

}  // namespace
