/*
 * Opens the reward window from the data pack's layout over tables made in code, works its panels
 * through their click handlers and checks what they show and send. A test loads prizes, calls
 * Build to start the activities, gets a panel from Panel and usually calls its Init. Requests are
 * then read back with Sent, and the server's answer is played in through Reply, a manager's setter
 * or a variant push. Player data, texts, clock and managers are shared singletons, so a test sets
 * the values it relies on, and TearDown releases the pinned time and the shared hint.
 */
#include <cmath>
#include <map>

#include "../../helpers/HelpersTestSupport.h"
#include "../../ui/UITestWorld.h"
#include "activity/hub/ActivityManager.h"
#include "activity/hub/ActivityProcessers.h"
#include "activity/hub/ExchangeActivityPanel.h"
#include "activity/hub/GrowthFundActivityPanel.h"
#include "activity/hub/HighAwardsManager.h"
#include "activity/hub/HighAwardsPanel.h"
#include "activity/hub/NewServiceLoginActivityPanel.h"
#include "activity/hub/PointCardActivityPanel.h"
#include "activity/hub/RankingActivityPanel.h"
#include "activity/hub/RewardActivityTypes.h"
#include "activity/hub/SIDM.h"
#include "activity/hub/SignInPanel.h"
#include "activity/hub/UIRewardActivity.h"
#include "activity/hub/VariantFanOut.h"
#include "activity/hub/VipDiscountActivityPanel.h"
#include "activity/lottery/Turntable.h"
#include "activity/lottery/UIPray.h"
#include "activity/operate/UIOpenServerActivity.h"
#include "app/WinMain.h"
#include "config/ActivityDefManager.h"
#include "config/ActivityPrizeDefManager.h"
#include "config/ItemDefManager.h"
#include "config/LanguageManager.h"
#include "config/TableWriter.h"
#include "config/tables/GlobalTunables.h"
#include "core/TimeTaskManager.h"
#include "core/TrackEventManager.h"
#include "helpers/GameHelpers.h"
#include "helpers/TimeUtility.h"
#include "login/sdk/TrackGameSDKManager.h"
#include "platform/Camera.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Grid.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutChecker.h"
#include "platform/ui/Sprite.h"
#include "protocol/block_20xxx.pb.h"
#include "protocol/block_21xxx.pb.h"
#include "protocol/block_27xxx.pb.h"
#include "protocol/block_28xxx.pb.h"
#include "protocol/block_320xx.pb.h"
#include "support/ShippedText.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIRootInstrance.h"
#include "ui/widgets/UICommonHint.h"
#include "world/player/PlayerData.h"

