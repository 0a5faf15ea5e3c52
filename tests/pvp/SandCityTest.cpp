/*
 * Covers the castle war from the manager to the result window. SandCityTest loads thresholds,
 * statues and an activity entry, hands the entry to SandCityManager through Init, and then watches
 * what comes out: marquee lines for scores, a timing task in ActivityManager for the notice, and
 * UI events for the statues. ChallengeResultTest sets the current map type, delivers a score list
 * and reads the win, the loss and the score off the window. The managers and the pinned server
 * clock are shared by the tests, so the timer tests clear the last task before they check it and
 * unpin the clock at the end.
 */
#include <gtest/gtest.h>

#include "PvpTestSupport.h"
#include "activity/hub/ActivityDataBase.h"
#include "activity/hub/ActivityManager.h"
#include "app/WinMain.h"
#include "config/tables/Activities.h"
#include "guild/GuildInfo.h"
#include "login/EnterGame.h"
#include "platform/SceneObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/Markup.h"
#include "protocol/block_29xxx.pb.h"
#include "pvp/NewShaBaKeManager.h"
#include "pvp/SandCityManager.h"
#include "pvp/SandCityProcessers.h"
#include "pvp/SandCityWarActivityData.h"
#include "pvp/UIChallengeResult.h"
#include "ui/hud/MarqueeData.h"
#include "world/scene/SceneHelper.h"

namespace {

using namespace NetWorkMessage;
namespace P = ProtoNetWorkMessage;

class SandCityTest : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        // Thresholds by row 11, 12, 13, 14, 10: 100, 300, 200, 300 again (its text wins), 500.
        const struct {
            // Row 10 is written first but its threshold is expected last, so the order of the file
            // must not decide the order of the notices.
            int id, value, text;
        } rows[] = {{10, 500, 905}, {11, 100, 901}, {12, 300, 902}, {13, 200, 903}, {14, 300, 904}};
        TableWriter w;
        for (const auto& r : rows) {
            ConstDefineDef def;
            def.m_id = r.id;
            def.m_value_int = r.value;
            def.m_value_string = std::to_string(r.text);
            def.SavePublicData(w);
        }
        ConstDefineDefManagerInstance::instance().LoadBytes(w.Take());
        // Each text shows its own id before the guild name, so a marquee line tells which
        // threshold raised it.
        for (int id : {901, 902, 903, 904, 905})
            Text(id, std::to_string(id) + ":{0}");
        // The place in this list is the index LeagueName takes: 210002 is 0, 210003 is 1 and
        // 210004 is 2.
        LoadStatues("210002;210003;210004", "10,0,20;30,0,40;50,1.5,60");
        // The timer test looks for this id in the task handed to ActivityManager.
        def.m_iD = 27;
        def.m_detailType = 27;
        def.m_days = "1;2;3;4;5;6;7";
        entry = std::make_shared<SandCityWarActivityData>();
        entry->Construct(&def);
    }
    // Ranks follow the order given, starting at 1, whatever the scores are. Guild 1 has markup in
    // its name for the escaping check.
    static P::gs2c_update_shabake_score Scores(std::initializer_list<std::pair<int, int>> guildScores) {
        P::gs2c_update_shabake_score m;
        int rank = 1;
        for (const auto& [guild, score] : guildScores) {
            auto* s = m.add_info();
            s->set_league_id(guild);
            s->set_rank(rank++);
            s->set_rankname(guild == 1 ? "[ff0000]One" : "G" + std::to_string(guild));
            s->set_score(score);
        }
        return m;
    }
    // Takes the lines out of the queue as it reads them, so each call returns only what was added
    // since the call before.
    static std::vector<std::string> Marquee() {
        std::vector<std::string> lines;
        while (auto line = MarqueeData::instance().Pop())
            lines.push_back(*line);
        return lines;
    }
    // Construct is given the address of this member. It is declared before entry, so it is
    // destroyed after the fixture's own hold on entry.
    ActivityDef def;
    std::shared_ptr<SandCityWarActivityData> entry;
};

