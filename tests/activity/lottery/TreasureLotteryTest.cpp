/*
 * Drives the treasure lottery from a click on a draw button to the award window, with server
 * replies handed straight to the message handlers. The fixture loads small constant and item
 * tables; the tests then set the player's level, ingots or keys, act on a page or manager, and
 * check the frames sent, the messages and the widgets. Player data, managers and windows are
 * shared for the length of a test, so loops have to undo what the pass before left behind. Waiting
 * is counted in frames, both for windows to load and for the draw buttons to accept another click.
 */
#include <string>
#include <utility>
#include <vector>

#include "../../growth/treasure/GrowthPageTest.h"
#include "activity/hub/ActivityManager.h"
#include "activity/lottery/LotteryAward.h"
#include "activity/lottery/LotteryManager.h"
#include "activity/lottery/LotteryPanel.h"
#include "activity/lottery/LotteryProcessers.h"
#include "activity/lottery/NewLottery.h"
#include "activity/lottery/UILotteryAward.h"
#include "activity/lottery/UINewLottery.h"
#include "config/ItemDefManager.h"
#include "config/LuckdrawshowDefManager.h"
#include "config/TableWriter.h"
#include "config/tables/GlobalTunables.h"
#include "config/tables/Items.h"
#include "config/tables/Lotteries.h"
#include "core/TrackEventManager.h"
#include "items/model/Item.h"
#include "items/windows/InventoryPanel.h"
#include "items/windows/characterWHouseItem.h"
#include "login/sdk/TrackGameSDKManager.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/LayoutChecker.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Toggle.h"
#include "protocol/block_21xxx.pb.h"
#include "protocol/block_27xxx.pb.h"
#include "shop/CreditShopPanel.h"
#include "shop/MallProcessers.h"
#include "ui/widgets/UICommonHint.h"

namespace {

constexpr int kKey = 20020001;
constexpr int kPrice = 100;

// The treasure lottery with its two windows from the data pack, a price of 100 ingots a draw and
// a key item; analytics spends are recorded.
class TreasureLotteryTest : public GrowthPageTest {
protected:
    void SetUp() override {
        StartWith({"UILottery", "UILotteryAward"});
        TableWriter consts;
        // Constant 27 holds the price of one draw and constant 74 the item id of the key, both in
        // the row's int value.
        for (auto [id, value] : {std::pair{27, kPrice}, std::pair{74, kKey}}) {
            ConstDefineDef row;
            row.m_id = id;
            row.m_value_int = value;
            row.SavePublicData(consts);
        }
        ConstDefineDefManagerInstance::instance().LoadBytes(consts.Take());
        // Only these four ids have an item row. The award test relies on that when it sends prize
        // 555 and expects no cell for it.
        Items({{1, 1, 1, 1}, {2, 1, 1, 2}, {3, 1, 1, 3}, {kKey, 1, 1, 1}});
        // The pair of this and &spent identifies the listener, and TearDown passes the same pair
        // to take it off again. The int argument of the event is not kept.
        TrackEM::instance().AddEvent<std::string, int, float, AssetType>(
            TrackEventEnum::AssetChange, this, &spent,
            [this](const std::string& name, int, float value, AssetType type) {
                spent.push_back({name, value, type});
            });
        // Reply codes 1 to 5 read their text at 303101003 plus the code, so code 5 finds its
        // message at 303101008.
        for (int code = 1; code <= 5; ++code)
            Text(303101003 + code, "code " + std::to_string(code));
        Text(100016, "no gold");
        // Both are statics and outlive the fixture. Without the reset, a draw or an opened credit
        // shop in one test would carry over into the next one run in the same process.
        LotteryManager::CurrentType = eLotteryType::None;
        NewLottery::IsCreditShopPanel = false;
    }
    // The listener writes into this fixture, so it has to be removed before the fixture is
    // destroyed.
    void TearDown() override {
        TrackEM::instance().RemoveEvent(TrackEventEnum::AssetChange, this, &spent);
        GrowthPageTest::TearDown();
    }

