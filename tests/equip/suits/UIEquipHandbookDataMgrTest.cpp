/*
 * Feeds suit records and activation replies through their network processors and checks the state
 * that UIEquipHandbookDataMgr builds from them. One map holds every record received, a second the
 * suits the player may see, and the attribute lines and the red flag are derived from the visible
 * ones. Two listeners set up by the fixture count window refreshes and collect red dot changes.
 * The player's level is read when a record arrives, so the order of level changes and messages
 * matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../EquipTestSupport.h"
#include "config/TableWriter.h"
#include "config/tables/Enhancement.h"
#include "equip/ZRedDotEquipReminders.h"
#include "equip/suits/SuitProcessers.h"
#include "equip/suits/UIEquipHandbookDataMgr.h"
#include "helpers/GameHelpers.h"
#include "protocol/block_320xx.pb.h"
#include "ui/reddot/ZRedDotMgr.h"

namespace {

using NetWorkMessage::Processergs2c_equip_suit_activate;
using NetWorkMessage::Processergs2c_equip_suit_infos;

class SuitStateTest : public EquipTest {
protected:
    void SetUp() override {
        EquipTest::SetUp();
        // Line and Pair build their expected strings in these two formats; a change here must be
        // made there as well.
        Text(302102013, "{0},{1}");
        Text(302102014, "{0},{1},{2}");
        Text(304102001, "activated");
        TableWriter w;
        // id, min level, pieces needed, attributes
        const std::tuple<int, int, int, const char*> rows[] = {
            {1, 1, 2, "2,100;7,10"}, {2, 1, 3, "6,5;7,20;12,x;2"}, {3, 50, 1, "2,999"}};
        // At level 10, set below, suits 1 and 2 are within reach and suit 3 is not. Attributes 6
        // and 7 are the minimum and maximum of one pair, split between suits 2 and 1 to test that
        // they are joined across suits.
        for (const auto& [id, minLevel, total, attributes] : rows) {
            EquipCollectionDef row;
            row.m_id = id;
            row.m_minlevle = minLevel;
            row.m_totalnum = total;
            row.m_attributes_points = attributes;
            row.SavePublicData(w);
        }
        EquipCollectionDefManagerInstance::instance().LoadBytes(w.Take());
        Player().m_info.m_level = 10;
        UIEM::instance().AddEvent<>(UIEventEnum::EquipSuitWnd, this, nullptr, [this] { ++shows; });
        RedDot::ZRedDotMgr::instance().InitRedDot(std::make_shared<RedDot::ZRedEquipHandbook>(
            RedDot::ZRedDotEnum::EquipHandbookFun, [this](bool lit) { dots.push_back(lit); }));
        // Drops anything reported during registration, so dots holds just what the test itself
        // causes.
        dots.clear();
    }
    void TearDown() override {
        // The callback captures this fixture, so it has to be unregistered before the fixture is
        // destroyed.
        UIEM::instance().RemoveEvent<>(UIEventEnum::EquipSuitWnd, this, nullptr);
        EquipTest::TearDown();
    }
    // Each piece is an item id and its raw have_select value, which a test may set to something
    // other than 0 or 1.
    static ProtoNetWorkMessage::equip_suit_infos Suit(int id, int state,
                                                      std::vector<std::pair<int, int>> pieces) {
        ProtoNetWorkMessage::equip_suit_infos s;
        s.set_id(id);
        s.set_state(state);
        for (const auto& [item, have] : pieces) {
            auto* p = s.add_data();
            p->set_id(item);
            p->set_have_select(have);
        }
        return s;
    }
    static void Infos(std::vector<ProtoNetWorkMessage::equip_suit_infos> suits) {
        ProtoNetWorkMessage::gs2c_equip_suit_infos msg;
        for (auto& s : suits)
            *msg.add_data() = s;
        Deliver<Processergs2c_equip_suit_infos>(msg);
    }
    static UIEquipHandbookDataMgr& Suits() { return UIEquipHandbookDataMgr::instance(); }
    // Ids in the map's own order, which the tests compare as well as the content.
    static std::vector<int> Visible() {
        std::vector<int> ids;
        for (const auto& [id, suit] : Suits().MyEquipSuitData())
            ids.push_back(id);
        return ids;
    }
    static std::string Name(int id) { return GameHelpers::instance().GetAttributeStringByType(id); }
    static std::string Line(int id, int v) { return Name(id) + "," + std::to_string(v); }
    // The name comes from the minimum's id alone, since a pair is shown under that one name.
    static std::string Pair(int id, int min, int max) {
        return Name(id) + "," + std::to_string(min) + "," + std::to_string(max);
    }
    int shows = 0;
    std::vector<bool> dots;
};

TEST_F(SuitStateTest, Records_VisibleByLevelAndRowCountsAndSums) {
    // Suit 3 needs level 50; suit 9 has no row; pieces: a repeated id, a have_select of 2.
    Infos({Suit(2, 0, {{11, 1}, {12, 2}, {11, 1}}), Suit(3, 1, {{20, 1}}), Suit(9, 1, {}), Suit(1, 0, {})});
    EXPECT_EQ(shows, 1);
    // Suit 3 fails on level and suit 9 on its missing row, but both still count among the four
    // records kept.
    EXPECT_EQ(Visible(), (std::vector<int>{2, 1}));
    EXPECT_EQ(Suits().EquipSuitAllData().size(), 4u);
    const EquipSuitInfos& two = **Suits().MyEquipSuitData().Find(2);
    // Piece 11 comes twice with 1 and adds 2; piece 12 has the value 2, which adds nothing to the
    // count although m_HaveSelect is true for it.
    EXPECT_EQ(two.m_HaveCollect, 2) << "a repeated piece counts each time, a 2 never";
    EXPECT_EQ(two.m_Data.size(), 2u);
    EXPECT_TRUE(two.m_Data.Find(12)->m_HaveSelect);
    EXPECT_EQ(two.m_NeedCollsct, 3);
    // Nothing activated: every attribute listed at 0, the pair as one line at its min id's place;
    // a malformed entry is skipped, the ones after it still read.
    EXPECT_EQ(Suits().AllShowAttribute(), (std::vector<std::string>{Pair(6, 0, 0), Line(2, 0)}));
    EXPECT_FALSE(Suits().IsRed()) << "the only activatable suit is hidden by its level";
    ASSERT_FALSE(dots.empty());
    EXPECT_FALSE(dots.back());

    Player().m_info.m_level = 60;
    // An empty message still refreshes the window, but it brings no record for suit 3 to be judged
    // at the new level.
    Infos({});
    EXPECT_EQ(Visible(), (std::vector<int>{2, 1})) << "a level-up alone shows nothing new";
    EXPECT_EQ(shows, 2);
    Infos({Suit(3, 1, {}), Suit(1, 2, {})});
    // Suit 1 keeps its place when its record is replaced and suit 3 is appended. Suit 3 is in
    // state 1, activatable, which lights the flag; its 999 stays out of the sum until it is
    // activated.
    EXPECT_EQ(Visible(), (std::vector<int>{2, 1, 3}));
    EXPECT_TRUE(Suits().IsRed());
    EXPECT_TRUE(dots.back());
    // Suit 1 activated adds its values; the max id of suit 1 has its min in suit 2.
    EXPECT_EQ(Suits().AllShowAttribute(), (std::vector<std::string>{Pair(6, 0, 10), Line(2, 100)}));
}

// Both records of suit 1 come in the same message: the later one wins on state and count, the
// earlier one fixes the position.
TEST_F(SuitStateTest, SecondRecordOfASuit_ReplacesInPlace) {
    Infos({Suit(1, 0, {}), Suit(2, 0, {}), Suit(1, 1, {{5, 1}})});
    EXPECT_EQ(Visible(), (std::vector<int>{1, 2}));
    EXPECT_EQ((*Suits().MyEquipSuitData().Find(1))->m_State, 1);
    EXPECT_EQ((*Suits().MyEquipSuitData().Find(1))->m_HaveCollect, 1);
}

TEST_F(SuitStateTest, Activation_OnlyCodeOneChangesAnything) {
    Infos({Suit(1, 1, {})});
    // Set to a non-zero id so that the test can see whether a reply clears it.
    Suits().m_needShowSuitId = 1;
    shows = 0;
    ProtoNetWorkMessage::gs2c_equip_suit_activate reply;
    reply.set_ret_code(0);
    *reply.mutable_data() = Suit(1, 2, {});
    Deliver<Processergs2c_equip_suit_activate>(reply);
    EXPECT_EQ(shows, 0);
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(Suits().m_needShowSuitId, 1);
    EXPECT_EQ((*Suits().MyEquipSuitData().Find(1))->m_State, 1);

    reply.set_ret_code(1);
    Deliver<Processergs2c_equip_suit_activate>(reply);
    EXPECT_EQ(shows, 1);
    EXPECT_EQ(messages, std::vector<std::string>{"activated"});
    EXPECT_EQ(Suits().m_needShowSuitId, 0);
    EXPECT_EQ((*Suits().MyEquipSuitData().Find(1))->m_State, 2);
    EXPECT_FALSE(Suits().IsRed());
    // Suit 1 also carries "7,10", but no visible suit supplies attribute 6 here, and a maximum
    // without its minimum makes no line.
    EXPECT_EQ(Suits().AllShowAttribute(), (std::vector<std::string>{Line(2, 100)}));
}

// The request clears both maps at once instead of waiting for the answer, so the attribute list is
// empty in between while the red flag keeps its old value.
TEST_F(SuitStateTest, Request_EmptiesTheMapsAndAsks) {
    Infos({Suit(1, 1, {})});
    SentFrames sent;
    ASSERT_TRUE(sent.connected());
    Suits().ReqEquipSuitData();
    sent.Only<ProtoNetWorkMessage::c2gs_equip_suit_infos>(
        static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_c2gs_equip_suit_infos));
    EXPECT_TRUE(Suits().MyEquipSuitData().empty());
    EXPECT_TRUE(Suits().EquipSuitAllData().empty());
    EXPECT_TRUE(Suits().AllShowAttribute().empty());
    EXPECT_TRUE(Suits().IsRed()) << "the flag waits for the next record";
}

}  // namespace
