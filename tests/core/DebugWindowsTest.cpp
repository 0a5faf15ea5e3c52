/*
 * Covers the debug log window, a self-removing component, sprite lookup through atlases and the
 * socket log sender. The window is drawn by a headless GUI that is given its input before a frame
 * and asked afterwards what was drawn. The sender tests talk to a real listener on the loopback
 * address: they bind it, pass its port through Settings, call Start, accept the connection and
 * then log. Stop comes before the sockets are closed.
 */
#include <gtest/gtest.h>

#include "CoreTestWorld.h"
#include "core/DebugManager.h"
#include "core/Debuger.h"
#include "core/GUIWindowBase.h"
#include "core/TextureManager.h"
#include "platform/DebugGui.h"
#include "platform/Settings.h"
#include "platform/ui/Atlas.h"
#include "platform/ui/Sprite.h"

namespace {

using OrrinCommon::DebugTools::DebugWindows;

class DebugWindowsTest : public CoreTest {
protected:
    void SetUp() override {
        auto g = std::make_unique<Engine::HeadlessDebugGui>();
        gui = g.get();
        Engine::DebugGui::Install(std::move(g));
    }
    // Runs one whole frame; clicks and presses queued beforehand take effect in it.
    void Pass(DebugWindows& w) {
        gui->BeginFrame();
        w.OnGUI();
        gui->EndFrame();
    }
    Engine::HeadlessDebugGui* gui = nullptr;
};

TEST_F(DebugWindowsTest, NewWindow_ClosedOnResourceLogPage_PagesStopAtEditorLogAndIOS) {
    DebugWindows w({0, 0, 400, 300});
    EXPECT_FALSE(w.m_isShow);
    EXPECT_EQ(w.m_title, "");
    EXPECT_EQ(w.m_e, DebugTypeEnum::ResourseLog);
    Pass(w);
    EXPECT_FALSE(gui->Drawn(Engine::GuiControlKind::Window, ""));
    // The toggle is found by its text, which is the window's empty title.
    gui->ClickToggle("");
    // The first pass takes the click, and the second is a full frame with the window open.
    Pass(w);
    Pass(w);
    EXPECT_TRUE(w.m_isShow);
    EXPECT_TRUE(gui->Drawn(Engine::GuiControlKind::Label, "ResourseLog"));
    struct Case {
        DebugTypeEnum from;
        const char* button;
        DebugTypeEnum to;
    };
    // The first two cases press past either end, where the page stays put. Task to UI shows an
    // ordinary step, so a button that did nothing would not pass.
    for (Case c : {Case{DebugTypeEnum::EditorLog, "back", DebugTypeEnum::EditorLog},
                   Case{DebugTypeEnum::IOS, "next", DebugTypeEnum::IOS},
                   Case{DebugTypeEnum::Task, "next", DebugTypeEnum::UI}}) {
        // Setting the page directly keeps the cases independent of each other.
        w.m_e = c.from;
        gui->PressButton(c.button);
        Pass(w);
        EXPECT_EQ(w.m_e, c.to) << c.button;
    }
}

TEST_F(DebugWindowsTest, StoredLinesShown_OldestFirst) {
    DebugHelper::m_showInWindow = true;
    DebugHelper::Log(DebugTypeEnum::ResourseLog, "first");
    DebugHelper::Log(DebugTypeEnum::ResourseLog, "second");
    DebugWindows w({0, 0, 400, 300});
    w.m_isShow = true;
    Pass(w);
    auto labels = gui->Texts(Engine::GuiControlKind::Label);
    // The category name is label 0, followed by the two stored lines.
    ASSERT_EQ(labels.size(), 3u);
    EXPECT_NE(labels[1].find("  first"), std::string::npos);
    EXPECT_NE(labels[2].find("  second"), std::string::npos);
}

TEST_F(DebugWindowsTest, ShowFPS_RemovesItselfWhenCreated) {
    auto* obj = Engine::SceneObject::Create("F");
    // A Ref can still be asked after its component is destroyed, which a plain pointer could not.
    Engine::Ref<ShowFPS> fps = obj->AddComponent<ShowFPS>();
    world.Step();
    EXPECT_FALSE(fps);
}

TEST_F(DebugWindowsTest, TextureManager_EmptyIndex_FailsAndLogsBoth_FirstListedAtlasWins) {
    TextureManager& tm = TextureManager::instance();
    auto* sprite = Engine::SceneObject::Create("S")->AddComponent<Engine::UI::Sprite>();
    // No atlas is loaded yet, so the call reports failure and leaves the sprite's name empty.
    EXPECT_FALSE(tm.ChangeSpriteByName(*sprite, "icon"));
    EXPECT_EQ(sprite->spriteName(), "");
    EXPECT_TRUE(Engine::Log::Contains(
        "TextureName: icon is not exist in XMLConfig, its name is replaced by <Normal_600004>."));
    EXPECT_TRUE(Engine::Log::Contains("UI log :   SpriteName: icon Not in current atlas"));
    // The name is passed by reference and rewritten to the fallback, even when no atlas holds that
    // one either.
    std::string name = "icon";
    EXPECT_EQ(tm.FindAtlasByTextureName(name), nullptr);
    EXPECT_EQ(name, "Normal_600004");

    // Drops the instance that found no atlases, so that the next one starts over with the files
    // written below.
    TextureManager::Release();
    const char* atlas =
        R"({"texture": "T", "width": 64, "height": 64, "sprites": [{"name": "icon", "x": 0, "y": 0, "width": 8, "height": 8}]})";
    world.WriteResource("GUI_Atlas/A.atlas", atlas);
    world.WriteResource("GUI_Atlas/B.atlas", atlas);
    // Passing false gives an instance that has not loaded its atlases, which leaves room to set
    // the path list first.
    TextureManager& fresh = TextureManager::GetInstance(false);
    EXPECT_TRUE(fresh.m_atlas.empty());
    // Both atlases contain "icon". B is listed first and wins, so the list order decides and not
    // the alphabet.
    fresh.DEFAULT_PATHS = {"B", "A"};
    fresh.LoadAtlas();
    EXPECT_TRUE(fresh.ChangeSpriteByName(*sprite, "icon"));
    EXPECT_EQ(sprite->atlasName(), "GUI_Atlas/B");
    EXPECT_EQ(sprite->spriteName(), "icon");
}

// Off unless asked for, and nothing queued before it starts: lines would otherwise pile up unsent.
TEST(DebugerTest, OffUnlessSettingTurnsItOn_LinesQueuedOnlyAfterStart) {
    Engine::TestWorld world;
    Debuger::LogError("before start");
    EXPECT_EQ(Debuger::instance().QueuedCount(), 0u);
    Debuger::instance().Start();
    EXPECT_FALSE(Debuger::instance().started());
    Debuger::LogWarning("still off");
    EXPECT_EQ(Debuger::instance().QueuedCount(), 0u);
    // Plain lines reach the engine's log even while the sender is off.
    Debuger::Log("plain");
    EXPECT_TRUE(Engine::Log::Contains("plain"));
}

}  // namespace

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

