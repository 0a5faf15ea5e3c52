#include <gtest/gtest.h>

#include "PvpTestSupport.h"
#include "core/GameGlobalData.h"
#include "protocol/block_320xx.pb.h"
#include "pvp/NewShaBaKeManager.h"
#include "pvp/NewShaBaKeProcessers.h"
#include "ui/widgets/UICommonHint.h"
#include "world/scene/MapData.h"
#include "world/scene/SceneServices.h"

namespace {

using namespace NetWorkMessage;
namespace P = ProtoNetWorkMessage;

class NewShaBaKeTest : public HudTest {
protected:
    std::vector<std::pair<std::string, std::string>> Resources() const override {
        return {{"UICommonHint", "UI/UICommonHint"}};
    }
};

// Hosts by guild level then name; applicants by defence first, then the larger count, then the
// earlier time.
TEST_F(NewShaBaKeTest, InfoSortOrders) {
    P::gs2c_newsabac_info info;
    const struct {
        const char* name;
        int level;
    } hosts[] = {{"b", 2}, {"c", 1}, {"a", 2}};
    for (const auto& h : hosts) {
        auto* c = info.add_host_info();
        c->set_name(h.name);
        c->set_league_level(h.level);
    }
    const struct {
        const char* name;
        int isdefense, num, time;
    } applicants[] = {{"late", 1, 9, 5}, {"few", 0, 1, 1}, {"many", 0, 5, 9}, {"early", 0, 5, 2}};
    for (const auto& a : applicants) {
        auto* r = info.add_data();
        r->set_league_name(a.name);
        r->set_isdefense(a.isdefense);
        r->set_num(a.num);
        r->set_time(a.time);
    }
    info.set_league_name("Holder");
    Deliver<Processergs2c_newsabac_info>(info);
    const NewShaBaKeManager& war = NewShaBaKeManager::instance();
    std::vector<std::string> names;
    for (const auto& h : war.CurrentHost())
        names.push_back(h.name);
    EXPECT_EQ(names, (std::vector<std::string>{"c", "a", "b"}));
    names.clear();
    for (const auto& a : war.applyLeagueList)
        names.push_back(a.league_name());
    EXPECT_EQ(names, (std::vector<std::string>{"early", "many", "few", "late"}));
    EXPECT_EQ(war.hostName, "Holder");
}

// The history by time; a list as long as the stored one replaces it when its entries differ (it
// used to be dropped), and changes nothing when they are the same.
TEST_F(NewShaBaKeTest, HistoryComparesEntries) {
    const auto history = [](std::initializer_list<std::pair<int, const char*>> entries) {
        P::gs2c_newsabac_historyinfo m;
        for (const auto& [time, name] : entries) {
            auto* h = m.add_historys();
            h->set_time(time);
            h->set_league_name(name);
        }
        return m;
    };
    const auto names = [] {
        std::vector<std::string> out;
        for (const auto& h : NewShaBaKeManager::instance().HistoryList())
            out.push_back(h.league_name());
        return out;
    };
    Deliver<Processergs2c_newsabac_historyinfo>(history({}));
    EXPECT_TRUE(names().empty());
    Deliver<Processergs2c_newsabac_historyinfo>(history({{20, "B"}, {10, "A"}}));
    EXPECT_EQ(names(), (std::vector<std::string>{"A", "B"}));
    Deliver<Processergs2c_newsabac_historyinfo>(history({{30, "C"}, {10, "A"}}));
    EXPECT_EQ(names(), (std::vector<std::string>{"A", "C"}));
}

// The apply reply: type 1 opens the apply panel, another type the count; codes 1 to 5 their texts,
// other codes nothing.
TEST_F(NewShaBaKeTest, ApplyReplies) {
    EventCounter events({UIEventEnum::OpenApplyPanel, UIEventEnum::UpdatePropCnt});
    const struct {
        int type, code;
        std::vector<std::string> hints;
    } cases[] = {{1, 0, {}}, {2, 0, {}}, {1, 1, {"303000010"}}, {1, 5, {"303000014"}}, {1, 6, {}}};
    for (const auto& c : cases) {
        hints.clear();
        P::gs2c_apply_newsabac_war reply;
        reply.set_type(c.type);
        reply.set_ret_code(c.code);
        Deliver<Processergs2c_apply_newsabac_war>(reply);
        EXPECT_EQ(hints, c.hints) << c.type << " " << c.code;
    }
    EXPECT_EQ(events[UIEventEnum::OpenApplyPanel], 1);
    EXPECT_EQ(events[UIEventEnum::UpdatePropCnt], 1);
}

// Notices outside game play wait; two of them make one dialog at the next entry.
TEST_F(NewShaBaKeTest, OpenNoticeWaitsAndShowsOnce) {
    CommonHint::ResetShared();
    Deliver<Processergs2c_newsabac_has_open>(P::gs2c_newsabac_has_open{});
    Deliver<Processergs2c_newsabac_has_open>(P::gs2c_newsabac_has_open{});
    EXPECT_TRUE(CommonHint::g_text.empty());
    NewShaBaKeManager::instance().GoToNewShaBaKe();
    EXPECT_EQ(CommonHint::g_text, "303000008");
    CommonHint::ResetShared();
    NewShaBaKeManager::instance().GoToNewShaBaKe();
    EXPECT_TRUE(CommonHint::g_text.empty());
}

// A notice that arrives during a map change is shown when that change completes, not at the next login.
TEST_F(NewShaBaKeTest, OpenNoticeDuringAMapChange_ShownWhenTheChangeCompletes) {
    CommonHint::ResetShared();
    GameGlobalData::instance().mapData().set_m_isChangingMap(true);
    Deliver<Processergs2c_newsabac_has_open>(P::gs2c_newsabac_has_open{});
    EXPECT_TRUE(CommonHint::g_text.empty());
    GameGlobalData::instance().mapData().set_m_isChangingMap(false);
    const auto& arrived = Scene::SceneServices::instance().copies.waitingNotices;
    ASSERT_TRUE(arrived);
    arrived();
    EXPECT_EQ(CommonHint::g_text, "303000008");
    CommonHint::ResetShared();
    arrived();
    EXPECT_TRUE(CommonHint::g_text.empty()) << "once";
}

}  // namespace