// Thresholds in the order of rows 11, 12, 13, 14, 10 (a repeated value keeps its place and takes the
// later text); the first list announces nothing; a jump over several announces each, in that order,
// with the guild's name escaped; a previous score at a threshold does not announce it again.
TEST_F(SandCityTest, ScoreNoticesInThresholdOrder) {
    SandCityManager& war = SandCityManager::instance();
    war.Init(entry);
    EXPECT_EQ(war.m_WonScore, 500);
    EXPECT_EQ(war.m_MsgScoreDic, (std::vector<std::pair<std::int32_t, std::int32_t>>{
                                     {100, 901}, {300, 904}, {200, 903}, {500, 905}}));
    // Guild 2 reaches exactly 100 here, but a first list has nothing to be compared with and only
    // sets the starting scores.
    Deliver<Processergs2c_update_shabake_score>(Scores({{1, 50}, {2, 100}}));
    EXPECT_TRUE(Marquee().empty());
    const std::string one = Engine::UI::EscapeMarkup("[ff0000]One");
    // Guild 1 goes from 50 to 350 and passes 100, 300 and 200, announced in list order and not by
    // size. Guild 2 goes from 100 to 150 and was already at 100. Guild 3 was not in the list
    // before, so its 900 passes in silence.
    Deliver<Processergs2c_update_shabake_score>(Scores({{1, 350}, {2, 150}, {3, 900}}));
    EXPECT_EQ(Marquee(), (std::vector<std::string>{"901:" + one, "904:" + one, "903:" + one}));
    // From 350 to exactly 500: reaching a threshold is enough to announce it, and 500 is also the
    // winning score.
    Deliver<Processergs2c_update_shabake_score>(Scores({{1, 500}}));
    EXPECT_EQ(Marquee(), (std::vector<std::string>{"905:" + one}));
    EXPECT_TRUE(war.isWinner(1));
    EXPECT_FALSE(war.isWinner(2));
    // The winner is read from the latest list, so an empty one leaves no winner, even though guild
    // 1 had won.
    Deliver<Processergs2c_update_shabake_score>(Scores({}));
    EXPECT_FALSE(war.isWinner(1));
}

// The notice timer: 180 s before the start; at once (0.1 s) when the start is nearer or passed
// with the end ahead; none once the end has passed. Its firing hands the window to the main view.
TEST_F(SandCityTest, NoticeTimerOneHundredEightySecondsAhead) {
    const std::int64_t now = 1700000000;
    const struct {
        // Seconds from now; a negative value lies in the past. The row with -60 and 1200 is a war
        // already running, the one with -1200 and -60 a war that is over.
        int startIn, endIn;
        bool armed;
    } cases[] = {{600, 1200, true}, {60, 1200, true}, {-60, 1200, true}, {-1200, -60, false}};
    for (const auto& c : cases) {
        WinMain::PinServerTime(now * 1000);
        // Destroy comes before the reference is fetched below, so the rest of the row works on the
        // instance that follows it.
        SandCityManager::instance().Destroy();
        ActivityManager::instance().m_LastTimingTask.reset();
        SandCityManager& war = SandCityManager::instance();
        war.Init(entry);
        war.WillOpen(static_cast<std::int32_t>(now + c.startIn), static_cast<std::int32_t>(now + c.endIn));
        EXPECT_EQ(war.timetask != nullptr, c.armed) << c.startIn;
        if (!c.armed)
            continue;
        // A start in 600 seconds gives a delay of 420. Starts at 60 and -60 are both inside the
        // 180 seconds, so they get the short delay.
        const float delay = c.startIn > 180 ? static_cast<float>(c.startIn - 180) : 0.1f;
        // One long frame stops 0.05 s before the timer is due, which shows that it doesn't fire
        // early.
        Frames(1, delay - 0.05f);
        EXPECT_EQ(ActivityManager::instance().m_LastTimingTask, nullptr) << c.startIn;
        // The pinned server clock doesn't move with the frames, so it is set by hand to the moment
        // of firing: now + 420 for the first row, unchanged for the near ones.
        WinMain::PinServerTime((now + (c.startIn > 180 ? c.startIn - 180 : 0)) * 1000);
        Frames(2, 0.1f);
        ASSERT_NE(ActivityManager::instance().m_LastTimingTask, nullptr) << c.startIn;
        EXPECT_EQ(ActivityManager::instance().m_LastTimingTask->m_Id, 27);
    }
    WinMain::PinServerTime(std::nullopt);
}

