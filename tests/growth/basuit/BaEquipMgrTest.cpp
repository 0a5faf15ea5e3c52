/*
 * Drives the manager through its request calls, reads back the frames it sends and hands it server
 * replies through the message processers. A request only puts a frame on the wire; the worn list
 * and the bag change once a successful reply is delivered. While a put-on waits for its reply,
 * further put-on and take-off requests are refused, so a loop that sends repeatedly must clear the
 * pending state. Other tests check what the manager works out from the config tables, the bag and
 * the worn list. Event listeners here capture locals by reference and are removed at the end of
 * the test that adds them.
 */
#include "BaTestSupport.h"
#include "growth/basuit/BaProcessers.h"

namespace {

using ProtoNetWorkMessage::gs2c_ba_equip_compose;
using ProtoNetWorkMessage::gs2c_ba_equip_decompose;
using ProtoNetWorkMessage::gs2c_ba_equip_down;
using ProtoNetWorkMessage::gs2c_ba_equip_on;

// 5000 and 5001 compete for the paired slots 8 and 9, 6000 and 6001 for 4 and 10, while 7000, 7001
// and 7100 share the single slot 3. Changing a place, type or level here shifts expectations in
// several tests at once.
class BaEquipMgrTest : public BaTest {
protected:
    void SetUp() override {
        BaTest::SetUp();
        // The numbers are id, place, suit type and level, and those left out default to 1. So 7001
        // is a level 3 piece of suit 1, and 7100 a level 1 piece of suit 2.
        Pieces({{5000, 8},
                {5001, 8},
                {5002, 9},
                {6000, 4},
                {6001, 4},
                {7000, 3, 1, 2},
                {7001, 3, 1, 3},
                {7100, 3, 2, 1}});
        Text(70094, "bag full");
        // Drops whatever the setup sent, so that frame counts in a test start at zero.
        sent.Clear();
        WatchMessages();
    }
    std::vector<ProtoNetWorkMessage::c2gs_ba_equip_on> PutOns() const {
        return SentAs<ProtoNetWorkMessage::c2gs_ba_equip_on>(32330);
    }
    // The index is a bag cell, not a body slot: after a swap it names the cell that receives the
    // piece taken off. A code other than 0 is a refusal.
    static gs2c_ba_equip_on OnReply(int code, int index) {
        gs2c_ba_equip_on r;
        r.set_ret_code(code);
        r.set_index(index);
        return r;
    }
};

// A request for the first place of a pair may be redirected to the second. It goes to the second
// slot when that is empty and the first is not, or when the first already wears the same item id
// and the second wears another; otherwise it stays on the first.
TEST_F(BaEquipMgrTest, SlotChoiceOfThePairedPlaces) {
    struct Case {
        int part;
        int left, right;  // worn item ids in the pair's first and second slot, 0 = empty
        int want;
    };
    // Row four asks for 5001 while slot 8 wears 5001 and slot 9 wears 5000, so it goes to 9. In
    // row five the worn ids are exchanged and it stays at 8. The last rows ask for 9, 10 and 3
    // directly and are not redirected.
    const Case cases[] = {
        {8, 0, 0, 8},       {8, 0, 5000, 8}, {8, 5000, 0, 9},  {8, 5001, 5000, 9},  {8, 5000, 5001, 8},
        {8, 5000, 5000, 8}, {4, 0, 0, 4},    {4, 6000, 0, 10}, {4, 6001, 6000, 10}, {4, 6000, 6000, 4},
        {9, 5000, 0, 9},    {10, 0, 0, 10},  {3, 7000, 0, 3},
    };
    for (const Case& c : cases) {
        Player().m_BaEquips.clear();
        // Slot 8 pairs with 9 and slot 4 with 10; 0 marks a place without a partner.
        const int second = c.part == 8 ? 9 : c.part == 4 ? 10 : 0;
        // When the request names the second slot, the left piece still belongs in the first: 9 - 1
        // = 8 and 10 - 6 = 4.
        if (c.left)
            WearBa(1, c.left, c.part == 9 || c.part == 10 ? c.part - (c.part == 9 ? 1 : 6) : c.part);
        if (c.right && second)
            WearBa(1, c.right, second);
        Mgr().m_curBaEquipType = 1;
        // No reply is delivered in this loop, so without this the request of the second case would
        // be refused as still waiting.
        Mgr().ClearPending();
        sent.Clear();
        // The arguments are item id, uuid, bag cell and wanted part. The cell must reach the
        // server unchanged whichever slot is chosen.
        ASSERT_TRUE(Mgr().ReqEquipOn(c.part == 4 || c.part == 10 ? 6001 : 5001, 77, 3, c.part));
        const auto ons = PutOns();
        ASSERT_EQ(ons.size(), 1u);
        EXPECT_EQ(ons[0].part(), c.want) << c.part << " " << c.left << " " << c.right;
        EXPECT_EQ(ons[0].index(), 3);
    }
}

// Both pieces fit slot 3, and their uuids 111 and 222 show that each record moves whole instead of
// being rebuilt from its item id.
TEST_F(BaEquipMgrTest, SwapReturnsTheWornPieceWithItsOwnUuid) {
    WearBa(1, 7000, 3, 111);
    Bag().AddItem(Owned(222, 7001, 5));
    Mgr().m_curBaEquipType = 1;
    ASSERT_TRUE(Mgr().ReqEquipOn(7001, 222, 5, 3));
    // The server gives the returned piece the freed cell.
    Deliver<NetWorkMessage::Processergs2c_ba_equip_on>(OnReply(0, 5));
    const auto back = Bag().GetItem(5);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->ItemID(), 7000);
    EXPECT_EQ(back->ID(), 111);
    const auto* worn = WornBa(1, 3);
    ASSERT_TRUE(worn);
    EXPECT_EQ(worn->item_id(), 7001);
    EXPECT_EQ(worn->id(), 222);
    EXPECT_EQ(Player().GetBaEuipedIdListByType(1), std::vector<int>{7001});
}