#include "activity/hub/ActivityManager.h"
#include "app/WinMain.h"
#include "helpers/DateTime.h"
#include "helpers/GameHelpers.h"
#include "helpers/TimeUtility.h"
#include "pvp/NewShaBaKeTime.h"

namespace {

// The clock of the pinned zone (UTC+8): a local wall-clock time as the server's milliseconds.
std::int64_t LocalMs(int y, int mo, int d, int h, int mi) {
    return DateTime::FromParts(y, mo, d, h, mi).milliseconds() - std::int64_t{8} * 3600 * 1000;
}

class NewShaBaKeTimeTest : public HudTest {
protected:
    void SetUp() override {
        TimeUtility::PinTimeZone(8 * 3600);
        HudTest::SetUp();
        GameHelpers::instance().s19700101 = TimeUtility::LocalEpoch();
        // Opened on Monday 2023-11-13 at 10:00 local time; the first war comes on Thursday.
        ActivityManager::instance().openServerTime =
            static_cast<std::int32_t>(LocalMs(2023, 11, 13, 10, 0) / 1000);
        for (int id : {303000007, 100501000, 100501001, 100501025})
            Text(id, std::to_string(id) + " {0}");
    }
    void TearDown() override {
        WinMain::PinServerTime(std::nullopt);
        NewShaBaKeTime::timetask.reset();
        HudTest::TearDown();
        TimeUtility::PinTimeZone(std::nullopt);
    }
};

// The next war by the open date and the weekdays, in a zone other than UTC: the first war three days
// after the opening whatever the weekdays; one weekday, several, and across the week's end.
TEST_F(NewShaBaKeTimeTest, ScheduleByWeekdays) {
    const struct {
        const char* name;
        const char* days;
        std::int64_t now;
        int startDay;  // of November 2023
        NewShaBaKeState state;
    } cases[] = {
        {"first war running", "3;6", LocalMs(2023, 11, 16, 20, 30), 16, NewShaBaKeState::Running},
        {"first war at its end", "3;6", LocalMs(2023, 11, 16, 21, 0), 16, NewShaBaKeState::Finished},
        {"Wednesday over: Saturday", "3;6", LocalMs(2023, 11, 17, 12, 0), 18, NewShaBaKeState::Prepared},
        {"one weekday, over", "3", LocalMs(2023, 11, 24, 12, 0), 22, NewShaBaKeState::Finished},
        {"at the first's end: the second", "3;6", LocalMs(2023, 11, 22, 21, 0), 25,
         NewShaBaKeState::Prepared},
        {"Sunday as 0, from Saturday", "0", LocalMs(2023, 11, 25, 12, 0), 19, NewShaBaKeState::Finished},
        {"Sunday as 7, from Saturday", "7", LocalMs(2023, 11, 25, 12, 0), 26, NewShaBaKeState::Prepared},
    };
    for (const auto& c : cases) {
        WinMain::PinServerTime(c.now);
        NewShaBaKeTime::SetData(c.days, "20,0;21,0");
        EXPECT_EQ(NewShaBaKeTime::StartTime, DateTime::FromParts(2023, 11, c.startDay, 20, 0)) << c.name;
        EXPECT_EQ(NewShaBaKeTime::EndTime, DateTime::FromParts(2023, 11, c.startDay, 21, 0)) << c.name;
        EXPECT_EQ(NewShaBaKeTime::State(), c.state) << c.name;
    }
    EXPECT_EQ(NewShaBaKeTime::ActivityTime(), "20:00-21:00");
    EXPECT_THROW(NewShaBaKeTime::SetData("3;x", "20,0;21,0"), std::invalid_argument);
    EXPECT_THROW(NewShaBaKeTime::SetData("3", "20,0;21"), std::invalid_argument);
}

// With days left the countdown goes on (it used to stop), so the text and the phase follow the
// clock: days, then hours, minutes and seconds, then the war runs.
TEST_F(NewShaBaKeTimeTest, CountdownFollowsTheClock) {
    std::vector<std::string> texts;
    UIEM::instance().AddEvent<std::string>(UIEventEnum::NewShaBakeTime, this, nullptr,
                                           [&texts](const std::string& t) { texts.push_back(t); });
    WinMain::PinServerTime(LocalMs(2023, 11, 17, 12, 0));
    NewShaBaKeTime::SetData("3;6", "20,0;21,0");
    const struct {
        std::int64_t now;
        const char* text;
        NewShaBaKeState state;
    } steps[] = {
        {LocalMs(2023, 11, 17, 12, 0), "303000007 1", NewShaBaKeState::Prepared},
        {LocalMs(2023, 11, 18, 12, 0), "100501000 8", NewShaBaKeState::Prepared},
        {LocalMs(2023, 11, 18, 19, 58), "100501001 2", NewShaBaKeState::Prepared},
        {LocalMs(2023, 11, 18, 19, 59) + 30000, "100501025 30", NewShaBaKeState::Prepared},
        {LocalMs(2023, 11, 18, 20, 30), "100501003", NewShaBaKeState::Running},
    };
    for (const auto& s : steps) {
        WinMain::PinServerTime(s.now);
        texts.clear();
        Frames(31);
        ASSERT_FALSE(texts.empty()) << s.text;
        EXPECT_EQ(texts.back(), s.text);
        EXPECT_EQ(NewShaBaKeTime::State(), s.state) << s.text;
    }
    UIEM::instance().RemoveEvent(UIEventEnum::NewShaBakeTime, this, nullptr);
}

// The phase is read at the clock, not kept: before any schedule the war counts as over; the
// left-time text carries its fraction and its unit.
TEST_F(NewShaBaKeTimeTest, PhaseAndLeftTimeTexts) {
    NewShaBaKeTime::StartTime = NewShaBaKeTime::EndTime = DateTime{};
    WinMain::PinServerTime(LocalMs(2023, 11, 17, 12, 0));
    EXPECT_EQ(NewShaBaKeTime::State(), NewShaBaKeState::Finished);
    EXPECT_EQ(NewShaBaKeTime::GetTime(), "");
    for (int id : {70128, 1011176, 1011525, 1011032, 100501004})
        Text(id, "u" + std::to_string(id));
    NewShaBaKeTime::SetData("3;6", "20,0;21,0");  // Saturday 18th, 20:00
    const struct {
        std::int64_t now;
        const char* left;
        const char* phase;
    } cases[] = {
        {LocalMs(2023, 11, 17, 8, 0), "1.5u70128", ""},
        {LocalMs(2023, 11, 18, 18, 30), "1.5u1011176", ""},
        {LocalMs(2023, 11, 18, 19, 58) + 30000, "1.5u1011525", ""},
        {LocalMs(2023, 11, 18, 20, 0), "", "u1011032"},
        {LocalMs(2023, 11, 18, 21, 0), "", "u100501004"},
    };
    for (const auto& c : cases) {
        WinMain::PinServerTime(c.now);
        EXPECT_EQ(NewShaBaKeTime::GetTime(), c.left) << c.left;
        EXPECT_EQ(NewShaBaKeTime::gg(), c.phase) << c.left;
    }
}

}  // namespace
