/*
 * Checks how a role loses hit points, dies and comes back, first on RoleVitals and DecideRevive
 * alone and then through a running server with a scripted client. In the server tests damage comes
 * from control commands and revives from protocol requests, both acting on the role that Enter put
 * in the game. The hit points live on the server, so they outlast a client's connection. Property
 * pushes are read one by one, so the tests also pin the order in which the server sends them.
 */
#include <gtest/gtest.h>

#include <string>

#include "Controls.h"
#include "DevServerFixture.h"
#include "HttpServer.h"
#include "RoleRevive.h"
#include "RoleRules.h"
#include "RoleVitals.h"
#include "protocol/block_12xxx.pb.h"
#include "protocol/block_13xxx.pb.h"
#include "protocol/block_16xxx.pb.h"

namespace {

using namespace DevServer;
using ProtoNetWorkMessage::GameCode;

TEST(RoleVitals, FullFromTheRowOrByLevel_HurtStopsAtZero_ReviveFillsUp) {
    WorldData data;
    data.AddRoleMaxima(1, 1, 120, 30);
    RoleVitals vitals;
    const auto& warrior = vitals.Of(7, 1, 1, data);
    EXPECT_EQ(warrior.hp, 120);
    EXPECT_EQ(warrior.maxMp, 30);
    // The table holds a row for 1, 1 only, so this role falls back to maxima made from its level,
    // 300 and 150 here.
    const auto& unknown = vitals.Of(8, 2, 3, data);
    EXPECT_EQ(unknown.maxHp, 300);
    EXPECT_EQ(unknown.maxMp, 150);
    EXPECT_TRUE(vitals.Hurt(7, 100));
    EXPECT_EQ(vitals.Find(7)->hp, 20);
    EXPECT_FALSE(vitals.Dead(7));
    // 20 points are left, so a blow of 500 must clamp at zero and not leave -480; Dead turns true
    // only now.
    EXPECT_TRUE(vitals.Hurt(7, 500));
    EXPECT_EQ(vitals.Find(7)->hp, 0);
    EXPECT_TRUE(vitals.Dead(7));
    // Role 9 was never passed to Of. Hurt reports false for it, so the caller can tell that nobody
    // was hit.
    EXPECT_FALSE(vitals.Hurt(9, 1));
    EXPECT_TRUE(vitals.Revive(7));
    EXPECT_EQ(vitals.Find(7)->hp, 120);
    // Seen again: kept, not made anew.
    vitals.Hurt(7, 5);
    // 120 after the revive less 5 gives 115; an entry rebuilt from the table row would read 120
    // again.
    EXPECT_EQ(vitals.Of(7, 1, 1, data).hp, 115);
}

class RoleVitalsServerTest : public DevServerFixture {
protected:
    // Logs in on one fixed account and walks the role into its map. The first call passes true to
    // create the role; a later call passes false and enters with the hero id kept from the first,
    // which is how a test plays a second run of the client. The property message is a snapshot
    // from the entry, so later damage doesn't show in it.
    void Enter(bool create) {
        ASSERT_TRUE(GameLogin(client, Road("vitals01")));
        if (create) {
            ASSERT_EQ(Create(client, "Mortal", 1, 1, &hero), kCreateOk);
        }
        ProtoNetWorkMessage::c2gs_enter_game enter;
        enter.set_player_id(hero);
        client.Send(GameCode::cmd_c2gs_enter_game, enter);
        ASSERT_TRUE(client.Receive(GameCode::cmd_gs2c_player_property, property));
        client.Send(GameCode::cmd_c2gs_enter_map, ProtoNetWorkMessage::c2gs_enter_map());
        ASSERT_TRUE(client.Take(static_cast<int>(GameCode::cmd_gs2c_change_map)));
    }
    // Takes the next single-property push. Callers that expect two pushes call it twice, and the
    // order of those calls is part of what they check.
    ProtoNetWorkMessage::gs2c_player_single_property Single() {
        ProtoNetWorkMessage::gs2c_player_single_property m;
        EXPECT_TRUE(client.Receive(GameCode::cmd_gs2c_player_single_property, m));
        return m;
    }
    // Returns the server's code, where 0 means revived; -1 stands for no reply received.
    int Revive(int type) {
        ProtoNetWorkMessage::c2gs_recover_life request;
        request.set_recover_type(type);
        client.Send(GameCode::cmd_c2gs_recover_life, request);
        ProtoNetWorkMessage::gs2c_recover_life reply;
        if (!client.Receive(GameCode::cmd_gs2c_recover_life, reply))
            return -1;
        return reply.ret_code();
    }

