#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "MineRounds.h"
#include "protocol/GameCode.h"
#include "protocol/block_13xxx.pb.h"

namespace {

using namespace DevServer;
using ProtoNetWorkMessage::GameCode;

struct Answer {
    int id = 0;
    int code = -1;
    int hp = -1;
};

class MineRoundsTest : public ::testing::Test {
protected:
    std::vector<Answer> Ask(GameCode code, int npcId, std::int64_t nowMs) {
        std::string body;
        if (code == GameCode::cmd_c2gs_pre_mine) {
            ProtoNetWorkMessage::c2gs_pre_mine m;
            m.set_npc_id(npcId);
            body = m.SerializeAsString();
        } else {
            ProtoNetWorkMessage::c2gs_mine m;
            m.set_npc_id(npcId);
            body = m.SerializeAsString();
        }
        std::vector<Answer> out;
        EXPECT_TRUE(rounds.Handle(
            7, static_cast<int>(code), body, nowMs, [&out](int id, const google::protobuf::Message& message) {
                Answer a{id};
                if (id == static_cast<int>(GameCode::cmd_gs2c_pre_mine)) {
                    a.code = static_cast<const ProtoNetWorkMessage::gs2c_pre_mine&>(message).ret_code();
                } else {
                    const auto& m = static_cast<const ProtoNetWorkMessage::gs2c_mine&>(message);
                    a.code = m.ret_code();
                    a.hp = m.npc_hp();
                }
                out.push_back(a);
            }));
        return out;
    }
    MineRounds rounds;
};

TEST_F(MineRoundsTest, TenSecondRounds_HpDown_CodesByControl) {
    ASSERT_EQ(Ask(GameCode::cmd_c2gs_pre_mine, 501, 0).at(0).code, 0);
    EXPECT_EQ(Ask(GameCode::cmd_c2gs_mine, 501, 3000).at(0).code, 3);  // too early for a round
    ASSERT_EQ(Ask(GameCode::cmd_c2gs_pre_mine, 501, 3000).at(0).code, 0);
    const Answer done = Ask(GameCode::cmd_c2gs_mine, 501, 13000).at(0);
    EXPECT_EQ(done.code, 0);
    EXPECT_EQ(done.hp, MineRounds::kStartHp - 10);
    ASSERT_TRUE(rounds.SetCode("mine", 9));
    Ask(GameCode::cmd_c2gs_pre_mine, 501, 13000);
    EXPECT_EQ(Ask(GameCode::cmd_c2gs_mine, 501, 23000).at(0).code, 9);
    ASSERT_TRUE(rounds.SetCode("pre", 2));
    EXPECT_EQ(Ask(GameCode::cmd_c2gs_pre_mine, 501, 23000).at(0).code, 2);
    EXPECT_FALSE(rounds.SetCode("other", 1));
    EXPECT_FALSE(rounds.Handle(7, static_cast<int>(GameCode::cmd_c2gs_heart_beat), "", 0,
                               [](int, const google::protobuf::Message&) {}));
}

// A round waited out by the control is answered at once, once; with no round there is none to wait.
TEST_F(MineRoundsTest, ARoundWaitedOut_IsDugAtOnce) {
    EXPECT_FALSE(rounds.RoundWaited(7));
    ASSERT_EQ(Ask(GameCode::cmd_c2gs_pre_mine, 501, 5000).at(0).code, 0);
    EXPECT_TRUE(rounds.RoundWaited(7));
    EXPECT_EQ(Ask(GameCode::cmd_c2gs_mine, 501, 5000).at(0).code, 0);
    EXPECT_FALSE(rounds.RoundWaited(7)) << "the round is over";
}

// Only a round that takes ore from a living mine hands ore to its digger, after the answer.
TEST_F(MineRoundsTest, AGoodRoundDigsOneOre) {
    std::vector<std::pair<std::int64_t, int>> dug;
    bool answered = false;
    rounds.SetDug([&](std::int64_t player, int ore, const MineRounds::Send&) {
        EXPECT_TRUE(answered) << "the ore comes after the answer";
        dug.emplace_back(player, ore);
    });
    std::int64_t now = 0;
    const auto round = [&](int npc) {
        Ask(GameCode::cmd_c2gs_pre_mine, npc, now);
        now += MineRounds::kRoundMs;
        answered = true;
        const Answer a = Ask(GameCode::cmd_c2gs_mine, npc, now).at(0);
        answered = false;
        return a;
    };
    EXPECT_EQ(Ask(GameCode::cmd_c2gs_mine, 502, 0).at(0).code, 3);
    EXPECT_TRUE(dug.empty()) << "no round, no ore";
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(round(502).code, 0);
    ASSERT_EQ(dug.size(), 3u);
    EXPECT_EQ(dug[0], std::make_pair(std::int64_t{7}, MineRounds::kOreItemId));
    ASSERT_TRUE(rounds.SetCode("mine", 9));
    round(503);
    EXPECT_EQ(dug.size(), 3u) << "a refused round digs nothing";
}

// A dug-out mine fills again a minute after its last ore, and every change of its ore is told to
// the world: each round's, then the refill's; before the minute it stays empty.
TEST_F(MineRoundsTest, DugOut_FillsAgainAMinuteLater_EveryChangeTold) {
    std::vector<std::pair<int, int>> told;
    const MineRounds::Send tell = [&](int id, const google::protobuf::Message& m) {
        ASSERT_EQ(id, static_cast<int>(GameCode::cmd_gs2c_mine_hp));
        const auto& hp = static_cast<const ProtoNetWorkMessage::gs2c_mine_hp&>(m);
        told.emplace_back(hp.npc_id(), hp.hp());
    };
    const MineRounds::Send quiet = [](int, const google::protobuf::Message&) {};
    std::int64_t now = 0;
    for (int i = 0; i < 3; ++i) {
        ProtoNetWorkMessage::c2gs_pre_mine pre;
        pre.set_npc_id(504);
        rounds.Handle(7, static_cast<int>(GameCode::cmd_c2gs_pre_mine), pre.SerializeAsString(), now, quiet,
                      tell);
        now += MineRounds::kRoundMs;
        ProtoNetWorkMessage::c2gs_mine dig;
        dig.set_npc_id(504);
        rounds.Handle(7, static_cast<int>(GameCode::cmd_c2gs_mine), dig.SerializeAsString(), now, quiet,
                      tell);
    }
    const std::vector<std::pair<int, int>> rounds3{{504, 20}, {504, 10}, {504, 0}};
    EXPECT_EQ(told, rounds3);
    EXPECT_EQ(Ask(GameCode::cmd_c2gs_pre_mine, 504, now).at(0).code, 2) << "dug out";
    rounds.Regrow(now + MineRounds::kRegrowMs - 1, tell);
    EXPECT_EQ(told, rounds3) << "not yet a minute";
    EXPECT_EQ(rounds.MineHp(504), 0);
    rounds.Regrow(now + MineRounds::kRegrowMs, tell);
    ASSERT_EQ(told.size(), 4u);
    EXPECT_EQ(told.back(), std::make_pair(504, MineRounds::kStartHp));
    EXPECT_EQ(rounds.MineHp(504), MineRounds::kStartHp);
    EXPECT_EQ(Ask(GameCode::cmd_c2gs_pre_mine, 504, now + MineRounds::kRegrowMs).at(0).code, 0);
    rounds.Regrow(now + 3 * MineRounds::kRegrowMs, tell);
    EXPECT_EQ(told.size(), 4u) << "told once";
}

// The store keeps a mine's ore, not when it was dug out: one read back dug out waits its minute
// from the restart, and does not stay empty for good.
TEST_F(MineRoundsTest, DugOutBeforeARestart_FillsAgainAMinuteAfterIt) {
    const MineRounds::Send quiet = [](int, const google::protobuf::Message&) {};
    std::int64_t now = 0;
    for (int i = 0; i < 3; ++i) {
        Ask(GameCode::cmd_c2gs_pre_mine, 504, now);
        now += MineRounds::kRoundMs;
        Ask(GameCode::cmd_c2gs_mine, 504, now);
    }
    ASSERT_EQ(rounds.MineHp(504), 0);
    MineRounds again;
    ASSERT_TRUE(again.LoadShared(rounds.SaveShared()));
    EXPECT_EQ(again.MineHp(504), 0);
    const std::int64_t restart = 5'000'000;
    again.Regrow(restart, quiet);
    EXPECT_EQ(again.MineHp(504), 0) << "its minute starts with the restart";
    again.Regrow(restart + MineRounds::kRegrowMs, quiet);
    EXPECT_EQ(again.MineHp(504), MineRounds::kStartHp);
}

// The ore is in the bag once dug: the client's later request to put it there hears whether the
// bag holds that item.
TEST(MineIntoBagTest, AnsweredWithWhetherTheBagHoldsTheItem) {
    MineRounds rounds;
    rounds.SetHeld([](std::int64_t playerId, std::int64_t itemId) { return playerId == 7 && itemId == 42; });
    const auto ask = [&](std::int64_t itemId) {
        ProtoNetWorkMessage::c2gs_mine_into_bag request;
        request.set_item_id(itemId);
        int code = -1;
        EXPECT_TRUE(rounds.Handle(
            7, static_cast<int>(GameCode::cmd_c2gs_mine_into_bag), request.SerializeAsString(), 0,
            [&](int id, const google::protobuf::Message& m) {
                if (id == static_cast<int>(GameCode::cmd_gs2c_mine_into_bag))
                    code = static_cast<const ProtoNetWorkMessage::gs2c_mine_into_bag&>(m).ret_code();
            }));
        return code;
    };
    EXPECT_EQ(ask(42), MineRounds::kInBag);
    EXPECT_EQ(ask(43), MineRounds::kNoSuchItem);
    EXPECT_EQ(ask(0), MineRounds::kNoSuchItem);
}

// Those who see a digger see it take up its pick once at a mine and put it down when it stops
// (interrupted, refused, or the vein dug out, where its client stops without a word); the round
// that takes a vein's last ore finds gold, which they see over its head; asked into the bag, the
// gold goes there once and leaves the head row of the digger and of those who see it.
TEST(MineSeenTest, PickUpAndDown_GoldFoundOnTheLastOre_IntoTheBagOnce) {
    MineRounds rounds;
    std::vector<std::string> seen;
    rounds.SetSeen([&](std::int64_t player, int id, const google::protobuf::Message& m) {
        EXPECT_EQ(player, 7);
        if (id == static_cast<int>(GameCode::cmd_gs2c_mine_action)) {
            const auto& a = static_cast<const ProtoNetWorkMessage::gs2c_mine_action&>(m);
            EXPECT_EQ(a.player_id(), 7);
            EXPECT_EQ(a.hoe_id(), MineRounds::kPickItemId);
            seen.push_back("action " + std::to_string(a.npc_id()) + " " + std::to_string(a.type()));
        } else if (id == static_cast<int>(GameCode::cmd_gs2c_mine_change)) {
            const auto& c = static_cast<const ProtoNetWorkMessage::gs2c_mine_change&>(m);
            EXPECT_EQ(c.player_id(), 7);
            ASSERT_EQ(c.mines_size(), 1);
            seen.push_back("change " + std::to_string(c.op_type()) + " " +
                           std::to_string(c.mines(0).item_data_id()));
        } else {
            ADD_FAILURE() << "seen " << id;
        }
    });
    std::vector<int> kept;
    rounds.SetKeep([&](std::int64_t, int item, const MineRounds::Send&) { kept.push_back(item); });
    std::vector<ProtoNetWorkMessage::mine> found;
    std::vector<int> ownChanges;
    const MineRounds::Send send = [&](int id, const google::protobuf::Message& m) {
        if (id == static_cast<int>(GameCode::cmd_gs2c_mine))
            for (const auto& f : static_cast<const ProtoNetWorkMessage::gs2c_mine&>(m).mines())
                found.push_back(f);
        if (id == static_cast<int>(GameCode::cmd_gs2c_mine_change))
            ownChanges.push_back(static_cast<const ProtoNetWorkMessage::gs2c_mine_change&>(m).op_type());
    };
    const auto ask = [&](GameCode code, std::int64_t now, int npc = 601, std::int64_t item = 0) {
        std::string body;
        if (code == GameCode::cmd_c2gs_mine_into_bag) {
            ProtoNetWorkMessage::c2gs_mine_into_bag m;
            m.set_item_id(item);
            body = m.SerializeAsString();
        } else {
            ProtoNetWorkMessage::c2gs_pre_mine m;  // same field as the mine and interrupt requests
            m.set_npc_id(npc);
            body = m.SerializeAsString();
        }
        rounds.Handle(7, static_cast<int>(code), body, now, send);
    };
    const std::string gold = std::to_string(MineRounds::kGoldItemId);
    struct Step {
        GameCode code;
        std::int64_t now;
        std::vector<std::string> seenAfter;
    };
    const std::vector<Step> steps = {
        {GameCode::cmd_c2gs_pre_mine, 0, {"action 601 1"}},
        {GameCode::cmd_c2gs_interrupt_mine, 1000, {"action 601 1", "action 601 2"}},
        {GameCode::cmd_c2gs_pre_mine, 2000, {"action 601 1", "action 601 2", "action 601 1"}},
        {GameCode::cmd_c2gs_mine, 12000, {"action 601 1", "action 601 2", "action 601 1"}},
        // The next rounds go on with the pick in hand: nothing new is seen.
        {GameCode::cmd_c2gs_pre_mine, 12000, {"action 601 1", "action 601 2", "action 601 1"}},
        {GameCode::cmd_c2gs_mine, 22000, {"action 601 1", "action 601 2", "action 601 1"}},
        {GameCode::cmd_c2gs_pre_mine, 22000, {"action 601 1", "action 601 2", "action 601 1"}},
        {GameCode::cmd_c2gs_mine,
         32000,
         {"action 601 1", "action 601 2", "action 601 1", "change 1 " + gold, "action 601 2"}},
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        ask(steps[i].code, steps[i].now);
        EXPECT_EQ(seen, steps[i].seenAfter) << "step " << i;
    }
    ASSERT_EQ(found.size(), 1u) << "only the last ore finds gold";
    EXPECT_EQ(found[0].item_data_id(), MineRounds::kGoldItemId);
    EXPECT_EQ(rounds.Carried(7).size(), 1u);
    EXPECT_TRUE(kept.empty()) << "the gold waits over the head until it is asked into the bag";

    seen.clear();
    ask(GameCode::cmd_c2gs_mine_into_bag, 90000, 0, found[0].item_id());
    EXPECT_EQ(kept, std::vector<int>{MineRounds::kGoldItemId});
    EXPECT_EQ(ownChanges, std::vector<int>{2});
    EXPECT_EQ(seen, std::vector<std::string>{"change 2 " + gold});
    EXPECT_TRUE(rounds.Carried(7).empty());
    ask(GameCode::cmd_c2gs_mine_into_bag, 91000, 0, found[0].item_id());
    EXPECT_EQ(kept.size(), 1u) << "asked twice, the gold is given once";
}

}  // namespace