// 7100 belongs to suit 2 while the page shows suit 1. The reply carries no suit type, so the
// manager has to book the piece by the piece's own type.
TEST_F(BaEquipMgrTest, PutOnIsBookedUnderThePiecesOwnSuit) {
    Bag().AddItem(Owned(333, 7100, 2));
    Mgr().m_curBaEquipType = 1;
    ASSERT_TRUE(Mgr().ReqEquipOn(7100, 333, 2, 3));
    Deliver<NetWorkMessage::Processergs2c_ba_equip_on>(OnReply(0, 2));
    EXPECT_EQ(WornBa(1, 3), nullptr);
    ASSERT_TRUE(WornBa(2, 3));
    EXPECT_EQ(WornBa(2, 3)->id(), 333);
    EXPECT_FALSE(Bag().GetItem(2));
    // The page's type is not moved by it.
    EXPECT_EQ(Mgr().m_curBaEquipType, 1);
}

// With the type at 0, the request itself adopts suit 2 from piece 7100, before a reply arrives.
TEST_F(BaEquipMgrTest, FirstPutOnTakesTheSuitTypeWhileNoneIsSet) {
    Mgr().m_curBaEquipType = 0;
    ASSERT_TRUE(Mgr().ReqEquipOn(7100, 1, 0, 3));
    EXPECT_EQ(Mgr().m_curBaEquipType, 2);
}

