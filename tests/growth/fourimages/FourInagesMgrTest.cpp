/*
 * Checks the four-images manager without opening its page: what it stores from server messages,
 * what it asks for and when it reports a red dot. A test sets the selected part and position,
 * calls a request method and then delivers a reply. The equip and take-off replies built here
 * carry a return code alone, so the manager must match them to its pending requests in the order
 * of sending. State is reset per test by the fixture, but within a test info messages add to what
 * is already held.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FourImagesTestSupport.h"
#include "config/TableReader.h"
#include "protocol/MessageId.h"

namespace {

using NetWorkMessage::Processergs2c_four_power_equip;
using NetWorkMessage::Processergs2c_four_power_info;
using NetWorkMessage::Processergs2c_four_power_unequip;
using ProtoNetWorkMessage::GameCode;
using FourInagesMgrTest = FourImagesTest;

constexpr int kEquip = static_cast<int>(GameCode::cmd_c2gs_four_power_equip);
constexpr int kUnequip = static_cast<int>(GameCode::cmd_c2gs_four_power_unequip);

// The reply sets no part, position or item; the manager has to know from its own record which
// request is being answered.
void EquipReply(int code) {
    ProtoNetWorkMessage::gs2c_four_power_equip msg;
    msg.set_ret_code(code);
    FourDeliver<Processergs2c_four_power_equip>(msg);
}

void TakeOffReply(int code) {
    ProtoNetWorkMessage::gs2c_four_power_unequip msg;
    msg.set_ret_code(code);
    FourDeliver<Processergs2c_four_power_unequip>(msg);
}

TEST_F(FourInagesMgrTest, Request_ResetsTheTenPartsAndAsks) {
    // One slot is filled by hand first, so the zeros checked below prove a reset and not just an
    // untouched start.
    mgr().m_partInfos[0].mutable_infos(0)->set_four_power_id(Id(1, 1));
    mgr().RequestFourInagesPartInfo();
    EXPECT_EQ(Sent(static_cast<int>(GameCode::cmd_c2gs_four_power_info)), 1);
    ASSERT_EQ(mgr().m_partInfos.size(), 10u);
    for (int p = 1; p <= 10; ++p) {
        // Fatal checks, because the lines below index into the positions and read their values.
        ASSERT_EQ(mgr().m_partInfos[p - 1].part(), p);
        ASSERT_EQ(mgr().m_partInfos[p - 1].infos_size(), 4);
        for (int q = 1; q <= 4; ++q) {
            EXPECT_EQ(mgr().m_partInfos[p - 1].infos(q - 1).position(), q);
            EXPECT_EQ(mgr().HeldAt(p, q), 0);
        }
    }
}

// An info message is a patch, not a full picture: positions it does not name keep their item.
// Parts count from 1 to 10 and positions from 1 to 4.
TEST_F(FourInagesMgrTest, Info_MergesByPartAndPositionAndSkipsNumbersOutOfRange) {
    FourDeliver<Processergs2c_four_power_info>(Info({{3, 2, Id(1, 1)}, {10, 4, Id(2, 2)}}));
    // A later reply names other positions only: the rest keep their value.
    FourDeliver<Processergs2c_four_power_info>(
        Info({{3, 1, Id(3, 1)}, {11, 1, Id(1, 1)}, {0, 1, Id(1, 1)}, {4, 5, Id(1, 1)}, {4, 0, Id(1, 1)}}));
    EXPECT_EQ(mgr().HeldAt(3, 2), Id(1, 1));
    EXPECT_EQ(mgr().HeldAt(3, 1), Id(3, 1));
    EXPECT_EQ(mgr().HeldAt(10, 4), Id(2, 2));
    // Counting every filled slot shows that the entries for part 11, part 0, position 5 and
    // position 0 were dropped and not stored elsewhere. What remains is 3/2, 3/1 and 10/4.
    int filled = 0;
    for (const auto& part : mgr().m_partInfos) {
        EXPECT_EQ(part.infos_size(), 4);
        for (const auto& slot : part.infos())
            filled += slot.four_power_id() != 0;
    }
    EXPECT_EQ(filled, 3);
    // Taken off unasked.
    FourDeliver<Processergs2c_four_power_info>(Info({{3, 2, 0}}));
    // A named position with id 0 is emptied, unlike a position left out of the message.
    EXPECT_EQ(mgr().HeldAt(3, 2), 0);
}

TEST_F(FourInagesMgrTest, DuplicateFourPowerKey_FailsTheLoad) {
    TableWriter w;
    FourImagesTest::Row(1, 1).SavePublicData(w);
    FourImagesTest::Row(1, 1).SavePublicData(w);
    // A table object of its own takes the bad load, so the shared table keeps its rows.
    FourPowerDefManager table;
    EXPECT_THROW(table.LoadBytes(w.Take()), TableReadError);
}

// A part may hold each type once, and the level makes no difference: Id(1, 3) is refused beside
// Id(1, 1). The check runs before anything is sent.
TEST_F(FourInagesMgrTest, Equip_OfATypeThePartHolds_IsRefusedWith1011518AndSendsNothing) {
    Text(1011518, "type held");
    FourDeliver<Processergs2c_four_power_info>(Info({{2, 1, Id(1, 1)}}));
    mgr().m_curSelectPart = 2;
    mgr().m_curSelectSolt = 2;
    mgr().RequestEquip(Id(1, 3));
    EXPECT_EQ(messages, std::vector<std::string>{"type held"});
    EXPECT_EQ(Sent(kEquip), 0);
    // The position being filled counts too.
    mgr().m_curSelectSolt = 1;
    mgr().RequestEquip(Id(1, 2));
    // Position 1 itself holds Id(1, 1), so even replacing a piece by a higher level of its own
    // type is refused.
    EXPECT_EQ(Sent(kEquip), 0);
    // Another type goes out with the selection.
    mgr().m_curSelectSolt = 2;
    mgr().RequestEquip(Id(2, 1));
    const auto ask = Last<ProtoNetWorkMessage::c2gs_four_power_equip>(kEquip);
    EXPECT_EQ(Sent(kEquip), 1);
    EXPECT_EQ(ask.part(), 2);
    EXPECT_EQ(ask.position(), 2);
    EXPECT_EQ(ask.four_power_id(), Id(2, 1));
    // The requested id is remembered at the time of the request, before any reply.
    EXPECT_EQ(mgr().m_curEquipSoltId, Id(2, 1));
}

// Each request must keep the part and position it was made for. Using the current selection when
// the reply arrives would put the item into whatever slot the player clicked last.
TEST_F(FourInagesMgrTest, EquipAndTakeOffReplies_ApplyToTheirRequestsAfterTheSelectionMoved) {
    // Collects the position number sent with each equip effect, in order of arrival.
    std::vector<int> effects;
    UIEM::instance().AddEvent<std::int32_t>(UIEventEnum::FourInagesNewEquip, this, nullptr,
                                            [&effects](std::int32_t p) { effects.push_back(p); });
    mgr().m_curSelectPart = 4;
    mgr().m_curSelectSolt = 2;
    mgr().RequestEquip(Id(2, 1));
    mgr().m_curSelectPart = 7;
    mgr().m_curSelectSolt = 1;
    mgr().RequestEquip(Id(3, 1));
    // The player clicks elsewhere before either answer arrives.
    mgr().m_curSelectPart = 1;
    mgr().m_curSelectSolt = 3;
    EquipReply(0);
    EquipReply(0);
    EXPECT_EQ(mgr().HeldAt(4, 2), Id(2, 1));
    EXPECT_EQ(mgr().HeldAt(7, 1), Id(3, 1));
    // 1/3 was selected when the replies came in and must stay empty.
    EXPECT_EQ(mgr().HeldAt(1, 3), 0);
    // Positions 2 and 1 belong to the first and second request, so the replies were matched oldest
    // first.
    EXPECT_EQ(effects, (std::vector<int>{2, 1}));

    // A refusal consumes its own request only.
    mgr().m_curSelectPart = 4;
    mgr().m_curSelectSolt = 2;
    mgr().TakeOff();
    mgr().m_curSelectPart = 7;
    mgr().m_curSelectSolt = 1;
    mgr().TakeOff();
    // The selection moves away again, so the take-off replies cannot lean on it either.
    mgr().m_curSelectPart = 9;
    EXPECT_EQ(Sent(kUnequip), 2);
    // Code 5 answers the request for 4/2, which keeps its item. The next reply, code 0, therefore
    // belongs to 7/1.
    TakeOffReply(5);
    EXPECT_EQ(mgr().HeldAt(4, 2), Id(2, 1));
    TakeOffReply(0);
    EXPECT_EQ(mgr().HeldAt(7, 1), 0);
    EXPECT_EQ(mgr().HeldAt(4, 2), Id(2, 1));
    // A refused request has to leave the queue as well; if it stayed, each later reply would be
    // matched one request too early.
    EXPECT_TRUE(mgr().PendingTakeOffs().empty());
    // A reply nobody asked for changes nothing.
    TakeOffReply(0);
    EquipReply(0);
    EXPECT_EQ(mgr().HeldAt(4, 2), Id(2, 1));
    EXPECT_TRUE(messages.empty());
}

// Unlike most hints here this text is fixed in the code and needs no language row. The piece stays
// in its slot.
TEST_F(FourInagesMgrTest, TakeOffCodeOne_TellsTheBagIsFull) {
    mgr().m_curSelectPart = 1;
    mgr().m_curSelectSolt = 1;
    FourDeliver<Processergs2c_four_power_info>(Info({{1, 1, Id(1, 1)}}));
    mgr().TakeOff();
    TakeOffReply(1);
    EXPECT_EQ(messages, std::vector<std::string>{"背包已满，无法卸下"});
    EXPECT_EQ(mgr().HeldAt(1, 1), Id(1, 1));
}

// Codes 0 and 3 both use up the attempt, so each clears the change slot and refreshes the bag
// side; code 3 adds a text and gives no success event. With codes 1, 2 and 9 the slot stays as it
// was.
TEST_F(FourInagesMgrTest, ChangeReplies_ByCode) {
    Text(1010798, "short");
    Text(70094, "bag full");
    Text(1013236, "failed");
    int ok = 0, slotCleared = 0, right = 0;
    auto& hub = UIEM::instance();
    hub.AddEvent<>(UIEventEnum::FourInagesHuaXingOk, this, nullptr, [&ok] { ++ok; });
    hub.AddEvent<>(UIEventEnum::FourInagesRefreshRight, this, nullptr, [&right] { ++right; });
    hub.AddEvent<std::shared_ptr<Item>>(
        UIEventEnum::FourInagesRefreshHuanXingLeft, this, nullptr,
        [&slotCleared](const std::shared_ptr<Item>& i) { slotCleared += !i; });
    const struct {
        int code;
        std::vector<std::string> texts;
        int ok, cleared;
    } cases[] = {
        {0, {}, 1, 1}, {3, {"failed"}, 0, 1}, {1, {"short"}, 0, 0}, {2, {"bag full"}, 0, 0}, {9, {}, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        // The listeners hold these counters by reference for the whole test, so they are set back
        // before each case.
        ok = slotCleared = right = 0;
        messages.clear();
        ProtoNetWorkMessage::gs2c_four_power_level msg;
        msg.set_ret_code(c.code);
        FourDeliver<NetWorkMessage::Processergs2c_four_power_level>(msg);
        EXPECT_EQ(messages, c.texts);
        EXPECT_EQ(ok, c.ok);
        EXPECT_EQ(slotCleared, c.cleared);
        EXPECT_EQ(right, c.cleared);
    }
}

// The selection survives a refused decompose, so the player can try again after making room. On
// success the whole selection is dropped, whatever the reply lists.
TEST_F(FourInagesMgrTest, DecomposeReplies_ZeroEmptiesTheSelectionOtherCodesKeepIt) {
    Text(70094, "bag full");
    mgr().SelectItemList().push_back(std::make_shared<Item>(Id(1, 1), 2));
    ProtoNetWorkMessage::gs2c_four_power_decompose msg;
    msg.set_ret_code(4);
    FourDeliver<NetWorkMessage::Processergs2c_four_power_decompose>(msg);
    EXPECT_EQ(messages, std::vector<std::string>{"bag full"});
    EXPECT_EQ(mgr().GetSelectItemCount(Id(1, 1)), 2);
    int fresh = 0;
    UIEM::instance().AddEvent<>(UIEventEnum::FourInagesDeCompouseFresh, this, nullptr, [&fresh] { ++fresh; });
    msg.set_ret_code(0);
    // The listed decomposes are not read.
    auto* e = msg.add_decomposes();
    e->set_four_power_id(Id(1, 1));
    // The count 99 differs from the 2 selected, so a manager that subtracted the listed amounts
    // would not pass by chance.
    e->set_num(99);
    FourDeliver<NetWorkMessage::Processergs2c_four_power_decompose>(msg);
    EXPECT_TRUE(mgr().SelectItemList().empty());
    EXPECT_EQ(fresh, 1);

    // Ids and counts are copied into the request in the order given, here type 2 before type 1.
    std::vector<ProtoNetWorkMessage::four_power_decompose> list(2);
    list[0].set_four_power_id(Id(2, 1));
    list[0].set_num(3);
    list[1].set_four_power_id(Id(1, 1));
    list[1].set_num(1);
    mgr().ReqFenJie(list);
    const auto ask = Last<ProtoNetWorkMessage::c2gs_four_power_decompose>(
        static_cast<int>(GameCode::cmd_c2gs_four_power_decompose));
    ASSERT_EQ(ask.decomposes_size(), 2);
    EXPECT_EQ(ask.decomposes(0).four_power_id(), Id(2, 1));
    EXPECT_EQ(ask.decomposes(1).num(), 1);
}

// The red-dot rule: the player is at level 25, so positions 1 and 2 are open.
TEST_F(FourInagesMgrTest, RedDot_Cases) {
    // A part is marked when the bag holds a type it lacks and it has an open empty position, or
    // when the bag holds a higher level of a type it has. In the fourth case part 1 holds level 2
    // against level 3 in the bag and is marked; the others hold level 3 and are not, though they
    // have empty positions.
    const struct {
        const char* name;
        std::vector<std::tuple<int, int, int>> held;
        std::vector<int> bag;
        std::vector<int> parts;
    } cases[] = {
        {"empty bag", {}, {}, {}},
        {"new type, empty open positions", {}, {Id(1, 1)}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        // Parts 1..9 hold type 1 at both open positions... and part 10 too: nothing new.
        {"only held types",
         {{1, 1, Id(1, 2)},
          {1, 2, Id(2, 2)},
          {2, 1, Id(1, 2)},
          {3, 1, Id(1, 2)},
          {4, 1, Id(1, 2)},
          {5, 1, Id(1, 2)},
          {6, 1, Id(1, 2)},
          {7, 1, Id(1, 2)},
          {8, 1, Id(1, 2)},
          {9, 1, Id(1, 2)},
          {10, 1, Id(1, 2)}},
         {Id(1, 1), Id(1, 2)},
         {}},
        {"higher level of a held type",
         {{1, 1, Id(1, 2)},
          {1, 2, Id(2, 2)},
          {2, 1, Id(1, 3)},
          {3, 1, Id(1, 3)},
          {4, 1, Id(1, 3)},
          {5, 1, Id(1, 3)},
          {6, 1, Id(1, 3)},
          {7, 1, Id(1, 3)},
          {8, 1, Id(1, 3)},
          {9, 1, Id(1, 3)},
          {10, 1, Id(1, 3)}},
         {Id(1, 3)},
         {1}},
        // A locked, empty position (3: level 30) is skipped; holding an item it still compares.
        {"locked position holding an item",
         {{1, 3, Id(3, 1)}, {1, 1, Id(1, 1)}, {1, 2, Id(2, 1)}, {2, 1, Id(3, 3)}, {2, 2, Id(2, 1)},
          {3, 1, Id(3, 3)}, {3, 2, Id(2, 1)}, {4, 1, Id(3, 3)}, {4, 2, Id(2, 1)}, {5, 1, Id(3, 3)},
          {5, 2, Id(2, 1)}, {6, 1, Id(3, 3)}, {6, 2, Id(2, 1)}, {7, 1, Id(3, 3)}, {7, 2, Id(2, 1)},
          {8, 1, Id(3, 3)}, {8, 2, Id(2, 1)}, {9, 1, Id(3, 3)}, {9, 2, Id(2, 1)}, {10, 1, Id(3, 3)},
          {10, 2, Id(2, 1)}},
         {Id(3, 2)},
         {1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Bag numbers its cells from 0 without gaps, so removing cells below m_cell empties the
        // bag of the previous case.
        for (int cell = 0; cell < m_cell; ++cell)
            Player().m_items.RemoveItem(cell);
        m_cell = 0;
        // Needed before each case because info messages merge; slots of the case before would
        // still count.
        mgr().SetDefineFourPart();
        FourDeliver<Processergs2c_four_power_info>(Info(c.held));
        for (int id : c.bag)
            Bag({{id, 1}});
        EXPECT_EQ(mgr().CheckIsShowDot(), !c.parts.empty());
        // The list holds part numbers counted from 1, in ascending order.
        EXPECT_EQ(mgr().m_redPartList, c.parts);
    }
}

// While the feature is closed the check returns before it recomputes, so the earlier list stays in
// place. The return value, not the list, tells whether a dot is due.
TEST_F(FourInagesMgrTest, RedDot_ClosedFeatureAnswersFalseAndLeavesTheList) {
    Bag({{Id(1, 1), 1}});
    EXPECT_TRUE(mgr().CheckIsShowDot());
    ASSERT_FALSE(mgr().m_redPartList.empty());
    // Open on day 5 needs row 6 at most: with 7 it is one day short.
    Consts({{131, 7}});
    EXPECT_FALSE(FourInagesMgr::IsOpen());
    EXPECT_FALSE(mgr().CheckIsShowDot());
    // Still the ten parts found while the feature was open.
    EXPECT_EQ(mgr().m_redPartList.size(), 10u);
    Consts({{131, 6}});
    EXPECT_TRUE(FourInagesMgr::IsOpen());
}

}  // namespace
