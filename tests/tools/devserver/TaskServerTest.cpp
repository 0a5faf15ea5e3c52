/*
 * Drives TaskServer directly, with no network: tables are built in memory, requests go to Handle
 * as serialized bodies, and what the server sends is caught by a callback and parsed back. The
 * server needs its tables from Use before anything else, then the settings a test wants, such as
 * the start task, the payment or the price, and only then requests. Progress is kept in the server
 * per role, so the calls of a test build on each other and their order matters. Most tests share a
 * fixture with a small task chain; the guild and resident tests bring their own table, and the
 * reward test computes from a bare row.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "TaskServer.h"
#include "config/MonsterPropertyDefManager.h"
#include "config/TableWriter.h"
#include "config/tables/TasksGuide.h"
#include "protocol/MessageId.h"
#include "protocol/block_15xxx.pb.h"
#include "protocol/block_19xxx.pb.h"
#include "protocol/block_29xxx.pb.h"

namespace {

using DevServer::TaskServer;
using ProtoNetWorkMessage::GameCode;

// The tests create no role: passing this id to the server is enough for it to keep a task list
// under it.
constexpr std::int64_t kRole = 9;

// gtest builds a new fixture for each test, so no progress or setting carries over from one to the
// next.
class TaskServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto tasks = std::make_unique<TaskDefManager>();
        TableWriter w;
        // Each tuple is id, detail kind, previous, next and target. Tasks 1000, 1001 and 1002 form
        // the chain. A target opens with the detail kind again: "2,1,4" is four kills of species
        // 1, and "4,9100001,2,10003" is two gatherings.
        for (auto [id, kind, prev, next, target] :
             {std::tuple{1000, 1, "0", "1001", "1"}, std::tuple{1001, 2, "1000", "1002", "2,1,4"},
              std::tuple{1002, 1, "1001", "0", "1"}, std::tuple{1003, 4, "1002", "0", "4,9100001,2,10003"},
              std::tuple{1004, 28, "1002", "0", "28,10010002,1,1"}}) {
            TaskDef row;
            row.m_id = id;
            row.m_type = 1;
            row.m_detailType = kind;
            row.m_prevId = prev;
            row.m_nextId = next;
            row.m_target = target;
            // Only task 1000 pays anything, 50 experience and 10 coins, which the payment test
            // looks for.
            row.m_awardExp = id == 1000 ? 50 : 0;
            row.m_awardCoin = id == 1000 ? 10 : 0;
            // Every row is appended to the same writer, so the bytes taken after the loop are one
            // table of five rows.
            row.SavePublicData(w);
        }
        tasks->LoadBytes(w.Take());
        auto monsters = std::make_unique<MonsterPropertyDefManager>();
        TableWriter m;
        // A kill is reported by monster id, while a kill task names a species, so the server needs
        // this table to match them: 20001 counts for task 1001, 20002 does not.
        for (auto [id, species] : {std::pair{20001, 1}, std::pair{20002, 2}}) {
            MonsterPropertyDef row;
            row.m_id = id;
            row.m_species_type = species;
            row.SavePublicData(m);
        }
        monsters->LoadBytes(m.Take());
        // The server owns both managers from here on; the local pointers are empty afterwards.
        server.Use(std::move(tasks), std::move(monsters));
    }
    // One message as the server sent it. The body is kept serialized, so a test can check the id
    // before choosing the type to parse.
    struct Frame {
        int id;
        std::string body;
    };
    // The callback refers to `out` and does not copy it, so the vector has to outlive every use of
    // the callback. Each message is serialized at once and needs to live no longer than the call.
    TaskServer::Send Into(std::vector<Frame>& out) {
        return [&out](int id, const google::protobuf::Message& m) {
            out.push_back({id, m.SerializeAsString()});
        };
    }
    // Sends one request for the role and reads the last frame sent as its reply. With no frame at
    // all the reply keeps its defaults, so its ret_code reads 0.
    template <class Reply>
    Reply Ask(GameCode request, int task) {
        std::vector<Frame> out;
        ProtoNetWorkMessage::c2gs_complete_task ask;  // the three requests share field 1
        ask.set_task_data_id(task);
        EXPECT_TRUE(server.Handle(kRole, static_cast<int>(request), ask.SerializeAsString(), Into(out)));
        Reply reply;
        if (!out.empty())
            reply.ParseFromString(out.back().body);
        return reply;
    }
    TaskServer server;
};

// The sample chain: the kill task under way at entry, kills of its species pushed as progress, the
// hand-in refused until done, then the next task offered and taken.
TEST_F(TaskServerTest, TheSampleChainIsPlayedThrough) {
    // With no StartAt, a role begins inside the chain: task 1000 counts as done and the kill task
    // is under way with some of its kills already made.
    const auto entry = server.InitList(kRole);
    ASSERT_EQ(entry.accepted_list_size(), 1);
    EXPECT_EQ(entry.accepted_list(0).task_data_id(), TaskServer::kFirstTask);
    EXPECT_EQ(entry.accepted_list(0).progress_list().cur_count(), TaskServer::kFirstProgress);
    EXPECT_EQ(entry.completed_list_size(), 1);
    using ProtoNetWorkMessage::gs2c_complete_task;
    EXPECT_EQ(Ask<gs2c_complete_task>(GameCode::cmd_c2gs_complete_task, 1001).ret_code(),
              TaskServer::kNotDone);
    std::vector<Frame> pushed;
    // The chief's gift comes once, with the kill that ends the first hunt, ahead of its progress.
    constexpr int kGift = -1;
    server.SetFirstHuntGift([&pushed](std::int64_t role, const TaskServer::Send&) {
        EXPECT_EQ(role, kRole);
        pushed.push_back({kGift, {}});
    });
    // The wrong species: neither progress nor gift may follow.
    server.OnKill(kRole, 20002, Into(pushed));
    EXPECT_TRUE(pushed.empty());
    server.OnKill(kRole, 20001, Into(pushed));
    // Only one kill was missing, so two kills give two entries and not three: the gift and the
    // progress that reaches 4. The kill past the count pushes nothing.
    server.OnKill(kRole, 20001, Into(pushed));
    ASSERT_EQ(pushed.size(), 2u);
    EXPECT_EQ(pushed[0].id, kGift);
    ProtoNetWorkMessage::gs2c_player_task_progress_changed progress;
    progress.ParseFromString(pushed[1].body);
    EXPECT_EQ(pushed[1].id, static_cast<int>(GameCode::cmd_gs2c_player_task_progress_changed));
    EXPECT_EQ(progress.progress_list().cur_count(), 4);
    EXPECT_EQ(Ask<gs2c_complete_task>(GameCode::cmd_c2gs_complete_task, 1001).ret_code(), 0);
    // The second hand-in gets a different code from the early one: the task has left the list, so
    // it is not accepted, where before it was not done.
    EXPECT_EQ(Ask<gs2c_complete_task>(GameCode::cmd_c2gs_complete_task, 1001).ret_code(),
              TaskServer::kNotAccepted);
    const auto after = server.InitList(kRole);
    ASSERT_EQ(after.can_accepted_list_size(), 1);
    // Offered because 1001 names it as its next task.
    EXPECT_EQ(after.can_accepted_list(0), 1002);
    using ProtoNetWorkMessage::gs2c_accept_task;
    EXPECT_EQ(Ask<gs2c_accept_task>(GameCode::cmd_c2gs_accept_task, 1002).ret_code(), 0);
    // A task already under way can't be taken twice; once given up it is no longer under way.
    EXPECT_EQ(Ask<gs2c_accept_task>(GameCode::cmd_c2gs_accept_task, 1002).ret_code(), 1);
    using ProtoNetWorkMessage::gs2c_give_up_task;
    EXPECT_EQ(Ask<gs2c_give_up_task>(GameCode::cmd_c2gs_give_up_task, 1002).ret_code(), 0);
}

// Started at the chain's first task, a new role has it to take and nothing under way; a kill task
// taken starts the given kills on its way, at most its count.
TEST_F(TaskServerTest, StartAtTheChainsFirstTask_KillsAtAccept) {
    server.StartAt(1000);
    // More than the four kills task 1001 asks for, to show the cap: the smaller of 9 and 4 is what
    // the role starts with.
    server.KillsAtAccept(9);
    const auto entry = server.InitList(kRole);
    EXPECT_EQ(entry.accepted_list_size(), 0);
    ASSERT_EQ(entry.can_accepted_list_size(), 1);
    EXPECT_EQ(entry.can_accepted_list(0), 1000);
    using ProtoNetWorkMessage::gs2c_accept_task;
    using ProtoNetWorkMessage::gs2c_complete_task;
    EXPECT_EQ(Ask<gs2c_accept_task>(GameCode::cmd_c2gs_accept_task, 1000).ret_code(), 0);
    EXPECT_EQ(server.InitList(kRole).can_accepted_list_size(), 0) << "taken, no longer offered";
    EXPECT_EQ(Ask<gs2c_complete_task>(GameCode::cmd_c2gs_complete_task, 1000).ret_code(), 0);
    EXPECT_EQ(Ask<gs2c_accept_task>(GameCode::cmd_c2gs_accept_task, 1001).ret_code(), 0);
    const auto after = server.InitList(kRole);
    ASSERT_EQ(after.accepted_list_size(), 1);
    EXPECT_EQ(after.accepted_list(0).progress_list().cur_count(), 4) << "the count of the kill task";
    // Handed in without a single OnKill, since the kills given at accept already fill the count.
    EXPECT_EQ(Ask<gs2c_complete_task>(GameCode::cmd_c2gs_complete_task, 1001).ret_code(), 0);
}

// Started at a task that is also the next of the one before it (done), the task is offered once.
TEST_F(TaskServerTest, StartAtTheNextOfADoneTask_OfferedOnce) {
    // Task 1002 now has two reasons to be offered, as the start task and as the next of 1001, and
    // must still be listed once.
    server.StartAt(1002);
    const auto entry = server.InitList(kRole);
    ASSERT_EQ(entry.can_accepted_list_size(), 1);
    EXPECT_EQ(entry.can_accepted_list(0), 1002);
}

// A pick task: each gathering at its NPC is pushed as its progress, up to its count; a gathering
// for a task not under way, or past its count, changes nothing and says why (a floating line).
TEST_F(TaskServerTest, EachGatheringOfAPickTaskIsItsProgress) {
    // Folds the answer into one number: the pushed count for a gathering that worked, 0 for a chat
    // line, and -1 for anything else. A gathering that works counts at least 1, so 0 is free to
    // mean a refusal.
    const auto gather = [&](int task) {
        std::vector<Frame> out;
        ProtoNetWorkMessage::c2gs_do_gather_task ask;
        ask.set_task_data_id(task);
        EXPECT_TRUE(server.Handle(kRole, static_cast<int>(GameCode::cmd_c2gs_do_gather_task),
                                  ask.SerializeAsString(), Into(out)));
        ProtoNetWorkMessage::gs2c_player_task_progress_changed push;
        if (out.size() == 1 && out[0].id == static_cast<int>(GameCode::cmd_gs2c_chat_system))
            return 0;
        if (out.size() != 1 ||
            out[0].id != static_cast<int>(GameCode::cmd_gs2c_player_task_progress_changed) ||
            !push.ParseFromString(out[0].body))
            return -1;
        return push.progress_list().cur_count();
    };
    EXPECT_EQ(gather(1003), 0) << "not taken";
    EXPECT_EQ(Ask<ProtoNetWorkMessage::gs2c_accept_task>(GameCode::cmd_c2gs_accept_task, 1003).ret_code(), 0);
    EXPECT_EQ(Ask<ProtoNetWorkMessage::gs2c_complete_task>(GameCode::cmd_c2gs_complete_task, 1003).ret_code(),
              TaskServer::kNotDone);
    EXPECT_EQ(gather(1003), 1);
    EXPECT_EQ(gather(1003), 2);
    EXPECT_EQ(gather(1003), 0) << "its count reached";
    // Task 1001 is under way from the start, so it is its kind that turns the gathering down, not
    // its absence from the list.
    EXPECT_EQ(gather(1001), 0) << "a kill task is not gathered";
    EXPECT_EQ(Ask<ProtoNetWorkMessage::gs2c_complete_task>(GameCode::cmd_c2gs_complete_task, 1003).ret_code(),
              0);
}

// An equipment-collection task counts the pieces its role holds: nothing before the piece is had,
// its count once it is (pushed once), and the hand-in waits for it.
TEST_F(TaskServerTest, AnEquipmentCollectionCountsThePieceHeld) {
    // Captured by reference, so changing it later changes what the same `held` callback reports.
    int swords = 0;
    const TaskServer::Held held = [&swords](std::int64_t, int itemId) {
        return itemId == 10010002 ? swords : 0;
    };
    // Recounts what the role holds and returns the pushed count: 0 when nothing was pushed, -1
    // when the push is not a single readable one for task 1004.
    const auto count = [&] {
        std::vector<Frame> out;
        server.CountHeld(kRole, held, Into(out));
        ProtoNetWorkMessage::gs2c_player_task_progress_changed push;
        if (out.size() != 1 || !push.ParseFromString(out[0].body) || push.task_data_id() != 1004)
            return out.empty() ? 0 : -1;
        return push.progress_list().cur_count();
    };
    using ProtoNetWorkMessage::gs2c_accept_task;
    using ProtoNetWorkMessage::gs2c_complete_task;
    ASSERT_EQ(Ask<gs2c_accept_task>(GameCode::cmd_c2gs_accept_task, 1004).ret_code(), 0);
    EXPECT_EQ(count(), 0) << "no sword yet: nothing pushed";
    EXPECT_EQ(Ask<gs2c_complete_task>(GameCode::cmd_c2gs_complete_task, 1004).ret_code(),
              TaskServer::kNotDone);
    // Three held against a target of one: the progress is the smaller number, 1.
    swords = 3;
    EXPECT_EQ(count(), 1) << "counted up to the task's count";
    // The same three swords are counted again, but the progress has not changed, so there is
    // nothing to push.
    EXPECT_EQ(count(), 0) << "told once";
    // Progress does not fall when the piece is gone, and the hand-in below succeeds with no sword
    // held.
    swords = 0;
    EXPECT_EQ(count(), 0) << "a piece collected stays counted";
    EXPECT_EQ(Ask<gs2c_complete_task>(GameCode::cmd_c2gs_complete_task, 1004).ret_code(), 0);
}

// What a task's row gives: its career's items first, then everyone's, each entry of four parts for
// both sexes or the role's own; the experience and coin cells, and the guild's contribution and
// fund wherever an entry names them.
TEST(TaskReward, TheRowsRewardForTheRolesCareerAndSex) {
    TaskDef row;
    row.m_awardExp = 120;
    row.m_awardCoin = 200;
    // An entry's second part is its count and its fourth the sex, 2 for both. So 50000000 goes to
    // everyone, 50000001 only to sex 1, and 50000002 to no one, having three parts. The last three
    // are not bag items: 20 is contribution, 30 is fund, and 5 is added to the experience, giving
    // 120 + 5 = 125.
    row.m_awardItems = "50000000,3,1,2;50000001,1,1,1;50000002,1,1;80000016,20;80000014,30;80000005,5,0,2";
    row.m_zhanShiAwardItems = "10010001,1,1,2";
    row.m_faShiAwardItems = "10020001,1,1,0";
    // Neither entry yields an item: the first has no parts to read and the second has a count of
    // 0. Career 3 is left with the common items.
    row.m_daoShiAwardItems = "bad;10030001,0,1,2";
    struct Case {
        int career, sex;
        std::vector<std::pair<int, int>> items;
    };
    // Career 2 appears with both sexes because its own item is for sex 0 only: with sex 1 it drops
    // out and 50000001 comes in. Career 0 has no cell of its own and gets just the common items.
    // The pairs are compared in order, so the career's item has to stand first.
    for (const Case& c :
         {Case{1, 0, {{10010001, 1}, {50000000, 3}}}, Case{2, 0, {{10020001, 1}, {50000000, 3}}},
          Case{2, 1, {{50000000, 3}, {50000001, 1}}}, Case{3, 1, {{50000000, 3}, {50000001, 1}}},
          Case{0, 0, {{50000000, 3}}}}) {
        const TaskServer::Reward reward = TaskServer::RewardOf(row, c.career, c.sex);
        EXPECT_EQ(reward.items, c.items) << "career " << c.career << ", sex " << c.sex;
        EXPECT_EQ(reward.exp, 125);
        EXPECT_EQ(reward.coins, 200);
        EXPECT_EQ(reward.contribution, 20);
        EXPECT_EQ(reward.fund, 30);
    }
    // Empty cells give an empty list, not an entry with zeros.
    EXPECT_EQ(TaskServer::RewardOf(TaskDef{}, 1, 0).items.size(), 0u);
}

// A task handed in is paid once, with the role's career and sex; a reward that cannot be given
// refuses the hand-in and keeps the task to hand in again.
TEST_F(TaskServerTest, AHandInPaysTheRowsRewardOnce) {
    std::vector<TaskServer::Reward> paid;
    bool room = false;
    // The first callback tells the server the role's career and sex, from which the reward is
    // worked out; the second gives the reward and answers whether it could. Its false is what
    // turns the hand-in into kRewardRefused.
    server.SetPay(
        [](std::int64_t role) {
            return role == kRole ? std::pair{2, 1} : std::pair{0, 0};
        },
        [&](std::int64_t role, const TaskServer::Reward& reward, const TaskServer::Send&) {
            EXPECT_EQ(role, kRole);
            // Recorded only when it is really given, so `paid` counts payments and not attempts.
            if (room)
                paid.push_back(reward);
            return room;
        });
    using ProtoNetWorkMessage::gs2c_accept_task;
    using ProtoNetWorkMessage::gs2c_complete_task;
    server.StartAt(1000);
    ASSERT_EQ(Ask<gs2c_accept_task>(GameCode::cmd_c2gs_accept_task, 1000).ret_code(), 0);
    EXPECT_EQ(Ask<gs2c_complete_task>(GameCode::cmd_c2gs_complete_task, 1000).ret_code(),
              TaskServer::kRewardRefused);
    EXPECT_TRUE(paid.empty());
    EXPECT_EQ(server.InitList(kRole).accepted_list_size(), 1) << "still to hand in";
    // Nothing but the room changes between the two hand-ins; the task is not accepted again.
    room = true;
    EXPECT_EQ(Ask<gs2c_complete_task>(GameCode::cmd_c2gs_complete_task, 1000).ret_code(), 0);
    EXPECT_EQ(Ask<gs2c_complete_task>(GameCode::cmd_c2gs_complete_task, 1000).ret_code(),
              TaskServer::kNotAccepted);
    // Three hand-ins were sent: one refused for its reward, one paid, and one for a task no longer
    // under way.
    ASSERT_EQ(paid.size(), 1u);
    EXPECT_EQ(paid[0].exp, 50);
    EXPECT_EQ(paid[0].coins, 10);
}

// A guild task under way is finished at once for the price named, whatever its progress: the
// price goes with the reward, and a role with less gold (its client's count behind) is refused
// with its word, nothing paid.
TEST(GuildTaskPriceTest, AFinishAtOnceTakesThePrice_AShortPurseIsToldWhy) {
    // Builds its own server because the fixture's table has no guild task.
    TaskServer server;
    auto tasks = std::make_unique<TaskDefManager>();
    TableWriter w;
    TaskDef row;
    row.m_id = 4001;
    row.m_type = TaskServer::kGuildKind;
    row.m_detailType = TaskServer::kKillKind;
    row.m_prevId = "0";
    row.m_nextId = "0";
    // Ten kills of species 1. None is made in this test, so any success comes from the price
    // alone, and the monster table can stay empty.
    row.m_target = "2,1,10";
    row.SavePublicData(w);
    tasks->LoadBytes(w.Take());
    server.Use(std::move(tasks), std::make_unique<MonsterPropertyDefManager>());
    std::int64_t purse = 10;
    std::vector<TaskServer::Reward> paid;
    server.SetPay(
        [](std::int64_t) {
            return std::pair{1, 1};
        },
        [&](std::int64_t, const TaskServer::Reward& reward, const TaskServer::Send&) {
            paid.push_back(reward);
            return true;
        });
    // Both are asked through callbacks, so raising `purse` later is seen by the server without
    // setting anything again.
    server.SetGuildTaskPrice([] { return 20; }, [&](std::int64_t) { return purse; });
    std::vector<std::pair<int, std::string>> out;
    const auto send = [&out](int id, const google::protobuf::Message& msg) {
        out.emplace_back(id, msg.SerializeAsString());
    };
    server.OfferGuildTasks(kRole, send);
    bool priced = false;
    // The offer may send several frames, so the price is looked for among them all and not at a
    // fixed place.
    for (const auto& [id, body] : out)
        if (id == static_cast<int>(GameCode::cmd_gs2c_gold_complete_task)) {
            ProtoNetWorkMessage::gs2c_gold_complete_task price;
            priced = price.ParseFromString(body) && price.gold_num() == 20;
        }
    EXPECT_TRUE(priced) << "the price goes with the guild's tasks";
    // A completed_type of 1 asks to finish at once for gold, 0 is the plain hand-in. The reply is
    // read from the front, because a refusal for lack of gold is followed by a chat line. `out` is
    // emptied first, so it holds just this request's frames.
    const auto ask = [&](GameCode request, int completedType) {
        out.clear();
        ProtoNetWorkMessage::c2gs_complete_task body;
        body.set_task_data_id(4001);
        body.set_completed_type(completedType);
        server.Handle(kRole, static_cast<int>(request), body.SerializeAsString(), send);
        ProtoNetWorkMessage::gs2c_complete_task reply;
        if (!out.empty())
            reply.ParseFromString(out.front().second);
        return reply.ret_code();
    };
    ASSERT_EQ(ask(GameCode::cmd_c2gs_accept_task, 0), 0);
    EXPECT_EQ(ask(GameCode::cmd_c2gs_complete_task, 0), TaskServer::kNotDone) << "a plain hand-in waits";
    // The purse holds 10 and the price is 20, so two frames are expected: the refusal and the line
    // that tells why.
    EXPECT_EQ(ask(GameCode::cmd_c2gs_complete_task, 1), TaskServer::kNoGold);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[1].first, static_cast<int>(GameCode::cmd_gs2c_chat_system));
    EXPECT_TRUE(paid.empty());
    // Exactly the price, which is enough.
    purse = 20;
    EXPECT_EQ(ask(GameCode::cmd_c2gs_complete_task, 1), 0);
    ASSERT_EQ(paid.size(), 1u);
    // The price travels inside the reward, so the pay callback that gives the rest is also the one
    // told what gold to take.
    EXPECT_EQ(paid[0].gold, 20);
    EXPECT_EQ(ask(GameCode::cmd_c2gs_complete_task, 1), TaskServer::kNotAccepted) << "finished once";
}

}  // namespace

namespace {

// A resident task is listed at entry with its times, taken again after each hand-in until its
// times are spent, and each hand-in tells the new times (19022).
TEST(ResidentTaskTest, TakenAgainUntilItsTimesAreSpent_EachHandInTold) {
    TaskServer server;
    auto tasks = std::make_unique<TaskDefManager>();
    TableWriter w;
    // Task 8001 is the resident one, by its type 8, and asks for a single kill of species 1, so
    // each round below needs one OnKill. Task 1000 is an ordinary task beside it, which the
    // resident list must leave out.
    for (auto [id, type, kind, target] : {std::tuple{1000, 1, 1, "1"}, std::tuple{8001, 8, 2, "2,1,1"}}) {
        TaskDef row;
        row.m_id = id;
        row.m_type = type;
        row.m_detailType = kind;
        row.m_prevId = "0";
        row.m_nextId = "0";
        row.m_target = target;
        row.SavePublicData(w);
    }
    tasks->LoadBytes(w.Take());
    auto monsters = std::make_unique<MonsterPropertyDefManager>();
    TableWriter m;
    MonsterPropertyDef wolf;
    wolf.m_id = 20001;
    wolf.m_species_type = 1;
    wolf.SavePublicData(m);
    monsters->LoadBytes(m.Take());
    server.Use(std::move(tasks), std::move(monsters));

    std::vector<std::pair<int, std::string>> out;
    const auto send = [&out](int id, const google::protobuf::Message& msg) {
        out.emplace_back(id, msg.SerializeAsString());
    };
    // Empties `out` before each request, so the frame counts below are for that request alone. The
    // reply is read from the front because the new times come after it.
    const auto ask = [&](GameCode request) {
        out.clear();
        ProtoNetWorkMessage::c2gs_complete_task body;
        body.set_task_data_id(8001);
        server.Handle(kRole, static_cast<int>(request), body.SerializeAsString(), send);
        ProtoNetWorkMessage::gs2c_complete_task reply;  // accept and complete replies share fields 1 and 2
        if (!out.empty())
            reply.ParseFromString(out.front().second);
        return reply.ret_code();
    };
    server.PushAfterEntry(kRole, 1, send);
    ProtoNetWorkMessage::gs2c_all_resident_task_info all;
    // The resident list is expected as the last frame pushed after entry, whatever else goes
    // before it.
    ASSERT_EQ(out.back().first, static_cast<int>(GameCode::cmd_gs2c_all_resident_task_info));
    ASSERT_TRUE(all.ParseFromString(out.back().second));
    ASSERT_EQ(all.all_resident_list_size(), 1);
    EXPECT_EQ(all.all_resident_list(0).task_id(), 8001);
    EXPECT_EQ(all.all_resident_list(0).finish_count(), 0);
    EXPECT_EQ(all.all_resident_list(0).max_count(), TaskServer::kResidentTimes);

    // Counts from 1, so `time` is also the number of hand-ins finished once the round is over,
    // which the update has to show.
    for (int time = 1; time <= TaskServer::kResidentTimes; ++time) {
        SCOPED_TRACE(time);
        ASSERT_EQ(ask(GameCode::cmd_c2gs_accept_task), 0);
        EXPECT_NE(ask(GameCode::cmd_c2gs_complete_task), 0) << "not done yet";
        // The push from this kill also lands in `out`, but the next request clears it before the
        // frames are counted.
        server.OnKill(kRole, 20001, send);
        ASSERT_EQ(ask(GameCode::cmd_c2gs_complete_task), 0);
        ASSERT_EQ(out.size(), 2u);
        EXPECT_EQ(out[1].first, static_cast<int>(GameCode::cmd_gs2c_update_resident_task_info));
        ProtoNetWorkMessage::gs2c_update_resident_task_info update;
        ASSERT_TRUE(update.ParseFromString(out[1].second));
        EXPECT_EQ(update.resident_info().finish_count(), time);
        EXPECT_EQ(update.resident_info().max_count(), TaskServer::kResidentTimes);
    }
    // One more than kResidentTimes: with the times used up, the refusal already comes when the
    // task is taken.
    EXPECT_NE(ask(GameCode::cmd_c2gs_accept_task), 0) << "its times are spent";
}

}  // namespace
