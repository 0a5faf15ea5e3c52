/*
 * Checks the input script from text to touch: Parse turns lines into commands, and an InputScript
 * component plays them one after another as the world steps. Most tests build a script with Run,
 * step the world and then look at what came of it: clicks on the fixture's button, the script's
 * own tap count, its finished flag, the quit request or the log. A command that waits in vain
 * usually ends the script, so a later command with a visible effect serves to show whether the
 * script went on. The UI tree dump, which lists widgets under the same kind of path, is tested
 * here as well.
 */
#include "app/InputScript.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/BoxCollider.h"
#include "platform/Collider.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Loop.h"
#include "platform/ui/EventCamera.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UiFixture.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UITreeDump.h"

namespace {

TEST(InputScriptParse, ReadsCommandsAndRefusesWhatItDoesNotKnow) {
    struct Case {
        const char* text;
        bool ok;
        // Compared only where the text is accepted. The first text has seven lines but gives five
        // commands, since the comment and the blank line give none.
        std::size_t count;
    };
    const Case cases[] = {
        {"wait 1.5\n# a comment\n\nwaitfor A/B 3\ntap A/B/C\nwaitgone A/B 2\nquit\n", true, 5},
        {"tap A/B # trailing comment", true, 1},
        {"wait", false, 0},
        {"wait -1", false, 0},
        {"settle 2\nwait 1\n", true, 2},
        {"settle -1", false, 0},
        {"answered 1\nsettle 2\n", true, 2},
        {"answered", false, 0},
        {"tap", false, 0},
        {"quit now", false, 0},
        {"press A", false, 0},
        {"move 1 0\nwait 2\nmove 0 -1\nstop\n", true, 4},
        {"move 1", false, 0},
        {"move 2 0", false, 0},
        {"stop now", false, 0},
        {"waittext Got a stone x1 30\nquit\n", true, 2},
        {"waittext", false, 0},
        {"type hello world\nquit\n", true, 2},
        {"type", false, 0},
        {"tapat UI Root/A B 12 -3.5\nquit\n", true, 2},
        {"tapat A 12", false, 0},
        {"tapat A x 1", false, 0},
        {"tapat 1 2", false, 0},
        {"drag UI Root/List 0 300\nquit\n", true, 2},
        {"drag List 300", false, 0},
        {"tapunit 药店老板 30\ntapunit UI Root/Unit\n", true, 2},
        {"tapunit", false, 0},
        {"frames 30\nquit\n", true, 2},
        {"tapif UI Root/Bar/Close 2\ntapif A\n", true, 2},
        {"tapif", false, 0},
        {"tapeach UI Root/Window 0.5\ntapeach UI Root/Window\n", true, 2},
        {"tapeach", false, 0},
        {"hold UI Root/Quick1 2.5\nquit\n", true, 2},
        {"hold UI Root/Quick1", false, 0},
        {"frames 0", false, 0},
        {"frames", false, 0},
    };
    for (const Case& c : cases) {
        // Both are new for each case, so neither a count nor an error text is carried over from
        // the case before.
        std::vector<InputScript::Command> out;
        std::string error;
        EXPECT_EQ(InputScript::Parse(c.text, out, error), c.ok) << c.text;
        if (c.ok)
            EXPECT_EQ(out.size(), c.count) << c.text;
        else
            EXPECT_NE(error.find("line 1"), std::string::npos) << error;
    }
    std::vector<InputScript::Command> out;
    std::string error;
    ASSERT_TRUE(InputScript::Parse("waitfor UI Root/B 3\ntap UI Root/X\n", out, error));
    EXPECT_EQ(out[0].path, "UI Root/B");
    EXPECT_EQ(out[0].seconds, 3);
    // No number ends the tap line, so the default time limit applies; the waitfor line gave its
    // own, 3.
    EXPECT_EQ(out[1].seconds, InputScript::kDefaultTimeout);
    EXPECT_EQ(out[1].path, "UI Root/X");
    // Emptied before each further Parse, so that out[0] is the command just read.
    out.clear();
    ASSERT_TRUE(InputScript::Parse("tapat UI Root/A B 12 -3.5\n", out, error));
    EXPECT_EQ(out[0].kind, InputScript::Command::Kind::TapAt);
    // The last two words, 12 and -3.5, are the offset, and everything before them is the path,
    // inner space included.
    EXPECT_EQ(out[0].path, "UI Root/A B");
    EXPECT_EQ(out[0].x, 12);
    EXPECT_EQ(out[0].y, -3.5f);
    out.clear();
    ASSERT_TRUE(InputScript::Parse("drag UI Root/List 0 300\n", out, error));
    EXPECT_EQ(out[0].kind, InputScript::Command::Kind::Drag);
    EXPECT_EQ(out[0].path, "UI Root/List");
    EXPECT_EQ(out[0].y, 300);
    out.clear();
    ASSERT_TRUE(InputScript::Parse("hold UI Root/Quick 1 2.5\n", out, error));
    EXPECT_EQ(out[0].kind, InputScript::Command::Kind::Hold);
    // Only the last word is the hold time, so the "1" before it stays part of the name although it
    // is a number too. The time limit for finding the widget is a separate field and keeps its
    // default.
    EXPECT_EQ(out[0].path, "UI Root/Quick 1");
    EXPECT_EQ(out[0].hold, 2.5f);
    EXPECT_EQ(out[0].seconds, InputScript::kDefaultTimeout);
    out.clear();
    ASSERT_TRUE(InputScript::Parse("tapunit Old Smith 30\n", out, error));
    EXPECT_EQ(out[0].kind, InputScript::Command::Kind::TapUnit);
    // For tapunit the path field holds a unit's name, and again only the trailing number is split
    // off.
    EXPECT_EQ(out[0].path, "Old Smith");
    EXPECT_EQ(out[0].seconds, 30);
}

// Puts one button on the panel, 80 by 40 with a collider of the same size, and counts its clicks.
// Run attaches a script to a scene object of its own, so a test can start a second script in the
// same world after the first.
class InputScriptTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        Engine::Log::SetEcho(false);
        button = Add<Engine::UI::Sprite>("Btn", {100, 50, 0});
        button->SetDimensions(80, 40);
        button->sceneObject()->AddComponent<Engine::BoxCollider>()->set_size({80, 40, 0});
        // Some tests replace this handler with their own; clicks then no longer counts.
        Engine::UI::EventListener::Get(button->sceneObject())->onClick = [this](Engine::SceneObject*) {
            ++clicks;
        };
    }
    InputScript* Run(const std::string& text) {
        std::vector<InputScript::Command> commands;
        std::string error;
        // EXPECT rather than ASSERT, because ASSERT returns without a value and cannot be used in
        // a function that returns one. After a parse error the script is still created, with
        // whatever commands were read.
        EXPECT_TRUE(InputScript::Parse(text, commands, error)) << error;
        auto* script = Engine::SceneObject::Create("InputScript")->AddComponent<InputScript>();
        script->SetCommands(std::move(commands));
        // The scene object owns the component; the caller only looks at it.
        return script;
    }

    Engine::UI::Sprite* button = nullptr;
    int clicks = 0;
};