namespace {

TEST(DebugerTest, Started_SendsQueuedLinesAsAsciiWithNothingBetween) {
    Engine::TestWorld world;
    int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    ASSERT_EQ(::listen(listener, 1), 0);
    // The port was left at zero, so bind picked a free one; getsockname writes it into addr for
    // the settings below.
    socklen_t len = sizeof addr;
    ::getsockname(listener, reinterpret_cast<sockaddr*>(&addr), &len);
    // The settings must be in place before Start, which decides by them whether and where to
    // connect.
    Engine::Settings::Override("debugLogSender", "true");
    Engine::Settings::Override("debugLogHost", "127.0.0.1");
    Engine::Settings::Override("debugLogPort", std::to_string(ntohs(addr.sin_port)));

    // The listen backlog lets the connection be made before accept runs, so one thread can do both
    // in turn.
    Debuger::instance().Start();
    ASSERT_TRUE(Debuger::instance().started());
    int peer = ::accept(listener, nullptr, nullptr);
    // The accented letter is two bytes in UTF-8 but arrives as a single question mark: one per
    // character, not one per byte.
    Debuger::LogError("h\xc3\xa9llo");
    Debuger::LogWarning("two");
    std::string got;
    char buf[512];
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // TCP may deliver the text in pieces, so they are gathered until the last word shows up. The
    // non-blocking read and the deadline turn a lost line into a failure instead of a hang.
    while (got.find("two") == std::string::npos && std::chrono::steady_clock::now() < until) {
        const ssize_t n = ::recv(peer, buf, sizeof buf, MSG_DONTWAIT);
        if (n > 0)
            got.append(buf, static_cast<std::size_t>(n));
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    Debuger::instance().Stop();
    ::close(peer);
    ::close(listener);
    const auto first = got.find(",LogError],h?llo");
    ASSERT_NE(first, std::string::npos) << got;
    // The text searched for is 16 characters long, 11 for ",LogError]," and 5 for "h?llo", so this
    // is the byte right behind it. The bracket opens the next line, with no line end between.
    EXPECT_EQ(got.compare(first + 16, 1, "["), 0) << got;  // the next line follows at once
    EXPECT_NE(got.find(",LogWarning],two"), std::string::npos);
    Debuger::LogError("after stop");
    EXPECT_EQ(Debuger::instance().QueuedCount(), 0u);
}

// A log host that takes a trickle: queueing goes on at once, and Stop ends in bounded time.
TEST(DebugerTest, SlowLogHost_NeitherBlocksQueueingNorStop) {
    Engine::TestWorld world;
    int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    // 65536 bytes, set before listen because accepted sockets take their receive buffer size from
    // the listener.
    const int small = 64 << 10;
    ::setsockopt(listener, SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    ASSERT_EQ(::listen(listener, 1), 0);
    socklen_t len = sizeof addr;
    ::getsockname(listener, reinterpret_cast<sockaddr*>(&addr), &len);
    Engine::Settings::Override("debugLogSender", "true");
    Engine::Settings::Override("debugLogHost", "127.0.0.1");
    Engine::Settings::Override("debugLogPort", std::to_string(ntohs(addr.sin_port)));
    Debuger::instance().Start();
    ASSERT_TRUE(Debuger::instance().started());
    int peer = ::accept(listener, nullptr, nullptr);
    std::atomic<bool> reading{true};
    // Small reads with pauses keep the connection moving slowly. A sender that waits for its whole
    // text to go out would thus be held up without ever seeing an error.
    std::thread trickle([&] {
        char buf[8192];
        while (reading.load()) {
            (void)::recv(peer, buf, sizeof buf, MSG_DONTWAIT);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    });

    // 33554432 bytes, far more than the socket buffers take at once, so the sender is still busy
    // when the next line is logged.
    Debuger::LogError(std::string(std::size_t{32} << 20, 'a'));   // minutes at this pace
    std::this_thread::sleep_for(std::chrono::milliseconds(300));  // the sender is on it by now
    // Logging from another thread lets the wait be timed; a blocked call here would hang the test
    // itself.
    auto queued = std::async(std::launch::async, [] { Debuger::LogError("small"); });
    const bool queuedInTime = queued.wait_for(std::chrono::seconds(2)) == std::future_status::ready;
    if (!queuedInTime)
        ::shutdown(peer, SHUT_RDWR);  // frees a sender stuck on the lock, so the test can end
    queued.wait();
    EXPECT_TRUE(queuedInTime);

    const auto before = std::chrono::steady_clock::now();
    Debuger::instance().Stop();
    // A blocked stop would take minutes at this pace; a loaded machine may take a few seconds.
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(5));
    // The reader must have ended before its socket is closed, or it could read from a descriptor
    // that is no longer its own.
    reading = false;
    trickle.join();
    ::close(peer);
    ::close(listener);
}

}  // namespace
