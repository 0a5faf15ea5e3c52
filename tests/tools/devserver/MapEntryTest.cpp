#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "CopyServer.h"
#include "DailyActivityServer.h"
#include "DevServerFixture.h"
#include "ItemStore.h"
#include "MagicRefineServer.h"
#include "MapEntry.h"
#include "NpcServer.h"
#include "RoleRules.h"
#include "World.h"
#include "config/ActivityDefManager.h"
#include "config/TableWriter.h"
#include "config/tables/Instances.h"
#include "config/tables/RebirthSamsaraSuits.h"
#include "config/tables/TasksGuide.h"
#include "protocol/block_12xxx.pb.h"
#include "protocol/block_13xxx.pb.h"
#include "protocol/block_15xxx.pb.h"
#include "protocol/block_16xxx.pb.h"
#include "protocol/block_24xxx.pb.h"
#include "protocol/block_31xxx.pb.h"
#include "protocol/block_321xx.pb.h"
#include "protocol/block_322xx.pb.h"

namespace {

using namespace DevServer;
using ProtoNetWorkMessage::GameCode;

class MapEntryTest : public DevServerFixture {
protected:
    // `sampleCopies`: the copy rows stay the sample's.
    void Enter(bool sampleCopies = false) {
        ASSERT_TRUE(GameLogin(client, Road("entry01")));
        ASSERT_EQ(Create(client, "Gate", 1, 1, &hero), kCreateOk);
        ProtoNetWorkMessage::c2gs_enter_game enter;
        enter.set_player_id(hero);
        client.Send(GameCode::cmd_c2gs_enter_game, enter);
        client.Send(GameCode::cmd_c2gs_enter_map, ProtoNetWorkMessage::c2gs_enter_map());
        ASSERT_TRUE(client.Take(static_cast<int>(GameCode::cmd_gs2c_change_map)));
        home = realm.store.FindRole(hero)->mapId;
        for (const auto& [id, map] : realm.data.maps())
            if (id != home && other == 0)
                other = id;
        ASSERT_NE(other, 0);
        if (sampleCopies)
            return;
        TableWriter copies;
        Copy_infoDef copy;
        copy.m_id = 7001;
        copy.m_mapID = other;
        copy.SavePublicData(copies);
        Copy_infoDef lost;
        lost.m_id = 7002;
        lost.m_mapID = 424242;
        lost.SavePublicData(copies);
        Copy_infoDef carded;
        carded.m_id = 7003;
        carded.m_mapID = other;
        carded.m_tequanType = 1;
        carded.SavePublicData(copies);
        realm.mapEntry.copies->LoadBytes(copies.Take());
        TableWriter realms;
        SamsaraSecretDef realmRow;
        realmRow.m_mapId = other;
        realmRow.m_activityId = 58;
        realmRow.SavePublicData(realms);
        realm.mapEntry.realms->LoadBytes(realms.Take());
    }
    ScriptedClient client;
    std::int64_t hero = 0;
    int home = 0, other = 0;
};

TEST_F(MapEntryTest, CopyAndActivityEntries_MoveTheRoleOrRefuse) {
    Enter();
    ProtoNetWorkMessage::c2gs_pre_enter_copy_map copy;
    copy.set_copy_id(7001);
    copy.set_enter_type(31);
    client.Send(GameCode::cmd_c2gs_pre_enter_copy_map, copy);
    ProtoNetWorkMessage::gs2c_pre_enter_copy_map granted;
    ASSERT_TRUE(client.Receive(GameCode::cmd_gs2c_pre_enter_copy_map, granted));
    EXPECT_EQ(granted.ret(), 1);
    EXPECT_EQ(granted.copy_id(), 7001);
    ProtoNetWorkMessage::c2gs_enter_copy_map commit;
    commit.set_copy_id(7001);
    client.Send(GameCode::cmd_c2gs_enter_copy_map, commit);
    ProtoNetWorkMessage::gs2c_change_map change;
    ASSERT_TRUE(client.Receive(GameCode::cmd_gs2c_change_map, change));
    EXPECT_EQ(change.map_id(), other);
    EXPECT_EQ(realm.store.FindRole(hero)->mapId, other);

    // The ghost copy is entered with its own map kind: the same copy rows answer it.
    copy.set_copy_id(7001);
    copy.set_enter_type(33);
    client.Send(GameCode::cmd_c2gs_pre_enter_copy_map, copy);
    ProtoNetWorkMessage::gs2c_pre_enter_copy_map ghostCopy;
    ASSERT_TRUE(client.Receive(GameCode::cmd_gs2c_pre_enter_copy_map, ghostCopy));
    EXPECT_EQ(ghostCopy.ret(), 1);

    for (const int unknown : {7002, 9999}) {
        copy.set_copy_id(unknown);
        client.Send(GameCode::cmd_c2gs_pre_enter_copy_map, copy);
        ProtoNetWorkMessage::gs2c_pre_enter_copy_map refused;
        ASSERT_TRUE(client.Receive(GameCode::cmd_gs2c_pre_enter_copy_map, refused));
        EXPECT_EQ(refused.ret(),
                  unknown == 7002 ? 1 + MapEntryAnswer::kUnknownMap : 1 + MapEntryAnswer::kUnknownRow);
    }

    ProtoNetWorkMessage::c2gs_pre_enter_map_activity activity;
    activity.set_activity_id(58);
    client.Send(GameCode::cmd_c2gs_pre_enter_map_activity, activity);
    ProtoNetWorkMessage::gs2c_pre_enter_map_activity go;
    ASSERT_TRUE(client.Receive(GameCode::cmd_gs2c_pre_enter_map_activity, go));
    EXPECT_EQ(go.map_data_id(), other);
}

// A boss copy bound to a privilege card lets in its holders only: refused before the card is
// bought, granted after.
TEST_F(MapEntryTest, CardBoundCopy_RefusedWithoutTheCard_GrantedToItsHolder) {
    std::string error;
    ASSERT_TRUE(realm.vip.Load(std::string(ORRIN_BINARY_DIR) + "/resources", &error)) << error;
    Enter();
    ProtoNetWorkMessage::c2gs_pre_enter_copy_map copy;
    copy.set_copy_id(7003);
    copy.set_enter_type(1);
    client.Send(GameCode::cmd_c2gs_pre_enter_copy_map, copy);
    ProtoNetWorkMessage::gs2c_pre_enter_copy_map refused;
    ASSERT_TRUE(client.Receive(GameCode::cmd_gs2c_pre_enter_copy_map, refused));
    EXPECT_EQ(refused.ret(), 1 + MapEntryAnswer::kNoCard);

    ProtoNetWorkMessage::c2gs_buy_card buy;
    buy.set_card_id(1);
    client.Send(GameCode::cmd_c2gs_buy_card, buy);
    ProtoNetWorkMessage::gs2c_buy_card bought;
    ASSERT_TRUE(client.Receive(GameCode::cmd_gs2c_buy_card, bought));
    ASSERT_EQ(bought.ret_code(), 0);
    client.Send(GameCode::cmd_c2gs_pre_enter_copy_map, copy);
    ProtoNetWorkMessage::gs2c_pre_enter_copy_map granted;
    ASSERT_TRUE(client.Receive(GameCode::cmd_gs2c_pre_enter_copy_map, granted));
    EXPECT_EQ(granted.ret(), 1);
}

// The privilege-card boss's arena places no boss: entering it brings the copy's boss out beside
// the holder, once; a second entry finds it standing and brings out no other.
TEST_F(MapEntryTest, CardBossArena_EntryBringsOutTheCopysBossOnce) {
    constexpr int kCardBoss = 5111, kArena = 2004, kBoss = 20101;
    std::string error;
    ASSERT_TRUE(realm.vip.Load(std::string(ORRIN_BINARY_DIR) + "/resources", &error)) << error;
    ASSERT_TRUE(realm.mapEntry.Load(std::string(ORRIN_BINARY_DIR) + "/resources", &error)) << error;
    Enter(true);
    ProtoNetWorkMessage::c2gs_buy_card buy;
    buy.set_card_id(1);
    client.Send(GameCode::cmd_c2gs_buy_card, buy);
    ASSERT_TRUE(client.Take(static_cast<int>(GameCode::cmd_gs2c_buy_card)));
    EXPECT_TRUE(game->MonsterIds(kArena, kBoss).empty());
    for (int entry = 0; entry < 2; ++entry) {
        ProtoNetWorkMessage::c2gs_pre_enter_copy_map copy;
        copy.set_copy_id(kCardBoss);
        copy.set_enter_type(1);
        client.Send(GameCode::cmd_c2gs_pre_enter_copy_map, copy);
        ProtoNetWorkMessage::gs2c_pre_enter_copy_map granted;
        ASSERT_TRUE(client.Receive(GameCode::cmd_gs2c_pre_enter_copy_map, granted));
        ASSERT_EQ(granted.ret(), 1);
        ProtoNetWorkMessage::c2gs_enter_copy_map commit;
        commit.set_copy_id(kCardBoss);
        client.Send(GameCode::cmd_c2gs_enter_copy_map, commit);
        ASSERT_TRUE(client.Take(static_cast<int>(GameCode::cmd_gs2c_change_map)));
        client.Drain(100);
        EXPECT_EQ(game->MonsterIds(kArena, kBoss).size(), 1u) << "entry " << entry;
    }
}

// Each sample copy holds what it is for: the targets of its row stand in it once it is entered,
// the ones its map already places are not doubled, a second entry adds none while they stand, and
// the boss home keeps its own bosses. Its targets killed end it, told only where the client ends a
// copy so (elsewhere the end would open the castle war's result).
TEST_F(MapEntryTest, SampleCopies_EntryFindsTheRowsTargetsStanding_TheirDeathEndsIt) {
    std::string error;
    ASSERT_TRUE(realm.mapEntry.Load(std::string(ORRIN_BINARY_DIR) + "/resources", &error)) << error;
    Enter(true);
    struct Case {
        int copy, map, monster;
        std::size_t standing;
        int kills;
        bool toldEnd;
        // Standing at the second entry, after the first one's kills.
        std::size_t again;
    };
    const Case cases[] = {
        {5001, 2001, 20001, 1, 1, true, 1},   // an ordinary copy whose map places nothing
        {6001, 2002, 20001, 1, 1, true, 1},   // the tower's first floor
        {5201, 2008, 20003, 1, 1, true, 1},   // its map places the boss already
        {5401, 2014, 20001, 3, 3, true, 3},   // three to kill, all placed by the map
        {1234, 2007, 20001, 0, 0, false, 0},  // the boss home: its floor's own boss stands there
        {5501, 2016, 20401, 1, 1, false, 0},  // the open-server boss: no copy end of its own, and
                                              // the map's boss, felled, is not back yet
    };
    for (const Case& c : cases)
        for (int entry = 0; entry < 2; ++entry) {
            ProtoNetWorkMessage::c2gs_pre_enter_copy_map copy;
            copy.set_copy_id(c.copy);
            copy.set_enter_type(2);
            client.Send(GameCode::cmd_c2gs_pre_enter_copy_map, copy);
            ProtoNetWorkMessage::gs2c_pre_enter_copy_map granted;
            ASSERT_TRUE(client.Receive(GameCode::cmd_gs2c_pre_enter_copy_map, granted));
            ASSERT_EQ(granted.ret(), 1) << c.copy;
            ProtoNetWorkMessage::c2gs_enter_copy_map commit;
            commit.set_copy_id(c.copy);
            client.Send(GameCode::cmd_c2gs_enter_copy_map, commit);
            ProtoNetWorkMessage::gs2c_change_map change;
            ASSERT_TRUE(client.Receive(GameCode::cmd_gs2c_change_map, change));
            ASSERT_EQ(change.map_id(), c.map);
            client.Drain(50);
            EXPECT_EQ(game->MonsterIds(c.map, c.monster, /*standing=*/true).size(),
                      entry == 0 ? c.standing : c.again)
                << "copy " << c.copy << ", entry " << entry;
            if (entry == 1 || c.kills == 0)
                continue;
            ASSERT_TRUE(game->Slay(c.monster, c.kills));
            int ends = 0, counts = 0;
            for (const auto& frame : client.Drain(100)) {
                ends += frame.id == static_cast<int>(GameCode::cmd_gs2c_copy_complete);
                counts += frame.id == static_cast<int>(GameCode::cmd_gs2c_copy_monster_count);
            }
            EXPECT_EQ(counts, c.kills) << "copy " << c.copy;
            EXPECT_EQ(ends, c.toldEnd ? 1 : 0) << "copy " << c.copy;
        }
}

// A copy's reward comes at its end: its goods into the bag with their push, or, when the bag has
// no room for them, by mail carrying them; the money it names goes into the purse either way.
TEST_F(MapEntryTest, CopyReward_AtItsEnd_IntoTheBagOrByMailWhenFull) {
    constexpr int kSword = 10010001;
    std::string error;
    ASSERT_TRUE(realm.items.Load(std::string(ORRIN_BINARY_DIR) + "/resources", &error)) << error;
    Enter(true);
    TableWriter rows;
    Copy_infoDef row;
    row.m_id = 7101;
    row.m_mapID = 2001;
    row.m_boss_id = std::string("20001,1");
    row.m_rewardItems = std::string("10010001,1;80000010,50;80000001,300");
    row.SavePublicData(rows);
    realm.mapEntry.copies->LoadBytes(rows.Take());
    const auto play = [&] {
        ProtoNetWorkMessage::c2gs_pre_enter_copy_map copy;
        copy.set_copy_id(7101);
        copy.set_enter_type(2);
        client.Send(GameCode::cmd_c2gs_pre_enter_copy_map, copy);
        ProtoNetWorkMessage::gs2c_pre_enter_copy_map granted;
        EXPECT_TRUE(client.Receive(GameCode::cmd_gs2c_pre_enter_copy_map, granted));
        ProtoNetWorkMessage::c2gs_enter_copy_map commit;
        commit.set_copy_id(7101);
        client.Send(GameCode::cmd_c2gs_enter_copy_map, commit);
        EXPECT_TRUE(client.Take(static_cast<int>(GameCode::cmd_gs2c_change_map)));
        client.Drain(50);
        EXPECT_TRUE(game->Slay(20001, 1));
        std::map<int, std::vector<std::string>> came;
        for (const auto& frame : client.Drain(100))
            came[frame.id].push_back(frame.body);
        return came;
    };
    const int swords = realm.items.BagCount(hero, kSword);
    const std::int64_t ingots = realm.items.Money(hero, ItemStore::kIngots);
    const std::int64_t coins = realm.items.Money(hero, ItemStore::kBindCoins);
    auto came = play();
    ASSERT_EQ(came[static_cast<int>(GameCode::cmd_gs2c_bag_add_item)].size(), 1u) << "the money is no item";
    EXPECT_EQ(realm.items.BagCount(hero, kSword), swords + 1);
    EXPECT_EQ(realm.items.Money(hero, ItemStore::kIngots), ingots + 50);
    EXPECT_EQ(realm.items.Money(hero, ItemStore::kBindCoins), coins + 300);
    EXPECT_EQ(came[static_cast<int>(GameCode::cmd_gs2c_copy_complete)].size(), 1u);

    const ItemStore::Send quiet = [](int, const google::protobuf::Message&) {};
    while (realm.items.Gain(hero, kSword, 1, quiet)) {
    }
    const int full = realm.items.BagCount(hero, kSword);
    came = play();
    EXPECT_TRUE(came[static_cast<int>(GameCode::cmd_gs2c_bag_add_item)].empty());
    EXPECT_EQ(realm.items.BagCount(hero, kSword), full);
    const auto& mails = came[static_cast<int>(GameCode::cmd_gs2c_mail_info)];
    ASSERT_EQ(mails.size(), 1u);
    ProtoNetWorkMessage::gs2c_mail_info mail;
    ASSERT_TRUE(mail.ParseFromString(mails[0]));
    ASSERT_EQ(mail.mail().items_size(), 1);
    EXPECT_EQ(mail.mail().items(0).item_data_id(), kSword);
    EXPECT_EQ(mail.mail().items(0).num(), 1);
    EXPECT_FALSE(mail.mail().title().empty());
    EXPECT_EQ(realm.items.Money(hero, ItemStore::kIngots), ingots + 100);
}

// A copy is not kept over a logout: the next login enters on the map the copy was entered from.
TEST_F(MapEntryTest, LogoutInsideACopy_NextLoginOnTheMapItCameFrom) {
    Enter();
    ProtoNetWorkMessage::c2gs_pre_enter_copy_map copy;
    copy.set_copy_id(7001);
    client.Send(GameCode::cmd_c2gs_pre_enter_copy_map, copy);
    ProtoNetWorkMessage::gs2c_pre_enter_copy_map granted;
    ASSERT_TRUE(client.Receive(GameCode::cmd_gs2c_pre_enter_copy_map, granted));
    ProtoNetWorkMessage::c2gs_enter_copy_map commit;
    commit.set_copy_id(7001);
    client.Send(GameCode::cmd_c2gs_enter_copy_map, commit);
    ProtoNetWorkMessage::gs2c_change_map inside;
    ASSERT_TRUE(client.Receive(GameCode::cmd_gs2c_change_map, inside));
    ASSERT_EQ(inside.map_id(), other);

    client.Close();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (realm.store.FindRole(hero)->mapId != home && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(realm.store.FindRole(hero)->mapId, home);

    ScriptedClient again;
    ASSERT_TRUE(GameLogin(again, Road("entry01")));
    ProtoNetWorkMessage::c2gs_enter_game enter;
    enter.set_player_id(hero);
    again.Send(GameCode::cmd_c2gs_enter_game, enter);
    again.Send(GameCode::cmd_c2gs_enter_map, ProtoNetWorkMessage::c2gs_enter_map());
    ProtoNetWorkMessage::gs2c_change_map back;
    ASSERT_TRUE(again.Receive(GameCode::cmd_gs2c_change_map, back));
    EXPECT_EQ(back.map_id(), home);
}

// Leaving the game ends the session: the server closes the connection itself, and the stay is
// kept (out of a copy, on the map the role came from).
TEST_F(MapEntryTest, LeaveGame_ClosesTheConnection_AndKeepsTheStay) {
    Enter();
    ProtoNetWorkMessage::c2gs_pre_enter_copy_map copy;
    copy.set_copy_id(7001);
    client.Send(GameCode::cmd_c2gs_pre_enter_copy_map, copy);
    ASSERT_TRUE(client.Take(static_cast<int>(GameCode::cmd_gs2c_pre_enter_copy_map)));
    ProtoNetWorkMessage::c2gs_enter_copy_map commit;
    commit.set_copy_id(7001);
    client.Send(GameCode::cmd_c2gs_enter_copy_map, commit);
    ASSERT_TRUE(client.Take(static_cast<int>(GameCode::cmd_gs2c_change_map)));
    client.Send(GameCode::cmd_c2gs_leave_game, ProtoNetWorkMessage::c2gs_leave_game());
    EXPECT_TRUE(client.ClosedByServer(3000));
    EXPECT_EQ(realm.store.FindRole(hero)->mapId, home);
}

// The armour-boss copy through the game server: the entry asked with its kind and boss moves the
// role, the boss's fall there pushes the magic record with it beaten (not the entry itself); an
// ordinary entry after it beats none.
TEST_F(MapEntryTest, ArmourBossCopy_TheBossFallingThereBeatsIt) {
    Enter();
    ProtoNetWorkMessage::c2gs_pre_enter_copy_map copy;
    copy.set_copy_id(7001);
    copy.set_enter_type(MagicRefineServer::kBossCopyEntry);
    copy.set_boss_data_id(9001);
    client.Send(GameCode::cmd_c2gs_pre_enter_copy_map, copy);
    ProtoNetWorkMessage::gs2c_pre_enter_copy_map granted;
    ASSERT_TRUE(client.Receive(GameCode::cmd_gs2c_pre_enter_copy_map, granted));
    ASSERT_EQ(granted.ret(), 1);
    ProtoNetWorkMessage::c2gs_enter_copy_map commit;
    commit.set_copy_id(7001);
    client.Send(GameCode::cmd_c2gs_enter_copy_map, commit);
    ProtoNetWorkMessage::gs2c_change_map change;
    ASSERT_TRUE(client.Receive(GameCode::cmd_gs2c_change_map, change));
    EXPECT_EQ(change.map_id(), other);
    EXPECT_FALSE(client.Take(static_cast<int>(GameCode::cmd_gs2c_magic_info), 300).has_value())
        << "entered, not yet beaten";
    ASSERT_TRUE(game->Slay(9001, 1));
    ProtoNetWorkMessage::gs2c_magic_info info;
    ASSERT_TRUE(client.Receive(GameCode::cmd_gs2c_magic_info, info));
    ASSERT_EQ(info.armor_boss_info_size(), 1);
    EXPECT_EQ(info.armor_boss_info(0).boss_data_id(), 9001);
    EXPECT_EQ(info.armor_boss_info(0).state(), 0) << "beaten, its reward not yet taken";

    copy.set_enter_type(31);
    client.Send(GameCode::cmd_c2gs_pre_enter_copy_map, copy);
    ASSERT_TRUE(client.Receive(GameCode::cmd_gs2c_pre_enter_copy_map, granted));
    client.Send(GameCode::cmd_c2gs_enter_copy_map, commit);
    ASSERT_TRUE(client.Receive(GameCode::cmd_gs2c_change_map, change));
    game->Slay(9001, 1);
    EXPECT_FALSE(client.Take(static_cast<int>(GameCode::cmd_gs2c_magic_info), 500).has_value());
}

TEST(MapEntryAnswers, ActivityMap_FromTheActivityRowFirst) {
    WorldData world;
    MapInfo a;
    a.id = 11;
    MapInfo b;
    b.id = 12;
    world.AddMap(a);
    world.AddMap(b);
    MapEntryData data;
    TableWriter roads;
    BaRoadDef road;
    road.m_mapId = 12;
    road.m_activityId = 70;
    road.SavePublicData(roads);
    data.roads->LoadBytes(roads.Take());
    EXPECT_EQ(ActivityMapEntry(data, world, 70).mapId, 12);
    EXPECT_EQ(ActivityMapEntry(data, world, 71).code, MapEntryAnswer::kUnknownRow);
    TableWriter acts;
    ActivityDef act;
    act.m_iD = 70;
    act.m_mapId = 11;
    act.SavePublicData(acts);
    data.activities->LoadBytes(acts.Take());
    EXPECT_EQ(ActivityMapEntry(data, world, 70).mapId, 11);
}

}  // namespace

// A held answer goes out late, as a far server's would, and what the server sends after it on
// that connection waits behind it; the next one of its kind is not held.
TEST_F(MapEntryTest, AHeldMapAnswer_ComesLate_AndWhatFollowsWaitsBehindIt) {
    ASSERT_TRUE(GameLogin(client, Road("entry02")));
    ASSERT_EQ(Create(client, "Slow", 1, 1, &hero), kCreateOk);
    ProtoNetWorkMessage::c2gs_enter_game enter;
    enter.set_player_id(hero);
    client.Send(GameCode::cmd_c2gs_enter_game, enter);
    game->frames().Hold(static_cast<int>(GameCode::cmd_gs2c_change_map), 600, 1);
    const auto start = std::chrono::steady_clock::now();
    client.Send(GameCode::cmd_c2gs_enter_map, ProtoNetWorkMessage::c2gs_enter_map());
    ASSERT_FALSE(client.Take(static_cast<int>(GameCode::cmd_gs2c_change_map), 300));
    ASSERT_TRUE(game->frames().SendFrame(424, "after"));
    std::vector<int> order;
    for (const auto& f : client.Drain(1500))
        order.push_back(f.id);
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(600));
    const auto changed =
        std::find(order.begin(), order.end(), static_cast<int>(GameCode::cmd_gs2c_change_map));
    const auto after = std::find(order.begin(), order.end(), 424);
    ASSERT_NE(changed, order.end());
    ASSERT_NE(after, order.end());
    EXPECT_LT(changed, after);
    client.Send(GameCode::cmd_c2gs_enter_map, ProtoNetWorkMessage::c2gs_enter_map());
    EXPECT_TRUE(client.Take(static_cast<int>(GameCode::cmd_gs2c_change_map), 300));
}