// A role change forgets the castle war of the role before: the next role holds no castle-war
// object, the old one is freed, and its notice timer never fires for the next role.
TEST_F(SandCityTest, RoleChange_ForgetsTheOldRolesWarAndItsTimer) {
    const std::int64_t now = 1700000000;
    WinMain::PinServerTime(now * 1000);
    ActivityManager::instance().m_LastTimingTask.reset();
    SandCityManager::instance().Init(entry);
    SandCityManager::instance().WillOpen(static_cast<std::int32_t>(now + 600),
                                         static_cast<std::int32_t>(now + 1200));
    ASSERT_NE(SandCityManager::instance().timetask, nullptr);
    // A weak pointer sees whether the object lives without keeping it alive. The fixture's own
    // pointer is dropped next, so the object can only survive if something else still holds it.
    const std::weak_ptr<SandCityWarActivityData> old = entry;
    entry.reset();
    EnterGame::BeforeOnEnter();
    Frames(2);
    EXPECT_TRUE(old.expired()) << "the old role's castle-war object is freed";
    // Fetched anew after the role change; the checks are about the manager the next role will use.
    SandCityManager& next = SandCityManager::instance();
    EXPECT_EQ(next.m_Data, nullptr);
    EXPECT_EQ(next.id, 0);
    EXPECT_EQ(next.timetask, nullptr);
    // Cleared so that a null at the end can only mean that no notice came. The old timer was due
    // after 600 - 180 = 420 seconds, and both the server clock and the frame time are now taken to
    // that point and past it.
    ActivityManager::instance().m_LastTimingTask.reset();
    WinMain::PinServerTime((now + 420) * 1000);
    Frames(2, 0.1f);
    Frames(1, 420);
    EXPECT_EQ(ActivityManager::instance().m_LastTimingTask, nullptr) << "no notice of the old role's war";
    WinMain::PinServerTime(std::nullopt);
}

// The statues' holders: all three announced in order; one change by its statue id, an unknown id
// only announced.
TEST_F(SandCityTest, StatueHolders) {
    // The listener holds a reference to this local list, so it is removed before the test returns.
    std::vector<std::int32_t> raised;
    UIEM::instance().AddEvent<std::int32_t>(UIEventEnum::SandCityWarUpdateInfo, this, nullptr,
                                            [&raised](std::int32_t id) { raised.push_back(id); });
    SandCityManager& war = SandCityManager::instance();
    P::gs2c_shabake_info info;
    // Only the first holder is named. The other two arrive empty, yet their statues are still
    // raised, and the third is still empty at the end.
    info.set_league_name1("A");
    Deliver<Processergs2c_shabake_info>(info);
    EXPECT_TRUE(raised.empty()) << "no entry: nothing";
    war.Init(entry);
    Deliver<Processergs2c_shabake_info>(info);
    P::gs2c_update_shabake_info update;
    update.set_id(210003);
    update.set_league_name("B");
    Deliver<Processergs2c_update_shabake_info>(update);
    update.set_id(999);
    Deliver<Processergs2c_update_shabake_info>(update);
    // The first three ids come from the full list, delivered again once the entry was set. The
    // fourth is the single change to B, and 999 matches no statue, so it alters no name.
    EXPECT_EQ(raised, (std::vector<std::int32_t>{210002, 210003, 210004, 210003, 999}));
    EXPECT_EQ(war.LeagueName(0), "A");
    EXPECT_EQ(war.LeagueName(1), "B");
    EXPECT_EQ(war.LeagueName(2), "");
    UIEM::instance().RemoveEvent(UIEventEnum::SandCityWarUpdateInfo, this, nullptr);
}

}  // namespace