// One wait covers both directions: an open put-on blocks a second put-on as well as a take-off,
// and neither leaves a frame behind.
TEST_F(BaEquipMgrTest, ARequestWaitingForItsReplyRefusesTheNext) {
    Bag().AddItem(Owned(1, 7000, 0));
    Bag().AddItem(Owned(2, 7001, 1));
    Mgr().m_curBaEquipType = 1;
    ASSERT_TRUE(Mgr().ReqEquipOn(7000, 1, 0, 3));
    EXPECT_FALSE(Mgr().ReqEquipOn(7001, 2, 1, 3));
    EXPECT_FALSE(Mgr().ReqEquipDown(7000, 1, 3));
    EXPECT_EQ(sent.Frames().size(), 1u);
    // The first reply moves the first piece only.
    Deliver<NetWorkMessage::Processergs2c_ba_equip_on>(OnReply(0, 0));
    EXPECT_EQ(WornBa(1, 3)->id(), 1);
    EXPECT_TRUE(Bag().GetItem(1));
    // A refusal frees the way as well.
    ASSERT_TRUE(Mgr().ReqEquipOn(7001, 2, 1, 3));
    Deliver<NetWorkMessage::Processergs2c_ba_equip_on>(OnReply(5, 0));
    EXPECT_EQ(WornBa(1, 3)->id(), 1);
    // Accepted only because the refusal before it ended the wait, although that refusal moved
    // nothing.
    EXPECT_TRUE(Mgr().ReqEquipDown(7000, 1, 3));
}

// The reply names suit, slot and bag cell but no uuid, so 111 can only come from the worn record.
// That record has to be read before the slot is emptied.
TEST_F(BaEquipMgrTest, TakeOffPutsThePieceBackWithItsUuid) {
    WearBa(1, 7000, 3, 111);
    Mgr().m_curBaEquipType = 1;
    std::vector<int> parts;
    // The owner pointer passed here is what the removal at the end of the test matches, so both
    // calls need the same arguments. The event carries the slot that was freed, here 3.
    UIEM::instance().AddEvent<std::int32_t>(UIEventEnum::BaEquipInBagStateFresh, this, nullptr,
                                            [&](std::int32_t p) { parts.push_back(p); });
    ASSERT_TRUE(Mgr().ReqEquipDown(7000, 111, 3));
    const auto downs = SentAs<ProtoNetWorkMessage::c2gs_ba_equip_down>(32332);
    ASSERT_EQ(downs.size(), 1u);
    EXPECT_EQ(downs[0].type(), 1);
    EXPECT_EQ(downs[0].part(), 3);
    gs2c_ba_equip_down reply;
    reply.set_type(1);
    reply.set_part(3);
    reply.set_index(7);
    Deliver<NetWorkMessage::Processergs2c_ba_equip_down>(reply);
    EXPECT_EQ(WornBa(1, 3), nullptr);
    ASSERT_TRUE(Bag().GetItem(7));
    EXPECT_EQ(Bag().GetItem(7)->ID(), 111);
    EXPECT_EQ(parts, std::vector<int>{3});
    UIEM::instance().RemoveEvent<std::int32_t>(UIEventEnum::BaEquipInBagStateFresh, this, nullptr);
}

// The full bag only produces a message; the server still decides. Its refusal adds a second
// message and leaves the piece worn.
TEST_F(BaEquipMgrTest, TakeOffWithAFullBagIsToldAndStillSent_ARefusalIsTold) {
    // One cell holding one piece makes the bag full.
    Bag().set_CurGridNum(1);
    Bag().AddItem(Owned(9, 7001, 0));
    WearBa(1, 7000, 3, 111);
    Mgr().m_curBaEquipType = 1;
    ASSERT_TRUE(Mgr().ReqEquipDown(7000, 111, 3));
    EXPECT_EQ(Sent(32332), 1);
    EXPECT_EQ(messages, std::vector<std::string>{"bag full"});
    gs2c_ba_equip_down refused;
    refused.set_ret_code(1);
    refused.set_type(1);
    refused.set_part(3);
    Deliver<NetWorkMessage::Processergs2c_ba_equip_down>(refused);
    EXPECT_TRUE(WornBa(1, 3));
    EXPECT_EQ(messages.size(), 2u);
}