TEST_F(InputScriptTest, Tap_WaitsForThePathThenPressesItOnce) {
    // An inactive object does not count as found, so the tap waits within its 5 second limit
    // instead of failing at once.
    button->sceneObject()->set_active(false);
    InputScript* script = Run("tap UI Root/Panel/Btn 5\nquit\n");
    world.Step(10);
    EXPECT_EQ(clicks, 0);
    button->sceneObject()->set_active(true);
    world.Step(5);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(script->taps(), 1);
    EXPECT_TRUE(script->finished());
    EXPECT_TRUE(Engine::Loop::quitRequested());
}

TEST_F(InputScriptTest, Frames_LetsThemPassThenLogsTheirTimeAndTheLongest) {
    // Contains looks through what was logged so far, so earlier lines are cleared first.
    Engine::Log::Clear();
    InputScript* script = Run("frames 5\nquit\n");
    world.Step(5);
    // Five steps are not yet enough for the script to be over: the report and the quit still have
    // to follow, and two more steps cover them.
    EXPECT_FALSE(script->finished());
    world.Step(2);
    EXPECT_TRUE(Engine::Log::Contains("input script: 5 frames in "));
    EXPECT_TRUE(Engine::Log::Contains("ms, the longest "));
    EXPECT_TRUE(script->finished());
}