namespace {

using namespace NetWorkMessage;
namespace P = ProtoNetWorkMessage;

class ChallengeResultTest : public HudTest {
protected:
    std::vector<std::pair<std::string, std::string>> Resources() const override {
        return {{"UIChallengeResult", "UI/UIChallengeResult"}};
    }
    void TearDown() override {
        // The map type is static and would carry over into the next test.
        SceneHelper::s_currentMapType = Map_Type::Map_Type_None;
        HudTest::TearDown();
    }
};

// The castle war by the score list (a guild missing from it sees the loss, no longer the win with 0);
// the new castle war by the stored result, shown once.
TEST_F(ChallengeResultTest, WinOrLossByTheMapKind) {
    const struct {
        const char* name;
        Map_Type kind;
        int guildRank;  // 0: not in the list
        // A value of -1 leaves the manager's stored result as it is. The row before stored 1 and
        // showing it set that back to 0, so the last row finds 0 and shows the loss.
        int battleResult;
        bool win;
        const char* score;
    } cases[] = {
        {"first in the list", Map_Type::SandCityWar, 1, 0, true, "100501031 90"},
        {"second in the list", Map_Type::SandCityWar, 2, 0, false, "100501031 90"},
        {"not in the list", Map_Type::SandCityWar, 0, 0, false, "100501031 0"},
        {"new war won", Map_Type::NewShaBaKe, 0, 1, true, "100501031 0"},
        {"new war shown again", Map_Type::NewShaBaKe, 0, -1, false, "100501031 0"},
    };
    Text(100501031, "100501031 {0}");
    GuildInfo::instance().set_Leagueid(77);
    for (const auto& c : cases) {
        SceneHelper::s_currentMapType = c.kind;
        P::gs2c_update_shabake_score scores;
        // Another guild is in every list and takes the rank the own guild doesn't have: second
        // when the own guild is first, otherwise first. With guildRank 0 the list is therefore not
        // empty; it only lacks guild 77.
        auto* other = scores.add_info();
        other->set_league_id(5);
        other->set_rank(c.guildRank == 1 ? 2 : 1);
        if (c.guildRank != 0) {
            auto* own = scores.add_info();
            own->set_league_id(77);
            own->set_rank(c.guildRank);
            own->set_score(90);
        }
        Deliver<Processergs2c_update_shabake_score>(scores);
        if (c.battleResult >= 0)
            NewShaBaKeManager::instance().battleResult = c.battleResult;
        // Only the first row opens the window. The later ones show the same window again, so each
        // has to replace the win, loss and score left by the row before.
        if (!ui().GetUI<UIChallengeResult>())
            ui().OpenUI<UIChallengeResult>();
        else
            ui().GetUI<UIChallengeResult>()->Show();
        Frames(6);
        auto* result =
            ui().GetUI<UIChallengeResult>()->sceneObject()->GetComponentInChildren<ChallengeResult>(true);
        ASSERT_NE(result, nullptr);
        EXPECT_EQ(result->m_win->active(), c.win) << c.name;
        EXPECT_EQ(result->m_fail->active(), !c.win) << c.name;
        EXPECT_EQ(result->m_scoreLabel->text(), c.score) << c.name;
        EXPECT_EQ(NewShaBaKeManager::instance().battleResult, 0);
    }
    // Forgets what was sent during the rows, so the count below belongs to Close alone.
    sent->Clear();
    ui().GetUI<UIChallengeResult>()->sceneObject()->GetComponentInChildren<ChallengeResult>(true)->Close();
    EXPECT_EQ(Sent(static_cast<int>(P::GameCode::cmd_c2gs_pre_leave_copy_map)), 1);
}

}  // namespace

namespace {

// The leave button is hidden when the result appears and comes only after a delay. It is checked
// after 6 and 21 frames, both too early, and after 36; with 21 frames at about 0.7 s, 36 make
// about 1.2 s, which is past the second.
TEST_F(ChallengeResultTest, LeaveButtonComesASecondAfterTheResult) {
    SceneHelper::s_currentMapType = Map_Type::SandCityWar;
    ui().OpenUI<UIChallengeResult>();
    Frames(6);
    auto* result =
        ui().GetUI<UIChallengeResult>()->sceneObject()->GetComponentInChildren<ChallengeResult>(true);
    ASSERT_NE(result, nullptr);
    ASSERT_TRUE(result->m_button);
    Engine::SceneObject* leave = result->m_button->sceneObject();
    EXPECT_FALSE(leave->active());
    Frames(15);  // 0.7 s in
    EXPECT_FALSE(leave->active());
    Frames(15);
    EXPECT_TRUE(leave->active());
}

}  // namespace
