/*
 * Drives the shared hint dialog through its window: a test passes flags, texts and callbacks to
 * SetHint, steps the world, then reads the widgets of the CommonHint inside the layout. Countdown
 * settings are static on CommonHint and are set before the SetHint call that uses them. The revive
 * tests also move the server clock, and one reads the bytes queued on a loopback connection. The
 * last test stands apart from the dialog and checks which links reach the platform's opener.
 */
#include <gtest/gtest.h>

#include <string>

#include "UITestWorld.h"
#include "app/WinMain.h"
#include "app/net/LoopbackPeer.h"
#include "config/LanguageManager.h"
#include "net/MapServer.h"
#include "platform/Camera.h"
#include "platform/Log.h"
#include "platform/UrlOpener.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventCamera.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/Widget.h"
#include "support/Taps.h"
#include "ui/framework/UIEventManager.h"
#include "ui/widgets/UICommonHint.h"

namespace {

class UICommonHintTest : public UITest {
protected:
    void SetUp() override {
        // The countdown settings are static and outlive a window, so they are reset before each
        // test as well as after it.
        CommonHint::ResetShared();
        Start({{"UICommonHint", DataFile("UI/UICommonHint.xml")}});
    }
    void TearDown() override { CommonHint::ResetShared(); }

    // Returns the window and also fills `hint`, which the tests read afterwards. The frames
    // stepped in between let the layout load; before that there is no CommonHint to find.
    UICommonHint* Open() {
        auto* w = UIManager::instance().OpenUI<UICommonHint>();
        world.Step(5);
        hint = w->sceneObject()->GetComponentInChildren<CommonHint>(true);
        EXPECT_NE(hint, nullptr);
        return w;
    }
    static bool Shown(Engine::SceneObject* o) { return o && o->active(); }