// A label without a collider of its own is tapped through its parent's, at the offset asked for.
TEST_F(InputScriptTest, TapAt_TouchesAtTheOffsetFromTheCentre_OutsideTheColliderNothing) {
    auto* label = Engine::SceneObject::Create("Text")->AddComponent<Engine::UI::Label>();
    // Without keeping its world position the label lands at the button's centre, so offset 0 0
    // from the label is also the middle of the collider.
    label->transform()->SetParent(button->transform(), false);
    label->SetDimensions(60, 20);
    std::vector<float> xs;
    Engine::UI::EventListener::Get(button->sceneObject())->onClick = [&xs](Engine::SceneObject*) {
        xs.push_back(Engine::UI::EventCamera::lastEventPosition().x);
    };
    // The collider reaches 40 to each side and 20 up and down, so 30 5 still hits it, while the
    // 100 0 further down misses.
    Run("tapat UI Root/Panel/Btn/Text 0 0\ntapat UI Root/Panel/Btn/Text 30 5\n");
    world.Step(8);
    ASSERT_EQ(xs.size(), 2u);
    // Only the direction and a clear gap are checked, not the exact 30, since the event position
    // is a screen position.
    EXPECT_GT(xs[1] - xs[0], 1.0f);
    InputScript* outside = Run("tapat UI Root/Panel/Btn/Text 100 0\n");
    world.Step(20, 10.0f);  // past the default time limit
    EXPECT_EQ(xs.size(), 2u);
    // A place where nothing takes the touch is no tap: the script waits for one until its time
    // runs out and then ends.
    EXPECT_EQ(outside->taps(), 0);
    EXPECT_TRUE(outside->finished());
}

// A world unit before a perspective main camera that looks down +z, on the units' layer.
class InputScriptUnitTest : public InputScriptTest {
protected:
    void SetUp() override {
        InputScriptTest::SetUp();
        auto* eye = Engine::SceneObject::Create("Main Camera");
        main = eye->AddComponent<Engine::Camera>();
        main->set_isMain(true);
        main->set_depth(-1);
        // Bit 8 alone, the layer the unit is put on below, so this camera leaves out the widgets.
        main->set_cullingMask(1 << 8);
        unit = Engine::SceneObject::Create("Unit");
        unit->set_layer(8);
        unit->transform()->set_position({0, 0, 10});
        capsule = unit->AddComponent<Engine::CapsuleCollider>();
        capsule->set_radius(0.5f);
        capsule->set_height(2);
        // With height 2 and its centre 1 up, the capsule stands on the unit's origin. For the unit
        // at (0, 0, 10) the centre is (0, 1, 10), the point the tests expect to be touched.
        capsule->set_center({0, 1, 0});
        world.Step();
    }
    Engine::Camera* main = nullptr;
    Engine::SceneObject* unit = nullptr;
    Engine::CapsuleCollider* capsule = nullptr;
};

