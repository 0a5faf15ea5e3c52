/*
 * Checks a development server's handling of weapon levels, free bosses, part refining and the
 * break-the-sky stage ladder, against small tables built in memory. Before each test the fixture
 * writes those tables and loads them into the data that the server was constructed with. Requests
 * then go in as serialised messages or as direct calls, and replies come back through a send
 * callback that stores them as id and bytes. The tests judge the outcome from three places: the
 * decoded replies, the role's record in the server and the counts in its bag. Record and bag carry
 * over from one step to the next, so the order of calls inside a test matters, while each test
 * starts with a fresh server and store.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "ItemStore.h"
#include "MagicRefineServer.h"
#include "config/GodRefineDefManager.h"
#include "config/MonsterPropertyDefManager.h"
#include "config/TableWriter.h"
#include "config/tables/FourImagesRefining.h"
#include "config/tables/Instances.h"
#include "protocol/MessageId.h"
#include "protocol/block_12xxx.pb.h"
#include "protocol/block_15xxx.pb.h"
#include "protocol/block_17xxx.pb.h"
#include "protocol/block_322xx.pb.h"
#include "protocol/block_323xx.pb.h"

namespace {

using DevServer::ItemStore;
using DevServer::MagicRefineServer;
using ProtoNetWorkMessage::GameCode;

// One role serves every test. GoogleTest builds a new fixture object per test, so nothing this
// role earned or spent in one test reaches the next.
constexpr std::int64_t kRole = 7;
constexpr int kStone = 900, kRefineStone = 800;
// The two break-the-sky stages' bosses (of levels 1 and 3), what the first drops, and the
// chapter's box (two of it), which its last stage names.
constexpr int kStageBoss = 501, kLastBoss = 502, kDrop = 950, kOtherDrop = 951, kBox = 960;
// Above both stage bosses' levels (1 and 3), so an entry that leaves the level at its default is
// not refused for level and tests the ladder and the challenges alone.
constexpr int kHighLevel = 99;

// Weapon levels 1001..1002 at one stone each; the weapon part's refining rows 1001..1002 at one
// refine stone each; one free boss 9001.
class MagicRefineServerTest : public ::testing::Test {
protected:
    // Each table takes the same route: rows are saved into a writer, and the writer's bytes are
    // loaded into the matching table of the shared data. The server member already exists when
    // this runs, so the rows have to arrive through the data object it was given.
    void SetUp() override {
        TableWriter levels;
        for (int id : {1001, 1002}) {
            MagicalWeaponDef row;
            row.m_iD = id;
            // Builds "900,1": the item id, then how many of it the level costs. The level-up test
            // relies on the 1 when it expects two stones gone after two levels.
            row.m_consume = std::to_string(kStone) + ",1";
            row.SavePublicData(levels);
        }
        data.levels->LoadBytes(levels.Take());
        TableWriter bosses;
        MagicalWeaponChallengeDef boss;
        boss.m_monsterid = 9001;
        boss.m_level = 1;
        boss.SavePublicData(bosses);
        data.bosses->LoadBytes(bosses.Take());
        TableWriter refines;
        for (int level : {1, 2}) {
            GodRefineDef row;
            row.m_iD = 1000 + level;
            // Refining rows are filed under place 1, yet the refining test asks for part 5 and
            // receives these rows, so the two numbers are different keys for the same piece.
            row.m_place = 1;
            row.m_level = level;
            row.m_consume = std::to_string(kRefineStone) + ",1";
            row.SavePublicData(refines);
        }
        data.refines->LoadBytes(refines.Take());
        TableWriter stages;
        // The ladder is a chain through the next id: 1001 leads to 1002, and 0 ends it. Both rows
        // share chapter 1, so that chapter is complete only when 1002 is cleared.
        for (const auto& [id, next, boss] :
             {std::tuple{1001, 1002, kStageBoss}, std::tuple{1002, 0, kLastBoss}}) {
            BreakTheSkyDef row;
            row.m_iD = id;
            row.m_nextID = next;
            row.m_chapter = 1;
            row.m_monsterId = boss;
            // For stage 1002 this is 5 while its boss is level 3. The refusal test expects "3" as
            // the line's argument, so a server that put this number there instead of the boss's
            // level would be caught.
            row.m_number = id == 1001 ? 1 : 5;
            row.m_name = id == 1001 ? "青石关" : "黑风岭";
            // Builds "960,2,1" on the last stage alone. The award test expects two boxes in the
            // bag, which is the second number.
            if (id == 1002)
                row.m_boxReward = std::to_string(kBox) + ",2,1";
            row.SavePublicData(stages);
        }
        data.stages->LoadBytes(stages.Take());
        TableWriter monsters;
        for (const int id : {kStageBoss, kLastBoss}) {
            MonsterPropertyDef row;
            row.m_id = id;
            row.m_level = id == kStageBoss ? 1 : 3;
            // The first boss's list becomes "950;951", two drops parted by a semicolon. The last
            // boss has an empty list.
            row.m_dropitem_list =
                id == kStageBoss ? std::to_string(kDrop) + ";" + std::to_string(kOtherDrop) : "";
            row.SavePublicData(monsters);
        }
        data.monsters->LoadBytes(monsters.Take());
    }
    // The replies of one request, by id.
    std::vector<std::pair<int, std::string>> Ask(GameCode code, const google::protobuf::Message& ask) {
        // The callback fills this vector by reference while Handle runs, so the replies are
        // complete once Handle returns. Handle must also report the message as its own, or the
        // expectation fails here rather than in the calling test.
        std::vector<std::pair<int, std::string>> replies;
        EXPECT_TRUE(server.Handle(kRole, static_cast<int>(code), ask.SerializeAsString(),
                                  [&](int id, const google::protobuf::Message& m) {
                                      replies.emplace_back(id, m.SerializeAsString());
                                  }));
        return replies;
    }
    // A stage's entry asked by a role of `level`: the boss fought, 0 when refused.
    int Enter(int stage, int level = kHighLevel) {
        // Cleared first, so that after a call the vector holds the lines of this entry alone and
        // an empty vector means nothing was said.
        lines.clear();
        return server.StageAsked(kRole, stage, level, [&](int id, const google::protobuf::Message& m) {
            lines.emplace_back(id, m.SerializeAsString());
        });
    }
    // Decodes the reply with the given id. If several carry it, the last one wins; if none does,
    // the result is a message with default fields, so checks on non-default values are what prove
    // that a reply came.
    template <class M>
    static M Reply(const std::vector<std::pair<int, std::string>>& replies, GameCode code) {
        M m;
        for (const auto& [id, body] : replies)
            if (id == static_cast<int>(code))
                m.ParseFromString(body);
        return m;
    }

    // Members are constructed in the order they are declared and destroyed in reverse. The server
    // takes both the data and the store, so it must stay below them.
    DevServer::MagicRefineData data;
    ItemStore items;
    MagicRefineServer server{data, items};
    // The floating lines the last entry pushed.
    std::vector<std::pair<int, std::string>> lines;
};

TEST_F(MagicRefineServerTest, LevelUp_PaysEachLevelAndStopsAtTheTop) {
    // The role is looked up before its bag is read, because the stones a new role starts with are
    // expected there from this point on.
    server.Of(kRole);
    ASSERT_EQ(items.BagCount(kRole, kStone), MagicRefineServer::kStartMaterials);
    ProtoNetWorkMessage::c2gs_magic_level ask;
    ask.set_type(1);
    // With this type a single request climbs as far as it can: rows 1001 and 1002 at one stone
    // each, hence the count of two stones less and the current id of 1002.
    ask.set_level_type(2);
    auto reply = Reply<ProtoNetWorkMessage::gs2c_magic_level>(Ask(GameCode::cmd_c2gs_magic_level, ask),
                                                              GameCode::cmd_gs2c_magic_level);
    EXPECT_EQ(reply.ret_code(), 0);
    EXPECT_EQ(reply.cur_id(), 1002);
    EXPECT_EQ(items.BagCount(kRole, kStone), MagicRefineServer::kStartMaterials - 2);
    // The same request again finds no row after 1002. It must answer with the refusal code and
    // still name 1002 as the current id.
    reply = Reply<ProtoNetWorkMessage::gs2c_magic_level>(Ask(GameCode::cmd_c2gs_magic_level, ask),
                                                         GameCode::cmd_gs2c_magic_level);
    EXPECT_EQ(reply.ret_code(), MagicRefineServer::kNoRow);
    EXPECT_EQ(reply.cur_id(), 1002);
    // Asks for the weapon afresh, which shows that the level was kept in the role's record and not
    // merely reported in the level-up reply.
    const auto info = Reply<ProtoNetWorkMessage::gs2c_magic_info>(
        Ask(GameCode::cmd_c2gs_magic_info, ProtoNetWorkMessage::c2gs_magic_info()),
        GameCode::cmd_gs2c_magic_info);
    EXPECT_EQ(info.weapon_id(), 1002);
}

// The order is ask, enter, win, claim. The record of bosses gains an entry only at the win, with 0
// for a reward still waiting, and the claim turns that into 1, which is why the second claim is
// refused.
TEST_F(MagicRefineServerTest, BossCopy_BeatsTheBossAndItsRewardIsTakenOnce) {
    std::vector<int> pushed;
    server.BossCopyAsked(kRole, 9001);
    EXPECT_EQ(server.BossCopyEntered(kRole), 9001) << "the boss brought out";
    EXPECT_FALSE(server.Of(kRole).bosses.count(9001)) << "not beaten by the entry";
    server.BossWon(kRole, [&](int id, const google::protobuf::Message&) { pushed.push_back(id); });
    EXPECT_EQ(pushed, std::vector<int>{static_cast<int>(GameCode::cmd_gs2c_magic_info)});
    EXPECT_EQ(server.Of(kRole).bosses.at(9001), 0);
    ProtoNetWorkMessage::c2gs_magic_reward ask;
    ask.set_boss_data_id(9001);
    EXPECT_EQ(Reply<ProtoNetWorkMessage::gs2c_magic_reward>(Ask(GameCode::cmd_c2gs_magic_reward, ask),
                                                            GameCode::cmd_gs2c_magic_reward)
                  .ret_code(),
              0);
    EXPECT_EQ(server.Of(kRole).bosses.at(9001), 1);
    EXPECT_NE(Reply<ProtoNetWorkMessage::gs2c_magic_reward>(Ask(GameCode::cmd_c2gs_magic_reward, ask),
                                                            GameCode::cmd_gs2c_magic_reward)
                  .ret_code(),
              0);
    // An entry without a boss asked for fights none, and a fall there beats nothing.
    pushed.clear();
    // The request for boss 9001 was used up by the fight above, so a new entry without a new
    // request returns 0, and the win that follows must not push a record.
    EXPECT_EQ(server.BossCopyEntered(kRole), 0);
    server.BossWon(kRole, [&](int id, const google::protobuf::Message&) { pushed.push_back(id); });
    EXPECT_TRUE(pushed.empty());
}

TEST_F(MagicRefineServerTest, Refine_KeepsEachPartsRowAndListsItAtEntry) {
    ProtoNetWorkMessage::c2gs_equip_refine ask;
    ask.set_part(5);
    // Unlike the weapon's level-up above, each refining request moves the part by one row, so two
    // requests are needed to reach 1002.
    for (int expected : {1001, 1002}) {
        const auto reply = Reply<ProtoNetWorkMessage::gs2c_equip_refine>(
            Ask(GameCode::cmd_c2gs_equip_refine, ask), GameCode::cmd_gs2c_equip_refine);
        EXPECT_EQ(reply.ret_code(), 0);
        EXPECT_EQ(reply.refine().id(), expected);
    }
    const auto top = Reply<ProtoNetWorkMessage::gs2c_equip_refine>(Ask(GameCode::cmd_c2gs_equip_refine, ask),
                                                                   GameCode::cmd_gs2c_equip_refine);
    EXPECT_EQ(top.ret_code(), MagicRefineServer::kRefineNoRow);
    EXPECT_EQ(top.refine().id(), 1002) << "the reply still names the part's row";
    // Two refinings of part 5 must leave one entry, not two: the part's row is replaced, and the
    // property message lists the latest, 1002.
    ProtoNetWorkMessage::gs2c_player_property property;
    server.FillProperty(kRole, property);
    ASSERT_EQ(property.refines_size(), 1);
    EXPECT_EQ(property.refines(0).part(), 5);
    EXPECT_EQ(property.refines(0).id(), 1002);
}

}  // namespace

namespace {

// A new role has cleared no break-the-sky stage: the record names none (the ladder starts at
// stage 1001), and no stage can be mopped up, so the challenges stay.
TEST_F(MagicRefineServerTest, SkyLadder_ANewRoleStartsAtTheFirstStage_NothingToMopUp) {
    const auto info = Reply<ProtoNetWorkMessage::gs2c_refine_copy_info>(
        Ask(GameCode::cmd_c2gs_refine_copy_info, ProtoNetWorkMessage::c2gs_refine_copy_info{}),
        GameCode::cmd_gs2c_refine_copy_info);
    EXPECT_EQ(info.cur_copy_id(), 0);
    EXPECT_EQ(info.challenge_cnt(), MagicRefineServer::kChallenges);
    ProtoNetWorkMessage::c2gs_refine_copy_mopup mopup;
    mopup.set_copy_id(MagicRefineServer::kFirstStage);
    // A refused mop-up sends its own reply and nothing else, whereas a successful one also sends
    // the ladder's record. The count of replies therefore tells the two apart.
    const auto replies = Ask(GameCode::cmd_c2gs_refine_copy_mopup, mopup);
    EXPECT_EQ(
        Reply<ProtoNetWorkMessage::gs2c_refine_copy_mopup>(replies, GameCode::cmd_gs2c_refine_copy_mopup)
            .ret_code(),
        1);
    EXPECT_EQ(replies.size(), 1u) << "no new record: the challenges are as they were";
}

// A stage is fought only when open: the next one, or a cleared one while a challenge is left. Its
// boss's fall clears it (a cleared one fought again takes a challenge); a cleared stage's mop-up
// takes a challenge and gives one of each of its boss's drops, and runs out with the challenges.
TEST_F(MagicRefineServerTest, SkyLadder_AFallenBossClearsItsStage_WhichIsThenMoppedUp) {
    const auto noSend = [](int, const google::protobuf::Message&) {};
    EXPECT_EQ(Enter(1002), 0) << "beyond the next stage";
    EXPECT_EQ(Enter(1001), kStageBoss);
    std::vector<std::pair<int, std::string>> pushed;
    server.StageWon(kRole, [&](int id, const google::protobuf::Message& m) {
        pushed.emplace_back(id, m.SerializeAsString());
    });
    auto info =
        Reply<ProtoNetWorkMessage::gs2c_refine_copy_info>(pushed, GameCode::cmd_gs2c_refine_copy_info);
    EXPECT_EQ(info.cur_copy_id(), 1001);
    EXPECT_EQ(info.challenge_cnt(), MagicRefineServer::kChallenges) << "a first clear is free";
    EXPECT_EQ(server.StageBoss(kRole), 0) << "the fight is over";
    // A second win with no stage being fought must change nothing. If the finished fight were
    // still remembered, stage 1001 would count as fought again and cost a challenge.
    server.StageWon(kRole, noSend);
    EXPECT_EQ(server.Of(kRole).challenges, MagicRefineServer::kChallenges) << "one fall clears once";

    // From here the challenges are counted down: this second fight takes one, the two successful
    // mop-ups take one each, and the next mop-up is refused. That sequence fits only if a role
    // starts with exactly three.
    EXPECT_EQ(Enter(1001), kStageBoss) << "a cleared stage, fought again";
    server.StageWon(kRole, noSend);
    EXPECT_EQ(server.Of(kRole).clearedStage, 1001);
    EXPECT_EQ(server.Of(kRole).challenges, MagicRefineServer::kChallenges - 1);

    const auto mopUp = [&](int stage) {
        ProtoNetWorkMessage::c2gs_refine_copy_mopup ask;
        ask.set_copy_id(stage);
        return Ask(GameCode::cmd_c2gs_refine_copy_mopup, ask);
    };
    const auto code = [](const std::vector<std::pair<int, std::string>>& replies) {
        return Reply<ProtoNetWorkMessage::gs2c_refine_copy_mopup>(replies,
                                                                  GameCode::cmd_gs2c_refine_copy_mopup)
            .ret_code();
    };
    EXPECT_EQ(code(mopUp(1002)), MagicRefineServer::kMopupRefused) << "not cleared";
    // The replies are kept because two messages are read from them: the mop-up's result with its
    // items, and the record with the reduced challenge count.
    const auto replies = mopUp(1001);
    const auto reply =
        Reply<ProtoNetWorkMessage::gs2c_refine_copy_mopup>(replies, GameCode::cmd_gs2c_refine_copy_mopup);
    EXPECT_EQ(reply.ret_code(), 0);
    ASSERT_EQ(reply.items_size(), 2);
    EXPECT_EQ(reply.items(0).item_id(), kDrop);
    EXPECT_EQ(items.BagCount(kRole, kDrop), 1);
    EXPECT_EQ(items.BagCount(kRole, kOtherDrop), 1);
    info = Reply<ProtoNetWorkMessage::gs2c_refine_copy_info>(replies, GameCode::cmd_gs2c_refine_copy_info);
    EXPECT_EQ(info.cur_copy_id(), 1001);
    EXPECT_EQ(info.challenge_cnt(), MagicRefineServer::kChallenges - 2);
    EXPECT_EQ(code(mopUp(1001)), 0);
    EXPECT_EQ(code(mopUp(1001)), MagicRefineServer::kMopupRefused) << "no challenge left";
    EXPECT_EQ(items.BagCount(kRole, kDrop), 2);
    EXPECT_EQ(Enter(1001), 0) << "no challenge left for a cleared stage";
    // Lack of challenges closes only stages already cleared. Stage 1002 directly follows the
    // cleared 1001, so it can still be entered with none left.
    EXPECT_EQ(Enter(1002), kLastBoss) << "the next stage is open while no challenge is left";
}

// A refused entry fights nothing and tells the role why, in the line of its reason: a stage not
// open on the ladder, a cleared stage with no challenge left, a role below the stage's boss.
TEST_F(MagicRefineServerTest, SkyLadder_AStageNotOpenIsRefusedWithItsLine) {
    const auto noSend = [](int, const google::protobuf::Message&) {};
    struct Case {
        int stage, level, cleared, challenges, line;
        std::vector<std::string> args;
    };
    // In order: 1002 while 1001 is not cleared; a stage with no row; level 0 against a level 1
    // boss; a cleared stage with no challenge left; and 1002, open as the next stage even with no
    // challenges, but refused because level 2 is below its boss's 3. Only the level line carries
    // arguments, the stage's name and the boss's level.
    const std::vector<Case> cases{
        {1002, kHighLevel, 0, 3, MagicRefineServer::kClosedLine, {}},
        {4242, kHighLevel, 0, 3, MagicRefineServer::kClosedLine, {}},
        {1001, 0, 0, 3, MagicRefineServer::kLevelLine, {"青石关", "1"}},
        {1001, kHighLevel, 1001, 0, MagicRefineServer::kNoChallengeLine, {}},
        {1002, 2, 1001, 0, MagicRefineServer::kLevelLine, {"黑风岭", "3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("stage " + std::to_string(c.stage) + " at level " + std::to_string(c.level));
        // The state is written straight into the role's record, so no fights have to be played
        // first. Both fields are set for every case, which keeps the cases independent of each
        // other.
        server.Of(kRole).clearedStage = c.cleared;
        server.Of(kRole).challenges = c.challenges;
        EXPECT_EQ(Enter(c.stage, c.level), 0);
        EXPECT_EQ(server.StageBoss(kRole), 0) << "nothing is fought";
        server.StageWon(kRole, noSend);
        EXPECT_EQ(server.Of(kRole).clearedStage, c.cleared) << "and nothing cleared";
        const auto line = Reply<ProtoNetWorkMessage::gs2c_chat_system>(lines, GameCode::cmd_gs2c_chat_system);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(line.display_type(), 1) << "a floating line";
        EXPECT_EQ(line.code(), c.line);
        // Must stop the test on a mismatch, since the loop below uses the expected count to index
        // the arguments received.
        ASSERT_EQ(line.args_size(), static_cast<int>(c.args.size()));
        for (std::size_t i = 0; i < c.args.size(); ++i)
            EXPECT_EQ(line.args(static_cast<int>(i)).common_str(), c.args[i]);
    }
    // Level 1 against a level 1 boss shows that the limit includes the boss's own level. The last
    // case left the challenges at 0, and a first clear needs none.
    server.Of(kRole).clearedStage = 0;
    EXPECT_EQ(Enter(1001, 1), kStageBoss) << "a role at the boss's level";
    EXPECT_TRUE(lines.empty());
}

// The chapter's award is given once, when every stage of the chapter is cleared: the box its
// last stage names goes into the bag and the next record lists the chapter taken.
TEST_F(MagicRefineServerTest, SkyLadder_TheChapterAwardComesOnceAllItsStagesAreCleared) {
    const auto claim = [&](int chapter) {
        ProtoNetWorkMessage::c2gs_refine_copy_award ask;
        ask.set_chapter_id(chapter);
        return Ask(GameCode::cmd_c2gs_refine_copy_award, ask);
    };
    const auto code = [](const std::vector<std::pair<int, std::string>>& replies) {
        return Reply<ProtoNetWorkMessage::gs2c_refine_copy_award>(replies,
                                                                  GameCode::cmd_gs2c_refine_copy_award)
            .ret_code();
    };
    EXPECT_EQ(code(claim(1)), MagicRefineServer::kAwardRefused) << "nothing cleared";
    // The record holds one stage id, the furthest cleared. Since stages open in order, 1001 stands
    // for one of the chapter's two stages and 1002 for both.
    server.Of(kRole).clearedStage = 1001;
    EXPECT_EQ(code(claim(1)), MagicRefineServer::kAwardRefused) << "one stage of two cleared";
    server.Of(kRole).clearedStage = 1002;
    EXPECT_EQ(code(claim(7)), MagicRefineServer::kAwardRefused) << "no such chapter";
    EXPECT_EQ(items.BagCount(kRole, kBox), 0);

    const auto replies = claim(1);
    EXPECT_EQ(code(replies), 0);
    EXPECT_EQ(items.BagCount(kRole, kBox), 2);
    const auto info =
        Reply<ProtoNetWorkMessage::gs2c_refine_copy_info>(replies, GameCode::cmd_gs2c_refine_copy_info);
    ASSERT_EQ(info.chapter_awards_size(), 1);
    EXPECT_EQ(info.chapter_awards(0), 1);
    EXPECT_EQ(info.cur_copy_id(), 1002);

    const auto twice = claim(1);
    EXPECT_EQ(code(twice), MagicRefineServer::kAwardRefused) << "taken once";
    EXPECT_EQ(items.BagCount(kRole, kBox), 2);
    // A fresh request for the record confirms that the refused second claim neither removed
    // chapter 1 from the list nor added it again.
    const auto asked = Ask(GameCode::cmd_c2gs_refine_copy_info, ProtoNetWorkMessage::c2gs_refine_copy_info());
    EXPECT_EQ(Reply<ProtoNetWorkMessage::gs2c_refine_copy_info>(asked, GameCode::cmd_gs2c_refine_copy_info)
                  .chapter_awards_size(),
              1);
}

}  // namespace
