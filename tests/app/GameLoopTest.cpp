/*
 * Runs a real Game by hand on a test device and checks what its frames do with states, messages,
 * timers, the second tick, the back key, long pauses and the return to login. StartGame builds the
 * Game and swaps in a JournalState; the state, a message and a timer then write to one shared
 * journal, whose order is compared. Frame is the only step that updates the Game, while a bare
 * world.Step lets the engine and UI run on without it. Much of what is touched is static or a
 * singleton, so the fixture resets the game, the hint and the clock around each test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "activity/hub/ActivityManager.h"
#include "app/Game.h"
#include "app/WinMain.h"
#include "config/LanguageManager.h"
#include "core/GameEventManager.h"
#include "core/MessageBase.h"
#include "core/TimeTaskManager.h"
#include "core/states/GameStateMachine.h"
#include "helpers/GameHelpers.h"
#include "helpers/TimeUtility.h"
#include "login/sdk/ZSDKManager.h"
#include "net/MessageProcesser.h"
#include "platform/Device.h"
#include "platform/Input.h"
#include "ui/UITestWorld.h"
#include "ui/framework/UIEventManager.h"
#include "ui/widgets/UICommonHint.h"
#include "world/combat/effects/EffectManager.h"
#include "world/player/MainCharacter.h"
#include "world/units/NpcManager.h"

namespace {

using Zenfold::SDK::ZSDK;
using Zenfold::SDK::ZSDKManager;

class JournalState : public GameState {
public:
    JournalState(GameStateEnum kind, std::vector<std::string>& journal)
        : GameState(kind), m_journal(journal) {}
    // Enter and Release write nothing, so the journal holds only frame updates and resumes,
    // whatever state changes happen around them.
    void Enter(GameStateData&) override {}
    void Update(GameStateData&) override { m_journal.push_back("state"); }
    void Release(GameStateData&) override {}
    void OnResume() override { m_journal.push_back("resume"); }

private:
    std::vector<std::string>& m_journal;
};

class JournalMessage : public MessageBase {
public:
    explicit JournalMessage(std::vector<std::string>& journal) : m_journal(journal) {}
    void process() override { m_journal.push_back("message"); }
    bool Create(const std::uint8_t*, std::size_t, std::string*) override { return true; }
    // The message frees itself, so it must be created with new and not be touched after Release.
    void Release() override { delete this; }
    const char* ClassName() const override { return "JournalMessage"; }

private:
    std::vector<std::string>& m_journal;
};

// A channel whose SDK has its own exit dialog.
class ExitDialogSdk : public ZSDK {
public:
    explicit ExitDialogSdk(int& exits) : m_exits(exits) {}
    bool IsChannelHasExitDialog() override { return true; }
    // Only counts the call, so a test can tell that the exit went to the SDK and how many times.
    void Exit() override { ++m_exits; }

private:
    int& m_exits;
};

// The game object driven by hand, one Update per engine frame, in a state of the test's choosing.
class GameLoopTest : public UITest {
protected:
    void SetUp() override {
        Game::ResetStatics();
        CommonHint::ResetShared();
        auto d = std::make_unique<Engine::TestDevice>();
        // The raw pointer is taken before the move, because Install takes over the ownership;
        // tests use it to switch the platform and to read the quit request.
        device = d.get();
        Engine::Device::Install(std::move(d));
        Start({{"UICommonHint", DataFile("UI/UICommonHint.xml")}});
    }
    void TearDown() override {
        // The Game goes first, while the statics it may use are still in place; the pins are
        // static too and would otherwise carry over into the next test.
        game.reset();
        TimeUtility::PinClock(std::nullopt);
        TimeUtility::PinTimeZone(std::nullopt);
        CommonHint::ResetShared();
        Game::ResetStatics();
    }

    // Init, then the test's state in place of the start-up one (the last request wins).
    void StartGame(GameStateEnum kind) {
        game = std::make_unique<Game>();
        game->Init();
        GameStateMachine::instance().NextState(std::make_shared<JournalState>(kind, journal));
        // One frame lets the state machine take up the requested state; what that frame journals
        // is dropped on the next line, so a test starts from an empty journal.
        Frame();
        journal.clear();
    }
    void Frame() {
        world.Step(1);
        game->Update();
    }
    bool HintShown() {
        // GetUI gives null when there is no such window, which counts as not shown.
        UICommonHint* hint = ui().GetUI<UICommonHint>();
        return hint && hint->m_isShow;
    }

    Engine::TestDevice* device = nullptr;
    std::unique_ptr<Game> game;
    std::vector<std::string> journal;
};

TEST_F(GameLoopTest, Update_StateThenMessagesThenTimers) {
    StartGame(GameStateEnum::Game_Play);
    MessageProcesser::instance().AddMessage(new JournalMessage(journal));
    // The delay has to run out within the single frame below, or "timer" would be missing from the
    // journal.
    TimeTaskManager::instance().AddTask([this](std::any) { journal.push_back("timer"); }, 0.02f);
    Frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"state", "message", "timer"}));
}

TEST_F(GameLoopTest, SecondTick_OnlyWhenTheSecondOfTheMinuteChanges) {
    TimeUtility::PinTimeZone(0);
    const std::int64_t start = 1'700'000'000'000;  // a whole second
    // Pinned before StartGame, so the game's first frame already sees this second and the count
    // starts from 0.
    TimeUtility::PinClock(start);
    StartGame(GameStateEnum::Login);
    struct Case {
        std::int64_t at;
        // The running total since the start, not the ticks of this case alone.
        std::int64_t ticks;
    };
    // The start is second 20 of its minute (1,700,000,000 mod 60). At +1000 ms it is second 21,
    // which ticks; +61,000 and +181,000 ms are second 21 again, so the total stays 1; +182,000 ms
    // is second 22 and makes it 2.
    const Case cases[] = {
        {start + 400, 0},             // the same second as the start
        {start + 1000, 1},            // the next second
        {start + 1700, 1},            // a second frame in that second
        {start + 1000 + 60'000, 1},   // a whole minute after the last tick: same second of the minute
        {start + 1000 + 180'000, 1},  // three minutes: still the same
        {start + 182'000, 2},
    };
    for (const Case& c : cases) {
        TimeUtility::PinClock(c.at);
        Frame();
        EXPECT_EQ(game->SecondTicks(), c.ticks) << "at +" << (c.at - start) << " ms";
    }
}

TEST_F(GameLoopTest, BackKey_QuitHintOnlyOnAndroid) {
    // A channel without an exit dialog of its own: the game asks itself.
    ZSDKManager::instance().SetBridge(std::make_shared<Zenfold::SDK::ZSDK>());
    StartGame(GameStateEnum::Login);
    Engine::InputDriver::PressKey(Engine::KeyCode::Escape);
    Frame();
    world.Step(3);
    EXPECT_FALSE(HintShown());
    // The key is let go and a frame is run, so that the press on Android is a new one and not the
    // same key still held.
    Engine::InputDriver::ReleaseKey(Engine::KeyCode::Escape);
    Frame();

    device->SetPlatform(Engine::RuntimePlatform::Android);
    Engine::InputDriver::PressKey(Engine::KeyCode::Escape);
    Frame();
    world.Step(3);
    EXPECT_TRUE(HintShown());
    // The two flags are combined, so the hint must carry exactly these and no other.
    EXPECT_EQ(CommonHint::g_type, HintType::Text | HintType::Both);
    EXPECT_EQ(CommonHint::g_text, GameHelpers::Language(70367));
    EXPECT_EQ(CommonHint::g_leftLabel, GameHelpers::Language(70002));
    EXPECT_EQ(CommonHint::g_rightLabel, GameHelpers::Language(70001));
    ASSERT_TRUE(CommonHint::g_rightEvent);
    // Calls the right button's handler directly, with no click on the window; it must lead to the
    // device's quit request.
    CommonHint::g_rightEvent();
    EXPECT_TRUE(device->QuitRequested());
}

TEST_F(GameLoopTest, BackKey_OnAndroidWithTheChannelsExitDialog_AsksTheSdkInstead) {
    int exits = 0;
    ZSDKManager::instance().SetBridge(std::make_unique<ExitDialogSdk>(exits));
    device->SetPlatform(Engine::RuntimePlatform::Android);
    StartGame(GameStateEnum::Login);
    Engine::InputDriver::PressKey(Engine::KeyCode::Escape);
    Frame();
    world.Step(3);
    EXPECT_EQ(exits, 1);
    EXPECT_FALSE(HintShown());
}

TEST_F(GameLoopTest, LongPause_DropsOnlyAwayFromTheLoginScreens) {
    struct Case {
        GameStateEnum state;
        std::int64_t pause;
        bool hint;
        bool resumed;
    };
    // The limit lies between 60 and 61 seconds: 60 still resumes the state, 61 shows the hint
    // instead. In the two login states neither happens, even after an hour.
    const Case cases[] = {
        {GameStateEnum::Game_Play, 60, false, true},   {GameStateEnum::Game_Play, 61, true, false},
        {GameStateEnum::Choice_Role, 61, true, false}, {GameStateEnum::LoginServerList, 61, false, false},
        {GameStateEnum::Login, 3600, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ToString(c.state) + " after " + std::to_string(c.pause) + " s");
        CommonHint::ResetShared();
        StartGame(c.state);
        game->OnResume(c.pause);
        world.Step(3);
        EXPECT_EQ(HintShown(), c.hint);
        // StartGame emptied the journal, so it may still be empty here, and back() on an empty
        // vector is undefined; the first test guards against that.
        EXPECT_EQ(!journal.empty() && journal.back() == "resume", c.resumed);
        if (c.hint) {
            EXPECT_EQ(CommonHint::g_text, GameHelpers::Language(760007));
            ASSERT_TRUE(CommonHint::g_centerEvent);
            // Its button returns to the login state.
            CommonHint::g_centerEvent();
            // The button only requests the state. No frame has run since, so the request is still
            // pending and can be read here.
            auto next = GameStateMachine::instance().GetNextState();
            ASSERT_TRUE(next);
            EXPECT_TRUE(next->KindOf(GameStateEnum::Login));
        }
        UIManager::instance().CloseUI<UICommonHint>();
        world.Step(3);
        // StartGame constructs the new Game before its assignment destroys the old one, so the old
        // one is removed here to keep two from existing at once.
        game.reset();
    }
}

// The announced activity's text is refreshed once per ticked second, counting down until it starts.
TEST_F(GameLoopTest, SecondTick_RefreshesTheAnnouncedActivity) {
    TimeUtility::PinTimeZone(0);
    const std::int64_t start = 1'700'000'000'000;
    TimeUtility::PinClock(start);
    ActivityManager& activities = ActivityManager::instance();
    LanguageManager::instance().m_language.InsertOrAssign(900238, "{0}:{1:00}");
    auto notice = std::make_shared<DailyUsualActivityDataBase>();
    // In seconds, 62 after the start. The text at +1 s is therefore "1:01", at +2 s "1:00", at +61
    // s "0:01" and at +62 s "0:00"; +1.5 s falls in a second that has already ticked and adds
    // none.
    notice->m_startTime = start / 1000 + 62;
    // The manager is given a bare pointer, so the local shared_ptr has to keep the notice alive
    // through the frames below.
    activities.m_notice = notice.get();
    std::vector<std::string> texts;
    int tag = 0;
    UIEM::instance().AddEvent<std::string>(UIEventEnum::ActivityChangeTime, this, &tag,
                                           [&texts](const std::string& text) { texts.push_back(text); });
    StartGame(GameStateEnum::Login);
    for (std::int64_t at : {start + 1000, start + 1500, start + 2000, start + 61'000, start + 62'000}) {
        TimeUtility::PinClock(at);
        // The countdown reads the server clock; the tick follows the device's seconds.
        WinMain::PinServerTime(at);
        Frame();
    }
    WinMain::PinServerTime(std::nullopt);
    // The handler writes to a local vector, so it must be gone before the test returns; it is
    // removed with the same event, owner and tag it was added with.
    UIEM::instance().RemoveEvent<std::string>(UIEventEnum::ActivityChangeTime, this, &tag);
    activities.Destroy();
    EXPECT_EQ(texts, (std::vector<std::string>{"1:01", "1:00", "0:01", "0:00"}));
}

// Back to login: every unit goes, the own unit's controller with it, and the login state starts
// its effects afresh.
TEST_F(GameLoopTest, ReturnLogin_RemovesTheUnitsAndTheOwnUnit) {
    StartGame(GameStateEnum::Game_Play);
    NPCBase* npc = Engine::SceneObject::Create("npc")->AddComponent<NPCBase>();
    NpcManager::instance().m_dic.Add(1, npc);
    Engine::SceneObject* own = Engine::SceneObject::Create("own");
    MainCharacter* character = own->AddComponent<MainCharacter>();
    character->m_control = own->AddComponent<MainCharacterController>();
    ASSERT_EQ(MainCharacter::instance(), character);
    // The references are taken while both components exist. They test false once their component
    // is destroyed, when a plain pointer would dangle.
    const Engine::Ref<NPCBase> npcRef(npc);
    const Engine::Ref<MainCharacterController> control(character->m_control);
    // A value other than the first order, so that the reset shows.
    EffectManager::instance().maxorder = 2500;

    // The dictionary is emptied during the event itself, while the objects are checked only after
    // a frame. The effect order is checked one frame later still, once the login state has had its
    // turn.
    GEM::instance().OnEvent(GameSpace::GameEventEnum::Return_Login);
    EXPECT_TRUE(NpcManager::instance().m_dic.empty());
    Frame();
    EXPECT_FALSE(npcRef);
    EXPECT_FALSE(control);
    EXPECT_EQ(MainCharacter::instance(), nullptr);
    Frame();
    EXPECT_EQ(EffectManager::instance().maxorder, EffectManager::kFirstOrder);
}

}  // namespace