// The selection keeps the chosen pieces, while the request names bag cells, so each cell is
// checked again before sending.
TEST_F(BaEquipMgrTest, DecomposeSendsOnlyCellsStillHoldingTheChosenPiece) {
    auto a = Owned(1, 7000, 0);
    auto b = Owned(2, 7001, 1);
    Bag().AddItem(a);
    Bag().AddItem(b);
    Mgr().SelectItemList = {a, b};
    // The second piece left its cell and another took it.
    Bag().RemoveItem(1);
    // The newcomer has the same item id 7001 and the same cell 1, and differs only in uuid, 3
    // instead of 2. A comparison by item id or cell would wrongly offer it for decomposing.
    Bag().AddItem(Owned(3, 7001, 1));
    EXPECT_EQ(Mgr().DecompouseIndexes(), std::vector<int>{0});
    Mgr().ReqDecompouse(Mgr().DecompouseIndexes());
    const auto asks = SentAs<ProtoNetWorkMessage::c2gs_ba_equip_decompose>(32334);
    ASSERT_EQ(asks.size(), 1u);
    ASSERT_EQ(asks[0].indexes_size(), 1);
    EXPECT_EQ(asks[0].indexes(0), 0);
}

// Listeners rebuild their pages from the selection, so it must be empty before the first event
// goes out.
TEST_F(BaEquipMgrTest, DecomposeReplyEmptiesTheSelectionBeforeItsEvents) {
    Mgr().SelectItemList = {Owned(1, 7000, 0)};
    std::vector<std::string> seen;
    auto& hub = UIEM::instance();
    for (auto [key, name] : {std::pair{UIEventEnum::BaEquipDecompouseFresh, "fresh"},
                             std::pair{UIEventEnum::BaEquipDecompouseHide, "hide"},
                             std::pair{UIEventEnum::BaEuipFreshShow, "show"}})
        hub.AddEvent<>(key, this, nullptr, [&seen, name = std::string(name)] {
            // A trailing "!" marks an event that arrived while pieces were still selected. The one
            // comparison below thus checks the order of events and the empty selection together.
            seen.push_back(name + (BaEquipMgr::instance().SelectItemList.empty() ? "" : "!"));
        });
    gs2c_ba_equip_decompose refused;
    refused.set_ret_code(2);
    Deliver<NetWorkMessage::Processergs2c_ba_equip_decompose>(refused);
    // A refusal keeps the selection. It also raises none of the three events, or the list of seen
    // names would be longer than three.
    EXPECT_EQ(Mgr().SelectItemList.size(), 1u);
    Deliver<NetWorkMessage::Processergs2c_ba_equip_decompose>(gs2c_ba_equip_decompose{});
    EXPECT_EQ(seen, (std::vector<std::string>{"fresh", "hide", "show"}));
    for (auto key : {UIEventEnum::BaEquipDecompouseFresh, UIEventEnum::BaEquipDecompouseHide,
                     UIEventEnum::BaEuipFreshShow})
        hub.RemoveEvent<>(key, this, nullptr);
}

// Of 14 additions the first twelve stay, in the order they were added, and later ones are turned
// away with false instead of pushing out older ones.
TEST_F(BaEquipMgrTest, TheSelectionHoldsAtMostTwelve) {
    for (int i = 0; i < 14; ++i)
        Mgr().AddSelectItem(Owned(i + 1, 7000, i));
    EXPECT_EQ(Mgr().SelectItemList.size(), BaEquipMgr::kMaxSelect);
    EXPECT_FALSE(Mgr().AddSelectItem(Owned(99, 7000, 40)));
    const auto ids = Mgr().m_SelectIdList();
    ASSERT_EQ(ids.size(), 12u);
    EXPECT_EQ(ids.front(), 1);
    EXPECT_EQ(ids.back(), 12);
}