TEST_F(InputScriptUnitTest, UnitScreenPoint_IsTheColliderCentreWhereNothingElseTakesTheTouch) {
    Engine::Vector2 point;
    std::string why;
    ASSERT_TRUE(InputScript::UnitScreenPoint(unit, point, why)) << why;
    const Engine::Vector3 expected = main->WorldToScreenPoint({0, 1, 10});
    EXPECT_NEAR(point.x, expected.x, 0.01f);
    EXPECT_NEAR(point.y, expected.y, 0.01f);
    EXPECT_GT(point.y, 360.0f);  // the centre, above the feet on the screen's middle line

    struct Case {
        const char* name;
        Engine::Vector3 at;
        bool covered;
        const char* why;
    };
    // The unit is in turn behind the camera, far to the side (100 across at a depth of 10) and
    // back in plain view but covered. Each case must be refused with its own reason, so a failed
    // script can tell why.
    const Case cases[] = {
        {"behind the camera", {0, 0, -10}, false, "off the screen"},
        {"beside the view", {100, 0, 10}, false, "off the screen"},
        {"under a window", {0, 0, 10}, true, "Cover takes the touch there"},
    };
    for (const Case& c : cases) {
        unit->transform()->set_position(c.at);
        Engine::SceneObject* cover = nullptr;
        if (c.covered) {
            cover = Engine::SceneObject::Create("Cover");
            cover->set_layer(5);
            // Placed under the UI panel and made 2000 by 2000, so that it lies over the unit's
            // point on the screen and gets the touch before the world does.
            cover->transform()->SetParent(panel->transform(), false);
            cover->AddComponent<Engine::BoxCollider>()->set_size({2000, 2000, 0});
        }
        world.Step();
        why.clear();
        EXPECT_FALSE(InputScript::UnitScreenPoint(unit, point, why)) << c.name;
        EXPECT_NE(why.find(c.why), std::string::npos) << c.name << ": " << why;
        // Destroyed at once rather than at the end of a frame, so the cover cannot be the reason
        // for the refusal checked after the loop.
        if (cover)
            Engine::DestroyNow(cover);
    }
    // The last case left the unit in plain view and the cover is gone, so the missing collider is
    // the only reason left to refuse.
    capsule->set_enabled(false);
    world.Step();
    why.clear();
    EXPECT_FALSE(InputScript::UnitScreenPoint(unit, point, why));
    EXPECT_EQ(why, "has no collider");
}

// The touch goes in through the input as a finger's would, so the world's click handling hears it;
// a unit that never comes on screen ends the script untapped.
TEST_F(InputScriptUnitTest, TapUnit_TouchesTheUnitOnTheScreen_OrEndsWhenItStaysOff) {
    // Behind the camera at first, so the script has to keep looking within its 5 seconds and may
    // not give up at the first failure.
    unit->transform()->set_position({0, 0, -10});
    InputScript* script = Run("tapunit Unit 5\nquit\n");
    world.Step(5);
    EXPECT_EQ(script->taps(), 0);
    unit->transform()->set_position({0, 0, 10});
    std::vector<Engine::Vector2> began;
    // The touches are read after every single step, because a touch is in its Began phase for one
    // frame only; stepping ten frames at once would miss it. Exactly one may begin, since a second
    // would mean the unit was tapped twice.
    for (int i = 0; i < 10; ++i) {
        world.Step();
        for (int t = 0; t < Engine::Input::touchCount(); ++t)
            if (Engine::Input::GetTouch(t).phase == Engine::TouchPhase::Began)
                began.push_back(Engine::Input::GetTouch(t).position);
    }
    ASSERT_EQ(began.size(), 1u);
    const Engine::Vector3 expected = main->WorldToScreenPoint({0, 1, 10});
    EXPECT_NEAR(began[0].x, expected.x, 0.01f);
    EXPECT_NEAR(began[0].y, expected.y, 0.01f);
    EXPECT_EQ(script->taps(), 1);
    EXPECT_TRUE(Engine::Loop::quitRequested());

    unit->transform()->set_position({0, 0, -10});
    // The button is there to be tapped, so clicks staying at 0 shows that the script ended at the
    // unit's time limit and did not go on to its second line.
    InputScript* off = Run("tapunit Unit 0.5\ntap UI Root/Panel/Btn\n");
    world.Step(30);
    EXPECT_TRUE(off->finished());
    EXPECT_EQ(off->taps(), 0);
    EXPECT_EQ(clicks, 0);
}

