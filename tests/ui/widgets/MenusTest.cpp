/*
 * Exercises three kinds of menu, mostly through simulated taps, and checks item placement,
 * background size, chosen actions and closing. The fixture puts its objects under a holder with a
 * panel of its own; tappable labels carry a collider of their own size, so a touch sent at a
 * screen point reaches them. Menu items come from a template, popup options from a written layout,
 * and the button list from a real layout file. A test sets up items first, shows or opens the
 * menu, lets a step pass and then taps.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../UITestWorld.h"
#include "login/AutoLoginDriver.h"
#include "platform/BoxCollider.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutChecker.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "ui/widgets/Menu.h"
#include "ui/widgets/PopupMenu.h"
#include "ui/widgets/UIButtonList.h"

namespace {

::testing::AssertionResult Near(Engine::Vector3 a, Engine::Vector3 b) {
    // Compares the distance between the points, so small differences on several axes add up; the
    // failure text prints both points.
    if ((a - b).magnitude() <= 1e-3f)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << Engine::ToString(a) << " is not " << Engine::ToString(b);
}

class MenusTest : public UITest {
protected:
    void SetUp() override {
        Engine::Log::SetEcho(false);
        Start({{"UIButtonList", DataFile("UI/UIButtonList.xml")}});
        holder = Object("Holder", root->Center->sceneObject());
        holder->AddComponent<Engine::UI::Panel>()->set_depth(50);
    }
    Engine::SceneObject* Object(const std::string& name, Engine::SceneObject* parent,
                                Engine::Vector3 at = {}) {
        auto* o = Engine::SceneObject::Create(name);
        o->set_layer(LayerDefault::UILayer);
        o->transform()->SetParent(parent->transform(), false);
        o->transform()->set_localPosition(at);
        return o;
    }
    Engine::UI::Label* Tappable(const std::string& name, Engine::SceneObject* parent,
                                Engine::Vector3 at = {}) {
        auto* label = Object(name, parent, at)->AddComponent<Engine::UI::Label>();
        label->SetDimensions(120, 30);
        label->set_depth(5);
        // The collider matches the label's 120 by 30, so a tap at the centre of the object hits
        // it.
        label->sceneObject()->AddComponent<Engine::BoxCollider>()->set_size({120, 30, 0});
        return label;
    }
    // A finger down and up on the object, through the toolkit's pointer path.
    void Tap(Engine::SceneObject* target) {
        Engine::Vector2 point;
        ASSERT_TRUE(AutoLoginDriver::ScreenPointOf(target, point)) << target->name();
        TapAt(point);
    }
    void TapAt(Engine::Vector2 point) {
        // Every tap uses a new finger number, so it cannot be taken for a continuation of the one
        // before. Down and up each get a step, because both have to be seen in separate frames.
        Engine::InputDriver::BeginTouch(++finger, point);
        world.Step();
        Engine::InputDriver::EndTouch(finger);
        world.Step();
    }
    Menu* MakeMenu() {
        auto* obj = Object("Menu", holder);
        auto* menu = obj->AddComponent<Menu>();
        auto* items = Object("Items", obj);
        auto* item = Tappable("Item", items);
        Object("Beauty", item->sceneObject())->AddComponent<Engine::UI::Sprite>();
        // The template is only copied from, so it is hidden; it remains a child of the item parent
        // and therefore counts in the background height.
        item->sceneObject()->set_active(false);
        menu->m_parent = Engine::Ref<Engine::Transform>(items->transform());
        // The offset from one row to the next, 40 down; the padding below adds 10 at the top and
        // at the bottom.
        menu->m_delta = {0, -40, 0};
        menu->m_padding = {0, 10, 0};
        menu->m_background =
            Engine::Ref<Engine::UI::Sprite>(Object("Back", obj)->AddComponent<Engine::UI::Sprite>());
        menu->m_selected = Engine::Ref<Engine::SceneObject>(Object("Marker", obj));
        return menu;
    }
    // Tells for each entry, in menu order, whether its "Beauty" child is switched on. Every item
    // needs that child, since the result of Find is used at once.
    std::vector<bool> Decorated(Menu* menu) {
        std::vector<bool> out;
        for (const auto& [label, action] : menu->m_menu)
            out.push_back(label->transform()->Find("Beauty")->sceneObject()->active());
        return out;
    }

    Engine::SceneObject* holder = nullptr;
    int finger = 20;
};

TEST_F(MenusTest, Menu_PlacesItemsSizesTheBackgroundAndDecorates) {
    Menu* menu = MakeMenu();
    std::vector<std::string> chosen;
    for (const char* t : {"A", "B", "C", "D"})
        menu->AddItem(t, [&](const std::string& s) { chosen.push_back(s); });
    menu->m_isBeauty = true;
    menu->m_beauty = Menu::Beauty::Zebra;
    menu->Show(true);
    ASSERT_EQ(menu->m_menu.size(), 4u);
    // Row i stands at i times the offset: 2 * -40.
    EXPECT_FLOAT_EQ(menu->m_menu[2].first->transform()->localPosition().y, -80);
    // Every child of the item parent counts, the template too.
    EXPECT_EQ(menu->m_background->height(), 5 * 40 + 2 * 10);
    // Over the rows' middle, so that the last rows stand on it too.
    EXPECT_FLOAT_EQ(menu->m_background->transform()->localPosition().y, -80);
    // Zebra marks the rows with an odd index.
    EXPECT_EQ(Decorated(menu), (std::vector<bool>{false, true, false, true}));
    menu->m_beauty = Menu::Beauty::Last;
    // A changed decoration takes effect on the next Show. Last marks all rows but the final one.
    menu->Show(true);
    EXPECT_EQ(Decorated(menu), (std::vector<bool>{true, true, true, false}));

    menu->Select(2);
    EXPECT_EQ(chosen, (std::vector<std::string>{"C"}));
    // Choosing by index runs the action with the item's text, remembers the label and moves the
    // marker onto it.
    EXPECT_EQ(menu->m_hover.Get(), menu->m_menu[2].first.Get());
    EXPECT_TRUE(
        Near(menu->m_selected->transform()->position(), menu->m_menu[2].first->transform()->position()));
    // An index past the end runs nothing, so the list of choices stays at one.
    menu->Select(9);
    EXPECT_EQ(chosen.size(), 1u);
}

// A frame around the background grows with it, keeping the border its layout gives it, and
// stands where the background stands.
TEST_F(MenusTest, Menu_TheFrameKeepsItsBorderAroundTheBackground) {
    Menu* menu = MakeMenu();
    auto* frame = Object("Frame", menu->sceneObject())->AddComponent<Engine::UI::Sprite>();
    // The sizes before the first Show define the border: 148 - 140 and 178 - 170 give 8 on each
    // axis, 4 a side. They have to be set before Show changes the background.
    menu->m_background->SetDimensions(140, 170);
    frame->SetDimensions(148, 178);
    menu->m_frame = Engine::Ref<Engine::UI::Sprite>(frame);
    for (const char* t : {"A", "B", "C"})
        menu->AddItem(t, [](const std::string&) {});
    menu->Show(true);
    // Three items and the template make four rows: 4 * 40 + 20 = 180, and the frame is 188.
    EXPECT_EQ(menu->m_background->height(), 4 * 40 + 2 * 10);
    EXPECT_EQ(frame->height(), menu->m_background->height() + 8);
    EXPECT_EQ(frame->width(), menu->m_background->width() + 8);
    EXPECT_TRUE(Near(frame->transform()->localPosition(), menu->m_background->transform()->localPosition()));
    menu->AddItem("D", [](const std::string&) {});
    menu->Show(true);
    // A second Show with one more row gives 228. The border is still 8, so it does not build up
    // from one Show to the next.
    EXPECT_EQ(frame->height(), 5 * 40 + 2 * 10 + 8);
}

TEST_F(MenusTest, Menu_SameTextActsOnTheFirstAndRemovedLabelsAreReused) {
    Menu* menu = MakeMenu();
    std::vector<int> calls;
    menu->AddItem("Same", [&](const std::string&) { calls.push_back(1); });
    menu->AddItem("Same", [&](const std::string&) { calls.push_back(2); });
    menu->Select("Same");
    EXPECT_EQ(calls, (std::vector<int>{1}));
    Engine::UI::Label* first = menu->m_menu[0].first.Get();
    // Of two items with the same text the first is removed, as it is the first that Select finds.
    // Its label is hidden and kept for reuse.
    menu->RemoveItem("Same");
    ASSERT_EQ(menu->m_menu.size(), 1u);
    EXPECT_NE(menu->m_menu[0].first.Get(), first);
    EXPECT_FALSE(first->sceneObject()->active());
    menu->AddItem("New", {});
    // The new item takes the label just released instead of making another.
    EXPECT_EQ(menu->m_menu[1].first.Get(), first);
    menu->Clear();
    EXPECT_TRUE(menu->m_menu.empty());
    // Both entries return to the cache, which the reuse above had emptied.
    EXPECT_EQ(menu->m_cache.size(), 2u);

    Menu* bare = Object("Bare", holder)->AddComponent<Menu>();
    // With no item parent assigned there is no template to copy, so the call adds nothing.
    bare->AddItem("x", {});
    EXPECT_TRUE(bare->m_menu.empty());
}

TEST_F(MenusTest, Menu_TapsOnItemsRunTheActionIgnoredObjectsKeepItOpenElsewhereCloses) {
    Menu* menu = MakeMenu();
    std::string got;
    menu->AddItem("Talk", [&](const std::string& s) { got = s; });
    auto* ignored = Tappable("Portrait", holder, {300, 0, 0});
    // A tap on an ignored object counts as neither a choice nor a tap outside, so the menu remains
    // open.
    menu->AddIgnore(ignored->sceneObject());
    menu->SetPosition(0, 0, 0);
    menu->Show(true);
    world.Step();
    Tap(ignored->sceneObject());
    EXPECT_TRUE(menu->sceneObject()->active());
    // A point near the corner, clear of the menu and of the ignored portrait.
    TapAt({20, 20});
    EXPECT_FALSE(menu->sceneObject()->active());
    menu->Show(true);
    // The menu is shown for a step before it is tapped.
    world.Step();
    Tap(menu->m_menu[0].first->sceneObject());
    EXPECT_EQ(got, "Talk");
    EXPECT_FALSE(menu->sceneObject()->active());
}

TEST_F(MenusTest, PopupMenu_ChoosesNotifiesOnlyOnChangeAndClosesOnOutsideTaps) {
    // The component's fields name objects by path, and the options lie under a list that starts
    // inactive, so they have to be found there as well. The opener's collider ends at y 85, well
    // above the first option, whose top is at 15.
    std::string xml = R"(<Object name="Popup" layer="UI">
  <PopupMenu m_button="Opener" m_label="Shown" m_menu="List" m_selected="Marker">
    <m_labels><Item>List/Option0</Item><Item>List/Option1</Item><Item>List/Option2</Item></m_labels>
  </PopupMenu>
  <Object name="Opener" layer="UI"><Transform position="0,100,0"/>
    <Label width="120" height="30" depth="5"/><BoxCollider size="120,30,0"/></Object>
  <Object name="Shown" layer="UI"><Label/></Object>
  <Object name="Marker" layer="UI"/>
  <Object name="List" active="false" layer="UI">)";
    // Rows are 40 apart and 30 high, leaving a gap of 10, so a tap on one cannot reach its
    // neighbour.
    for (int i = 0; i < 3; ++i)
        xml += "<Object name=\"Option" + std::to_string(i) + "\" layer=\"UI\"><Transform position=\"0," +
               std::to_string(-40 * i) + ",0\"/><Label text=\"opt" + std::to_string(i) +
               "\" width=\"120\" height=\"30\" depth=\"5\"/><BoxCollider size=\"120,30,0\"/></Object>";
    xml += "</Object></Object>";
    world.WriteResource("UI/Popup.xml", xml);
    auto prefab = Engine::Resources::Load<Engine::Prefab>("UI/Popup");
    ASSERT_TRUE(prefab);
    auto* popup = prefab->Instantiate(holder->transform())->GetComponent<PopupMenu>();
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->m_labels.size(), 3u);
    // Before anything is chosen, the value and the shown text come from the first option.
    EXPECT_EQ(popup->value(), "opt0");
    EXPECT_EQ(popup->m_label->text(), "opt0");
    std::vector<std::string> changes;
    popup->SetChangeAction([&](const std::string& s) { changes.push_back(s); });

    // The flag decides whether the change action runs; the value changes either way.
    popup->SetMenu("opt2", false);
    EXPECT_EQ(popup->value(), "opt2");
    EXPECT_TRUE(changes.empty());
    popup->SetMenu(1, true);
    EXPECT_EQ(changes, (std::vector<std::string>{"opt1"}));
    // An index past the three options and an unknown text are both refused: no notice goes out.
    popup->SetMenu(7, true);
    popup->SetMenu("", true);
    EXPECT_EQ(changes.size(), 1u);

    world.Step();
    // Tapping the opener switches the list on; the flag and the object's active state have to
    // agree.
    Tap(popup->m_button.Get());
    EXPECT_TRUE(popup->m_active);
    EXPECT_TRUE(popup->m_menu->active());
    // opt1 is the current value, so nothing changed and no notice is due.
    Tap(popup->m_labels[1]->sceneObject());  // the chosen one: only closes
    EXPECT_FALSE(popup->m_active);
    EXPECT_EQ(changes.size(), 1u);
    Tap(popup->m_button.Get());
    Tap(popup->m_labels[0]->sceneObject());
    EXPECT_EQ(changes, (std::vector<std::string>{"opt1", "opt0"}));
    EXPECT_EQ(popup->value(), "opt0");
    Tap(popup->m_button.Get());
    TapAt({20, 20});
    EXPECT_FALSE(popup->m_active);
    EXPECT_FALSE(popup->m_menu->active());
}

TEST_F(MenusTest, ButtonList_TheLayoutIsSound) {
    std::string text;
    // Problems are collected into one text, so a failure lists them together instead of stopping
    // at the first.
    for (const auto& problem : Engine::UI::CheckLayout("UIButtonList.xml", DataFile("UI/UIButtonList.xml")))
        text += problem.ToString() + "\n";
    EXPECT_TRUE(text.empty()) << text;
}

TEST_F(MenusTest, ButtonList_ThreeNamesFourCallbacksShowThreeRowsAndATapClosesTheWindow) {
    auto* w = ui().OpenUI<UIButtonList>(ePanelShowStyle::Nomal, EUICameraType::Normal);
    ASSERT_NE(w, nullptr);
    w->SetPos(-157, 284, 0);
    std::vector<int> calls;
    // Rows follow the names: the fourth callback has no name and so gets no row.
    w->SetButtons({"Look", "Chat", "Team"}, {[&] { calls.push_back(0); }, [&] { calls.push_back(1); },
                                             [&] { calls.push_back(2); }, [&] { calls.push_back(3); }});
    // The window gets a few steps before its controller is read.
    world.Step(5);
    UIButtonListControl* control = w->MeshController();
    ASSERT_NE(control, nullptr);
    // The layout holds ten buttons, and the ones without a name stay switched off instead of being
    // removed.
    ASSERT_EQ(control->m_buttons.size(), 10u);
    const int pitch = control->m_width;  // the layout's row pitch
    EXPECT_EQ(control->m_back->height(), 3 * pitch + 25);
    int shownCount = 0;
    for (std::size_t i = 0; i < control->m_buttons.size(); ++i)
        if (control->m_buttons[i]->sceneObject()->active()) {
            ++shownCount;
            // The rows go down from 0 by one pitch each, so the shown buttons have to be the first
            // three.
            EXPECT_FLOAT_EQ(control->m_buttons[i]->transform()->localPosition().y,
                            -static_cast<float>(pitch) * static_cast<float>(i));
        }
    EXPECT_EQ(shownCount, 3);
    EXPECT_EQ(control->m_buttons[1]->m_lable->text(), "Chat");
    EXPECT_FLOAT_EQ(control->m_collider->size().y, static_cast<float>(3 * pitch + 10));
    // The centre lies half the height below 0, so the collider's top edge is at 0 and it reaches
    // down over the rows.
    EXPECT_FLOAT_EQ(control->m_collider->center().y, -static_cast<float>(3 * pitch + 10) / 2);
    EXPECT_TRUE(Near(w->transform()->localPosition(), {-157, 284, 0}));

    Tap(control->m_buttons[1]->sceneObject());
    // Only the callback at the tapped row's index has run, and only once.
    EXPECT_EQ(calls, (std::vector<int>{1}));
    world.Step(10);
    EXPECT_FALSE(w->m_isShow);
}

// A heading (the player a head menu is about) stands over the first button: the background and
// the collider grow up to hold it; without one the column is as before.
TEST_F(MenusTest, ButtonList_TitleGrowsTheColumnUpwards) {
    auto* w = ui().OpenUI<UIButtonList>(ePanelShowStyle::Nomal, EUICameraType::Normal);
    ASSERT_NE(w, nullptr);
    w->SetButtons({"Look", "Chat"}, {[] {}, [] {}});
    world.Step(5);
    UIButtonListControl* control = w->MeshController();
    ASSERT_NE(control, nullptr);
    ASSERT_NE(control->m_title.Get(), nullptr);
    EXPECT_FALSE(control->m_title->sceneObject()->active());
    // Taken while no heading is shown, as the reference for the shift and for its undoing.
    const float top = control->m_back->transform()->localPosition().y;
    w->SetTitle("傲天");
    EXPECT_TRUE(control->m_title->sceneObject()->active());
    EXPECT_EQ(control->m_title->text(), "傲天");
    // The heading adds 40 to the background's height and moves it up by the same 40, so the growth
    // goes upwards.
    EXPECT_EQ(control->m_back->height(), 2 * control->m_width + 25 + 40);
    EXPECT_FLOAT_EQ(control->m_back->transform()->localPosition().y, top + 40);
    EXPECT_FLOAT_EQ(control->m_collider->size().y, static_cast<float>(2 * control->m_width + 10 + 40));
    // The collider's top is the heading's room above the first row's middle.
    EXPECT_FLOAT_EQ(control->m_collider->center().y + control->m_collider->size().y / 2, 40);
    // An empty title hides the heading and puts the background back where it stood.
    w->SetTitle("");
    EXPECT_FALSE(control->m_title->sceneObject()->active());
    EXPECT_FLOAT_EQ(control->m_back->transform()->localPosition().y, top);
}

TEST_F(MenusTest, ButtonList_TapOutsideClosesIt) {
    auto* w = ui().OpenUI<UIButtonList>(ePanelShowStyle::Nomal, EUICameraType::Normal);
    w->SetButtons({"Look"}, {[] {}});
    world.Step(5);
    ASSERT_TRUE(w->MeshController());
    // This point is clear of the one-row column, so the tap counts as outside.
    TapAt({1200, 40});
    world.Step(10);
    EXPECT_FALSE(w->m_isShow);
    // Closing hides the window's object and does not destroy it, so the controller can still be
    // reached.
    EXPECT_FALSE(w->MeshController()->sceneObject()->active());
}

}  // namespace
