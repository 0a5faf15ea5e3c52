/*
 * Checks a role's bag, warehouse, worn pieces and purses through the store's direct calls and
 * through serialized client requests. Requests go into Handle, which answers through a send
 * callback; the tests record those frames and compare their ids, order and contents. State is kept
 * by role id inside one store, so the steps within a test build on each other. Tests that need
 * item rows, careers or prices load the sample resources or set the wearer and price callbacks
 * before acting.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "CharacterServer.h"
#include "CombatPower.h"
#include "ItemStore.h"
#include "config/ItemDefManager.h"
#include "protocol/MessageId.h"
#include "protocol/block_12xxx.pb.h"
#include "protocol/block_15xxx.pb.h"
#include "protocol/block_16xxx.pb.h"
#include "protocol/block_17xxx.pb.h"
#include "protocol/block_27xxx.pb.h"

namespace {

using DevServer::ItemStore;
using ProtoNetWorkMessage::GameCode;

constexpr std::int64_t kRole = 42;

// Records the frames a store sends, in order, as id and serialized body. The callback from send()
// holds a pointer to this object, so the object must outlive the callback and stay where it is.
struct Sent {
    std::vector<std::pair<int, std::string>> frames;
    ItemStore::Send send() {
        return [this](int id, const google::protobuf::Message& m) {
            frames.emplace_back(id, m.SerializeAsString());
        };
    }
    std::vector<int> ids() const {
        std::vector<int> out;
        for (const auto& f : frames)
            out.push_back(f.first);
        return out;
    }
};

// The store takes request bodies as bytes, so each typed request is serialized before it is handed
// over.
template <class M>
std::string Body(const M& m) {
    return m.SerializeAsString();
}

TEST(ItemStoreTest, EntryCarriesTheWornPiecesAndTheFourPackages) {
    ItemStore store;
    ProtoNetWorkMessage::gs2c_player_property property;
    // Nothing was set up for this role: the first call already finds the starting cells and the
    // one worn piece, on part 5.
    store.FillProperty(kRole, property);
    EXPECT_EQ(property.grid_num(), 50);
    EXPECT_EQ(property.warehouse_num(), ItemStore::kWarehouseNum);
    ASSERT_EQ(property.equips_size(), 1);
    EXPECT_EQ(property.equips(0).index(), 5);
    Sent sent;
    store.PushPackages(kRole, sent.send());
    ASSERT_EQ(sent.ids(), (std::vector<int>{16005, 16005, 16005, 16005}));
    std::vector<int> types;
    for (const auto& [id, body] : sent.frames) {
        ProtoNetWorkMessage::gs2c_bag_items list;
        ASSERT_TRUE(list.ParseFromString(body));
        types.push_back(list.type());
    }
    // One list goes out for each package type, in this order; the ids alone could not show a
    // package sent twice.
    EXPECT_EQ(types, (std::vector<int>{1, 2, 8, 9}));
}

TEST(ItemStoreTest, AddFillsFreeCellsAndAFullBagRefuses) {
    ItemStore store;
    // The starting goods would take up cells, so the count begins from an empty bag. Each single
    // item 7 then takes a cell of its own: 49 in the loop and one after it fill the 50 cells.
    store.Of(kRole).bag.clear();
    for (int i = 0; i < 49; ++i)
        ASSERT_EQ(store.Add(kRole, 7, 1).size(), 1u);
    const auto last = store.Add(kRole, 7, 1);
    ASSERT_EQ(last.size(), 1u);
    EXPECT_EQ(last[0].id, 16007);
    // A full bag answers with no push at all, and the bag keeps its 50 entries.
    EXPECT_TRUE(store.Add(kRole, 7, 1).empty());
    EXPECT_EQ(store.Of(kRole).bag.size(), 50u);
}

TEST(ItemStoreTest, RequestsAnswerWithThePushesTheClientApplies) {
    struct Case {
        const char* name;
        GameCode request;
        std::string body;
        std::vector<int> replies;
    };
    ProtoNetWorkMessage::c2gs_use_item use;
    use.set_index(0);
    use.set_num(1);
    ProtoNetWorkMessage::c2gs_bag_to_warehouse toWarehouse;
    toWarehouse.set_index(0);
    ProtoNetWorkMessage::c2gs_warehouse_to_bag toBag;
    toBag.set_index(0);
    ProtoNetWorkMessage::c2gs_bag_sort sort;
    sort.set_type(1);
    ProtoNetWorkMessage::c2gs_unequip_item unequip;
    unequip.set_part(5);
    ProtoNetWorkMessage::c2gs_get_item_info info;
    // No item has this id, yet the request still gets its 17008 reply.
    info.set_item_id(-5);
    const Case cases[] = {
        {"use one of a stack", GameCode::cmd_c2gs_use_item, Body(use), {16002}},
        {"bag to warehouse", GameCode::cmd_c2gs_bag_to_warehouse, Body(toWarehouse), {16008, 16007}},
        {"warehouse to bag", GameCode::cmd_c2gs_warehouse_to_bag, Body(toBag), {16008, 16007}},
        {"sort", GameCode::cmd_c2gs_bag_sort, Body(sort), {16005}},
        {"open cells", GameCode::cmd_c2gs_open_bag, "", {16019}},
        {"take off the weapon", GameCode::cmd_c2gs_unequip_item, Body(unequip), {17006}},
        {"an unknown item", GameCode::cmd_c2gs_get_item_info, Body(info), {17008}},
    };
    // One store serves all the rows, so their order matters: using one of the stack must leave
    // cell 0 filled for the move to the warehouse, and the sort comes before the weapon is taken
    // off.
    ItemStore store;
    for (const Case& c : cases) {
        Sent sent;
        EXPECT_TRUE(store.Handle(kRole, static_cast<int>(c.request), c.body, sent.send())) << c.name;
        EXPECT_EQ(sent.ids(), c.replies) << c.name;
    }
    // The weapon taken off went into a free cell; wearing it again is one 17006 and nothing else.
    int weaponCell = -1;
    // The cell the weapon landed in depends on the rows before, so it is looked up by item id.
    for (const auto& [slot, item] : store.Of(kRole).bag)
        if (item.item_id() == ItemStore::kStartWeapon)
            weaponCell = slot;
    ASSERT_GE(weaponCell, 0);
    ProtoNetWorkMessage::c2gs_equip_item equip;
    equip.set_index(weaponCell);
    equip.set_part(5);
    Sent sent;
    store.Handle(kRole, static_cast<int>(GameCode::cmd_c2gs_equip_item), Body(equip), sent.send());
    EXPECT_EQ(sent.ids(), (std::vector<int>{17006}));
    EXPECT_EQ(store.Of(kRole).worn.count(5), 1u);
    // A request id the store does not know gives false, which lets a caller offer it elsewhere.
    EXPECT_FALSE(store.Handle(kRole, 12345, "", sent.send()));
}

TEST(ItemStoreTest, LotteryWarehouse_ListedSortedAndTakenIntoTheBag) {
    ItemStore store;
    store.AddLotteryPrize(kRole, 7, 1);
    store.AddLotteryPrize(kRole, 9, 2);
    store.AddLotteryPrize(kRole, 8, 0);  // nothing
    // Packs item and cell into one number: 70 is item 7 in cell 0, and 91 is item 9 in cell 1. It
    // reads the last frame, since taking the prizes sends bag pushes ahead of the list.
    const auto listed = [](const Sent& sent) {
        std::vector<int> ids;
        ProtoNetWorkMessage::gs2c_get_lottery_bag list;
        EXPECT_TRUE(list.ParseFromString(sent.frames.back().second));
        for (const auto& item : list.temp_items())
            ids.push_back(item.item_id() * 10 + item.index());
        return ids;
    };
    Sent ask;
    EXPECT_TRUE(store.Handle(kRole, static_cast<int>(GameCode::cmd_c2gs_get_lottery_bag), "", ask.send()));
    EXPECT_EQ(ask.ids(), (std::vector<int>{27060}));
    EXPECT_EQ(listed(ask), (std::vector<int>{70, 91}));
    Sent sort;
    store.Handle(kRole, static_cast<int>(GameCode::cmd_c2gs_lottery_temp_bag_sort), "", sort.send());
    // Sorting puts item 9 ahead of item 7, so the same two prizes now read 90 and 71.
    EXPECT_EQ(listed(sort), (std::vector<int>{90, 71}));
    Sent take;
    store.Handle(kRole, static_cast<int>(GameCode::cmd_c2gs_get_lottery_items), "", take.send());
    // One bag push for each of the two prizes, then the list again, now empty.
    EXPECT_EQ(take.ids(), (std::vector<int>{16007, 16007, 27060}));
    EXPECT_TRUE(listed(take).empty());
    EXPECT_EQ(store.BagCount(kRole, 9), 2);
    EXPECT_EQ(store.BagCount(kRole, 7), 1);
}

}  // namespace

namespace {

// A piece goes on the parts its item row's part code fits, and on no other: both necklace codes (7,
// and 10 the medals carry) fit the necklace part. It asks for a career and a level the wearer must
// have. A wear refused changes nothing and tells the player why, as a floating line.
TEST(ItemStoreTest, PiecesAreWornOnThePartTheirCodeFits_ARefusalSaysWhy) {
    std::string error;
    constexpr int kNeckLace = 10, kHead = 0, kWeapon = 5;
    constexpr int kMedal = 10100001, kWarriorHelmet = 10040050, kMageCrown = 10040051, kPotion = 50000000;
    {
        ItemStore store;
        ASSERT_TRUE(store.Load(std::string(ORRIN_BINARY_DIR) + "/resources", &error)) << error;
        ASSERT_NE(store.Definition(kMedal), nullptr);
        ASSERT_EQ(store.Definition(kMedal)->m_equipment, 10)
            << "the sample medal carries the second necklace code";
    }
    struct Case {
        const char* name;
        int item;  // 0: an empty cell
        int part;
        int level;
        int refusal;  // 0: worn
    };
    const Case cases[] = {
        {"a medal on the necklace part", kMedal, kNeckLace, 1, 0},
        {"a medal on the head", kMedal, kHead, 1, ItemStore::kWrongPart},
        {"a sword on the necklace part", 10010004, kNeckLace, 1, ItemStore::kWrongPart},
        {"a warrior's helmet of level 50 at level 1", kWarriorHelmet, kHead, 1, ItemStore::kLevelTooLow},
        {"a warrior's helmet of level 50 at level 50", kWarriorHelmet, kHead, 50, 0},
        {"a mage's crown on a warrior", kMageCrown, kHead, 50, ItemStore::kWrongCareer},
        {"a potion on the head", kPotion, kHead, 50, ItemStore::kNotWearable},
        {"an empty cell", 0, kWeapon, 50, ItemStore::kNotWearable},
    };
    for (const Case& c : cases) {
        // A new store for each row keeps a piece worn in one row from counting in the next.
        ItemStore fresh;
        ASSERT_TRUE(fresh.Load(std::string(ORRIN_BINARY_DIR) + "/resources", &error)) << error;
        constexpr int kWarrior = 1, kMale = 1;
        // The career and sex stay fixed and only the level varies by row, so the crown is refused
        // for its career although level 50 is given.
        fresh.SetWearer([&c](std::int64_t) { return ItemStore::Wearer{kWarrior, kMale, c.level}; });
        // Cell 40 stands for the empty cell; a row with an item replaces it by the cell the item
        // was put into.
        int cell = 40;
        if (c.item != 0) {
            ASSERT_FALSE(fresh.Add(kRole, c.item, 1).empty()) << c.name;
            for (const auto& [slot, item] : fresh.Of(kRole).bag)
                if (item.item_id() == c.item)
                    cell = slot;
        }
        // A new role already wears its weapon, so a refusal is checked against this count and not
        // against zero.
        const auto wornBefore = fresh.Of(kRole).worn.size();
        ProtoNetWorkMessage::c2gs_equip_item wear;
        wear.set_index(cell);
        wear.set_part(c.part);
        Sent sent;
        fresh.Handle(kRole, static_cast<int>(GameCode::cmd_c2gs_equip_item), Body(wear), sent.send());
        const auto worn = fresh.Of(kRole).worn.find(c.part);
        // Finding the part filled is not enough. In the empty-cell row part 5 still holds the
        // starting weapon, whose id differs from the row's 0, so it does not count as worn.
        const bool isWorn = worn != fresh.Of(kRole).worn.end() && worn->second.item_id() == c.item;
        EXPECT_EQ(isWorn, c.refusal == 0) << c.name;
        if (c.refusal == 0) {
            EXPECT_EQ(sent.ids(), std::vector<int>{17006}) << c.name;
            continue;
        }
        EXPECT_EQ(fresh.Of(kRole).worn.size(), wornBefore) << c.name;
        ASSERT_EQ(sent.ids(), std::vector<int>{15007}) << c.name;
        // The refusal travels as one argument holding a text id, with code 0, so the reason is
        // read from language_id.
        ProtoNetWorkMessage::gs2c_chat_system tip;
        ASSERT_TRUE(tip.ParseFromString(sent.frames[0].second)) << c.name;
        EXPECT_EQ(tip.display_type(), 1) << c.name << ": a floating line";
        EXPECT_EQ(tip.code(), 0) << c.name;
        ASSERT_EQ(tip.args_size(), 1) << c.name;
        EXPECT_EQ(tip.args(0).language_id(), c.refusal) << c.name;
    }
}

// A piece carries its equipment row's base attributes (the tips' 基础属性), and the worn ones add
// up to the combat power the HUD reads: a better sword worn raises it.
TEST(ItemStoreTest, PiecesCarryTheirBaseAttributes_TheWornOnesRaiseTheCombatPower) {
    ItemStore store;
    std::string error;
    ASSERT_TRUE(store.Load(std::string(ORRIN_BINARY_DIR) + "/resources", &error)) << error;
    // This refers to the piece inside the store, not to a copy, so it is read only before another
    // weapon takes part 5.
    const ProtoNetWorkMessage::item_info& sword = store.Of(kRole).worn.at(5);
    ASSERT_EQ(sword.item_id(), ItemStore::kStartWeapon);
    // Every new role wears it, so no career may be barred from it: a mage's tips would print
    // their own weapon's 职业 row in red.
    ASSERT_NE(store.Definition(ItemStore::kStartWeapon), nullptr);
    EXPECT_EQ(store.Definition(ItemStore::kStartWeapon)->m_usecareer, 0);
    // Keyed by attribute id, so the order of the lines in the piece does not matter.
    std::map<int, int> based;
    for (const auto& line : sword.based())
        based[line.id()] = line.value();
    EXPECT_EQ(based, (std::map<int, int>{{6, 2}, {7, 5}})) << "the wooden sword's attack, 2-5";

    ProtoNetWorkMessage::gs2c_player_property property;
    DevServer::CharacterServer::FillProperty(1, 1, property);
    // Copied before the worn attributes are added: it is the baseline for the comparisons and the
    // clean start for the second sword.
    const ProtoNetWorkMessage::gs2c_player_property bare = property;
    DevServer::CombatPower::AddWorn(store.WornBase(kRole), property);
    // The 5 is the value of the wooden sword's attribute 7, its upper attack.
    EXPECT_EQ(property.phy_attack_top(), bare.phy_attack_top() + 5);
    const int wooden = DevServer::CombatPower::Of(property, store.WornBase(kRole));
    EXPECT_GT(wooden, DevServer::CombatPower::Of(bare, {}));

    ASSERT_FALSE(store.Add(kRole, 10010004, 1).empty());
    // The starting goods leave cell 1 as the first free one, and the request below names that
    // cell, so this must hold first.
    ASSERT_EQ(store.Of(kRole).bag.at(1).item_id(), 10010004);
    ProtoNetWorkMessage::c2gs_equip_item wear;
    wear.set_index(1);
    wear.set_part(5);
    Sent sent;
    ASSERT_TRUE(
        store.Handle(kRole, static_cast<int>(GameCode::cmd_c2gs_equip_item), Body(wear), sent.send()));
    ASSERT_EQ(store.Of(kRole).worn.at(5).item_id(), 10010004);
    // Starts from the bare record again; adding to property would count the wooden sword as well
    // as the new one.
    ProtoNetWorkMessage::gs2c_player_property better = bare;
    DevServer::CombatPower::AddWorn(store.WornBase(kRole), better);
    EXPECT_GT(DevServer::CombatPower::Of(better, store.WornBase(kRole)), wooden);
    // The fight update carries the record's attributes and its power.
    better.set_fight(DevServer::CombatPower::Of(better, store.WornBase(kRole)));
    const auto update = DevServer::CombatPower::Update(better);
    EXPECT_EQ(update.fight(), better.fight());
    EXPECT_EQ(update.phy_attack_top(), better.phy_attack_top());
    EXPECT_EQ(update.hit(), better.hit());
}

}  // namespace

namespace {

// Money items granted go into the purse their id stands for: the coin items into the bound coins
// the bag reads as 金币, the ingot items into the ingots and bound ingots; the goods into the bag.
TEST(ItemStoreTest, MoneyItemsGranted_GoIntoThePursesTheBagShows) {
    ItemStore store;
    std::string error;
    ASSERT_TRUE(store.Load(std::string(ORRIN_BINARY_DIR) + "/resources", &error)) << error;
    // Read before the grant, to show that this purse stays as it was.
    const std::int64_t coins = store.Money(kRole, ItemStore::kCoins);
    Sent sent;
    // One grant mixes three money items with goods, so a single call has to sort them into purses
    // and bag.
    ASSERT_TRUE(
        store.Grant(kRole, {{80000001, 2000}, {80000010, 30}, {80000011, 40}, {10001, 2}}, 1, sent.send()));
    EXPECT_EQ(store.Money(kRole, ItemStore::kBindCoins), 2000);
    EXPECT_EQ(store.Money(kRole, ItemStore::kCoins), coins) << "the coin the bag does not show is not paid";
    EXPECT_EQ(store.Money(kRole, ItemStore::kIngots), ItemStore::kStartIngots + 30);
    EXPECT_EQ(store.Money(kRole, ItemStore::kBindIngots), 40);
    EXPECT_EQ(store.BagCount(kRole, 10001), 2);
    // The pushes carry the new balance and not the amount granted: 30 ingots arrive as the
    // starting ingots plus 30. The goods add no push of this kind, so exactly three are expected,
    // in the order of the grant.
    std::vector<std::pair<int, std::int64_t>> changed;
    for (const auto& [id, body] : sent.frames)
        if (id == static_cast<int>(GameCode::cmd_gs2c_money_changed)) {
            ProtoNetWorkMessage::gs2c_money_changed m;
            ASSERT_TRUE(m.ParseFromString(body));
            changed.emplace_back(m.money_type(), m.money_value());
        }
    EXPECT_EQ(changed,
              (std::vector<std::pair<int, std::int64_t>>{{ItemStore::kBindCoins, 2000},
                                                         {ItemStore::kIngots, ItemStore::kStartIngots + 30},
                                                         {ItemStore::kBindIngots, 40}}));
}

}  // namespace

namespace {

// The bag's further cells cost their step's ingots below its level: with too few the cells stay
// shut and the player reads why; with every cell open the answer says so and nothing is taken.
TEST(ItemStoreTest, BagCellsOpenAtTheirStepsPrice_ARefusalSaysWhy) {
    ItemStore store;
    int level = 1;
    // The callback reads level by reference, so raising the variable later changes the wearer
    // without setting the callback again.
    store.SetWearer([&](std::int64_t) {
        return std::optional<ItemStore::Wearer>{ItemStore::Wearer{1, 0, level}};
    });
    // Step 0 costs 10 ingots, step 1 costs 20, and so on; each is free from level 10.
    store.SetBagStepPrice([](int step) {
        return std::optional<ItemStore::BagStepPrice>{{10 * (step + 1), 10}};
    });
    const auto open = [&](Sent& sent) {
        store.Handle(kRole, static_cast<int>(GameCode::cmd_c2gs_open_bag), "", sent.send());
    };
    // Gives the text id only when the refusal is the single frame sent; any other answer gives 0,
    // so a refusal that came with another push would fail the comparison.
    const auto refusal = [](const Sent& sent) {
        ProtoNetWorkMessage::gs2c_chat_system tip;
        if (sent.frames.size() != 1 || sent.frames[0].first != 15007 ||
            !tip.ParseFromString(sent.frames[0].second) || tip.args_size() != 1)
            return 0;
        return tip.args(0).language_id();
    };

    store.SetMoney(kRole, ItemStore::kIngots, 15);
    Sent paid;
    open(paid);  // step 0: 10 of the 15
    // A paid opening sends a 16015 ahead of the 16019; the free ones below send the 16019 alone.
    EXPECT_EQ(paid.ids(), (std::vector<int>{16015, 16019}));
    EXPECT_EQ(store.Money(kRole, ItemStore::kIngots), 5);
    Sent tooFew;
    open(tooFew);  // step 1: 20, the role holds 5
    EXPECT_EQ(refusal(tooFew), ItemStore::kBagNoIngotsText);
    EXPECT_EQ(store.Money(kRole, ItemStore::kIngots), 5);
    // At level 10 the same step that was refused for want of ingots opens for nothing.
    level = 10;
    // The paid opening took the bag from 50 to 55 cells and the refused one added none. Each free
    // one adds 5, so the loop ends with the bag at its maximum.
    for (int cells = 55; cells < ItemStore::kMaxGrids; cells += 5) {
        Sent free;
        open(free);
        EXPECT_EQ(free.ids(), (std::vector<int>{16019})) << cells;
    }
    Sent full;
    open(full);
    EXPECT_EQ(refusal(full), ItemStore::kBagAllOpenText);
    EXPECT_EQ(store.Money(kRole, ItemStore::kIngots), 5);
    // The count of cells is read from the entry property, which shows that the openings were kept
    // with the role.
    ProtoNetWorkMessage::gs2c_player_property property;
    store.FillProperty(kRole, property);
    EXPECT_EQ(property.grid_num(), ItemStore::kMaxGrids);
}

}  // namespace
