/*
 * Brings a role onto the map by sending the client's own login, enter-game and enter-map messages
 * to a server process that the fixture owns, then activates a magic weapon. Each request is
 * followed by a wait on the client state its reply should change, because the managers, the bag
 * and the role choice are process-wide singletons filled by message handlers. The test finally
 * asks for the weapon record again and compares it with what the client already showed.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "DevServerProcess.h"
#include "ScriptedClient.h"
#include "app/net/NetTestSupport.h"
#include "config/tables/FourImagesRefining.h"
#include "core/GameGlobalData.h"
#include "growth/magic/MagicWuMgr.h"
#include "login/ChoiceRoleData.h"
#include "net/MapServer.h"
#include "protocol/block_20xxx.pb.h"
#include "protocol/block_25xxx.pb.h"
#include "world/player/PlayerData.h"

namespace {

// The material of the sample data's first weapon level.
constexpr int kMaterial = 8090001;

// The client's own handlers against the local server, in this process: a role enters the map,
// activates its magic weapon, and the server's record then says what the client shows.
class MagicGearRoadTest : public NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        ASSERT_GT(server.gamePort(), 0);
        // Binary mode keeps the table's bytes free of newline translation. A file that can't be
        // opened only leaves the string empty, so the lookup of row 1001, the weapon the test
        // expects later, is what stops the set-up.
        std::ifstream in(std::string(ORRIN_BINARY_DIR) + "/resources/ConfigFiles/MagicalWeaponDef",
                         std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        MagicalWeaponDefManagerInstance::instance().LoadBytes(bytes.str());
        ASSERT_TRUE(MagicalWeaponDefManagerInstance::instance().GetDataByID(1001));
        login = DevServer::ScriptedClient::LoginRoad(server.loginPort(), "magic", "secret");
        ASSERT_EQ(login.retCode, 0);
        // The role id is needed by the enter request below, so it is fetched before this process
        // opens its own game connection.
        roleId = DevServer::ScriptedClient::FirstRole(server.gamePort(), login, "Mage");
        ASSERT_NE(roleId, 0);
        NetworkHelper::GameServiceConnection("127.0.0.1", server.gamePort());
        ASSERT_TRUE(FrameUntil([] { return MapServer::instance().IsConnected(); }));
        ProtoNetWorkMessage::c2gs_login gameLogin;
        gameLogin.set_account_id(login.userId);
        gameLogin.set_sign(login.sign);
        MapServer::instance().Send(&gameLogin, ProtoNetWorkMessage::GameCode::cmd_c2gs_login);
        ChoiceRoleData::instance().set_usePlayerId(roleId);
        ProtoNetWorkMessage::c2gs_enter_game enter;
        enter.set_player_id(roleId);
        MapServer::instance().Send(&enter, ProtoNetWorkMessage::GameCode::cmd_c2gs_enter_game);
        ASSERT_TRUE(FrameUntil([] { return ChoiceRoleData::instance().useKey() != -1; }));
        ProtoNetWorkMessage::c2gs_enter_map map;
        MapServer::instance().Send(&map, ProtoNetWorkMessage::GameCode::cmd_c2gs_enter_map);
        // Waiting for the material means the bag has been filled; a count taken earlier in the
        // test could still be zero.
        ASSERT_TRUE(FrameUntil([] { return Bag().GetPackageIDItemNum(kMaterial) > 0; }, 600));
    }
    static ItemManager& Bag() { return GameGlobalData::instance().playerData().m_items; }

    DevServerProcess server;
    DevServer::ScriptedClient::Choice login;
    std::int64_t roleId = 0;
};

TEST_F(MagicGearRoadTest, ActivateTheWeapon_ClientAndServerAgreeOnTheLevel) {
    MagicWuMgr& mgr = MagicWuMgr::instance();
    mgr.ReqMagicInfo();
    ASSERT_TRUE(FrameUntil([&] { return mgr.m_curMagicInfo != nullptr; }, 600));
    EXPECT_EQ(mgr.m_curMagicInfo->weapon_id(), 0);
    const std::int64_t before = Bag().GetPackageIDItemNum(kMaterial);
    EXPECT_TRUE(mgr.CanShowRed()) << "the first level's material is in the bag";

    mgr.ReqLevelUp(static_cast<int>(MagicType::HuanBing), 1);
    ASSERT_TRUE(FrameUntil([&] { return mgr.m_curMagicInfo->weapon_id() == 1001; }, 600));
    // The weapon id and the bag are awaited separately, so either change may arrive first. Exactly
    // one unit must go: a count of 3 has to become 2.
    ASSERT_TRUE(FrameUntil([&] { return Bag().GetPackageIDItemNum(kMaterial) == before - 1; }, 600))
        << "the level's material leaves the bag";

    // The server's own record of the role.
    mgr.m_curMagicInfo.reset();
    // With the held record reset to null, the wait below can end only on a new reply.
    mgr.ReqMagicInfo();
    ASSERT_TRUE(FrameUntil([&] { return mgr.m_curMagicInfo != nullptr; }, 600));
    EXPECT_EQ(mgr.m_curMagicInfo->weapon_id(), 1001);
    EXPECT_EQ(mgr.m_curMagicInfo->armor_id(), 0);
}

}  // namespace
