/*
 * Tests the treasure data manager without any window: server replies go through their handlers, or
 * amounts and rows are set directly, and the tests read the manager's maps, reminders and floating
 * messages. SetUp loads rows for two careers, the unlock rows and the texts that the messages are
 * built from. Row IDs are type * 1000 + career * 100 + level, so 1105 is type 1, career 1, level
 * 5.
 */
#include <gtest/gtest.h>

#include "TreasureTestSupport.h"
#include "config/LanguageManager.h"
#include "growth/treasure/CimeliaProcessers.h"
#include "growth/treasure/UICimeliaDataMgr.h"
#include "helpers/Format.h"
#include "protocol/block_12xxx.pb.h"
#include "protocol/block_26xxx.pb.h"

namespace {

using NetWorkMessage::Processergs2c_cimelia_cur_status;
using NetWorkMessage::Processergs2c_cimelia_level_up;

class UICimeliaDataMgrTest : public GrowthManagerTest {
protected:
    void SetUp() override {
        GrowthManagerTest::SetUp();
        TableWriter w;
        // Careers 1 and 2 interleaved in the table, so a career filter that slips shows.
        CimeliaRows(w, 1, 1, 0, 12);
        CimeliaRows(w, 2, 1, 0, 21);
        // Career 1 is written in two pieces. Row 1112 ends the first piece and so has next ID 0,
        // like the real top row 1121; use another row where a next level matters.
        CimeliaRows(w, 1, 1, 13, 21);
        // Type 2 exists for career 1 only, with levels 0 to 3 at a cost of 5.
        CimeliaRows(w, 1, 2, 0, 3, 5);
        CimeliaDefManagerInstance::instance().LoadBytes(w.Take());
        OpenFunctions({21, 22, 23, 24});
        Text(302101001, "level");
        Text(302101002, "step");
        Text(302102015, "{0} {1} done");
        Text(302102022, "failed {0}");
        Text(700001, "Jade");
    }
    static UICimeliaDataMgr& mgr() { return UICimeliaDataMgr::instance(); }
    static ProtoNetWorkMessage::gs2c_cimelia_cur_status Status(std::vector<std::pair<int, int>> idTypes) {
        ProtoNetWorkMessage::gs2c_cimelia_cur_status msg;
        for (const auto& [id, type] : idTypes) {
            auto* info = msg.add_cimelia_infos();
            info->set_id(id);
            info->set_type(type);
        }
        return msg;
    }
};

TEST_F(UICimeliaDataMgrTest, Steps_HoldOnlyThePlayersCareerAtWholeSteps_InTableOrder) {
    for (const auto& [career, expected] : std::vector<std::pair<int, std::vector<int>>>{
             {1, {1100, 1110, 1120}}, {2, {1200, 1210, 1220}}, {3, {}}}) {
        Player().m_info.m_career = career;
        // The same manager serves all three careers, so each call has to empty the old lists;
        // career 3 has no rows and must end with none.
        mgr().GetCimeliaStepsId();
        std::vector<int> ids;
        for (const CimeliaDef* row : mgr().CimeliaStepsDef[eCimeliaType::BloodJade])
            ids.push_back(row->m_id);
        EXPECT_EQ(ids, expected) << "career " << career;
        // Of levels 0 to 3 only level 0 is a whole step, hence one entry for career 1 and none for
        // the others.
        EXPECT_EQ(mgr().CimeliaStepsDef[eCimeliaType::Aegis].size(), career == 1 ? 1u : 0u);
    }
}

TEST_F(UICimeliaDataMgrTest, InitData_SkipsARecordTheTableLacks_AndKeepsTheRest) {
    // Set before the message, so the reminder rebuilt by the handler already finds the stock.
    mgr().SetMyCimeliaOwn(eCimeliaType::Aegis, 100);
    // The unknown row 9999 stands in the middle on purpose: a walk that stopped there would lose
    // 2102.
    RunHandler<Processergs2c_cimelia_cur_status>(Status({{1105, 1}, {9999, 3}, {2102, 2}}));
    ASSERT_NE(mgr().CurRow(eCimeliaType::BloodJade), nullptr);
    EXPECT_EQ(mgr().CurRow(eCimeliaType::BloodJade)->m_id, 1105);
    ASSERT_NE(mgr().CurRow(eCimeliaType::Aegis), nullptr) << "the record after the faulty one is kept";
    EXPECT_EQ(mgr().CurRow(eCimeliaType::Aegis)->m_id, 2102);
    EXPECT_EQ(mgr().CurRow(eCimeliaType::Office), nullptr);
    // Steps and reminders were rebuilt after the walk.
    EXPECT_EQ(mgr().CimeliaStepsDef[eCimeliaType::BloodJade].size(), 3u);
    // 100 owned covers the cost of 5 and level 2 has a next level; blood jade has no stock against
    // a cost of 10.
    EXPECT_TRUE(mgr().CimeliaLvUpRed[eCimeliaType::Aegis]);
    EXPECT_FALSE(mgr().CimeliaLvUpRed[eCimeliaType::BloodJade]);
}

TEST_F(UICimeliaDataMgrTest, Reminder_NeedsOpenFunctionMaterialAndANextLevel) {
    struct Case {
        int rowId;
        std::int64_t own;
        bool open;
        bool red;
    };
    // Exactly the cost is enough (10 of 10), one less is not. Row 1121 has no next level, so even
    // 1000 owned gives no reminder, and the last case fails only for the closed function.
    for (const Case& c : {Case{1105, 10, true, true}, Case{1105, 9, true, false},
                          Case{1121, 1000, true, false}, Case{1105, 10, false, false}}) {
        // The unlock table is loaded anew for each case; an empty one closes the function that the
        // earlier cases had open.
        OpenFunctions(c.open ? std::vector<int>{21} : std::vector<int>{});
        mgr().SetCurCimeliaData(eCimeliaType::BloodJade,
                                CimeliaDefManagerInstance::instance().GetDataByID(c.rowId));
        // The amount goes in last, so the reminder checked next reflects the row, the unlock and
        // the stock of this case.
        mgr().SetMyCimeliaOwn(eCimeliaType::BloodJade, c.own);
        EXPECT_EQ(mgr().CimeliaLvUpRed[eCimeliaType::BloodJade], c.red) << c.rowId << " own " << c.own;
    }
    // The gold book opens with the blood jade's function.
    EXPECT_EQ(UICimeliaDataMgr::GetOpenTips(eCimeliaType::GoldBook), Function_Type::BloodJade_Fun);
}

TEST_F(UICimeliaDataMgrTest, PlayerRecord_ReplacesTheFiveAmounts) {
    ProtoNetWorkMessage::gs2c_player_property property;
    // Larger than 32 bits can hold, so a narrower type anywhere on the way would change the
    // number.
    property.set_blood_jade(5'000'000'000);
    property.set_aegis(2);
    property.set_office(3);
    property.set_dragon_spirit(4);
    property.set_honor(77);
    // A leftover key that the player record does not carry; a size of 5 afterwards shows that the
    // map was replaced, not merged.
    mgr().MyCimeliaOwn[static_cast<eCimeliaType>(9)] = 1;
    mgr().GetMyCimeliaOwn(property);
    EXPECT_EQ(mgr().MyCimeliaOwn.size(), 5u);
    EXPECT_EQ(mgr().Own(eCimeliaType::BloodJade), 5'000'000'000);
    // The gold book has no amount of its own in the record: it is paid with honor.
    EXPECT_EQ(mgr().Own(eCimeliaType::GoldBook), 77);
}

TEST_F(UICimeliaDataMgrTest, LevelUpReply_TellsStepOrLevelWord_AndMovesTheRowOnSuccess) {
    struct Case {
        int pending;
        int code;
        int newId;
        std::string text;
        int row;
    };
    // The word comes from the pending ID, not the current row: 1120 is level 20, a whole step, and
    // 1121 is a plain level. Success with a new ID of 0 still tells the player but leaves row 1105
    // in place, and an error code leaves it in place too.
    for (const Case& c :
         {Case{1120, 0, 1121, "Jade step done", 1121}, Case{1121, 0, 0, "Jade level done", 1105},
          Case{1121, 7, 1122, "failed level", 1105}}) {
        // Each case starts again from row 1105, so a final 1105 means that the reply did not move
        // the row.
        mgr().SetCurCimeliaData(eCimeliaType::BloodJade,
                                CimeliaDefManagerInstance::instance().GetDataByID(1105));
        mgr().set_CurLvUpId(c.pending);
        mgr().m_bLevelUpWaiting = true;
        std::vector<eCimeliaType> refreshed;
        UIEM::instance().AddEvent<eCimeliaType>(UIEventEnum::CimeliaLvUpRef, this, nullptr,
                                                [&](eCimeliaType t) { refreshed.push_back(t); });
        messages.clear();
        ProtoNetWorkMessage::gs2c_cimelia_level_up reply;
        reply.set_ret_code(c.code);
        reply.set_id(c.newId);
        RunHandler<Processergs2c_cimelia_level_up>(reply);
        // The listener refers to this round's `refreshed`, which ends with the loop body.
        UIEM::instance().RemoveEvent<eCimeliaType>(UIEventEnum::CimeliaLvUpRef, this, nullptr);
        EXPECT_FALSE(mgr().m_bLevelUpWaiting);
        EXPECT_EQ(messages, std::vector<std::string>{c.text});
        EXPECT_EQ(mgr().CurRow(eCimeliaType::BloodJade)->m_id, c.row);
        // The page is told to refresh only when the row really moved.
        EXPECT_EQ(refreshed.size(), c.row != 1105 ? 1u : 0u);
    }
}

TEST_F(UICimeliaDataMgrTest, AttributeLines_PairTheAttacks_AndSkipTheirHighs) {
    Text(302102013, "{0},{1}");
    Text(302102014, "{0},{1},{2}");
    std::vector<std::string> lines;
    UICimeliaDataMgr::GetListBaseAttribute(eCimeliaType::BloodJade, 1102, lines);
    // Row 1102 has attack 12 to 22, hp 102 and crit 10. Both attacks share the three-part text, so
    // the high value gets no line of its own, and crit stays a plain number here.
    EXPECT_EQ(lines, (std::vector<std::string>{"6,12,22", "2,102", "26,10"}));
    lines.clear();
    // Lines are added to the caller's list, so it is cleared first; an ID without a row then has
    // to leave it empty.
    UICimeliaDataMgr::GetListBaseAttribute(eCimeliaType::BloodJade, 4242, lines);
    EXPECT_TRUE(lines.empty());
}

TEST(CimeliaPercentFormat, ShowsTheNumberTimesAHundredWithOneDecimal) {
    // (500 + 1500) / 1000 is 2.0, and the percent format multiplies by 100 itself, so callers pass
    // the ratio.
    EXPECT_EQ(Format("{0:0.0%}", (500 + 1500) / 1000.0f), "200.0%");
    EXPECT_EQ(Format("{0:0.0%}", 50 / 1000.0f), "5.0%");
    EXPECT_EQ(Format("{0:0.0%}", 1234 / 1000.0f), "123.4%");
    // Without a decimal in the pattern the percentage is shown as a whole number.
    EXPECT_EQ(Format("{0:0%}", 0.5), "50%");
}

}  // namespace
