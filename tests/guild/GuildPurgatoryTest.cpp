/*
 * Tests the guild purgatory manager's spend steps, special awards, completion hint and day-change
 * refresh on small hand-made tables. SetUp loads the tables and sets the clock and the own guild
 * before a test touches the manager. Time moves only as the tests ask: Frames steps the world and
 * then the timed tasks, while SetServerSeconds moves the server's day separately. Results are read
 * from the manager's fields, the hint text and the recorded requests.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/TableWriter.h"
#include "config/tables/GuildTeamChat.h"
#include "core/TimeTaskManager.h"
#include "guild/GuildInfo.h"
#include "guild/GuildPurgatoryManager.h"
#include "helpers/HelpersTestSupport.h"
#include "platform/TestWorld.h"
#include "platform/Time.h"
#include "protocol/block_29xxx.pb.h"
#include "ui/framework/UIEventManager.h"
#include "ui/widgets/UICommonHint.h"

namespace {

constexpr std::int64_t kNow = 1'700'000'000;

// Writes the rows out and loads them back through the manager's own reader, in the order given;
// the special award test depends on that order.
template <class Def, class Manager>
void LoadRows(Manager& manager, const std::vector<Def>& rows) {
    TableWriter w;
    for (const Def& row : rows)
        row.SavePublicData(w);
    manager.LoadBytes(w.Take());
}

// The guild purgatory manager on a three-step spend setting and three special awards.
class GuildPurgatoryTest : public HelpersTest {
protected:
    void SetUp() override {
        HelpersTest::SetUp();
        SetServerSeconds(kNow);
        sent.emplace();
        ASSERT_TRUE(sent->connected());
        Guild_purgatory_infoDef info;
        info.m_id = 1;
        info.m_copyId = 900;
        // Steps are split by semicolons and their parts by commas, the first being the cost and
        // the second the plus. The last two entries have two and four parts: they keep their
        // places in the list, but read as zero.
        info.m_guild_purgatory_spend = "10,5,0;20,8,0;30,12,0;7,7;1,2,3,4";
        LoadRows(Guild_purgatory_infoDefManagerInstance::instance(),
                 std::vector<Guild_purgatory_infoDef>{info});
        std::vector<Guild_purgatory_special_awardDef> awards;
        // Out of order on purpose, so that picking by table order differs from picking the
        // shortest award that fits.
        for (int minutes : {15, 5, 10}) {
            Guild_purgatory_special_awardDef row;
            row.m_id = minutes;
            row.m_time = minutes;
            awards.push_back(row);
        }
        LoadRows(Guild_purgatory_special_awardDefManagerInstance::instance(), awards);
        GuildInfo::instance().set_Leagueid(3);
    }
    void TearDown() override {
        sent.reset();
        HelpersTest::TearDown();
    }
    void Frames(int n, float dt) {
        for (int i = 0; i < n; ++i) {
            world.Step(1, dt);
            TimeTaskManager::instance().Update();
        }
    }
    std::vector<int> Sent() const {
        std::vector<int> ids;
        for (const auto& f : sent->Frames())
            ids.push_back(f.id);
        return ids;
    }

    Engine::TestWorld world;
    std::optional<SentFrames> sent;
};

TEST_F(GuildPurgatoryTest, SpendSteps_ParsedAndPlus) {
    GuildPurgatoryManager& p = GuildPurgatoryManager::instance();
    ASSERT_EQ(p.m_spend.size(), 5u);
    // Steps are counted from 1, so 2 is the entry "20,8,0".
    EXPECT_EQ(p.GetSpend(2)->cost(), 20);
    EXPECT_EQ(p.GetSpend(4)->cost(), 0) << "two parts";
    EXPECT_EQ(p.GetSpend(5)->plus(), 0) << "four parts";
    ProtoNetWorkMessage::gs2c_league_guild_purgatory_info reply;
    reply.set_purgatory_count(2);
    p.Init(reply);
    EXPECT_EQ(p.m_plus, 0);
    EXPECT_EQ(p.m_deltaPlus, 5);
    EXPECT_EQ(p.m_cost, 10);
    EXPECT_EQ(p.m_currentWave, 1);
    // Adds the first step's 5 to the plus and moves on to the second step, whose cost is 20.
    p.PlusSuccess();
    EXPECT_EQ(p.m_plus, 5);
    EXPECT_EQ(p.m_cost, 20);
    int reflushed = 0;
    UIEM::instance().AddEvent(UIEventEnum::Guild_Purgatory_Reflush, this, nullptr,
                              [&reflushed] { ++reflushed; });
    reply.set_promote_num(4);
    p.Init(reply);
    EXPECT_EQ(reflushed, 0) << "a later reply with the same count changes nothing";
    p.ResetSuccess();
    p.ResetSuccess();
    // One reset more than the count of 2 in the reply; the surplus must stop at 0 and not go
    // negative.
    p.ResetSuccess();
    EXPECT_EQ(p.m_surplus, 0);
    EXPECT_EQ(p.m_spendPromote, 0);
}

TEST_F(GuildPurgatoryTest, SpecialAward_FirstInTableOrderThatCovers) {
    GuildPurgatoryManager& p = GuildPurgatoryManager::instance();
    EXPECT_EQ(p.GetSpecialAwardWithEndTime(600)->timeLimit(), 15) << "15 comes first in the table";
    EXPECT_EQ(p.GetSpecialAwardWithEndTime(800), p.GetSpecialAwardWithEndTime(1)) << "15 minutes cover both";
    // 15 minutes are 900 seconds, so 901 is one second past the longest award and finds none.
    EXPECT_EQ(p.GetSpecialAwardWithEndTime(901), nullptr);
}

TEST_F(GuildPurgatoryTest, Completion_61SecondsAreTwoMinutes) {
    Text(400004012, "{0} min");
    GuildPurgatoryManager& p = GuildPurgatoryManager::instance();
    // Moves the clock off zero first, as zero is also what the start time holds once a copy is
    // completed.
    Frames(1, 1.0f);
    p.m_surplusCopyTime = Engine::Time::realTime();
    Frames(61, 1.0f);
    // Clears the last hint, so the text checked below can only come from this completion. The 61
    // seconds are rounded up to whole minutes.
    CommonHint::ResetShared();
    p.CompleteGuildPurgatoryCopy();
    EXPECT_EQ(CommonHint::g_text, "2 min");
    EXPECT_EQ(p.m_surplusCopyTime, 0.0f);
}

// The watch ticks every 2 s; the first tick after a day change stops it and asks again 10 s later.
TEST_F(GuildPurgatoryTest, DayChange_TwoSecondWatchThenTenSecondRequest) {
    GuildPurgatoryManager& p = GuildPurgatoryManager::instance();
    p.AddUpdatEpurgatoryCountTimeTask();
    // Three seconds cover at least one 2 s tick on the same day, after which the watch must still
    // be running.
    Frames(30, 0.1f);
    EXPECT_TRUE(p.m_updateSurplusTask);
    SetServerSeconds(kNow + 86400);
    int frames = 0;
    // The limit of 25 frames ends the loop even if the watch never stops. A tick is due within 2
    // s, or 20 frames of 0.1 s, and one more frame is allowed for rounding.
    while (p.m_updateSurplusTask && frames < 25) {
        Frames(1, 0.1f);
        ++frames;
    }
    EXPECT_LE(frames, 21) << "stopped by the first tick of the new day";
    ASSERT_TRUE(p.requesTasktimeTask);
    sent->Clear();
    // 9.5 s pass without a request; the ten frames after that reach 10.5 s, by which time exactly
    // one must have gone out.
    Frames(95, 0.1f);
    EXPECT_TRUE(Sent().empty());
    Frames(10, 0.1f);
    EXPECT_EQ(Sent(), (std::vector<int>{29075}));
    // A few more frames let the finished request task be dropped.
    Frames(3, 0.1f);
    EXPECT_FALSE(p.requesTasktimeTask);
}

}  // namespace
