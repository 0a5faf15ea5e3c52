/*
 * Plays task rewards end to end: a scripted client logs in, takes a task and hands it in, and the
 * tests compare the frames it gets back with what the realm's stores hold. Enter comes first in
 * each test, since it loads the task table, creates the role and waits for the map. TakeAndHandIn
 * then makes the exchange and returns the frames that came with it, from which Of picks those of
 * one message. Balances and counts are read before a hand-in, so the checks are on differences and
 * not on what a new role happens to own.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "DevServerFixture.h"
#include "ItemStore.h"
#include "RoleRules.h"
#include "config/MonsterPropertyDefManager.h"
#include "config/TableWriter.h"
#include "config/tables/TasksGuide.h"
#include "protocol/block_12xxx.pb.h"
#include "protocol/block_16xxx.pb.h"
#include "protocol/block_19xxx.pb.h"
#include "protocol/block_20xxx.pb.h"
#include "protocol/block_25xxx.pb.h"
#include "protocol/block_29xxx.pb.h"

namespace {

using namespace DevServer;
using ProtoNetWorkMessage::GameCode;

// Types carried by the single-property push. Level is watched beside experience so that a level
// push sent with the reward would show up as an extra entry.
constexpr int kExpProperty = 5, kLevelProperty = 2;

// Holds one client and one role for the test. The tests reach the server both ways: by messages
// through `client`, and straight into `realm` with the role's id.
class TaskRewardTest : public DevServerFixture {
protected:
    // `own`: the task table holds this row alone instead of the sample's.
    void Enter(int startTask, const TaskDef* own = nullptr) {
        std::string error;
        ASSERT_TRUE(realm.tasks.Load(std::string(ORRIN_BINARY_DIR) + "/resources", &error)) << error;
        if (own) {
            // The row is written out as table bytes and read back, because the manager takes its
            // rows through LoadBytes.
            TableWriter w;
            own->SavePublicData(w);
            auto tasks = std::make_unique<TaskDefManager>();
            tasks->LoadBytes(w.Take());
            // Replaces the tables loaded above. The monster table is left empty, so a row passed
            // as `own` should be one that needs no kills of a species.
            realm.tasks.Use(std::move(tasks), std::make_unique<MonsterPropertyDefManager>());
        }
        realm.tasks.StartAt(startTask);
        // Kills given at accept are capped at the task's own count, so a kill task asking for 100
        // or fewer is done as soon as it is taken and TakeAndHandIn needs no fighting.
        realm.tasks.KillsAtAccept(100);
        // A failed ASSERT leaves only this helper, not the test that called it, which is why each
        // test checks HasFatalFailure right after Enter.
        ASSERT_TRUE(GameLogin(client, Road("reward01")));
        ASSERT_EQ(Create(client, "Paid", 1, 1, &hero), kCreateOk);
        ProtoNetWorkMessage::c2gs_enter_game enter;
        enter.set_player_id(hero);
        client.Send(GameCode::cmd_c2gs_enter_game, enter);
        client.Send(GameCode::cmd_c2gs_enter_map, ProtoNetWorkMessage::c2gs_enter_map());
        ASSERT_TRUE(client.Take(static_cast<int>(GameCode::cmd_gs2c_change_map)));
        // Clears what entering the game pushed, so that frames collected later belong to the step
        // under test.
        client.Drain(100);
    }
    // Takes the task and hands it in; the hand-in's code and the frames that came with it.
    int TakeAndHandIn(int task, std::vector<ScriptedClient::Frame>& came) {
        // Only EXPECT checks are used in this helper: gtest's ASSERT macros return without a value
        // and so don't compile in a function returning int.
        ProtoNetWorkMessage::c2gs_accept_task accept;
        accept.set_task_data_id(task);
        client.Send(GameCode::cmd_c2gs_accept_task, accept);
        ProtoNetWorkMessage::gs2c_accept_task accepted;
        EXPECT_TRUE(client.Receive(GameCode::cmd_gs2c_accept_task, accepted));
        EXPECT_EQ(accepted.ret_code(), 0) << task;
        ProtoNetWorkMessage::c2gs_complete_task complete;
        complete.set_task_data_id(task);
        client.Send(GameCode::cmd_c2gs_complete_task, complete);
        ProtoNetWorkMessage::gs2c_complete_task done;
        EXPECT_TRUE(client.Receive(GameCode::cmd_gs2c_complete_task, done));
        // Drained after the reply has been read, so `came` has the pushes without depending on how
        // many there are.
        came = client.Drain(100);
        return done.ret_code();
    }
    // Frames with the given code, parsed as M and in the order they came. The id is compared
    // first, so other frames add no element, and one that fails to parse is taken out again; the
    // size is therefore the number of readable messages.
    template <class M>
    static std::vector<M> Of(const std::vector<ScriptedClient::Frame>& frames, GameCode code) {
        std::vector<M> out;
        for (const auto& f : frames)
            if (f.id == static_cast<int>(code) && out.emplace_back().ParseFromString(f.body) == false)
                out.pop_back();
        return out;
    }
    ScriptedClient client;
    // Filled in by Create through its pointer, and from then on the key for every look into the
    // realm's stores.
    std::int64_t hero = 0;
};

// The sample talk task pays its row: the coins arrive as the bag's bound coins, the experience
// as the exp bar's.
TEST_F(TaskRewardTest, AMainTask_PaysItsCoinsAndExperienceWithThePushesTheClientShows) {
    // Starting at 1002 makes that task the one on offer, so it can be taken without playing the
    // chain before it.
    Enter(1002);
    ASSERT_FALSE(HasFatalFailure());
    const std::int64_t coins = realm.items.Money(hero, ItemStore::kBindCoins);
    std::vector<ScriptedClient::Frame> came;
    ASSERT_EQ(TakeAndHandIn(1002, came), 0);
    const auto money = Of<ProtoNetWorkMessage::gs2c_money_changed>(came, GameCode::cmd_gs2c_money_changed);
    ASSERT_EQ(money.size(), 1u);
    EXPECT_EQ(money[0].money_type(), ItemStore::kBindCoins);
    // The push carries the new balance, not the amount gained: a role with 0 coins would be told
    // 50, one with 10 would be told 60.
    EXPECT_EQ(money[0].money_value(), coins + 50);
    EXPECT_EQ(realm.items.Money(hero, ItemStore::kBindCoins), coins + 50);
    std::vector<std::pair<int, std::int64_t>> singles;
    // Other property types may be pushed too and are skipped. What is left has to be exactly one
    // experience entry of 80 and no level entry.
    for (const auto& single : Of<ProtoNetWorkMessage::gs2c_player_single_property>(
             came, GameCode::cmd_gs2c_player_single_property))
        if (single.type() == kExpProperty || single.type() == kLevelProperty)
            singles.emplace_back(single.type(), single.value());
    EXPECT_EQ(singles, (std::vector<std::pair<int, std::int64_t>>{{kExpProperty, 80}}));

    // Handed in once: a second hand-in pays nothing.
    ProtoNetWorkMessage::c2gs_complete_task again;
    // Sent without accepting again, so the refusal comes from the task no longer being under way,
    // and the balance has to stay at the first payment.
    again.set_task_data_id(1002);
    client.Send(GameCode::cmd_c2gs_complete_task, again);
    ProtoNetWorkMessage::gs2c_complete_task refused;
    ASSERT_TRUE(client.Receive(GameCode::cmd_gs2c_complete_task, refused));
    EXPECT_NE(refused.ret_code(), 0);
    EXPECT_EQ(realm.items.Money(hero, ItemStore::kBindCoins), coins + 50);
}

// A guild task pays its coins and experience, and its contribution and the guild's fund, which the
// guild's own record shows.
TEST_F(TaskRewardTest, AGuildTask_AddsTheContributionAndTheGuildsFund) {
    Enter(1002);
    ASSERT_FALSE(HasFatalFailure());
    ProtoNetWorkMessage::c2gs_create_league create;
    create.set_name("Payers");
    // The reply is kept because it holds the contribution and fund from before the task, the base
    // for the comparisons at the end.
    client.Send(GameCode::cmd_c2gs_create_league, create);
    ProtoNetWorkMessage::gs2c_create_league created;
    ASSERT_TRUE(client.Receive(GameCode::cmd_gs2c_create_league, created));
    client.Drain(100);
    // Read after the guild is made, so anything its creation does to the purse stays out of the
    // 200 compared below.
    const std::int64_t coins = realm.items.Money(hero, ItemStore::kBindCoins);
    std::vector<ScriptedClient::Frame> came;
    ASSERT_EQ(TakeAndHandIn(4001, came), 0);
    EXPECT_EQ(realm.items.Money(hero, ItemStore::kBindCoins), coins + 200);
    EXPECT_FALSE(
        Of<ProtoNetWorkMessage::gs2c_player_single_property>(came, GameCode::cmd_gs2c_player_single_property)
            .empty());
    // Asked for afresh over the wire, so the check is on what the guild's record says after the
    // hand-in, not on a push.
    client.Send(GameCode::cmd_c2gs_get_league_info, ProtoNetWorkMessage::c2gs_get_league_info());
    ProtoNetWorkMessage::gs2c_get_league_info info;
    ASSERT_TRUE(client.Receive(GameCode::cmd_gs2c_get_league_info, info));
    EXPECT_EQ(info.league().role_devote(), created.league().role_devote() + 20);
    EXPECT_EQ(info.league().role_total_devote(), created.league().role_total_devote() + 20);
    EXPECT_EQ(info.league().fund(), created.league().fund() + 30);
}

// Items go into the bag with its pushes; a bag with no room for them refuses the hand-in, gives
// nothing and keeps the task, which is paid once room is made.
TEST_F(TaskRewardTest, ItemsGoIntoTheBag_ABagWithoutRoomKeepsTheTask) {
    // Has to be the same id as in the m_awardItems text below; the bag is filled with the very
    // item the task gives.
    constexpr int kSword = 10010001;
    TaskDef row;
    row.m_id = 9001;
    row.m_type = 1;
    row.m_detailType = 1;
    row.m_target = "1";
    row.m_awardCoin = 30;
    // One sword, for both sexes: the second part is the count, and 2 in the fourth part means
    // either sex.
    row.m_awardItems = std::string("10010001,1,1,2");
    Enter(9001, &row);
    ASSERT_FALSE(HasFatalFailure());
    // The store wants somewhere to send its pushes; the changes the test makes itself are not
    // under test, so they are dropped.
    const ItemStore::Send quiet = [](int, const google::protobuf::Message&) {};
    // Swords go in one at a time until Gain reports false, which leaves no room for even the
    // single sword of the reward.
    while (realm.items.Gain(hero, kSword, 1, quiet)) {
    }
    const int swords = realm.items.BagCount(hero, kSword);
    const std::int64_t coins = realm.items.Money(hero, ItemStore::kBindCoins);
    std::vector<ScriptedClient::Frame> came;
    EXPECT_EQ(TakeAndHandIn(9001, came), TaskServer::kRewardRefused);
    EXPECT_TRUE(Of<ProtoNetWorkMessage::gs2c_money_changed>(came, GameCode::cmd_gs2c_money_changed).empty());
    // Coins need no bag room, yet they are held back as well: the reward is given whole or not at
    // all.
    EXPECT_EQ(realm.items.Money(hero, ItemStore::kBindCoins), coins);
    EXPECT_EQ(realm.items.BagCount(hero, kSword), swords);

    // Taking out one sword makes room for exactly the one the row gives.
    ASSERT_TRUE(realm.items.Take(hero, kSword, 1, quiet));
    // Only the hand-in is sent. TakeAndHandIn would accept the task again, which is refused while
    // it is still under way.
    ProtoNetWorkMessage::c2gs_complete_task complete;
    complete.set_task_data_id(9001);
    client.Send(GameCode::cmd_c2gs_complete_task, complete);
    ProtoNetWorkMessage::gs2c_complete_task done;
    ASSERT_TRUE(client.Receive(GameCode::cmd_gs2c_complete_task, done));
    EXPECT_EQ(done.ret_code(), 0) << "kept to hand in again";
    came = client.Drain(100);
    const auto added = Of<ProtoNetWorkMessage::gs2c_bag_add_item>(came, GameCode::cmd_gs2c_bag_add_item);
    ASSERT_EQ(added.size(), 1u);
    EXPECT_EQ(added[0].add_item().item_id(), kSword);
    // Back at the full count: one sword was taken out by the test and one came in as the reward.
    EXPECT_EQ(realm.items.BagCount(hero, kSword), swords);
    EXPECT_EQ(realm.items.Money(hero, ItemStore::kBindCoins), coins + 30);
}

// The first hunt's gift is the guide's new-goods step: a role whose guide record has that step
// (group 2) finished gets none; one that has not, one.
TEST_F(TaskRewardTest, TheFirstHuntsGift_OnlyForARoleThatMeetsTheNewGoodsStep) {
    // No task is accepted in this test, so the hunt that the kills below finish has to be under
    // way from entry.
    Enter(0);
    ASSERT_FALSE(HasFatalFailure());
    const ItemStore::Send quiet = [](int, const google::protobuf::Message&) {};
    // Stores a guide record through the client, then kills through the realm, and returns how many
    // gifts the role's bag holds. The record must be in place before the first kill, as it decides
    // whether the gift is given.
    const auto hunt = [&](ScriptedClient& own, std::int64_t role, const std::string& record) {
        ProtoNetWorkMessage::c2gs_new_handler_guide guide;
        guide.set_guide(record);
        own.Send(GameCode::cmd_c2gs_new_handler_guide, guide);
        // The server's own thread stores it.
        for (int wait = 0; wait < 300 && realm.guides.RecordOf(role) != record; ++wait)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        // The wait gives up silently after 300 rounds of 10 ms, about three seconds; this check is
        // what reports a record that never arrived.
        EXPECT_EQ(realm.guides.RecordOf(role), record);
        for (int kill = 0; kill < 10; ++kill)
            realm.tasks.OnKill(role, 20001, quiet);
        return realm.items.BagCount(role, ItemStore::kNewPlayerGift);
    };
    // The part before the @ lists finished groups, each after an underscore: here 1 and 2.
    EXPECT_EQ(hunt(client, hero, "_1_2@0"), 0) << "the new-goods step finished";

    // A second role is needed because the first one's hunt is over. It logs in by hand, since
    // Enter works on the fixture's own client and loads the tables again.
    ScriptedClient fresh;
    std::int64_t other = 0;
    ASSERT_TRUE(GameLogin(fresh, Road("reward02")));
    ASSERT_EQ(Create(fresh, "Fresh", 1, 1, &other), kCreateOk);
    ProtoNetWorkMessage::c2gs_enter_game enter;
    enter.set_player_id(other);
    fresh.Send(GameCode::cmd_c2gs_enter_game, enter);
    fresh.Send(GameCode::cmd_c2gs_enter_map, ProtoNetWorkMessage::c2gs_enter_map());
    ASSERT_TRUE(fresh.Take(static_cast<int>(GameCode::cmd_gs2c_change_map)));
    // Guards against matching by text: the digit 2 occurs in this record, but only inside 12, so
    // group 2 is unfinished and the gift is due.
    EXPECT_EQ(hunt(fresh, other, "_12_1@0"), 1) << "group 12 is not group 2";
    EXPECT_TRUE(realm.guides.Finished(other, 12));
    EXPECT_FALSE(realm.guides.Finished(other, 2));
}

}  // namespace
