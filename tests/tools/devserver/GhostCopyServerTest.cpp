#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "GhostServer.h"
#include "ItemStore.h"
#include "config/TableWriter.h"
#include "config/tables/GlobalTunables.h"
#include "config/tables/SoulsArtifacts.h"
#include "protocol/MessageId.h"
#include "protocol/block_324xx.pb.h"

namespace {

using DevServer::GhostServer;
using Entry = DevServer::GhostServer::Entry;
using ProtoNetWorkMessage::GameCode;

constexpr std::int64_t kRole = 7;
constexpr int kFirstCopy = 2027, kSecondCopy = 2028, kOtherCopy = 5601;
constexpr int kSoldier = 20801, kKing = 20803, kStranger = 20001;
constexpr std::int64_t kHour = 3600, kStart = 1'800'000'000;

// The ghost copy's entries: one taken by each entry into the copy of the role's own level, none
// past the last, given back one an interval while short of full; each monster of the copy adds its
// score. A run is told as it ends, in one copy record; a score outside a run at once.
class GhostCopyServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        TableWriter demons;
        for (auto [level, copy] : {std::pair{0, kFirstCopy}, std::pair{1, kSecondCopy}}) {
            GhostDemonsDef row;
            row.m_iD = level;
            row.m_copyId = copy;
            row.SavePublicData(demons);
        }
        data.demons->LoadBytes(demons.Take());
        TableWriter monsters;
        for (auto [id, score] : {std::pair{kSoldier, 10}, std::pair{kKing, 100}}) {
            GhostMonsterDef row;
            row.m_monsterID = id;
            row.m_integral = score;
            row.SavePublicData(monsters);
        }
        data.monsters->LoadBytes(monsters.Take());
        TableWriter consts;
        for (auto [id, value] : {std::pair{GhostServer::kFullEntriesRow, 3},
                                 std::pair{GhostServer::kRecoverRow, static_cast<int>(kHour)}}) {
            ConstDefineDef row;
            row.m_id = id;
            row.m_value_int = value;
            row.SavePublicData(consts);
        }
        data.consts->LoadBytes(consts.Take());
        TableWriter ghosts;
        for (int part = 1; part <= GhostServer::kCopyParts; ++part) {
            GhostEquipmentDef row;
            row.m_id = 80901000 + part;
            row.m_place = part;
            row.m_level = 1;
            row.SavePublicData(ghosts);
        }
        data.ghosts->LoadBytes(ghosts.Take());
        server.SetClock([this] { return now; });
    }
    DevServer::ItemStore::Send Recorder() {
        return [this](int id, const google::protobuf::Message& m) {
            if (id == static_cast<int>(GameCode::cmd_gs2c_ghost_copy_info))
                told.emplace_back().ParseFromString(m.SerializeAsString());
        };
    }
    // An entry, and the run left again at once when granted.
    Entry Enter(int copy) {
        const Entry answer = server.EnterCopy(kRole, copy);
        if (answer == Entry::Granted)
            server.LeftCopy(kRole, Recorder());
        return answer;
    }

    DevServer::GhostData data;
    DevServer::ItemStore items;
    GhostServer server{data, items};
    std::int64_t now = kStart;
    std::vector<ProtoNetWorkMessage::gs2c_ghost_copy_info> told;
};

TEST_F(GhostCopyServerTest, EachEntryTakesOne_NoneIsLeftAfterTheLast_AndOneComesBackAnHourOn) {
    struct Step {
        std::int64_t at;  // seconds after the start
        int copy;
        Entry answer;
        int entriesAfter;
    };
    const Step steps[] = {
        {0, kOtherCopy, Entry::NotGhostCopy, 3},  // another copy is not the ghost copy's to judge
        {0, kSecondCopy, Entry::OtherLevel, 3},   // the next level's copy is not open yet
        {0, kFirstCopy, Entry::Granted, 2},
        {60, kFirstCopy, Entry::Granted, 1},
        {120, kFirstCopy, Entry::Granted, 0},
        {200, kFirstCopy, Entry::NoEntries, 0},
        {kHour, kFirstCopy, Entry::Granted, 0},  // the first hour's entry back, and spent
        {kHour + 10, kFirstCopy, Entry::NoEntries, 0},
    };
    for (const Step& s : steps) {
        now = kStart + s.at;
        EXPECT_EQ(Enter(s.copy), s.answer) << s.at << " " << s.copy;
        EXPECT_EQ(server.Of(kRole).entries, s.entriesAfter) << s.at << " " << s.copy;
    }
    // Told once a granted run ends, with the recovery counted from the first entry of a full count.
    ASSERT_EQ(told.size(), 4u);
    EXPECT_EQ(told[0].rest_times(), 2);
    EXPECT_EQ(told[0].last_recover_time(), kStart);
    EXPECT_EQ(told[3].last_recover_time(), kStart + kHour);
    // Three hours on, the count is full again, and a full count has no recovery time.
    now = kStart + 4 * kHour;
    told.clear();
    server.Killed(kRole, kSoldier, Recorder());
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].rest_times(), 3);
    EXPECT_EQ(told[0].last_recover_time(), 0);
}

TEST_F(GhostCopyServerTest, EachScoredMonsterAddsItsScore_ARunsScoreIsToldAsItEnds) {
    const int start = server.Of(kRole).score;
    for (int monster : {kSoldier, kKing, kStranger})
        server.Killed(kRole, monster, Recorder());
    ASSERT_EQ(told.size(), 2u) << "outside a run, at once; a monster of no grade adds nothing";
    EXPECT_EQ(told[0].score(), start + 10);
    EXPECT_EQ(told[1].score(), start + 110);
    told.clear();
    ASSERT_EQ(server.EnterCopy(kRole, kFirstCopy), Entry::Granted);
    for (int monster : {kSoldier, kSoldier, kKing})
        server.Killed(kRole, monster, Recorder());
    EXPECT_TRUE(told.empty());
    server.LeftCopy(kRole, Recorder());
    server.LeftCopy(kRole, Recorder());
    ASSERT_EQ(told.size(), 1u) << "one record as the run ends";
    EXPECT_EQ(told[0].score(), start + 230);
    EXPECT_EQ(told[0].rest_times(), 2);
}

// The next level opens only with all ten parts wearing a ghost of its level: nine leave it shut.
TEST_F(GhostCopyServerTest, TheNextLevelOpensWithTenPartsWorn_NotNine) {
    GhostServer::Role& r = server.Of(kRole);
    for (int worn : {9, 10}) {
        r.worn.clear();
        for (int part = 1; part <= worn; ++part)
            r.worn[part] = {80901000 + part, 0};
        ProtoNetWorkMessage::gs2c_ghost_copy_level_up reply;
        ASSERT_TRUE(server.Handle(kRole, static_cast<int>(GameCode::cmd_c2gs_ghost_copy_level_up), "",
                                  [&](int id, const google::protobuf::Message& m) {
                                      if (id == static_cast<int>(GameCode::cmd_gs2c_ghost_copy_level_up))
                                          reply.ParseFromString(m.SerializeAsString());
                                  }));
        EXPECT_EQ(reply.ret_code(), worn == 10 ? 0 : GhostServer::kFailed) << worn;
        EXPECT_EQ(r.copyLevel, worn == 10 ? 1 : 0) << worn;
    }
}

}  // namespace
