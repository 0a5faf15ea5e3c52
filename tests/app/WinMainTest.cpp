/*
 * Checks the application's entry object: its version number, screen scale, and what it does on
 * pause, resume and quit. Most tests build a TestWorld, add a WinMain component and step one frame
 * so that start-up runs, then drive the loop by hand. Effects are read from places outside the
 * object, such as the save count of the preference store, the log, the shared hint text or a
 * recording SDK.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/WinMain.h"
#include "app/states/GS_GamePlay.h"
#include "core/GameGlobalData.h"
#include "core/states/GameStateMachine.h"
#include "helpers/GameHelpers.h"
#include "login/sdk/ZSDKManager.h"
#include "platform/Device.h"
#include "platform/Log.h"
#include "platform/Loop.h"
#include "platform/MemoryPrefs.h"
#include "platform/SceneObject.h"
#include "platform/TestWorld.h"
#include "platform/Time.h"
#include "ui/widgets/UICommonHint.h"
#include "world/player/MainCharacter.h"
#include "world/player/PlayerData.h"

namespace {

TEST(WinMainVersion, ThreeDecimalParts) {
    struct Case {
        const char* version;
        int number;
    };
    // Each part takes three decimal digits: 1.2.3 is 1*1000000 + 2*1000 + 3 = 1002003, and 0.9.0
    // is 9000. A fourth part is ignored. 0 is the answer for text that is refused, such as too few
    // parts, an empty part, a letter or a minus sign.
    const Case cases[] = {
        {"1.2", 0},   {"1.2.3", 1002003}, {"0.9.0", 9000}, {"1.2.3.4", 1002003}, {"", 0},
        {"1.x.3", 0}, {"1..3", 0},        {"-1.2.3", 0},   {"9999.0.0", 0},  // beyond a 32-bit number:
                                                                             // refused, not wrapped
    };
    for (const Case& c : cases)
        EXPECT_EQ(WinMain::VersionNumber(c.version), c.number) << c.version;
}

TEST(WinMainScreen, ScaleTakenAtTheFirstRead) {
    Engine::TestWorld world;
    auto d = std::make_unique<Engine::TestDevice>();
    Engine::TestDevice* device = d.get();
    Engine::Device::Install(std::move(d));
    device->SetScreenSize(1920, 1080);
    WinMain* entry = Engine::SceneObject::Create("WinMain")->AddComponent<WinMain>();
    EXPECT_FLOAT_EQ(entry->ScreenScale(), 1.5f);
    // 1.5 is both 1920/1280 and 1080/720. Measured against that same base, this new size would
    // give 1, so an unchanged 1.5 shows that the first value was kept.
    device->SetScreenSize(1280, 720);
    EXPECT_FLOAT_EQ(entry->ScreenScale(), 1.5f);
}

TEST(WinMainPause, PauseBeforeStartUpDoesNothing_AfterItPauseAndQuitSaveTheLocalState) {
    Engine::TestWorld world;
    auto p = std::make_unique<Engine::MemoryPrefs>();
    Engine::MemoryPrefs* prefs = p.get();
    Engine::Prefs::Install(std::move(p));
    WinMain* entry = Engine::SceneObject::Create("WinMain")->AddComponent<WinMain>();
    // No frame has run yet, so start-up has not happened and there is no state worth saving.
    Engine::Loop::SetPaused(true);
    Engine::Loop::SetPaused(false);
    EXPECT_FALSE(Engine::Log::Contains("IN Pause!"));
    EXPECT_EQ(prefs->SaveCount(), 0);
    // The first frame runs start-up; from here on a pause counts.
    world.Step(1);
    ASSERT_TRUE(entry->IsAppStarting());
    // Saved on pause and on quit as well: a phone may end a paused game without another word.
    Engine::Loop::SetPaused(true);
    EXPECT_EQ(prefs->SaveCount(), 1);
    EXPECT_TRUE(
        Engine::Log::Contains(".................IN Pause!--------------", Engine::LogSeverity::Error));
    Engine::Loop::SetPaused(false);
    EXPECT_TRUE(
        Engine::Log::Contains(".................Out Pause!--------------", Engine::LogSeverity::Error));
    Engine::Loop::Shutdown();
    // One save from the pause and one from quitting; the resume in between adds none.
    EXPECT_EQ(prefs->SaveCount(), 2) << "saved again as the application quits";
}

// The pause length comes from the real clock: a minute and a second away in game play ends in the
// disconnected hint, a minute does not.
TEST(WinMainPause, LongPauseMeasuredOnTheRealClock) {
    // Both lengths run the same steps in a world of their own, which shows that the limit itself,
    // 60 seconds, is still allowed.
    for (double away : {60.0, 61.0}) {
        SCOPED_TRACE(away);
        Engine::TestWorld world;
        // The hint text is static, so one left from an earlier pass would be taken for this one's.
        CommonHint::ResetShared();
        Engine::SceneObject::Create("WinMain")->AddComponent<WinMain>();
        world.Step(1);
        GameStateMachine::instance().NextState(std::make_shared<GS_GamePlay>());
        // The state asked for above is entered during this frame.
        world.Step(1);
        ASSERT_TRUE(GameStateMachine::instance().IsIn(GameStateEnum::Game_Play));
        Engine::Loop::SetPaused(true);
        // Only the clock moves while paused; no frame is stepped, so the length cannot come from
        // counted frame time.
        Engine::Time::AdvanceFakeClock(away);
        Engine::Loop::SetPaused(false);
        // One line covers both passes: the texts must differ at 60 and match at 61.
        EXPECT_EQ(CommonHint::g_text == GameHelpers::Language(760007), away > 60);
        CommonHint::ResetShared();
    }
}

// Stands in for the platform SDK and keeps the reported role fields. It writes into the test's own
// vector, which must therefore live as long as reports can arrive.
class RoleReportSdk : public Zenfold::SDK::ZSDK {
public:
    explicit RoleReportSdk(std::vector<std::string>& fields) : m_fields(fields) {}
    void SendRoleInfo(const std::string&, const std::string& roleId, const std::string& roleName,
                      const std::string& roleLevel, const std::string& vipLevel, int, const std::string&,
                      const std::string&, const std::string& roleCTime, const std::string&,
                      const std::string&, const std::string&, const std::string&, const std::string&,
                      const std::string& extraData) override {
        // The extra data comes first, so the expected list starts with it and not with the role
        // id.
        m_fields = {extraData, roleId, roleName, roleLevel, vipLevel, roleCTime};
    }

private:
    std::vector<std::string>& m_fields;
};

// Quitting on the SDK road reports the role of the own unit with its creation time.
TEST(WinMainQuit, QuitReport_CarriesTheOwnUnitsRole) {
    Engine::TestWorld world;
    Engine::Prefs::Install(std::make_unique<Engine::MemoryPrefs>());
    std::vector<std::string> fields;
    Zenfold::SDK::ZSDKManager& sdk = Zenfold::SDK::ZSDKManager::instance();
    // The bridge goes in before Init, so the manager starts up with the recorder.
    sdk.SetBridge(std::make_unique<RoleReportSdk>(fields));
    sdk.Init();
    Engine::SceneObject::Create("WinMain")->AddComponent<WinMain>();
    world.Step(1);
    Engine::SceneObject* own = Engine::SceneObject::Create("own");
    MainCharacter* character = own->AddComponent<MainCharacter>();
    // Linked by hand, since the report takes the role from the controller's info.
    character->m_control = own->AddComponent<MainCharacterController>();
    GamePlayerInfo& info = character->m_control->Info();
    info.m_ID = 4201;
    info.m_name = "Ash";
    info.m_level = 33;
    info.m_vipLevel = 2;
    GameGlobalData::instance().playerData().RoleCreateTime = 1700000000;
    Engine::Loop::Shutdown();
    // Numbers arrive as text: level 33 is reported as "33" and the creation time as its plain
    // decimal digits.
    EXPECT_EQ(fields, (std::vector<std::string>{"4", "4201", "Ash", "33", "2", "1700000000"}));
    sdk.Destroy();
}

}  // namespace
