/*
 * Checks what the item, equipment attribute and star tables derive from their rows while loading.
 * Rows are built as structs, turned into bytes by Bytes and read back by LoadBytes; the tests then
 * ask for a row by its id or name, or for the extra record that holds its split-up cells. The
 * extras hand out their parts as spans, which Parts copies into vectors for comparison. A load
 * replaces the rows and extras of the one before, and a repeated id ends it with what was read so
 * far still in place.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "config/EquipattributeDefManager.h"
#include "config/ItemDefManager.h"
#include "config/TableReader.h"
#include "config/TableWriter.h"

namespace {

// The parts as a list of their own, to compare with what a case expects.
template <class T>
auto Parts(std::span<const T> parts) {
    using Owned = std::conditional_t<std::is_same_v<T, std::string_view>, std::string, T>;
    // Text parts come as string_view and are copied into std::string, so the result owns its
    // characters and compares directly with the expected list.
    return std::vector<Owned>(parts.begin(), parts.end());
}

template <class Def>
std::string Bytes(const std::vector<Def>& rows) {
    TableWriter writer;
    for (const Def& row : rows)
        row.SavePublicData(writer);
    return writer.Take();
}

ItemDef Item(int id, std::string name, std::string buttons = {}, std::string mesh = {}) {
    ItemDef row;
    row.m_id = id;
    row.m_name = std::move(name);
    row.m_btnShowType = std::move(buttons);
    row.m_equipMesh = std::move(mesh);
    return row;
}

TEST(ItemTables, ItemExtraKeepsTheNonEmptyTipButtonsAndEveryModelPart) {
    struct Case {
        std::string buttons;
        std::vector<std::string> showType;
        std::string mesh;
        std::vector<std::string> equipMesh;
    };
    // Empty button parts are dropped while empty mesh parts are kept: ",a,,b," gives a and b, but
    // "w;;" gives w and two empty parts. An empty mesh cell still gives one empty part.
    const Case cases[] = {
        {",a,,b,", {"a", "b"}, "w;m;t", {"w", "m", "t"}},
        {"", {}, "", {""}},
        {"open", {"open"}, "only", {"only"}},
        {",,", {}, "w;;", {"w", "", ""}},
    };
    std::vector<ItemDef> rows;
    for (int i = 0; i < static_cast<int>(std::size(cases)); ++i)
        rows.push_back(Item(100 + i, "item", cases[i].buttons, cases[i].mesh));
    ItemDefManager table;
    table.LoadBytes(Bytes(rows));
    for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) {
        SCOPED_TRACE(cases[i].buttons + " / " + cases[i].mesh);
        const ItemDefEx* ex = table.GetExDataByID(100 + i);
        ASSERT_NE(ex, nullptr);
        EXPECT_EQ(Parts(ex->ShowType()), cases[i].showType);
        EXPECT_EQ(Parts(ex->EquipMesh()), cases[i].equipMesh);
    }
    EXPECT_EQ(table.GetExDataByID(99), nullptr);
}

TEST(ItemTables, ItemByNameIsTheFirstExactMatchInFileOrder) {
    ItemDefManager table;
    table.LoadBytes(
        Bytes(std::vector<ItemDef>{Item(9, "Sword"), Item(3, "Sword"), Item(5, "sword"), Item(7, "")}));
    ASSERT_NE(table.GetItemByName("Sword"), nullptr);
    // Id 9 stands before id 3 in the file, so a search in id order would answer 3 here.
    EXPECT_EQ(table.GetItemByName("Sword")->m_id, 9);
    EXPECT_EQ(table.GetItemByName("sword")->m_id, 5);
    EXPECT_EQ(table.GetItemByName("Swor"), nullptr);
    // An empty name never matches, not even a row without a name.
    EXPECT_EQ(table.GetItemByName(""), nullptr);
}

TEST(ItemTables, ItemExtrasFollowTheRowsThroughReloadsAndFaults) {
    ItemDefManager table;
    table.LoadBytes(Bytes(std::vector<ItemDef>{Item(1, "a", "x")}));
    table.LoadBytes(Bytes(std::vector<ItemDef>{Item(2, "b", "y")}));
    // The extras have to go together with the rows of the first load; if they outlived them, id 1
    // would still be found here.
    EXPECT_EQ(table.GetExDataByID(1), nullptr);
    ASSERT_NE(table.GetExDataByID(2), nullptr);

    // A repeated key ends the load; what was read before it, extras included, stays.
    EXPECT_THROW(table.LoadBytes(Bytes(std::vector<ItemDef>{Item(4, "a", "k"), Item(4, "b", "l")})),
                 TableReadError);
    ASSERT_NE(table.GetExDataByID(4), nullptr);
    // The "k" belongs to the first of the two rows with id 4. An "l" would mean that the rejected
    // row had overwritten the extra.
    EXPECT_EQ(Parts(table.GetExDataByID(4)->ShowType()), std::vector<std::string>{"k"});
    EXPECT_EQ(table.GetDataByID(4)->m_name, "a");
    EXPECT_EQ(table.data().size(), 1u);
}

// A label that is empty or not a number reads as 0, so "1;;3" gives 1, 0, 3 and keeps its place
// beside the values. An empty type cell gives no labels, while an empty attribute cell gives one
// empty value.
TEST(ItemTables, EquipmentAttributeLinesParseLabelsAsNumbersAndKeepEveryValue) {
    struct Case {
        std::string type;
        std::string attribute;
        std::vector<std::int32_t> attr;
        std::vector<std::string> attrValue;
    };
    // The first case is the count mismatch that shows no lines: a trailing ";" drops a label, not a value.
    const Case cases[] = {
        {"1;2;", "a;b;", {1, 2}, {"a", "b", ""}},
        {"1;;3", "x;y;z", {1, 0, 3}, {"x", "y", "z"}},
        {"a;5", "1;2", {0, 5}, {"1", "2"}},
        {"", "", {}, {""}},
    };
    std::vector<EquipattributeDef> rows;
    for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) {
        EquipattributeDef row;
        row.m_id = 10 + i;
        row.m_type = cases[i].type;
        row.m_attribute = cases[i].attribute;
        rows.push_back(row);
    }
    EquipattributeDefManager table;
    table.LoadBytes(Bytes(rows));
    for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) {
        SCOPED_TRACE(cases[i].type);
        const EquipattributeDefEx* ex = table.GetExDataByID(10 + i);
        ASSERT_NE(ex, nullptr);
        EXPECT_EQ(Parts(ex->Attr()), cases[i].attr);
        EXPECT_EQ(Parts(ex->AttrValue()), cases[i].attrValue);
    }
    EXPECT_EQ(table.GetExDataByID(1), nullptr);
}

// Every equipment's parts share the table's lists, which grow as the file is read: each row keeps
// its own past the rows where the lists make room, and a repeated id ends the load with the first
// row's kept.
TEST(ItemTables, EquipmentTipsOfManyRowsStayTheirOwn) {
    std::vector<EquipattributeDef> rows;
    for (int i = 0; i < 40; ++i) {
        EquipattributeDef row;
        row.m_id = 1000 + i;
        std::string type;
        std::string attribute;
        // Rows cycle through one to four parts, so neighbours differ in length and a wrong offset
        // into the shared lists would show up as another row's parts.
        for (int k = 0; k <= i % 4; ++k) {
            type += (k ? ";" : "") + std::to_string(i * 10 + k);
            attribute += (k ? ";" : "") + std::string("v") + std::to_string(i) + "_" + std::to_string(k);
        }
        // These rows get one label more than they have values: row 9 writes "90;91;bad;", which
        // reads as 90, 91, 0 because the last, empty part is dropped.
        if (i % 9 == 0)
            type += ";bad;";
        row.m_type = type;
        row.m_attribute = attribute;
        rows.push_back(row);
    }
    // This id was already taken by the row with i = 5. Placed last, the repeat lets all 40 rows be
    // read before the load throws.
    EquipattributeDef again;
    again.m_id = 1005;
    again.m_type = "1";
    again.m_attribute = "other";
    rows.push_back(again);
    EquipattributeDefManager table;
    EXPECT_THROW(table.LoadBytes(Bytes(rows)), TableReadError);
    for (int i = 0; i < 40; ++i) {
        SCOPED_TRACE(i);
        std::vector<std::int32_t> attr;
        std::vector<std::string> values;
        for (int k = 0; k <= i % 4; ++k) {
            attr.push_back(i * 10 + k);
            values.push_back("v" + std::to_string(i) + "_" + std::to_string(k));
        }
        if (i % 9 == 0)
            attr.push_back(0);
        // The records are looked up after the lists have stopped growing, so a part still pointing
        // into storage given up earlier would fail here.
        const EquipattributeDefEx* ex = table.GetExDataByID(1000 + i);
        ASSERT_NE(ex, nullptr);
        EXPECT_EQ(Parts(ex->Attr()), attr);
        EXPECT_EQ(Parts(ex->AttrValue()), values);
    }
}

TEST(ItemTables, StarRowsAreKeyedBySixtyFourBitIds) {
    Equip_starDef star0;
    star0.m_id = 12340;
    Equip_starDef high;
    // The low 32 bits of this id, read as a signed number, are -2045911175, so a key narrowed on
    // the way would file the row under that number.
    high.m_id = 123456789012345;
    high.m_star = 3;
    Equip_starDefManager table;
    table.LoadBytes(Bytes(std::vector<Equip_starDef>{star0, high}));
    ASSERT_NE(table.GetDataByID(123456789012345), nullptr);
    EXPECT_EQ(table.GetDataByID(123456789012345)->m_star, 3);
    // Only the full 64 bits name the row.
    EXPECT_EQ(table.GetDataByID(static_cast<std::int32_t>(123456789012345)), nullptr);
    EXPECT_NE(table.GetDataByID(12340), nullptr);
}

}  // namespace
