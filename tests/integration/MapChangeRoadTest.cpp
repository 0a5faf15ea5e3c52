#include <gtest/gtest.h>

#include <string>

#include "DevServerProcess.h"
#include "ScriptedClient.h"
#include "app/net/MapServer.h"
#include "app/net/NetTestSupport.h"
#include "config/TableWriter.h"
#include "config/tables/MapsWorld.h"
#include "core/GameGlobalData.h"
#include "login/ChoiceRoleData.h"
#include "platform/Log.h"
#include "protocol/block_12xxx.pb.h"
#include "protocol/block_25xxx.pb.h"
#include "world/auto/AutoRealize.h"
#include "world/player/MainCharacter.h"
#include "world/player/PlayerData.h"
#include "world/scene/MapData.h"
#include "world/scene/SceneGroup.h"
#include "world/scene/SceneHelper.h"

namespace {

constexpr int kTown = 1001;
constexpr int kField = 1002;

// The client in this process against the local server: a role enters the town, then flies to the
// field map as the world map's confirmation does, and a change whose confirmation never comes
// ends in the time-out hint while the next one is accepted.
class MapChangeRoadTest : public NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        ASSERT_GT(server.gamePort(), 0);
        login = DevServer::ScriptedClient::LoginRoad(server.loginPort(), "traveller", "secret");
        ASSERT_EQ(login.retCode, 0);
        DevServer::ScriptedClient game;
        ASSERT_TRUE(game.Connect(server.gamePort()));
        ProtoNetWorkMessage::c2gs_login request;
        request.set_account_id(login.userId);
        request.set_sign(login.sign);
        game.Send(ProtoNetWorkMessage::GameCode::cmd_c2gs_login, request);
        ProtoNetWorkMessage::gs2c_login_ret roles;
        ASSERT_TRUE(game.Receive(ProtoNetWorkMessage::GameCode::cmd_gs2c_login_ret, roles));
        ProtoNetWorkMessage::c2gs_create_player create;
        create.set_name("Tramp");
        create.set_career(1);
        create.set_sex(1);
        game.Send(ProtoNetWorkMessage::GameCode::cmd_c2gs_create_player, create);
        ProtoNetWorkMessage::gs2c_create_player_ret created;
        ASSERT_TRUE(game.Receive(ProtoNetWorkMessage::GameCode::cmd_gs2c_create_player_ret, created));
        roleId = created.player().player_id();
        ASSERT_NE(roleId, 0);

        // The maps as the sample names them; their scenes are small stand-ins.
        TableWriter w;
        for (int id : {kTown, kField}) {
            MapDef def;
            def.m_id = id;
            def.m_type = 1;
            def.SavePublicData(w);
        }
        MapDefManagerInstance::instance().LoadBytes(w.Take());
        SceneGroupInstance::instance().Load(
            "<scenes><scene mapID=\"1001\" sceneName=\"Map_Town\"/><scene mapID=\"1002\" "
            "sceneName=\"Map_Field\"/></scenes>");
        for (const char* scene : {"Map_Town", "Map_Field"})
            world.WriteResource(
                std::string("Scenes/") + scene + ".xml",
                "<Scene><Object name=\"Main Camera\"><Camera main=\"true\"/></Object></Scene>");
    }

    static MapData& Map() { return GameGlobalData::instance().mapData(); }

    bool Arrived(int mapId, int count) {
        return Engine::Log::Count("arrived on map " + std::to_string(mapId)) >=
                   static_cast<std::size_t>(count) &&
               !SceneHelper::IsPreLoadingMap();
    }

    // What the world map's confirmation sends.
    static void FlyTo(int mapId, int x, int z) {
        AutoRealize::m_useType = eShoesUseType::None;
        Map().set_m_isChangingMap(true);
        ProtoNetWorkMessage::c2gs_pre_transfer_shoes msg;
        msg.set_map_data_id(mapId);
        msg.set_x(x);
        msg.set_y(z);
        msg.set_use_type(static_cast<int>(eShoesUseType::WorldMap));
        MapServer::instance().Send(&msg, ProtoNetWorkMessage::GameCode::cmd_c2gs_pre_transfer_shoes);
    }

    void EnterTown() {
        NetworkHelper::GameServiceConnection("127.0.0.1", server.gamePort());
        ASSERT_TRUE(FrameUntil([] { return MapServer::instance().IsConnected(); }));
        ProtoNetWorkMessage::c2gs_login gameLogin;
        gameLogin.set_account_id(login.userId);
        gameLogin.set_sign(login.sign);
        MapServer::instance().Send(&gameLogin, ProtoNetWorkMessage::GameCode::cmd_c2gs_login);
        ChoiceRoleData::instance().LoginPlayer(roleId);
        ASSERT_TRUE(FrameUntil([this] { return Arrived(kTown, 1); }, 600));
        EXPECT_EQ(server.CountSeen("recv game 25007"), 1);
        EXPECT_EQ(Map().m_mapID, kTown);
    }

    DevServerProcess server;
    DevServer::ScriptedClient::Choice login;
    std::int64_t roleId = 0;
};

TEST_F(MapChangeRoadTest, EnterTheTownThenFlyToTheField) {
    EnterTown();
    FlyTo(kField, 800000, 900000);
    ASSERT_TRUE(FrameUntil([this] { return Arrived(kField, 1); }, 600));
    EXPECT_EQ(server.CountSeen("recv game 12039"), 1);
    EXPECT_EQ(server.CountSeen("recv game 12041"), 1);
    EXPECT_EQ(Map().m_mapID, kField);
    ASSERT_NE(MainCharacter::instance(), nullptr);
    EXPECT_EQ(MainCharacter::instance()->transform()->position(), (Engine::Vector3{8, 0, 9}));
    EXPECT_EQ(Map().m_mapServerID, kField);
}

TEST_F(MapChangeRoadTest, WithheldConfirmation_TimeOutHintAt8s_NextChangeAccepted) {
    EnterTown();
    server.Command("withhold-change-map");
    server.WaitFor("ok withhold-change-map", 2000);
    FlyTo(kField, 0, 0);
    ASSERT_TRUE(FrameUntil([this] { return server.CountSeen("recv game 12041") == 1; }, 600));
    // The confirmation never comes: real time is the client's stepped clock.
    Frames(7.5f, 0.1f);
    EXPECT_TRUE(ui.hints.empty());
    Frames(0.7f, 0.1f);
    ASSERT_EQ(ui.hints.size(), 1u);
    EXPECT_EQ(ui.hints[0].textId, 902411);
    EXPECT_FALSE(SceneHelper::IsPreLoadingMap());

    FlyTo(kTown, 0, 0);
    ASSERT_TRUE(FrameUntil([this] { return Arrived(kTown, 2); }, 600));
    EXPECT_EQ(server.CountSeen("recv game 12041"), 2);
}

}  // namespace