// A copy's entries are the day's free ones and those bought: past them an entry is refused, with a
// floating line that says why, and the counts the client shows read none left. An entry bought
// lets the role in once more; the next day the free ones come back. A material copy, whose page
// confirms a price before it asks for an entry with none left, has one bought by the entry, and
// its finish at once spends an entry as an entry does.
TEST_F(MapEntryTest, CopyEntries_RunOut_BoughtOnceMore_FreeAgainTheNextDay) {
    constexpr int kPlain = 7101, kMaterial = 7102, kPrice = 20;
    Enter();
    TableWriter copies;
    for (const int id : {kPlain, kMaterial}) {
        Copy_infoDef copy;
        copy.m_id = id;
        copy.m_type = CopyServer::kCountedKind;
        copy.m_mapID = other;
        copy.m_free_cd = id == kPlain ? 2 : 1;
        copy.m_buy_price = "20,80000010;50,80000010";
        copy.m_vip_BuyCount = "1";
        copy.m_rewardItems = "10001,1";  // a finish that pays nothing is refused
        copy.SavePublicData(copies);
    }
    realm.mapEntry.copies->LoadBytes(copies.Take());
    TableWriter days;
    MateriaCopyOpenDaysDef day;
    day.m_iD = 1;
    day.m_copyID = std::to_string(kMaterial);
    day.SavePublicData(days);
    realm.mapEntry.materials->LoadBytes(days.Take());
    realm.items.SetMoney(hero, ItemStore::kIngots, 100);
    client.Drain(50);

    struct Answer {
        int ret = -1;
        int line = 0;   // the floating line's text id, 0 for none
        int left = -1;  // the counts pushed with it, -1 for none
    };
    const auto ask = [&](int copyId) {
        ProtoNetWorkMessage::c2gs_pre_enter_copy_map pre;
        pre.set_copy_id(copyId);
        pre.set_enter_type(1);
        client.Send(GameCode::cmd_c2gs_pre_enter_copy_map, pre);
        Answer a;
        ProtoNetWorkMessage::gs2c_pre_enter_copy_map reply;
        EXPECT_TRUE(client.Receive(GameCode::cmd_gs2c_pre_enter_copy_map, reply));
        a.ret = reply.ret();
        for (const auto& frame : client.Drain(50)) {
            if (frame.id == static_cast<int>(GameCode::cmd_gs2c_chat_system)) {
                ProtoNetWorkMessage::gs2c_chat_system line;
                if (line.ParseFromString(frame.body) && line.display_type() == 1)
                    a.line = line.code();
            }
            if (frame.id == static_cast<int>(GameCode::cmd_gs2c_updat_player_copy_cd_info)) {
                ProtoNetWorkMessage::gs2c_updat_player_copy_cd_info counts;
                if (counts.ParseFromString(frame.body))
                    a.left = counts.copy_cd_info().remain_cnt();
            }
        }
        return a;
    };
    // The commit after a granted entry, then back out: the entry's counts.
    const auto enter = [&](int copyId) {
        const Answer granted = ask(copyId);
        EXPECT_EQ(granted.ret, 1) << copyId;
        ProtoNetWorkMessage::c2gs_enter_copy_map commit;
        commit.set_copy_id(copyId);
        client.Send(GameCode::cmd_c2gs_enter_copy_map, commit);
        ProtoNetWorkMessage::gs2c_updat_player_copy_cd_info counts;
        EXPECT_TRUE(client.Receive(GameCode::cmd_gs2c_updat_player_copy_cd_info, counts));
        EXPECT_TRUE(client.Take(static_cast<int>(GameCode::cmd_gs2c_change_map)));
        client.Send(GameCode::cmd_c2gs_pre_leave_copy_map, ProtoNetWorkMessage::c2gs_pre_leave_copy_map());
        client.Send(GameCode::cmd_c2gs_leave_copy_map, ProtoNetWorkMessage::c2gs_leave_copy_map());
        EXPECT_TRUE(client.Take(static_cast<int>(GameCode::cmd_gs2c_change_map)));
        client.Drain(50);
        return std::pair{counts.copy_cd_info().remain_cnt(), counts.copy_cd_info().bought_cd_cnt()};
    };

    EXPECT_EQ(enter(kPlain), (std::pair{1, 0}));
    EXPECT_EQ(enter(kPlain), (std::pair{0, 0}));
    const Answer spent = ask(kPlain);
    EXPECT_EQ(spent.ret, 1 + MapEntryAnswer::kNoEntries);
    EXPECT_EQ(spent.line, CopyServer::kEntriesSpentLine) << "the refusal says why";
    EXPECT_EQ(realm.items.Money(hero, ItemStore::kIngots), 100) << "nothing bought by a plain copy's entry";

    ProtoNetWorkMessage::c2gs_buy_copy_map_cd buy;
    buy.set_copy_id(kPlain);
    client.Send(GameCode::cmd_c2gs_buy_copy_map_cd, buy);
    ProtoNetWorkMessage::gs2c_buy_copy_map_cd bought;
    ASSERT_TRUE(client.Receive(GameCode::cmd_gs2c_buy_copy_map_cd, bought));
    EXPECT_EQ(bought.ret_code(), 0);
    client.Drain(50);
    EXPECT_EQ(enter(kPlain), (std::pair{0, 1})) << "the bought entry, spent";
    EXPECT_EQ(ask(kPlain).ret, 1 + MapEntryAnswer::kNoEntries) << "once more only";
    EXPECT_EQ(realm.items.Money(hero, ItemStore::kIngots), 100 - kPrice);

    // The material copy: its one free entry, then one bought by the entry itself, then none.
    EXPECT_EQ(enter(kMaterial), (std::pair{0, 0}));
    const Answer boughtIn = ask(kMaterial);
    EXPECT_EQ(boughtIn.ret, 1);
    EXPECT_EQ(boughtIn.left, 1) << "the bought entry is told before the commit";
    EXPECT_EQ(realm.items.Money(hero, ItemStore::kIngots), 100 - 2 * kPrice);
    ProtoNetWorkMessage::c2gs_onekey_finish_single_copy finish;
    finish.set_type(1);
    finish.set_copy_id(kMaterial);
    client.Send(GameCode::cmd_c2gs_onekey_finish_single_copy, finish);
    ProtoNetWorkMessage::gs2c_onekey_finish_single_copy finished;
    ASSERT_TRUE(client.Receive(GameCode::cmd_gs2c_onekey_finish_single_copy, finished));
    EXPECT_EQ(finished.code(), NpcServer::kFinished) << "the bought entry, finished at once";
    client.Send(GameCode::cmd_c2gs_onekey_finish_single_copy, finish);
    ASSERT_TRUE(client.Receive(GameCode::cmd_gs2c_onekey_finish_single_copy, finished));
    EXPECT_NE(finished.code(), NpcServer::kFinished) << "past VIP 0's one purchase";
    EXPECT_EQ(ask(kMaterial).ret, 1 + MapEntryAnswer::kNoEntries);

    // Midnight: the tick tells the new day's counts, and the free entries are there again.
    client.Drain(50);
    const std::int64_t at = GameServer::NowMs();
    game->TickNow(at);
    ASSERT_TRUE(game->NextDay());
    game->TickNow(at);
    bool toldAfresh = false;
    for (const auto& frame : client.Drain(200))
        if (frame.id == static_cast<int>(GameCode::cmd_gs2c_all_copy_cd_info)) {
            ProtoNetWorkMessage::gs2c_all_copy_cd_info all;
            ASSERT_TRUE(all.ParseFromString(frame.body));
            for (const auto& info : all.copy_cd_infos())
                if (info.copy_id() == kPlain)
                    toldAfresh = info.remain_cnt() == 2 && info.bought_cd_cnt() == 0 && info.enter_cnt() == 0;
        }
    EXPECT_TRUE(toldAfresh) << "the new day's counts";
    EXPECT_EQ(enter(kPlain), (std::pair{1, 0}));
    DailyActivityServer::SetClockMs(0, 0);
}

