/*
 * Checks the helpers that decide whether rewards fit the bag, whether an item can be picked up and
 * whether bound coin would pass its ceiling, and those that choose an experience ball or look up a
 * currency. The fixture loads three item rows that differ in stack size and in taking a cell at
 * all; tests then fill the player's bag and set the number of unlocked cells. All helpers read the
 * same global player data. Messages they post are collected by a listener, so a test can also tell
 * which calls stayed silent.
 */
#include "HelpersTestSupport.h"

#include "config/ItemDefManager.h"
#include "config/TableWriter.h"
#include "core/GameGlobalData.h"
#include "helpers/GameHelpers.h"
#include "items/model/PropData.h"
#include "tasks/model/TaskAward.h"
#include "ui/framework/UIEventManager.h"
#include "world/player/PlayerData.h"

namespace {

constexpr int kStacking = 1001;  // stacks of 99
constexpr int kSingle = 1002;    // one per cell
constexpr int kNotInBag = 1003;  // never takes a cell

class BagSpaceTest : public HelpersTest {
protected:
    void SetUp() override {
        HelpersTest::SetUp();
        TableWriter w;
        // The third item would stack to 99 as well, so only its put-in-bag flag of 0 can explain
        // that it needs no cell.
        for (const auto& [id, overlay, inBag] :
             {std::tuple{kStacking, 99, 1}, std::tuple{kSingle, 1, 1}, std::tuple{kNotInBag, 99, 0}}) {
            ItemDef row;
            row.m_id = id;
            row.m_overlaycnt = overlay;
            row.m_put_in_bag = inBag;
            row.SavePublicData(w);
        }
        ItemDefManagerInstance::instance().LoadBytes(w.Take());
        UIEM::instance().AddEvent<std::string>(UIEventEnum::NewMessage, this, nullptr,
                                               [this](const std::string& text) { messages.push_back(text); });
    }
    void TearDown() override {
        // The callback points at this fixture's message list, so it is removed before the fixture
        // goes away.
        UIEM::instance().RemoveEvent<std::string>(UIEventEnum::NewMessage, this, nullptr);
        HelpersTest::TearDown();
    }
    static ItemManager& Bag() { return GameGlobalData::instance().playerData().m_items; }
    // Cells and stacks: `free` unlocked cells left after the given stacks.
    static void Fill(int freeCells, std::initializer_list<std::pair<int, int>> stacks) {
        // Cell positions start at 0 on each call, so a bag that was filled before has to be
        // emptied first.
        std::int64_t key = 0;
        for (const auto& [itemId, count] : stacks) {
            auto item = std::make_shared<Item>();
            item->m_ItemID = itemId;
            item->m_count = std::make_shared<Counter>(count);
            item->m_overlaycnt = itemId == kSingle ? 1 : 99;
            item->m_packagePos = static_cast<std::int32_t>(key++);
            Bag().AddItem(item);
        }
        // The number counts all unlocked cells, used ones included, so it is set after the stacks
        // are in: two stacks and one free cell give 3.
        Bag().set_CurGridNum(Bag().ItemCount() + freeCells);
    }
    static const ItemDef* Def(int id) { return ItemDefManagerInstance::instance().GetDataByID(id); }
    std::vector<std::string> messages;
};

TEST_F(BagSpaceTest, CellsNeededByOneReward) {
    struct Case {
        std::initializer_list<std::pair<int, int>> stacks;
        int item, count, need;
    };
    // Open stacks are used up before a new cell is needed. Stacks of 50 and 97 have room for 49 +
    // 2 = 51, so 51 pieces just fit, while 96 leaves room for 3 and 5 pieces need a cell. Items
    // that do not stack need one cell each.
    const Case cases[] = {
        {{{kStacking, 99}, {kStacking, 99}}, kStacking, 5, 1},
        {{{kStacking, 96}}, kStacking, 5, 1},  // room 3
        {{{kStacking, 94}}, kStacking, 5, 0},  // room 5
        {{{kStacking, 50}, {kStacking, 97}}, kStacking, 51, 0},
        {{}, kStacking, 500, 1},  // one new cell per kind, however many
        {{}, kSingle, 3, 3},
        {{}, kNotInBag, 3, 0},
    };
    for (const Case& c : cases) {
        {
            // A type 1 message without items replaces the bag's content with nothing.
            ProtoNetWorkMessage::gs2c_bag_items none;
            none.set_type(1);
            Bag().PackageListInit(none);
        }
        // Tries one cell too few, which must count as full, and then exactly enough, which must
        // not. A need of 0 has no smaller case, so -1 is skipped.
        for (int freeCells = c.need - 1; freeCells <= c.need; ++freeCells) {
            if (freeCells < 0)
                continue;
            {
                ProtoNetWorkMessage::gs2c_bag_items none;
                none.set_type(1);
                Bag().PackageListInit(none);
            }
            Fill(freeCells, c.stacks);
            EXPECT_EQ(GameHelpers::BagIsFull(PropData(c.item, c.count, false), false), freeCells < c.need)
                << c.item << " x" << c.count << " free " << freeCells;
        }
    }
}

TEST_F(BagSpaceTest, ListsAddUpRepeatedRowsAndSkipRowlessEntries) {
    Fill(0, {{kStacking, 90}});  // room 9
    // 10 and 2 of one row: 12 do not fit the 9 left, so a cell is needed.
    EXPECT_TRUE(
        GameHelpers::BagIsFull({PropData(kStacking, 10, false), PropData(kStacking, 2, false)}, false));
    // 4 + 5 fill the room of 9 exactly, so no cell is needed.
    EXPECT_FALSE(
        GameHelpers::BagIsFull({PropData(kStacking, 4, false), PropData(kStacking, 5, false)}, false));
    // An id without a table row needs no cell, so the result is false even though no cell is free.
    EXPECT_FALSE(GameHelpers::BagIsFull({PropData(999999, 5, false)}, false));
    EXPECT_FALSE(GameHelpers::BagIsFull(PropData(999999, 5, false), true));
    std::vector<TaskAward> awards(2);
    awards[0].m_def = Def(kSingle);
    awards[0].m_number = 2;
    awards[1].m_def = Def(kNotInBag);
    awards[1].m_number = 7;
    // Two free cells hold two single items, and the seven that take no cell do not count. The
    // third single item tips it.
    Bag().set_CurGridNum(Bag().ItemCount() + 2);
    EXPECT_FALSE(GameHelpers::BagIsFull(awards, false));
    awards[0].m_number = 3;
    EXPECT_TRUE(GameHelpers::BagIsFull(awards, true));
    // Only the last call was both full and asked to tell the player. The call with an unknown id
    // also passed true, but was not full and so posted nothing.
    EXPECT_EQ(messages, std::vector<std::string>{"10071"});
}

TEST_F(BagSpaceTest, MoreStacksThanCellsIsFullEvenForNothing) {
    // Two stacks with one unlocked cell: the bag is already over its size, which decides before
    // the reward is looked at.
    Fill(0, {{kSingle, 1}, {kSingle, 1}});
    Bag().set_CurGridNum(1);
    EXPECT_TRUE(GameHelpers::BagIsFull(PropData(kNotInBag, 1, false), false));
}

TEST_F(BagSpaceTest, PickUpWithNoFreeCell) {
    // The stack of 98 has room for one more piece; the single item has none, and no cell is free.
    Fill(0, {{kStacking, 98}, {kSingle, 1}});
    EXPECT_TRUE(GameHelpers::CanItemPickUp(kStacking));
    EXPECT_FALSE(GameHelpers::CanItemPickUp(kSingle));
    EXPECT_TRUE(GameHelpers::CanItemPickUp(kNotInBag));
    // An unknown id cannot be picked up, whereas the reward check above treats it as needing no
    // space.
    EXPECT_FALSE(GameHelpers::CanItemPickUp(424242));
    // Fills the first stack to 99, which takes away the last room for this item.
    Bag().PackageItems().begin()->second->m_count = std::make_shared<Counter>(99);
    EXPECT_FALSE(GameHelpers::CanItemPickUp(kStacking));
    Bag().set_CurGridNum(Bag().CurGridNum() + 1);
    EXPECT_TRUE(GameHelpers::CanItemPickUp(kSingle));
}

TEST_F(BagSpaceTest, BoundCoinCeilingIn64Bits) {
    GameGlobalData::instance().playerData().m_bindCoin = 999999000;
    // 500 x 2 brings the total to exactly 1,000,000,000, which is still allowed; 1001 x 1 goes one
    // above it and is refused.
    EXPECT_FALSE(GameHelpers::BindCoinOverflowCheck(500, 2));
    EXPECT_TRUE(GameHelpers::BindCoinOverflowCheck(1001, 1));
    GameGlobalData::instance().playerData().m_bindCoin = 0;
    // 100000 x 50000 wraps to a negative 32-bit number; it is five billion.
    EXPECT_TRUE(GameHelpers::BindCoinOverflowCheck(100000, 50000));
    // One message for each of the two refusals; the call that passed posted none.
    EXPECT_EQ(messages, (std::vector<std::string>{"100001012", "100001012"}));
}

TEST_F(BagSpaceTest, ExperienceBallsAndCurrencies) {
    const auto ball = [](std::int64_t key, int param1, bool full) {
        auto item = std::make_shared<Item>();
        item->m_ItemID = static_cast<int>(5000 + key);
        // Items keep a plain pointer to their row, so the row is static and outlives the lambda. A
        // full ball has m_lucky equal to m_param2, 100 of 100; the others stand at 99.
        static ItemDef ballRow;
        ballRow.m_usetype = 33;
        item->m_itemInfo = &ballRow;
        item->m_param1 = param1;
        item->m_param2 = 100;
        item->m_lucky = full ? 100 : 99;
        item->m_packagePos = static_cast<std::int32_t>(key);
        Bag().AddItem(item);
    };
    // Without a suitable ball the result is a placeholder item with id -1, not null.
    EXPECT_EQ(GameHelpers::GetCurrentEXPItem()->ItemID(), -1);
    // A ball with m_param1 999 counts as full but is not offered as the current one.
    ball(0, 999, true);
    EXPECT_TRUE(GameHelpers::HasFullEXPItem());
    EXPECT_EQ(GameHelpers::GetCurrentEXPItem()->ItemID(), -1);
    ball(1, 5, false);
    ball(2, 7, true);
    ball(3, 6, true);
    ball(4, 6, true);
    // Ball 1 has the lowest m_param1 but is not full. Among the full ones 6 beats 7, and of the
    // two with 6 the earlier one wins, which is key 3 and id 5003.
    EXPECT_EQ(GameHelpers::GetCurrentEXPItem()->ItemID(), 5003);

    PlayerData& p = GameGlobalData::instance().playerData();
    // Four different amounts, so that a mixed-up currency shows. Types 1 and 3 both read the bound
    // coin, and type 5 gives 0 although m_coin is 44.
    p.m_bindCoin = 11;
    p.m_gold = 22;
    p.m_bindGold = 33;
    p.m_coin = 44;
    EXPECT_EQ(GameHelpers::GetNumWithCurrencyType(1), 11);
    EXPECT_EQ(GameHelpers::GetNumWithCurrencyType(3), 11);
    EXPECT_EQ(GameHelpers::GetNumWithCurrencyType(2), 22);
    EXPECT_EQ(GameHelpers::GetNumWithCurrencyType(4), 33);
    EXPECT_EQ(GameHelpers::GetNumWithCurrencyType(5), 0);
    EXPECT_EQ(GameHelpers::GetIconWithCurrencyType(4), "ui_common_icon_bangyuan");
    EXPECT_EQ(GameHelpers::GetNameWithCurrencyType(2), "27028");
    EXPECT_EQ(GameHelpers::GetNameWithCurrencyType(0), "");
}

}  // namespace
