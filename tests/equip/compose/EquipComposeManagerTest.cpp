/*
 * Checks how the compose manager turns the server's list of entries into tabs and lists, what it
 * tests before a compose request goes out, and how reply codes come out as texts. SetUp loads
 * small tab, entry and item tables, Receive hands a compose list to the manager, and a test then
 * reads the manager's fields or sends a compose through Sent and reads back the outgoing message.
 * The manager and the tables are singletons, and the tables must be loaded before Receive, because
 * the received ids are looked up in them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../EquipTestSupport.h"
#include "config/ItemDefManager.h"
#include "config/TableWriter.h"
#include "config/tables/Enhancement.h"
#include "config/tables/Items.h"
#include "equip/compose/ComposeProcessers.h"
#include "equip/compose/EquipComposeManager.h"
#include "protocol/block_321xx.pb.h"

namespace {

using ComposeType = EquipComposeManager::ComposeType;
using NetWorkMessage::Processergs2c_get_compose_item;

constexpr int kPiece = 500;
constexpr int kMaterial = 600;

class ComposeStateTest : public EquipTest {
protected:
    void SetUp() override {
        EquipTest::SetUp();
        Text(1011664, "too few");
        Text(1011534, "strengthened copy");
        Text(8878614, "god-cast copy");
        TableWriter tabs;
        // Tab id and compose type are different numbers: tab 1 holds type 2 and tab 2 holds type
        // 1, so mixing them up shows in the tests.
        for (const auto& [id, type] : {std::pair{1, 2}, std::pair{2, 1}, std::pair{3, 3}}) {
            EcomposeDef row;
            row.m_id = id;
            row.m_type = type;
            row.SavePublicData(tabs);
        }
        EcomposeDefManagerInstance::instance().LoadBytes(tabs.Take());
        TableWriter entries;
        // id, type, show type, consume, career
        const std::tuple<int, int, int, const char*, int> rows[] = {
            {10, 2, 1, "600,3,-1", 0}, {11, 2, 1, "", 2},         {12, 2, 2, "", 0},
            {20, 1, 5, "", 0},         {30, 3, 7, "600,1,-1", 0}, {40, 4, 8, "2,100", 0}};
        for (const auto& [id, type, show, consume, career] : rows) {
            Equip_composeDef row;
            row.m_id = id;
            row.m_type = type;
            row.m_showtype = show;
            row.m_consume = consume;
            row.m_career = career;
            row.SavePublicData(entries);
        }
        Equip_composeDefManagerInstance::instance().LoadBytes(entries.Take());
        TableWriter items;
        for (int id : {kPiece, kMaterial}) {
            ItemDef def;
            def.m_id = id;
            def.m_type = id == kPiece ? 3 : 3;
            def.m_overlaycnt = id == kMaterial ? 1 : 1;
            def.m_usesex = 2;
            def.SavePublicData(items);
        }
        ItemDefManagerInstance::instance().LoadBytes(items.Take());
        // Career 1 admits the entries of career 0 but not entry 11, whose career is 2.
        Player().m_info.m_career = 1;
    }
    static void Receive(std::vector<std::pair<int, int>> records) {
        ProtoNetWorkMessage::gs2c_receive_compose_data msg;
        for (const auto& [bid, sid] : records) {
            auto* r = msg.add_ids();
            r->set_bid(bid);
            r->set_sid(sid);
        }
        EquipComposeManager::instance().ReceiveComposeData(msg);
    }
    static std::vector<int> Ids(const std::vector<const Equip_composeDef*>& list) {
        std::vector<int> ids;
        for (const auto* e : list)
            ids.push_back(e->m_id);
        return ids;
    }
    static const Equip_composeDef& Entry(int id) {
        return *Equip_composeDefManagerInstance::instance().GetDataByID(id);
    }
    // The positions a compose sent, or none when nothing went out.
    std::optional<std::vector<int>> Sent(int entry, const std::vector<std::shared_ptr<Item>>* items,
                                         int need) {
        // Has to stand ahead of the send, since the outgoing frames are read from it afterwards.
        SentFrames sent;
        EXPECT_TRUE(sent.connected());
        EquipComposeManager::instance().SendGetComposeItem(Entry(entry), items, need);
        const auto frames = sent.Frames();
        // Nothing sent gives nullopt, while a frame without positions gives an empty vector. That
        // is how a test tells a refused compose from one that sends its id alone.
        if (frames.empty())
            return std::nullopt;
        ProtoNetWorkMessage::c2gs_get_compose_item msg;
        EXPECT_TRUE(msg.ParseFromString(frames.back().body));
        EXPECT_EQ(msg.id(), entry);
        return std::vector<int>(msg.itemid().begin(), msg.itemid().end());
    }
};

TEST_F(ComposeStateTest, Answer_EntriesBySidAndOneTabPerBid) {
    EquipComposeManager& manager = EquipComposeManager::instance();
    // Sid 99 has no entry row and drops out, while sid 30 stays listed although its bid 9 has no
    // tab. Going up by sid meets bid 1 first, at 10, and bid 2 only at 20, so tab 1 leads although
    // bid 2 came first in the message.
    Receive({{2, 20}, {1, 12}, {1, 11}, {1, 10}, {9, 30}, {1, 99}});
    EXPECT_EQ(Ids(manager.m_ComposeSList), (std::vector<int>{10, 11, 12, 20, 30}));
    ASSERT_EQ(manager.m_EcomposedefList.size(), 2u) << "a repeated bid is one tab; bid 9 has no row";
    EXPECT_EQ(manager.m_EcomposedefList[0]->m_id, 1) << "tabs in the order met along ascending sid";
    EXPECT_EQ(manager.m_CurrentComposeType, ComposeType::ItemCompose);
    Receive({{2, 20}});
    EXPECT_EQ(manager.m_CurrentComposeType, ComposeType::ItemCompose)
        << "only a None kind takes the first tab's";
    // SetUp loads no text for this id, so the message is the number itself.
    Receive({});
    EXPECT_EQ(messages.back(), "1011580");
}

TEST_F(ComposeStateTest, Tab_OneEntryPerShowTypeAndCareerFilter) {
    EquipComposeManager& manager = EquipComposeManager::instance();
    Receive({{1, 10}, {1, 11}, {1, 12}});
    const EcomposeDef& tab = *manager.m_EcomposedefList[0];
    // No entry has show type 9, so the selection falls back to 1. Entries 10 and 11 share show
    // type 1 and give one line; entry 12 gives the other.
    manager.mCurrentShowType = 9;
    EXPECT_EQ(Ids(manager.GetShowListData(tab)), (std::vector<int>{10, 12}));
    EXPECT_EQ(manager.mCurrentShowType, 1);
    manager.mCurrentShowType = 2;
    // With this flag set the call keeps the preset 2 instead of choosing again, and it clears the
    // flag, so the next call chooses as usual.
    manager.m_isFourPower = true;
    manager.GetShowListData(tab);
    EXPECT_EQ(manager.mCurrentShowType, 2) << "the preset show type survives one selection";
    EXPECT_FALSE(manager.m_isFourPower);
    EXPECT_EQ(Ids(manager.GetEquipComposeDataByShowType(1, 2)), std::vector<int>{10})
        << "entry 11 is a mage's";
}

TEST_F(ComposeStateTest, Compose_ChecksByKind) {
    Receive({{1, 10}, {2, 20}, {3, 30}});
    auto stack = [](int slot, int count) {
        auto item = std::make_shared<Item>(kMaterial, count);
        item->set_PackagePos(slot);
        return item;
    };
    // Entry 10 consumes three of item 600. Two stacks of 2 cover that and both positions are sent;
    // a single stack of 2 falls short.
    const std::vector<std::shared_ptr<Item>> twoStacks{stack(4, 2), stack(9, 2)};
    EXPECT_EQ(Sent(10, &twoStacks, 3), (std::vector<int>{4, 9})) << "kind 2 sums the stacks";
    const std::vector<std::shared_ptr<Item>> oneStack{stack(4, 2)};
    EXPECT_EQ(Sent(10, &oneStack, 3), std::nullopt);
    EXPECT_EQ(messages.back(), "too few");
    EXPECT_EQ(Sent(10, nullptr, 0), std::vector<int>{}) << "the tips' action sends the id alone";
}

TEST_F(ComposeStateTest, EquipmentCompose_TakesPlainPiecesFirst) {
    Receive({{2, 20}});
    std::vector<std::shared_ptr<Item>> pieces;
    for (int slot = 0; slot < 5; ++slot) {
        auto piece = Bag(Record(100 + slot, kPiece, slot));
        pieces.push_back(piece);
    }
    // Slot 0 is strengthened and slot 2 holds a stone, so the pieces sent are those in slots 1, 3
    // and 4 rather than the first three given.
    pieces[0]->SetStrongLevel(3);
    pieces[2]->m_stones = {{1, 2, 9001, 0}};
    EXPECT_EQ(Sent(20, &pieces, 3), (std::vector<int>{1, 3, 4}));
    pieces.resize(2);
    EXPECT_EQ(Sent(20, &pieces, 3), std::nullopt);
    EXPECT_EQ(messages.back(), "too few");
}

TEST_F(ComposeStateTest, ItemSplit_RefusedWhileACopyOfTheMaterialIsEnhanced) {
    Receive({{3, 30}});
    auto copy = Bag(Record(300, kMaterial, 7));
    // Entry 30 consumes the same item 600 as this copy. The god-cast level alone is enough for a
    // refusal; at the second try both levels are raised.
    copy->set_GodCastLevel(1);
    EXPECT_EQ(Sent(30, nullptr, 0), std::nullopt) << "the whole bag is scanned, not only the chosen items";
    copy->SetStrongLevel(1);
    EXPECT_EQ(Sent(30, nullptr, 0), std::nullopt);
    EXPECT_EQ(messages.size(), 0u) << "the refusals are notices, not floating texts";
}

TEST_F(ComposeStateTest, Reply_CodesToTexts) {
    EquipComposeManager& manager = EquipComposeManager::instance();
    int refreshes = 0;
    // The listener counts into a local variable, so it must be removed before the test returns.
    UIEM::instance().AddEvent<>(UIEventEnum::EquipComposeRefresh, this, nullptr, [&] { ++refreshes; });
    const std::pair<int, const char*> cases[] = {
        {0, "[ff0000]物品不足[-]"}, {3, "该兑换条目不存在"}, {7, nullptr}, {1, nullptr}};
    // Codes 0 and 3 have a text, 7 and 1 have none. Messages are cleared for each code so that one
    // text cannot pass for the next, while the refresh count runs over all four and must end at 1.
    for (const auto& [code, text] : cases) {
        messages.clear();
        ProtoNetWorkMessage::gs2c_get_compose_item reply;
        reply.set_ret_code(code);
        Deliver<Processergs2c_get_compose_item>(reply);
        EXPECT_EQ(messages, text ? std::vector<std::string>{text} : std::vector<std::string>{}) << code;
    }
    EXPECT_EQ(refreshes, 1);
    EXPECT_TRUE(manager.m_requstCallBack);
    UIEM::instance().RemoveEvent<>(UIEventEnum::EquipComposeRefresh, this, nullptr);
}

}  // namespace