// A finish at once with no entry left buys one and pays the double reward: it is weighed whole
// before anything is paid, so a role that can pay the entry but not the double too is refused with
// its ingots and its entries as they were (元宝不足, code 2), and one with no entry to buy is told
// so by the floating line.
TEST_F(MapEntryTest, FinishAtOnce_NoEntryLeft_ChargesNothingUnlessItCanPayTheEntryAndTheDouble) {
    constexpr int kCopy = 7103, kEntryPrice = 20, kDoubleCost = 50;
    Enter();
    TableWriter copies;
    Copy_infoDef copy;
    copy.m_id = kCopy;
    copy.m_type = CopyServer::kCountedKind;
    copy.m_mapID = other;
    copy.m_free_cd = 0;
    copy.m_buy_price = "20,80000010;20,80000010";
    copy.m_vip_BuyCount = "1";
    copy.m_double_reward_cost = kDoubleCost;
    copy.m_rewardItems = "10001,1";  // a finish that pays nothing is refused
    copy.SavePublicData(copies);
    realm.mapEntry.copies->LoadBytes(copies.Take());
    client.Drain(50);

    struct Answer {
        int code = -1;
        int line = 0;         // the floating line's notice, 0 for none
        bool counts = false;  // new entry counts pushed
    };
    const auto finish = [&](int type) {
        ProtoNetWorkMessage::c2gs_onekey_finish_single_copy ask;
        ask.set_type(type);
        ask.set_copy_id(kCopy);
        client.Send(GameCode::cmd_c2gs_onekey_finish_single_copy, ask);
        Answer a;
        for (const auto& frame : client.Drain(100)) {
            if (frame.id == static_cast<int>(GameCode::cmd_gs2c_onekey_finish_single_copy)) {
                ProtoNetWorkMessage::gs2c_onekey_finish_single_copy reply;
                if (reply.ParseFromString(frame.body))
                    a.code = reply.code();
            }
            if (frame.id == static_cast<int>(GameCode::cmd_gs2c_chat_system)) {
                ProtoNetWorkMessage::gs2c_chat_system line;
                if (line.ParseFromString(frame.body) && line.display_type() == 1)
                    a.line = line.code();
            }
            a.counts = a.counts || frame.id == static_cast<int>(GameCode::cmd_gs2c_updat_player_copy_cd_info);
        }
        return a;
    };
    const struct {
        const char* what;
        int type;
        std::int64_t ingots;
        int code, line;
        bool counts;
        std::int64_t left;  // ingots after
    } cases[] = {
        {"the entry but not the double", 2, kEntryPrice + kDoubleCost - 1, NpcServer::kRefused, 0, false,
         kEntryPrice + kDoubleCost - 1},
        {"the double but not the entry", 2, kDoubleCost, NpcServer::kRefused, 0, false, kDoubleCost},
        {"not even the entry", 1, kEntryPrice - 1, NpcServer::kRefused, 0, false, kEntryPrice - 1},
        {"both", 2, kEntryPrice + kDoubleCost, NpcServer::kFinished, 0, true, 0},
        // VIP 0 buys one entry a day: the next has none to buy, whatever the purse holds.
        {"no entry to buy", 1, 1000, 4, CopyServer::kEntriesSpentLine, false, 1000},
    };
    for (const auto& c : cases) {
        realm.items.SetMoney(hero, ItemStore::kIngots, c.ingots);
        client.Drain(50);
        const Answer a = finish(c.type);
        EXPECT_EQ(a.code, c.code) << c.what;
        EXPECT_EQ(a.line, c.line) << c.what;
        EXPECT_EQ(a.counts, c.counts) << c.what << ": an entry bought or spent";
        EXPECT_EQ(realm.items.Money(hero, ItemStore::kIngots), c.left) << c.what;
    }
}