    struct Spend {
        std::string name;
        float amount;
        AssetType type;
    };
    struct ItemRow {
        int id, quality, useLevel, career, sex, zsLevel;
    };
    // Loads an item table from rows of id, type, quality and use level. Sex 2 fits either sex, and
    // a stack limit of 999 leaves room for the 25 keys a test puts into one record.
    static void Items(std::initializer_list<std::tuple<int, int, int, int>> rows) {
        TableWriter w;
        for (const auto& [id, type, quality, level] : rows) {
            ItemDef row;
            row.m_id = id;
            row.m_type = type;
            row.m_quality = quality;
            row.m_uselevel = level;
            row.m_usesex = 2;
            row.m_overlaycnt = 999;
            row.m_name = "item" + std::to_string(id);
            row.SavePublicData(w);
        }
        ItemDefManagerInstance::instance().LoadBytes(w.Take());
    }
    // Like Items, but with career, sex and rebirth level open to the caller, which the warehouse
    // order depends on. Type and stack limit are fixed at 1.
    static void ItemRows(const std::vector<ItemRow>& rows) {
        TableWriter w;
        for (const ItemRow& r : rows) {
            ItemDef row;
            row.m_id = r.id;
            row.m_type = 1;
            row.m_quality = r.quality;
            row.m_uselevel = r.useLevel;
            row.m_usecareer = r.career;
            row.m_usesex = r.sex;
            row.m_zhuanshengLv = r.zsLevel;
            row.m_overlaycnt = 1;
            row.m_name = "item" + std::to_string(r.id);
            row.SavePublicData(w);
        }
        ItemDefManagerInstance::instance().LoadBytes(w.Take());
    }
    // The uid names one owned item and itemId its row in the table. The warehouse tells its items
    // apart by uid, so two records with one itemId can stand side by side.
    static ProtoNetWorkMessage::item_info Record(std::int64_t uid, int itemId, int count = 1) {
        ProtoNetWorkMessage::item_info r;
        r.set_id(uid);
        r.set_item_id(itemId);
        r.set_count(count);
        return r;
    }
    // Keys in the bag, in one stack.
    static void Keys(int count) {
        // A count of 0 adds nothing instead of an empty stack. The uid is fixed at 900, so a
        // caller that wants another count first takes the old stack out.
        auto& bag = Player().m_items;
        if (count > 0)
            bag.AddItem(std::make_shared<Item>(Record(900, kKey, count)));
    }
    // Plays the server's answer to a draw by filling the reply and running its handler in place.
    // Code 0 accepts the draw and carries the prizes; the tests send refusals with an empty list.
    static void Draw(int code, const std::vector<std::pair<int, int>>& prizes) {
        NetWorkMessage::Processergs2c_lucky_lottery handler;
        handler.m_ProtoObj = std::make_shared<ProtoNetWorkMessage::gs2c_lucky_lottery>();
        handler.m_ProtoObj->set_ret_code(code);
        for (auto [id, count] : prizes) {
            auto* p = handler.m_ProtoObj->add_items();
            p->set_item_data_id(id);
            p->set_cnt(count);
        }
        handler.process();
    }
    // Reads the draw requests back from the recorded frames in the order sent and keeps their
    // type: 2 for one draw, 3 for ten, 4 for twenty. Earlier requests stay in the result until the
    // test calls sent->Clear().
    std::vector<int> Kinds() const {
        std::vector<int> kinds;
        for (const auto& f : sent->Frames())
            if (f.id == 27057) {
                ProtoNetWorkMessage::c2gs_lucky_lottery m;
                m.ParseFromString(f.body);
                kinds.push_back(m.type());
            }
        return kinds;
    }
    // Opens the window and steps up to 30 frames until its lottery page exists, looking the window
    // up afresh each time. It returns null on a timeout, so callers assert on the result before
    // using it.
    LotteryPanel* OpenDrawPage() {
        EXPECT_NE(ui().OpenUI<UINewLottery>(), nullptr);
        for (int i = 0; i < 30; ++i) {
            Frames(1);
            UINewLottery* window = ui().GetUI<UINewLottery>();
            if (window && window->m_lottery)
                return window->m_lottery.Get();
        }
        // On a timeout the engine's log lines become test failures, which shows why the page did
        // not load.
        for (const auto& line : Engine::Log::Lines())
            ADD_FAILURE() << line.text;
        return nullptr;
    }
    // The award window's body once its layout is in.
    LotteryAward* Award() {
        // Looks before it steps, so a body that is already there costs no frame. The result is
        // null if nothing turns up within 30 frames.
        for (int i = 0; i < 30; ++i) {
            UILotteryAward* window = ui().GetUI<UILotteryAward>();
            if (LotteryAward* body =
                    window ? window->sceneObject()->GetComponentInChildren<LotteryAward>(true) : nullptr)
                return body;
            Frames(1);
        }
        return nullptr;
    }

