/*
 * Tests UIHelper from two sides: the strings it builds for costs, states and durations, and the
 * hints and windows it opens. The string tests compare exact output, colour tags included. The
 * hint tests call a helper, read the shared CommonHint fields and then invoke the stored button
 * handler as if it were pressed, checking which window opens or which request is sent. Those
 * fields are static, so the hint fixture resets them before and after each test.
 */
#include "HelpersTestSupport.h"

#include "config/ItemDefManager.h"
#include "config/TableWriter.h"
#include "config/eConstDefine.h"
#include "config/tables/GlobalTunables.h"
#include "config/tables/PaymentShops.h"
#include "core/GameGlobalData.h"
#include "helpers/UIHelper.h"
#include "items/tips/UIGoodsTips.h"
#include "login/StoreReviewMgr.h"
#include "pay/DailyPayData.h"
#include "pay/UIDailyPay.h"
#include "pay/UIFirstPay.h"
#include "pay/UIVipPrepaid.h"
#include "pay/VIPHelper.h"
#include "platform/TestWorld.h"
#include "protocol/block_17xxx.pb.h"
#include "shop/QuickBuyController.h"
#include "ui/framework/UIEventManager.h"
#include "ui/widgets/UICommonHint.h"
#include "world/player/PlayerData.h"

namespace {

// Adds nothing to the base; the separate name keeps these tests apart from those that need
// windows.
class UIHelperTest : public HelpersTest {};

TEST_F(UIHelperTest, CostColoursAndCompactNumbers) {
    // The argument order differs between the helpers. GetEnoughMoney takes the cost first, so
    // 20000 against 15000 owned is red. GetCost takes the owned amount first, so 3 of 5 is red.
    // Equal amounts are green in both.
    EXPECT_EQ(UIHelper::GetEnoughMoney(1500, 1500), "[09E127]1500/1500[-]");
    EXPECT_EQ(UIHelper::GetEnoughMoney(20000, 15000), "[ff0000]2万/1.5万[-]");
    EXPECT_EQ(UIHelper::GetCost(3, 5), "[ff0000]3/5[-]");
    EXPECT_EQ(UIHelper::GetCost(5, 5), "[09E127]5/5[-]");
    GameGlobalData::instance().playerData().m_bindCoin = 123456;
    // The unit 万 is 10000, so 123456 is 12.3456 and is cut to 12.34; rounding would give 12.35.
    EXPECT_EQ(UIHelper::GetBindCoin(true), "12.34万");
    EXPECT_EQ(UIHelper::GetBindCoin(false), "123456");
    EXPECT_EQ(UIHelper::GetEnoughCoin(100), "[09E127]100/12.34万[-]");
    // No item row 77 is loaded, and the result is an empty string, not a text with a zero count.
    EXPECT_EQ(UIHelper::GetItem(77, 1), "");
}

TEST_F(UIHelperTest, WordsAndDurations) {
    // Only the duration units get texts, so the state names below appear as their ids.
    Text(1011176, "h");
    Text(1011526, "m");
    Text(1011377, "s");
    Text(70128, "d");
    // State 1 appears twice with different results: the flag turns it green, and without the flag
    // it is red.
    EXPECT_EQ(UIHelper::GetServerState(1, true), "[00ff00]5500010[-]");
    EXPECT_EQ(UIHelper::GetServerState(1000, false), "[cccccc]5500012[-]");
    EXPECT_EQ(UIHelper::GetServerState(7, false), "[00A7FF]1010707[-]");
    EXPECT_EQ(UIHelper::GetServerState(1, false), "[ff6666]5500014[-]");
    // 3661 seconds are 3600 + 60 + 1. The day part is left out when it is zero, while hours,
    // minutes and seconds stay, as "0h0m0s" shows.
    EXPECT_EQ(UIHelper::ChangeTime(std::int64_t{3661}, false), "1h1m1s");
    // The flag says that the input is in milliseconds: 90061000 / 1000 = 90061, which is one day
    // of 86400 seconds plus 3661.
    EXPECT_EQ(UIHelper::ChangeTime(std::int64_t{90061000}, true), "1d1h1m1s");
    EXPECT_EQ(UIHelper::ChangeTime(0.0f, false), "0h0m0s");
}

}  // namespace

