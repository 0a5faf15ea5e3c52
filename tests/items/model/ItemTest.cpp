/*
 * Builds items from text cells, table ids and server records, and checks the numbers drawn from
 * them: counts, attributes, fight value and sort order. The fixture first loads small item,
 * equipment and star tables into shared managers, because an item made from a bare id or a record
 * looks its row up there. Where only the arithmetic matters, a test writes the attribute maps of
 * an empty item directly and reads the sums back.
 */
#include <algorithm>
#include <climits>

#include "../ItemsTestSupport.h"
#include "config/tables/Items.h"
#include "config/tables/MedalsTreasuresHeroes.h"
#include "core/Timer.h"

namespace {

constexpr int kPotion = 50000000;
constexpr int kSword = 10010002;

class ItemTest : public ItemsTest {
protected:
    void SetUp() override {
        ItemsTest::SetUp();
        Items({{kPotion, 5, 5, 1}, {kSword, 3, 0, 2, 1, 10, 1}});
        TableWriter equip;
        EquipmentDef row;
        row.m_id = kSword;
        // The cell holds two numbers and the item's minimum attack comes from the first, 8. With
        // the 12 below, the table gives this sword a fight value of 8 + 12 = 20.
        row.m_phy_attack_bottom = "8,1";
        row.m_phy_attack_top = "12";
        row.SavePublicData(equip);
        EquipmentDefManagerInstance::instance().LoadBytes(equip.Take());
        TableWriter stars;
        Equip_starDef star;
        star.m_id = std::int64_t{kSword} * 10;
        star.m_quality = 2;
        star.m_star = 3;
        star.m_hp = 7;
        star.SavePublicData(stars);
        Equip_starDefManagerInstance::instance().LoadBytes(stars.Take());
    }
};

TEST_F(ItemTest, ConstructorsAndMalformedCells) {
    struct Case {
        const char* cell;
        int itemId, count, bind;
        bool holder;
    };
    // A cell reads id, count, bind. A missing part, a zero id, or a count that is zero or not a
    // number voids the whole cell, leaving id 0 and no count holder; a fourth part is ignored.
    const Case cases[] = {
        {"50000000,3,1", kPotion, 3, 1, true},
        {"50000000,3", 0, 0, 0, false},
        {"0,3,1", 0, 0, 0, false},
        {"50000000,0,1", 0, 0, 0, false},
        {"50000000,x,1", 0, 0, 0, false},
        {"50000000,2,1,9", kPotion, 2, 1, true},
    };
    for (const Case& c : cases) {
        const Item item{std::string_view(c.cell)};
        EXPECT_EQ(item.ItemID(), c.itemId) << c.cell;
        EXPECT_EQ(item.count() != nullptr, c.holder) << c.cell;
        EXPECT_EQ(item.number(), c.count) << c.cell;
        EXPECT_EQ(item.Bind(), c.bind) << c.cell;
    }
    const Item shell;
    EXPECT_EQ(shell.ItemID(), -1);
    EXPECT_EQ(shell.count(), nullptr);
    const Item templ(kPotion);
    EXPECT_EQ(templ.number(), 0);
    EXPECT_EQ(templ.ID(), 0);
    EXPECT_EQ(templ.Name(), "item50000000");
    EXPECT_EQ(Item(kPotion, 4).number(), 4);
    // A template of equipment parses its table attributes at once.
    EXPECT_EQ(Item(kSword).GetBaseAttr(eAttributeType::Min_PhyAttack), 8);
    EXPECT_EQ(Item(kSword).StrongLevel(), "0");
}

TEST_F(ItemTest, OwnedEquipmentWithoutStarIdTakesTenTimesItsId) {
    ProtoNetWorkMessage::item_info record = Record(77, kSword, 1, 3);
    record.set_type(1);  // the row's type wins
    const Item item(record);
    EXPECT_EQ(item.EquipStartID(), std::int64_t{kSword} * 10);
    EXPECT_EQ(item.EquipQuality(), 2);
    EXPECT_EQ(item.EquipStart(), 3);
    EXPECT_EQ(item.ItemType(), eItemType::EQUIP_ITEM);
    EXPECT_EQ(item.PackagePos(), 3);
    // A star id in the record is used as it stands. No star row 123 is loaded, so the quality
    // falls to 0 and not to the fallback row's 2.
    record.set_rise_star(123);
    EXPECT_EQ(Item(record).EquipStartID(), 123);
    EXPECT_EQ(Item(record).EquipQuality(), 0);
}

TEST_F(ItemTest, CountChangeGivesAFreshHolder) {
    Item item(Record(1, kPotion, 5, 0));
    // Keeps the old holder alive. A count change swaps in a new Counter instead of writing to this
    // one, so whoever still shares it goes on reading 5.
    const std::shared_ptr<Counter> before = item.count();
    ProtoNetWorkMessage::change_value change;
    // Type 2 leaves the count alone; type 1 sets it to the value given, so 5 becomes 40 and not
    // 45.
    change.set_type(2);
    change.set_value(40);
    item.ItemChangeValue(change);
    EXPECT_EQ(item.number(), 5);
    change.set_type(1);
    item.ItemChangeValue(change);
    EXPECT_EQ(item.number(), 40);
    EXPECT_EQ(before->number(), 5);
    // The 64-bit value is taken as a 32-bit count.
    change.set_value((std::int64_t{1} << 32) + 9);
    item.ItemChangeValue(change);
    EXPECT_EQ(item.number(), 9);
}

TEST_F(ItemTest, FightValueWeighsTheTotals) {
    struct Case {
        const char* name;
        int career;
        std::vector<std::pair<int, int>> base, jiPin;
        int power;
    };
    // HP weighs a tenth: 25 gives 2.5, cut to 2, and -25 gives -2, where rounding down would give
    // -3. A warrior adds 10 + 20 for ids 6 and 7 and passes over id 8; with career 0, ids 6 to 11
    // add up to 21.
    const Case cases[] = {
        {"HP alone, a tenth truncated", 1, {{2, 25}}, {}, 2},
        {"a warrior counts only physical attack", 1, {{6, 10}, {7, 20}, {8, 100}}, {}, 30},
        {"no career counts all three attacks", 0, {{6, 1}, {7, 2}, {8, 3}, {9, 4}, {10, 5}, {11, 6}}, {}, 21},
        {"a hit point weighs ten", 1, {{14, 1}}, {}, 10},
        {"a defence point weighs one", 1, {{12, 1}}, {}, 1},
        {"holy damage weighs five", 1, {}, {{36, 3}}, 15},
        {"a PK drop ratio weighs two", 1, {}, {{38, 3}}, 6},
        {"negative truncates toward zero", 1, {{2, -25}}, {}, -2},
    };
    for (const Case& c : cases) {
        Item item;
        item.m_usecareer = c.career;
        for (const auto& [k, v] : c.base)
            item.m_baseAttribute.Set(k, v);
        for (const auto& [k, v] : c.jiPin)
            item.m_baEquipJiPinAttribute.Set(k, v);
        EXPECT_EQ(item.GetFightValue(), c.power) << c.name;
    }
}

TEST_F(ItemTest, FightingReadsTheTableAndKeepsTheServersBase) {
    ProtoNetWorkMessage::item_info record = Record(9, kSword, 1, 0);
    auto* line = record.add_based();
    line->set_id(6);
    line->set_value(100);
    line = record.add_based();
    line->set_id(7);
    line->set_value(200);
    const Item item(record);
    // The table's 8-12 count, not the record's 100-200 ...
    EXPECT_EQ(item.Fighting(), 20);
    // A repeated call gives the same 20, so the table's attributes do not pile up in the item.
    EXPECT_EQ(item.Fighting(), 20);
    // ... and the record's attributes stay as the server sent them.
    EXPECT_EQ(item.GetBaseAttr(eAttributeType::Min_PhyAttack), 100);
    EXPECT_EQ(item.GetBaseAttr(eAttributeType::Max_PhyAttack), 200);
    EXPECT_EQ(item.GetFightValue(), 300);
}

TEST_F(ItemTest, CompareToIsAStrictWeakOrder) {
    Item a(kPotion), b(kPotion), c(kSword);
    EXPECT_EQ(a.CompareTo(b), 0);
    EXPECT_EQ(b.CompareTo(a), 0);
    // The smaller id answers 1: a sort puts the larger ids first.
    EXPECT_EQ(c.CompareTo(a), 1);
    EXPECT_EQ(a.CompareTo(c), -1);
    std::vector<std::shared_ptr<Item>> items;
    // Twenty items of each id give many ties. std::sort needs a strict weak order; a comparison
    // that put equal ids before each other would make the sort undefined behaviour.
    for (int i = 0; i < 40; ++i)
        items.push_back(std::make_shared<Item>(i % 2 ? kPotion : kSword));
    std::sort(items.begin(), items.end(), [](const auto& x, const auto& y) { return x->CompareTo(*y) < 0; });
    EXPECT_TRUE(std::is_sorted(items.begin(), items.end(),
                               [](const auto& x, const auto& y) { return x->CompareTo(*y) < 0; }));
    EXPECT_EQ(items.front()->ItemID(), kPotion);
}

TEST_F(ItemTest, CountsWrapAsInt32) {
    Counter counter(INT_MAX);
    // Signed overflow is undefined in C++, so the wrap must be made explicitly; a plain int
    // addition could not be relied on to give INT_MIN here.
    EXPECT_EQ(counter.Add(1), INT_MIN);
    EXPECT_EQ(counter.sub(1), INT_MAX);
    Item item;
    item.m_baseAttribute.Set(2, INT_MAX);
    item.m_baseStrongAttribute.Set(2, 1);
    EXPECT_EQ(item.GetAttributeValue(eAttributeType::Max_HP), INT_MIN);
}

TEST_F(ItemTest, MedalFirstTwoGroupsAreBaseTheRestRandomLines) {
    TableWriter w;
    MedalDef medal;
    medal.m_id = 47000001;
    medal.m_hp = 10;
    medal.m_def = 4;
    medal.m_magic_def = 5;
    medal.SavePublicData(w);
    MedalDefManagerInstance::instance().LoadBytes(w.Take());
    Item item;
    item.AssemblyMedalAttribute(47000001);
    EXPECT_EQ(item.GetBaseAttr(eAttributeType::Max_HP), 10);
    EXPECT_EQ(item.GetBaseAttr(eAttributeType::Phy_Defen), 4);
    ASSERT_EQ(item.RandomAttribute().size(), 1u);
    EXPECT_EQ(item.RandomAttribute().Find(0)->id(), 13);
}

TEST_F(ItemTest, RandomLinesPairAttacks) {
    Item item;
    ProtoNetWorkMessage::properity p;
    LineMap lines;
    p.set_id(6);
    p.set_value(1);
    lines.Set(0, p);
    p.set_id(7);
    p.set_value(3);
    lines.Set(1, p);
    p.set_id(14);
    p.set_value(2);
    lines.Set(2, p);
    // Ids 6 and 7 follow each other as minimum and maximum and merge into one text, 1-3. Id 14
    // stands alone, so three lines give two texts.
    OrderedMap<std::int32_t, std::string> out;
    item.GetRandomBaptizeAtr(out, lines, false);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_NE(out.Find(0)->find("1-3"), std::string::npos);
    LineMap lone;
    p.set_id(14);
    lone.Set(0, p);
    p.set_id(6);
    lone.Set(1, p);
    // out still holds the two texts of the first call. A size of 1 afterwards shows that the old
    // texts do not survive a new call.
    item.GetRandomBaptizeAtr(out, lone, false);
    // A minimum without a line after it is not shown.
    ASSERT_EQ(out.size(), 1u);
    EXPECT_NE(out.Find(0)->find(":2"), std::string::npos);
}

}  // namespace
