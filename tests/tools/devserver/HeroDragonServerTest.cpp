/*
 * Drives a HeroDragonServer with hero, dragon and medal requests against config tables the tests
 * build in memory. Rows are written by a TableWriter and loaded as bytes, so a test decides which
 * rows exist and, by leaving them out, reaches the server's fallbacks. SetUp fills the common
 * tables, places a player in a World and builds the server last, since it is constructed from all
 * of these. Ask keeps the direct replies of one request, while what the world pushes to the player
 * gathers separately. The role's state carries over from request to request, so the order of steps
 * within a test matters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "HeroDragonServer.h"
#include "ItemStore.h"
#include "TreasureRingServer.h"
#include "UnitIds.h"
#include "World.h"
#include "config/TableWriter.h"
#include "config/tables/GlobalTunables.h"
#include "config/tables/MedalsTreasuresHeroes.h"
#include "protocol/GameCode.h"
#include "protocol/block_12xxx.pb.h"
#include "protocol/block_14xxx.pb.h"
#include "protocol/block_17xxx.pb.h"
#include "protocol/block_320xx.pb.h"
#include "protocol/block_321xx.pb.h"
#include "protocol/block_322xx.pb.h"

namespace {

using namespace DevServer;
using ProtoNetWorkMessage::GameCode;

struct Frame {
    int id;
    // Kept serialized so that it can be parsed after the callback has returned, as whichever
    // message type the test asks for.
    std::string body;
};

int Id(GameCode code) {
    return static_cast<int>(code);
}

class HeroDragonServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        TableWriter heroes;
        // Hero 301 is free and 302 costs 500, which gives the tests one hero that can be activated
        // with no ingots and one that cannot.
        for (auto [id, cost] : {std::pair{301, 0}, std::pair{302, 500}}) {
            HeroDef row;
            row.m_id = id;
            row.m_type = 3;
            row.m_cost = cost;
            row.SavePublicData(heroes);
        }
        data.heroes->LoadBytes(heroes.Take());
        TableWriter consts;
        ConstDefineDef free;
        free.m_id = 46;
        free.m_value_int = 1;
        free.SavePublicData(consts);
        ConstDefineDef prices;
        prices.m_id = 47;
        // The prices of the calls after the free one, in order: the first paid call takes 10.
        prices.m_value_list = "10;20";
        prices.SavePublicData(consts);
        data.consts->LoadBytes(consts.Take());
        MapInfo map;
        map.id = 1;
        worldData.AddMap(map);
        // The world and the server are optionals because they can only be built once the data
        // above is filled in.
        world.emplace(worldData, World::Options{});
        world->AddPlayer(
            {role, "P"}, 1, {10, 10},
            [this](int id, const google::protobuf::Message& m) {
                // Pushes from the world land here and are never cleared by Ask, so they build up
                // over the whole test.
                seen.push_back({id, m.SerializeAsString()});
            },
            0);
        // The server sees table changes made after this point: several tests load medals, dragon
        // rows or consts later and expect them to count without building it again.
        server.emplace(data, *world, items, treasures);
    }
    void Ask(int id, const google::protobuf::Message& m) {
        // Last and the checks on the number of replies thus see the latest request only; after a
        // loop of requests the earlier replies are gone.
        sent.clear();
        ASSERT_TRUE(server->Handle(
            role, id, m.SerializeAsString(),
            [this](int replyId, const google::protobuf::Message& r) {
                sent.push_back({replyId, r.SerializeAsString()});
            },
            1772712000000));
    }
    // Codes sent are 1 to activate, 2 to call into combat and 3 to withdraw. Success is answered
    // with 1 here, not 0; the refusals seen are 2 and 3 for missing ingots and 4 for an inactive
    // hero.
    int Act(int hero, int code) {
        ProtoNetWorkMessage::c2gs_hero_action request;
        request.set_hero_data_id(hero);
        request.set_code(code);
        Ask(Id(GameCode::cmd_c2gs_hero_action), request);
        ProtoNetWorkMessage::gs2c_hero_action reply;
        // Searched by id because the answer need not come first: a paid call sends the changed
        // purse ahead of it.
        const auto answer = std::find_if(sent.begin(), sent.end(), [](const Frame& f) {
            return f.id == Id(GameCode::cmd_gs2c_hero_action);
        });
        EXPECT_NE(answer, sent.end());
        // A missing answer leaves the reply at its defaults, so the code returned is 0, which none
        // of the callers expects.
        reply.ParseFromString(answer == sent.end() ? std::string() : answer->body);
        return reply.ret_code();
    }
    template <class M>
    M Last(GameCode code) const {
        M m;
        // Runs to the end without stopping, so of several frames with the id the latest wins; with
        // none the result is a default message.
        for (const Frame& f : sent)
            if (f.id == Id(code))
                m.ParseFromString(f.body);
        return m;
    }

    const std::int64_t role = MakeUnitId(UnitKind::Player, 7);
    HeroDragonData data;
    WorldData worldData;
    ItemStore items;
    TreasureRingData treasureData;
    TreasureRingServer treasures{treasureData, items};
    std::optional<World> world;
    // Declared after the world, items and treasures it is built from, so it is destroyed before
    // them.
    std::optional<HeroDragonServer> server;
    std::vector<Frame> sent, seen;
};

// Activate, call into combat (a pet of object type 2 beside the player), withdraw; the second call
// costs the first price, and a role short of ingots is refused with code 3.
TEST_F(HeroDragonServerTest, HeroActions_StatesPetsAndRevivePrices) {
    Ask(Id(GameCode::cmd_c2gs_hero_info), ProtoNetWorkMessage::c2gs_hero_info{});
    auto list = Last<ProtoNetWorkMessage::gs2c_hero_info>(GameCode::cmd_gs2c_hero_info);
    EXPECT_EQ(list.type(), 1);
    ASSERT_EQ(list.data_size(), 2);
    EXPECT_EQ(list.data(0).state(), 0);

    EXPECT_EQ(Act(301, 2), 4) << "an inactive hero cannot be called";
    EXPECT_EQ(Act(301, 1), 1);
    EXPECT_EQ(Act(301, 2), 1);
    // The answer is followed by a hero list of type 2 holding just the hero that changed, while
    // the page request above draws type 1 with both heroes.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1].id, Id(GameCode::cmd_gs2c_hero_info));
    list = Last<ProtoNetWorkMessage::gs2c_hero_info>(GameCode::cmd_gs2c_hero_info);
    EXPECT_EQ(list.type(), 2);
    EXPECT_EQ(list.free_times(), 1);
    ASSERT_EQ(list.data_size(), 1);
    EXPECT_EQ(list.data(0).state(), 2);
    ProtoNetWorkMessage::gs2c_look_info_pet look;
    // The pet is announced through the world, so it is looked for in the pushes and not among the
    // direct replies.
    for (const Frame& f : seen)
        if (f.id == Id(GameCode::cmd_gs2c_look_info_pet))
            look.ParseFromString(f.body);
    EXPECT_EQ(look.objtype(), 2);
    EXPECT_EQ(look.master_id(), role);
    EXPECT_EQ(look.data_id(), 301);

    EXPECT_EQ(Act(301, 3), 1);
    // The free call is spent, so this one costs 10: a purse of 5 is refused, while 15 pays and
    // keeps 5.
    items.SetMoney(role, ItemStore::kIngots, 5);
    EXPECT_EQ(Act(301, 2), 3);
    items.SetMoney(role, ItemStore::kIngots, 15);
    EXPECT_EQ(Act(301, 2), 1);
    EXPECT_EQ(items.Money(role, ItemStore::kIngots), 5);
    EXPECT_EQ(sent.front().id, Id(GameCode::cmd_gs2c_money_changed)) << "the price is pushed with the purse";
    // 5 ingots against a cost of 500. Activation answers a short purse with 2, where calling a
    // hero answers 3.
    EXPECT_EQ(Act(302, 1), 2) << "a paid hero without the ingots offers the recharge";
}

TEST_F(HeroDragonServerTest, Dragon_BallsSummonAndWishes_Medals) {
    ProtoNetWorkMessage::c2gs_dragon_ball_activate ball;
    // Indexes 0 to 6 light one ball each and raise the level by one, all at the same clock time.
    for (int i = 0; i < 7; ++i) {
        ball.set_index(i);
        Ask(Id(GameCode::cmd_c2gs_dragon_ball_activate), ball);
    }
    auto info = Last<ProtoNetWorkMessage::gs2c_dragon_ball_info>(GameCode::cmd_gs2c_dragon_ball_info);
    EXPECT_EQ(info.level(), 7);
    // The clock is handed to the server in milliseconds and the record carries seconds:
    // 1772712000000 / 1000.
    EXPECT_EQ(info.time(), 1772712000);
    // With all seven lit, the same request performs the summon, and the level goes from 7 to 11.
    ball.set_index(0);
    Ask(Id(GameCode::cmd_c2gs_dragon_ball_activate), ball);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].id, Id(GameCode::cmd_gs2c_dragon_ball_info)) << "the summoned record comes first";
    EXPECT_EQ(Last<ProtoNetWorkMessage::gs2c_dragon_ball_info>(GameCode::cmd_gs2c_dragon_ball_info).level(),
              11);
    // Only three wishes are to be had, so the fourth is the one refused with 1.
    for (int i = 0; i < 4; ++i)
        Ask(Id(GameCode::cmd_c2gs_dragon_ball_wish), ProtoNetWorkMessage::c2gs_dragon_ball_wish{});
    EXPECT_EQ(
        Last<ProtoNetWorkMessage::gs2c_dragon_ball_wish>(GameCode::cmd_gs2c_dragon_ball_wish).ret_code(), 1);
    Ask(Id(GameCode::cmd_c2gs_dragon_ball_info), ProtoNetWorkMessage::c2gs_dragon_ball_info{});
    info = Last<ProtoNetWorkMessage::gs2c_dragon_ball_info>(GameCode::cmd_gs2c_dragon_ball_info);
    // No dragon rows are loaded, so the fallback applies: three wishes of 40 make 120, of which
    // 100 lift the level from 11 to 12 and 20 remain.
    EXPECT_EQ(info.level(), 12);
    EXPECT_EQ(info.pray_value(), 20);
    EXPECT_EQ(info.count(), 0);

    ProtoNetWorkMessage::c2gs_get_medal medal;
    medal.set_id(1200);
    Ask(Id(GameCode::cmd_c2gs_get_medal), medal);
    const auto got = Last<ProtoNetWorkMessage::gs2c_get_medal_result>(GameCode::cmd_gs2c_get_medal_result);
    EXPECT_EQ(got.id(), 1200);
    // Gaining a medal answers 1 for success and 0 for a refusal, the reverse of the level-up
    // reply, where 0 is success.
    EXPECT_EQ(got.retcode(), 1);
    // The medal gained is the one the next entry's record says the role wears.
    ProtoNetWorkMessage::gs2c_player_property entry;
    server->FillProperty(role, entry);
    EXPECT_EQ(entry.medal_id(), 1200);
    medal.set_id(0);
    Ask(Id(GameCode::cmd_c2gs_get_medal), medal);
    EXPECT_EQ(Last<ProtoNetWorkMessage::gs2c_get_medal_result>(GameCode::cmd_gs2c_get_medal_result).retcode(),
              0);
    server->FillProperty(role, entry);
    EXPECT_EQ(entry.medal_id(), 1200) << "no medal is no medal to wear";
    Ask(Id(GameCode::cmd_c2gs_medal_level_up), ProtoNetWorkMessage::c2gs_medal_level_up{});
    EXPECT_EQ(Last<ProtoNetWorkMessage::gs2c_medal_level_up>(GameCode::cmd_gs2c_medal_level_up).ret_code(),
              HeroDragonServer::kMedalTop)
        << "without medal rows there is nothing to raise";
}

// A server started with the balls lit hands new roles the summon at once (a number past the seven
// balls is all seven); the summon goes as after a week of balls.
TEST_F(HeroDragonServerTest, StartBalls_NewRolesHoldThemLit_TheSummonIsOffered) {
    // The number asked for is held between 0 and 7: 20 lights seven and -3 lights none.
    for (const auto& [asked, lit] : {std::pair{7, 7}, std::pair{20, 7}, std::pair{-3, 0}, std::pair{2, 2}}) {
        data.startBalls = asked;
        // A fresh server knows no roles, so the player counts as new again and gets the start
        // balls; the old server is destroyed first.
        server.emplace(data, *world, items, treasures);
        Ask(Id(GameCode::cmd_c2gs_dragon_ball_info), ProtoNetWorkMessage::c2gs_dragon_ball_info{});
        EXPECT_EQ(
            Last<ProtoNetWorkMessage::gs2c_dragon_ball_info>(GameCode::cmd_gs2c_dragon_ball_info).level(),
            lit)
            << asked;
    }
    data.startBalls = 7;
    server.emplace(data, *world, items, treasures);
    ProtoNetWorkMessage::c2gs_dragon_ball_activate summon;
    summon.set_index(0);
    Ask(Id(GameCode::cmd_c2gs_dragon_ball_activate), summon);
    EXPECT_EQ(Last<ProtoNetWorkMessage::gs2c_dragon_ball_info>(GameCode::cmd_gs2c_dragon_ball_info).level(),
              11);
}

// The medal climbs its rows while the honour (the treasure server's gold book) lasts, each step
// pushing the honour left; a step the honour cannot pay and the top row are refused and change
// nothing.
TEST_F(HeroDragonServerTest, MedalLevelUp_SpendsHonourAlongTheRows) {
    TableWriter w;
    // A chain of three rows: 200 honour leads from the first to the second and 500 from the second
    // to the third, whose next of 0 marks the top.
    for (auto [id, next, honour] :
         {std::tuple{48000001, 48000002, 200}, {48000002, 48000003, 500}, {48000003, 0, 0}}) {
        MedalDef row;
        row.m_id = id;
        row.m_next_id = next;
        row.m_cost_honor = honour;
        row.SavePublicData(w);
    }
    data.medals->LoadBytes(w.Take());
    ProtoNetWorkMessage::c2gs_medal_level_up request;
    request.set_item_id(77);
    request.set_pos(2);
    Ask(Id(GameCode::cmd_c2gs_medal_level_up), request);
    EXPECT_EQ(Last<ProtoNetWorkMessage::gs2c_medal_level_up>(GameCode::cmd_gs2c_medal_level_up).ret_code(),
              HeroDragonServer::kMedalNoHonour)
        << "a role not in the world yet has no honour to spend";

    ProtoNetWorkMessage::gs2c_player_property entry;
    // Filling the property is also what gives the role its starting honour, so it has to come
    // before the first paid step.
    treasures.FillProperty(role, 1, entry);
    EXPECT_EQ(entry.honor(), TreasureRingServer::kStartHonour);
    Ask(Id(GameCode::cmd_c2gs_medal_level_up), request);
    auto reply = Last<ProtoNetWorkMessage::gs2c_medal_level_up>(GameCode::cmd_gs2c_medal_level_up);
    EXPECT_EQ(reply.ret_code(), 0);
    // The role was never given a medal here, yet the step costs 200 and ends on the second row, so
    // it is treated as standing on the first.
    EXPECT_EQ(reply.new_item_data_id(), 48000002);
    const auto honour =
        Last<ProtoNetWorkMessage::gs2c_player_single_property>(GameCode::cmd_gs2c_player_single_property);
    // Honour is pushed as property 25, with the amount left and not the amount spent: 600 - 200 =
    // 400.
    EXPECT_EQ(honour.type(), 25);
    EXPECT_EQ(honour.value(), TreasureRingServer::kStartHonour - 200);

    Ask(Id(GameCode::cmd_c2gs_medal_level_up), request);
    EXPECT_EQ(Last<ProtoNetWorkMessage::gs2c_medal_level_up>(GameCode::cmd_gs2c_medal_level_up).ret_code(),
              HeroDragonServer::kMedalNoHonour)
        << "400 left, 500 needed";
    EXPECT_EQ(sent.size(), 1u) << "a refusal pushes no honour";
    // Sets the honour directly: 900 pays the 500 of the second row and leaves 400, the amount that
    // must still be there after the top row refuses.
    treasures.Of(role).material[TreasureRingServer::kGoldBook] = 900;
    Ask(Id(GameCode::cmd_c2gs_medal_level_up), request);
    EXPECT_EQ(
        Last<ProtoNetWorkMessage::gs2c_medal_level_up>(GameCode::cmd_gs2c_medal_level_up).new_item_data_id(),
        48000003);
    Ask(Id(GameCode::cmd_c2gs_medal_level_up), request);
    EXPECT_EQ(Last<ProtoNetWorkMessage::gs2c_medal_level_up>(GameCode::cmd_gs2c_medal_level_up).ret_code(),
              HeroDragonServer::kMedalTop);
    EXPECT_EQ(treasures.Of(role).material[TreasureRingServer::kGoldBook], 400);
}

// With the dragon rows loaded a wish needs the row's own progress and moves to the row's next;
// the summon teaches the first skill, which the record then carries.
TEST_F(HeroDragonServerTest, Dragon_WishesFollowTheRows_TheSummonTeachesTheFirstSkill) {
    TableWriter rows;
    // Row 11 needs 60 progress and leads to 15, so the level follows the row's next and does not
    // simply rise by one; 15 leads nowhere.
    for (auto [id, next, pray] : {std::tuple{11, 15, 60}, {15, 0, 60}}) {
        DragonAttributeDef row;
        row.m_iD = id;
        row.m_next = next;
        row.m_rank = 1;
        row.m_prayNum = pray;
        row.SavePublicData(rows);
    }
    data.dragonRows->LoadBytes(rows.Take());
    TableWriter skills;
    DragonSkillDef skill;
    skill.m_iD = 1001;
    skill.m_type = 1;
    skill.m_level = 1;
    skill.SavePublicData(skills);
    data.dragonSkills->LoadBytes(skills.Take());
    // Sets the seven lit balls directly, so a single request with its index left at 0 is the
    // summon.
    server->Of(role).dragon.level = 7;
    ProtoNetWorkMessage::c2gs_dragon_ball_activate summon;
    Ask(Id(GameCode::cmd_c2gs_dragon_ball_activate), summon);
    auto info = Last<ProtoNetWorkMessage::gs2c_dragon_ball_info>(GameCode::cmd_gs2c_dragon_ball_info);
    ASSERT_EQ(info.skills_size(), 1);
    // The record names the skill by 1, the type in its row, and not by the row's id of 1001.
    EXPECT_EQ(info.skills(0).skill_id(), 1);
    EXPECT_EQ(info.skills(0).skill_level(), 1);
    for (int i = 0; i < 3; ++i)
        Ask(Id(GameCode::cmd_c2gs_dragon_ball_wish), ProtoNetWorkMessage::c2gs_dragon_ball_wish{});
    info = Last<ProtoNetWorkMessage::gs2c_dragon_ball_info>(GameCode::cmd_gs2c_dragon_ball_info);
    // 40 + 40 passes 60 into row 15 with 20; the third wish leaves 60 at the top row.
    EXPECT_EQ(info.level(), 15);
    // Reaching the needed 60 where there is no next row neither moves the level nor uses the
    // progress up.
    EXPECT_EQ(info.pray_value(), 60);
}

// A wish costs the ingots its page shows; without them it is refused and takes no wish.
TEST_F(HeroDragonServerTest, Dragon_WishTakesItsPrice_RefusedWhenShort) {
    TableWriter consts;
    ConstDefineDef price;
    // Row 145 holds the price of a wish, 20 ingots here.
    price.m_id = 145;
    price.m_value_int = 20;
    price.SavePublicData(consts);
    data.consts->LoadBytes(consts.Take());
    // 11 is the level right after the summon, set directly to skip the balls.
    server->Of(role).dragon.level = 11;
    const int before = server->Of(role).dragon.count;
    // Running out of wishes is also answered with 1, so more than one must be left for the second
    // refusal to prove a lack of ingots.
    ASSERT_GT(before, 1);
    // Enough for one wish and not for two: 30 - 20 = 10.
    items.SetMoney(role, ItemStore::kIngots, 30);
    const auto wish = [this] {
        Ask(Id(GameCode::cmd_c2gs_dragon_ball_wish), ProtoNetWorkMessage::c2gs_dragon_ball_wish{});
        return Last<ProtoNetWorkMessage::gs2c_dragon_ball_wish>(GameCode::cmd_gs2c_dragon_ball_wish)
            .ret_code();
    };
    EXPECT_EQ(wish(), 0);
    EXPECT_EQ(items.Money(role, ItemStore::kIngots), 10);
    EXPECT_EQ(server->Of(role).dragon.count, before - 1);
    EXPECT_EQ(wish(), 1) << "10 ingots do not pay a wish of 20";
    EXPECT_EQ(items.Money(role, ItemStore::kIngots), 10);
    EXPECT_EQ(server->Of(role).dragon.count, before - 1);
}

// A wish brings the progress its rows give a role without a recharge today, or the advanced one
// after a recharge: what the dragon page weighs a gain against.
TEST_F(HeroDragonServerTest, Dragon_AWishBringsThePlainProgress_OrTheAdvancedAfterARechargeToday) {
    for (const auto [recharged, gain] : {std::pair{false, 20}, std::pair{true, 40}}) {
        TableWriter consts;
        // Row 148 is the gain without a recharge today and row 149 the gain after one.
        for (const auto [id, value] : {std::pair{148, 20}, std::pair{149, 40}}) {
            ConstDefineDef row;
            row.m_id = id;
            row.m_value_int = value;
            row.SavePublicData(consts);
        }
        data.consts->LoadBytes(consts.Take());
        // The flag is copied into the callback, which stays set in the server after this turn of
        // the loop. It is given a new name because C++17 does not allow a structured binding to be
        // captured directly.
        server->SetRechargedToday([paid = recharged](std::int64_t) { return paid; });
        // Both turns use the same server and role, so level, progress and wishes are put back each
        // time. Starting from 0, a gain of 20 or 40 stays under the fallback need of 100, so the
        // progress read afterwards is the bare gain.
        server->Of(role).dragon.level = 11;
        server->Of(role).dragon.pray = 0;
        server->Of(role).dragon.count = 1;
        Ask(Id(GameCode::cmd_c2gs_dragon_ball_wish), ProtoNetWorkMessage::c2gs_dragon_ball_wish{});
        EXPECT_EQ(server->Of(role).dragon.pray, gain)
            << (recharged ? "recharged today" : "no recharge today");
    }
}

}  // namespace