TEST_F(InputScriptTest, WaitGone_HoldsTheScriptUntilThePathIsInactive) {
    InputScript* script = Run("waitgone UI Root/Panel/Btn 5\nquit\n");
    world.Step(10);
    EXPECT_FALSE(Engine::Loop::quitRequested());
    // Hiding the widget is enough for waitgone; it does not have to be destroyed.
    button->sceneObject()->set_active(false);
    world.Step(3);
    EXPECT_TRUE(script->finished());
    EXPECT_TRUE(Engine::Loop::quitRequested());
}

TEST_F(InputScriptTest, WaitText_HoldsTheScriptUntilAShownLabelHoldsTheText) {
    auto* label = Add<Engine::UI::Label>("Message");
    label->set_text("Got a stone x1");
    label->sceneObject()->set_active(false);  // a pooled node keeps its last text
    // The last word is the limit and the rest is the text to find, "a stone x1". It is only a part
    // of the label's "Got a stone x1", so a partial match must do.
    InputScript* script = Run("waittext a stone x1 5\nquit\n");
    world.Step(10);
    EXPECT_FALSE(Engine::Loop::quitRequested());
    label->sceneObject()->set_active(true);
    world.Step(3);
    EXPECT_TRUE(script->finished());
    EXPECT_TRUE(Engine::Loop::quitRequested());
}

// A tap selects the field and the typed text lands in it; with nothing selected the script ends.
TEST_F(InputScriptTest, Type_GoesIntoTheSelectedField) {
    // The field sits on the button's own object, so the tap on the button is what selects it.
    auto* field = button->sceneObject()->AddComponent<Engine::UI::InputField>();
    InputScript* script = Run("tap UI Root/Panel/Btn\nwait 0.1\ntype hi [there]\nquit\n");
    world.Step(20);
    EXPECT_TRUE(script->finished());
    // The square brackets arrive as typed and are not taken for label markup.
    EXPECT_EQ(field->value(), "hi [there]");
    EXPECT_TRUE(Engine::Loop::quitRequested());

    // With the selection gone, "type nowhere" has no target, and the value must stay what the
    // first script left.
    field->set_isSelected(false);
    InputScript* lost = Run("type nowhere\nquit\n");
    world.Step(5);
    EXPECT_TRUE(lost->finished());
    EXPECT_EQ(field->value(), "hi [there]");
}

TEST_F(InputScriptTest, WaitThatRunsOut_EndsTheScriptWithoutTapping) {
    // The first path does not exist and the second does, so a click would mean that the script
    // went on after its time ran out.
    InputScript* script = Run("tap UI Root/Panel/Missing 0.5\ntap UI Root/Panel/Btn\n");
    world.Step(30);
    EXPECT_TRUE(script->finished());
    EXPECT_EQ(clicks, 0);
}

TEST_F(InputScriptTest, Dump_ListsPathsFlagsTextsAndFills) {
    auto* label = Add<Engine::UI::Label>("Text");
    label->set_text("[ff0000]Rival[-]");
    button->set_spriteName("btn");
    button->set_type(Engine::UI::BasicSprite::Type::Filled);
    button->set_fillAmount(0.25f);
    // A hidden widget must still be listed, with its active flag false.
    label->sceneObject()->set_active(false);
    // Created outside the UI root, so it must not appear in the dump.
    Engine::SceneObject::Create("NotUI");
    const nlohmann::json dump = UITreeDump::Build();
    std::map<std::string, nlohmann::json> byPath;
    // Keyed by path so that entries can be looked up whatever their order; entries with the same
    // path would overwrite one another.
    for (const auto& e : dump["objects"])
        byPath[e["path"].get<std::string>()] = e;
    EXPECT_FALSE(byPath.count("NotUI"));
    ASSERT_TRUE(byPath.count("UI Root/Panel/Text"));
    // The text is dumped with its colour tags, not as it looks on screen.
    EXPECT_EQ(byPath["UI Root/Panel/Text"]["label"], "[ff0000]Rival[-]");
    EXPECT_EQ(byPath["UI Root/Panel/Text"]["active"], false);
    ASSERT_TRUE(byPath.count("UI Root/Panel/Btn"));
    EXPECT_EQ(byPath["UI Root/Panel/Btn"]["sprite"], "btn");
    EXPECT_FLOAT_EQ(byPath["UI Root/Panel/Btn"]["fillAmount"].get<float>(), 0.25f);
    EXPECT_EQ(byPath["UI Root/Panel/Btn"]["activeInHierarchy"], true);
}

}  // namespace