TEST_F(BaEquipMgrTest, ComboKeysByLevelSum) {
    // Levels: 7000 is 2, 7001 is 3. Rows 1002..1004 lead to 1005; 1005 is the last.
    Combos({{1002, 1005, 1}, {1003, 1005, 1}, {1004, 1005, 1}, {1005, 0, 2}, {2001, 2002, 1}});
    struct Case {
        // The row ids expected under key 1, the bonus reached, and key 2, the next to aim at; 0
        // means that the key is absent.
        std::vector<int> worn;
        int key1, key2, sum;
    };
    // Pieces of levels 2 and 3 sum to 5 and reach 1005, whose next id is 0, so key 2 is absent. In
    // the last case 2 + 2 + 3 = 7 matches no row, so key 1 is absent and key 2 falls back to 1002.
    const Case cases[] = {{{}, 0, 1002, 0},
                          {{7000}, 1002, 1005, 2},
                          {{7001}, 1002, 1005, 3},
                          {{7000, 7001}, 1005, 0, 5},
                          {{7000, 7000, 7001}, 0, 1002, 7}};
    for (const Case& c : cases) {
        Player().m_BaEquips.clear();
        // Each piece gets a slot of its own whatever its place, so two copies of 7000 both count.
        int slot = 1;
        for (int id : c.worn)
            WearBa(1, id, slot++);
        Mgr().m_curBaEquipType = 1;
        const auto& dic = Mgr().GetBaComboDefDic();
        EXPECT_EQ(Mgr().m_levelSum, c.sum);
        EXPECT_EQ(dic.count(1) ? dic.at(1)->m_iD : 0, c.key1) << c.sum;
        EXPECT_EQ(dic.count(2) ? dic.at(2)->m_iD : 0, c.key2) << c.sum;
    }
}

// A suit with nothing worn aims at the first bonus of its own kind, never at another suit's.
TEST_F(BaEquipMgrTest, AnEmptySuitAimsAtItsOwnKindsFirstBonus) {
    Combos({{1003, 1005, 3}, {1005, 0, 5}, {2004, 0, 4}});
    // Suit 3 has no combo row at all, so neither key may appear for it.
    for (const auto& [type, want] : {std::pair{1, 1003}, std::pair{2, 2004}, std::pair{3, 0}}) {
        Mgr().m_curBaEquipType = type;
        const auto& dic = Mgr().GetBaComboDefDic();
        EXPECT_FALSE(dic.count(1)) << type;
        EXPECT_EQ(dic.count(2) ? dic.at(2)->m_iD : 0, want) << type;
    }
}

// The unknown id must not spoil the rest: 7000 still gives level 2 and reaches row 1002, and the
// log names the id that failed.
TEST_F(BaEquipMgrTest, AWornIdWithoutARowAddsNothingAndIsLogged) {
    Combos({{1002, 0, 1}});
    WearBa(1, 7000, 3);
    WearBa(1, 424242, 4);
    Mgr().m_curBaEquipType = 1;
    const auto& dic = Mgr().GetBaComboDefDic();
    EXPECT_EQ(Mgr().m_levelSum, 2);
    EXPECT_TRUE(dic.count(1));
    EXPECT_TRUE(Engine::Log::Contains("424242"));
}

TEST_F(BaEquipMgrTest, UpArrowComparesThePairsSecondSlotFirst) {
    struct Case {
        int item;
        std::vector<std::pair<int, int>> worn;  // slot, item id
        bool want;
    };
    // Pieces of one pair have equal levels here, so the ids decide. 5000 gets the mark beside a
    // 5001 in slot 9 because slot 8 is empty, and loses it once both slots wear 5001. 6001 gets it
    // through the 6000 in slot 4, although slot 10 already wears 6001. 424242 is none of the
    // fixture's pieces and gets no mark even with nothing worn.
    const Case cases[] = {
        {5002, {{9, 5001}, {8, 9999}}, true},
        {5002, {{9, 5002}, {8, 5002}}, false},
        {5000, {{9, 5001}}, true},
        {5000, {{9, 5001}, {8, 5001}}, false},
        {7001, {{3, 7000}}, true},
        {7000, {{3, 7000}}, false},
        {6001, {{10, 6001}, {4, 6000}}, true},
        {424242, {}, false},
    };
    for (const Case& c : cases) {
        Player().m_BaEquips.clear();
        for (auto [slot, id] : c.worn)
            WearBa(1, id, slot);
        EXPECT_EQ(Mgr().isShowMark(c.item), c.want) << c.item;
    }
}