namespace {

class UIHelperHintTest : public HelpersTest {
protected:
    void SetUp() override {
        HelpersTest::SetUp();
        // Reset here as well as in TearDown, so that hints raised by tests outside this fixture
        // cannot leak in.
        CommonHint::ResetShared();
        UIEM::instance().AddEvent<std::string>(UIEventEnum::NewMessage, this, nullptr,
                                               [this](const std::string& t) { messages.push_back(t); });
    }
    void TearDown() override {
        UIEM::instance().RemoveEvent<std::string>(UIEventEnum::NewMessage, this, nullptr);
        CommonHint::ResetShared();
        HelpersTest::TearDown();
    }
    // A window counts as open when the manager has an instance of its type.
    template <class W>
    static bool IsOpen() {
        return UIManager::instance().GetUI<W>() != nullptr;
    }
    // Loads VIP levels 0 to count - 1, so the highest level is one less than the argument.
    static void VipRows(int count) {
        TableWriter w;
        for (int i = 0; i < count; ++i) {
            VipDef row;
            row.m_money = i * 100;
            row.m_viplevel = i;
            row.SavePublicData(w);
        }
        VipDefManagerInstance::instance().LoadBytes(w.Take());
    }
    Engine::TestWorld world;
    std::vector<std::string> messages;
};

TEST_F(UIHelperHintTest, ShortageHintsAndTheirButtons) {
    UIHelper::ShowNoCoin();
    EXPECT_EQ(CommonHint::g_type, HintType::Center | HintType::Text);
    EXPECT_EQ(CommonHint::g_text, "70052");
    EXPECT_EQ(CommonHint::g_centerLabel, "70001");
    ASSERT_TRUE(CommonHint::g_centerEvent);
    CommonHint::g_centerEvent();
    // The centre button only dismisses the hint: the window object still exists and is merely no
    // longer shown.
    EXPECT_FALSE(UIManager::instance().GetUI<UICommonHint>()->m_isShow);

    UIHelper::ShowNoGold();
    EXPECT_EQ(CommonHint::g_type, HintType::Both | HintType::Text);
    EXPECT_EQ(CommonHint::g_text, "100016");
    EXPECT_EQ(CommonHint::g_leftLabel, "70002");
    EXPECT_EQ(CommonHint::g_rightLabel, "100032");
    CommonHint::g_rightEvent();  // recharge: nothing on offer, so the VIP prepaid page
    ASSERT_TRUE(IsOpen<UIVipPrepaid>());
    // The page opens on its prepaid side; the VIP hint in the next test leads to the privilege
    // side of the same window.
    EXPECT_EQ(UIManager::instance().GetUI<UIVipPrepaid>()->showType(), VIPShowType::Prepaid);
}

TEST_F(UIHelperHintTest, GoVip_AtTheHighestLevelOnlyANote) {
    VipRows(4);  // levels 0 to 3
    // Level 3 is the last row, so there is nothing higher to offer and the hint has just a centre
    // button. At level 2 the same call gives a right button that opens the page.
    GameGlobalData::instance().playerData().m_vipLevel = 3;
    UIHelper::ShowGoVip();
    EXPECT_EQ(CommonHint::g_text, "902341");
    EXPECT_EQ(CommonHint::g_type, HintType::Center | HintType::Text);
    EXPECT_FALSE(IsOpen<UIVipPrepaid>());
    GameGlobalData::instance().playerData().m_vipLevel = 2;
    UIHelper::ShowGoVip();
    EXPECT_EQ(CommonHint::g_text, "300001003");
    CommonHint::g_rightEvent();
    ASSERT_TRUE(IsOpen<UIVipPrepaid>());
    EXPECT_EQ(UIManager::instance().GetUI<UIVipPrepaid>()->showType(), VIPShowType::Privilege);
}

TEST_F(UIHelperHintTest, RechargeWindowChoice) {
    struct Case {
        // Tells whether first recharge data exists at all; when it is false, the state below is
        // not used.
        bool firstPay;
        FistPayPrizeState_Type state;
        bool dailyTurn;
        const char* opens;
    };
    // The daily page wins whenever it has its turn, even over a first recharge that can be
    // claimed. The first recharge page needs its data and the state Can; everything else falls
    // back to the VIP page.
    const Case cases[] = {
        {false, FistPayPrizeState_Type::Cant, false, "vip"},
        {true, FistPayPrizeState_Type::Can, false, "first"},
        {true, FistPayPrizeState_Type::Yet, false, "vip"},  // first recharge already rewarded
        {true, FistPayPrizeState_Type::Can, true, "daily"},
        {false, FistPayPrizeState_Type::Cant, true, "daily"},
    };
    for (const Case& c : cases) {
        // Windows of the previous case are closed and the world steps once, so that the check
        // below sees only what this case opens.
        UIManager::instance().DelAllUI();
        world.Step();
        auto& vip = VIPHelper::instance();
        vip.m_firstPay.reset();
        if (c.firstPay) {
            vip.m_firstPay = std::make_unique<FirstPayData>();
            vip.m_firstPay->data = std::make_shared<FirstPayManager::FirstPayData>();
            vip.m_firstPay->prizeState = c.state;
        }
        DailyPayData::MyTurn = c.dailyTurn;
        UIHelper::OpenRechargeWnd();
        const std::string opened = IsOpen<UIFirstPay>()     ? "first"
                                   : IsOpen<UIDailyPay>()   ? "daily"
                                   : IsOpen<UIVipPrepaid>() ? "vip"
                                                            : "none";
        EXPECT_EQ(opened, c.opens) << c.firstPay << static_cast<int>(c.state) << c.dailyTurn;
    }
    // Store review: always the prepaid page, except through the form that does not ask.
    UIManager::instance().DelAllUI();
    world.Step();
    // The last case left the daily turn switched on, so it is the review flag alone that leads to
    // the prepaid page here.
    StoreReviewMgr::IsInReview = true;
    UIHelper::OpenRechargeWnd();
    EXPECT_TRUE(IsOpen<UIVipPrepaid>());
    EXPECT_FALSE(IsOpen<UIDailyPay>());
    UIGoodsTips* back = UIManager::instance().OpenUI<UIGoodsTips>();
    UIHelper::OpenRechargeWnd<UIGoodsTips>(true);
    ASSERT_TRUE(IsOpen<UIDailyPay>());
    // The window named in the template argument becomes the related parent of the page that opens.
    EXPECT_EQ(UIManager::instance().RelevanParentOf(UIManager::instance().GetUI<UIDailyPay>()), back);
    // This flag is static and would otherwise steer recharge calls in later tests.
    StoreReviewMgr::IsInReview = false;
}

TEST_F(UIHelperHintTest, QuickBuy_CountsAndRefusals) {
    SentFrames sent;
    ASSERT_TRUE(sent.connected());
    ConstDefineDef coin;
    // This row makes item 555 the coin supplement, which is what the first purchase below asks
    // for.
    coin.m_id = static_cast<int>(eConstDefine::CoinSupplement);
    coin.m_value_int = 555;
    TableWriter cw;
    coin.SavePublicData(cw);
    ConstDefineDefManagerInstance::instance().LoadBytes(cw.Take());
    TableWriter iw;
    for (auto [id, sell] : {std::pair{80000006, 100}, std::pair{4321, 7}}) {
        ItemDef row;
        row.m_id = id;
        row.m_sellprice = sell;
        row.SavePublicData(iw);
    }
    ItemDefManagerInstance::instance().LoadBytes(iw.Take());

    // A shortage of coins is answered with the plain message 70052. No hint with a buy button is
    // raised.
    UIHelper::QuickToBuy(555, "coins", 10, 0);
    EXPECT_EQ(messages, std::vector<std::string>{"70052"});
    EXPECT_FALSE(CommonHint::g_rightEvent);

    struct Case {
        int itemId, need, have, expected;
    };
    // Item 80000006 is counted by its sell price: a need of 250 at 100 each is 2.5, rounded up to
    // 3. Item 4321 is counted by pieces: 12 needed less 5 owned is 7. Its price, also 7, plays no
    // part, since dividing by it would give 1.
    for (const Case c : {Case{80000006, 250, 0, 3}, Case{4321, 12, 5, 7}}) {
        UIHelper::QuickToBuy(c.itemId, "short", c.need, c.have);
        EXPECT_EQ(CommonHint::g_type, HintType::Exit | HintType::Both | HintType::Text);
        EXPECT_EQ(CommonHint::g_leftLabel, "300001009");
        // The right button stores the count and asks the server for the item. The frame is cleared
        // afterwards so that the next round finds just its own.
        CommonHint::g_rightEvent();
        EXPECT_EQ(QuickBuyController::needNum, c.expected) << c.itemId;
        EXPECT_EQ(sent.Only<ProtoNetWorkMessage::c2gs_get_single_shop_item>(17031).item_id(), c.itemId);
        sent.Clear();
    }
    UIHelper::QuickToBuy(4321, "look", 1, 0);
    // The left button shows the item's tips on the client and sends nothing.
    CommonHint::g_leftEvent();
    ASSERT_TRUE(IsOpen<UIGoodsTips>());
    EXPECT_EQ(UIManager::instance().GetUI<UIGoodsTips>()->m_localItem->ItemID(), 4321);
    EXPECT_TRUE(sent.Frames().empty());

    // Priced by its sell value: without one nothing is asked rather than a division by zero.
    ItemDef unpriced;
    // The sell price keeps its default, so this row has no price to divide the need by.
    unpriced.m_id = 80000006;
    TableWriter uw;
    unpriced.SavePublicData(uw);
    ItemDefManagerInstance::instance().LoadBytes(uw.Take());
    // The loop left 7 in this static, so it must be zeroed for the final check to prove that
    // nothing was stored.
    QuickBuyController::needNum = 0;
    UIHelper::QuickToBuy(80000006, "short", 250, 0);
    CommonHint::g_rightEvent();
    EXPECT_TRUE(sent.Frames().empty());
    EXPECT_EQ(QuickBuyController::needNum, 0);
}

}  // namespace