    ScriptedClient client;
    std::int64_t hero = 0;
    ProtoNetWorkMessage::gs2c_player_property property;
};

TEST_F(RoleVitalsServerTest, HurtToZeroKills_DeadAtTheNextEntry_ReviveByRequest) {
    Enter(true);
    EXPECT_EQ(property.hp_total(), 120);  // the sample's level-1 warrior row
    EXPECT_EQ(property.mp_total(), 30);
    EXPECT_EQ(property.hp(), property.hp_total());
    EXPECT_EQ(property.state() & RoleVitals::kDeadBit, 0);
    EXPECT_EQ(Revive(4), 3);  // alive: nothing to revive

    HttpServer http(nullptr);
    Controls controls(*login, *game, http);
    EXPECT_EQ(controls.Run("hurt 10"), "ok hurt");
    // One push of type 6 carries the remaining hit points, not the damage: 120 - 10 = 110.
    auto hp = Single();
    EXPECT_EQ(hp.type(), 6);
    EXPECT_EQ(hp.value(), property.hp_total() - 10);
    EXPECT_EQ(controls.Run("hurt 100000"), "ok hurt");
    EXPECT_EQ(Single().value(), 0);
    // A killing blow sends a second push after the hit points: the state word, type 9, now with
    // the dead bit.
    auto state = Single();
    EXPECT_EQ(state.type(), 9);
    EXPECT_EQ(state.value(), RoleVitals::kDeadBit);
    EXPECT_EQ(controls.Run("hurt 1"), "no-client hurt") << "already dead";

    // A new run of the client: the role is still dead.
    client.Close();
    Enter(false);
    EXPECT_EQ(property.hp(), 0);
    EXPECT_EQ(property.state() & RoleVitals::kDeadBit, RoleVitals::kDeadBit);

    // Read before the revive, because the revive moves the role and the store would then give the
    // new map.
    const int map = realm.store.FindRole(hero)->mapId;
    EXPECT_EQ(Revive(4), 0);
    EXPECT_EQ(Single().value(), 0);  // the state word cleared
    EXPECT_EQ(Single().value(), property.hp_total());
    ProtoNetWorkMessage::gs2c_change_map town;
    ASSERT_TRUE(client.Receive(GameCode::cmd_gs2c_change_map, town));
    const MapInfo* died = realm.data.Map(map);
    ASSERT_TRUE(died);
    // A home of 0 means the map names no other, so the role revives on the map where it died.
    const int home = died->homeMapId != 0 ? died->homeMapId : map;
    EXPECT_EQ(town.map_id(), home);
    const auto role = realm.store.FindRole(hero);
    EXPECT_EQ(role->mapId, home);
    EXPECT_EQ(role->x, ToWire(realm.data.Map(home)->born.x));
    EXPECT_EQ(Revive(4), 3);
    // The alive check comes before anything the kind asks for: kind 2 answers 3 here, not the 1 it
    // gives for a missing ticket.
    EXPECT_EQ(Revive(2), 3);
}

TEST(RoleRevive, ByKind_AliveTicketsAndIngotsChecked) {
    struct Row {
        const char* what;
        int type;
        bool dead;
        std::int64_t gold;
        int tickets;
        int ret;
        std::int64_t goldTaken;
        int ticketsTaken;
        bool toTown;
    };
    // The codes are 0 revived, 1 no ticket, 2 too few ingots, 3 not dead and -1 for a kind that
    // isn't known. Kind 2 spends a ticket, 3 and 7 spend ingots, 4 and 6 cost nothing, and of
    // these only 4 sends the role to town.
    const Row rows[] = {
        {"alive", 4, false, 1000, 1, 3, 0, 0, false},
        {"no ticket", 2, true, 1000, 0, 1, 0, 0, false},
        {"a ticket, no ingots", 2, true, 0, 2, 0, 0, 1, false},
        {"ingots one short", 3, true, 9, 0, 2, 0, 0, false},
        {"ingots exactly", 3, true, 10, 0, 0, 10, 0, false},
        {"forced at 199", 7, true, 199, 5, 2, 0, 0, false},
        {"forced at 200", 7, true, 200, 0, 0, 200, 0, false},
        {"in town, free", 4, true, 0, 0, 0, 0, 0, true},
        {"contest field, free", 6, true, 0, 0, 0, 0, 0, false},
        {"unknown kind", 5, true, 1000, 1, -1, 0, 0, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        // The last argument is the price of kind 3, so 9 ingots fail and 10 pass. Kind 7 is held
        // to 200 whatever is passed here.
        const ReviveOutcome out = DecideRevive(r.type, r.dead, {r.gold, r.tickets}, 10);
        EXPECT_EQ(out.ret, r.ret);
        EXPECT_EQ(out.revive, r.ret == 0);
        EXPECT_EQ(out.goldTaken, r.goldTaken);
        EXPECT_EQ(out.ticketsTaken, r.ticketsTaken);
        EXPECT_EQ(out.toTown, r.toTown);
    }
}

// Paid revives on the server: a refused one leaves the role dead and its purse whole; a paid one
// takes the ingots and says so with the new total.
TEST_F(RoleVitalsServerTest, PaidRevives_RefusedLeaveThePurse_IngotsTakenWithAMoneyChange) {
    Enter(true);
    EXPECT_EQ(property.gold(), 1000);
    HttpServer http(nullptr);
    Controls controls(*login, *game, http);
    // The revive window's first prices: nothing was paid since the entry.
    const int price = realm.data.inPlacePrices.front(), forced = realm.data.forcedPrices.front();
    // With a price of 0 the row that is one short would start from a purse of -1, and the exact
    // row would show no change of money.
    ASSERT_GT(price, 0);
    struct Row {
        const char* what;
        int type;
        std::int64_t gold;
        int tickets;
        int ret;
        std::int64_t goldAfter;
        int ticketsAfter;
    };
    // Kinds 3 and 7 are each paid once in this list, so both are still at their first price when
    // their paying row comes. A second paying row of either kind would need its price worked out
    // anew.
    const Row rows[] = {
        {"no ticket", 2, 1000, 0, 1, 1000, 0},
        {"a ticket", 2, 0, 2, 0, 0, 1},
        {"ingots one short", 3, price - 1, 0, 2, price - 1, 0},
        {"ingots exactly", 3, price, 0, 0, 0, 0},
        {"forced one short", 7, forced - 1, 0, 2, forced - 1, 0},
        {"forced with more", 7, forced + 50, 0, 0, 50, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        // Purse and death are set again for each row, so a refused row, which leaves the role
        // dead, doesn't disturb the next one.
        game->SetPurse(hero, {r.gold, r.tickets});
        controls.Run("hurt 100000");  // refused while already dead
        EXPECT_EQ(Revive(r.type), r.ret);
        EXPECT_EQ(game->Purse(hero).gold, r.goldAfter);
        EXPECT_EQ(game->Purse(hero).tickets, r.ticketsAfter);
        // The message is expected only where ingots moved, so the ticket row is left out. Its
        // value is the new total: forced + 50 less the forced price leaves 50.
        if (r.gold != r.goldAfter) {
            ProtoNetWorkMessage::gs2c_money_changed money;
            ASSERT_TRUE(client.Receive(GameCode::cmd_gs2c_money_changed, money));
            EXPECT_EQ(money.money_type(), 2);
            EXPECT_EQ(money.money_value(), r.goldAfter);
        }
    }
}

}  // namespace

TEST_F(RoleVitalsServerTest, TownReviveFromAnotherMap_StartsTheClientsMapChange_CommitLandsInTown) {
    Enter(true);
    HttpServer http(nullptr);
    Controls controls(*login, *game, http);
    // Out to the field, whose home is the town.
    const MapInfo* field = realm.data.Map(1002);
    ASSERT_TRUE(field);
    const int home = field->homeMapId != 0 ? field->homeMapId : realm.data.DefaultMap();
    // The test needs a home on another map; reviving on the same map takes the shorter path, with
    // a change-map at once.
    ASSERT_NE(home, 1002);
    EXPECT_EQ(controls.Run("transfer 1002"), "ok transfer");
    // A transfer has two phases: the server announces it, the client answers with the map id, and
    // only then does the change-map arrive.
    ASSERT_TRUE(client.Take(static_cast<int>(GameCode::cmd_gs2c_pre_transfer_shoes)));
    ProtoNetWorkMessage::c2gs_transfer_shoes out;
    out.set_map_data_id(1002);
    client.Send(GameCode::cmd_c2gs_transfer_shoes, out);
    ASSERT_TRUE(client.Take(static_cast<int>(GameCode::cmd_gs2c_change_map)));
    EXPECT_EQ(controls.Run("hurt 100000"), "ok hurt");
    EXPECT_EQ(Revive(4), 0);
    // A change-map alone would end no change in the client: the first phase comes first.
    ProtoNetWorkMessage::gs2c_pre_transfer_shoes go;
    ASSERT_TRUE(client.Receive(GameCode::cmd_gs2c_pre_transfer_shoes, go));
    EXPECT_EQ(go.ret_code(), 0);
    EXPECT_EQ(go.map_data_id(), home);
    EXPECT_EQ(go.x(), ToWire(realm.data.Map(home)->born.x));
    // The client's answer to the announcement; the change-map and the stored map are checked after
    // it.
    ProtoNetWorkMessage::c2gs_transfer_shoes commit;
    commit.set_map_data_id(home);
    client.Send(GameCode::cmd_c2gs_transfer_shoes, commit);
    ProtoNetWorkMessage::gs2c_change_map town;
    ASSERT_TRUE(client.Receive(GameCode::cmd_gs2c_change_map, town));
    EXPECT_EQ(town.map_id(), home);
    EXPECT_EQ(realm.store.FindRole(hero)->mapId, home);
}
