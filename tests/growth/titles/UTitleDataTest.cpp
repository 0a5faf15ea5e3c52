/*
 * Checks how title lists, gains and expiries from the server change UTitleData: its title groups,
 * the refresh event, the automatic wearing of the castle lord title and the attribute totals. Most
 * messages go through their handlers by DeliverTo, after which the tests read the singleton, the
 * event counts and the sent frames. InitLocalTitles stands for the page starting and has to follow
 * the table load, because it fills the list of all titles once.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "TitleFashionTestSupport.h"
#include "growth/titles/TitleProcessers.h"
#include "growth/titles/UITitle.h"
#include "growth/titles/UTitleData.h"
#include "protocol/block_320xx.pb.h"

namespace {

class UTitleDataTest : public TitleFashionTest {
protected:
    // Only the IDs and their order vary between messages; the order matters, as the reported group
    // is expected to keep it.
    static ProtoNetWorkMessage::gs2c_open_title List(const std::vector<int>& ids) {
        ProtoNetWorkMessage::gs2c_open_title msg;
        for (int id : ids) {
            auto* t = msg.add_title_list();
            t->set_id(id);
            t->set_value(-1);
            t->set_state(1);
        }
        return msg;
    }
    // Copies the dictionary in its own iteration order, so a comparison checks the order of the
    // groups as well as of the titles inside them.
    static std::vector<std::pair<int, std::vector<int>>> Categories() {
        std::vector<std::pair<int, std::vector<int>>> out;
        for (const auto& [key, ids] : UTitleData::instance().LocalTitleDic)
            out.emplace_back(key, std::vector<int>(ids.begin(), ids.end()));
        return out;
    }
};

struct CategoryCase {
    const char* name;
    std::vector<std::vector<int>> lists;  // title lists received in turn
    std::vector<std::pair<int, std::vector<int>>> expected;
};

TEST_F(UTitleDataTest, Categories_ReportedFirstThenTheRestInTableOrder) {
    // Key 1 holds the reported titles in message order, key 0 the rest in table order, and an
    // empty group has no key. In the last case title 10 is reported and then dropped, and it
    // returns behind 30, not at the front or the end by chance of arrival.
    const CategoryCase cases[] = {
        {"nothing reported", {}, {{0, {30, 10, 20}}}},
        {"all reported", {{20, 30, 10}}, {{1, {20, 30, 10}}}},
        {"some reported", {{20}}, {{1, {20}}, {0, {30, 10}}}},
        {"a dropped title is back in its table place", {{10, 20}, {20}}, {{1, {20}}, {0, {30, 10}}}},
    };
    for (const CategoryCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The list of all titles is filled once per instance, so each case needs a new one.
        UTitleData::instance().Destroy();
        // The rows are deliberately out of numeric order: 30, 10, 20 tells table order apart from
        // sorting by ID.
        Titles({{30, 0, 0}, {10, 0, 0}, {20, 0, 0}});
        UTitleData& titles = UTitleData::instance();
        titles.InitLocalTitles();
        for (const auto& list : c.lists)
            DeliverTo<NetWorkMessage::Processergs2c_open_title>(List(list));
        EXPECT_EQ(Categories(), c.expected);
    }
}

TEST_F(UTitleDataTest, ListBeforeThePageStarted_HasNoNotReportedCategory) {
    Titles({{10, 0, 0}, {20, 0, 0}});
    DeliverTo<NetWorkMessage::Processergs2c_open_title>(List({20}));
    // Title 10 has a row but was not reported; group 0 is still absent because InitLocalTitles has
    // not run yet.
    EXPECT_EQ(Categories(), (std::vector<std::pair<int, std::vector<int>>>{{1, {20}}}));
    // Filled once: a later table change does not rebuild the list of all titles.
    UTitleData::instance().InitLocalTitles();
    Titles({{10, 0, 0}, {20, 0, 0}, {40, 0, 0}});
    UTitleData::instance().InitLocalTitles();
    EXPECT_EQ(UTitleData::instance().AllTitleList.size(), 2u);
}

TEST_F(UTitleDataTest, GainedTitle_OpensTheTip_WearsOnlyTheCastleLordTitle_AndRefreshesAtTheNextList) {
    Titles({{10, 5, 50}, {kCastleLord, 100, 1000}});
    int refreshes = 0;
    UIEM::instance().AddEvent<>(UIEventEnum::RefreshGetNewTitle, this, nullptr, [&] { ++refreshes; });
    for (const int id : {10, kCastleLord}) {
        SCOPED_TRACE(id);
        // Frames pile up over the loop, and both checks below are about this gain alone.
        sent->Clear();
        ProtoNetWorkMessage::gs2c_get_title gain;
        gain.set_title_id(id);
        DeliverTo<NetWorkMessage::Processergs2c_get_title>(gain);
        EXPECT_EQ(UTitleData::instance().NewHaveTitleID, id);
        EXPECT_TRUE(UTitleData::instance().isGetNew);
        ASSERT_NE(ui().GetUI<UITitle>(), nullptr);
        EXPECT_EQ(ui().GetUI<UITitle>()->s_type, 2);
        if (id == kCastleLord) {
            const auto change = sent->Only<ProtoNetWorkMessage::c2gs_change_title>(32006);
            EXPECT_EQ(change.title_id(), kCastleLord);
        } else {
            EXPECT_EQ(sent->Frames().size(), 0u);
        }
    }
    // Two gains have arrived and neither raised the event; it waits for the next title list.
    EXPECT_EQ(refreshes, 0);
    DeliverTo<NetWorkMessage::Processergs2c_open_title>(List({10}));
    EXPECT_EQ(refreshes, 1);
    // The listener captures a local counter by reference, so it has to go before the test returns.
    UIEM::instance().RemoveEvent<>(UIEventEnum::RefreshGetNewTitle, this, nullptr);
}

// The page is built before the server's reply: a reply that moves a title between the groups
// rebuilds it (or it lists an owned title as not owned); the same reply again does not.
TEST_F(UTitleDataTest, AReplyThatMovesATitleBetweenTheGroupsRebuildsThePage_TheSameReplyAgainDoesNot) {
    Titles({{10, 0, 0}, {20, 0, 0}});
    UTitleData& titles = UTitleData::instance();
    titles.InitLocalTitles();
    int refreshes = 0;
    UIEM::instance().AddEvent<>(UIEventEnum::RefreshGetNewTitle, this, nullptr, [&] { ++refreshes; });
    DeliverTo<NetWorkMessage::Processergs2c_open_title>(List({20}));
    // InitLocalTitles put both titles in group 0; the reply moves 20 to group 1, and that move is
    // worth one rebuild.
    EXPECT_EQ(refreshes, 1);
    titles.isGetNew = false;  // as the page does when it rebuilds
    DeliverTo<NetWorkMessage::Processergs2c_open_title>(List({20}));
    EXPECT_EQ(refreshes, 1);
    EXPECT_FALSE(titles.isGetNew);
    UIEM::instance().RemoveEvent<>(UIEventEnum::RefreshGetNewTitle, this, nullptr);
}

TEST_F(UTitleDataTest, AutoWear_OnlyWhenTheCastleLordTitleIsReportedAndNotWorn) {
    // Two conditions are varied: whether the castle lord title is in the list, and whether it is
    // already worn. Only reported and not worn sends a request.
    struct Case {
        std::vector<int> reported;
        int worn;
        bool sends;
    } cases[] = {
        {{}, 0, false}, {{10}, 0, false}, {{10, kCastleLord}, 0, true}, {{kCastleLord}, kCastleLord, false}};
    Titles({{10, 0, 0}, {kCastleLord, 0, 0}});
    for (const Case& c : cases) {
        sent->Clear();
        UTitleData::instance().InitHaveTitleByMsg(List(c.reported));
        Player().m_info.m_titleID = c.worn;
        UTitleData::instance().AutoEquipShaChengBaZhuTitle();
        EXPECT_EQ(Sent(32006), c.sends ? 1 : 0) << c.reported.size() << " reported, worn " << c.worn;
    }
}

TEST_F(UTitleDataTest, Totals_CountEveryReportedTitleWithARow_AndAnExpiredOneUntilTheNextList) {
    Titles({{10, 5, 50}, {20, 7, 70}});
    UTitleData& titles = UTitleData::instance();
    // Title 99 has no row and adds nothing: fight is 5 + 7 = 12 and hp is 50 + 70 = 120.
    titles.InitHaveTitleByMsg(List({10, 20, 99}));
    titles.UpdateTotalAttributes();
    EXPECT_EQ(titles.TotalFight(), 12);
    EXPECT_EQ(titles.TotalHP(), 120);
    ProtoNetWorkMessage::gs2c_title_expired expired;
    expired.set_title_id(20);
    Text(300302001, "expired {0}");
    // Name text of title 20, from the 800000 + ID rule in Titles.
    Text(800020, "Twenty");
    DeliverTo<NetWorkMessage::Processergs2c_title_expired>(expired);
    // The expiry message does not subtract title 20's fight of 7, and the title stays in the owned
    // list as well.
    EXPECT_EQ(titles.TotalFight(), 12);
    EXPECT_TRUE(titles.HaveTitleList.ContainsKey(20));
}

}  // namespace