    // Spends in the order they were reported. It also fills during set-up steps, so a test clears
    // it before counting.
    std::vector<Spend> spent;
};

TEST_F(TreasureLotteryTest, Layouts_NameOnlyWhatExists) {
    for (const char* name : {"UI/UILottery.xml", "UI/UILotteryAward.xml"}) {
        // Problems are gathered into one text per layout, so a single failure lists all of them.
        std::string text;
        for (const auto& problem : Engine::UI::CheckLayout(name, DataFile(name)))
            text += problem.ToString() + "\n";
        EXPECT_TRUE(text.empty()) << name << ":\n" << text;
    }
}

TEST_F(TreasureLotteryTest, WarehouseOrder_UsableFirst_ThenLevelThenQuality_TiesKeepReplyOrder) {
    Player().m_info.m_career = 1;
    Player().m_info.m_sex = 0;
    Player().m_info.m_level = 50;
    Player().m_zsLevel = 1;
    // id, quality, use level, career, sex, rebirth level
    ItemRows({{10, 5, 1, 2, 2, 0},     // another career: last, whatever its quality
              {11, 1, 1, 0, 1, 0},     // the other sex
              {12, 1, 60, 1, 2, 0},    // too high a level
              {13, 2, 40, 1, 2, 0},    // usable, level 40
              {14, 4, 40, 1, 2, 0},    // usable, level 40, better quality
              {15, 1, 10, 1, 2, 1},    // usable, rebirth 1 counts 1000 levels
              {16, 2, 40, 1, 2, 0}});  // equal to 13: keeps its place after it
    ProtoNetWorkMessage::gs2c_get_lottery_bag bag;
    // The uids are 110 to 116 and the reply runs in id order, which puts 13 before its equal, 16.
    for (int id : {10, 11, 12, 13, 14, 15, 16})
        *bag.add_temp_items() = Record(100 + id, id);
    LotteryManager& lottery = LotteryManager::instance();
    lottery.InitData(bag);
    std::vector<int> order;
    for (const auto& item : lottery.GetWareHouseItemListRefresh())
        order.push_back(item->ItemID());
    // Item 15 counts as 1 * 1000 + 10 = 1010 levels against 40 for 13, 14 and 16, so it leads.
    // Quality 4 then puts 14 ahead of the two with quality 2. Among the unusable ones, 10 stays
    // behind 11 although its quality is 5 against 1.
    EXPECT_EQ(order, (std::vector<int>{15, 14, 13, 16, 12, 11, 10}));
    // Sorting drops nothing: the three items the player cannot use are still in the list.
    EXPECT_EQ(lottery.GetWareHouseItemList().size(), 7u);

    // One uid twice keeps the later record; add and delete by uid.
    ProtoNetWorkMessage::gs2c_get_lottery_bag twice;
    *twice.add_temp_items() = Record(1, 13);
    *twice.add_temp_items() = Record(1, 14);
    // InitData replaces the contents, so the seven items from before are gone and the count falls
    // to 1.
    lottery.InitData(twice);
    ASSERT_EQ(lottery.GetWareHouseNum(), 1);
    EXPECT_EQ(lottery.GetWareHouseItemList().front()->ItemID(), 14);
    lottery.AddItem(Record(2, 15));
    EXPECT_EQ(lottery.GetWareHouseNum(), 2);
    // Uid 1 is removed and the unknown uid 77 is ignored, which takes the count from 2 to 1.
    lottery.DelItem(1);
    lottery.DelItem(77);
    EXPECT_EQ(lottery.GetWareHouseNum(), 1);
}

TEST_F(TreasureLotteryTest, ShowList_SmallestBoundAtOrAboveTheLevel) {
    TableWriter w;
    // The two rows differ only in bound and content, so the level alone decides which one is
    // picked.
    for (auto [id, bound, content] : {std::tuple{1, 50, "1,2"}, std::tuple{2, 80, "3"}}) {
        LuckdrawshowDef row;
        row.m_id = id;
        row.m_maxlevle = bound;
        row.m_usecareer = 2;
        row.m_usesex = 1;
        row.m_open_time = 1;
        row.m_content = content;
        row.SavePublicData(w);
    }
    LuckdrawshowDefManagerInstance::instance().LoadBytes(w.Take());
    struct Case {
        int open, level;
        std::vector<std::int32_t> ids;
    };
    LotteryManager& lottery = LotteryManager::instance();
    // A bound includes its own level: 50 still takes the first row, 51 moves on to the one for 80,
    // and 81 is above both. Open time 2 has no row at all.
    for (const Case& c : {Case{1, 1, {1, 2}}, Case{1, 50, {1, 2}}, Case{1, 51, {3}}, Case{1, 80, {3}},
                          Case{1, 81, {}}, Case{2, 10, {}}}) {
        // The 99 stands for a list left from an earlier call; it would show up in the comparison
        // if a lookup without a match left the list alone.
        lottery.m_itemList = {99};
        lottery.GetShowItemList(c.open, c.level, 1, 2);
        // Without a bound (or an entry) the list is emptied.
        EXPECT_EQ(lottery.ItemList(), c.ids) << c.open << " " << c.level;
    }
}

TEST_F(TreasureLotteryTest, DrawButtons_KeysOrPrice_ByKeysInTheBag) {
    struct Case {
        int keys;
        bool oneByKey, tenByKey, twentyByKey;
    };
    // Nine keys pay for one draw but are one short of ten, and 25 are enough even for twenty. Each
    // button shows either its keys or its price, so the two checks per button are opposites.
    for (const Case& c :
         {Case{0, false, false, false}, Case{9, true, false, false}, Case{25, true, true, true}}) {
        // Takes out the stack of the pass before, since Keys would otherwise add a second one with
        // the same uid.
        Player().m_items.RemoveItem(0);
        Keys(c.keys);
        LotteryPanel* page = OpenDrawPage();
        ASSERT_NE(page, nullptr);
        page->SetVipDiscount();
        EXPECT_EQ(Shown(page->m_keySprite1), c.oneByKey) << c.keys;
        EXPECT_EQ(Shown(page->oneCostLabel), !c.oneByKey) << c.keys;
        EXPECT_EQ(Shown(page->m_keyNumber10), c.tenByKey) << c.keys;
        EXPECT_EQ(Shown(page->tenCostLabel), !c.tenByKey) << c.keys;
        EXPECT_EQ(Shown(page->m_keySprite20), c.twentyByKey) << c.keys;
        // Despite its name, fiftyCostLabel is the price label of the twenty-draw button.
        EXPECT_EQ(Shown(page->fiftyCostLabel), !c.twentyByKey) << c.keys;
        if (c.oneByKey) {
            EXPECT_EQ(TextOf(page->m_keyNumber1), std::to_string(c.keys));
        }
        // Ten draws at 100 ingots each, with no discount taken off.
        if (!c.tenByKey) {
            EXPECT_EQ(TextOf(page->tenCostLabel), "1000");
        }
        // Each pass opens the window anew with its own key count, and the extra frame lets the
        // close take effect.
        ui().CloseUI<UINewLottery>();
        Frames(1);
    }
}

TEST_F(TreasureLotteryTest, DrawClick_Debounce_PricesAndTheSpendReportedOnlyOnSuccess) {
    // 150 ingots would also pay for one draw at 100, so the empty spend list further down shows
    // that the key is used first.
    Player().m_gold = 150;
    Keys(9);
    LotteryPanel* page = OpenDrawPage();
    ASSERT_NE(page, nullptr);
    // Ten draws: 9 keys do not pay and 150 ingots are not 1000.
    page->OnClickDraw(10);
    EXPECT_TRUE(Kinds().empty());
    ASSERT_NE(ui().GetUI<UICommonHint>(), nullptr) << "the not-enough-ingots hint";
    // A key pays the one draw: no spend to report.
    Frames(30);
    page->OnClickDraw(1);
    EXPECT_EQ(Kinds(), (std::vector<int>{2}));
    EXPECT_EQ(LotteryManager::CurrentType, eLotteryType::Once);
    // The cost type is Ingot even when a key pays, so it does not tell whether ingots were spent.
    EXPECT_EQ(LotteryManager::CurrentCostType, eLotteryCostType::Ingot);
    Draw(0, {{1, 1}});
    EXPECT_TRUE(spent.empty());

    // Each size waits its own number of frames after an accepted click.
    struct Case {
        int size, gap, kind;
    };
    // With no keys and 100000 ingots, the price cannot stop a click: twenty draws cost 2000. A
    // click refused below is refused by the wait alone.
    Player().m_items.RemoveItem(0);
    Player().m_gold = 100000;
    // For ten draws the second click comes 19 frames after the first and is refused, and the third
    // comes at frame 20 and is sent. That makes two requests of kind 3, and it also shows that a
    // refused click does not start the wait over.
    for (const Case& c : {Case{1, 10, 2}, Case{10, 20, 3}, Case{20, 30, 4}}) {
        sent->Clear();
        // Forty frames outlast the longest wait of 30, so the click of the pass before cannot
        // block this one.
        Frames(40);
        page->OnClickDraw(c.size);
        Frames(c.gap - 1);
        page->OnClickDraw(c.size);
        EXPECT_EQ(Kinds().size(), 1u) << c.size;
        Frames(1);
        page->OnClickDraw(c.size);
        EXPECT_EQ(Kinds(), (std::vector<int>{c.kind, c.kind})) << c.size;
    }
    // Paid in ingots: nothing is reported until the server accepts; a refusal reports nothing.
    spent.clear();
    Frames(40);
    page->OnClickDraw(1);
    EXPECT_TRUE(spent.empty());
    Draw(6, {});
    EXPECT_TRUE(spent.empty());
    Frames(40);
    page->OnClickDraw(1);
    Draw(0, {{1, 1}});
    // Exactly one entry: the draw refused with code 6 leaves nothing behind to be reported along
    // with this one.
    ASSERT_EQ(spent.size(), 1u);
    // The reported name contains both the currency and the number of draws.
    EXPECT_EQ(spent[0].name, "寻龙宝藏（元宝）1连抽");
    EXPECT_EQ(spent[0].amount, static_cast<float>(kPrice));
    EXPECT_EQ(spent[0].type, AssetType::Gold);
}

TEST_F(TreasureLotteryTest, DrawReply_ByCode) {
    struct Case {
        int code;
        std::vector<std::string> messages;
        bool award, hint;
    };
    // Code 0 stands last because it opens the award window and the loop does not close it; a case
    // after it would still find the window. Codes 1 and 5 are the ends of the range with table
    // texts, 7 has a fixed message, 6 opens the hint and 9 stays silent.
    for (const Case& c :
         {Case{1, {"code 1"}, false, false}, Case{5, {"code 5"}, false, false}, Case{6, {}, false, true},
          Case{7, {"仓库空间不足"}, false, false}, Case{9, {}, false, false}, Case{0, {}, true, false}}) {
        messages.clear();
        sent->Clear();
        ActivityManager::instance().SaveLotteryPrizes({});
        Draw(c.code, {});
        Frames(2);
        EXPECT_EQ(messages, c.messages) << c.code;
        EXPECT_EQ(ui().GetUI<UILotteryAward>() != nullptr, c.award) << c.code;
        // A closed hint may still be found by GetUI, so its shown flag is checked as well.
        UICommonHint* hint = ui().GetUI<UICommonHint>();
        EXPECT_EQ(hint && hint->m_isShow, c.hint) << c.code;
        // 27059 asks for the warehouse contents, which an accepted draw requests again and a
        // refused one does not.
        EXPECT_EQ(Sent(27059), c.award ? 1 : 0) << c.code;
        if (c.hint)
            ui().CloseUI<UICommonHint>();
    }
}

TEST_F(TreasureLotteryTest, AwardWindow_OneCellPerPrize_RepeatDrawsTheSameKind) {
    Player().m_gold = 100000;
    LotteryPanel* page = OpenDrawPage();
    ASSERT_NE(page, nullptr);
    // This click sets the size that the award window later shows as its cost and repeats.
    page->OnClickDraw(10);
    std::vector<std::pair<int, int>> ten;
    // The ids run 1, 2, 3, 1 and so on, so the same prize comes up several times and each one
    // still needs its own cell.
    for (int i = 0; i < 10; ++i)
        ten.push_back({1 + i % 3, 1});
    ten.push_back({555, 1});  // no item row: left out
    Draw(0, ten);
    Frames(3);
    LotteryAward* award = Award();
    ASSERT_NE(award, nullptr);
    EXPECT_EQ(award->ShownCells(), 10);
    EXPECT_EQ(TextOf(award->m_cost), "1000");
    EXPECT_EQ(award->m_costTypeSp->spriteName(), "ui_common_icon_yuanbao");
    sent->Clear();
    // Lets the wait run out before the repeat button is tried. Of the two clicks that follow in
    // the same frame, only the first is sent, as another draw of ten.
    Frames(10);
    award->OnClickAgain();
    award->OnClickAgain();
    EXPECT_EQ(Kinds(), (std::vector<int>{3})) << "the repeat waits 10 frames";
    Draw(0, {{1, 1}, {2, 1}, {3, 2}});
    Frames(1);
    EXPECT_EQ(Award(), award) << "a repeat keeps the window";
    // The second reply has three prizes, so seven of the ten cells from before must be hidden.
    EXPECT_EQ(award->ShownCells(), 3);
    // Index 2 is the prize sent as {3, 2}: the reply order is kept and the count reaches the cell.
    EXPECT_EQ(award->m_prizeData[2]->number(), 2);
    award->CloseUI();
    Frames(1);
    UILotteryAward* closed = ui().GetUI<UILotteryAward>();
    EXPECT_TRUE(!closed || !closed->m_isShow);
}

TEST_F(TreasureLotteryTest, Tabs_WarehouseAsksEachTime_CreditShopWaitsForItsGoodsOnce) {
    ASSERT_NE(OpenDrawPage(), nullptr);
    NewLottery* tabs = ui().GetUI<UINewLottery>()->m_newLottery.Get();
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(tabs->selected(), NewLottery::Tab::Lottery);
    tabs->OnClickInventory();
    tabs->OnClickInventory();
    EXPECT_EQ(Sent(27059), 2);
    EXPECT_TRUE(Shown(tabs->m_inventory));
    EXPECT_FALSE(Shown(tabs->m_lottery));

    // The click only asks for the goods. The warehouse tab stays selected until the reply for shop
    // type 7 is processed, and that reply is what switches the tab.
    tabs->OnClickCreditShop();
    EXPECT_EQ(Sent(21002), 1);
    EXPECT_EQ(tabs->selected(), NewLottery::Tab::Inventory) << "shown only with the goods";
    NetWorkMessage::Processergs2c_get_shop_items goods;
    goods.m_ProtoObj = std::make_shared<ProtoNetWorkMessage::gs2c_get_shop_items>();
    goods.m_ProtoObj->set_shop_type(7);
    goods.process();
    EXPECT_EQ(tabs->selected(), NewLottery::Tab::CreditShop);
    EXPECT_TRUE(tabs->m_CreditShopTab->value());
    tabs->OnClickLottery();
    // The goods are already there on this second visit, so the tab switches at once and the
    // request count stays at 1.
    tabs->OnClickCreditShop();
    EXPECT_EQ(Sent(21002), 1);
    EXPECT_EQ(tabs->selected(), NewLottery::Tab::CreditShop);
    // The credit page's recharge button leads back to the draw tab.
    UIEM::instance().OnEvent(UIEventEnum::CreditLotteryUpdate);
    // Runs the button's click handler directly, so no pointer input is needed.
    Engine::UI::EventListener::Get(tabs->m_CreditShopPanel->mObjGetCreditBtn.Get())->onClick(nullptr);
    EXPECT_EQ(tabs->selected(), NewLottery::Tab::Lottery);
}

}  // namespace
