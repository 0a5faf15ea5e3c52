/*
 * Exercises the exp-ball feature from the data object up to the windows, on layouts read from the
 * data files and config tables built in memory. The fixture loads the items, texts and player
 * level; a test then puts balls in the bag, opens a window or feeds in a server message, and reads
 * back labels, active flags and the frames recorded in sent. The selected ball travels through the
 * static ExpBallPanel::m_SelectedItem, so it has to be set before the ball window opens. Tables,
 * player data and texts live in singletons, so a test loads its own rows before the step that
 * reads them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "config/ItemDefManager.h"
#include "config/LanguageManager.h"
#include "config/TableWriter.h"
#include "config/eConstDefine.h"
#include "config/tables/GlobalTunables.h"
#include "config/tables/Items.h"
#include "config/tables/PaymentShops.h"
#include "core/GameGlobalData.h"
#include "core/MessageBase.h"
#include "helpers/HelpersTestSupport.h"
#include "items/model/Item.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "protocol/block_16xxx.pb.h"
#include "protocol/block_17xxx.pb.h"
#include "protocol/block_321xx.pb.h"
#include "protocol/records.pb.h"
#include "ui/UITestWorld.h"
#include "ui/framework/UIEventManager.h"
#include "ui/hud/UIMain.h"
#include "ui/widgets/UICommonHint.h"
#include "world/auto/ui/ExpBallBtn.h"
#include "world/auto/ui/ExpBallData.h"
#include "world/auto/ui/ExpBookNode.h"
#include "world/auto/ui/UIExpBallPanel.h"
#include "world/auto/ui/UIOnhookReward.h"
#include "world/player/PlayerData.h"

namespace {

// Exp balls by kind and capacity, an exp book, and the texts the window fills in.
constexpr int kKind1Ball = 47200001;
constexpr int kKind2Ball = 47200002;
constexpr int kKind4Ball = 47200004;
constexpr int kBook = 54000003;

class ExpBallTest : public UITest {
protected:
    void SetUp() override {
        Engine::Log::SetEcho(false);
        // The hint window's layout is needed besides the ball window's, because choosing a VIP
        // reward below its level opens a hint.
        Start({{"UIExpBall", DataFile("UI/UIExpBall.xml")},
               {"UICommonHint", DataFile("UI/UICommonHint.xml")},
               {"UIMain", DataFile("UI/UIMain.xml")},
               {"UIOnhookReward", DataFile("UI/UIOnhookReward.xml")}});
        TableWriter items;
        // The kind-1 ball needs level 10 and the other two need level 1, so a single change of the
        // player's level can rule out the kind-1 ball alone.
        for (const auto& [id, kind, capacity, useLevel] : std::vector<std::tuple<int, int, int, int>>{
                 {kKind1Ball, 1, 5000, 10}, {kKind2Ball, 2, 5000, 1}, {kKind4Ball, 4, 5000, 1}}) {
            ItemDef row;
            row.m_id = id;
            row.m_type = 4;
            row.m_usetype = 33;
            // The kind goes in the first parameter and the capacity in the second. A ball counts
            // as full when its luck value reaches that capacity, here 5000.
            row.m_param1 = kind;
            row.m_param2 = capacity;
            row.m_uselevel = useLevel;
            row.m_name = "ball" + std::to_string(kind);
            row.m_bagicon = "icon_ball" + std::to_string(kind);
            row.SavePublicData(items);
        }
        // The book shares type 4 with the balls and differs by detail type 7 and use type 1.
        ItemDef book;
        book.m_id = kBook;
        book.m_type = 4;
        book.m_detailtype = 7;
        book.m_usetype = 1;
        book.m_name = "book";
        book.SavePublicData(items);
        ItemDefManagerInstance::instance().LoadBytes(items.Take());
        // The wording differs from id to id, so a label shows which text was picked as well as
        // which numbers went into it. The two plain VIP lines differ only in the "from VIP" part,
        // which tells the kind-4 window from the others.
        for (const auto& [id, text] :
             std::vector<std::pair<int, std::string>>{{1013247, "normal {0}"},
                                                      {1011651, "vip {0}x {1} from VIP{2}"},
                                                      {1011652, "svip {0}x {1} from VIP{2} for {3}"},
                                                      {10030, "Buy"},
                                                      {80043, "Free"},
                                                      {304503001, "normal {0}x {1}"},
                                                      {304503002, "vip {0}x {1}"},
                                                      {1011629, "raise VIP?"}})
            LanguageManager::instance().m_language.InsertOrAssign(id, text);
        // Level 20 is above the use level of all three balls; a test that wants a refusal lowers
        // it.
        Player().m_info.m_level = 20;
    }

    static PlayerData& Player() { return GameGlobalData::instance().playerData(); }
    // Builds the item from a server record and returns the same object that the bag holds. Tests
    // can therefore compare pointers with the selected ball, and a later change of luck through
    // the returned pointer is seen by the code that searches the bag. The index matters too: the
    // use request names the item by it.
    static std::shared_ptr<Item> Bag(std::int64_t uid, int itemId, int luck, int index) {
        ProtoNetWorkMessage::item_info record;
        record.set_id(uid);
        record.set_item_id(itemId);
        record.set_count(1);
        record.set_index(index);
        record.set_lucky(luck);
        auto item = std::make_shared<Item>(record);
        EXPECT_TRUE(Player().m_items.AddItem(item));
        return item;
    }
    // Loads a table with just this one row. The list reads as two groups of three: in
    // "2,3,0,4,5,100" the first choice has rate 2 from VIP 3, the second has rate 4 from VIP 5,
    // and the last number is the second choice's price. Commas and semicolons both work as
    // separators.
    static void ExpBallRow(const std::string& values) {
        TableWriter w;
        ConstDefineDef row;
        row.m_id = static_cast<int>(eConstDefine::ExpBallLevel);
        row.m_value_list = values;
        row.SavePublicData(w);
        ConstDefineDefManagerInstance::instance().LoadBytes(w.Take());
    }
    ExpBallPanel* OpenOn(std::shared_ptr<Item> ball) {
        // The panel takes its ball from this static, so the assignment must come before OpenUI.
        // The steps after it let the window build itself before the labels are read.
        ExpBallPanel::m_SelectedItem = std::move(ball);
        auto* w = ui().OpenUI<UIExpBallPanel>();
        world.Step(5);
        return w->sceneObject()->GetComponentInChildren<ExpBallPanel>(true);
    }
    // The main view's button, where its layout places it.
    ExpBallBtn* HudButton() {
        // Gives back the first ExpBallBtn found under any root object. The button may be switched
        // off at that point, as it is with no full ball in the bag. When none is found the failure
        // is recorded and null comes back, so callers assert on the result before using it.
        ui().OpenUI<UIMain>();
        world.Step(8);
        for (Engine::SceneObject* r : Engine::SceneObject::Roots())
            if (auto* btn = r->GetComponentInChildren<ExpBallBtn>(true))
                return btn;
        ADD_FAILURE() << "no ExpBallBtn";
        return nullptr;
    }
    // Keeps just the item-use requests, whose bodies parse as c2gs_use_item. Opening windows may
    // send other frames, and counting those would make the size checks depend on unrelated
    // traffic.
    std::vector<SentFrames::Frame> Uses() const {
        std::vector<SentFrames::Frame> out;
        for (const auto& f : sent.Frames())
            if (f.id == 16009)
                out.push_back(f);
        return out;
    }

    SentFrames sent;
};

}  // namespace

// Being full takes both a limit above zero and exp at or over it: 10 of 0 is not full although 10
// exceeds 0, while 6000 of 5000 still is.
TEST_F(ExpBallTest, Data_FullOnlyWithACapacity_VipTermsFromTheVipRow) {
    ExpBallData ball;
    struct Case {
        int exp, limit;
        bool full;
    };
    for (const Case c :
         {Case{10, 0, false}, Case{4999, 5000, false}, Case{5000, 5000, true}, Case{6000, 5000, true}}) {
        ball.m_currentExp = c.exp;
        ball.m_limitExp = c.limit;
        EXPECT_EQ(ball.IsFull(), c.full) << c.exp << "/" << c.limit;
    }
    TableWriter w;
    // One cell holds both terms, rate first and count second, so "1.5,3" gives a rate of 1.5 and a
    // count of 3.
    for (const auto& [level, cell] : std::vector<std::pair<int, std::string>>{{0, ""}, {1, "1.5,3"}}) {
        VipDef row;
        row.m_money = level * 100;
        row.m_viplevel = level;
        row.m_expball_get = cell;
        row.SavePublicData(w);
    }
    VipDefManagerInstance::instance().LoadBytes(w.Take());
    // Neither row contains a 7, so a field that still reads 7 was left alone and not overwritten
    // with a default.
    ball.m_vipRate = 7;
    ball.m_totalVipCount = 7;
    ball.GetVipAttr();  // VIP 0: an empty cell keeps both
    EXPECT_FLOAT_EQ(ball.VipRate(), 7);
    EXPECT_EQ(ball.TotalVipCount(), 7);
    // The level is read when GetVipAttr is called, so the terms follow a level change only after
    // another call.
    Player().m_vipLevel = 1;
    ball.GetVipAttr();
    EXPECT_FLOAT_EQ(ball.VipRate(), 1.5f);
    EXPECT_EQ(ball.TotalVipCount(), 3);
}

// Follows one fill message from its serialized bytes to the screen. The ball starts with luck 0,
// so the button is hidden at first; the message names the ball by its unique id 901, and its exp
// of 5000 becomes the ball's luck, which equals the capacity and brings the button up.
TEST_F(ExpBallTest, FillMessage_ThroughItsHandler_GivesTheBagBallItsLuckAndShowsTheHudButton) {
    const auto ball = Bag(901, kKind2Ball, 0, 3);
    ExpBallBtn* btn = HudButton();
    ASSERT_NE(btn, nullptr);
    Engine::SceneObject* button = btn->sceneObject();
    EXPECT_FALSE(button->active());

    ProtoNetWorkMessage::gs2c_add_item_exp msg;
    msg.set_id(901);
    msg.set_exp(5000);
    msg.set_limit(5000);
    msg.set_current_count(1);
    const std::string body = msg.SerializeAsString();
    // The order is fixed: the builder makes the handler, Create reads the body, process applies
    // it, and Release gives the handler up, after which h must not be used. The body sits in a
    // named string so that the bytes behind the pointer stay valid until process is done.
    MessageBase* h = NetWorkMessage::Processergs2c_add_item_exp::GetBuilder()->Create();
    ASSERT_TRUE(h->Create(reinterpret_cast<const std::uint8_t*>(body.data()), body.size(), nullptr));
    h->process();
    h->Release();
    const ExpBallData& data = *GameGlobalData::instance().ExpBall();
    EXPECT_TRUE(data.IsFull());
    EXPECT_EQ(data.CurrentVipCount(), 1);
    EXPECT_EQ(data.CurrentItem(), ball);
    EXPECT_EQ(ball->LuckValue(), 5000);
    EXPECT_TRUE(button->active());
    // The sprite is the item's own bag icon from the table, so a ball of another kind would show
    // another picture.
    EXPECT_EQ(button->GetComponent<Engine::UI::Button>()->normalSprite(), "icon_ball2");
    EXPECT_EQ(ExpBallPanel::m_SelectedItem, ball);
    // The bottom row hides it while open, and closing the row asks again.
    UIEM::instance().OnEvent(UIEventEnum::OnBottomBtns, true);
    EXPECT_FALSE(button->active());
    // No new message is needed to bring the button back, since the ball in the bag is still full.
    UIEM::instance().OnEvent(UIEventEnum::OnBottomBtns, false);
    EXPECT_TRUE(button->active());
}

TEST_F(ExpBallTest, HudButton_ShownFromLuckAtCapacity_AtTheUseLevel_OnTheLowestKind) {
    ExpBallBtn* btn = HudButton();
    ASSERT_NE(btn, nullptr);
    Engine::SceneObject* button = btn->sceneObject();
    // The kind-2 ball is added first and has the lower index, so when the kind-1 ball is picked
    // later it is by kind and not by bag order.
    const auto two = Bag(902, kKind2Ball, 5000, 1);
    const auto one = Bag(903, kKind1Ball, 4999, 2);
    btn->UpdateBtn();
    EXPECT_EQ(ExpBallPanel::m_SelectedItem, two);  // the kind-1 ball is one short
    // One more point takes the kind-1 ball from 4999 to its capacity of 5000. Both balls are now
    // full and the lower kind wins.
    one->set_LuckValue(5000);
    btn->UpdateBtn();
    EXPECT_EQ(ExpBallPanel::m_SelectedItem, one);
    EXPECT_TRUE(button->active());
    // The kind-2 ball is still full and needs only level 1, yet the button hides: the level is
    // checked on the ball of the lowest kind, and a failure there does not fall back to the next
    // one.
    Player().m_info.m_level = 9;  // below the kind-1 ball's use level
    btn->UpdateBtn();
    EXPECT_FALSE(button->active());
}

// The amounts are the capacity times the rate: 5000 x 2 = 10000 and 5000 x 4 = 20000. Because the
// last number in the row is 0, the super VIP line uses the text without a price and the button
// reads "Free".
TEST_F(ExpBallTest, SuperVipKind_RatesCutToWholeNumbers_FreeBuySendsWithoutADialog) {
    ExpBallRow("2,3,0,4,5,0");
    Player().m_vipLevel = 6;
    const auto ball = Bag(904, kKind4Ball, 5000, 7);
    ExpBallPanel* panel = OpenOn(ball);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->m_normalLabel->text(), "normal 5000");
    EXPECT_EQ(panel->m_vipLabel->text(), "vip 2x 10000 from VIP3");
    EXPECT_EQ(panel->m_svipLabel->text(), "vip 4x 20000 from VIP5");
    EXPECT_EQ(panel->m_buyLabel->text(), "Free");
    EXPECT_TRUE(panel->m_svipChoice->active());
    // VIP 6 meets both levels, 3 and 5, and the window opens on choice 2. That choice shows the
    // buy button in place of the receive button.
    EXPECT_EQ(panel->m_selectedType, 2);
    EXPECT_TRUE(panel->m_buyBtn->active());
    EXPECT_FALSE(panel->m_receiveBtn->active());
    panel->BuyExp();
    // The two steps give a dialog time to appear, so finding none afterwards means something.
    world.Step(2);
    EXPECT_EQ(ui().GetUI<UICommonHint>(), nullptr);
    const auto uses = Uses();
    ASSERT_EQ(uses.size(), 1u);
    ProtoNetWorkMessage::c2gs_use_item use;
    ASSERT_TRUE(use.ParseFromString(uses[0].body));
    // Index 7 is the bag position given to Bag above. For this kind the type field carries the
    // chosen reward, 2, and not the item's use type 33.
    EXPECT_EQ(use.index(), 7);
    EXPECT_EQ(use.type(), 2);
    EXPECT_EQ(use.num(), 1);
    EXPECT_EQ(use.item_data_id(), kKind4Ball);
}

// The price of 100 switches the super VIP line to the text that names it, and the button to "Buy".
// VIP 2 is below the 3 that the first choice asks for, so receiving leads to a hint.
TEST_F(ExpBallTest, SuperVipKind_VipChoiceBelowItsLevel_OffersTheVipWindowAndSendsNothing) {
    ExpBallRow("2;3;0;4;5;100");
    Player().m_vipLevel = 2;
    ExpBallPanel* panel = OpenOn(Bag(905, kKind4Ball, 5000, 8));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->m_svipLabel->text(), "svip 4x 20000 from VIP5 for 100");
    EXPECT_EQ(panel->m_buyLabel->text(), "Buy");
    panel->SelectVip();
    EXPECT_EQ(panel->m_selectedType, 1);
    // The level needed is the second number of the row, kept by the panel when the choice is made
    // and compared with the player's VIP 2 on receiving.
    EXPECT_EQ(panel->m_needVipLv, 3);
    panel->ReceiveExp();
    world.Step(3);
    UICommonHint* hint = ui().GetUI<UICommonHint>();
    ASSERT_NE(hint, nullptr);
    EXPECT_TRUE(hint->sceneObject()->active());
    EXPECT_TRUE(Uses().empty());
}

// For a kind-2 ball the rate comes from the player's VIP row and not from the ExpBallLevel
// constant, which this test does not load. The fraction is kept: 1.5 x 5000 = 7500. There is no
// super VIP choice, and the selected type is the item's use type, 33, which then goes out in the
// request.
TEST_F(ExpBallTest, OtherKinds_VipLineByTheVipRow_VipChoiceSendsTheItemsUseType) {
    TableWriter w;
    VipDef row;
    row.m_money = 100;
    row.m_viplevel = 1;
    row.m_expball_get = "1.5,2";
    row.SavePublicData(w);
    VipDefManagerInstance::instance().LoadBytes(w.Take());
    Player().m_vipLevel = 1;
    ExpBallPanel* panel = OpenOn(Bag(906, kKind2Ball, 5000, 9));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->m_normalLabel->text(), "normal 1x 5000");
    EXPECT_EQ(panel->m_vipLabel->text(), "vip 1.5x 7500");
    EXPECT_FALSE(panel->m_svipChoice->active());
    EXPECT_EQ(panel->m_selectedType, 33);
    panel->ReceiveExp();
    world.Step(2);
    const auto uses = Uses();
    ASSERT_EQ(uses.size(), 1u);
    ProtoNetWorkMessage::c2gs_use_item use;
    ASSERT_TRUE(use.ParseFromString(uses[0].body));
    EXPECT_EQ(use.type(), 33);
    EXPECT_EQ(use.index(), 9);
}

TEST_F(ExpBallTest, BookNode_PriceIconByShopPriceType_QuickBuyAsksForTheShopEntry) {
    LanguageManager::instance().m_language.InsertOrAssign(1010380, "Price:");
    TableWriter supply;
    SupplementDef s;
    // Links the book to shop entry 31. The row's price is looked up through this link, so the item
    // id alone is not enough to find it.
    s.m_itemID = kBook;
    s.m_shopID = 31;
    s.m_type = 1;
    s.SavePublicData(supply);
    SupplementDefManagerInstance::instance().LoadBytes(supply.Take());
    // The book row's template in the on-hook window's layout, which finds its parts by name.
    auto* window = ui().OpenUI<UIOnhookReward>();
    world.Step(5);
    ASSERT_NE(window, nullptr);
    auto* rewards = window->sceneObject()->GetComponentInChildren<UIOnhookRewardWindow>(true);
    ASSERT_NE(rewards, nullptr);
    ExpBookNode* node = rewards->m_ItemNode.Get();
    ASSERT_NE(node, nullptr);
    Engine::SceneObject* button = node->transform()->Find("QuickUseButton")->sceneObject();
    // Drops whatever was sent while the window opened, so the single frame counted at the end is
    // the one from the click.
    sent.Clear();
    struct Case {
        int priceType;
        const char* icon;  // none: the price text instead
    };
    // Price types 1 and 3 share the coin sprite. Type 5 has no sprite, so the icon is switched off
    // and the "Price:" text stands in for it.
    for (const Case c :
         {Case{1, ExpBookNode::kCoinSprite}, Case{2, ExpBookNode::kIngotSprite},
          Case{3, ExpBookNode::kCoinSprite}, Case{4, ExpBookNode::kBoundIngotSprite}, Case{5, nullptr}}) {
        // Each pass loads a shop table with the new price type and then calls SetNode, which is
        // the step that reads the price again.
        TableWriter shop;
        ShopDef row;
        row.m_id = 31;
        row.m_itemId = kBook;
        row.m_price_type = c.priceType;
        row.m_price = 88;
        row.SavePublicData(shop);
        ShopDefManagerInstance::instance().LoadBytes(shop.Take());
        node->SetNode(std::make_shared<Item>(kBook));
        EXPECT_EQ(node->m_num->text(), "88");
        EXPECT_EQ(node->m_consumeIcon->sceneObject()->active(), c.icon != nullptr) << c.priceType;
        if (c.icon)
            EXPECT_EQ(node->m_consumeIcon->spriteName(), c.icon);
        else
            EXPECT_EQ(node->m_consumeLabel->text(), "Price:");
        EXPECT_TRUE(button->active());
    }
    // The click acts on the last case, price type 5. The request carries the book's item id, not
    // the shop entry's 31.
    node->OnClickBtn();
    const auto frames = sent.Frames();
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].id, 17031);
    ProtoNetWorkMessage::c2gs_get_single_shop_item ask;
    ASSERT_TRUE(ask.ParseFromString(frames[0].body));
    EXPECT_EQ(ask.item_id(), kBook);
    // Without a shop row there is nothing to buy.
    ShopDefManagerInstance::instance().LoadBytes(TableWriter().Take());
    // The empty table takes the place of the earlier one, and SetNode has to run again before the
    // button follows.
    node->SetNode(std::make_shared<Item>(kBook));
    EXPECT_FALSE(button->active());
}
