/*
 * Moves a role between two small maps and checks where the client believes it is. EnterTown logs
 * in and waits for the first arrival; after that a change is started either by FlyTo, which sends
 * the request itself, or by taps on the world map's windows. Progress is judged from two sides:
 * the client's log and map data, and the server's count of messages received. Both the log lines
 * and the server's counts add up over a test, so expected numbers include earlier changes.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <tuple>

#include "DevServerProcess.h"
#include "ScriptedClient.h"
#include "app/net/NetTestSupport.h"
#include "config/TableWriter.h"
#include "config/tables/MapsWorld.h"
#include "core/GameGlobalData.h"
#include "core/resources/ResourceSystem.h"
#include "growth/rings/UISpecialRingDataMgr.h"
#include "login/AutoLoginDriver.h"
#include "login/ChoiceRoleData.h"
#include "net/MapServer.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Prefab.h"
#include "platform/Resources.h"
#include "platform/Scenes.h"
#include "protocol/block_12xxx.pb.h"
#include "protocol/block_25xxx.pb.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/UICommonHint.h"
#include "world/auto/AutoRealize.h"
#include "world/auto/ClickCheck.h"
#include "world/player/MainCharacter.h"
#include "world/player/PlayerData.h"
#include "world/scene/MapCurrent.h"
#include "world/scene/MapData.h"
#include "world/scene/SceneGroup.h"
#include "world/scene/SceneHelper.h"
#include "world/scene/UIMap.h"
#include "world/scene/WorldMap.h"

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
        roleId = DevServer::ScriptedClient::FirstRole(server.gamePort(), login, "Tramp", 1, 1);
        ASSERT_NE(roleId, 0);

        // The maps as the sample names them; their scenes are small stand-ins.
        TableWriter w;
        // Both map rows go into one writer and are loaded together, and the scene group below ties
        // each id to its scene name: 1001 to Map_Town and 1002 to Map_Field.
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

    // Reads a file of the source tree's data directory whole. A file that can't be opened gives an
    // empty string, not an error.
    static std::string DataFile(const std::string& relative) {
        std::ifstream in(std::string(ORRIN_SOURCE_DIR) + "/data/" + relative);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    // The data pack's UI root and the windows of the world-map road; one icon for each map.
    void StartWindows() {
        // Each window adds its layout and one list entry, such as head UIMap with value UI/UIMap.
        // The list and the atlas are written before ResourceSystem::Init is called.
        std::string list = "<root>";
        for (const char* name : {"UIMap", "UICommonHint", "Loading"}) {
            world.WriteResource(std::string("UI/") + name + ".xml",
                                DataFile(std::string("UI/") + name + ".xml"));
            list += std::string("<e head=\"") + name + "\" value=\"UI/" + name + "\" type=\"1\"/>";
        }
        world.WriteResource("ResourcePathList.xml", list + "</root>");
        world.WriteResource("Common.atlas", DataFile("Common.atlas"));
        ASSERT_TRUE(OrrinCommon::ResLoader::ResourceSystem::Init(nullptr));
        world.WriteResource("UI/UIRoot.xml", DataFile("UI/UIRoot.xml"));
        auto prefab = Engine::Resources::Load<Engine::Prefab>("UI/UIRoot");
        ASSERT_TRUE(prefab);
        prefab->InstantiateScene();
        ClickCheck::set_NeedCheck(true);
        TableWriter w;
        // The two icons lie 4000 apart on x, town on the left and field on the right, so that a
        // tap on one doesn't fall on the other.
        for (auto [id, target, x] : {std::tuple{1, kTown, -2000}, std::tuple{2, kField, 2000}}) {
            MapiconConfigureDef icon;
            icon.m_id = id;
            icon.m_target_id = target;
            icon.m_pos_x = x;
            icon.m_icon_name = "empty";
            icon.m_front = "Map" + std::to_string(id);
            icon.SavePublicData(w);
        }
        MapiconConfigureDefManagerInstance::instance().LoadBytes(w.Take());
        UISpecialRingDataMgr::instance().HaveTransmit = true;
    }

    // A finger down and up on the object, through the toolkit's pointer path.
    void Tap(Engine::SceneObject* target) {
        // If no screen point is found, the assertion returns from Tap alone: no touch is sent and
        // the calling test runs on with the failure recorded.
        Engine::Vector2 point;
        ASSERT_TRUE(AutoLoginDriver::ScreenPointOf(target, point)) << target->name();
        // The pre-increment gives each tap its own finger id, starting at 1. A frame runs between
        // down and up so that the press is processed before the release.
        Engine::InputDriver::BeginTouch(++finger, point);
        Frame();
        Engine::InputDriver::EndTouch(finger);
        Frame();
    }

    // True once the log holds at least count arrivals on this map and no preload is running. The
    // count matters on a return: the first town arrival stays in the log, so a second one must be
    // awaited with 2.
    bool Arrived(int mapId, int count) {
        return Engine::Log::Count("arrived on map " + std::to_string(mapId)) >=
                   static_cast<std::size_t>(count) &&
               !SceneHelper::IsPreLoadingMap();
    }

    // What the world map's confirmation sends.
    static void FlyTo(int mapId, int x, int z) {
        // The changing flag is raised before the message goes out, so it is already set when the
        // reply is handled. The message's y field carries the map's z.
        AutoRealize::instance().m_useType = eShoesUseType::None;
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
        // The role is chosen only after the connection is up and the login message has been sent
        // on it.
        ChoiceRoleData::instance().LoginPlayer(roleId);
        ASSERT_TRUE(FrameUntil([this] { return Arrived(kTown, 1); }, 600));
        EXPECT_EQ(server.CountSeen("recv game 25007"), 1);
        EXPECT_EQ(Map().m_mapID, kTown);
    }

    DevServerProcess server;
    int finger = 0;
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
    // Requested coordinates are 100000 to one world unit: 800000 and 900000 become x 8 and z 9,
    // with height 0.
    EXPECT_EQ(MainCharacter::instance()->transform()->position(), (Engine::Vector3{8, 0, 9}));
    EXPECT_EQ(Map().m_mapServerID, kField);
}

// The same road through the windows: the world-map tab of the map window, the field's icon and
// the confirmation dialog, each tapped.
TEST_F(MapChangeRoadTest, EnterTheTownThenTapTheFieldOnTheWorldMap) {
    // The windows, icons and UI root must exist before the map window is opened and tapped.
    StartWindows();
    EnterTown();
    UIMap* window = UIManager::instance().OpenUI<UIMap>();
    ASSERT_NE(window, nullptr);
    // The window's map part may not be there as soon as OpenUI returns, so it is awaited before
    // its buttons are used.
    ASSERT_TRUE(FrameUntil([window] { return window->m_map.Get() != nullptr; }, 30));
    MapCurrent* map = window->m_map.Get();
    Frames(0.2f);
    Tap(map->WorldMapBtn.Get());
    ASSERT_TRUE(map->WorldMapObj->activeInHierarchy());
    WorldMap* worldMap = map->WorldMapObj->GetComponent<WorldMap>();
    ASSERT_EQ(worldMap->m_List.size(), 2u);
    // The field's icon was written second, hence index 1; its target id is checked before the tap
    // relies on it.
    MapMaxVantle* field = worldMap->m_List[1].Get();
    ASSERT_EQ(field->TargetMapID, kField);
    Tap(field->sceneObject());
    ASSERT_TRUE(FrameUntil([] { return UIManager::instance().GetUI<UICommonHint>() != nullptr; }, 30));
    Frames(0.2f);
    auto* dialog = UIManager::instance().GetUI<UICommonHint>();
    CommonHint* hint = dialog->sceneObject()->GetComponentInChildren<CommonHint>(true);
    ASSERT_NE(hint, nullptr);
    // Tapping the icon only opens the dialog. The transfer request must not reach the server until
    // the right button is tapped.
    EXPECT_EQ(server.CountSeen("recv game 12039"), 0);
    Tap(hint->m_rightButtonObj.Get());

    // The reply's point (the field's born point, none having been asked for), seen while the
    // change holds it.
    Engine::Vector3 target;
    // The condition also samples: on every poll it copies m_nextPos if that isn't the zero vector,
    // so the last real target survives even if the field is cleared before the wait ends.
    ASSERT_TRUE(FrameUntil(
        [&] {
            if (Map().m_nextPos != Engine::Vector3{})
                target = Map().m_nextPos;
            return server.CountSeen("recv game 12041") == 1;
        },
        600));
    EXPECT_EQ(server.CountSeen("recv game 12039"), 1);
    EXPECT_FALSE(window->sceneObject()->activeInHierarchy());
    EXPECT_EQ(target, (Engine::Vector3{8, 0, 8}));
    ASSERT_TRUE(FrameUntil([this] { return Arrived(kField, 1); }, 600));
    EXPECT_EQ(Map().m_mapID, kField);
    EXPECT_EQ(Map().m_mapServerID, kField);
    EXPECT_EQ(Engine::Scenes::activeName(), "Map_Field");
    ASSERT_NE(MainCharacter::instance(), nullptr);
    // The character must stand on the very point sampled during the change.
    EXPECT_EQ(MainCharacter::instance()->transform()->position(), target);
}

// A change left unconfirmed must give its hint between 7.5 and 8.2 seconds and then free the
// client for another change.
TEST_F(MapChangeRoadTest, WithheldConfirmation_TimeOutHintAt8s_NextChangeAccepted) {
    EnterTown();
    server.Command("withhold-change-map");
    // The server's acknowledgement is awaited before flying; otherwise the change might be
    // confirmed before the command took effect.
    server.WaitFor("ok withhold-change-map", 2000);
    FlyTo(kField, 0, 0);
    // The timing starts once the server has received 12041, the message whose answer is being
    // withheld.
    ASSERT_TRUE(FrameUntil([this] { return server.CountSeen("recv game 12041") == 1; }, 600));
    // The confirmation never comes: real time is the client's stepped clock.
    Frames(7.5f, 0.1f);
    EXPECT_TRUE(ui.hints.empty());
    // 7.5 plus 0.7 makes 8.2 seconds, just past the limit, in steps of 0.1. The empty list checked
    // before this shows that the hint didn't come early.
    Frames(0.7f, 0.1f);
    ASSERT_EQ(ui.hints.size(), 1u);
    EXPECT_EQ(ui.hints[0].textId, 902411);
    // The preload state must be over as well, since Arrived stays false while it lasts.
    EXPECT_FALSE(SceneHelper::IsPreLoadingMap());

    FlyTo(kTown, 0, 0);
    // Entering the world logged the first town arrival, so the return is the second.
    ASSERT_TRUE(FrameUntil([this] { return Arrived(kTown, 2); }, 600));
    // One 12041 came from the change that timed out and one from this one.
    EXPECT_EQ(server.CountSeen("recv game 12041"), 2);
}

}  // namespace
