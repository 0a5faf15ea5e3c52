/*
 * Raises login and logout events through GEM and checks what the handlers leave in the
 * process-wide singletons. The first test hands over an SDK login result and parses the frame that
 * reaches a loopback peer. The other two raise Game_Logout and look at the SDK flags, global data,
 * caches and the player's own unit. State is put into the singletons before the logout, so that
 * finding it gone afterwards points to the event.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "activity/hub/DailyManager.h"
#include "activity/hub/HighAwardsManager.h"
#include "app/WinMain.h"
#include "app/net/LoopbackPeer.h"
#include "app/net/NetTestSupport.h"
#include "core/GameEventManager.h"
#include "core/GameGlobalData.h"
#include "growth/treasure/UICimeliaDataMgr.h"
#include "helpers/LocallySaveFile.h"
#include "login/sdk/ZSDKManager.h"
#include "net/GlobalServer.h"
#include "platform/Device.h"
#include "protocol/FrameHeader.h"
#include "protocol/block_10xxx.pb.h"
#include "pvp/SabacWorshipDataMgr.h"
#include "tasks/ChengJiuManager.h"
#include "world/player/MainCharacter.h"

namespace {

class LoginEventsTest : public NetTest {
protected:
    LoopbackPeer peer;
};

// The SDK's login result goes to the login server as the account login: the session id in the
// screen-size field, the token as the sign, this device's id; the account is remembered with no
// password.
TEST_F(LoginEventsTest, SdkLoginResult_SentAsTheAccountLogin) {
    Frame();
    GlobalServer::instance().ConnectionServer("127.0.0.1", peer.port());
    ASSERT_TRUE(peer.Accept());
    // The first frame on a new connection is a bare header and must be read off before the login
    // frame can be. Read little-endian, it gives a total length of 4 and the id 0x2720, which is
    // 10016.
    ASSERT_EQ(peer.Read(4), Bytes({0x04, 0x00, 0x20, 0x27}));

    Zenfold::SDK::SDKLoginInfo info;
    info.userId = "u-42";
    info.token = "tok";
    info.sessionID = "sess";
    // Of the two numbers, 7 comes back as platform_id; channel_id is expected to be 0, not 9.
    GEM::instance().OnEvent(GameSpace::GameEventEnum::VerifyLogin, info, 7, 9);

    const std::vector<std::uint8_t> head = peer.Read(4);
    ASSERT_EQ(head.size(), 4u);
    EXPECT_EQ(ProtoNetWorkMessage::FrameHeader::ReadId(head.data()), 10001);
    const int length = ProtoNetWorkMessage::FrameHeader::ReadTotal(head.data());
    // The total counts the 4 header bytes too. A smaller value would wrap around in the unsigned
    // subtraction below and ask the peer for a huge body.
    ASSERT_GE(length, 4);
    const std::vector<std::uint8_t> body = peer.Read(static_cast<std::size_t>(length) - 4);
    ProtoNetWorkMessage::c2ls_login_test login;
    ASSERT_TRUE(login.ParseFromArray(body.data(), static_cast<int>(body.size())));
    EXPECT_EQ(login.account(), "u-42");
    EXPECT_EQ(login.sign(), "tok");
    EXPECT_EQ(login.screen_size(), "sess");
    EXPECT_EQ(login.platform_id(), 7);
    EXPECT_EQ(login.device_imei(), Engine::Device::Instance().DeviceUniqueIdentifier());
    EXPECT_EQ(login.channel_id(), 0);
    EXPECT_EQ(LocallySaveFile::instance().account(), "u-42");
    GlobalServer::instance().DisConnect();
}

// Logout: the player's data dropped, the SDK asked to log in afresh next time, and the full
// re-login back to the login state.
TEST_F(LoginEventsTest, Logout_DropsPlayerDataAndReLogsIn) {
    Frame();
    Zenfold::SDK::ZSDKManager& sdk = Zenfold::SDK::ZSDKManager::instance();
    sdk.set_IsLogin(true);
    sdk.set_IsLogout(true);
    GameGlobalData::instance().m_loginDays = 5;
    GEM::instance().OnEvent(GameSpace::GameEventEnum::Game_Logout);
    EXPECT_FALSE(sdk.IsLogin());
    EXPECT_FALSE(sdk.IsLogout());
    EXPECT_EQ(GameGlobalData::instance().m_loginDays, 0);
    EXPECT_EQ(ui.leaveWorlds, 1);
    EXPECT_EQ(ui.loginStates, 1);
}

// Logout forgets what belonged to the role and removes the own unit.
TEST_F(LoginEventsTest, Logout_ForgetsTheRolesCachesAndRemovesTheOwnUnit) {
    Frame();
    // These two calls make sure the instances exist, otherwise the HasInstance checks after the
    // logout would prove nothing.
    DailyManager::instance();
    HighAwardsManager::instance();
    // A null entry is enough here, since only the emptiness of the map is checked.
    UICimeliaDataMgr::instance().CurCimeliaData[eCimeliaType::BloodJade] = nullptr;
    ChengJiuManager::instance().currentChengJiuId = 12;
    SabacWorshipDataMgr::instance().SetSabacWorshipInfos(SabacWorshipInfo());
    Engine::SceneObject* own = Engine::SceneObject::Create("own");
    MainCharacter* character = own->AddComponent<MainCharacter>();
    character->m_control = own->AddComponent<MainCharacterController>();
    // The Ref turns false once the controller is destroyed, which a raw pointer could not show.
    const Engine::Ref<MainCharacterController> control(character->m_control);

    GEM::instance().OnEvent(GameSpace::GameEventEnum::Game_Logout);
    EXPECT_FALSE(DailyManager::HasInstance());
    EXPECT_FALSE(HighAwardsManager::HasInstance());
    EXPECT_TRUE(UICimeliaDataMgr::instance().CurCimeliaData.empty());
    EXPECT_EQ(ChengJiuManager::instance().currentChengJiuId, 0);
    EXPECT_TRUE(SabacWorshipDataMgr::instance().MySabacWorship().empty());
    // One more frame lets the removal of the unit take effect before the reference and the
    // MainCharacter instance are checked.
    Frame();
    EXPECT_FALSE(control);
    EXPECT_EQ(MainCharacter::instance(), nullptr);
}

}  // namespace
