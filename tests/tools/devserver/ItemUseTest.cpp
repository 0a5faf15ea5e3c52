#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "ItemStore.h"
#include "ItemUse.h"
#include "protocol/MessageId.h"
#include "protocol/block_12xxx.pb.h"
#include "protocol/block_15xxx.pb.h"
#include "protocol/block_16xxx.pb.h"
#include "protocol/block_29xxx.pb.h"

namespace {

using DevServer::ItemStore;
using DevServer::ItemUse;
using ProtoNetWorkMessage::GameCode;

constexpr std::int64_t kRole = 42;
// Sample-data items: an HP potion restoring 60, an exp ball full at 5000, a chest of two potions
// and a fly shoe.
constexpr int kPotion = 50000000;
constexpr int kExpBall = 47200001;
constexpr int kChest = 60000001;
constexpr int kShoe = 40000004;

class ItemUseTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        const std::string resources = std::string(ORRIN_BINARY_DIR) + "/resources";
        ASSERT_TRUE(items.Load(resources, &error)) << error;
        ASSERT_TRUE(use.Load(resources, &error)) << error;
        items.Of(kRole).bag.clear();
        effects.restore = [this](int hp, int mp) {
            healed.emplace_back(hp, mp);
            return std::make_pair(40 + hp, 10 + mp);
        };
        effects.addExp = [this](std::int64_t exp) { gained.push_back(exp); };
    }
    // Puts the items into the bag's first free cells; answers the cell.
    int Give(int itemId, int count) {
        ItemStore::Packages& p = items.Of(kRole);
        items.Add(kRole, itemId, count);
        for (const auto& [slot, item] : p.bag)
            if (item.item_id() == itemId)
                return slot;
        return -1;
    }
    bool Use(int slot, int itemId, int num) {
        ProtoNetWorkMessage::c2gs_use_item request;
        request.set_index(slot);
        request.set_num(num);
        request.set_item_data_id(itemId);
        return use.Handle(kRole, static_cast<int>(GameCode::cmd_c2gs_use_item), request.SerializeAsString(),
                          items, effects, [this](int id, const google::protobuf::Message& m) {
                              frames.emplace_back(id, m.SerializeAsString());
                          });
    }
    std::vector<int> Ids() const {
        std::vector<int> out;
        for (const auto& f : frames)
            out.push_back(f.first);
        return out;
    }
    // The refusals told: each a floating line's text, and nothing else sent.
    std::vector<int> Told() const {
        std::vector<int> out;
        for (const auto& [id, body] : frames) {
            ProtoNetWorkMessage::gs2c_chat_system tip;
            EXPECT_EQ(id, static_cast<int>(GameCode::cmd_gs2c_chat_system));
            if (tip.ParseFromString(body) && tip.display_type() == 1 && tip.args_size() == 1)
                out.push_back(tip.args(0).language_id());
        }
        return out;
    }
    template <class M>
    M At(std::size_t i) const {
        M m;
        EXPECT_TRUE(m.ParseFromString(frames.at(i).second));
        return m;
    }

    ItemStore items;
    ItemUse use;
    ItemUse::Effects effects;
    std::vector<std::pair<int, int>> healed;
    std::vector<std::int64_t> gained;
    std::vector<std::pair<int, std::string>> frames;
};

TEST_F(ItemUseTest, Potion_RestoresByItsRow_TheLastOneLeavesTheCell) {
    const int slot = Give(kPotion, 2);
    ASSERT_TRUE(Use(slot, kPotion, 1));
    ASSERT_EQ(Ids(), (std::vector<int>{16002, 12010}));
    EXPECT_EQ(At<ProtoNetWorkMessage::gs2c_item_change>(0).changes(0).value(), 1);
    const auto hp = At<ProtoNetWorkMessage::gs2c_player_single_property>(1);
    EXPECT_EQ(hp.type(), 6);
    EXPECT_EQ(hp.value(), 100);
    EXPECT_EQ(healed, (std::vector<std::pair<int, int>>{{60, 0}}));
    frames.clear();
    ASSERT_TRUE(Use(slot, kPotion, 1));
    EXPECT_EQ(Ids(), (std::vector<int>{16008, 12010}));
    EXPECT_TRUE(items.Of(kRole).bag.empty());
}

// The sample's small rebirth pill: 100 rebirth experience a piece, for the pieces used.
TEST_F(ItemUseTest, RebirthPill_GivesItsRebirthExperienceAPiece) {
    constexpr int kPill = 47300001;
    std::vector<std::int64_t> rebirth;
    effects.addZsExp = [&rebirth](std::int64_t exp) { rebirth.push_back(exp); };
    const int slot = Give(kPill, 5);
    ASSERT_TRUE(Use(slot, kPill, 3));
    EXPECT_EQ(rebirth, (std::vector<std::int64_t>{300}));
    EXPECT_TRUE(gained.empty()) << "no character experience";
    EXPECT_EQ(At<ProtoNetWorkMessage::gs2c_item_change>(0).changes(0).value(), 2);
}

