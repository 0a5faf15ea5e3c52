/*
 * Checks what the item, PK-mode and chat helpers send to the server, and what they show or log
 * when they refuse. The fixture connects the game connection to a local peer and collects the
 * NewMessage texts; a test then calls a helper and parses the frames it reads back. Frames pile up
 * until Clear is called, so an expected count covers everything sent since then. Item ordering is
 * checked from return values alone, and the delayed request runs on a fixture that has only a
 * world to step.
 */
#include "HelpersTestSupport.h"

#include "activity/operate/OperateActivityMgr.h"
#include "boss/TianFuBossManager.h"
#include "config/ItemDefManager.h"
#include "config/TableWriter.h"
#include "config/tables/GlobalTunables.h"
#include "core/GameGlobalData.h"
#include "helpers/GameHelpers.h"
#include "platform/SceneObject.h"
#include "platform/TestWorld.h"
#include "protocol/block_12xxx.pb.h"
#include "protocol/block_16xxx.pb.h"
#include "protocol/block_17xxx.pb.h"
#include "social/SMSManager.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "world/player/PlayerData.h"
#include "world/scene/SceneHelper.h"

namespace {

using ProtoNetWorkMessage::GameCode;

// In these tests a sellValue of 0 makes a stack unsellable; type 3 can be decomposed and type 4
// cannot. The name is built from the id because the refusal logs quote it: id 6 appears as item6.
std::shared_ptr<Item> Stack(int itemId, int pos, int number, int sellValue, int type = 3) {
    auto item = std::make_shared<Item>();
    item->m_ItemID = itemId;
    item->m_packagePos = pos;
    item->m_count = std::make_shared<Counter>(number);
    item->m_sellPrice = sellValue;
    item->m_ItemType = static_cast<eItemType>(type);
    item->m_name = "item" + std::to_string(itemId);
    return item;
}

class ItemRequestsTest : public HelpersTest {
protected:
    void SetUp() override {
        HelpersTest::SetUp();
        sent.emplace();  // after the singletons were reset, so it is the game connection in use
        ASSERT_TRUE(sent->connected());
        ItemDef vipOnly;
        vipOnly.m_id = 2001;
        vipOnly.m_vipLimit = 3;
        // The definition is written to bytes and loaded back through the manager. It is the only
        // item row the fixture loads, so ids such as 1000 have none.
        TableWriter w;
        vipOnly.SavePublicData(w);
        ItemDefManagerInstance::instance().LoadBytes(w.Take());
        UIEM::instance().AddEvent<std::string>(UIEventEnum::NewMessage, this, nullptr,
                                               [this](const std::string& t) { messages.push_back(t); });
    }
    void TearDown() override {
        // The handler captures the fixture, so it must be gone before the fixture is destroyed.
        UIEM::instance().RemoveEvent<std::string>(UIEventEnum::NewMessage, this, nullptr);
        // This is a static that the tests change, so it is put back by hand and the next test does
        // not inherit a map type.
        SceneHelper::s_currentMapType = Map_Type::Map_Type_None;
        HelpersTest::TearDown();
    }
    // Empty until SetUp has reset the singletons. It is destroyed with the fixture, after
    // TearDown, and its shared pointer keeps the connection alive until then.
    std::optional<SentFrames> sent;
    std::vector<std::string> messages;
};

TEST_F(ItemRequestsTest, UseItem_RefusalsAndTheTypeOnlyWhenAsked) {
    {
        // The energy ceiling is a tunable the manager reads when it is made.
        ConstDefineDef row;
        row.m_id = 127;
        row.m_value_int = 5;
        TableWriter w;
        row.SavePublicData(w);
        ConstDefineDefManagerInstance::instance().LoadBytes(w.Take());
        // Dropping the manager makes the next instance() build a new one, which then reads the
        // ceiling of 5 from the row just loaded. An energy equal to the ceiling already counts as
        // full.
        TianFuBossManager::instance().Destroy();
    }
    TianFuBossManager::instance().set_MyEnergy(5);
    struct Case {
        int itemId;
        Map_Type map;
        int vip;
        const char* message;  // nullptr: nothing shown
        bool sends;
    };
    const Case cases[] = {
        {8308059, Map_Type::World_Map, 0, "1011434", false},  // talent-boss energy already full
        {1000, Map_Type::FightLand, 9, nullptr, false},       // no item use on fight-land maps
        {2001, Map_Type::World_Map, 2, "8808026", false},     // VIP level below the item's limit
        {1000, Map_Type::World_Map, 9, nullptr, false},       // no item row: nothing to check it by
        {2001, Map_Type::World_Map, 3, nullptr, true},
    };
    // Messages are cleared for each case but frames are not. The counts hold because only the last
    // case sends; a sending case placed earlier would raise the count of every case after it.
    for (const Case& c : cases) {
        messages.clear();
        SceneHelper::s_currentMapType = c.map;
        GameGlobalData::instance().playerData().m_vipLevel = c.vip;
        // The stack's position 7 becomes the index and the 2 becomes the number. With the last
        // argument false, the 9 is not sent and type stays 0. A VIP level of 3 meets the limit of
        // 3, so the limit itself is allowed.
        GameHelpers::SendUseItemMsg(*Stack(c.itemId, 7, 1, 0), 2, 9, false);
        EXPECT_EQ(messages, c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{})
            << c.itemId;
        EXPECT_EQ(sent->Frames().size(), c.sends ? 1u : 0u) << c.itemId;
    }
    const auto use = sent->Only<ProtoNetWorkMessage::c2gs_use_item>(16009);
    EXPECT_EQ(use.index(), 7);
    EXPECT_EQ(use.num(), 2);
    EXPECT_EQ(use.item_data_id(), 2001);
    EXPECT_EQ(use.type(), 0);  // not asked for
}

TEST_F(ItemRequestsTest, SellSkipsUnsellableStacks_DecomposeDropsTheWholeList) {
    // Stack 1 is logged and skipped, the null entry is skipped, and stack 2 alone goes into the
    // request. The list form sends a frame even if nothing is left in it, while the single-item
    // form below sends none.
    GameHelpers::SellItems({Stack(1, 1, 4, 0), Stack(2, 2, 6, 10), nullptr});
    GameHelpers::SellItems({Stack(1, 1, 4, 0)});
    GameHelpers::SellItems(*Stack(3, 3, 9, 0), 1);  // a single unsellable stack sends nothing
    auto frames = sent->Frames();
    ASSERT_EQ(frames.size(), 2u);
    ProtoNetWorkMessage::c2gs_bag_sell_items sell;
    ASSERT_TRUE(sell.ParseFromString(frames[0].body));
    ASSERT_EQ(sell.sell_infos_size(), 1);
    EXPECT_EQ(sell.sell_infos(0).index(), 2);
    EXPECT_EQ(sell.sell_infos(0).num(), 6);  // the whole stack
    ASSERT_TRUE(sell.ParseFromString(frames[1].body));
    EXPECT_EQ(frames[1].id, 16010);
    EXPECT_EQ(sell.sell_infos_size(), 0);  // every stack unsellable: still sent, empty
    EXPECT_TRUE(Engine::Log::Contains("异常出售![item1]"));
    EXPECT_TRUE(Engine::Log::Contains("异常出售![item3]"));

    sent->Clear();
    // Stack 5 could be decomposed on its own, as the next call shows, but the type 4 stack beside
    // it stops the whole request.
    GameHelpers::DecomposeItems({Stack(5, 1, 1, 0), Stack(6, 2, 1, 0, 4)});
    EXPECT_TRUE(sent->Frames().empty());
    EXPECT_TRUE(Engine::Log::Contains("分解异常(分解不能分解的物品)![item6]"));
    GameHelpers::DecomposeItems({Stack(5, 1, 1, 0), Stack(7, 4, 1, 0)});
    const auto dec = sent->Only<ProtoNetWorkMessage::c2gs_equip_decompose>(17009);
    ASSERT_EQ(dec.decompose_infos_size(), 2);  // the refused list left nothing behind
    EXPECT_EQ(dec.decompose_infos(1).index(), 4);
    EXPECT_EQ(dec.decompose_infos(1).item_data_id(), 7);
}

TEST_F(ItemRequestsTest, PkModeChangeOnlyWhenDifferent) {
    GameGlobalData::instance().playerData().m_info.m_pkState = static_cast<int>(PK_Model::Peace_Model);
    GameHelpers::SendChangeState(PK_Model::Peace_Model);
    EXPECT_TRUE(sent->Frames().empty());
    GameHelpers::SendChangeState(PK_Model::All_Model);
    // The frame count must be exactly 1, so this also confirms that asking for the current mode
    // sent nothing. All_Model travels as the number 4.
    EXPECT_EQ(sent->Only<ProtoNetWorkMessage::c2gs_change_pk_state>(12035).pk_state(), 4);
}

TEST_F(ItemRequestsTest, WeightOrdering_WornFirstThenQualityThenLowerParts) {
    auto worn = Stack(1, 1, 1, 0);
    worn->m_ID = 77;
    worn->m_quality = 1;
    // Being worn is what puts this item first: its quality of 1 would otherwise lose to the 5 of
    // the others.
    GameGlobalData::instance().playerData().m_equips.m_equips[3].m_Item = worn;
    auto gold = Stack(2, 2, 1, 0);
    gold->m_quality = 5;
    auto ring = Stack(3, 3, 1, 0);
    ring->m_quality = 5;
    ring->m_equipment = 2;
    auto boots = Stack(4, 4, 1, 0);
    boots->m_quality = 5;
    boots->m_equipment = 8;
    // A result of -1 puts the first argument ahead. Ring and boots share quality 5, so m_equipment
    // decides, and 2 comes before 8.
    EXPECT_EQ(GameHelpers::ItemComparisonByWeight(*worn, *gold), -1);
    EXPECT_EQ(GameHelpers::ItemComparisonByWeight(*gold, *worn), 1);
    EXPECT_EQ(GameHelpers::ItemComparisonByWeight(*ring, *boots), -1);
    EXPECT_EQ(GameHelpers::ItemComparisonByWeight(*gold, *gold), 1);  // never "equal"
    EXPECT_EQ(GameHelpers::instance().equipNum(), std::vector<std::int64_t>{77});
}

TEST_F(ItemRequestsTest, ChatPostsHonourTheGuildLineSwitch) {
    GameHelpers::SendSystemMsg("sys");
    GameHelpers::SendFactionMsg("guild");
    // From here on guild posts are dropped before they are stored, so the guild list stays at one
    // entry. Posts of both kinds are kept locally and send no frame.
    UIManager::instance().AddKeyToDontShowAgain("ChatPingBiCunQu");
    GameHelpers::SendFactionMsg("muted");
    const SMSManager& store = SMSManager::instance();
    ASSERT_EQ(store.m_system_data.size(), 1u);
    ASSERT_EQ(store.m_hanghui_data.size(), 1u);
    EXPECT_EQ(store.m_system_data[0]->m_text, "sys");
    EXPECT_EQ(store.m_hanghui_data[0]->m_text, "guild");
    EXPECT_TRUE(sent->Frames().empty());
}

// Derives from the plain test class, so the singletons are not reset and no clock is pinned here;
// the routine's time comes from the steps given to world.
class DelayedRequestTest : public ::testing::Test {
protected:
    Engine::TestWorld world;
};

// A behaviour to run routines on.
class Runner : public Engine::Behaviour {};

TEST_F(DelayedRequestTest, DelayReq_SetsTheFlagAfterFourTenthsOfASecond) {
    Runner* runner = Engine::SceneObject::Create("runner")->AddComponent<Runner>();
    (void)runner->StartRoutine(GameHelpers::delayReq());
    world.Step(11, 0.03f);  // 0.33 s
    EXPECT_FALSE(OperateActivityMgr::instance().m_goldDrawReq);
    // Fourteen steps make 0.42 s, the first multiple of 0.03 s past 0.4, since thirteen would give
    // only 0.39 s.
    world.Step(3, 0.03f);
    EXPECT_TRUE(OperateActivityMgr::instance().m_goldDrawReq);
}

}  // namespace