    CommonHint* hint = nullptr;
};

TEST_F(UICommonHintTest, RequestBeforeTheLayout_IsShownOnceLoaded_SecondRequestWins) {
    auto* w = UIManager::instance().OpenUI<UICommonHint>();
    // No frame has run since OpenUI, so both requests arrive before the layout and have to be
    // held. Only the second may show: two side buttons and no centre one.
    w->SetHint(HintType::Center | HintType::Text, "first", "OK", {});
    w->SetHint(HintType::Both | HintType::Text, "line/nnext", "No", {}, "Yes", {});
    world.Step(5);
    hint = w->sceneObject()->GetComponentInChildren<CommonHint>(true);
    ASSERT_NE(hint, nullptr);
    // The slash and n typed in the message come out as a real line break.
    EXPECT_EQ(hint->m_text->text(), "line\nnext");
    EXPECT_TRUE(Shown(hint->m_leftButtonObj.Get()));
    EXPECT_FALSE(Shown(hint->m_centerButtonObj.Get()));
    EXPECT_EQ(hint->m_rightButtonLabel->text(), "Yes");

    // With no flag set, every optional part is hidden, including those the previous request had
    // shown.
    w->SetHint(static_cast<HintType>(0), "", "", {});
    for (auto* o : {hint->m_leftButtonObj.Get(), hint->m_centerButtonObj.Get(), hint->m_rightButtonObj.Get(),
                    hint->m_exitButton.Get(), hint->m_text->sceneObject(), hint->m_rememberToggle.Get()})
        EXPECT_FALSE(Shown(o));
}

TEST_F(UICommonHintTest, LeftCountdown_CountsEverySecond_CallsLeftOnceAtZero_ThenResets) {
    auto* w = Open();
    int left = 0;
    // Set before SetHint, because the label must already carry the count when that call returns.
    CommonHint::m_autoCloseLeft = true;
    CommonHint::m_autoCloseTime = 10;
    w->SetHint(HintType::Both | HintType::Text, "boss", "Leave", [&] { ++left; }, "Stay", {});
    EXPECT_EQ(hint->m_leftButtonLabel->text(), "Leave(10)");
    // 25 steps of 0.05 s make 1.25 s, so exactly one second has been counted: 10 becomes 9.
    world.Step(25, 0.05f);
    EXPECT_EQ(hint->m_leftButtonLabel->text(), "Leave(9)");
    // Another 20 s runs far past zero, which shows that the callback fires once and not on every
    // later second.
    world.Step(400, 0.05f);
    EXPECT_EQ(left, 1);
    EXPECT_FALSE(CommonHint::m_autoCloseLeft);
    EXPECT_EQ(CommonHint::m_autoCloseTime, 10);
}

// The server clock a little past a whole second, so a test's run cannot cross one.
void ServerSeconds(std::int64_t seconds) {
    WinMain::set_ServerTime(seconds * 1000 + 100);
}

TEST_F(UICommonHintTest, ReviveCountdown_ShowsThirty_SendsOneReturnPointRevive_AndCloses) {
    // The worker needs a live connection for the revive request to be queued, where PendingSend
    // can show it.
    LoopbackPeer peer;
    auto worker = MapServer::instance().m_worker;
    ASSERT_TRUE(worker->Connect("127.0.0.1", peer.port()));
    ASSERT_TRUE(peer.Accept());
    LanguageManager::instance().m_language.InsertOrAssign(901120, "revive in {0}");
    auto* w = Open();

    ServerSeconds(1'700'000'000);
    // Not armed: the revive look without a countdown.
    w->SetHint(static_cast<HintType>(100), "killed", "Revive", {});
    world.Step(2);
    EXPECT_FALSE(hint->m_tips->sceneObject()->active());

    // Arming lasts for one request: SetHint takes the flag and clears it, so a later hint does not
    // inherit the countdown.
    CommonHint::m_autoSend = true;
    w->SetHint(static_cast<HintType>(100), "killed", "Revive", {});
    EXPECT_FALSE(CommonHint::m_autoSend);
    world.Step(1);
    EXPECT_EQ(hint->m_tips->text(), "revive in 30");
    ASSERT_TRUE(hint->m_tips->sceneObject()->active());
    // 29 of the 30 seconds have passed, so 1 is left, nothing is sent yet and the dialog stays
    // open.
    ServerSeconds(1'700'000'029);
    world.Step(1);
    EXPECT_EQ(hint->m_tips->text(), "revive in 1");
    EXPECT_TRUE(worker->PendingSend().empty());
    EXPECT_TRUE(w->sceneObject()->active());

    // One second past the end. Three frames run instead of one, so a request repeated each frame
    // would show up as extra bytes.
    ServerSeconds(1'700'000'031);
    world.Step(3);
    // Length 6, id 12023, recover_type 4: exactly one frame.
    EXPECT_EQ(worker->PendingSend(), (std::vector<std::uint8_t>{0x06, 0x00, 0xF7, 0x2E, 0x08, 0x04}));
    EXPECT_FALSE(w->sceneObject()->active());
    // Opening the window again must not revive the finished countdown: the queue still holds the
    // same six bytes.
    UIManager::instance().OpenUI<UICommonHint>();
    world.Step(3);
    EXPECT_EQ(worker->PendingSend().size(), 6u);
    // The worker and the server clock are shared by the whole process, so both are put back for
    // the tests that follow.
    worker->UnInit();
    WinMain::ResetServerTime();
}

TEST_F(UICommonHintTest, ReviveCountdown_TouchAreaStopsIt) {
    auto* w = Open();
    ServerSeconds(1'700'000'000);
    CommonHint::m_autoSend = true;
    w->SetHint(static_cast<HintType>(100) | HintType::TouchExit, "killed", "Revive", {});
    hint->OnClickTouch();
    // 100 seconds is well past the 30 of the countdown, so a dialog that is still open means the
    // touch really stopped it.
    ServerSeconds(1'700'000'100);
    world.Step(3);
    EXPECT_TRUE(w->sceneObject()->active());
    WinMain::ResetServerTime();
}

TEST_F(UICommonHintTest, SureInput_OnlyTheOkWordWithSpacesPasses) {
    auto* w = Open();
    int confirmed = 0;
    std::string posted;
    // The address of `posted` is part of the subscription's key, and RemoveEvent below passes the
    // same pair. The handler writes to a local, so it has to be removed before the test returns.
    UIEM::instance().AddEvent<std::string>(UIEventEnum::NewMessage, this, &posted,
                                           [&](const std::string& t) { posted = t; });
    w->SetHint(HintType::Both | HintType::Text | HintType::SureInput, "delete?", "No", {}, "Yes",
               [&] { ++confirmed; });
    // Empty text, another word and the right digits with a letter after them are all refused; each
    // refusal leaves the dialog's callback uncalled.
    for (const char* typed : {"", "ok", " 70001x"}) {
        hint->mSureInput->set_value(typed);
        hint->OnClickRight();
    }
    EXPECT_EQ(confirmed, 0);
    EXPECT_EQ(posted, "8807028");
    // Spaces on either side are ignored, so this passes where " 70001x" did not.
    hint->mSureInput->set_value("  70001 ");
    hint->OnClickRight();
    EXPECT_EQ(confirmed, 1);
    UIEM::instance().RemoveEvent<std::string>(UIEventEnum::NewMessage, this, &posted);
}

TEST_F(UICommonHintTest, JudgeCloseByText_TouchExitStays_CloseAllLeavesTheDialog) {
    auto* w = Open();
    w->SetHint(HintType::TouchExit | HintType::Center | HintType::Text, "moot", "OK", {});
    // The second request leaves out TouchExit, yet the touch area that the first one switched on
    // stays active.
    w->SetHint(HintType::Center | HintType::Text, "moot", "OK", {});
    EXPECT_TRUE(hint->m_touch->sceneObject()->active());
    UIManager::instance().CloseAllUI();
    EXPECT_TRUE(w->sceneObject()->active());
    // The event closes the dialog only when its text equals the message shown, so "other" leaves
    // it open and "moot" closes it.
    UIEM::instance().OnEvent(UIEventEnum::Judge_Close_Hint, std::string("other"));
    EXPECT_TRUE(w->sceneObject()->active());
    UIEM::instance().OnEvent(UIEventEnum::Judge_Close_Hint, std::string("moot"));
    EXPECT_FALSE(w->sceneObject()->active());
}

TEST_F(UICommonHintTest, OpeningAHint_FindsEveryAtlasAndSpriteItDrawsWith) {
    // Clearing first means that only lines logged while this dialog opens and draws are searched
    // for the word "atlas".
    Engine::Log::Clear();
    auto* w = Open();
    w->SetHint(HintType::Both | HintType::Text, "sure?", "No", {}, "Yes", {});
    world.Step(2);
    for (const auto& line : Engine::Log::Lines())
        EXPECT_EQ(line.text.find("atlas"), std::string::npos) << line.text;
}

// The tick box takes a finger on itself and on its caption beside it, and shows its tick while on.
TEST_F(UICommonHintTest, DoNotShowAgainToggle_TappedOnItsBoxOrCaption_TicksAndAddsAndRemovesTheName) {
    auto* w = Open();
    // The callback receives the toggle's new state, and the test uses it to add or remove the key,
    // so the manager's list can be checked after each tap.
    w->SetHint(static_cast<HintType>(56), "sure?", "No", {}, "Yes", {}, false, "Do not ask", [](bool on) {
        if (on)
            UIManager::instance().AddKeyToDontShowAgain("shop.buy");
        else
            UIManager::instance().RemoveDontShowAgain("shop.buy");
    });
    world.Step(2);
    Engine::SceneObject* box = hint->m_rememberToggle.Get();
    ASSERT_TRUE(box && box->active());
    Engine::UI::Widget* tick = hint->m_toggle->activeSprite();
    ASSERT_NE(tick, nullptr) << "the box has a tick to show";
    // The tick is present but fully transparent while the toggle is off; its alpha is what the
    // taps below change.
    EXPECT_EQ(tick->alpha(), 0.0f);
    Engine::Camera* camera = root->UICamera.Get();
    // Projects an object's world position to the screen point where a finger would touch it.
    auto screen = [&](Engine::SceneObject* o) {
        const Engine::Vector3 at = camera->WorldToScreenPoint(o->transform()->position());
        return Engine::Vector2{at.x, at.y};
    };
    Engine::UI::Label* caption = hint->m_rememberToggleLabel.Get();
    ASSERT_NE(caption, nullptr);
    // The caption starts beside the box, not across it.
    EXPECT_GT(screen(caption->sceneObject()).x, screen(box).x + 12);
    // A ray at either place must hit the box itself, so the caption counts as part of the box's
    // touch area.
    for (Engine::SceneObject* where : {box, caption->sceneObject()})
        EXPECT_EQ(Engine::UI::EventCamera::Raycast(screen(where)), box) << where->name();
    taps::At(screen(box), 1, [&] { world.Step(1); });
    EXPECT_TRUE(hint->m_toggle->value());
    EXPECT_EQ(tick->alpha(), 1.0f);
    EXPECT_TRUE(UIManager::instance().DontShowAgain("shop.buy"));
    // This second tap lands on the caption and has to undo the first: value, tick and stored key
    // all go back.
    taps::At(screen(caption->sceneObject()), 1, [&] { world.Step(1); });
    EXPECT_FALSE(hint->m_toggle->value());
    EXPECT_EQ(tick->alpha(), 0.0f);
    EXPECT_FALSE(UIManager::instance().DontShowAgain("shop.buy"));
}

}  // namespace

namespace {

TEST(UICommonHintURL, OnlyWebLinksAreHandedToThePlatform) {
    Engine::TestWorld world;
    auto recorder = std::make_unique<Engine::RecordingUrlOpener>();
    // Install takes ownership of the recorder, so this plain pointer is kept for reading and is
    // used only before Reset.
    auto* opened = recorder.get();
    Engine::UrlOpener::Install(std::move(recorder));
    for (const char* refused :
         {"file:///etc/passwd", "javascript:alert(1)", "intent://x#Intent;end", "ftp://h/x"})
        EXPECT_FALSE(UICommonHintURL::OpenLink(refused)) << refused;
    EXPECT_TRUE(UICommonHintURL::OpenLink("https://example.com/news"));
    EXPECT_TRUE(UICommonHintURL::OpenLink("http://example.com/"));
    // Two entries, one for each web link: the four refused addresses never reached the opener.
    EXPECT_EQ(opened->Opened().size(), 2u);
    EXPECT_TRUE(Engine::Log::Contains("not a web address"));
    Engine::UrlOpener::Reset();
}

}  // namespace