namespace {

using S = eActivityPrizeStateType;
// The reward strings below spell this id out as "50000000"; the two must stay equal, or the prizes
// name an item the table lacks.
constexpr int kItem = 50000000;

// The reward window from the data pack's layout over activities built from tables made in code.
class RewardPanelsTest : public UITest {
protected:
    void SetUp() override {
        Engine::Log::SetEcho(false);
        // Zone and clock are fixed, so nothing that depends on the time varies with the machine or
        // the hour of the run.
        TimeUtility::PinTimeZone(0);
        // The pin takes milliseconds. The seconds are widened to 64 bits first, because the
        // product would overflow a 32-bit int.
        WinMain::PinServerTime(std::int64_t{1'700'000'000} * 1000);
        ItemDef item;
        item.m_id = kItem;
        item.m_overlaycnt = 1;
        item.m_put_in_bag = 1;
        Load(ItemDefManagerInstance::instance(), std::vector<ItemDef>{item});
        auto& bag = GameHelpers::playerData().m_items;
        // Twenty free grids, so that a claim is not held back by a full bag unless a test shrinks
        // the bag itself.
        bag.set_CurGridNum(bag.ItemCount() + 20);
        for (const auto& [id, text] : std::vector<std::pair<int, std::string>>{{730009, "claim"},
                                                                               {730010, "not yet"},
                                                                               {10030, "buy"},
                                                                               {80036, "take"},
                                                                               {70131, "taken"},
                                                                               {740001, "make up"},
                                                                               {70128, " days"},
                                                                               {902154, "pay {0}?"},
                                                                               {902153, "vip {0} needed"},
                                                                               {100016, "no gold"},
                                                                               {1094550, "buy {0}"},
                                                                               {902123, "big card"},
                                                                               {731241, ShippedText(731241)}})
            LanguageManager::instance().m_language.InsertOrAssign(id, text);
        // Comes last, so items, texts and clock are in place before the UI starts.
        Start({{"UIRewardActivity", DataFile("UI/UIRewardActivity.xml")}});
    }
    // The pins and the hint's shared state belong to the process and would otherwise reach the
    // next test.
    void TearDown() override {
        WinMain::PinServerTime(std::nullopt);
        TimeUtility::PinTimeZone(std::nullopt);
        CommonHint::ResetShared();
    }

    template <class Manager, class Row>
    static void Load(Manager& table, const std::vector<Row>& rows) {
        // The rows are written to one byte buffer and read back through the manager's own loader,
        // so a field takes effect here only if SavePublicData writes it.
        TableWriter writer;
        for (const Row& row : rows)
            row.SavePublicData(writer);
        table.LoadBytes(writer.Take());
    }
    // The reward is a list of prize ids split by semicolons. An empty one gives an activity
    // without prizes.
    static ActivityDef Row(std::int32_t id, std::int32_t detailType, std::string reward) {
        ActivityDef row;
        row.m_iD = id;
        row.m_detailType = detailType;
        row.m_type = 1;
        row.m_reward = reward;
        return row;
    }
    // Prizes 1 to `count` with conditions 1 to `count`, one item each.
    static void Prizes(int count, std::int32_t param2 = 0) {
        std::vector<ActivityPrizeDef> rows;
        // Id, condition and position are the same number, so a state of n reaches prize n and the
        // tests need no lookup.
        for (int i = 1; i <= count; ++i) {
            ActivityPrizeDef row;
            row.m_id = i;
            row.m_condition = i;
            row.m_awardItems = "50000000,1,0";
            row.m_param2 = param2;
            rows.push_back(row);
        }
        Load(ActivityPrizeDefManagerInstance::instance(), rows);
    }
    // The rows must be loaded before the open time is set, as the activities are asked for right
    // after this call. Prizes go in before it too.
    static void Build(const std::vector<ActivityDef>& rows) {
        Load(ActivityDefManagerInstance::instance(), rows);
        ActivityManager::instance().SetOpenServerTime(1);
    }
    void Frames(int n) {
        // The time tasks are updated by hand after every step, so countdowns move along with the
        // frames.
        for (int i = 0; i < n; ++i) {
            world.Step(1);
            TimeTaskManager::instance().Update();
        }
    }
    // The window open, its layout in; the panel of type T inside it.
    template <class T>
    T* Panel() {
        // Opened only when it is not there yet, so a second call for another panel type searches
        // the same window.
        if (!ui().GetUI<UIRewardActivity>())
            ui().OpenUI<UIRewardActivity>(ePanelShowStyle::Nomal, EUICameraType::Normal);
        // The layout may take some frames to arrive, so the search is repeated up to 60 times. It
        // includes inactive objects, which also finds panels on pages not being shown. After that
        // the result is null, and callers assert on it.
        for (int i = 0; i < 60; ++i) {
            UIRewardActivity* window = ui().GetUI<UIRewardActivity>();
            if (T* panel = window ? window->sceneObject()->GetComponentInChildren<T>(true) : nullptr)
                return panel;
            Frames(1);
        }
        return nullptr;
    }
    template <class M>
    static std::vector<M> Sent(const SentFrames& sent, int id) {
        // Collects all messages of this id since the SentFrames was made, so a count covers the
        // whole test so far and not only the last click.
        std::vector<M> out;
        for (const auto& f : sent.Frames())
            if (f.id == id) {
                M m;
                // A body that does not parse is reported as a failure, but the message still joins
                // the list and the count stays right.
                EXPECT_TRUE(m.ParseFromString(f.body));
                out.push_back(m);
            }
        return out;
    }
    static void Reply(std::int32_t id, std::int32_t order, std::int32_t code) {
        // Runs the reply's handler directly, without a connection. Code 0 is a success; the tests
        // use 1 and 2 as refusals.
        NetWorkMessage::Processergs2c_get_active_award handler;
        handler.m_ProtoObj = std::make_shared<ProtoNetWorkMessage::gs2c_get_active_award>();
        handler.m_ProtoObj->set_id(id);
        handler.m_ProtoObj->set_order(order);
        handler.m_ProtoObj->set_ret_code(code);
        handler.process();
    }
    static std::string Text(const Engine::Ref<Engine::UI::Label>& label) {
        // A missing label gives "?", so the comparison fails with a readable value instead of
        // reading through a null reference.
        return label ? label->text() : "?";
    }
};

TEST_F(RewardPanelsTest, Layout_IsSound) {
    // A separate failure is added for each problem, so one run lists them all.
    for (const auto& problem :
         Engine::UI::CheckLayout("UI/UIRewardActivity.xml", DataFile("UI/UIRewardActivity.xml")))
        ADD_FAILURE() << problem.ToString();
}

// The login gift's rows in the window: a prize out of reach shows its caption on a dead button;
// a tap on the claimable one sends nothing while the bag is full, else the one-based index, and
// the button waits for the reply.
TEST_F(RewardPanelsTest, LoginGiftRow_FullBagSendsNothing_ElseTheOneBasedIndex) {
    SentFrames sent;
    // Checked first, because without a connection the claim that nothing was sent would prove
    // nothing.
    ASSERT_TRUE(sent.connected());
    Prizes(2);
    ActivityDef gift = Row(11, 11, "1;2");
    gift.m_alwaysShow = 1;
    Build({gift});
    // Leaves prize 1 claimable and prize 2 out of reach, so one window shows both kinds of row.
    ActivityManager::instance().SetLoginGiftState(1);
    ASSERT_NE(Panel<ActivityPanelBase>(), nullptr);
    UIRewardActivity* window = ui().GetUI<UIRewardActivity>();
    ASSERT_NE(window, nullptr);
    Frames(5);
    // Picks the gift in the column. Buttons can be without data, hence the null check before the
    // id is read.
    for (RewardActivityButton* button :
         window->sceneObject()->GetComponentsInChildren<RewardActivityButton>(true))
        if (button->data() && button->data()->m_id == 11)
            button->ButtonOnClick();
    Frames(5);
    std::map<int, ActivityPrizeItem*> rows;
    // Only active rows are collected, and only those of activity 11. They are keyed by prize
    // index, so the order of the objects in the window does not matter.
    for (ActivityPrizeItem* row : window->sceneObject()->GetComponentsInChildren<ActivityPrizeItem>(false))
        if (row->m_activityData && row->m_activityData->m_id == 11)
            rows[row->prizeIndex()] = row;
    ASSERT_TRUE(rows.count(1) && rows.count(2));
    EXPECT_FALSE(rows[2]->m_button->isEnabled()) << "not reached";
    EXPECT_EQ(Text(rows[2]->m_prize), "not yet");
    ActivityPrizeItem* row = rows[1];
    ASSERT_TRUE(row->m_button->isEnabled());
    EXPECT_EQ(Text(row->m_prize), "claim");

    // A real touch at the button's place on the screen, so input handling and the button's enabled
    // state take part; the other tests call the click handler directly.
    const auto tap = [&] {
        const Engine::Vector3 at =
            UIRootInstrance::instance()->UICamera->WorldToScreenPoint(row->m_button->transform()->position());
        Engine::InputDriver::BeginTouch(1, {at.x, at.y});
        // The frame between press and release lets the UI see the touch as down before it ends.
        Frames(1);
        Engine::InputDriver::EndTouch(1);
        Frames(2);
    };
    auto& bag = GameHelpers::playerData().m_items;
    // A capacity equal to the item count leaves no free grid.
    bag.set_CurGridNum(bag.ItemCount());
    tap();
    EXPECT_TRUE(Sent<ProtoNetWorkMessage::c2gs_get_active_award>(sent, 27008).empty())
        << "a full bag sends no claim";
    // The refused tap must not lock the row, or the player could not claim after making room.
    EXPECT_TRUE(row->m_button->isEnabled());

    bag.set_CurGridNum(bag.ItemCount() + 5);
    tap();
    const auto claims = Sent<ProtoNetWorkMessage::c2gs_get_active_award>(sent, 27008);
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_EQ(claims[0].id(), 11);
    // The order is the prize's index counted from one, not its place in a list counted from zero.
    EXPECT_EQ(claims[0].order(), 1);
    EXPECT_FALSE(row->m_button->isEnabled()) << "disabled until the reply";
    // Stands for a failed reply: the row must become usable again.
    row->ReceivePrizeFail();
    EXPECT_TRUE(row->m_button->isEnabled());
}

TEST_F(RewardPanelsTest, SignInFill_StepsOfAThirdBetweenSerialRewards) {
    const auto serial = [](std::vector<std::pair<int, eSignInStateType>> rewards) {
        std::vector<SSID> list;
        // Turns pairs of day count and state into the reward list, keeping the order given.
        for (const auto& [days, state] : rewards) {
            list.emplace_back(days, "50000000,1,0");
            list.back().SetState(state);
        }
        return list;
    };
    using Sign = eSignInStateType;
    // The fill is the share of the way from the last reached reward to the next, times 0.33. With
    // 10 days counted between rewards at 7 and 14 that is 3 / 7 * 0.33, about 0.14. Before the
    // first reward is reached the bar stays empty, so 3 days of 7 give 0.
    struct Case {
        std::vector<SSID> rewards;
        int counted;
        float fill;
    } cases[] = {
        {serial({{7, Sign::YetSignIn}, {14, Sign::NotCanSignIn}, {21, Sign::NotCanSignIn}}), 10,
         static_cast<float>(10 - 7) / static_cast<float>(14 - 7) * 0.33f},
        {serial({{7, Sign::NotCanSignIn}, {14, Sign::NotCanSignIn}}), 3, 0.0f},
        // No serial reward at all: no step to divide by.
        {serial({}), 5, 0.0f},
        // Two rewards at one count: no step either.
        {serial({{7, Sign::YetSignIn}, {7, Sign::NotCanSignIn}}), 9, 0.0f},
    };
    for (const Case& c : cases) {
        const float fill = SignInPanel::SerialFill(c.rewards, c.counted);
        // A zero step would divide by zero and give infinity or NaN, so this is checked apart from
        // the value.
        EXPECT_TRUE(std::isfinite(fill));
        EXPECT_FLOAT_EQ(fill, c.fill) << "counted " << c.counted;
    }
}

TEST_F(RewardPanelsTest, SignIn_FiveSignedTodayOpen_GlowOnTheSixthAndOneClaim) {
    SentFrames sent;
    ASSERT_TRUE(sent.connected());
    SIDM& sign = SIDM::instance();
    // Bits 1 to 5 are set, bit 0 is not: days 1 to 5 are signed. The order 6 makes the sixth day
    // the open one.
    sign.InitSignIn(0b111110);
    sign.SetOrder(6);
    SignInPanel* panel = Panel<SignInPanel>();
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->m_items.size(), 28u);
    panel->Init(nullptr);
    EXPECT_EQ(Text(panel->m_day), "5/28 days");
    ASSERT_TRUE(panel->m_Effect && panel->m_Effect->active());
    // The items count from zero, so item 5 is the sixth day, and the glow must sit exactly over
    // it.
    EXPECT_EQ(panel->m_Effect->transform()->localPosition().x,
              panel->m_items[5]->transform()->localPosition().x);
    EXPECT_TRUE(panel->m_items[0]->m_sign->active());
    EXPECT_FALSE(panel->m_items[5]->m_sign->active());

    panel->SignInOnClick();
    const auto claims = Sent<ProtoNetWorkMessage::c2gs_get_sign_in_award>(sent, 27004);
    ASSERT_EQ(claims.size(), 1u);
    // The request carries the day counted from one, the same 6 that SetOrder was given.
    EXPECT_EQ(claims[0].order(), 6);
    // Disabled as soon as the claim is out, so a second click cannot send another.
    EXPECT_FALSE(panel->m_button->isEnabled());
}

TEST_F(RewardPanelsTest, HighAwards_TheTakenMarkComesOnlyWithTheServersYes) {
    SentFrames sent;
    ASSERT_TRUE(sent.connected());
    HighAwardsManager& awards = HighAwardsManager::instance();
    awards.SetAllHighRewards();
    // No award is taken yet. With day 3 reached, the panel offers day 3 below.
    awards.SetAwardsState(0);
    awards.m_day = 3;
    awards.UpdateAwardsState(3);
    HighAwardsPanel* panel = Panel<HighAwardsPanel>();
    ASSERT_NE(panel, nullptr);
    panel->Init(nullptr);
    ASSERT_EQ(panel->willGetDay, 3);
    ASSERT_TRUE(panel->m_getDailyBtn->active());

    panel->OnClickGet();
    const auto claims = Sent<ProtoNetWorkMessage::c2gs_get_active_award>(sent, 27008);
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_EQ(claims[0].id(), 38);
    // The activity id is 38 and the order is the day itself, while m_done counts from zero: day 3
    // is m_done[2].
    EXPECT_EQ(claims[0].order(), 3);
    EXPECT_FALSE(panel->m_gotDailyBtn->active()) << "not before the reply";
    EXPECT_FALSE(panel->m_done[2]->active());

    // After a refusal the get button must still show, so that the same day can be claimed again.
    Reply(38, 3, 1);
    EXPECT_FALSE(panel->m_gotDailyBtn->active()) << "a refusal shows no mark";
    EXPECT_FALSE(panel->m_done[2]->active());
    EXPECT_TRUE(panel->m_getDailyBtn->active());

    Reply(38, 3, 0);
    EXPECT_TRUE(panel->m_done[2]->active());
    EXPECT_EQ(panel->willGetDay, 4) << "the reply moves on to the next day";
}

TEST_F(RewardPanelsTest, VipDiscount_GoldIsReportedSpentOnlyOnASuccessReply) {
    SentFrames sent;
    ASSERT_TRUE(sent.connected());
    // The 100 goes into the prize's m_param2, which is its price here: the listener expects
    // exactly 100 to be reported.
    Prizes(1, 100);
    Build({Row(35, 35, "1")});
    auto* discount =
        ActivityManager::instance().GetActivityAs<VipDiscountActivityData>(eActivityType::VipDiscount);
    ASSERT_NE(discount, nullptr);
    // Set by hand, as no server state arrives in this test; the row needs a claimable prize to
    // send its request.
    discount->RewardStateChange(1, S::Can, false);
    GameHelpers::playerData().m_gold = 500;
    int spent = 0;
    // Registered under this test and the address of spent. RemoveEvent at the end needs the same
    // pair.
    TrackEM::instance().AddEvent<std::string, std::int32_t, float, AssetType>(
        TrackEventEnum::AssetChange, this, &spent,
        [&spent](const std::string&, const std::int32_t&, const float& value, const AssetType&) {
            EXPECT_EQ(value, 100.0f);
            ++spent;
        });
    // Marks the confirmation as not to be shown again, so the click sends at once instead of
    // waiting on a dialog.
    UIManager::instance().AddKeyToDontShowAgain(VipDiscountPrizeItem::m_dontShowName);
    auto* panel = Panel<VipDiscountActivityPanel>();
    ASSERT_NE(panel, nullptr);
    panel->Init(discount);
    ASSERT_FALSE(panel->m_prizes.empty());
    VipDiscountPrizeItem* row = panel->m_prizes[0].Get();
    ASSERT_EQ(row->prizeIndex(), 1);

    row->ButtonOnClick();
    EXPECT_EQ(Sent<ProtoNetWorkMessage::c2gs_get_active_award>(sent, 27008).size(), 1u);
    EXPECT_EQ(spent, 0) << "not when the request is sent";
    Reply(35, 1, 2);
    EXPECT_EQ(spent, 0) << "nor when it is refused";
    // The refusal ended the first purchase, so a new click is needed before a success can count.
    row->ButtonOnClick();
    Reply(35, 1, 0);
    EXPECT_EQ(spent, 1);
    // A second success without a new click has no purchase to report.
    Reply(35, 1, 0);
    EXPECT_EQ(spent, 1) << "one purchase, one report";
    // The listener holds a reference to the local spent, so it must be gone before the test
    // returns.
    TrackEM::instance().RemoveEvent(TrackEventEnum::AssetChange, this, &spent);
}

TEST_F(RewardPanelsTest, GrowthFund_VipAndGoldDecideTheButtonAndTheDialog) {
    SentFrames sent;
    ASSERT_TRUE(sent.connected());
    GlobalVariableDef global;
    global.m_id = 1;
    // The first number is the VIP level needed and the second the price in gold; both turn up in
    // the dialogs below.
    global.m_vip_fund = "3,1000,5000";
    Load(GlobalVariableDefManagerInstance::instance(), std::vector<GlobalVariableDef>{global});
    Prizes(2);
    Build({Row(36, 36, "1;2")});
    auto* fund = ActivityManager::instance().GetActivityAs<GrowthFundActivityData>(eActivityType::GrowthFund);
    ASSERT_NE(fund, nullptr);
    auto* panel = Panel<GrowthFundActivityPanel>();
    ASSERT_NE(panel, nullptr);
    PlayerData& player = GameHelpers::playerData();
    // The first case meets both limits exactly, the second is one gold short. The third has gold
    // enough but a VIP level too low: only the VIP level changes the button's caption, while
    // missing gold shows in the dialog alone.
    struct Case {
        int vip;
        int gold;
        const char* button;
        const char* dialog;
    } cases[] = {
        {3, 1000, "buy", "pay 1000?"}, {3, 999, "buy", "no gold"}, {2, 5000, "not yet", "vip 3 needed"}};
    for (const Case& c : cases) {
        player.m_vipLevel = c.vip;
        player.m_gold = c.gold;
        panel->Init(fund);
        EXPECT_EQ(Text(panel->m_buttonText), c.button) << "vip " << c.vip;
        // Clears the shared hint, so a text left by the previous case cannot pass for this one's.
        CommonHint::ResetShared();
        panel->ButtonOnClick();
        EXPECT_EQ(CommonHint::g_text, c.dialog) << "gold " << c.gold;
    }
    player.m_vipLevel = 3;
    player.m_gold = 1000;
    panel->ButtonOnClick();
    ASSERT_TRUE(CommonHint::g_rightEvent);
    // Runs the dialog's confirming action. The total of one request also proves that the clicks in
    // the cases above sent none.
    CommonHint::g_rightEvent();
    EXPECT_EQ(Sent<ProtoNetWorkMessage::c2gs_buy_fund>(sent, 28009).size(), 1u);
    EXPECT_FALSE(fund->isBuy()) << "the server's variant says when it is bought";
}

TEST_F(RewardPanelsTest, PointCard_BoughtLeftCardClaims_UnboughtRightCardSendsNothing) {
    SentFrames sent;
    ASSERT_TRUE(sent.connected());
    Build({Row(18, 18, "")});
    auto* card =
        ActivityManager::instance().GetActivityAs<PointCardActivityDataBase>(eActivityType::MonthCard);
    ASSERT_NE(card, nullptr);
    // The left card is bought and not yet received, the right one not bought, so the two buttons
    // take different roads on one page.
    card->m_isBuy = true;
    card->m_isReceive = false;
    card->m_isBuy2 = false;
    card->m_gold = 30;
    card->m_gold2 = 98;
    // The shipped price text is used here, because the wording of the finished line is what is
    // being checked.
    LanguageManager::instance().m_language.InsertOrAssign(902124, ShippedText(902124));
    auto* panel = Panel<PointCardActivityPanel>();
    ASSERT_NE(panel, nullptr);
    panel->Init(card);
    // Each card's price reads as one line with its word, not a figure over a stray 购买.
    EXPECT_EQ(Text(panel->m_leftPrice), "价格 30元");
    EXPECT_EQ(Text(panel->m_rightPrice), "价格 98元");
    EXPECT_EQ(Text(panel->m_leftButtonText), "take");
    // Two cards side by side: the unbought one's button names the card it buys.
    EXPECT_EQ(Text(panel->m_rightButtonText), "buy big card");
    panel->Button1OnClick();
    panel->Button2OnClick();
    // Both buttons were clicked, but only the bought left card, type 1, sends a claim for the
    // daily gold.
    const auto claims = Sent<ProtoNetWorkMessage::c2gs_get_time_card_daily_gold>(sent, 21012);
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_EQ(claims[0].type(), 1);
    EXPECT_FALSE(panel->m_leftButton->isEnabled());
    // The flag is set before the panel is told, since the panel redraws from the card's data: the
    // caption turns to "taken" and the button stays disabled.
    card->m_isReceive = true;
    panel->PointCardReceiveSuccess(1);
    EXPECT_EQ(Text(panel->m_leftButtonText), "taken");
    EXPECT_FALSE(panel->m_leftButton->isEnabled());
}

// The single card's page names the card above what it gives, as the two month cards do.
TEST_F(RewardPanelsTest, PointCard_TheYearCardNamesItselfOverItsAmounts) {
    Build({Row(20, 20, "")});
    auto* card =
        ActivityManager::instance().GetActivityAs<PointCardActivityDataBase>(eActivityType::YearCard);
    ASSERT_NE(card, nullptr);
    auto* panel = Panel<PointCardActivityPanel>();
    ASSERT_NE(panel, nullptr);
    panel->Init(card);
    // The name is looked up by its path in the layout, so renaming that object breaks this test.
    Engine::Transform* name = panel->transform()->Find("Year/Name");
    ASSERT_NE(name, nullptr);
    // The same panel serves both kinds of card and shows just the half that fits the activity.
    EXPECT_TRUE(panel->transform()->Find("Year")->sceneObject()->active());
    EXPECT_FALSE(panel->transform()->Find("Month")->sceneObject()->active());
    EXPECT_EQ(name->sceneObject()->GetComponent<Engine::UI::Label>()->text(), "至尊年卡");
    EXPECT_EQ(Text(panel->m_buttonText), "buy");
}

TEST_F(RewardPanelsTest, CDKey_TheCodeIsSentTrimmedAndTheInputEmptied) {
    SentFrames sent;
    ASSERT_TRUE(sent.connected());
    auto* panel = Panel<CDKeyActivityPanel>();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->m_input);
    // Blanks in front, and a space and a tab behind, must both be cut off, while the letter case
    // inside stays as typed.
    panel->m_input->set_value("  AB12cd \t");
    panel->ButtonOnClick();
    const auto codes = Sent<ProtoNetWorkMessage::c2gs_cdk_code>(sent, 32008);
    ASSERT_EQ(codes.size(), 1u);
    EXPECT_EQ(codes[0].id(), "AB12cd");
    // Emptied by the click itself; no reply has been played in at this point.
    EXPECT_EQ(panel->m_input->value(), "");
}

TEST_F(RewardPanelsTest, NewServiceLogin_ClaimableMadeUpAndOutOfReachDays) {
    GlobalVariableDef global;
    global.m_id = 1;
    // Comma and semicolon both separate here, which gives one flat list: 10 for day 1, 20 for day
    // 2 and 30 for day 3. A day past its end costs 0.
    global.m_repairLogin = "10,20;30";
    Load(GlobalVariableDefManagerInstance::instance(), std::vector<GlobalVariableDef>{global});
    Prizes(7);
    // Shown, so that its tab is the window's first: the open-server entry's tab, first otherwise,
    // would hand the window over to the open-server window.
    ActivityDef row = Row(1, 1, "1;2;3;4;5;6;7");
    row.m_alwaysShow = 1;
    Build({row});
    auto* login = ActivityManager::instance().GetActivityAs<NewServiceLoginActivityData>(
        eActivityType::NewServiceLogin);
    ASSERT_NE(login, nullptr);
    EXPECT_EQ(login->GetGold(1), 10);
    EXPECT_EQ(login->GetGold(2), 20);
    EXPECT_EQ(login->GetGold(3), 30);
    EXPECT_EQ(login->GetGold(4), 0);
    // Bit n stands for day n, so days 1, 2 and 4 are logged in. loginNum is then 4, the latest day
    // reached, and not 3, the number of bits.
    ActivityManager::instance().SetNewServiceState((1 << 1) | (1 << 2) | (1 << 4));
    ASSERT_EQ(login->loginNum(), 4);
    auto* panel = Panel<NewServiceLoginActivityPanel>();
    ASSERT_NE(panel, nullptr);
    panel->Init(login);
    Frames(2);
    ASSERT_GE(panel->m_prizes.size(), 7u);
    std::map<int, NewServiceLoginPrizeItem*> rows;
    // Rows with index 0 hold no prize and are left out. The references are checked for null as
    // well.
    for (const auto& ref : panel->m_prizes)
        if (ref && ref->prizeIndex() != 0)
            rows[ref->prizeIndex()] = ref.Get();
    // Days logged in can be claimed, even after the gap on day 3.
    for (int index : {1, 2, 4}) {
        EXPECT_EQ(Text(rows[index]->m_prize), "claim") << index;
        EXPECT_TRUE(rows[index]->m_button->isEnabled()) << index;
    }
    // Day 3 lies before the latest login but was missed, so it can be made up, and the row shows
    // the price from GetGold(3).
    EXPECT_EQ(Text(rows[3]->m_prize), "make up");
    EXPECT_TRUE(rows[3]->m_numberText->sceneObject()->active());
    EXPECT_EQ(Text(rows[3]->m_numberText), "30");
    // Days after the fourth have not come yet: neither a claim nor making up is offered.
    for (int index : {5, 6, 7}) {
        EXPECT_EQ(Text(rows[index]->m_prize), "not yet") << index;
        EXPECT_FALSE(rows[index]->m_button->isEnabled()) << index;
    }
}

// The open time pushed again (world variant 10) while the window shows an activity's buttons and
// prize rows: the rows' countdowns and the buttons' reminders go on reading the registry's own
// objects, and nothing they hold was freed (the sanitizer build turns a freed one into a failure).
TEST_F(RewardPanelsTest, RepeatedOpenTime_WhileTheWindowShowsItsRows_TheyKeepLiveActivities) {
    Prizes(2);
    ActivityDef online = Row(4, 4, "1;2");
    online.m_alwaysShow = 1;
    ActivityDef gift = Row(11, 11, "1;2");
    gift.m_alwaysShow = 1;
    Build({online, gift});
    // Gives the online activity a running time before its rows are shown; none of its prizes is
    // taken.
    ActivityManager::instance().SetOnlineTime(30);
    ActivityManager::instance().SetOnlinePrizeState(0);
    ASSERT_NE(Panel<ActivityPanelBase>(), nullptr);
    UIRewardActivity* window = ui().GetUI<UIRewardActivity>();
    ASSERT_NE(window, nullptr);
    Frames(5);
    // The online activity picked in the column, as a tap on its button does.
    for (RewardActivityButton* button :
         window->sceneObject()->GetComponentsInChildren<RewardActivityButton>(true))
        if (button->data() && button->data()->m_id == 4)
            button->ButtonOnClick();
    Frames(5);
    // Raw pointers to rows and buttons are kept from before the push on purpose: the same objects
    // are used and compared after it.
    const auto rows = window->sceneObject()->GetComponentsInChildren<ActivityPrizeItem>(false);
    const auto buttons = window->sceneObject()->GetComponentsInChildren<RewardActivityButton>(false);
    ASSERT_FALSE(rows.empty())
        << window->sceneObject()->GetComponentsInChildren<ActivityPrizeItem>(true).size();
    ASSERT_FALSE(buttons.empty());
    ProtoNetWorkMessage::gs2c_variant_data_set push;
    push.set_variant_type(VariantFanOut::kWorld);
    auto* openTime = push.add_variant_list();
    openTime->set_index(10);
    openTime->set_value(1);
    // Sent twice with the same value, so a push that finds activities already there is covered
    // more than once.
    for (int round = 0; round < 2; ++round) {
        VariantFanOut::Dispatch(push);
        Frames(5);
        // Reminder and the event below make buttons and rows read their activity again, which is
        // where a pointer to a replaced object would be used.
        for (RewardActivityButton* button : buttons)
            button->Reminder();
        UIEM::instance().OnEvent<std::int32_t>(UIEventEnum::ActivityRewardStateChange, 4);
        Frames(2);
    }
    // The pointers must be identical to the registry's; an equal copy would miss later state
    // changes.
    for (ActivityPrizeItem* row : rows)
        if (row->m_activityData)
            EXPECT_EQ(row->m_activityData,
                      ActivityManager::instance().GetActivity(row->m_activityData->m_id));
    for (RewardActivityButton* button : buttons)
        if (button->data())
            EXPECT_EQ(button->data(), ActivityManager::instance().GetActivity(button->data()->m_id));
}

TEST_F(RewardPanelsTest, Ranking_AsksTheServerOnEveryOtherShowing) {
    SentFrames sent;
    ASSERT_TRUE(sent.connected());
    Prizes(2);
    Build({Row(34, 34, "1;2")});
    ActivityDataBase* ranking = ActivityManager::instance().GetActivity(eActivityType::WingRanking);
    ASSERT_NE(ranking, nullptr);
    auto* panel = Panel<RankingActivityPanel>();
    ASSERT_NE(panel, nullptr);
    // Three showings in a row send two requests: the first and the third ask, the second does not.
    panel->Init(ranking);
    panel->Init(ranking);
    panel->Init(ranking);
    const auto asks = Sent<ProtoNetWorkMessage::c2gs_rank_reward_info>(sent, 28007);
    ASSERT_EQ(asks.size(), 2u);
    EXPECT_EQ(asks[0].id(), 34);
}

TEST_F(RewardPanelsTest, Ranking_EveryRankSaysWhoHoldsItOrThatNoOneDoes) {
    LanguageManager::instance().m_language.InsertOrAssign(901916, "no one yet");
    LanguageManager::instance().m_language.InsertOrAssign(901910, "held by {0}");
    // Rank 1 shows the bare name, while rank 3 puts it into the "held by {0}" text. An empty
    // holder gives the same text at either rank tested.
    const struct {
        std::int32_t rank;
        const char* holder;
        const char* shown;
    } cases[] = {
        {1, "", "no one yet"},  // the first rank was a blank line when no one held it
        {1, "Ao Tian", "Ao Tian"},
        {2, "", "no one yet"},
        {3, "Bai Yu", "held by Bai Yu"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RankingPrizeItem::HolderText(c.rank, c.holder), c.shown) << c.rank << " " << c.holder;
}

TEST_F(RewardPanelsTest, Exchange_CountTexts) {
    // The first number is what the player has, the second what is needed. With too few, the need
    // turns red; with enough, both turn green.
    EXPECT_EQ(ExchangePrizeItem::CostText(3, 5), "[ffffff]3[-]/[ff0000]5[-]");
    EXPECT_EQ(ExchangePrizeItem::CostText(5, 5), "[00ff00]5[-]/[00ff00]5[-]");
    // A counter at zero is red as a whole; above zero it is white.
    EXPECT_EQ(ExchangePrizeItem::CounterText(0, 3), "[ff0000]0/3[-]");
    EXPECT_EQ(ExchangePrizeItem::CounterText(2, 3), "[ffffff]2/3[-]");
}

TEST_F(RewardPanelsTest, TurntableAndPray_CompanionRowsBuildTheirClassesAndTheWindowHostsTheirPages) {
    ActivityDef pray = Row(709, 709, "");
    pray.m_des = "pray here";
    Prizes(3);
    Build({pray, Row(25, 25, "1;2"), Row(26, 26, "1;2;3")});
    ActivityManager& manager = ActivityManager::instance();
    // The factory makes no pray activity from its row; one registered from outside is a pray page.
    EXPECT_EQ(manager.GetActivity(709), nullptr);
    auto registered = std::make_shared<PrayActivityData>();
    // The row is given directly, since the table's own row made no activity. The name comes from
    // m_des and not from a text id.
    registered->Construct(&pray);
    ASSERT_TRUE(manager.Register(registered));
    auto* prayActivity = dynamic_cast<PrayActivityData*>(manager.GetActivity(709));
    ASSERT_NE(prayActivity, nullptr);
    EXPECT_EQ(prayActivity->name(), "pray here");
    EXPECT_EQ(prayActivity->panelType(), eActivityPanelType::Pray);
    auto* ranking = manager.GetActivityAs<TurntableRankingActivityData>(eActivityType::TurntableRanking);
    auto* counted = manager.GetActivityAs<TurntableCountActivityData>(eActivityType::TurntableCount);
    ASSERT_NE(ranking, nullptr);
    ASSERT_NE(counted, nullptr);
    EXPECT_TRUE(counted->isHaveCountdown());
    EXPECT_EQ(counted->panelType(), eActivityPanelType::RewardUsual);

    // The draw count reaches the turntable, raising its change, and the count activity's prizes.
    auto turntable = std::make_shared<TurntableActivityData>();
    // This row is not among those given to Build, so the turntable exists only through the
    // Register call below.
    ActivityDef wheel = Row(13, 13, "");
    turntable->Construct(&wheel);
    ASSERT_TRUE(manager.Register(turntable));
    int changes = 0;
    // Counts the turntable's change, to show that one draw count raises it once although two
    // activities take the value.
    UIEM::instance().AddEvent(UIEventEnum::TurntableCountOrRankingChange, this, &changes, [&] { ++changes; });
    manager.SetTurntableCountState(2);
    EXPECT_EQ(turntable->count, 2);
    EXPECT_EQ(counted->count, 2);
    EXPECT_EQ(changes, 1);
    // The prizes have the conditions 1, 2 and 3, so a count of 2 reaches the second prize but not
    // the third.
    EXPECT_EQ(counted->GetActivityPrizeData(2)->prizeState(), S::Can);
    EXPECT_EQ(counted->GetActivityPrizeData(3)->prizeState(), S::Not);

    auto* prayPage = Panel<PrayPanel>();
    ASSERT_NE(prayPage, nullptr);
    UIRewardActivity* window = ui().GetUI<UIRewardActivity>();
    RewardActivity* body = window->sceneObject()->GetComponentInChildren<RewardActivity>(true);
    ASSERT_NE(body, nullptr);
    // The page found by searching the window must be the same object the window's body hands out
    // for that panel type.
    EXPECT_EQ(body->GetActivityPanel(eActivityPanelType::Pray), prayPage);
    EXPECT_NE(prayPage->m_CoinObj.Get(), nullptr);
    EXPECT_NE(prayPage->m_GoldObj.Get(), nullptr);
    auto* wheelPage =
        dynamic_cast<TurntableActivityPanel*>(body->GetActivityPanel(eActivityPanelType::Turntable));
    ASSERT_NE(wheelPage, nullptr);
    EXPECT_EQ(wheelPage->m_prop.size(), 10u);
    EXPECT_NE(wheelPage->m_onceButton.Get(), nullptr);
    EXPECT_NE(wheelPage->m_prizeGrid.Get(), nullptr);
    EXPECT_EQ(wheelPage->m_prize.size(), 1u);
}

// The rebate tab holds the open-server entry, which has no reward data of its own: its button
// takes the entry's name, not the one the button showed on the tab before, and being the tab's
// first entry it opens the open-server window in the reward window's place.
TEST_F(RewardPanelsTest, OpenServerEntry_TakesItsOwnName_AndOpensItsWindow) {
    LanguageManager::instance().m_language.InsertOrAssign(301200001, "open server");
    LanguageManager::instance().m_language.InsertOrAssign(731101, "login gift");
    Prizes(2);
    ActivityDef gift = Row(11, 11, "1;2");
    gift.m_name = 731101;
    gift.m_alwaysShow = 1;
    Build({gift});
    ASSERT_NE(Panel<ActivityPanelBase>(), nullptr);
    UIRewardActivity* window = ui().GetUI<UIRewardActivity>();
    ASSERT_NE(window, nullptr);
    Frames(5);
    // Searches active objects only, so it gives the buttons that show at the moment of the call.
    const auto shownButtons = [window] {
        return window->sceneObject()->GetComponentsInChildren<RewardActivityButton>(false);
    };
    // The gift is the only entry on the first tab, so any later change of label happens on this
    // one button.
    ASSERT_EQ(shownButtons().size(), 1u);
    EXPECT_EQ(Text(shownButtons()[0]->m_label), "login gift");
    // The flag is static and may be left over from elsewhere; it must start as false for the check
    // below to mean anything.
    UIOpenServerActivity::IsOpenByRewardActivity = false;
    RewardActivityTabButton* rebate = nullptr;
    for (RewardActivityTabButton* tab :
         window->sceneObject()->GetComponentsInChildren<RewardActivityTabButton>(false))
        if (tab->type() == eActivityTabType::RebateActivity)
            rebate = tab;
    ASSERT_NE(rebate, nullptr) << "the open-server entry's tab shows";
    // Taken before the tab is clicked, because afterwards the window is inactive and a search for
    // shown buttons would come back empty.
    const auto buttons = shownButtons();
    rebate->ButtonOnClick();
    Frames(2);
    ASSERT_EQ(buttons.size(), 1u);
    // The same button object, now with the open-server entry's name instead of "login gift".
    EXPECT_EQ(Text(buttons[0]->m_label), "open server");
    EXPECT_TRUE(UIOpenServerActivity::IsOpenByRewardActivity);
    EXPECT_FALSE(window->sceneObject()->active()) << "the open-server window takes its place";
    // Put back, as the static flag would otherwise stay true for later tests.
    UIOpenServerActivity::IsOpenByRewardActivity = false;
}

}  // namespace