TEST_F(BaEquipMgrTest, RecipeListAndComposeRedDot) {
    // A recipe is id, category, sub-page and cost, the cost being entries of item id, count and a
    // third number. The bag below holds two of 20000001 and one of 20000002.
    Recipes({{1, 1, 1, "20000001,2,0"},
             {2, 1, 3, "20000001,1,0;20000002,5,0"},
             {3, 1, 3, "20000002,1,0"},
             {4, 2, 2, "20000001,1,0"}});
    Bag().AddItem(Owned(50, 20000001, 0, 2));
    Bag().AddItem(Owned(51, 20000002, 1, 1));
    Mgr().m_compouseCurrentType = 1;
    // A detail type is category * 100 + sub-page, so 103 keeps recipes 2 and 3. With 0 the whole
    // category is listed, recipes 1 to 3.
    Mgr().m_compouseCurrentDetailType = 103;
    std::vector<int> ids;
    for (const auto* r : Mgr().GetBaEquipCompouseDefList())
        ids.push_back(r->m_id);
    EXPECT_EQ(ids, (std::vector<int>{2, 3}));
    Mgr().m_compouseCurrentDetailType = 0;
    EXPECT_EQ(Mgr().GetBaEquipCompouseDefList().size(), 3u);

    int fresh = 0;
    std::vector<bool> bottom;
    UIEM::instance().AddEvent<>(UIEventEnum::BaEquipCompouseRedFresh, this, nullptr, [&] { ++fresh; });
    UIEM::instance().AddEvent<bool>(UIEventEnum::BaEquipBttomBtnRedFresh, this, nullptr,
                                    [&](bool on) { bottom.push_back(on); });
    EXPECT_TRUE(Mgr().CheckRedDot());
    // Recipe 2 pays its first entry only.
    EXPECT_EQ(Mgr().m_typeListRed.at(1), (std::vector<int>{1, 3}));
    EXPECT_EQ(Mgr().m_typeListRed.at(2), (std::vector<int>{2}));
    EXPECT_EQ(bottom, std::vector<bool>{true});
    // Closed: false, the map as it was, the compose page still told.
    Open(false);
    EXPECT_FALSE(Mgr().CheckRedDot());
    EXPECT_EQ(Mgr().m_typeListRed.size(), 2u);
    // The compose page was told by both calls, the bottom button only by the first, while the suit
    // was open.
    EXPECT_EQ(fresh, 2);
    EXPECT_EQ(bottom.size(), 1u);
    UIEM::instance().RemoveEvent<>(UIEventEnum::BaEquipCompouseRedFresh, this, nullptr);
    UIEM::instance().RemoveEvent<bool>(UIEventEnum::BaEquipBttomBtnRedFresh, this, nullptr);
}

// Two replies are delivered but only one event is counted, so the refused one stays silent.
TEST_F(BaEquipMgrTest, ComposeReplyTellsThePagesOnlyOnSuccess) {
    int fresh = 0;
    UIEM::instance().AddEvent<>(UIEventEnum::BaEquipCompouseFresh, this, nullptr, [&] { ++fresh; });
    Mgr().ReqCompouse(4);
    ASSERT_EQ(SentAs<ProtoNetWorkMessage::c2gs_ba_equip_compose>(32336).at(0).id(), 4);
    gs2c_ba_equip_compose refused;
    refused.set_ret_code(1);
    Deliver<NetWorkMessage::Processergs2c_ba_equip_compose>(refused);
    Deliver<NetWorkMessage::Processergs2c_ba_equip_compose>(gs2c_ba_equip_compose{});
    EXPECT_EQ(fresh, 1);
    UIEM::instance().RemoveEvent<>(UIEventEnum::BaEquipCompouseFresh, this, nullptr);
}

}  // namespace
