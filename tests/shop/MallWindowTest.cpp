/*
 * Drives the mall window, its purchase panel and the quick buy window on their real layouts, and
 * judges them by labels, visible nodes and the messages they send. Goods become protocol rows
 * through Row; they reach the windows either by way of MallManager, with Lists or a reply handler,
 * or straight into a cell or panel through Data. The fixture captures sent frames, posted messages
 * and hint texts. Those records build up during a test, so they are cleared before the step whose
 * effect is counted.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "../helpers/HelpersTestSupport.h"
#include "config/ItemDefManager.h"
#include "config/LanguageManager.h"
#include "config/TableWriter.h"
#include "config/tables/Items.h"
#include "core/TimeTaskManager.h"
#include "helpers/GameHelpers.h"
#include "helpers/TimeUtility.h"
#include "login/StoreReviewMgr.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/Singletons.h"
#include "platform/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutChecker.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Toggle.h"
#include "protocol/block_17xxx.pb.h"
#include "protocol/block_21xxx.pb.h"
#include "protocol/block_26xxx.pb.h"
#include "shop/MallManager.h"
#include "shop/MallProcessers.h"
#include "shop/MallTabButtons.h"
#include "shop/QuickBuyController.h"
#include "shop/UIMall.h"
#include "shop/UIMallControl.h"
#include "shop/UIMallInfo.h"
#include "shop/UIMallNode.h"
#include "shop/UIQuickBuy.h"
#include "ui/UITestWorld.h"
#include "ui/framework/UIEventManager.h"
#include "ui/widgets/UICommonHint.h"
#include "world/player/PlayerData.h"

namespace {

// Cases fill this by position, so the field order must not change. For example {1, 1, 2, 100, 80,
// 3, 0, 1} is row 1 of the day list, price type 2, reduced from 100 to 80, limit 3, none bought,
// day slot 1. A limit of 0 means no personal limit.
struct Goods {
    int id;
    int type;
    int priceType = 2;
    int price = 100;
    int sellPrice = 100;
    int limit = 0;
    int bought = 0;
    int order = 0;
    int maxBuy = 99;
};

// Career 4 and sex 2 pass the filter for everyone, so a row is left out only where a test
// overrides them. Each row sells item 9001, the one item the fixture defines.
ProtoNetWorkMessage::shop_item Row(const Goods& g) {
    ProtoNetWorkMessage::shop_item row;
    row.set_shop_id(g.id);
    row.set_item_data_id(9001);
    row.set_item_type(g.type);
    row.set_price_type(g.priceType);
    row.set_price(g.price);
    row.set_sell_price(g.sellPrice);
    row.set_limit(g.limit);
    row.set_buy_times(g.bought);
    row.set_order(g.order);
    row.set_max_buy_num(g.maxBuy);
    row.set_career(4);
    row.set_sex(2);
    return row;
}

// The mall window, its purchase panel and the quick buy on the data pack's layouts; every
// language text shows its id.
class MallWindowTest : public UITest {
protected:
    void SetUp() override {
        Engine::ResetSingletons();
        Engine::Log::SetEcho(false);
        // A fixed zone keeps time texts independent of the machine the tests run on.
        TimeUtility::PinTimeZone(0);
        Start({{"UIMall", DataFile("UI/UIMall.xml")},
               {"UIQuickBuy", DataFile("UI/UIQuickBuy.xml")},
               {"UICommonHint", DataFile("UI/UICommonHint.xml")}});
        // Held in an optional so that it is built here, after the singletons are reset, and not
        // together with the fixture object.
        sent.emplace();
        ASSERT_TRUE(sent->connected());
        TableWriter w;
        ItemDef item;
        item.m_id = 9001;
        item.m_name = "Pill";
        item.m_quality = 2;
        item.m_uselevel = 10;
        item.m_type = 4;
        item.SavePublicData(w);
        ItemDefManagerInstance::instance().LoadBytes(w.Take());
        // Each text is its own id, so a label or hint proves which language entry was chosen.
        for (int id : {300600001, 100016, 70052, 70137, 1011466, 70001, 70002, 100032, 1010380, 1011745})
            LanguageManager::instance().m_language.InsertOrAssign(id, std::to_string(id));
        // The placeholder exposes the argument too: entry 70365 given 8 reads 70365:8.
        for (int id : {1011445, 70365, 10113})
            LanguageManager::instance().m_language.InsertOrAssign(id, std::to_string(id) + ":{0}");
        LanguageManager::instance().m_language.InsertOrAssign(70135, "70135:{0}:{1}:{2}");
        // The callback captures the fixture, so TearDown has to remove it before the fixture is
        // destroyed.
        UIEM::instance().AddEvent<std::string>(UIEventEnum::NewMessage, this, nullptr,
                                               [this](const std::string& text) { posted.push_back(text); });
        GameHelpers::playerData().m_info.m_career = 1;
        GameHelpers::playerData().m_info.m_sex = 1;
    }
    void TearDown() override {
        UIEM::instance().RemoveEvent<std::string>(UIEventEnum::NewMessage, this, nullptr);
        // The review flag is static and the pins outlive the test as well, so all are put back
        // here for whichever test runs next.
        StoreReviewMgr::IsInReview = false;
        WinMain::PinServerTime(std::nullopt);
        TimeUtility::PinTimeZone(std::nullopt);
    }
    // Timer tasks are updated after every simulated frame, so work that a window defers gets its
    // turn within these frames.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            world.Step(1, 1.0f / 30);
            TimeTaskManager::instance().Update();
        }
    }
    // The extra frames let the window finish opening before its nodes are looked up. The result
    // can be null, so callers assert on it.
    UIMall* OpenMall() {
        UIMall* mall = ui().OpenUI<UIMall>(ePanelShowStyle::Nomal, EUICameraType::Normal);
        Frames(6);
        return mall;
    }
    // The path is relative to the instantiated layout, a child named after the window with (Clone)
    // appended. The result is null when the window or the path is not found; with the default type
    // the scene object itself is returned instead of a component.
    template <class T = Engine::SceneObject>
    T* Node(const std::string& path, const char* window = "UIMall") const {
        Engine::Component* w = UIManager::instance().GetUI(window);
        Engine::Transform* t = w ? w->transform()->Find(std::string(window) + "(Clone)/" + path) : nullptr;
        if (!t)
            return nullptr;
        if constexpr (std::is_same_v<T, Engine::SceneObject>)
            return t->sceneObject();
        else
            return t->sceneObject()->GetComponent<T>();
    }
    UIMallControl* Root() const {
        Engine::Component* w = UIManager::instance().GetUI("UIMall");
        Engine::Transform* t = w ? w->transform()->Find("UIMall(Clone)") : nullptr;
        return t ? t->sceneObject()->GetComponent<UIMallControl>() : nullptr;
    }
    UIMallInfo* Panel() const { return Node<UIMallInfo>("BuyPanel"); }
    // An active node under an inactive parent counts as inactive, and so does a node that is not
    // found; a mistyped path would therefore satisfy an expectation of false.
    bool Active(const std::string& path, const char* window = "UIMall") const {
        Engine::SceneObject* node = Node(path, window);
        return node && node->activeInHierarchy();
    }
    // The marker for a missing label keeps it distinct from a label that is present but empty.
    std::string Text(const std::string& path, const char* window = "UIMall") const {
        auto* label = Node<Engine::UI::Label>(path, window);
        return label ? label->text() : "<none>";
    }
    // Shop type 0 replaces every list, so a test can call this again without goods left from the
    // call before.
    static void Lists(int shopType, const std::vector<Goods>& goods) {
        ProtoNetWorkMessage::gs2c_get_shop_items reply;
        reply.set_shop_type(shopType);
        for (const Goods& g : goods)
            *reply.add_shop_items() = Row(g);
        MallManager::instance().Init(reply);
    }
    // The text of the last hint asked for since CloseHint.
    static std::string HintText() { return CommonHint::g_text; }
    // The text is cleared even when no hint window exists, so an empty HintText afterwards means
    // that no hint was asked for.
    void CloseHint() {
        CommonHint::g_text.clear();
        if (UIManager::instance().GetUI<UICommonHint>())
            ui().CloseUI<UICommonHint>(ePanelShowStyle::Nomal, EUICameraType::Normal);
    }
    // Counts every captured frame with this message id since the last Clear.
    int Sent(int id) const {
        int n = 0;
        for (const auto& f : sent->Frames())
            n += f.id == id;
        return n;
    }
    // Each match overwrites the one before, so the newest remains. Without a match the message
    // keeps its defaults, so tests check Sent where that would be ambiguous.
    template <class M>
    M Last(int id) const {
        M m;
        for (const auto& f : sent->Frames())
            if (f.id == id)
                m.ParseFromString(f.body);
        return m;
    }
    // Bypasses MallManager, so neither the list gates nor the career filter apply to these goods.
    static std::shared_ptr<MallData> Data(const Goods& g) {
        auto data = std::make_shared<MallData>();
        data->Init(Row(g));
        return data;
    }

    std::optional<SentFrames> sent;
    std::vector<std::string> posted;
};

// Each layout problem is added as a separate failure, so one run reports them all.
TEST_F(MallWindowTest, Layouts_AreSound) {
    for (const char* name : {"UI/UIMall.xml", "UI/UIQuickBuy.xml"})
        for (const auto& problem : Engine::UI::CheckLayout(name, DataFile(name)))
            ADD_FAILURE() << problem.ToString();
}

// Which tab an open lands on, by the lists that have goods.
TEST_F(MallWindowTest, Open_TabVisibilityAndFallback) {
    // One window serves all cases; only the lists and the requested type change between them.
    ASSERT_NE(OpenMall(), nullptr);
    UIMallControl* control = Root();
    ASSERT_NE(control, nullptr);
    MallManager& mall = MallManager::instance();
    struct Case {
        const char* name;
        std::vector<Goods> goods;
        MallType open;
        bool review;
        MallType expected;
        bool goldTab, gemsTab;
    };
    // Opening on None depends on what is for sale: with day goods present nothing is selected, and
    // with no goods at all it ends on Credit. An explicit Gold stays Gold even when its tab is
    // hidden for want of goods. In store review a request for Credit is turned into Gold.
    const std::vector<Case> cases = {
        {"only gems: gold still clicked, its empty list shown",
         {{1, 4}},
         MallType::Gold,
         false,
         MallType::Gold,
         false,
         true},
        {"point opens the 绑元 goods",
         {{1, 5}, {2, 2}},
         MallType::Point,
         false,
         MallType::Point,
         true,
         false},
        {"drug opens the drugs", {{1, 3}, {2, 2}}, MallType::Drug, false, MallType::Drug, true, false},
        {"gems opens the gems list", {{1, 4}}, MallType::Gems, false, MallType::Gems, false, true},
        {"none with day goods: the day tab is hidden, nothing clicked",
         {{1, 1, 2, 100, 100, 1, 0, 1}},
         MallType::None,
         false,
         MallType::None,
         false,
         false},
        {"none without any goods falls through to credit",
         {},
         MallType::None,
         false,
         MallType::Credit,
         false,
         false},
        {"store review ends on gold", {{1, 4}}, MallType::Credit, true, MallType::Gold, false, true},
    };
    for (const Case& c : cases) {
        Lists(0, c.goods);
        // Has to be set before Open, which decides the landing tab.
        StoreReviewMgr::IsInReview = c.review;
        control->Open(c.open);
        EXPECT_EQ(mall.m_MallType, c.expected) << c.name;
        EXPECT_EQ(control->m_goldButton->sceneObject()->active(), c.goldTab) << c.name;
        // The member name differs from what the tab sells: m_drugButton is the tab for Gems, as
        // the click test's raised numbers also show.
        EXPECT_EQ(control->m_drugButton->sceneObject()->active(), c.gemsTab) << c.name << ": the 宝石 tab";
        EXPECT_FALSE(control->m_dayButton->sceneObject()->active()) << c.name;
        EXPECT_FALSE(Active("BuyPanel")) << c.name;
    }
}

// Every tab reads the goods it shows: its caption names the kind listed when it is tapped, and an
// open on a kind lists that kind under the one tab drawn chosen, whose caption names it.
TEST_F(MallWindowTest, EveryTab_ReadsTheGoodsItShows) {
    ASSERT_NE(OpenMall(), nullptr);
    UIMallControl* control = Root();
    ASSERT_NE(control, nullptr);
    // Captions and object names are mapped separately, so a tab whose name and caption disagree is
    // caught even if its click lists something.
    const std::map<std::string, MallType> kinds = {{"元宝", MallType::Gold},
                                                   {"药品", MallType::Drug},
                                                   {"宝石", MallType::Gems},
                                                   {"绑元", MallType::Point},
                                                   {"积分", MallType::Credit}};
    const std::map<std::string, MallType> objects = {{"Gold", MallType::Gold},
                                                     {"Drug", MallType::Drug},
                                                     {"Gems", MallType::Gems},
                                                     {"Point", MallType::Point},
                                                     {"Credit", MallType::Credit}};
    // One good of each kind, its id ten times its kind.
    Lists(0, {{20, 2}, {30, 3}, {40, 4}, {50, 5}, {70, 7}});
    control->Open(MallType::Gold);
    // The kinds share the list page m_gold, so the same reading works whichever tab is chosen.
    // Hidden cells are passed over because they may still hold data from a longer list.
    const auto shown = [control] {
        std::vector<int> ids;
        for (const auto& cell : control->m_gold->m_ListNode)
            if (cell && cell->sceneObject()->active())
                ids.push_back(cell->m_data->m_id);
        return ids;
    };
    // Turns a kind into the one id expected for it: Gems is 4, so its list must be exactly 40.
    const auto id = [](MallType t) { return std::vector<int>{10 * static_cast<int>(t)}; };
    for (const auto& [object, kind] : objects) {
        const std::string caption = Text("Tabs/" + object + "/Label");
        ASSERT_TRUE(kinds.count(caption)) << object << " reads " << caption;
        EXPECT_EQ(kinds.at(caption), kind) << "the tab named " << object << " reads " << caption;
        auto* button = Node<Engine::UI::Button>("Tabs/" + object);
        ASSERT_NE(button, nullptr) << object;
        // This goes through the button as a tap does, while the second loop goes through Open;
        // both routes must list the same goods.
        button->HandleClick();
        EXPECT_EQ(shown(), id(kinds.at(caption))) << "the tab reading " << caption << " lists other goods";
    }
    for (const auto& [caption, kind] : kinds) {
        control->Open(kind);
        EXPECT_EQ(shown(), id(kind)) << "opened on " << caption;
        // Collecting every toggle that is on, and not just checking the expected one, also catches
        // a second tab left drawn as chosen.
        std::vector<std::string> chosen;
        for (const auto& [object, unused] : objects)
            if (auto* toggle = Node<Engine::UI::Toggle>("Tabs/" + object); toggle && toggle->value())
                chosen.push_back(Text("Tabs/" + object + "/Label"));
        EXPECT_EQ(chosen, std::vector<std::string>{caption}) << "opened on " << caption;
    }
    // A kind without goods hides its own tab, and only its own.
    Lists(0, {{20, 2}, {40, 4}, {50, 5}});
    control->Open(MallType::Gold);
    EXPECT_FALSE(Active("Tabs/Drug")) << "药品 has no goods";
    for (const char* object : {"Gold", "Gems", "Point"})
        EXPECT_TRUE(Active(std::string("Tabs/") + object)) << object;
}

TEST_F(MallWindowTest, Ref_ListFiltersCareerAndSex_DayPageShowsItsRows) {
    ASSERT_NE(OpenMall(), nullptr);
    UIMallControl* control = Root();
    // Built by hand because Lists would give every row the career and sex that suit everyone.
    ProtoNetWorkMessage::gs2c_get_shop_items reply;
    reply.set_shop_type(0);
    // The player has career 1 and sex 1. Row 2 fails by career, row 4 passes by career but fails
    // by sex, row 1 is open to all and row 3 matches exactly.
    for (const auto& [id, career, sex] :
         std::vector<std::tuple<int, int, int>>{{1, 4, 2}, {2, 2, 2}, {3, 1, 1}, {4, 1, 0}}) {
        auto row = Row({id, 3});
        row.set_career(career);
        row.set_sex(sex);
        *reply.add_shop_items() = row;
    }
    *reply.add_shop_items() = Row({5, 1, 2, 100, 80, 3, 0, 1});
    MallManager::instance().Init(reply);
    control->Ref(static_cast<int>(MallType::Drug));
    UIGoldNode* page = control->m_gold.Get();
    std::vector<int> shown;
    for (const auto& cell : page->m_ListNode)
        if (cell && cell->sceneObject()->active())
            shown.push_back(cell->m_data->m_id);
    EXPECT_EQ(shown, (std::vector<int>{1, 3})) << "another career's and another sex's rows are left out";
    EXPECT_TRUE(Active("Gold"));
    EXPECT_FALSE(Active("Day"));

    // The only day row has order 1, which fills Node0, so Node1 must stay hidden.
    control->Ref(static_cast<int>(MallType::Day));
    EXPECT_TRUE(Active("Day"));
    EXPECT_FALSE(Active("Other"));
    EXPECT_TRUE(Active("Day/Node0"));
    EXPECT_FALSE(Active("Day/Node1"));
}

// The day cell's discount badge and stock, and the click on a used-up limit.
TEST_F(MallWindowTest, Cells_DayBadgeSoldOutAndUsedUpLimit) {
    ASSERT_NE(OpenMall(), nullptr);
    MallManager& mall = MallManager::instance();
    // The counters are indexed from 0 while orders start at 1, so index 0 belongs to goods of
    // order 1. A total of 0 marks the slot as sold out.
    mall.m_boughtCount[0] = 1;
    mall.m_mallTotals[0] = 0;
    UIMallNode* cell = Node<UIMallNode>("Day/Node0");
    ASSERT_NE(cell, nullptr);
    // The badge gives the sale price in tenths of the list price: 80 of 100 reads 8. The stock is
    // the limit of 3 less the one recorded for the slot.
    cell->SetMallData(Data({1, 1, 2, 100, 80, 3, 0, 1}));
    EXPECT_TRUE(Node("Day/Node0/Off")->active());
    EXPECT_EQ(Text("Day/Node0/Off/Label"), "70365:8");
    EXPECT_EQ(Text("Day/Node0/DayMode/Limit"), "2") << "slot count 3, one bought";
    EXPECT_TRUE(Node("Day/Node0/SellOver")->active());
    cell->SetMallData(Data({2, 1, 2, 100, 100, 3, 0, 1}));
    EXPECT_FALSE(Node("Day/Node0/Off")->active());
    EXPECT_FALSE(Node("Day/Node0/DayMode/Price")->active()) << "equal prices hide the list price";
    cell->SetMallData(Data({3, 1, 2, 0, 0, 3, 0, 1}));
    EXPECT_FALSE(Node("Day/Node0/Off")->active()) << "a list price of 0 shows no discount";

    // Outside the day list the rest comes from the row's own purchases, 5 of 5 here, and not from
    // the slot counters.
    cell->SetMallData(Data({4, 2, 2, 100, 100, 5, 5}));
    EXPECT_EQ(Text("Day/Node0/Limit"), "1011445:0");
    posted.clear();
    // A used-up limit posts a message instead of opening the panel; the goods below have one
    // purchase left and do open it.
    cell->OnSelete();
    EXPECT_EQ(posted, std::vector<std::string>{"300600001"});
    EXPECT_FALSE(Active("BuyPanel"));
    cell->SetMallData(Data({5, 2, 2, 100, 100, 5, 4}));
    cell->OnSelete();
    EXPECT_TRUE(Active("BuyPanel"));
    EXPECT_EQ(Panel()->m_data->m_id, 5);
}

TEST_F(MallWindowTest, DayPage_CountdownInDaysHoursMinutes_KeepsItsTextAfterTheEnd) {
    const std::int32_t end = 1'700'000'000;
    MallManager::instance().m_time = end;
    // The remaining time is 26 hours, 3 minutes and 59 seconds, which reads as 1 day, 2 hours and
    // 3 minutes; the odd seconds are dropped, not rounded up.
    WinMain::PinServerTime(std::int64_t{end} * 1000 - ((24 + 2) * 3600 + 3 * 60 + 59) * 1000LL);
    ASSERT_NE(OpenMall(), nullptr);
    Root()->Ref(static_cast<int>(MallType::Day));
    Frames(2);
    EXPECT_EQ(Text("Day/Countdown"), "70135:1:2:3");
    WinMain::PinServerTime(std::int64_t{end} * 1000 + 5000);
    // Frames have to pass after the end, since otherwise the unchanged text would prove nothing.
    Frames(2);
    EXPECT_EQ(Text("Day/Countdown"), "70135:1:2:3");
}

// One purchase of two units at 100 each, so 199 and 200 lie on either side of the cost.
struct MoneyCase {
    int priceType;
    int money;         // of the row's currency
    std::string hint;  // empty: bought
};

// Each currency's money test before buying and the shortage hint it answers with.
TEST_F(MallWindowTest, Buy_MoneyTestPerCurrency) {
    ASSERT_NE(OpenMall(), nullptr);
    UIMallInfo* panel = Panel();
    PlayerData& player = GameHelpers::playerData();
    // Price type 6 is bought with no money at all: the panel applies no money test to it and
    // leaves the decision to the server's answer.
    const std::vector<MoneyCase> cases = {
        {2, 199, "100016"}, {2, 200, ""},        {3, 199, "70052"}, {3, 200, ""},
        {4, 199, "70137"},  {8, 199, "1011466"}, {8, 200, ""},      {6, 0, ""},
    };
    for (const MoneyCase& c : cases) {
        // All purses are emptied first, so that money from an earlier case cannot pay for this
        // one.
        player.m_gold = player.m_bindCoin = player.m_bindGold = 0;
        player.m_credit = 0;
        (c.priceType == 2   ? player.m_gold
         : c.priceType == 3 ? player.m_bindCoin
                            : player.m_bindGold) = c.money;
        // Credit is a separate field; for price type 8 the amount has also gone into m_bindGold
        // above, which does not affect the outcome.
        if (c.priceType == 8)
            player.m_credit = c.money;
        CloseHint();
        sent->Clear();
        panel->Ref(Data({7, 2, c.priceType, 100, 100}));
        // Ref starts the count at 1, so one step makes the two units the cases are priced for.
        panel->AddCount();
        EXPECT_EQ(panel->m_count, 2);
        // The total turns red whenever the money is short, even for price type 6, where the
        // purchase is sent all the same.
        EXPECT_EQ(Text("BuyPanel/Total"), c.money < 200 ? "[FF0000]200[-]" : "200") << c.priceType;
        panel->Buy();
        EXPECT_EQ(HintText(), c.hint) << "price type " << c.priceType << " money " << c.money;
        // A shortage must stop the request as well as show the hint; exactly one of the two
        // happens.
        EXPECT_EQ(Sent(21006), c.hint.empty() ? 1 : 0) << c.priceType;
        if (c.hint.empty()) {
            EXPECT_EQ(Last<ProtoNetWorkMessage::c2gs_shop_buy>(21006).num(), 2);
        }
    }
}

TEST_F(MallWindowTest, MaxCount_ByMoneyAndLimits_NeverBelowOne) {
    ASSERT_NE(OpenMall(), nullptr);
    UIMallInfo* panel = Panel();
    GameHelpers::playerData().m_gold = 250;
    // maxCount is the bound shown to the player, afterMax the count that the Max button sets; they
    // differ when money is the tighter of the two.
    struct Case {
        Goods goods;
        int maxCount, afterMax;
    };
    // With 250 gold at a price of 100 the money covers two. The first row has no limit, so its
    // bound is the 99 of a single purchase while Max stops at 2. The second has 5 - 1 = 4 left,
    // and Max takes all 4 although they cost 400.
    const std::vector<Case> cases = {
        {{1, 2}, 99, 2},
        {{2, 2, 2, 100, 100, 5, 1}, 4, 4},  // the limit's rest, whatever the money
        {{3, 2, 2, 100, 100, 5, 5}, 0, 0},
        {{4, 2, 2, 100, 100, 0, 3}, 99, 2},  // bought without a limit: still the money's count
        {{5, 2, 2, 0, 0}, 99, 99},           // price 0 sets no money bound
    };
    for (const Case& c : cases) {
        panel->Ref(Data(c.goods));
        EXPECT_EQ(panel->m_maxCount, c.maxCount) << c.goods.id;
        // What the player reads beside "可购买" is that bound, not the most one purchase holds.
        EXPECT_EQ(panel->m_inputRangeLabel->text(), std::to_string(c.maxCount)) << c.goods.id;
        panel->MaxBtnCallBack();
        EXPECT_EQ(panel->m_count, c.afterMax) << c.goods.id;
    }
    // Limit 5 with 5 bought: buy disabled, the count still shows 1 until Max is pressed.
    panel->Ref(Data({3, 2, 2, 100, 100, 5, 5}));
    EXPECT_EQ(panel->m_count, 1);
    EXPECT_FALSE(Node<Engine::UI::Button>("BuyPanel/Buy")->isEnabled());
    CloseHint();
    sent->Clear();
    // Called directly, past the disabled button, to show that Buy itself refuses when nothing is
    // left.
    panel->Buy();
    EXPECT_EQ(Sent(21006), 0) << "nothing is left to buy";
    // Without a limit and with purchases made, a count is never negative.
    GameHelpers::playerData().m_gold = 100000;
    // 100000 gold would pay for 1000, so the 99 of one purchase is what holds the count down.
    panel->Ref(Data({4, 2, 2, 100, 100, 0, 3}));
    panel->MaxBtnCallBack();
    sent->Clear();
    panel->Buy();
    ASSERT_EQ(Sent(21006), 1);
    EXPECT_EQ(Last<ProtoNetWorkMessage::c2gs_shop_buy>(21006).num(), 99);
}

TEST_F(MallWindowTest, DayGoods_SlotUsedUp_CountStaysZero) {
    ASSERT_NE(OpenMall(), nullptr);
    UIMallInfo* panel = Panel();
    // Index 1 is the slot of order 2, and its limit of 2 is used up. Day goods then start at a
    // count of 0, unlike the limited goods above, which start at 1.
    MallManager::instance().m_boughtCount[1] = 2;
    panel->Ref(Data({1, 1, 2, 100, 80, 2, 0, 2}));
    EXPECT_EQ(panel->m_maxCount, 0);
    EXPECT_EQ(panel->m_count, 0);
    EXPECT_FALSE(Node<Engine::UI::Button>("BuyPanel/Buy")->isEnabled());
    // Stepping down from 0 must not produce a negative count.
    panel->SubCount();
    EXPECT_EQ(panel->m_count, 0);
    MallManager::instance().m_boughtCount[1] = 0;
    // The panel keeps its goods and works out the bound again from the counters: 2 - 0 = 2.
    UIEM::instance().OnEvent(UIEventEnum::Mall_Ref);
    EXPECT_TRUE(Active("BuyPanel")) << "a counter push shows the panel again";
    EXPECT_EQ(panel->m_maxCount, 2);
    EXPECT_EQ(Text("BuyPanel/Num"), "2");
}

TEST_F(MallWindowTest, AuctionListing_BuysThroughTheAuction) {
    ASSERT_NE(OpenMall(), nullptr);
    UIMallInfo* panel = Panel();
    // Auction goods are paid in bound coin; 1000 easily covers two units at 50.
    GameHelpers::playerData().m_bindCoin = 1000;
    auto listing = std::make_shared<MallData>();
    listing->Init(Item(9001, 3), 50, 3, 3, 777);
    panel->Ref(listing);
    EXPECT_EQ(panel->m_maxCount, 3);
    panel->AddCount();
    sent->Clear();
    panel->Buy();
    // A listing must not be sent as a shop purchase, since the auction message needs the listing's
    // own id.
    EXPECT_EQ(Sent(21006), 0);
    ASSERT_EQ(Sent(26011), 1);
    const auto buy = Last<ProtoNetWorkMessage::c2gs_auction_buy>(26011);
    EXPECT_EQ(buy.id(), 777);
    // The message carries the price of one unit, not the total of 100.
    EXPECT_EQ(buy.price(), 50);
    EXPECT_EQ(buy.num(), 2);
}

// The quick buy's count, bound and closing.
TEST_F(MallWindowTest, QuickBuy_CountBoundAndClosing) {
    GameHelpers::playerData().m_gold = 1000;
    // need is the amount the player lacks, and closes tells whether the window goes away after the
    // purchase.
    struct Case {
        int need;
        Goods goods;
        int buyCount;  // 0: keep the count it opened with
        int count, maxCount;
        bool closes;
    };
    // The window closes once the amount bought covers the need: 3 of 3 closes it, 2 of 3 leaves it
    // open. In the last row a limit of 5 with 3 bought leaves 2, so the need of 5 is cut to 2 and
    // the window stays. The bound of 999 depends on neither the 1000 gold nor the row's 99.
    const std::vector<Case> cases = {
        {3, {1, 2}, 0, 3, 999, true},
        {3, {1, 2}, 2, 3, 999, false},
        {5, {2, 2, 2, 100, 100, 5, 3}, 0, 2, 2, false},  // a smaller personal limit lowers the count
    };
    for (const Case& c : cases) {
        // The need is static and is read when the reply opens the window, so it has to be set
        // before process.
        QuickBuyController::needNum = c.need;
        NetWorkMessage::Processergs2c_get_single_shop_item reply;
        // The message object is supplied by hand because no bytes are parsed here.
        reply.m_ProtoObj = std::make_shared<ProtoNetWorkMessage::gs2c_get_single_shop_item>();
        *reply.m_ProtoObj->mutable_single_item() = Row(c.goods);
        reply.process();
        Frames(6);
        auto* quick = Node<QuickBuyController>("Panel", "UIQuickBuy");
        ASSERT_NE(quick, nullptr);
        EXPECT_EQ(quick->m_count, c.count) << c.need;
        EXPECT_EQ(quick->m_maxCount, c.maxCount) << c.need;
        if (c.buyCount != 0)
            quick->m_count = c.buyCount;
        sent->Clear();
        quick->Buy();
        EXPECT_EQ(Sent(21006), 1);
        EXPECT_EQ(UIManager::instance().GetUI<UIQuickBuy>()->m_isShow, !c.closes) << c.need;
        // Closed by hand, since some cases leave the window open and the next one has to open it
        // afresh.
        ui().CloseUI<UIQuickBuy>(ePanelShowStyle::Nomal, EUICameraType::Normal);
        Frames(1);
    }
}

TEST_F(MallWindowTest, QuickBuy_EachRowAgainstItsOwnCurrency) {
    // The other purses are rich where one is short, and empty where one suffices, so a test
    // against the wrong purse fails in either direction.
    struct Case {
        int priceType;
        std::int64_t gold, bindCoin, bindGold;
        std::string hint;  // empty: bought
    };
    // One unit costs 100; each row is tested against its own money and hints its own shortage.
    const std::vector<Case> cases = {
        {2, 99, 500, 500, "100016"}, {2, 100, 0, 0, ""},         {3, 500, 99, 500, "70052"},
        {3, 0, 100, 0, ""},          {4, 500, 500, 99, "70137"}, {4, 0, 0, 100, ""},
    };
    PlayerData& player = GameHelpers::playerData();
    // With a need of 1 the cost is exactly 100, which makes 99 and 100 the boundary.
    QuickBuyController::needNum = 1;
    for (const Case& c : cases) {
        player.m_gold = c.gold;
        player.m_bindCoin = c.bindCoin;
        player.m_bindGold = c.bindGold;
        NetWorkMessage::Processergs2c_get_single_shop_item reply;
        reply.m_ProtoObj = std::make_shared<ProtoNetWorkMessage::gs2c_get_single_shop_item>();
        *reply.m_ProtoObj->mutable_single_item() = Row({1, 2, c.priceType});
        reply.process();
        Frames(6);
        auto* quick = Node<QuickBuyController>("Panel", "UIQuickBuy");
        ASSERT_NE(quick, nullptr);
        // Drops any earlier hint and frame, so that what follows comes from Buy alone.
        CloseHint();
        sent->Clear();
        quick->Buy();
        EXPECT_EQ(HintText(), c.hint) << "price type " << c.priceType;
        EXPECT_EQ(Sent(21006), c.hint.empty() ? 1 : 0) << "price type " << c.priceType;
        // Cleared again because the Max button must ask for the same hint itself, without the text
        // from Buy standing in for it.
        CloseHint();
        quick->MaxBtnCallBack();
        EXPECT_EQ(HintText(), c.hint) << "the maximum button, price type " << c.priceType;
        // Max with too little money sets the count to 0, whereas exactly 100 pays for one.
        EXPECT_EQ(quick->m_count, c.hint.empty() ? 1 : 0);
        CloseHint();
        ui().CloseUI<UIQuickBuy>(ePanelShowStyle::Nomal, EUICameraType::Normal);
        Frames(1);
    }

    // A reply without its row opens nothing.
    ui().CloseUI<UIQuickBuy>(ePanelShowStyle::Nomal, EUICameraType::Normal);
    // The message object exists but its item is never set, which the handler has to tell apart
    // from an item with default values.
    NetWorkMessage::Processergs2c_get_single_shop_item empty;
    empty.m_ProtoObj = std::make_shared<ProtoNetWorkMessage::gs2c_get_single_shop_item>();
    empty.process();
    EXPECT_FALSE(UIManager::instance().GetUI<UIQuickBuy>()->m_isShow);
}

}  // namespace

namespace {

// Every tab click restores each tab's background: its own sprite when the layout names one.
TEST_F(MallWindowTest, TabClick_RestoresBackgrounds_RaisesItsType) {
    ASSERT_NE(OpenMall(), nullptr);
    UIMallControl* control = Root();
    // Only the gold tab gets a sprite name of its own; both backgrounds are then spoiled, so that
    // a restore can be seen.
    control->m_goldButton->btn_spriteName = "gold_tab";
    control->m_goldButton->m_bg->set_spriteName("pressed");
    control->m_dayButton->m_bg->set_spriteName("pressed");
    std::vector<int> raised;
    // Removed before the assertions, because the handler writes to a local vector that ends with
    // this test.
    UIEM::instance().AddEvent<std::int32_t>(UIEventEnum::Mall_SeleteButtonClick, this, nullptr,
                                            [&raised](std::int32_t t) { raised.push_back(t); });
    for (MallTabButton* tab : std::vector<MallTabButton*>{
             control->m_dayButton.Get(), control->m_goldButton.Get(), control->m_pointButton.Get(),
             control->m_drugButton.Get(), control->m_gemsButton.Get(), control->m_creditButton.Get()})
        tab->Click();
    UIEM::instance().RemoveEvent<std::int32_t>(UIEventEnum::Mall_SeleteButtonClick, this, nullptr);
    // The numbers are mall types in click order, and three members carry another kind's name:
    // m_pointButton raises 3 (Drug), m_drugButton 4 (Gems) and m_gemsButton 5 (Point). Renaming or
    // rewiring one without the others would send a tab to the wrong goods.
    EXPECT_EQ(raised, (std::vector<int>{1, 2, 3, 4, 5, 7}));
    EXPECT_EQ(control->m_goldButton->m_bg->spriteName(), "gold_tab");
    // A tab without a sprite name of its own falls back to the common tab sprite.
    EXPECT_EQ(control->m_dayButton->m_bg->spriteName(), "ui_common_tab_04");
}

// A road that opens the mall without asking for the goods (the revenge token's offer): the
// window's first open asks for every shop, once, so the 绑元 tab shows its goods when tapped.
TEST_F(MallWindowTest, FirstOpen_AsksForEveryShopOnce_SoEachTabHasItsGoods) {
    ASSERT_NE(OpenMall(), nullptr);
    // Checked before any goods are supplied, so the request comes from opening the window and not
    // from a tab.
    ASSERT_EQ(Sent(21002), 1);
    EXPECT_EQ(Last<ProtoNetWorkMessage::c2gs_get_shop_items>(21002).shop_type(), 0) << "every shop";
    UIMallControl* control = Root();
    // The two rows of type 5 are priced in type 4, the currency whose mark is checked further
    // down.
    Lists(0, {{1, 2}, {2, 5, 4}, {3, 5, 4}});
    control->Open(MallType::Gold);
    control->Open(MallType::Gems);
    EXPECT_EQ(Sent(21002), 1) << "the answer covers every tab: nothing asked again";
    // This member raises type 5, so it lists rows 2 and 3.
    control->m_gemsButton->Click();
    std::vector<int> shown;
    for (const auto& cell : control->m_gold->m_ListNode)
        if (cell && cell->sceneObject()->active())
            shown.push_back(cell->m_data->m_id);
    EXPECT_EQ(shown, (std::vector<int>{2, 3})) << "the 绑元 tab's goods";
    ASSERT_FALSE(control->m_gold->m_ListNode.empty());
    EXPECT_TRUE(control->m_gold->m_ListNode[0]->m_priceTypeIconGold->sceneObject()->activeInHierarchy())
        << "priced in 绑元";

    // Closing keeps the window, so reopening it is not a first open; the request count staying at
    // 1 shows that.
    ui().CloseUI<UIMall>(ePanelShowStyle::Nomal, EUICameraType::Normal);
    Frames(2);
    OpenMall();
    EXPECT_EQ(Sent(21002), 1) << "a window kept asks nothing again as it opens";
}

// Each price type shows the mark of the money it costs: coins (the auto play's supplies) the
// coin, as bound coin does, in the cell and on the purchase panel.
TEST_F(MallWindowTest, Cells_ShowTheMarkOfTheMoneyTheyCost) {
    ASSERT_NE(OpenMall(), nullptr);
    UIMallNode* cell = Node<UIMallNode>("Gold/Scroll/Grid/Node");
    ASSERT_NE(cell, nullptr);
    UIMallInfo* panel = Panel();
    // Each row expects exactly one of the four marks. A null panelSprite means that the panel is
    // not checked for that price type.
    struct Case {
        int priceType;
        bool ingot, bound, coin, credit;
        const char* panelSprite;
    };
    const std::vector<Case> cases = {
        {1, false, false, true, false, "ui_common_icon_jinbi"},
        {2, true, false, false, false, "ui_common_icon_yuanbao"},
        {3, false, false, true, false, "ui_common_icon_jinbi"},
        {4, false, true, false, false, "ui_common_icon_bangyuan"},
        {8, false, false, false, true, nullptr},
    };
    for (const Case& c : cases) {
        // The same cell is filled again each time, so a mark left on from the price type before
        // would be caught.
        cell->SetMallData(Data({1, 2, c.priceType}));
        EXPECT_EQ(cell->m_goldIconSprite->sceneObject()->active(), c.ingot) << c.priceType;
        EXPECT_EQ(cell->m_priceTypeIconGold->sceneObject()->active(), c.bound) << c.priceType;
        EXPECT_EQ(cell->m_GoldSp->sceneObject()->active(), c.coin) << c.priceType;
        EXPECT_EQ(cell->m_creditLabel->sceneObject()->active(), c.credit) << c.priceType;
        if (c.panelSprite) {
            cell->OnSelete();
            // Selecting hands the panel the very same goods object; if that failed, the sprites
            // below would belong to an earlier case.
            ASSERT_EQ(panel->m_data, cell->m_data) << c.priceType;
            EXPECT_EQ(panel->m_priceTypeSprite->spriteName(), c.panelSprite) << c.priceType;
            EXPECT_EQ(panel->m_TypeSprite->spriteName(), c.panelSprite) << c.priceType;
        }
    }
}

// The goods-list reply: the credit shop hears CreditLotteryUpdate; a shown mall is not opened again.
TEST_F(MallWindowTest, GoodsListReply_CreditUpdateOrNothingWhileTheMallIsShown) {
    int credit = 0;
    UIEM::instance().AddEvent<>(UIEventEnum::CreditLotteryUpdate, this, nullptr, [&credit] { ++credit; });
    // Runs the real reply handler on a message without rows, since only the shop type matters
    // here.
    const auto reply = [](int type) {
        NetWorkMessage::Processergs2c_get_shop_items handler;
        handler.m_ProtoObj = std::make_shared<ProtoNetWorkMessage::gs2c_get_shop_items>();
        handler.m_ProtoObj->set_shop_type(type);
        handler.process();
    };
    // The selection is static and the handler looks at it, so it is set before each reply.
    UIMallControl::m_currentSelect = MallType::Credit;
    reply(7);
    EXPECT_EQ(credit, 1);
    UIMall* mall = OpenMall();
    ASSERT_NE(mall, nullptr);
    UIMallControl::m_currentSelect = MallType::Gems;
    reply(4);
    // OpenMall opened on Gold, whose number is 2. Had the reply for Gems opened the mall again,
    // both values would have changed.
    EXPECT_EQ(mall->m_type, MallType::Gold) << "no second open, no command, while the mall is shown";
    EXPECT_EQ(mall->lastJoin, "2");
    // The handler refers to the local counter, so it must be gone before the test returns.
    UIEM::instance().RemoveEvent<>(UIEventEnum::CreditLotteryUpdate, this, nullptr);
}

}  // namespace
