/*
 * Feeds server messages to the hunt-boss and people-boss handlers and checks the state their
 * managers keep. For the hunt, a stage arrives, kills are added to it until its reward can be
 * claimed, and a granted claim moves to the next stage. For the people boss, groups are sorted by
 * id, and a claim reply is applied to the group that was last requested. That makes the order of
 * calls matter: stage before kills, request before reply.
 */
#include <string>
#include <vector>

#include "BossFeatureTestSupport.h"
#include "boss/HuntBossMgr.h"
#include "boss/HuntBossProcessers.h"
#include "boss/PeopleBossPkMgr.h"
#include "boss/PeopleBossProcessers.h"
#include "protocol/block_320xx.pb.h"
#include "ui/reddot/ZRedDotMgr.h"

namespace {

class HuntBossDataTest : public BossTest {
protected:
    void SetUp() override {
        BossTest::SetUp();
        std::vector<Hunt_bossDef> rows;
        // Three stages that each need groups 1, 2 and 3, so a stage is complete on its third kill
        // and stage 3 has no successor.
        for (int id = 1; id <= 3; ++id) {
            Hunt_bossDef row;
            row.m_id = id;
            row.m_groupid = "1;2;3";
            row.m_reward = "1001,1,0";
            row.m_zSaward = "2001,2,1";
            rows.push_back(row);
        }
        LoadRows<Hunt_bossDef, Hunt_bossDefManagerInstance>(rows);
    }
    // Delivers a whole stage: its id, the groups already killed and whether the reward was taken.
    static void Info(int stage, std::vector<int> groups, int isGet) {
        ProtoNetWorkMessage::gs2c_hunt_boss_info msg;
        msg.set_id(stage);
        for (int g : groups)
            msg.add_group_ids(g);
        msg.set_is_get(isGet);
        Deliver<NetWorkMessage::Processergs2c_hunt_boss_info>(msg);
    }
    static void Kill(int group) {
        ProtoNetWorkMessage::gs2c_hunt_boss_update msg;
        msg.set_group_id(group);
        Deliver<NetWorkMessage::Processergs2c_hunt_boss_update>(msg);
    }
    // Delivers only the result code; the stage it applies to is the one the manager currently
    // holds.
    static void Claim(int code) {
        ProtoNetWorkMessage::gs2c_hunt_boss_reward msg;
        msg.set_ret_code(code);
        Deliver<NetWorkMessage::Processergs2c_hunt_boss_reward>(msg);
    }
};

TEST_F(HuntBossDataTest, ThirdKillLightsTheDot_ClaimMovesOn_LastStageStaysClaimed) {
    HuntBossMgr& m = HuntBossMgr::instance();
    Kill(1);
    EXPECT_EQ(m._cur_boss_info, nullptr) << "a kill before any stage is ignored";
    m.RequestHuntBossData();
    // Sending the request does not open the feature. That happens when the stage information
    // arrives.
    EXPECT_FALSE(m.isOpen);
    EXPECT_EQ(Sent(32221), 1);
    Count(UIEventEnum::HuntBossGainResult);
    Info(1, {}, 0);
    EXPECT_TRUE(m.isOpen);
    for (int group : {1, 2}) {
        Kill(group);
        EXPECT_FALSE(m.isShowDot) << group;
    }
    Kill(3);
    EXPECT_TRUE(m.isShowDot);
    EXPECT_EQ(counts[UIEventEnum::HuntBossGainResult], 3);

    // Code 3 is a refusal that shows a message. The stage must survive it, since the next claim
    // still has to lead from stage 1 to stage 2.
    Claim(3);
    EXPECT_EQ(messages, std::vector<std::string>{"背包空间不足"});
    Claim(0);
    // The manager moves on by itself, without a new info message: stage 2 starts with no kills,
    // which also puts the dot out.
    EXPECT_EQ(m._cur_boss_info->id(), 2);
    EXPECT_EQ(m._cur_boss_info->group_ids_size(), 0);
    EXPECT_FALSE(m.isShowDot);

    // No row follows stage 3, so a granted claim can only mark it as taken. The dot has to go out
    // although all three groups are still listed as killed.
    Info(3, {1, 2, 3}, 0);
    Claim(0);
    EXPECT_EQ(m._cur_boss_info->id(), 3) << "the last stage stays shown";
    EXPECT_EQ(m._cur_boss_info->is_get(), 1);
    EXPECT_FALSE(m.isShowDot);
}

TEST_F(HuntBossDataTest, Reward_CommonThenCareerWithASeparator) {
    const Hunt_bossDef* row = Hunt_bossDefManagerInstance::instance().GetDataByID(1);
    ASSERT_NE(row, nullptr);
    // The common reward comes first and the career entry is joined with a semicolon. The entry
    // ending in 1 is added for career 1 only; for career 2 there must be no trailing separator
    // either.
    EXPECT_EQ(row->GetRewardStr(1), "1001,1,0;2001,2,1");
    EXPECT_EQ(row->GetRewardStr(2), "1001,1,0") << "no entries for this career";
}

// --- people-boss PK ---

ProtoNetWorkMessage::people_boss_team_data Team(int id, int state) {
    ProtoNetWorkMessage::people_boss_team_data team;
    team.set_id(id);
    // Of the states used here, only 1 makes GetPeopleBossPkState true. 0 and 2 do not, and a
    // granted claim turns 1 into 2.
    team.set_isgetrewards(state);
    team.set_rewards("1001,2");
    return team;
}

TEST_F(BossTest, PeopleBoss_SortedById_ClaimFindsTheGroupById) {
    ProtoNetWorkMessage::gs2c_people_boss msg;
    // Sent as 3, 1, 2 so that the sorted result cannot come from the order of arrival.
    for (auto [id, state] : {std::pair{3, 1}, std::pair{1, 0}, std::pair{2, 0}})
        *msg.add_data() = Team(id, state);
    msg.set_start_time(1700000000);
    msg.set_end_time(1700000000 + 86400);
    int refs = 0;
    UIEM::instance().AddEvent(UIEventEnum::PeopleBossRef, this, &refs, [&refs] { ++refs; });
    Deliver<NetWorkMessage::Processergs2c_people_boss>(msg);
    EXPECT_EQ(refs, 1);
    PeopleBossPkMgr& m = PeopleBossPkMgr::instance();
    std::vector<int> ids;
    for (const auto& team : m.TeamDataList())
        ids.push_back(team.id());
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(m.GetPeopleBossPkState());

    // Group 3 sits at position 3 here but the claim would also find it elsewhere: by id.
    m.RequestAward(3);
    EXPECT_EQ(sent->Only<ProtoNetWorkMessage::c2gs_award_people_boss>(32022).id(), 3);
    ProtoNetWorkMessage::gs2c_award_people_boss award;
    // The reply is given no group id, only a code, so the manager has to remember the id from
    // RequestAward.
    award.set_ret_code(4);
    Deliver<NetWorkMessage::Processergs2c_award_people_boss>(award);
    // The argument is a position counted from 0, not an id: after sorting, position 2 holds group
    // 3.
    EXPECT_EQ(m.GetPeopleBossTeamData(2)->isgetrewards(), 1) << "a refusal changes nothing";
    EXPECT_TRUE(messages.empty());
    award.set_ret_code(0);
    Deliver<NetWorkMessage::Processergs2c_award_people_boss>(award);
    EXPECT_EQ(m.GetPeopleBossTeamData(2)->isgetrewards(), 2);
    EXPECT_EQ(m.GetPeopleBossTeamData(0)->isgetrewards(), 0);
    // Group 3 was the only one in state 1, so nothing is left to claim.
    EXPECT_FALSE(m.GetPeopleBossPkState());
    EXPECT_EQ(messages, std::vector<std::string>{"70390"});

    // Ids that do not follow the positions: the list position of the id decides nothing.
    msg.clear_data();
    for (int id : {10, 20, 30})
        *msg.add_data() = Team(id, 1);
    Deliver<NetWorkMessage::Processergs2c_people_boss>(msg);
    // Id 20 is at position 1, and the reply still carries code 0 from above. Only that entry may
    // change; an id used as a position would lie far outside this list of three.
    m.RequestAward(20);
    Deliver<NetWorkMessage::Processergs2c_award_people_boss>(award);
    EXPECT_EQ(m.GetPeopleBossTeamData(1)->isgetrewards(), 2);
    EXPECT_EQ(m.GetPeopleBossTeamData(0)->isgetrewards(), 1);
    // One past the last position yields null instead of an entry.
    EXPECT_EQ(m.GetPeopleBossTeamData(3), nullptr);
    UIEM::instance().RemoveEvent(UIEventEnum::PeopleBossRef, this, &refs);
}

TEST_F(BossTest, PeopleBoss_OpenStrictlyInsideTheWindow_TimeText) {
    ProtoNetWorkMessage::gs2c_people_boss msg;
    msg.set_start_time(1700000000);
    msg.set_end_time(1700003600);
    Deliver<NetWorkMessage::Processergs2c_people_boss>(msg);
    const PeopleBossPkMgr& m = PeopleBossPkMgr::instance();
    // Both ends are excluded: the event is closed in its first second, 1700000000, and again at
    // its end, 1700003600, and open one second inside either end.
    for (auto [at, open] : {std::pair{1700000000, false}, std::pair{1700000001, true},
                            std::pair{1700003599, true}, std::pair{1700003600, false}}) {
        SetServerSeconds(at);
        EXPECT_EQ(m.GetPeopleBossIsOpen(), open) << at;
    }
    // The first text joins the two times and the second supplies the date pattern. Both must be
    // set before GetTime is called. The end is 3600 seconds after the start, hence 07:13, with the
    // seconds left out by the pattern.
    Text(301702001, "{0} - {1}");
    Text(1013258, "yyyy.MM.dd HH:mm");
    // 1700000000 is 2023-11-15 06:13:20 in the test's UTC+8 zone.
    EXPECT_EQ(m.GetTime(), "2023.11.15 06:13 - 2023.11.15 07:13");
}

}  // namespace
