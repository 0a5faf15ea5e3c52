/*
 * Runs the recharge, spending and discount pages of the open-server window against a small layout
 * written in code. Each page test fills a singleton manager from a protocol message, then calls
 * Page<T>(), which loads the prefab, creates it and returns the page component to inspect. The
 * managers are filled first, so the pages find their data when they start up. Server time, time
 * zone and role creation time are fixed in SetUp, since day numbers, missed days and lit marks are
 * derived from them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../ui/UITestWorld.h"
#include "activity/operate/DiscountActivity.h"
#include "activity/operate/DiscountMgr.h"
#include "activity/operate/LianChongActivity.h"
#include "app/WinMain.h"
#include "config/LanguageManager.h"
#include "core/TimeTaskManager.h"
#include "helpers/DateTime.h"
#include "helpers/GameHelpers.h"
#include "helpers/TimeUtility.h"
#include "platform/BoxCollider.h"
#include "platform/Log.h"
#include "platform/Prefab.h"
#include "platform/Resources.h"
#include "platform/SceneObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutChecker.h"
#include "world/player/PlayerData.h"

namespace {

std::int64_t Seconds(int y, int m, int d, int h = 0) {
    return DateTime::FromParts(y, m, d, h).milliseconds() / 1000;
}

std::string Mark(const std::string& name) {
    return "<Object name=\"" + name +
           "\" active=\"false\"><Sprite atlas=\"Common\" sprite=\"\" width=\"10\" height=\"10\"/></Object>";
}
std::string Text(const std::string& name) {
    return "<Object name=\"" + name + "\"><Label text=\"\"/></Object>";
}
std::string IconGrid(const std::string& path) {
    return "<Object name=\"Grid\"><Grid/><Object name=\"Item\"><Prop m_sprite=\"" + path +
           "/Grid/Item/Icon\" m_number=\"" + path + "/Grid/Item/Count\"/>" + Text("Icon") + Text("Count") +
           "</Object></Object>";
}

// The three pages as the open-server window lays them out under "RightContent".
std::string PagesLayout() {
    std::string rows;
    // name serves both as the object's name and as the last step of p, which keeps the row's
    // references pointing at its own children. A path that differs from the nesting would no
    // longer lead to the child.
    const auto row = [](const std::string& path, const std::string& name) {
        const std::string p = path + "/" + name;
        return "<Object name=\"" + name + "\"><lianchongItem m_gainBtn=\"" + p + "/Gain\" m_noUse=\"" + p +
               "/No\" m_done=\"" + p + "/Done\" m_goodsSp=\"" + p + "/Icon\" m_title=\"" + p +
               "/Title\" m_outdate=\"" + p + "/Missed\"/>" + Mark("Gain") + Mark("No") + Mark("Done") +
               Mark("Missed") + Text("Title") +
               "<Object name=\"Icon\"><Sprite atlas=\"Common\" sprite=\"\" width=\"10\" "
               "height=\"10\"/></Object></Object>";
    };
    std::string lianXiao;
    std::string costs, done, pieces;
    // Each day has a cost label, a done mark and a piece, and their paths are joined by semicolons
    // with none in front. Seven days have six links between them, so Piece7 exists as an object
    // but enters no list.
    for (int d = 1; d <= 7; ++d) {
        const std::string n = std::to_string(d);
        lianXiao += Text("Cost" + n) + Mark("Done" + n) + Mark("Piece" + n);
        costs += (d > 1 ? ";" : "") + std::string("RightContent/LianXuXiaoFei/Cost") + n;
        done += (d > 1 ? ";" : "") + std::string("RightContent/LianXuXiaoFei/Done") + n;
        if (d < 7)
            pieces += (d > 1 ? ";" : "") + std::string("RightContent/LianXuXiaoFei/Piece") + n;
    }
    const std::string discountRow =
        "<Object name=\"Row\"><discountItem m_itemName=\"RightContent/DiscountActivity/Rows/Row/Name\" "
        "m_buyBtn=\"RightContent/DiscountActivity/Rows/Row/Buy\" "
        "m_noBtn=\"RightContent/DiscountActivity/Rows/Row/Bought\" "
        "m_nowPrice=\"RightContent/DiscountActivity/Rows/Row/Now\" "
        "m_oldPrice=\"RightContent/DiscountActivity/Rows/Row/Old\" "
        "m_grid=\"RightContent/DiscountActivity/Rows/Row/Grid\"/>" +
        Text("Name") + Mark("Buy") + Mark("Bought") + Text("Now") + Text("Old") +
        IconGrid("RightContent/DiscountActivity/Rows/Row") + "</Object>";
    std::string tabs;
    // Three tabs against the two offer types of the discount test, so one is left over and its
    // unused state can be checked. The BoxCollider is what tells whether a tab takes taps.
    for (const char* tab : {"Tab1", "Tab2", "Tab3"}) {
        const std::string p = std::string("RightContent/DiscountActivity/Tabs/") + tab;
        tabs += "<Object name=\"" + std::string(tab) + "\"><discountBtn m_name=\"" + p +
                "/Name\" m_reminder=\"" + p + "/Dot\" m_dis=\"RightContent/DiscountActivity\" m_bg=\"" + p +
                "/Bg\"/><BoxCollider size=\"140,48,0\"/>" + Text("Name") + Mark("Dot") + Mark("Bg") +
                "</Object>";
    }
    // Paths begin at RightContent because they are taken from the root object downwards. The
    // recharge page has a single Day row here, which becomes seven in m_ItemList, while the All
    // row sits outside Rows and is held in _allDone.
    return "<Object name=\"Pages\"><Object name=\"RightContent\">"
           "<Object name=\"LianChong\"><LianChongActivity m_des=\"RightContent/LianChong/Des\" "
           "m_time=\"RightContent/LianChong/Time\" m_ItemList=\"RightContent/LianChong/Rows/Day\" "
           "_allDone=\"RightContent/LianChong/All\"/>" +
           Text("Des") + Text("Time") + "<Object name=\"Rows\"><Grid/>" +
           row("RightContent/LianChong/Rows", "Day") + "</Object>" + row("RightContent/LianChong", "All") +
           "</Object>"
           "<Object name=\"LianXuXiaoFei\"><LianXuXiaoFeiActivity m_des=\"RightContent/LianXuXiaoFei/Des\" "
           "m_time=\"RightContent/LianXuXiaoFei/Time\" m_costRewardList=\"" +
           costs + "\" m_doneObj=\"" + done + "\" m_procressObj=\"" + pieces +
           "\" m_allReward=\"RightContent/LianXuXiaoFei/All\" m_gainBtn=\"RightContent/LianXuXiaoFei/Gain\" "
           "m_over=\"RightContent/LianXuXiaoFei/Over\" m_effect=\"RightContent/LianXuXiaoFei/Effect\"/>" +
           Text("Des") + Text("Time") + Text("All") + Mark("Gain") + Mark("Over") + Mark("Effect") +
           lianXiao +
           "</Object>"
           "<Object name=\"DiscountActivity\"><DiscountActivity "
           "openTime=\"RightContent/DiscountActivity/Time\" "
           "m_coinlbl=\"RightContent/DiscountActivity/Gold\" m_grid=\"RightContent/DiscountActivity/Rows\" "
           "m_btnGrid=\"RightContent/DiscountActivity/Tabs\"/>" +
           Text("Time") + Text("Gold") + "<Object name=\"Rows\"><Grid/>" + discountRow + "</Object>" +
           "<Object name=\"Tabs\"><Grid/>" + tabs + "</Object>" + "</Object></Object></Object>";
}

class ContinuousPagesTest : public UITest {
protected:
    void SetUp() override {
        Engine::Log::SetEcho(false);
        TimeUtility::PinTimeZone(0);
        // Created at 22:00, so counting by calendar day and by 24-hour spans gives different
        // answers. From day 1 at 22:00 to day 4 at 12:00 is 2 days 14 hours, which is the third
        // 24-hour span but the fourth calendar day; the tests below expect day 4.
        GameHelpers::playerData().m_info.m_createTime = Seconds(2026, 1, 1, 22);
        WinMain::PinServerTime(Seconds(2026, 1, 4, 12) * 1000);  // calendar day 4 of the role
        for (const auto& [id, text] : std::vector<std::pair<int, std::string>>{{1013260, "day {0}（{1}/1）"},
                                                                               {1013261, "day {0}（{1}/1）"},
                                                                               {1013280, "all（{1}/1）"},
                                                                               {8808033, "back {0}%"}})
            LanguageManager::instance().m_language.InsertOrAssign(id, text);
        Start({{"Pages", PagesLayout()}});
    }
    void TearDown() override {
        // The pins are static and outlive the fixture, so they are released here; otherwise the
        // next test in the process would run on this one's clock.
        WinMain::PinServerTime(std::nullopt);
        TimeUtility::PinTimeZone(std::nullopt);
    }
    // Creates the prefab on the first call and reuses it afterwards. The search includes inactive
    // objects, so a hidden page is found too. A prefab that does not load or a missing component
    // gives nullptr, which callers check with ASSERT_NE before use.
    template <class T>
    T* Page() {
        if (!m_root) {
            auto prefab = Engine::Resources::Load<Engine::Prefab>("UI/Pages");
            if (!prefab)
                return nullptr;
            m_root = prefab->Instantiate();
        }
        world.Step(1);
        world.Step(1);
        return m_root ? m_root->GetComponentInChildren<T>(true) : nullptr;
    }
    // An unset reference reads as ?, which makes the comparison fail with a readable value instead
    // of dereferencing null.
    static std::string Label(const Engine::Ref<Engine::UI::Label>& label) {
        return label ? label->text() : "?";
    }

    Engine::SceneObject* m_root = nullptr;
};

TEST_F(ContinuousPagesTest, Layout_IsSound) {
    for (const auto& problem : Engine::UI::CheckLayout("Pages.xml", PagesLayout()))
        ADD_FAILURE() << problem.ToString();
}

TEST_F(ContinuousPagesTest, Recharge_RowsClaimableFirstAndPassedDaysMissed) {
    LianChongMgr& mgr = LianChongMgr::instance();
    ProtoNetWorkMessage::gs2c_continue_pay_config config;
    // Eight entries: one for each of the seven days and the last for the grand prize in _allDone.
    for (int i = 0; i < 8; ++i) {
        auto* entry = config.add_configs();
        entry->set_item_data_id(100 + i);
        entry->set_num(1);
    }
    ProtoNetWorkMessage::gs2c_continue_pay_info info;
    // State 1 is a reward already taken and 0 one that can be claimed. Days without an entry are
    // judged by the clock: day 2 lies behind day 4 and counts as missed, while day 4 itself is not
    // yet lost.
    for (const auto& [day, state] : std::vector<std::pair<int, int>>{{1, 1}, {3, 0}}) {
        auto* entry = info.add_infos();
        entry->set_day(day);
        entry->set_state(state);
    }
    mgr.needConfig = false;
    mgr.AddServerData(info);
    mgr.AddServerConfig(config);
    LianChongActivity* page = Page<LianChongActivity>();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->m_ItemList.size(), 7u);
    std::vector<std::int32_t> days;
    for (const newItem& item : page->m_sortList)
        days.push_back(item.day);
    // Claimable day 3 leads, the taken day 1 goes last, and the rest keep day order between them,
    // missed or not.
    EXPECT_EQ(days, (std::vector<std::int32_t>{3, 2, 4, 5, 6, 7, 1}));
    // row is a place in the sorted list, not a day: row 1 holds day 2 and row 6 holds day 1. All
    // four marks are compared, so each row in the table must show exactly one.
    const struct {
        std::size_t row;
        bool gain, noUse, done, missed;
    } rows[] = {{0, true, false, false, false},
                {1, false, false, false, true},  // day 2 passed without a recharge
                {2, false, true, false, false},  // day 4 is today
                {6, false, false, true, false}};
    for (const auto& r : rows) {
        const lianchongItem& item = *page->m_ItemList[r.row].Get();
        EXPECT_EQ(item.m_gainBtn->active(), r.gain) << r.row;
        EXPECT_EQ(item.m_noUse->active(), r.noUse) << r.row;
        EXPECT_EQ(item.m_done->active(), r.done) << r.row;
        EXPECT_EQ(item.m_outdate->active(), r.missed) << r.row;
    }
    // The count stands whole on a line of its own, not broken inside its bracket by the card's width.
    EXPECT_EQ(Label(page->m_ItemList[0]->m_title), "day " + GameHelpers::GetNumChinese(3) + "\n（1/1）");
    EXPECT_TRUE(page->_allDone->m_noUse->active()) << "the eighth reward is not earned";
    EXPECT_EQ(Label(page->_allDone->m_title), "all\n（0/1）") << "the grand prize is not titled as day seven";
    EXPECT_EQ(page->_allDone->_newItem.day, 8);
}

TEST_F(ContinuousPagesTest, Spend_RebateRoundsUpAndTheSeventhDayLightsTheClaim) {
    LianXuXiaoFeiMgr& mgr = LianXuXiaoFeiMgr::instance();
    ProtoNetWorkMessage::gs2c_continue_cost_info info;
    info.set_back_percent(15);
    // At 15 percent, day 1 gives 1.5, shown as 2, day 2 gives 0 and day 9 gives 15. The total is 2
    // + 0 + 15 = 17, although day 9 has no label to appear on.
    for (const auto& [day, cost] : std::vector<std::pair<int, int>>{{1, 10}, {2, 0}, {9, 100}}) {
        auto* entry = info.add_infos();
        entry->set_day(day);
        entry->set_cost(cost);
    }
    mgr.AddLianXiaoData(info);
    LianXuXiaoFeiActivity* page = Page<LianXuXiaoFeiActivity>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(Label(page->m_costRewardList[0]), "2") << "15% of 10 is 1.5, taken up";
    EXPECT_EQ(Label(page->m_costRewardList[1]), "0");
    EXPECT_EQ(page->m_allcount, 17) << "a day outside the week still counts, on no label";
    EXPECT_EQ(Label(page->m_des), "back 15%");
    // Indexes start at zero: m_doneObj[3] is day 4, today, and is lit although the reply has no
    // entry for it. m_procressObj[2] is the piece between days 3 and 4; the next one leads to day
    // 5 and stays dark.
    EXPECT_TRUE(page->m_doneObj[3]->active());
    EXPECT_FALSE(page->m_doneObj[4]->active());
    EXPECT_TRUE(page->m_procressObj[2]->active());
    EXPECT_FALSE(page->m_procressObj[3]->active());
    EXPECT_FALSE(page->m_effect->active());
    // The role is now 5 days 14 hours old, in its sixth 24-hour span, yet the calendar says day 7.
    // InitData makes the page work out its marks again for the new time.
    WinMain::PinServerTime(Seconds(2026, 1, 7, 12) * 1000);
    page->InitData();
    EXPECT_TRUE(page->m_effect->active()) << "calendar day 7";
}

TEST_F(ContinuousPagesTest, Discount_RowsByPurchasesThenIdAndOneTabPerKind) {
    DiscountMgr& mgr = DiscountMgr::instance();
    // 80 lies between the prices 50 and 100, so one type has an unbought offer within reach and
    // the other has none.
    GameHelpers::playerData().m_gold = 80;
    ProtoNetWorkMessage::gs2c_server_shop_data reply;
    reply.set_open(1);
    reply.set_end_time(Seconds(2026, 1, 10));
    // Type 1 arrives as ids 3, 1, 2 and must come out as 2, 3, 1: unbought offers by id, then the
    // bought one. A sort by id alone would put the bought id 1 first and fail.
    const struct {
        int id, type, price, bought;
    } shops[] = {{3, 1, 50, 0}, {1, 1, 10, 1}, {2, 1, 100, 0}, {4, 2, 100, 0}};
    for (const auto& s : shops) {
        auto* shop = reply.add_shops();
        shop->set_id(s.id);
        shop->set_type(s.type);
        shop->set_price(s.price);
        shop->set_original_price(s.price * 2);
        shop->set_buy_count(s.bought);
    }
    mgr.IsDiscountActOpen = true;
    mgr.UpdateServerDiscountData(reply);
    DiscountActivity* page = Page<DiscountActivity>();
    ASSERT_NE(page, nullptr);
    page->InitData();
    std::vector<std::int32_t> ids;
    for (const auto& row : page->m_typeShopList)
        ids.push_back(row._def.m_id);
    EXPECT_EQ(ids, (std::vector<std::int32_t>{2, 3, 1}));
    ASSERT_EQ(page->m_discountList.size(), 3u);
    EXPECT_TRUE(page->m_discountList[2]->m_noBtn->active());
    EXPECT_FALSE(page->m_discountList[2]->m_buyBtn->active());
    EXPECT_EQ(Label(page->m_coinlbl), "80");
    ASSERT_EQ(page->m_btnList.size(), 3u);
    // Tabs take the offer types in ascending order; the tab left over gets -1 and no reminder.
    EXPECT_EQ(page->m_btnList[0]->m_type, 1);
    EXPECT_EQ(page->m_btnList[1]->m_type, 2);
    EXPECT_EQ(page->m_btnList[2]->m_type, -1);
    EXPECT_FALSE(page->m_btnList[2]->m_reminder->active());
    EXPECT_TRUE(page->m_btnList[0]->m_reminder->active()) << "the 50 row is affordable";
    EXPECT_FALSE(page->m_btnList[1]->m_reminder->active()) << "100 against 80";
    // m_bg belongs to a tab that is not chosen: it is off on the first tab now and comes on once
    // the second is tapped.
    EXPECT_FALSE(page->m_btnList[0]->m_bg->active());
    // The shown kind's tab stands chosen, taking no tap; the other kind's takes it.
    const auto taps = [&](std::size_t i) {
        const auto* box = page->m_btnList[i]->sceneObject()->GetComponent<Engine::BoxCollider>();
        return box && box->enabled();
    };
    EXPECT_FALSE(taps(0));
    EXPECT_TRUE(taps(1));
    // Type 2 has one offer, so the second row made for type 1 stays in m_discountList but is
    // deactivated.
    page->m_btnList[1]->OnClick();
    EXPECT_EQ(page->m_selectType, 2);
    EXPECT_FALSE(page->m_discountList[1]->sceneObject()->active());
    EXPECT_TRUE(page->m_btnList[0]->m_bg->active());
    EXPECT_TRUE(taps(0));
    EXPECT_FALSE(taps(1));
}

}  // namespace