// Auto fight strikes only what it sees: in every copy and activity map of the sample that has
// monsters, some pack stands wholly within sight of where the entry sets the role down. The open
// world's maps (kind 1), which some activities lead to, are walked to their monsters.
TEST(MapEntryAnswers, SampleCopyAndActivityMaps_SomeMonstersStandInSightOfTheEntry) {
    const std::string resources = std::string(ORRIN_BINARY_DIR) + "/resources";
    std::string error;
    WorldData world;
    ASSERT_TRUE(world.Load(resources, &error)) << error;
    MapEntryData data;
    ASSERT_TRUE(data.Load(resources, &error)) << error;
    const double sight = World::Options{}.viewRadius;
    std::vector<MapEntryAnswer> entries;
    for (const auto& [id, row] : data.copies->data())
        entries.push_back(CopyMapEntry(data, world, id));
    for (const auto& [id, row] : data.activities->data())
        entries.push_back(ActivityMapEntry(data, world, id));
    int checked = 0;
    for (const MapEntryAnswer& entry : entries) {
        const MapInfo* map = entry.code == MapEntryAnswer::kGranted ? world.Map(entry.mapId) : nullptr;
        if (!map || map->kind == 1 || map->spawns.empty())
            continue;
        ++checked;
        double nearest = 1e9;
        for (const MonsterSpawn& spawn : map->spawns)
            nearest = std::min(nearest,
                               std::hypot(spawn.at.x - entry.at.x, spawn.at.z - entry.at.z) + spawn.radius);
        EXPECT_LE(nearest, sight) << "map " << entry.mapId;
    }
    EXPECT_GT(checked, 5);
}
