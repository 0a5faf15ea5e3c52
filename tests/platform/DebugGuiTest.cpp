/*
 * Drives the headless debug GUI through whole passes and checks what it recorded, how queued input
 * reaches controls and how drawing mistakes are handled. Input is queued first, the next pass
 * between BeginFrame and EndFrame consumes it, and the record is read afterwards. The sample
 * window keeps its own state and updates it from what each control returns, so a click shows up as
 * a changed member. Problems are reported through the shared log.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/DebugGui.h"
#include "platform/Log.h"

namespace {

using Engine::GuiControlKind;
using Engine::GuiRect;
using Engine::GuiVector2;

class DebugGuiTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The log is shared by all tests. Clearing it here keeps the Contains and Count checks
        // from matching messages of an earlier test.
        Engine::Log::SetEcho(false);
        Engine::Log::Clear();
    }

    // A small debug window in the style the game draws them: a toggle opens it; inside, a row
    // of paging buttons and a scroll list.
    struct Window {
        bool shown = false;
        int page = 1;
        GuiVector2 scroll;
        std::string filter;

        void Draw(Engine::DebugGui& gui) {
            // The toggle returns the new state, so a click opens the window within the same pass.
            shown = gui.Toggle(GuiRect{10, 610, 100, 100}, shown, "Log");
            if (!shown)
                return;
            gui.Window(0, GuiRect{0, 0, 400, 300}, "Log", [this, &gui](int) {
                gui.BeginHorizontal();
                // The button call has to stand first. With page > 1 in front, the short circuit
                // would leave the button undrawn on page 1 and any press on it would find no
                // control.
                if (gui.Button("back") && page > 1)
                    --page;
                // Drawn between the two buttons, so this text already reflects a "back" press but
                // not a "next" press of the same pass.
                gui.Label("page " + std::to_string(page));
                if (gui.Button("next") && page < 3)
                    ++page;
                gui.EndHorizontal();
                filter = gui.TextField("filter", filter);
                scroll = gui.BeginScrollView(scroll);
                gui.Label("line 1");
                gui.Label("line 2");
                gui.EndScrollView();
            });
        }
    };

    // Runs one complete pass. Input queued before the call counts in it, and Find, Drawn, Texts
    // and LastFrame describe it afterwards.
    void Frame(Window& window) {
        gui.BeginFrame();
        window.Draw(gui);
        gui.EndFrame();
    }

    Engine::HeadlessDebugGui gui;
};

TEST_F(DebugGuiTest, LastFrame_RecordsWhatWasDrawnWhereAndReplacesTheFrameBefore) {
    Window window;
    Frame(window);
    ASSERT_EQ(gui.LastFrame().size(), 1u);
    EXPECT_EQ(gui.LastFrame()[0].kind, GuiControlKind::Toggle);
    EXPECT_FALSE(gui.Drawn(GuiControlKind::Window, "Log"));

    window.shown = true;
    Frame(window);
    auto* win = gui.Find(GuiControlKind::Window, "Log");
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(win->rect, (GuiRect{0, 0, 400, 300}));
    // -1 marks a control drawn outside any window; the labels inside carry the window's id, 0.
    EXPECT_EQ(win->window, -1);
    EXPECT_EQ(gui.Texts(GuiControlKind::Label), (std::vector<std::string>{"page 1", "line 1", "line 2"}));
    auto* label = gui.Find(GuiControlKind::Label, "page 1");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->window, 0);
    EXPECT_EQ(label->depth, 1);
    // Controls placed by layout have no rectangle of their own; the toggle and the window were
    // given one.
    EXPECT_FALSE(label->rect.has_value());
    EXPECT_EQ(gui.Find(GuiControlKind::Label, "line 2")->depth, 1);
    EXPECT_EQ(gui.Find(GuiControlKind::Toggle, "Log")->rect, (GuiRect{10, 610, 100, 100}));
    EXPECT_FALSE(Engine::Log::Contains("DebugGui"));
}

TEST_F(DebugGuiTest, Input_CountsInTheNextPassOnly) {
    Window window;
    gui.ClickToggle("Log");
    Frame(window);
    EXPECT_TRUE(window.shown);
    EXPECT_TRUE(gui.Find(GuiControlKind::Toggle, "Log")->value);

    gui.PressButton("next");
    gui.TypeText("filter", "net");
    gui.ScrollTo({0, 40});
    Frame(window);
    EXPECT_EQ(window.page, 2);
    EXPECT_EQ(window.filter, "net");
    EXPECT_EQ(window.scroll, (GuiVector2{0, 40}));
    EXPECT_TRUE(gui.Find(GuiControlKind::Button, "next")->value);
    // A text field is found by the text it shows, while TypeText addresses it by its id.
    EXPECT_EQ(gui.Find(GuiControlKind::TextField, "net")->id, "filter");

    // One press is one click, whatever comes after it.
    Frame(window);
    EXPECT_EQ(window.page, 2);
    EXPECT_EQ(window.filter, "net");
    EXPECT_EQ(window.scroll, (GuiVector2{0, 40}));
    EXPECT_FALSE(gui.Find(GuiControlKind::Button, "next")->value);

    // Two presses before one pass: the second finds no second "next" and lapses.
    gui.PressButton("next");
    gui.PressButton("next");
    Frame(window);
    // The page cannot pass 3 anyway, so the count alone would not show that the second press was
    // dropped; the warning below does.
    EXPECT_EQ(window.page, 3);
    EXPECT_TRUE(Engine::Log::Contains("input for Button \"next\" found no such control",
                                      Engine::LogSeverity::Warning));

    // A press for a button that is not drawn lapses with that pass; it does not wait.
    window.shown = false;
    gui.PressButton("back");
    Frame(window);
    window.shown = true;
    Frame(window);
    // Had the "back" press waited for the window to return, the page would now be 2.
    EXPECT_EQ(window.page, 3);
}

TEST_F(DebugGuiTest, Misuse_IsLoggedAndRepairedNeverRecordedAsIfFine) {
    // Outside a pass: ignored, neutral answers, one error.
    gui.PressButton("x");
    EXPECT_FALSE(gui.Button("x"));
    EXPECT_TRUE(gui.Toggle(true, "t"));
    EXPECT_EQ(gui.TextField("f", "keep"), "keep");
    // Three controls were drawn outside a pass, but the message is logged once.
    EXPECT_EQ(Engine::Log::Count("drawn outside a GUI pass", Engine::LogSeverity::Error), 1u);

    gui.BeginFrame();
    // The refused draw above did not use up the press queued at the start of the test.
    EXPECT_TRUE(gui.Button("x"));  // the press made before the pass still counts in it
    gui.EndHorizontal();           // nothing open
    // The content leaves a row open, nests a window and then throws. Window has to catch the
    // exception and close the row itself, or the controls after it would be recorded at the wrong
    // depth.
    gui.Window(1, {}, "broken", [&](int) {
        gui.BeginHorizontal();  // left open by the content
        gui.Window(2, {}, "nested", [](int) {});
        throw std::runtime_error("bad draw");
    });
    gui.Label("after");
    gui.BeginScrollView({});
    gui.EndFrame();  // scroll view left open

    EXPECT_TRUE(Engine::Log::Contains("end of a row that is not open", Engine::LogSeverity::Error));
    EXPECT_TRUE(Engine::Log::Contains("window 2 drawn inside window 1", Engine::LogSeverity::Error));
    EXPECT_TRUE(Engine::Log::Contains("content of window 1 failed: bad draw", Engine::LogSeverity::Error));
    EXPECT_TRUE(Engine::Log::Contains("left open at the end of a window", Engine::LogSeverity::Error));
    EXPECT_TRUE(Engine::Log::Contains("left open at the end of the pass", Engine::LogSeverity::Error));
    EXPECT_FALSE(gui.Drawn(GuiControlKind::Window, "nested"));
    auto* after = gui.Find(GuiControlKind::Label, "after");
    ASSERT_NE(after, nullptr);
    // Window and depth are back to their outer values, which shows that the failed content left
    // nothing open.
    EXPECT_EQ(after->window, -1);
    EXPECT_EQ(after->depth, 0);

    // The next pass starts clean.
    gui.BeginFrame();
    gui.Label("clean");
    gui.EndFrame();
    EXPECT_EQ(gui.LastFrame().size(), 1u);
    EXPECT_EQ(gui.LastFrame()[0].depth, 0);
}

TEST_F(DebugGuiTest, Instance_DefaultsToTheHeadlessGui) {
    // Drops whatever GUI was installed earlier, so the default is what gets examined.
    Engine::DebugGui::Reset();
    auto* headless = dynamic_cast<Engine::HeadlessDebugGui*>(&Engine::DebugGui::Instance());
    ASSERT_NE(headless, nullptr);
    auto own = std::make_unique<Engine::HeadlessDebugGui>();
    // The raw pointer is taken before the move, since own is null afterwards.
    auto* installed = own.get();
    Engine::DebugGui::Install(std::move(own));
    EXPECT_EQ(&Engine::DebugGui::Instance(), installed);
    // Removes the GUI installed here so that later tests do not pick it up.
    Engine::DebugGui::Reset();
}

}  // namespace
