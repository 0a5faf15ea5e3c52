#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "PayTestSupport.h"
#include "config/ActivityDefManager.h"
#include "config/ActivityPrizeDefManager.h"
#include "config/LanguageManager.h"
#include "config/tables/Activities.h"
#include "items/model/Prop.h"
#include "pay/DailyPay.h"
#include "pay/DailyPayData.h"
#include "pay/FirstPay.h"
#include "pay/FirstPayData.h"
#include "pay/OnePayData.h"
#include "pay/OnePayInterface.h"
#include "pay/RechargeAwardProcessers.h"
#include "pay/UIDailyPay.h"
#include "pay/UIFirstPay.h"
#include "pay/UIOnePay.h"
#include "pay/UIVipPrepaid.h"
#include "pay/VIPHelper.h"
#include "platform/ui/Button.h"
#include "platform/ui/Sprite.h"
#include "protocol/block_27xxx.pb.h"
#include "ui/hud/UIMain.h"
#include "ui/widgets/UICommonHint.h"

namespace {

using ProtoNetWorkMessage::GameCode;
namespace P = ProtoNetWorkMessage;

class RechargeWindowTest : public PayTest {
protected:
    void SetUp() override {
        StartPay({"UIFirstPay", "UIDailyPay", "UIOnePay", "UIMain"});
        if (HasFatalFailure())
            return;
        CommonHint::ResetShared();
        DebugHelper::m_debugError = true;
        Rows({{1, 0, 1}, {6, 0, 6}, {30, 0, 30}}, {{1, "p1"}, {6, "p6"}, {30, "p30"}});
        PayList({{1, 0, 1, 10}, {6, 0, 6, 60}, {30, 0, 30, 300}});
    }
    void TearDown() override {
        CommonHint::ResetShared();
        PayTest::TearDown();
    }
    template <class W>
    static bool IsOpen() {
        const W* w = UIManager::instance().GetUI<W>();
        return w && w->m_isShow;
    }
    template <class C, class W>
    C* Content() {
        UIManager::instance().OpenUI<W>();
        Frames(4);
        W* w = UIManager::instance().GetUI<W>();
        return w ? w->sceneObject()->template GetComponentInChildren<C>(true) : nullptr;
    }
    // A first-recharge tier in the given state over a 6-yuan configuration.
    static void Tier(FistPayPrizeState_Type state, int price = 6) {
        P::gs2c_get_first_pay_award config;
        config.set_price(price);
        config.set_gold_num(60);
        FirstPayManager::instance().GetFirstPayData(&config);
        auto tier = std::make_unique<FirstPayData>();
        tier->prizeState = state;
        VIPHelper::instance().m_firstPay = std::move(tier);
    }
};

// Yet: disabled, no text image; Can and Cant: the buy-or-claim image, the effect only in Can; the
// button's word says which, and the price and the gold stand with theirs.
TEST_F(RechargeWindowTest, FirstPay_ButtonStates) {
    for (const auto& [id, text] : {std::pair<int, const char*>{400099101, "首充{0}元"},
                                   {400099102, "可得{0}元宝"},
                                   {304701001, "前往充值"},
                                   {80044, "领取"},
                                   {70131, "已领取"}})
        LanguageManager::instance().m_language.InsertOrAssign(id, text);
    Tier(FistPayPrizeState_Type::Cant);
    FirstPay* content = Content<FirstPay, UIFirstPay>();
    ASSERT_NE(content, nullptr);
    struct Case {
        FistPayPrizeState_Type state;
        const char* sprite;
        bool enabled, effect;
        const char* caption;
    };
    for (const Case c : {Case{FistPayPrizeState_Type::Can, "Btn_Font2", true, true, "领取"},
                         Case{FistPayPrizeState_Type::Yet, "", false, true, "已领取"},
                         Case{FistPayPrizeState_Type::Cant, "Btn_Font2", true, false, "前往充值"}}) {
        SCOPED_TRACE(static_cast<int>(c.state));
        VIPHelper::instance().m_firstPay->prizeState = c.state;
        UIEM::instance().OnEvent(UIEventEnum::FirstPayBtnState);
        EXPECT_EQ(content->m_btnText->spriteName(), c.sprite);
        EXPECT_EQ(content->m_btn->GetComponent<Engine::UI::Button>()->isEnabled(), c.enabled);
        EXPECT_EQ(content->m_EffectInfos->active(), c.effect) << "Yet leaves the effect as it was";
        ASSERT_TRUE(content->m_btnCaption.Get()) << "the layout binds the button's word";
        EXPECT_EQ(content->m_btnCaption->text(), c.caption);
    }
    EXPECT_EQ(content->m_price->text(), "首充6元");
    EXPECT_EQ(content->m_goldnum->text(), "可得60元宝");
    // The tier gone: the window closes itself on the next refresh.
    VIPHelper::instance().m_firstPay.reset();
    UIEM::instance().OnEvent(UIEventEnum::FirstPayBtnState);
    EXPECT_FALSE(IsOpen<UIFirstPay>());
}

// Can: the claim for tier 1, and the daily recharge takes the window's place.
TEST_F(RechargeWindowTest, FirstPay_ClaimOpensDailyRecharge) {
    Tier(FistPayPrizeState_Type::Can);
    FirstPay* content = Content<FirstPay, UIFirstPay>();
    ASSERT_NE(content, nullptr);
    content->ButtonOnClick();
    const auto claims =
        SentOf<P::c2gs_get_first_pay_award>(*sent, static_cast<int>(GameCode::cmd_c2gs_get_first_pay_award));
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_EQ(claims[0].id(), 1);
    EXPECT_FALSE(IsOpen<UIFirstPay>());
    EXPECT_TRUE(IsOpen<UIDailyPay>());
}

// Cant with the 6-yuan item: a confirm whose left button only closes and whose right button
// orders that item by the payment road; without such an item, the recharge page.
TEST_F(RechargeWindowTest, FirstPay_BuyConfirmsThenOrders) {
    Text(70340, "buy {0} for {1}");
    Tier(FistPayPrizeState_Type::Cant);
    FirstPay* content = Content<FirstPay, UIFirstPay>();
    ASSERT_NE(content, nullptr);
    content->ButtonOnClick();
    EXPECT_EQ(CommonHint::g_type, HintType::Both | HintType::Text);
    EXPECT_EQ(CommonHint::g_text, "buy pay6 for 6");
    EXPECT_EQ(CommonHint::g_leftLabel, "70002");
    EXPECT_EQ(CommonHint::g_rightLabel, "300014");
    CommonHint::g_leftEvent();
    EXPECT_TRUE(Orders(GameCode::cmd_c2gs_recharge).empty());
    CommonHint::g_rightEvent();
    EXPECT_EQ(Orders(GameCode::cmd_c2gs_recharge), std::vector<int>{6});
    EXPECT_FALSE(Manager().CanOrder()) << "the first recharge holds the one-order flag too";

    Tier(FistPayPrizeState_Type::Cant, 7);
    UIEM::instance().OnEvent(UIEventEnum::FirstPayInit);
    EXPECT_EQ(content->PayInfo, nullptr);
    EXPECT_TRUE(Engine::Log::Contains("没有找到首冲档位信息price：7"));
    content->ButtonOnClick();
    ASSERT_TRUE(IsOpen<UIVipPrepaid>());
    EXPECT_EQ(UIManager::instance().GetUI<UIVipPrepaid>()->showType(), VIPShowType::Prepaid);
}

// The 100/300/600 table: which button shows, what is left to recharge and what a tap does.
TEST_F(RechargeWindowTest, DailyPay_ButtonsAndTaps) {
    DeliverCopy<NetWorkMessage::Processergs2c_daily_recharge_data>(
        DailyTable({{1, 100, "100,2,0"}, {2, 300, "300,1,0"}, {3, 600, "600,5,1"}}));
    DailyPay* content = Content<DailyPay, UIDailyPay>();
    ASSERT_NE(content, nullptr);
    EXPECT_EQ(DailyPayData::MaxLevel, 3);
    EXPECT_GE(Sent(static_cast<int>(GameCode::cmd_c2gs_daily_recharge_info)), 1);
    struct Case {
        int money, claimed;
        bool payShown;
        const char* rest;
        int claim;  // the level a tap claims, 0 for none
        bool opensVip;
    };
    for (const Case c : {Case{350, 0, false, "0", 1, false}, Case{350, 2, true, "250", 0, true},
                         Case{50, 0, true, "50", 0, true}, Case{700, 3, false, "0", 0, false}}) {
        SCOPED_TRACE(c.money * 10 + c.claimed);
        UIManager::instance().CloseUI<UIVipPrepaid>();
        sent->Clear();
        P::gs2c_daily_recharge_info info;
        info.set_daily_money(c.money);
        info.set_daily_reward_id(c.claimed);
        DeliverCopy<NetWorkMessage::Processergs2c_daily_recharge_info>(info);
        content->BtnRef();
        EXPECT_EQ(content->payBtn->active(), c.payShown);
        EXPECT_EQ(content->receiveBtn->active(), !c.payShown);
        EXPECT_EQ(content->restMoney->text(), c.rest);
        // The player reads either what is left or that the day's tier is reached, never "还需充值 0".
        EXPECT_EQ(content->restMoney->sceneObject()->activeInHierarchy(), c.payShown);
        EXPECT_EQ(content->m_doneLabel->sceneObject()->activeInHierarchy(), !c.payShown);
        if (!c.payShown)
            EXPECT_EQ(content->m_doneLabel->text(),
                      c.claimed == 3 ? "今日充值奖励已全部领取" : "今日充值已达成，请领取奖励");
        content->ButtonOnClick();
        const auto claims = SentOf<P::c2gs_daily_recharge_reward>(
            *sent, static_cast<int>(GameCode::cmd_c2gs_daily_recharge_reward));
        if (c.claim) {
            ASSERT_EQ(claims.size(), 1u);
            EXPECT_EQ(claims[0].daily_reward_id(), c.claim);
        } else {
            EXPECT_TRUE(claims.empty());
        }
        EXPECT_EQ(IsOpen<UIVipPrepaid>(), c.opensVip);
    }
}

// The window opened before the day's state has come shows no rewards yet; the reply that follows
// its request fills the slots of the level on show at once.
TEST_F(RechargeWindowTest, DailyPay_RewardsShowWithTheFirstDayState) {
    DeliverCopy<NetWorkMessage::Processergs2c_daily_recharge_data>(
        DailyTable({{1, 100, "100,2,0;101,3,0"}, {2, 300, "300,1,0"}}));
    DailyPay* content = Content<DailyPay, UIDailyPay>();
    ASSERT_NE(content, nullptr);
    const auto shown = [content] {
        std::vector<int> counts;
        for (const auto& slot : content->rewards)
            if (slot.Get() && slot->sceneObject()->active() && slot->prop())
                counts.push_back(slot->prop()->number());
        return counts;
    };
    EXPECT_TRUE(shown().empty());
    P::gs2c_daily_recharge_info info;
    info.set_daily_money(50);
    DeliverCopy<NetWorkMessage::Processergs2c_daily_recharge_info>(info);
    EXPECT_EQ(shown(), (std::vector<int>{2, 3}));
    EXPECT_EQ(content->restMoney->text(), "50");
}

void OneYuanRows(const std::string& awards) {
    ActivityDef activity;
    activity.m_iD = 37;
    activity.m_reward = "900";
    TableWriter a;
    activity.SavePublicData(a);
    ActivityDefManagerInstance::instance().LoadBytes(a.Take());
    ActivityPrizeDef prize;
    prize.m_id = 900;
    prize.m_awardItems = awards;
    TableWriter p;
    prize.SavePublicData(p);
    ActivityPrizeDefManagerInstance::instance().LoadBytes(p.Take());
}

// Slots by the player's sex (part 4; 2 for both), the label per state, the claim with order 1 and
// the window closed once the pack is taken.
TEST_F(RechargeWindowTest, OnePay_SlotsLabelAndClaim) {
    OneYuanRows("100,1,0,2;200,2,0,0;300,3,0,1");
    for (int sex : {1, 0}) {
        SCOPED_TRACE(sex);
        GameHelpers::playerInfo().m_sex = sex;
        OnePayData::instance().set_Bought(0);
        OnePayInterface* content = Content<OnePayInterface, UIOnePay>();
        ASSERT_NE(content, nullptr);
        EXPECT_EQ(content->m_arr[0]->prop().has_value(), true);
        EXPECT_EQ(content->m_arr[1]->prop().has_value(), sex == 0);
        EXPECT_EQ(content->m_arr[2]->prop().has_value(), sex == 1);
        EXPECT_EQ(content->m_button->text(), "70339");
        OnePayData::instance().set_Bought(1);
        EXPECT_EQ(content->m_button->text(), "80034");
        sent->Clear();
        content->Jump();
        const auto claims =
            SentOf<P::c2gs_get_active_award>(*sent, static_cast<int>(GameCode::cmd_c2gs_get_active_award));
        ASSERT_EQ(claims.size(), 1u);
        EXPECT_EQ(claims[0].id(), 37);
        EXPECT_EQ(claims[0].order(), 1);
        OnePayData::instance().set_Bought(3);
        EXPECT_EQ(content->m_button->text(), "80034") << "an unknown state changes nothing";
        EXPECT_TRUE(IsOpen<UIOnePay>());
        OnePayData::instance().set_Bought(2);
        EXPECT_FALSE(IsOpen<UIOnePay>());
    }
}

// The HUD button, where the main view's layout places it, stays while the pack is not taken; each
// refresh repositions the HUD grid.
TEST_F(RechargeWindowTest, OnePay_HudButtonHidesOnceTaken) {
    int grids = 0;
    UIEM::instance().AddEvent<int>(UIEventEnum::Ref_Grid, this, nullptr, [&](const int&) { ++grids; });
    ASSERT_NE(ui().OpenUI<UIMain>(), nullptr);
    Frames(8);
    OnPayButton* part = nullptr;
    for (Engine::SceneObject* r : Engine::SceneObject::Roots())
        if (!part)
            part = r->GetComponentInChildren<OnPayButton>(true);
    ASSERT_NE(part, nullptr);
    Engine::SceneObject* button = part->sceneObject();
    EXPECT_TRUE(button->active());
    EXPECT_GE(grids, 1) << "the button's own";
    grids = 0;
    OnePayData::instance().set_Bought(1);
    EXPECT_TRUE(button->active());
    OnePayData::instance().set_Bought(2);
    EXPECT_FALSE(button->active());
    EXPECT_EQ(grids, 2) << "one for each state change";
    UIEM::instance().RemoveEvent<int>(UIEventEnum::Ref_Grid, this, nullptr);
}

// The one-yuan purchase goes by the shared road: it holds the one-order flag, so neither it nor a
// recharge row can open a second order before the channel answers.
TEST_F(RechargeWindowTest, OnePay_BuyHoldsTheOneOrderFlag) {
    OneYuanRows("100,1,0");
    OnePayData::instance().set_Bought(0);
    OnePayInterface* content = Content<OnePayInterface, UIOnePay>();
    ASSERT_NE(content, nullptr);
    content->Jump();
    EXPECT_EQ(Orders(GameCode::cmd_c2gs_recharge), std::vector<int>{1}) << "the pay list's one-yuan item";
    EXPECT_FALSE(Manager().Paid(Manager().GetPayInfos(30)));
    content->Jump();
    EXPECT_EQ(Orders(GameCode::cmd_c2gs_recharge), std::vector<int>{1});
    Manager().ReleaseOrder();
    EXPECT_FALSE(Manager().Paid(Manager().GetPayInfos(30))) << "its reply has not come";
    OrderReply(1);
    Manager().ReleaseOrder();  // the channel's answer
    ASSERT_TRUE(Manager().Paid(Manager().GetPayInfos(30)));
    content->Jump();
    EXPECT_EQ(Orders(GameCode::cmd_c2gs_recharge), (std::vector<int>{1, 30}));
}

}  // namespace