// Stands in for the game's listeners to the stick and records each event it hears.
struct StickHeard {
    std::vector<Engine::Vector3> moves;
    int stops = 0;
    void Move(const Engine::Vector3& v) { moves.push_back(v); }
    void Stop() { ++stops; }
};

TEST_F(InputScriptTest, Joystick_MoveIsRaisedEveryFrameUntilTheStop) {
    StickHeard heard;
    UIEM::instance().AddEvent(UIEventEnum::ControlKey_Move, &heard, &StickHeard::Move);
    UIEM::instance().AddEvent(UIEventEnum::ControlKey_Stop, &heard, &StickHeard::Stop);
    // A move is held until the next move or the stop. The waits between them are where the
    // repeated events come from, and the second move replaces the direction of the first.
    InputScript* script = Run("move 1 0\nwait 0.5\nmove 0 -1\nwait 0.5\nstop\n");
    world.Step(60);
    EXPECT_TRUE(script->finished());
    // Two move commands alone would give two events; more than ten shows that they are raised
    // again while the script waits.
    ASSERT_GT(heard.moves.size(), 10u);
    EXPECT_EQ(heard.moves.front(), (Engine::Vector3{1, 0, 0}));
    EXPECT_EQ(heard.moves.back(), (Engine::Vector3{0, -1, 0}));
    EXPECT_EQ(heard.stops, 1);
    const std::size_t held = heard.moves.size();
    world.Step(10);
    EXPECT_EQ(heard.moves.size(), held);  // nothing after the stop
    // The listener is a local object, so both handlers must be removed before it goes out of
    // scope.
    UIEM::instance().RemoveEvent(UIEventEnum::ControlKey_Move, &heard, &StickHeard::Move);
    UIEM::instance().RemoveEvent(UIEventEnum::ControlKey_Stop, &heard, &StickHeard::Stop);
}

// A part that may or may not be shown (a bar folded or not) is tapped when it shows, and the script
// goes on past it when it does not.
TEST_F(InputScriptTest, TapIf_TapsAShownWidget_AndGoesOnPastAHiddenOne) {
    std::vector<InputScript::Command> out;
    std::string error;
    ASSERT_TRUE(InputScript::Parse("tapif UI Root/Panel/Btn\n", out, error));
    EXPECT_EQ(out[0].kind, InputScript::Command::Kind::TapIf);
    // Left out, the limit of tapif is 1 second.
    EXPECT_EQ(out[0].seconds, 1);
    InputScript* shown = Run("tapif UI Root/Panel/Btn 1\nquit\n");
    world.Step(10);
    EXPECT_EQ(shown->taps(), 1);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(Engine::Loop::quitRequested());

    button->sceneObject()->set_active(false);
    // The button is hidden now, so the 0.2 seconds pass without a tap and clicks stays at the 1
    // from the first script.
    InputScript* hidden = Run("tapif UI Root/Panel/Btn 0.2\nwait 0\n");
    world.Step(30);
    EXPECT_TRUE(hidden->finished());
    EXPECT_EQ(hidden->taps(), 0);
    EXPECT_EQ(clicks, 1);
}