// The sample's skill pill trains 10 a piece into the skill that takes it; with no skill short of
// its proficiency the pill stays in the bag.
TEST_F(ItemUseTest, SkillPill_TrainsTheSkillThatTakesIt_OrStaysInTheBag) {
    constexpr int kSkillPill = 47100009;
    std::vector<int> trained;
    bool room = true;
    effects.train = [&](int itemId, int amount, bool apply) {
        EXPECT_EQ(itemId, kSkillPill);
        if (room && apply)
            trained.push_back(amount);
        return room;
    };
    const int slot = Give(kSkillPill, 3);
    ASSERT_TRUE(Use(slot, kSkillPill, 2));
    EXPECT_EQ(trained, std::vector<int>{20});
    EXPECT_EQ(At<ProtoNetWorkMessage::gs2c_item_change>(0).changes(0).value(), 1);
    room = false;
    frames.clear();
    ASSERT_TRUE(Use(slot, kSkillPill, 1));
    EXPECT_EQ(Told(), std::vector<int>{1093310}) << "nothing spent, and the player reads why";
    EXPECT_EQ(items.Of(kRole).bag.at(slot).count(), 1);
}

TEST_F(ItemUseTest, ExpBallGivesItsExperience_ChestGivesItsContents) {
    const int ball = Give(kExpBall, 1);
    ASSERT_TRUE(Use(ball, kExpBall, 1));
    EXPECT_EQ(Ids(), (std::vector<int>{16008}));
    EXPECT_EQ(gained, (std::vector<std::int64_t>{5000}));

    frames.clear();
    Give(kPotion, 5);
    const int chest = Give(kChest, 3);
    ASSERT_TRUE(Use(chest, kChest, 1));
    // The chest's count, the potions onto their stack, the shoe into a new cell.
    ASSERT_EQ(Ids(), (std::vector<int>{16002, 16002, 16007}));
    EXPECT_EQ(At<ProtoNetWorkMessage::gs2c_item_change>(1).changes(0).value(), 7);
    EXPECT_EQ(At<ProtoNetWorkMessage::gs2c_bag_add_item>(2).add_item().item_id(), kShoe);
    EXPECT_EQ(items.BagCount(kRole, kChest), 2);
}

// Each refusal keeps the item where it was and tells the player why.
TEST_F(ItemUseTest, ARefusedUseKeepsTheItem_AndSaysWhy) {
    constexpr int kSkillBook = 20010001;
    const int potion = Give(kPotion, 3);
    const int book = Give(kSkillBook, 1);
    const int shoe = Give(kShoe, 2);
    struct Case {
        int slot, itemId, text;
    } cases[] = {
        {potion + 40, kPotion, 760033},  // an empty cell
        {potion, kChest, 760033},        // another item than the one in the cell
        {book, kSkillBook, 1093309},     // a use this server does not know: nothing to give
        {shoe, kShoe, 1093309},          // an item with no use
    };
    for (const Case& c : cases) {
        frames.clear();
        EXPECT_TRUE(Use(c.slot, c.itemId, 1));
        EXPECT_EQ(Told(), std::vector<int>{c.text}) << c.itemId << " in " << c.slot;
    }
    EXPECT_EQ(items.BagCount(kRole, kPotion), 3);
    EXPECT_EQ(items.BagCount(kRole, kSkillBook), 1);
    EXPECT_EQ(items.BagCount(kRole, kShoe), 2);
    EXPECT_TRUE(healed.empty());

    // A chest whose contents need more cells than the bag has left.
    ItemStore::Packages& p = items.Of(kRole);
    const int chest = Give(kChest, 1);
    for (int cell = 0; static_cast<int>(p.bag.size()) < p.grids; ++cell)
        if (!p.bag.count(cell))
            p.bag[cell] = items.NewPiece(10090001, cell);
    frames.clear();
    EXPECT_TRUE(Use(chest, kChest, 1));
    EXPECT_EQ(Told(), std::vector<int>{10071});
    EXPECT_EQ(items.BagCount(kRole, kChest), 1);
}

TEST_F(ItemUseTest, QuickKeysKeptWithTheRole_GuildWarehouseRequestsLeftToTheGuild) {
    const auto send = [this](int id, const google::protobuf::Message& m) {
        frames.emplace_back(id, m.SerializeAsString());
    };
    ProtoNetWorkMessage::c2gs_quick_item_change key;
    key.set_index(5);
    key.set_value(kPotion);
    EXPECT_TRUE(use.Handle(kRole, static_cast<int>(GameCode::cmd_c2gs_quick_item_change),
                           key.SerializeAsString(), items, effects, send));
    key.set_index(5);
    key.set_value(kShoe);
    use.Handle(kRole, static_cast<int>(GameCode::cmd_c2gs_quick_item_change), key.SerializeAsString(), items,
               effects, send);
    EXPECT_EQ(use.Keys(kRole), (ItemUse::QuickKeys{{5, kShoe}}));
    EXPECT_TRUE(use.Keys(kRole + 1).empty());
    EXPECT_TRUE(frames.empty());
    // The guild warehouse is the guild's.
    EXPECT_FALSE(
        use.Handle(kRole, static_cast<int>(GameCode::cmd_c2gs_store_league_item), "", items, effects, send));
    EXPECT_FALSE(use.Handle(kRole, static_cast<int>(GameCode::cmd_c2gs_bag_sort), "", items, effects, send));
}

}  // namespace
