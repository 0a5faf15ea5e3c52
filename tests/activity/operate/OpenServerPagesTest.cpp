/*
 * Opens the open-server, competition and merge activity windows from their layout files and
 * compares what their pages show with data the tests put in. The data goes into shared manager
 * instances first, Page then opens the window and finds the page component, and a call such as
 * OnShow, InitShow or FreshConfigInfo fills the page from that data. Frames drives both the world
 * and the timer tasks, which the layout and the countdowns depend on. The managers outlive a
 * single test, so a test clears or overwrites the lists it relies on.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "activity/hub/ActivityManager.h"
#include "activity/operate/BiPin.h"
#include "activity/operate/BiPinManager.h"
#include "activity/operate/LianChongActivity.h"
#include "activity/operate/MergeActivity.h"
#include "activity/operate/MergeActivityMgr.h"
#include "activity/operate/MergeActivityPages.h"
#include "activity/operate/ServerCompletition.h"
#include "activity/operate/ServerCompletitionManager.h"
#include "activity/operate/SpecialBundles.h"
#include "activity/operate/SpecialBundlesManager.h"
#include "activity/operate/UIMergeActivity.h"
#include "activity/operate/UIOpenServerActivity.h"
#include "activity/operate/UIOpenServerBiPinActivity.h"
#include "app/WinMain.h"
#include "boss/HuntBoss.h"
#include "config/LanguageManager.h"
#include "config/TableWriter.h"
#include "config/tables/Activities.h"
#include "config/tables/MedalsTreasuresHeroes.h"
#include "config/tables/PaymentShops.h"
#include "core/TimeTaskManager.h"
#include "helpers/GameHelpers.h"
#include "helpers/TimeUtility.h"
#include "items/model/Prop.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "rank/RankingData.h"
#include "ui/UITestWorld.h"
#include "ui/widgets/LanguageText.h"
#include "world/player/PlayerData.h"

namespace {

// Seconds since the Unix epoch, 22:13:20 in UTC. The pinned clock stands one hour later, at
// 23:13:20, which is still the same UTC day.
constexpr std::int32_t kOpen = 1'700'000'000;

// The competition window from the data pack's layout: the rank board's tiers and the server
// competition page's buttons, rows, rewards and countdown, filled from the managers.
class OpenServerPagesTest : public UITest {
protected:
    void SetUp() override {
        Engine::Log::SetEcho(false);
        // Day counts depend on the local midnight: one hour east of UTC, the hour between opening
        // and the pinned clock would already cross into the next day. A fixed zone keeps the
        // result the same on every machine.
        TimeUtility::PinTimeZone(0);
        // The clock takes milliseconds. The opening time is widened to 64 bits before the
        // multiplication, since 1.7 billion times 1000 does not fit in 32 bits.
        WinMain::PinServerTime((std::int64_t{kOpen} + 3600) * 1000);
        ActivityManager::instance().SetOpenServerTime(kOpen);
        // Short stand-alone words replace the real translations, so the expected strings below can
        // be written out in full. The leading space in " power" and " star" belongs to the text:
        // the number is put directly in front of it.
        for (const auto& [id, text] : std::vector<std::pair<int, std::string>>{{303902012, "nobody"},
                                                                               {1011746, "not reached"},
                                                                               {600072, " power"},
                                                                               {1011171, " star"},
                                                                               {80044, "claim"},
                                                                               {301701004, "claimed"},
                                                                               {730010, "not yet"},
                                                                               {742133, "place {0}"}})
            LanguageManager::instance().m_language.InsertOrAssign(id, text);
        Start({{"UIOpenServerBiPinActivity", DataFile("UI/UIOpenServerBiPinActivity.xml")},
               {"UIOpenServerActivity", DataFile("UI/UIOpenServerActivity.xml")},
               {"UIMergeActivity", DataFile("UI/UIMergeActivity.xml")}});
    }
    void TearDown() override {
        // Both pins are global state. Clearing them keeps the fixed clock and zone from leaking
        // into tests that run later in the same process.
        WinMain::PinServerTime(std::nullopt);
        TimeUtility::PinTimeZone(std::nullopt);
    }
    // Feeds rows to a table manager through its own byte format: each row serializes itself into
    // one writer, in order, and the manager parses the result. A test table therefore goes through
    // LoadBytes instead of being poked into the manager.
    template <class Manager, class Row>
    static void Load(Manager& table, const std::vector<Row>& rows) {
        TableWriter writer;
        for (const Row& row : rows)
            row.SavePublicData(writer);
        table.LoadBytes(writer.Take());
    }
    // Steps the world one frame at a time and updates the timer tasks after each step. Both are
    // needed, because this loop is what advances the tasks here; a world step alone is not relied
    // on to run them.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            world.Step(1);
            TimeTaskManager::instance().Update();
        }
    }
    // Returns the page component T inside window W, opening the window only if it is not there
    // yet, so several pages of one window can be fetched in turn. Returns null if the page has not
    // appeared after 60 frames, so callers assert on the result before using it.
    template <class T, class W = UIOpenServerBiPinActivity>
    T* Page() {
        if (!ui().template GetUI<W>())
            ui().template OpenUI<W>(ePanelShowStyle::Nomal, EUICameraType::Normal);
        for (int i = 0; i < 60; ++i) {
            // Looked up again on each pass, because the window may not exist yet in the frames
            // right after OpenUI. The true argument includes inactive objects: a page that is not
            // the visible tab must still be found.
            W* window = ui().template GetUI<W>();
            if (T* page = window ? window->sceneObject()->template GetComponentInChildren<T>(true) : nullptr)
                return page;
            Frames(1);
        }
        return nullptr;
    }
    static std::string Text(Engine::SceneObject* root, const std::string& path) {
        Engine::Transform* t = root ? root->transform()->Find(path) : nullptr;
        Engine::UI::Label* label = t ? t->sceneObject()->GetComponent<Engine::UI::Label>() : nullptr;
        return label ? label->text() : "<none>";
    }
};

// Four tiers need 100, 80, 60 and 40, and the leaders have 90, 85, 70 and 10. Nobody reaches 100,
// so tier 1 stays empty. A takes tier 2; B would also qualify for it but moves on to tier 3, and C
// takes tier 4. D reaches no tier. Each leader fills one tier at most.
TEST_F(OpenServerPagesTest, BiPinBoard_TiersTakeTheBetterPlacedQualifier_TheEmptyTierShowsItsMark) {
    std::vector<ServerRankingsDef> rows;
    for (auto [id, require] :
         {std::pair{1, "100"}, std::pair{2, "80"}, std::pair{3, "60"}, std::pair{4, "40"}}) {
        ServerRankingsDef row;
        row.m_id = id;
        row.m_type = 5;
        row.m_open_day = 1;
        row.m_dur_day = 2;
        row.m_require = require;
        row.m_award = "1,1,0";
        // The second award starts with its own ";", so it can be appended straight to the first:
        // "1,1,0" and ";2,1,0" give "1,1,0;2,1,0".
        row.m_zSaward = ";2,1,0";
        rows.push_back(row);
    }
    Load(ServerRankingsDefManagerInstance::instance(), rows);
    BiPin* board = Page<BiPin>();
    ASSERT_NE(board, nullptr);
    ASSERT_EQ(board->m_bipinList.size(), 4u);
    board->sceneObject()->set_active(true);
    // InitData reads the loaded rows and InitShow then places the leaders into the tiers, so the
    // calls keep this order.
    board->InitData();
    EXPECT_EQ(board->cycleDay, 2);
    std::vector<std::shared_ptr<RankingListData>> leaders;
    for (auto [name, power] :
         {std::pair{"A", 90}, std::pair{"B", 85}, std::pair{"C", 70}, std::pair{"D", 10}}) {
        auto e = std::make_shared<RankingListData>();
        e->m_name = name;
        e->m_fighting = power;
        leaders.push_back(e);
    }
    board->InitShow(leaders);
    std::vector<std::string> heroes, goods;
    for (const auto& tier : board->m_bipinList) {
        ASSERT_TRUE(tier);
        heroes.push_back(tier->m_heroName->text());
        goods.push_back(tier->m_goodName->text());
    }
    EXPECT_EQ(heroes, (std::vector<std::string>{"nobody", "A", "B", "C"}));
    // Each tier says its place: the rows stood with no number of their own.
    std::vector<std::string> places;
    for (const auto& tier : board->m_bipinList)
        places.push_back(tier->m_place ? tier->m_place->text() : "<none>");
    EXPECT_EQ(places, (std::vector<std::string>{"place 1", "place 2", "place 3", "place 4"}));
    // The empty tier shows the power it requires, 100, while a filled tier shows the power of its
    // holder: 90 for A, not the 80 that tier 2 asks for.
    EXPECT_EQ(goods, (std::vector<std::string>{"100 power", "90 power", "85 power", "70 power"}));
    EXPECT_TRUE(board->m_bipinList[0]->m_objCan->activeInHierarchy());
    EXPECT_EQ(Text(board->m_bipinList[0]->m_objCan.Get(), "Label"), "not reached");
    EXPECT_FALSE(board->m_bipinList[1]->m_objCan->activeInHierarchy());
    EXPECT_TRUE(
        board->sceneObject()->transform()->Find("Tier1/Types/Fighting")->sceneObject()->activeInHierarchy())
        << "the contest kind's mark";
    // The same row is asked for two places: first place gets both awards joined, fourth place only
    // the basic one.
    EXPECT_EQ(BiPinItem::RewardText(rows[0], 1), "1,1,0;2,1,0");
    EXPECT_EQ(BiPinItem::RewardText(rows[0], 4), "1,1,0");
    // The countdown text is written by a timer task and not by InitShow, so frames have to pass
    // before the label is checked.
    Frames(35);
    EXPECT_FALSE(board->m_cycleTime->text().empty()) << "the countdown ticks";
}

// The countdowns of 连续消费, 连续充值 and 猎杀BOSS stand after their word: a bare "6天16小时3分54秒" said
// nothing of what it counts down to.
TEST_F(OpenServerPagesTest, Countdowns_StandAfterTheirWord) {
    LianXuXiaoFeiActivity* spend = Page<LianXuXiaoFeiActivity, UIOpenServerActivity>();
    // This page lives in the same window as the one before, so the call finds the window already
    // open and only searches it.
    LianChongActivity* recharge = Page<LianChongActivity, UIOpenServerActivity>();
    HuntBoss* hunt = Page<HuntBoss>();
    ASSERT_NE(spend, nullptr);
    ASSERT_NE(recharge, nullptr);
    ASSERT_NE(hunt, nullptr);
    for (Engine::UI::Label* time : {spend->m_time.Get(), recharge->m_time.Get(), hunt->m_TimeLabel.Get()}) {
        ASSERT_NE(time, nullptr);
        Engine::Transform* word = time->transform()->parent()->Find("TimeWord");
        ASSERT_NE(word, nullptr) << time->sceneObject()->Path();
        auto* text = word->sceneObject()->GetComponent<LanguageText>();
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->m_lang, 730004);
        auto* label = word->sceneObject()->GetComponent<Engine::UI::Label>();
        ASSERT_NE(label, nullptr);
        // Word and figure share a parent, so their local x values are in the same space and can be
        // compared directly.
        EXPECT_LE(word->localPosition().x, time->transform()->localPosition().x)
            << "the word before its figure";
    }
    // The spend page's row holds each day's rebate, and says so: it was captioned 消费.
    Engine::Transform* caption = spend->transform()->Find("CostWord");
    ASSERT_NE(caption, nullptr);
    ASSERT_NE(caption->sceneObject()->GetComponent<LanguageText>(), nullptr);
    EXPECT_EQ(caption->sceneObject()->GetComponent<LanguageText>()->m_lang, 1095101);
}

// Stars run from 1 to 10 within each block of ten levels: level 13 shows 3, and level 20 shows 10
// rather than 0. Level 0 is the one case that shows 0. A plain remainder by ten would get level 20
// wrong.
TEST_F(OpenServerPagesTest, BiPinTier_TreasureLevelsShowTheirStar) {
    std::vector<CimeliaDef> rows;
    for (auto [id, level] : {std::pair{1, 20}, std::pair{2, 0}, std::pair{3, 13}}) {
        CimeliaDef row;
        row.m_id = id;
        row.m_level = level;
        row.m_type = 3;
        rows.push_back(row);
    }
    Load(CimeliaDefManagerInstance::instance(), rows);
    for (auto [id, shown] : {std::pair{1, "10 star"}, std::pair{2, "0 star"}, std::pair{3, "3 star"}}) {
        RankingListData player;
        player.m_cimelia_id = id;
        EXPECT_EQ(BiPinItem::TierTexts(3, &player, "1").goodLevel, shown) << id;
    }
    // An id that is not in the table must give an empty level text, not "0 star", which would read
    // as a real treasure at level 0.
    RankingListData unknown;
    unknown.m_cimelia_id = 99;
    EXPECT_EQ(BiPinItem::TierTexts(3, &unknown, "1").goodLevel, "") << "no row, no level";
}

// Three entries of two kinds go in: type 2 with one open and one claimable entry, and type 5 with
// one open entry. That makes two kind buttons, and the page starts on type 2, whose two rows are
// then checked.
TEST_F(OpenServerPagesTest, CompetitionPage_KindButtonsRowsRewardsAndCountdown) {
    ProtoNetWorkMessage::gs2c_openserver_activity msg;
    msg.set_open_time(kOpen - 10);
    msg.set_dur_time(86400 * 7);
    const auto add = [&](std::int32_t id, std::int32_t type, std::int32_t isfinish, std::string reward) {
        auto* e = msg.add_data();
        e->set_id(id);
        e->set_type(type);
        e->set_start_time(kOpen - 10);
        // Counted from the pinned clock, two days, three hours and five seconds remain. The spare
        // five seconds keep the hour figure at 03 even if a few seconds were to pass.
        e->set_end_time(kOpen + 3600 + 2 * 86400 + 3 * 3600 + 5);
        // The flag decides the row's state: 1 can be claimed, 0 is not reached yet.
        e->set_isfinish(isfinish);
        e->set_num(4);
        e->set_condition("5000");
        // The description is a format string; the open row fills it to "2:5000", with the
        // condition as its second part.
        e->set_des("{0}:{1}");
        e->set_conf_num(2);
        e->set_reward(std::move(reward));
    };
    add(1, 2, 0, "10,1,0;bad;12,3,0");  // counts 1 and 3
    add(2, 2, 1, "10,2,0");
    add(3, 5, 0, "10,1,0");
    // The manager must hold the entries before OnShow, which builds the buttons and rows from
    // them.
    ServerCompletitionManager::instance().InitData(msg);
    ServerCompletition* page = Page<ServerCompletition>();
    ASSERT_NE(page, nullptr);
    page->OnShow();
    Frames(2);
    ASSERT_EQ(page->mNowBtnDic.size(), 2u);
    EXPECT_EQ(page->mType, 2) << "the first show selects the first kind";
    Engine::Transform* grid = page->sceneObject()->transform()->Find("Prize/Grid");
    ASSERT_NE(grid, nullptr);
    // Claimable first: the rows are named so that the grid sorts them by state.
    Engine::Transform* claimable = grid->Find("00");
    Engine::Transform* open = grid->Find("201");
    ASSERT_TRUE(claimable && open);
    EXPECT_EQ(Text(claimable->sceneObject(), "GetBtn/Label"), "claim");
    EXPECT_TRUE(claimable->Find("GetBtn/UIBtnEffect")->sceneObject()->activeInHierarchy());
    EXPECT_EQ(Text(open->sceneObject(), "GetBtn/Label"), "not yet");
    EXPECT_EQ(Text(open->sceneObject(), "NameType"), "2:5000");
    EXPECT_EQ(Text(open->sceneObject(), "BoxNumber/Label"), "4");
    // A reward piece without "," leaves its own cell empty.
    std::vector<std::int32_t> cells;
    // A cell without a prop is recorded as 0, so the middle 0 in the expected list stands for the
    // malformed piece "bad". The pieces after it keep their position instead of moving up.
    for (Engine::Transform* child : open->Find("List")->children())
        if (Prop* cell = child->sceneObject()->GetComponent<Prop>())
            cells.push_back(cell->prop() ? cell->prop()->number() : 0);
    EXPECT_EQ(cells, (std::vector<std::int32_t>{1, 0, 3}));

    Frames(35);
    EXPECT_TRUE(page->m_pkTimeLabel->sceneObject()->activeInHierarchy());
    // Only days and hours are compared, which leaves the test independent of the minutes and
    // seconds at the moment the label was last written.
    EXPECT_EQ(page->m_pkTimeLabel->text().substr(0, 6), "02:03:") << "two days and three hours left";
    // With less than a day left the day figure is dropped: 11,045 seconds read as "03:04:05". With
    // nothing left the text is empty, not a row of zeros.
    EXPECT_EQ(ServerCompletition::LeftText((3 * 3600 + 4 * 60 + 5) * 1000LL), "03:04:05");
    EXPECT_EQ(ServerCompletition::LeftText(0), "");
}

TEST_F(OpenServerPagesTest, SpecialBundles_OneButtonPerBundle_BoughtMarks_ArrowsWhileTheyDoNotFit) {
    constexpr int kCount = 4;
    std::vector<Special_bundleDef> rows;
    ProtoNetWorkMessage::gs2c_require_bundle_data list;
    for (int i = 1; i <= kCount; ++i) {
        Special_bundleDef row;
        row.m_id = i;
        row.m_name_id = 700 + i;
        row.m_cost = 100 * i;
        row.m_dsid = 303902012;
        rows.push_back(row);
        auto* b = list.add_data();
        // The ids in the message run from 11 to 14 while the table rows run from 1 to 4. The
        // selection checked further down is 3, so it cannot be the message id.
        b->set_id(10 + i);
        b->set_isfinish(i == 2 ? 1 : 0);
        b->set_price(100 * i);
        b->set_rewards(i == 3 ? "101,2,1;102,5;103,1,0" : "101,1,0");
    }
    Load(Special_bundleDefManagerInstance::instance(), rows);
    SpecialBundlesManager::instance().InitList(list);
    // The selection is kept in the shared manager and would survive from an earlier use, so it is
    // set before the page is shown.
    SpecialBundlesManager::instance().m_selected = 1;
    SpecialBundles* page = Page<SpecialBundles, UIOpenServerActivity>();
    ASSERT_NE(page, nullptr);
    page->OnShow();
    Frames(2);
    ASSERT_EQ(page->bundleList.size(), static_cast<std::size_t>(kCount));
    BundleItem* second = page->bundleList[1].Get();
    EXPECT_TRUE(second->Mark->sceneObject()->active()) << "the bought mark";
    EXPECT_FALSE(second->Tex->sceneObject()->active());
    EXPECT_TRUE(page->bundleList[0]->Selection->sceneObject()->active()) << "the first is selected";
    // The view (640) exactly as wide as four buttons (160 each) still shows the arrows; three fit.
    EXPECT_TRUE(page->mArrowL->active() && page->mArrowR->active());
    // The count is changed by hand and only the arrows are worked out again: three buttons take
    // 480 of the 640 wide view. The list still holds four buttons, so the third can be clicked
    // below.
    page->COUNT = 3;
    page->ShowArrow();
    EXPECT_FALSE(page->mArrowL->active() || page->mArrowR->active());

    // Picking the third shows its tip, price and its two three-part rewards (the two-part one is skipped).
    Engine::UI::EventListener::Get(page->bundleList[2]->sceneObject())
        ->onClick(page->bundleList[2]->sceneObject());
    EXPECT_EQ(SpecialBundlesManager::instance().m_selected, 3);
    EXPECT_TRUE(page->bundleList[2]->Selection->sceneObject()->active());
    EXPECT_FALSE(page->bundleList[0]->Selection->sceneObject()->active());
    EXPECT_EQ(page->tips->text(), "nobody");
    std::vector<std::int32_t> counts;
    // Collects only cells that are active and hold a prop, so cells without a reward do not count.
    // From "101,2,1;102,5;103,1,0" that leaves the counts 2 and 1.
    for (const auto& cell : page->rewards)
        if (cell && cell->sceneObject()->active() && cell->prop())
            counts.push_back(cell->prop()->number());
    EXPECT_EQ(counts, (std::vector<std::int32_t>{2, 1}));
    EXPECT_EQ(page->mPrice->text(), "300");
}

TEST_F(OpenServerPagesTest, MergeCompetitionRows_OneRowPerTier_RewardEntryIOnIconI) {
    MergeActivityMgr& merge = MergeActivityMgr::instance();
    // The config list belongs to a shared manager; tiers left in it would add rows to the count.
    merge.m_CompareConfig.clear();
    for (auto [id, type, reward] :
         {std::tuple{7, 1, "11,2;bad;13,4"}, std::tuple{3, 1, "11,5"}, std::tuple{5, 2, "12,1"}}) {
        ProtoNetWorkMessage::merge_compare_config tier;
        tier.set_id(id);
        tier.set_type(type);
        tier.set_reward(reward);
        tier.set_des("tier " + std::to_string(id));
        merge.m_CompareConfig.push_back(tier);
    }
    MergeActivityCompareView* luck = Page<MergeActivityCompareView, UIMergeActivity>();
    ASSERT_NE(luck, nullptr);
    // Page returns the first view of this class that it finds in the window, so the kind is
    // confirmed before rows are counted. Tiers 7 and 3 belong to luck; tier 5 has another type and
    // must not appear.
    ASSERT_EQ(luck->m_Type, MergeActivityCompareViewType::Luck);
    luck->FreshConfigInfo();
    ASSERT_EQ(luck->m_showList.size(), 2u) << "the luck tiers only";
    MergeActivityCompareObj* row = luck->m_showList[0].Get();
    // Rows follow the config order and are named after the tier id: 7 comes before 3, so nothing
    // sorts them by id.
    EXPECT_EQ(row->sceneObject()->name(), "7");
    EXPECT_EQ(row->m_Title->text(), "tier 7");
    std::vector<std::int32_t> counts;
    // An icon that is missing, inactive or without a prop is read as 0. Entry i goes to icon i, so
    // "11,2;bad;13,4" gives 2, 0, 4 and the last entry does not slide into the gap.
    for (const auto& icon : row->m_props)
        counts.push_back(icon && icon->sceneObject()->active() && icon->prop() ? icon->prop()->number() : 0);
    EXPECT_EQ(counts, (std::vector<std::int32_t>{2, 0, 4}))
        << "an entry without \",\" leaves its icon as it was";
    MergeActivityCompareObj* second = luck->m_showList[1].Get();
    EXPECT_EQ(second->sceneObject()->name(), "3");
    ASSERT_FALSE(second->m_props.empty());
    EXPECT_EQ(second->m_props[0]->prop()->number(), 5);

    // Fewer tiers later: the surplus row is hidden, not destroyed.
    merge.m_CompareConfig.resize(1);
    luck->FreshConfigInfo();
    EXPECT_EQ(luck->m_showList.size(), 2u);
    EXPECT_FALSE(luck->m_showList[1]->sceneObject()->active());
}

TEST_F(OpenServerPagesTest, MergeShopAndRebatePages_RowsWithIconsPricesAndTheirOrder) {
    MergeActivityMgr& merge = MergeActivityMgr::instance();
    // All four lists are cleared, the records of purchases and claims included: an old record
    // would change which offers count as sold out or which tiers can still be claimed, and with
    // that the order of the rows.
    merge.m_ShopConfig.clear();
    merge.m_PayConfig.clear();
    merge.m_ShopInfo.clear();
    merge.m_PayInfo.clear();
    for (auto [id, price, items] : {std::tuple{2, 50, "11,2;bad;13,4"}, std::tuple{1, 500, "12,1"}}) {
        ProtoNetWorkMessage::merge_shop_config offer;
        offer.set_id(id);
        offer.set_price(price);
        offer.set_original_price(price * 2);
        offer.set_limit(1);
        offer.set_items(items);
        offer.set_des("offer " + std::to_string(id));
        merge.m_ShopConfig.push_back(offer);
    }
    ProtoNetWorkMessage::merge_shop_info bought;
    bought.set_id(2);
    // One purchase against a limit of 1 makes offer 2 sold out. It stands first in the config, so
    // finding it last on the page shows that the page reorders the offers.
    bought.set_times(1);
    merge.m_ShopInfo.push_back(bought);
    for (auto [id, money, treasure] : {std::tuple{1, 100, 30}, std::tuple{2, 10, 5}}) {
        ProtoNetWorkMessage::merge_pay_config tier;
        tier.set_id(id);
        tier.set_money(money);
        tier.set_treasure(treasure);
        tier.set_des("tier " + std::to_string(id));
        merge.m_PayConfig.push_back(tier);
    }
    // With 50 paid, the tier that asks for 10 can be claimed and the one that asks for 100 cannot.
    // The claimable tier is second in the config and must come up first.
    merge.m_YetPay = 50;
    // Decides the price colours: 500 is more than 100 and turns red, 50 is affordable and stays
    // white.
    GameHelpers::playerData().m_gold = 100;

    // Shows a page and returns its active rows from top to bottom. The frames come first because
    // the grid has to place the rows before their positions mean anything. If the grid is missing
    // the list is empty, and the caller's size check fails instead of a null being followed.
    const auto rows = [this](Engine::Behaviour* page) {
        page->sceneObject()->set_active(true);
        Frames(3);
        std::vector<MergeActivityCompareObj*> shown;
        Engine::Transform* grid = page->transform()->Find("Rows/Grid");
        for (int i = 0; grid && i < grid->childCount(); ++i)
            if (Engine::SceneObject* row = grid->GetChild(i)->sceneObject(); row->active())
                shown.push_back(row->GetComponent<MergeActivityCompareObj>());
        // Top first, as the grid placed them.
        std::sort(shown.begin(), shown.end(), [](auto* a, auto* b) {
            // Local y grows upwards, so the larger value is the higher row. The child order is not
            // used, as it need not match what the grid shows.
            return a->transform()->localPosition().y > b->transform()->localPosition().y;
        });
        return shown;
    };
    // Lists the name and count of each visible icon in a row. The name is the entry's index in the
    // reward string, so "11,2;bad;13,4" gives "0" and "2": the malformed entry makes no icon but
    // still uses up its number.
    const auto icons = [](MergeActivityCompareObj* row) {
        std::vector<std::pair<std::string, std::int32_t>> out;
        Engine::Transform* grid = row->m_Grid.Get() ? row->m_Grid->transform() : nullptr;
        for (int i = 0; grid && i < grid->childCount(); ++i) {
            Engine::SceneObject* icon = grid->GetChild(i)->sceneObject();
            Prop* prop = icon->GetComponent<Prop>();
            if (icon->active() && prop && prop->prop())
                out.emplace_back(icon->name(), prop->prop()->number());  // no item table: ids read 0
        }
        return out;
    };

    MergeActivityDiscount* shop = Page<MergeActivityDiscount, UIMergeActivity>();
    ASSERT_NE(shop, nullptr);
    const auto offers = rows(shop);
    ASSERT_EQ(offers.size(), 2u);
    EXPECT_EQ(offers[0]->m_ID, 1) << "the sold-out offer goes last";
    EXPECT_EQ(offers[1]->m_ID, 2);
    EXPECT_EQ(offers[0]->m_Title->text(), "offer 1");
    EXPECT_EQ(offers[0]->m_Price->text(), "500");
    EXPECT_EQ(offers[0]->m_OriginalPrice->text(), "1000");
    EXPECT_EQ(offers[0]->m_Price->color(), (Engine::Color{1, 0, 0, 1})) << "more than the gold held";
    EXPECT_EQ(offers[1]->m_Price->color(), Engine::Color::White());
    EXPECT_TRUE(offers[1]->m_BtnBuyYet->active());
    EXPECT_FALSE(offers[1]->m_BtnBuy->active());
    EXPECT_EQ(icons(offers[1]), (std::vector<std::pair<std::string, std::int32_t>>{{"0", 2}, {"2", 4}}))
        << "an entry without \",\" makes no icon";

    MergeActivityRebate* rebate = Page<MergeActivityRebate, UIMergeActivity>();
    ASSERT_NE(rebate, nullptr);
    const auto tiers = rows(rebate);
    ASSERT_EQ(tiers.size(), 2u);
    EXPECT_EQ(tiers[0]->m_ID, 2) << "the claimable tier first";
    EXPECT_TRUE(tiers[0]->m_BtnGet->active());
    EXPECT_TRUE(tiers[1]->m_CantGet->active());
    EXPECT_EQ(icons(tiers[0]), (std::vector<std::pair<std::string, std::int32_t>>{{"0", 5}}));
}

// Five entries are enough to cover both forms of a row: the first three show a medal sprite and an
// empty number, the fourth and fifth hide the medal and show their place.
TEST_F(OpenServerPagesTest, MergeRankList_MedalsForTheFirstThreeThenTheNumber) {
    MergeActivityRankList* board = Page<MergeActivityRankList, UIMergeActivity>();
    ASSERT_NE(board, nullptr);
    board->sceneObject()->set_active(true);
    Frames(2);
    std::vector<ProtoNetWorkMessage::merge_compare_rank> list;
    for (int i = 0; i < 5; ++i) {
        ProtoNetWorkMessage::merge_compare_rank entry;
        // The bracketed part is label colour markup. The name must not reach the label unchanged,
        // or a player could pick the colour of the row.
        entry.set_player_name(i == 0 ? "[ff0000]red" : "p" + std::to_string(i));
        entry.set_value(100 - i);
        list.push_back(entry);
    }
    board->ShowItems(list);
    ASSERT_EQ(board->m_ItemList.size(), 5u);
    std::vector<std::string> places, medals;
    for (const auto& ref : board->m_ItemList) {
        MergeActivityRankListObj* row = ref.Get();
        ASSERT_NE(row, nullptr);
        EXPECT_TRUE(row->sceneObject()->active());
        places.push_back(row->m_Rank->text());
        // A hidden medal is recorded as "-", so a sprite name left on an inactive object is not
        // mistaken for a visible medal.
        medals.push_back(row->m_Ranks->sceneObject()->active() ? row->m_Ranks->spriteName() : "-");
    }
    EXPECT_EQ(places, (std::vector<std::string>{"", "", "", "4", "5"}));
    EXPECT_EQ(medals, (std::vector<std::string>{"RankList_1", "RankList_2", "RankList_3", "-", "-"}));
    EXPECT_EQ(board->m_ItemList[1]->m_Value->text(), "99");
    EXPECT_NE(board->m_ItemList[0]->m_PlayerName->text(), "[ff0000]red") << "a name cannot colour the row";

    list.resize(2);  // a shorter list hides the surplus rows
    board->ShowItems(list);
    // Index 4 is still valid after the list shrank to two entries: the rows stay in the list for
    // reuse and are only switched off.
    EXPECT_FALSE(board->m_ItemList[4]->sceneObject()->active());
}

}  // namespace