// The copies of a list's template share one name: "[N]" taps the N-th of them, and a number past
// the last finds nothing.
TEST_F(InputScriptTest, NumberedName_TapsThatCopyOfItsNamesakes) {
    std::vector<int> tapped;
    for (int i = 0; i < 3; ++i) {
        // The copies sit at x -200, -50 and 100. Each is 80 wide, so they do not overlap, and at y
        // -100 they stay clear of the fixture's button.
        Engine::UI::Sprite* row = Add<Engine::UI::Sprite>("Row(Clone)", {-200.0f + 150.0f * i, -100, 0});
        row->SetDimensions(80, 40);
        row->sceneObject()->AddComponent<Engine::BoxCollider>()->set_size({80, 40, 0});
        Engine::UI::EventListener::Get(row->sceneObject())->onClick = [&tapped, i](Engine::SceneObject*) {
            tapped.push_back(i);
        };
    }
    // The numbers count from 1 and only among namesakes. The panel's child 0 is the fixture's
    // button and the copies are children 1 to 3, so the third copy is child 3.
    EXPECT_EQ(InputScript::FindPath("UI Root/Panel/Row(Clone)[3]"),
              Engine::SceneObject::Find("UI Root/Panel")->transform()->GetChild(3)->sceneObject());
    EXPECT_EQ(InputScript::FindPath("UI Root/Panel/Row(Clone)[4]"), nullptr);
    EXPECT_EQ(InputScript::FindPath("UI Root/Panel/Btn[1]"), button->sceneObject());
    Run("tap UI Root/Panel/Row(Clone)[2] 5\ntap UI Root/Panel/Row(Clone) 5\nquit\n");
    world.Step(20);
    // "[2]" is the copy made with i = 1, and the name without a number gives the first one, i = 0.
    EXPECT_EQ(tapped, (std::vector<int>{1, 0}));
    EXPECT_EQ(clicks, 0);
}

// Each captioned control below the path is tapped in turn: the one whose tap changes a text is
// told as doing something, the one with no handler as doing nothing, and the script goes on.
TEST_F(InputScriptTest, TapEach_TellsTheControlAfterWhoseTapNothingFollows) {
    auto* said = Add<Engine::UI::Label>("Said", {0, -100, 0});
    said->set_text("-");
    // Each tap adds one "+", so the final "-+" shows both that the tap arrived and that there was
    // only one.
    Engine::UI::EventListener::Get(button->sceneObject())->onClick = [said](Engine::SceneObject*) {
        said->set_text(said->text() + "+");
    };
    Add<Engine::UI::Label>("Caption", {}, button->sceneObject())->set_text("Claim");
    auto* dead = Add<Engine::UI::Sprite>("Dead", {-100, 50, 0});
    dead->SetDimensions(80, 40);
    dead->sceneObject()->AddComponent<Engine::BoxCollider>()->set_size({80, 40, 0});
    // Get alone attaches a listener with no handler: the widget is there to be tapped, but nothing
    // comes of it.
    Engine::UI::EventListener::Get(dead->sceneObject());
    Add<Engine::UI::Label>("Caption", {}, dead->sceneObject())->set_text("Take");
    Engine::Log::Clear();
    InputScript* script = Run("tapeach UI Root/Panel 0.1\nquit\n");
    world.Step(300);
    EXPECT_TRUE(script->finished());
    EXPECT_EQ(said->text(), "-+");
    EXPECT_TRUE(Engine::Log::Contains(
        "input script: tapeach: nothing follows a tap on UI Root/Panel/Dead (\"Take\")"));
    EXPECT_FALSE(Engine::Log::Contains("nothing follows a tap on UI Root/Panel/Btn"));
    // The two captioned controls make up the whole count. The label "Said" has neither collider
    // nor listener and is not among them.
    EXPECT_TRUE(
        Engine::Log::Contains("input script: tapeach: 1 taps did something, 1 nothing, 0 not reached"));
}

