/*
 * Feeds revenge notices to their network handler and checks which of them lead to a transfer
 * request. A notice passes through serialized bytes, the handler and the map checks before a frame
 * reaches the captured sender. The refused deliveries come first and share one check, so the
 * accepted one at the end starts with nothing sent.
 */
#include <gtest/gtest.h>

#include <string>

#include "config/TableWriter.h"
#include "config/tables/MapsWorld.h"
#include "core/GameGlobalData.h"
#include "core/MessageBase.h"
#include "growth/rings/UISpecialRingDataMgr.h"
#include "helpers/GameHelpers.h"
#include "helpers/HelpersTestSupport.h"
#include "platform/Log.h"
#include "platform/TestWorld.h"
#include "protocol/block_12xxx.pb.h"
#include "protocol/block_22xxx.pb.h"
#include "world/auto/AutoRealize.h"
#include "world/auto/RevengeArmyProcesser.h"
#include "world/player/PlayerData.h"
#include "world/scene/MapData.h"

namespace {

// Serializes the message and hands the bytes to a handler made by its builder, so parsing is
// tested along with processing. The handler is given back with Release, not delete.
void Deliver(const ProtoNetWorkMessage::gs2c_revenge_army& msg) {
    const std::string body = msg.SerializeAsString();
    MessageBase* h = NetWorkMessage::Processergs2c_revenge_army::GetBuilder()->Create();
    ASSERT_TRUE(h->Create(reinterpret_cast<const std::uint8_t*>(body.data()), body.size(), nullptr));
    h->process();
    h->Release();
}

TEST(RevengeArmyTest, FliesToTheEnemyUnlessAMapChangeRunsOrTheMapIsNoneOrClosed) {
    Engine::TestWorld world;
    Engine::Log::SetEcho(false);
    SentFrames sent;
    TableWriter maps;
    MapDef row;
    row.m_id = 1002;
    row.m_minLevel = 10;
    row.SavePublicData(maps);
    MapDefManagerInstance::instance().LoadBytes(maps.Take());
    UISpecialRingDataMgr::instance().HaveTransmit = true;
    MapData& map = GameGlobalData::instance().mapData();
    GameGlobalData::instance().playerData().m_info.m_level = 20;
    ProtoNetWorkMessage::gs2c_revenge_army msg;
    msg.set_player_id(77);
    msg.set_map_data_id(1002);
    msg.set_line_id(2);
    msg.set_x(1250000);
    msg.set_y(3000000);
    msg.set_triangle_index(41);

    // The flag must drop again before the next two deliveries, or they would be refused for this
    // reason instead of their own.
    map.set_m_isChangingMap(true);
    Deliver(msg);
    map.set_m_isChangingMap(false);
    ProtoNetWorkMessage::gs2c_revenge_army none = msg;
    none.set_map_data_id(0);
    Deliver(none);
    GameGlobalData::instance().playerData().m_info.m_level = 5;  // below the map's level
    Deliver(msg);
    EXPECT_TRUE(sent.Frames().empty());
    // A refused notice must not leave the changing flag raised, since that would block the
    // accepted delivery below.
    EXPECT_FALSE(map.m_isChangingMap());

    GameGlobalData::instance().playerData().m_info.m_level = 20;
    Deliver(msg);
    const auto request = sent.Only<ProtoNetWorkMessage::c2gs_pre_transfer_shoes>(12039);
    EXPECT_EQ(request.map_data_id(), 1002);
    EXPECT_EQ(request.line_id(), 2);
    EXPECT_EQ(request.x(), 1250000);
    EXPECT_EQ(request.y(), 3000000);
    EXPECT_EQ(request.z(), 0);
    EXPECT_EQ(request.use_type(), 5);
    // The triangle index of the notice travels as the use id: 41 in, 41 out.
    EXPECT_EQ(request.use_id(), 41);
    EXPECT_TRUE(map.m_isChangingMap());
    EXPECT_EQ(GameHelpers::instance().EnemyLines, 2);
    EXPECT_EQ(AutoRealize::instance().m_useType, eShoesUseType::EnemyLines);
    EXPECT_EQ(AutoRealize::instance().m_useId, 41);
}

}  // namespace
