/*
 * Checks when the castle-war reminder is shown and what two server messages leave in the guild.
 * The reminder is computed from SandCityManager's start and end times together with the state,
 * award and guild id held by GuildInfo, so the first test moves those one by one under a pinned
 * clock. The second fills each processor's m_ProtoObj by hand and calls process() directly, then
 * reads the result from the guild and from the event it raised.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/WinMain.h"
#include "guild/GuildInfo.h"
#include "guild/GuildShabakeProcessers.h"
#include "helpers/GameHelpers.h"
#include "helpers/HelpersTestSupport.h"
#include "protocol/block_29xxx.pb.h"
#include "pvp/SandCityManager.h"
#include "ui/framework/UIEventManager.h"

namespace {

constexpr std::int64_t kNow = 1'700'000'000;

// The castle-war state the guild keeps and the application reminder it answers.
class GuildShabakeTest : public HelpersTest {
protected:
    void SetUp() override {
        HelpersTest::SetUp();
        SetServerSeconds(kNow);
        GuildInfo::instance().set_Leagueid(4);
    }
};

// Inside the window means strictly after its start and strictly before its end, with state 2.
TEST_F(GuildShabakeTest, ApplyReminder_StrictWindow) {
    // The server clock stands still: a window starting "now" must not open a millisecond later.
    WinMain::PinServerTime(kNow * 1000 + 100);
    // Read once, after the clock is pinned, so the offsets below are exact to the millisecond.
    const std::int64_t now = GameHelpers::DTServerTime().milliseconds();
    struct Case {
        std::int64_t startMs, endMs;
        int state;
        bool shown;
    };
    // The second and third rows put one edge exactly on the current time, and both must hide the
    // reminder. The fourth has a good window but state 1.
    const std::vector<Case> cases{
        {-1000, 1000, 2, true},
        {0, 1000, 2, false},
        {-1000, 0, 2, false},
        {-1000, 1000, 1, false},
    };
    GuildInfo& guild = GuildInfo::instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.startMs);
        SandCityManager::instance().sandcityStartTime = DateTime::FromMilliseconds(now + c.startMs);
        SandCityManager::instance().sandcityEndTime = DateTime::FromMilliseconds(now + c.endMs);
        guild.m_ActivityState = c.state;
        EXPECT_EQ(guild.HavCanApplyShabake(), c.shown);
    }
    // The last row left state 1, so the window no longer helps and the award alone turns the
    // reminder on. Guild id 0 then beats even the award.
    guild.loser_award = 1;
    EXPECT_TRUE(guild.HavCanApplyShabake()) << "an award to take";
    guild.set_Leagueid(0);
    EXPECT_FALSE(guild.HavCanApplyShabake());
    // The pin is set through a static call and does not end with the fixture, so it is lifted
    // here.
    WinMain::PinServerTime(std::nullopt);
}

TEST_F(GuildShabakeTest, HostDataAndAwardTaken) {
    std::vector<int> labels;
    UIEM::instance().AddEvent<std::int32_t>(UIEventEnum::Guild_ShabakeChangeLabel, this, nullptr,
                                            [&labels](const std::int32_t& v) { labels.push_back(v); });
    NetWorkMessage::Processergs2c_shabake_war_host host;
    host.m_ProtoObj = std::make_shared<ProtoNetWorkMessage::gs2c_shabake_war_host>();
    host.m_ProtoObj->set_winer_award(1);
    host.m_ProtoObj->set_activity_state(1);
    host.m_ProtoObj->set_host_league_name("Lions");
    host.process();
    GuildInfo& guild = GuildInfo::instance();
    EXPECT_EQ(guild.host_league_name, "Lions");
    // Comparing the whole list also proves that the message raised the event once, with label 2.
    EXPECT_EQ(labels, (std::vector<int>{2}));
    NetWorkMessage::Processergs2c_get_shabake_war_award award;
    award.m_ProtoObj = std::make_shared<ProtoNetWorkMessage::gs2c_get_shabake_war_award>();
    award.m_ProtoObj->set_type(2);
    award.process();
    // The host message carried 1, so the 2 must come from the award reply.
    EXPECT_EQ(guild.winer_award, 2);
}

}  // namespace
