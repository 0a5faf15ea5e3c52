/*
 * Checks how GameHelpers turns table cells into numbers, attributes, services and rewards. Each
 * test loads its rows into the table managers first, then compares the decoded result. How a bad
 * field is treated differs from decoder to decoder: it may become 0, be skipped or throw, and the
 * cases fix which. The last test also covers values the helper keeps for itself, where the order
 * of lookup and loading matters.
 */
#include "HelpersTestSupport.h"

#include "config/ItemDefManager.h"
#include "config/TableWriter.h"
#include "config/tables/GlobalTunables.h"
#include "core/GameGlobalData.h"
#include "helpers/GameHelpers.h"
#include "items/model/PropData.h"
#include "world/player/PlayerData.h"

namespace {

// Loads an item table before each test, as rewards refer to items by id.
class TablesTest : public HelpersTest {
protected:
    // A reward entry names its item by the item's row.
    void SetUp() override {
        HelpersTest::SetUp();
        TableWriter w;
        // The ids that the reward cells in the tests below use.
        for (int id : {10, 20, 21, 30, 1001, 1002, 1003}) {
            ItemDef row;
            row.m_id = id;
            row.SavePublicData(w);
        }
        ItemDefManagerInstance::instance().LoadBytes(w.Take());
    }
    // Writes the rows into one byte table and loads it as the constants.
    static void Consts(std::initializer_list<ConstDefineDef> rows) {
        TableWriter w;
        for (ConstDefineDef row : rows)
            row.SavePublicData(w);
        ConstDefineDefManagerInstance::instance().LoadBytes(w.Take());
    }
    // The list comes first as most rows need just that; the number and the text stay at 0 and
    // empty unless given.
    static ConstDefineDef Row(eConstDefine id, std::string list, int value = 0, std::string text = {}) {
        ConstDefineDef row;
        row.m_id = static_cast<int>(id);
        row.m_value_list = std::move(list);
        row.m_value_int = value;
        row.m_value_string = std::move(text);
        return row;
    }
    // Turns rewards into tuples of id, number and binding, which gtest can compare in one go,
    // order included.
    static std::vector<std::tuple<int, int, bool>> Flat(const std::vector<PropData>& props) {
        std::vector<std::tuple<int, int, bool>> out;
        for (const PropData& p : props)
            out.emplace_back(p.id(), p.number(), p.binding());
        return out;
    }
};

TEST_F(TablesTest, CellDecoders) {
    using V = std::vector<std::int32_t>;
    EXPECT_EQ(GameHelpers::NormalDecodeToInt("1;2;"), (V{1, 2}));
    // A ";" at the end adds no entry, but an empty field between two others counts as 0, and so
    // does one that is no number.
    EXPECT_EQ(GameHelpers::NormalDecodeToInt("1;;3"), (V{1, 0, 3}));
    EXPECT_EQ(GameHelpers::NormalDecodeToInt("a;5"), (V{0, 5}));
    EXPECT_EQ(GameHelpers::NormalDecodeToInt(""), V{});
    GameHelpers& h = GameHelpers::instance();
    std::map<int, int> attributes;
    // The later value of a repeated attribute wins, so 2 ends at 150, and "7" without a value is
    // passed over.
    h.GetDicBaseAttribute("2,100;2,150;7", attributes);
    EXPECT_EQ(attributes, (std::map<int, int>{{2, 150}}));
    // Unlike the list decoder above, a value that is no number throws here.
    EXPECT_THROW(h.GetDicBaseAttribute("2,x", attributes), std::invalid_argument);
    // An entry whose service is no number is skipped. A repeated service or a missing second field
    // throws instead, as the cases below show.
    EXPECT_EQ(h.DecodeToNpcServices("1,5;x,3;2,7"), (NpcServiceList{{1, 5}, {2, 7}}));
    // Cell order, not service order: the dialogue lays its buttons out in it.
    EXPECT_EQ(h.DecodeToNpcServices("9,1;2,7;5,3"), (NpcServiceList{{9, 1}, {2, 7}, {5, 3}}));
    EXPECT_THROW(h.DecodeToNpcServices("1,5;1,6"), std::invalid_argument);
    EXPECT_THROW(h.DecodeToNpcServices("3"), std::invalid_argument);
}

TEST_F(TablesTest, RewardCellsByCareerAndSex) {
    GamePlayerInfo& info = GameGlobalData::instance().playerData().m_info;
    info.m_career = 1;
    info.m_sex = 1;
    using F = std::vector<std::tuple<int, int, bool>>;
    // An entry of the second cell reads id, number, binding, sex. Its item comes out before the
    // one from the first cell, and "30,1" is dropped because it lacks the third field.
    EXPECT_EQ(Flat(GameHelpers::BuildPropData("10,1,1;30,1", "20,2,0,1", "", "")),
              (F{{20, 2, false}, {10, 1, true}}));
    // Item 20 is meant for sex 1 and now falls away; item 21 carries -1 and suits either sex.
    info.m_sex = 0;
    EXPECT_EQ(Flat(GameHelpers::BuildPropData("10,1,1", "20,2,0,1;21,1,0,-1", "", "")),
              (F{{21, 1, false}, {10, 1, true}}));
    EXPECT_THROW(GameHelpers::BuildPropData("10,x,1", "", "", ""), std::invalid_argument);
}

TEST_F(TablesTest, ConstantsAndPairs) {
    Consts({Row(eConstDefine::ShaBaKeWinLeaderReward, "1001,5;1002,1"), Row(eConstDefine::Download, "5,1001"),
            Row(eConstDefine::ShaBaKeWinMemberReward, "1001,5;1002"),
            Row(eConstDefine::ShaBaKeFailLeaderReward, "x,5;1003,2;y"),
            Row(eConstDefine::CarriageTimes, "1;b;3", 9)});
    using F = std::vector<std::tuple<int, int, bool>>;
    EXPECT_EQ(Flat(*GameHelpers::GetPropList(eConstDefine::ShaBaKeWinLeaderReward)),
              (F{{1001, 5, false}, {1002, 1, false}}));
    // The Ex form reads each pair the other way round: "5,1001" is five of item 1001.
    EXPECT_EQ(Flat(*GameHelpers::GetPropListEx(eConstDefine::Download)), (F{{1001, 5, false}}));
    // "1002" names an item but no number, which throws rather than giving a shorter list.
    EXPECT_THROW(GameHelpers::GetPropList(eConstDefine::ShaBaKeWinMemberReward), std::invalid_argument);
    // Entries that do not start with a number are skipped, even "y", which has no second field.
    EXPECT_EQ(Flat(*GameHelpers::GetPropList(eConstDefine::ShaBaKeFailLeaderReward)), (F{{1003, 2, false}}));
    // No such row gives nullopt, which is different from an empty list.
    EXPECT_EQ(GameHelpers::GetPropList(eConstDefine::MonsterHeadShow), std::nullopt);
    // Here "b" is left out, where NormalDecodeToInt would have made it 0.
    EXPECT_EQ(*GameHelpers::GetConstIntList(eConstDefine::CarriageTimes), (std::vector<std::int32_t>{1, 3}));
    EXPECT_EQ(GameHelpers::GetConstInt(eConstDefine::CarriageTimes), 9);
    EXPECT_EQ(GameHelpers::GetConstInt(eConstDefine::CarriageNpc), 0);
    EXPECT_EQ(GameHelpers::GetConstString(eConstDefine::CarriageNpc), "");
}

TEST_F(TablesTest, CachedValuesAreLookedUpUntilFound) {
    GameHelpers& h = GameHelpers::instance();
    // Asked before the table has the row. This 0 must not be kept, or the 77 loaded next would not
    // be seen.
    EXPECT_EQ(h.CarriageTaskID(), 0);
    Consts({Row(eConstDefine::CarriageTaskID, "", 77), Row(eConstDefine::ReliveWangIDs, "", 5, "301;402"),
            Row(eConstDefine::MonsterHeadShow, "", 0, "11,,0,x,12")});
    EXPECT_EQ(h.CarriageTaskID(), 77);
    // One row serves three values: its text "301;402" holds the task and then the NPC, its number
    // 5 the copy's NPC.
    EXPECT_EQ(h.ReliveWangTaskID(), 301);
    EXPECT_EQ(h.ReliveWangNpcID(), 402);
    EXPECT_EQ(h.ReliveWangCopyNpcID(), 5);
    // The empty field, the 0 and the "x" are all left out of "11,,0,x,12".
    EXPECT_EQ(h.MonsterList(), (std::vector<std::int32_t>{11, 12}));
    EXPECT_TRUE(GameHelpers::GetIsEliteMonster(12));
    EXPECT_FALSE(GameHelpers::GetIsEliteMonster(13));

    GlobalVariableDef g;
    g.m_id = 1;
    g.m_pk = "0,99;100,x";
    g.m_contact_number = "a,b";
    g.m_openGridGold = "10;20";
    g.m_openGridlevel = "30;40";
    TableWriter w;
    g.SavePublicData(w);
    GlobalVariableDefManagerInstance::instance().LoadBytes(w.Take());
    // A bound that is no number becomes 0, so the interval keeps its two entries.
    EXPECT_EQ(h.PkValueInterval(), (std::vector<std::vector<std::int32_t>>{{0, 99}, {100, 0}}));
    EXPECT_EQ(h.openBagGold(), (std::vector<std::int32_t>{10, 20}));
    EXPECT_EQ(h.openBagLv(), (std::vector<std::int32_t>{30, 40}));
    EXPECT_EQ(h.ContactIDs(), (std::vector<std::string>{"a", "b"}));
}

}  // namespace