// A row's chosen tab, told by what it wears: a frame only it shows, or the grey face every other
// one shows, or, the only entry of its list, a mark holding the caption it covers; a red dot on one
// tab marks no choice. A tap on the chosen one again is no fault, a tap
// on the others, which do nothing here, is.
TEST_F(InputScriptTest, TapEach_KnowsTheChosenTabByTheMarkOnlyItWears) {
    // Hidden, so that tapeach has only the tabs and the lone entry to deal with.
    button->sceneObject()->set_active(false);
    // The two strips show the choice in opposite ways: in SelectTabs only tab 0 wears the mark, in
    // DimTabs every tab but 0 does. Tab 0 is the chosen one in both.
    for (const std::string mark : {"Select", "Dim"}) {
        auto* strip = Add<Engine::UI::Sprite>(mark + "Tabs", {0, mark == "Select" ? 100.f : -100.f, 0});
        for (int i = 0; i < 3; ++i) {
            auto* tab = Add<Engine::UI::Sprite>("Tab", {-200.f + 150.f * i, 0, 0}, strip->sceneObject());
            tab->SetDimensions(80, 40);
            tab->sceneObject()->AddComponent<Engine::BoxCollider>()->set_size({80, 40, 0});
            // None of the tabs gets a handler, so a tap never changes anything and only the marks
            // can tell the chosen tab from a dead one.
            Engine::UI::EventListener::Get(tab->sceneObject());
            Add<Engine::UI::Label>("Caption", {}, tab->sceneObject())->set_text(mark + std::to_string(i));
            auto* face = Add<Engine::UI::Sprite>(mark, {}, tab->sceneObject());
            face->set_spriteName("frame");
            face->SetDimensions(88, 48);
            face->sceneObject()->set_active(mark == "Select" ? i == 0 : i != 0);
            // The dot is on tab 1 only, so it is just as unique in its row as the select mark. It
            // is small and off centre, where the face is larger than the whole tab.
            auto* dot = Add<Engine::UI::Sprite>("Red", {30, 15, 0}, tab->sceneObject());
            dot->set_spriteName("red_dot");
            dot->SetDimensions(16, 16);
            dot->sceneObject()->set_active(i == 1);
        }
    }
    // A list of one entry, chosen: its mark holds the caption that covers its plain one.
    auto* lone = Add<Engine::UI::Sprite>("Lone", {-100, 50, 0},
                                         Add<Engine::UI::Sprite>("LoneList", {0, 200, 0})->sceneObject());
    lone->SetDimensions(80, 40);
    lone->sceneObject()->AddComponent<Engine::BoxCollider>()->set_size({80, 40, 0});
    Engine::UI::EventListener::Get(lone->sceneObject());
    Add<Engine::UI::Label>("Caption", {}, lone->sceneObject())->set_text("Only");
    // There is no neighbour to compare with here, so the choice has to be read from the mark
    // itself: it is as large as the entry and repeats its caption.
    auto* chosen = Add<Engine::UI::Sprite>("Select", {}, lone->sceneObject());
    chosen->set_spriteName("frame");
    chosen->SetDimensions(80, 40);
    Add<Engine::UI::Label>("Caption", {}, chosen->sceneObject())->set_text("Only");
    Engine::Log::Clear();
    InputScript* script = Run("tapeach UI Root/Panel 0.1\nquit\n");
    world.Step(800);
    EXPECT_TRUE(
        Engine::Log::Contains("input script: tapeach: UI Root/Panel/LoneList/Lone (\"Only\") is chosen"));
    EXPECT_FALSE(Engine::Log::Contains("nothing follows a tap on UI Root/Panel/LoneList/Lone"));
    EXPECT_TRUE(script->finished());
    for (const std::string strip : {"SelectTabs", "DimTabs"}) {
        // The tabs share one name, so the log numbers them from 1: "[1]" is tab 0. The lone entry
        // has no namesake and is logged without a number.
        const std::string at = "input script: tapeach: UI Root/Panel/" + strip + "/Tab";
        // Cutting the four letters of "Tabs" gives back the mark's name, and with "0" added the
        // caption of the first tab: "SelectTabs" becomes "Select0".
        EXPECT_TRUE(
            Engine::Log::Contains(at + "[1] (\"" + strip.substr(0, strip.size() - 4) + "0\") is chosen"))
            << strip;
        // "[2]" is the tab with the red dot; it must be reported like "[3]", as the dot does not
        // make it the chosen one.
        for (const std::string nth : {"[2]", "[3]"})
            EXPECT_TRUE(
                Engine::Log::Contains("nothing follows a tap on UI Root/Panel/" + strip + "/Tab" + nth))
                << strip << nth;
    }
}
