/*
 * These tests push guild boss and battlefield messages through their handlers and check what the
 * guild model keeps. A full info push sets up the guild and player lists; the smaller damage, rate
 * and slow messages then change single records in them, so the full push has to come first. The
 * fixture's own guild is 7, and it counts the change events to show which messages make the window
 * refresh. The last test checks the text posted for each refused reply.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/LanguageManager.h"
#include "core/GameGlobalData.h"
#include "guild/GuildBossProcessers.h"
#include "guild/GuildInfo.h"
#include "helpers/HelpersTestSupport.h"
#include "protocol/block_322xx.pb.h"
#include "ui/framework/UIEventManager.h"
#include "world/player/PlayerData.h"

namespace {

// Puts an already built message straight into the handler, so no decoding takes place here. The
// handler shares ownership of its own copy, and the caller's message stays unchanged.
template <class Handler, class Message>
void Deliver(const Message& message) {
    Handler handler;
    handler.m_ProtoObj = std::make_shared<Message>(message);
    handler.process();
}

// Builds one damage record: the player, the guild the player belongs to and the damage dealt.
ProtoNetWorkMessage::server_boss_player_info Player(std::int64_t id, std::int64_t league, int damage) {
    ProtoNetWorkMessage::server_boss_player_info p;
    p.set_player_id(id);
    p.set_league_id(league);
    p.set_damage(damage);
    return p;
}

// The guild boss and battlefield pushes as the guild model keeps them.
class GuildBossTest : public HelpersTest {
protected:
    void SetUp() override {
        HelpersTest::SetUp();
        // Counts the change events, so a test can tell a message that refreshed the window from
        // one that was ignored.
        UIEM::instance().AddEvent(UIEventEnum::Guild_BossInfoChange, this, nullptr, [this] { ++changes; });
        GuildInfo::instance().set_Leagueid(7);
    }
    // Two guilds, 7 and 8, and three players. Players 1 and 2 belong to guild 7, while player 3
    // belongs to guild 9, which is not on the guild list. Each guild's own damage is set to
    // 999999, a figure that would stand out if it were used in place of the players' sum.
    static ProtoNetWorkMessage::gs2c_server_boss_info Info(int speedup) {
        ProtoNetWorkMessage::gs2c_server_boss_info info;
        for (std::int64_t league : {7, 8}) {
            auto* l = info.add_league_infos();
            l->set_league_id(league);
            l->set_damage(999999);
        }
        *info.add_player_infos() = Player(1, 7, 100);
        *info.add_player_infos() = Player(2, 7, 250);
        *info.add_player_infos() = Player(3, 9, 40);
        info.set_is_speedup(speedup);
        return info;
    }
    int changes = 0;
};

TEST_F(GuildBossTest, DamageIsTheSumOfItsPlayers_SpeedUpOnlyOnOne) {
    GuildInfo& guild = GuildInfo::instance();
    for (auto [speedup, bought] : {std::pair{0, false}, std::pair{1, true}, std::pair{2, false}}) {
        Deliver<NetWorkMessage::Processergs2c_league_guild_server_boss_info>(Info(speedup));
        EXPECT_EQ(guild.m_speedUp, bought) << speedup;
    }
    // The full info has arrived three times by now, and the list still holds two guilds: each push
    // replaces the lists and does not append to them.
    ASSERT_EQ(guild.m_guildBossList.size(), 2u);
    // 100 from player 1 and 250 from player 2.
    EXPECT_EQ(guild.m_guildBossList[0].Damage(), 350);
    EXPECT_EQ(guild.m_guildBossList[1].Damage(), 0) << "no players: the record's own damage is not used";
    EXPECT_TRUE(guild.m_guildBossList[0].IsMyLeague());

    ProtoNetWorkMessage::gs2c_server_boss_update_damage damage;
    damage.set_player_id(2);
    damage.set_damage(300);
    Deliver<NetWorkMessage::Processergs2c_league_server_boss_update_damage>(damage);
    // The message carries the player's new total, not an increase: player 2 goes from 250 to 300,
    // so the guild has 100 + 300 = 400.
    EXPECT_EQ(guild.GetLeagueDamageByID(7), 400);

    // A rate for a guild not on the list changes no player, even one of that guild.
    ProtoNetWorkMessage::gs2c_server_boss_update_rate rate;
    rate.set_league_id(9);
    rate.set_rate(50);
    // Taken after the damage message, so the later comparisons count only the rate and slow
    // messages.
    const int before = changes;
    Deliver<NetWorkMessage::Processergs2c_league_server_boss_update_rate>(rate);
    // The third player is the one from guild 9. The unlisted guild stops the update before that
    // player's rate is touched, and no change event is raised.
    EXPECT_EQ(guild.m_guildPlayerList[2]->rate(), 0);
    EXPECT_EQ(changes, before);

    // No return code is set, so it reads as 0 and the reply counts as accepted, unlike codes 1 to
    // 3 in the refusal test.
    ProtoNetWorkMessage::gs2c_server_boss_slow slow;
    slow.set_league_id(8);
    Deliver<NetWorkMessage::Processergs2c_league_guild_server_boss_slow>(slow);
    EXPECT_TRUE(guild.m_guildBossList[1].HadUpOrSlow());
    slow.set_league_id(42);
    Deliver<NetWorkMessage::Processergs2c_league_guild_server_boss_slow>(slow);
    EXPECT_EQ(guild.m_hadSetLeagueList.size(), 1u) << "a guild off the list is not recorded";
    // The two slow replies raise two change events in all, although only guild 8 was recorded.
    EXPECT_EQ(changes, before + 2);

    guild.Clear();
    EXPECT_TRUE(guild.m_guildBossList.empty());
    EXPECT_TRUE(guild.m_guildPlayerList.empty());
}

// The rank push fills the lists and the player's own ranks; the score messages then update both
// the own summary and the matching list record. The player id of 5 and the fixture's guild 7 are
// what make these records the player's own.
TEST_F(GuildBossTest, BattlefieldScores) {
    GuildInfo& guild = GuildInfo::instance();
    GameGlobalData::instance().playerData().m_info.m_ID = 5;
    ProtoNetWorkMessage::gs2c_league_pvp_rank rank;
    auto* league = rank.add_league_list();
    league->set_league_id(7);
    auto* player = rank.add_player_list();
    player->set_player_id(5);
    rank.set_league_rank(2);
    rank.set_player_rank(4);
    Deliver<NetWorkMessage::Processergs2c_league_pvp_rank>(rank);
    EXPECT_EQ(guild.m_myPVPInfo.MyLeagueRank, 2);
    EXPECT_EQ(guild.m_myPVPInfo.MyRank, 4);
    // Type 1 is the guild's score and type 2 the player's. Type 3 is unknown and its 999 must not
    // appear in either score, which the checks after the loop confirm.
    for (auto [type, score] : {std::pair{1, 120}, std::pair{2, 30}, std::pair{3, 999}}) {
        ProtoNetWorkMessage::gs2c_league_pvp_score_update update;
        update.set_type(type);
        update.set_score(score);
        Deliver<NetWorkMessage::Processergs2c_league_pvp_score_update>(update);
    }
    EXPECT_EQ(guild.m_myPVPInfo.MyLeagueScore, 120);
    EXPECT_EQ(guild.m_PVPLeagueList[0]->score(), 120);
    EXPECT_EQ(guild.m_myPVPInfo.MyScore, 30);
    EXPECT_EQ(guild.m_PVPPlayerList[0]->score(), 30);
}

}  // namespace

namespace {

// Each refusal of the boss rate reads its own reason: a rival that cannot be slowed, ingots short,
// no guild of the role's own.
TEST_F(GuildBossTest, BossRateRefusals_EachReadsItsOwnReason) {
    // Each text carries its own id, so the posted list shows exactly which text was chosen.
    for (int id : {1011610, 70143, 760014})
        LanguageManager::instance().m_language.InsertOrAssign(id, "text " + std::to_string(id));
    std::vector<std::string> posted;
    // The address of the list serves as the owner key of the handler, and the same key removes it
    // again before the list goes out of scope.
    UIEM::instance().AddEvent<std::string>(UIEventEnum::NewMessage, &posted, nullptr,
                                           [&posted](const std::string& text) { posted.push_back(text); });
    for (int code : {2, 3}) {
        ProtoNetWorkMessage::gs2c_server_boss_speedup reply;
        reply.set_ret_code(code);
        Deliver<NetWorkMessage::Processergs2c_league_guild_server_boss_speedup>(reply);
    }
    for (int code : {1, 2, 3}) {
        ProtoNetWorkMessage::gs2c_server_boss_slow reply;
        reply.set_ret_code(code);
        Deliver<NetWorkMessage::Processergs2c_league_guild_server_boss_slow>(reply);
    }
    UIEM::instance().RemoveEvent<std::string>(UIEventEnum::NewMessage, &posted, nullptr);
    // The first two come from the speed-up replies and the other three from the slow replies.
    // Codes 2 and 3 read the same texts in both; code 1 is tried for the slow reply only.
    EXPECT_EQ(posted, (std::vector<std::string>{"text 70143", "text 760014", "text 1011610", "text 70143",
                                                "text 760014"}));
    // A refused speed-up must not mark the boost as bought.
    EXPECT_FALSE(GuildInfo::instance().m_speedUp);
}

}  // namespace
