/*
 * Runs GuildInfo's map checks against three table rows, a hand-made battlefield activity and a
 * recorder of sent requests. The fixture loads the rows, collects the tip texts raised through the
 * event manager and lists the ids of the frames sent. The tests set the current map, the score and
 * the end time directly, then call the check or the entry methods and compare result, tips and
 * requests. Activities are read from the shared ActivityManager list, so a test has to fill or
 * clear that list before it calls GuildInfo.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "activity/hub/ActivityManager.h"
#include "config/TableWriter.h"
#include "config/tables/GuildTeamChat.h"
#include "core/GameGlobalData.h"
#include "guild/GuildInfo.h"
#include "helpers/HelpersTestSupport.h"
#include "protocol/block_31xxx.pb.h"
#include "ui/framework/UIEventManager.h"
#include "world/scene/MapData.h"

namespace {

constexpr std::int64_t kNow = 1'700'000'000;

// The guild battlefield's move-on check and the two guild map entries, with layer rows, the
// battlefield activity and the requests sent.
class GuildPVPTest : public HelpersTest {
protected:
    void SetUp() override {
        HelpersTest::SetUp();
        SetServerSeconds(kNow);
        sent.emplace();
        ASSERT_TRUE(sent->connected());
        // Each text is its own id plus a slot, so a tip shows which text was picked and what
        // filled it: "1011491300" is text 1011491 with 300, while a tip still ending in "{0}" was
        // shown unfilled.
        for (int id : {1011476, 1011151, 1011491})
            Text(id, std::to_string(id) + "{0}");
        UIEM::instance().AddEvent<std::string>(UIEventEnum::NewMessage, this, nullptr,
                                               [this](const std::string& t) { tips.push_back(t); });
        TableWriter w;
        // The requirement that counts is the next layer's: leaving 501 takes the 100 of row 502,
        // leaving 502 takes the 300 of row 503. That is why 100 passes on 501 and 299 fails on
        // 502.
        for (auto [map, need] : {std::pair{501, 0}, std::pair{502, 100}, std::pair{503, 300}}) {
            League_pvpDef row;
            row.m_map_id = map;
            row.m_points_requirement = need;
            row.SavePublicData(w);
        }
        League_pvpDefManagerInstance::instance().LoadBytes(w.Take());
    }
    void TearDown() override {
        sent.reset();
        HelpersTest::TearDown();
    }
    std::shared_ptr<GuildPVPActivityData> Battlefield(std::int64_t secondsLeft) {
        auto a = std::make_shared<GuildPVPActivityData>();
        a->m_id = 52001;
        a->m_endTime = kNow + secondsLeft;
        ActivityManager::instance().data.push_back(a);
        return a;
    }
    std::vector<int> Sent() const {
        std::vector<int> ids;
        for (const auto& f : sent->Frames())
            ids.push_back(f.id);
        return ids;
    }

    std::optional<SentFrames> sent;
    std::vector<std::string> tips;
};

TEST_F(GuildPVPTest, MoveOn_RulesInOrder) {
    struct Case {
        const char* what;
        std::int64_t left;
        int map;
        int score;
        bool allowed;
        std::string tip;
    };
    const std::vector<Case> cases{
        {"score exactly the requirement", 60, 501, 100, true, ""},
        {"score short of it", 60, 502, 299, false, "1011491300"},
        {"no time left", 0, 501, 999, false, "1011476{0}"},
        {"last layer, whatever the score", 60, 503, 999, false, "1011151{0}"},
        {"no row for the next layer", 60, 400, 999, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this the activities of earlier cases would stay in the list beside the new one,
        // and the time left could come from the wrong one.
        ActivityManager::instance().data.clear();
        Battlefield(c.left);
        GameGlobalData::instance().mapData().m_mapID = c.map;
        GuildInfo& guild = GuildInfo::instance();
        guild.m_myPVPInfo.MyLeagueScore = c.score;
        EXPECT_EQ(guild.CheckCanTransToNextMap(true), c.allowed);
        EXPECT_EQ(tips, c.tip.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.tip});
        // Emptied so that a tip raised by the silent call below cannot be mistaken for one from
        // this call.
        tips.clear();
        EXPECT_EQ(guild.CheckCanTransToNextMap(false), c.allowed);
        EXPECT_TRUE(tips.empty()) << "no tip without showTips";
    }
}

// Without the battlefield activity there is no time left, and no entry to send.
TEST_F(GuildPVPTest, NoActivity_RefusedAndNothingSent) {
    GameGlobalData::instance().mapData().m_mapID = 501;
    GuildInfo& guild = GuildInfo::instance();
    EXPECT_EQ(guild.GuildPVPLimitTime(), 0);
    EXPECT_FALSE(guild.CheckCanTransToNextMap(true));
    guild.EnterGuildPVPMap();
    guild.EnterGuildBossMap();
    EXPECT_TRUE(Sent().empty());
}

// Each entry sends its own activity's id; the entry is found again after the manager rebuilt it.
TEST_F(GuildPVPTest, Entries_SendTheirActivityIds) {
    Battlefield(60);
    auto boss = std::make_shared<GuildBossActivityData>();
    boss->m_id = 51001;
    ActivityManager::instance().data.push_back(boss);
    GuildInfo& guild = GuildInfo::instance();
    guild.EnterGuildPVPMap();
    guild.EnterGuildBossMap();
    std::vector<int> ids;
    for (const auto& f : sent->Frames()) {
        ProtoNetWorkMessage::c2gs_pre_enter_map_activity m;
        ASSERT_TRUE(m.ParseFromString(f.body));
        EXPECT_EQ(f.id, 31001);
        ids.push_back(m.activity_id());
    }
    EXPECT_EQ(ids, (std::vector<int>{52001, 51001}));
    // 503 is the highest map in the loaded rows, the same layer from which moving on is refused.
    EXPECT_EQ(guild.EndPVPMapId(), 503);

    ActivityManager::instance().data.clear();
    EXPECT_EQ(guild.GuildPVPActivityData(), nullptr) << "a forgotten activity is not kept";
    // A new object with the same id, 52001, and another end time; the pointer and the 30 seconds
    // show that the lookup reaches this one.
    auto again = Battlefield(30);
    EXPECT_EQ(guild.GuildPVPActivityData(), again.get());
    EXPECT_EQ(guild.GuildPVPLimitTime(), 30);
}

}  // namespace
