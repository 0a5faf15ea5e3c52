/*
 * Checks buttons, toggles, sliders, popup lists and input fields by driving them as a player
 * would, with touches and keys, then reading their value, what they show and what their callbacks
 * heard. The fixture supplies the world and panel; `Control` puts a widget with a collider under a
 * control so that a touch can hit it. Callbacks are mostly added after the starting value is set,
 * so the recorded lists hold just the changes that the touches cause. Input takes effect as the
 * world steps, so a step stands between an input and its check.
 */
#include <string>
#include <vector>

#include "UiFixture.h"
#include "platform/ClassRegistry.h"
#include "platform/Log.h"
#include "platform/Prefab.h"
#include "platform/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/PopupList.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Toggle.h"

using namespace Engine;
using namespace Engine::UI;

namespace {

// A window component whose handlers a layout names.
class ShopWindow : public Behaviour {
public:
    int bought = 0;
    int toggled = 0;
    void OnClickBuy() { ++bought; }
    void OnToggle() { ++toggled; }
};
// The layout finds the class and its handlers by these strings: the tag `TestShopWindow` and the
// `:OnClickBuy` of the button's `onClick`. A name changed here must change in the layout text too.
ORRIN_CLASS(ShopWindow, "TestShopWindow")
    .Method("OnClickBuy", &ShopWindow::OnClickBuy)
    .Method("OnToggle", &ShopWindow::OnToggle);

constexpr std::string_view kAtlas = R"({"width": 256, "height": 256, "sprites": [
  {"name": "btn", "x": 0, "y": 0, "width": 120, "height": 48},
  {"name": "btn_down", "x": 0, "y": 48, "width": 120, "height": 48},
  {"name": "btn_off", "x": 0, "y": 96, "width": 120, "height": 48}]})";

class ControlsTest : public UiFixture {
protected:
    template <class C>
    C* Control(const std::string& name, Vector3 at, int w = 100, int h = 40) {
        // Size and collider are in place before the control is added, so the control joins an
        // object that can already be hit. At the default 100 by 40 it reaches 50 units left and
        // right of `at`.
        auto* widget = Add<Widget>(name, at);
        widget->SetDimensions(w, h);
        AddWidgetCollider(widget->sceneObject());
        return widget->sceneObject()->AddComponent<C>();
    }
};

TEST_F(ControlsTest, ALayoutButtonCallsTheMethodItNamesAndADisabledOneNothing) {
    // The atlas and the layout are written before the load that reads them. The sprite's own "btn"
    // is the normal look, which the button has to bring back after a press.
    world.WriteResource("UIAtlas/Common.atlas", kAtlas);
    world.WriteResource("UI/Shop.xml", R"(<Object name="Shop">
  <TestShopWindow/>
  <Object name="Buy">
    <Transform position="0,0,0"/>
    <Sprite atlas="UIAtlas/Common" sprite="btn" width="120" height="48" depth="3"/>
    <BoxCollider size="120,48,0"/>
    <Button pressedSprite="btn_down" disabledSprite="btn_off" onClick=":OnClickBuy"/>
  </Object>
</Object>)");
    auto prefab = Resources::Load<Prefab>("UI/Shop");
    ASSERT_TRUE(prefab);
    std::vector<std::string> problems;
    SceneObject* shop = prefab->Instantiate(panel->transform(), &problems);
    // The text after `<<` is evaluated only when the check fails, so `front()` is not called on an
    // empty list.
    EXPECT_TRUE(problems.empty()) << problems.front();
    auto* window = shop->GetComponent<ShopWindow>();
    auto* button = shop->transform()->Find("Buy")->sceneObject()->GetComponent<Button>();
    auto* sprite = button->sceneObject()->GetComponent<Sprite>();
    world.Step();

    int fromCode = 0;
    button->AddOnClick([&] {
        EXPECT_EQ(Button::current(), button);
        ++fromCode;
    });
    // The touch is begun and ended by hand, with a step in each half, because the pressed sprite
    // shows only while the finger is down.
    InputDriver::BeginTouch(1, Screen(0, 0));
    world.Step();
    EXPECT_EQ(sprite->spriteName(), "btn_down");
    InputDriver::EndTouch(1);
    world.Step();
    EXPECT_EQ(sprite->spriteName(), "btn");
    EXPECT_EQ(window->bought, 1);
    EXPECT_EQ(fromCode, 1);

    // The disabled look is expected at once, without a step. The tap that follows must reach
    // neither the layout's handler nor the one added in code, so both counts stay at 1.
    button->set_isEnabled(false);
    EXPECT_EQ(sprite->spriteName(), "btn_off");
    Tap(Screen(0, 0));
    EXPECT_EQ(window->bought, 1);
    EXPECT_EQ(fromCode, 1);
}

TEST_F(ControlsTest, TogglesOfAGroupAreExclusiveAndTellEveryChange) {
    auto* a = Control<Toggle>("a", {-200, 0, 0});
    auto* b = Control<Toggle>("b", {0, 0, 0});
    auto* check = Add<Widget>("check", {}, b->sceneObject());
    a->set_group(1);
    b->set_group(1);
    b->set_activeSprite(check);
    // `a` is switched on before the callbacks are added, so this change is not in `changes`. `b`
    // is off, which hides its check mark through alpha 0.
    a->set_value(true);
    EXPECT_EQ(check->alpha(), 0);
    std::vector<std::string> changes;
    for (Toggle* t : {a, b})
        t->AddOnChange([&changes, t](bool v) {
            EXPECT_EQ(Toggle::current(), t);
            changes.push_back(t->name() + (v ? "+" : "-"));
        });
    // Hits `b`, which spans -50..50, and misses `a` at -250..-150. The toggle that goes off
    // reports before the one that comes on.
    Tap(Screen(0, 0));
    EXPECT_TRUE(b->value());
    EXPECT_FALSE(a->value());
    EXPECT_EQ(check->alpha(), 1);
    EXPECT_EQ(changes, (std::vector<std::string>{"a-", "b+"}));
    EXPECT_EQ(Toggle::GetActiveToggle(1), b);
    // The one that is on stays on when clicked, unless the group may have none.
    Tap(Screen(0, 0));
    EXPECT_TRUE(b->value());
    b->set_optionCanBeNone(true);
    Tap(Screen(0, 0));
    EXPECT_FALSE(b->value());
    EXPECT_EQ(Toggle::GetActiveToggle(1), nullptr);
}

TEST_F(ControlsTest, SliderFollowsTheDragAndBarsShowTheirValue) {
    auto* slider = Control<Slider>("slider", {0, 0, 0}, 200, 20);
    // The slider's own widget is its track, 200 wide and so spanning -100..100. A touch at 55 is
    // (55 + 100) / 200 = 0.775 of the way.
    slider->set_backgroundWidget(slider->sceneObject()->GetComponent<Widget>());
    auto* fill = Add<Sprite>("fill", {}, slider->sceneObject());
    fill->set_type(BasicSprite::Type::Filled);
    slider->set_foregroundWidget(fill);
    // Five steps mean the values 0, 0.25, 0.5, 0.75 and 1, so there are four gaps between them.
    slider->set_numberOfSteps(5);
    std::vector<float> seen;
    slider->AddOnChange([&](float v) { seen.push_back(v); });
    Drag(Screen(-90, 0), Screen(55, 0), 3);
    EXPECT_FLOAT_EQ(slider->value(), 0.75f);  // 0.775 snaps to the nearest of five steps
    EXPECT_FLOAT_EQ(fill->fillAmount(), 0.75f);
    EXPECT_EQ(fill->fillDirection(), BasicSprite::FillDirection::Horizontal);
    // The press at -90 is 0.05 of the way and snaps to 0, which is the first value told.
    EXPECT_FLOAT_EQ(seen.front(), 0);

    // A plain widget as foreground draws the value's share of itself.
    auto* bar = Add<ProgressBar>("bar");
    auto* plain = Add<Widget>("plain", {}, bar->sceneObject());
    bar->set_foregroundWidget(plain);
    bar->set_fillDirection(ProgressBar::FillDirection::RightToLeft);
    bar->set_value(0.25f);
    // Filled from the right, a quarter runs from 1 - 0.25 = 0.75 to 1 across, over the full
    // height.
    EXPECT_EQ(plain->drawRegion(), (Vector4{0.75f, 0, 1, 1}));
}

TEST_F(ControlsTest, InputFieldValidatesLimitsAndShowsTheValueLiterally) {
    auto* input = Control<InputField>("input", {0, 0, 0}, 200, 30);
    auto* label = Add<Label>("text", {}, input->sceneObject());
    input->set_label(label);
    input->set_defaultText("type here");
    EXPECT_EQ(label->text(), "type here");
    std::vector<std::string> submitted;
    input->AddOnSubmit([&](const std::string& v) { submitted.push_back(v); });

    Tap(Screen(0, 0));
    EXPECT_TRUE(input->isSelected());
    input->set_characterLimit(6);
    input->Insert("[ff0000]hi😀");  // six UTF-16 units: "[ff000" fits, nothing more
    EXPECT_EQ(input->value(), "[ff000");
    // The label's processed text is checked, since that is where mark-up would have been taken
    // out.
    EXPECT_EQ(label->processedText(), "[ff000");  // shown as typed, not as a colour
    InputDriver::TapKey(KeyCode::Backspace);
    world.Step();
    EXPECT_EQ(input->value(), "[ff00");
    InputDriver::TapKey(KeyCode::Return);
    world.Step();
    EXPECT_EQ(submitted, (std::vector<std::string>{"[ff00"}));

    struct Case {
        InputField::Validation validation;
        const char* typed;
        const char* kept;
    };
    // Integer keeps a minus only at the front, and Float only the first point. Username lowers
    // capitals; Name drops the leading space, joins double ones and capitalises each word. Even
    // None drops control characters and broken UTF-8. That last literal is in two pieces because
    // "b" is a hex digit and would otherwise be read as part of the `\xff` escape.
    const Case cases[] = {
        {InputField::Validation::Integer, "-12-3a4", "-1234"},
        {InputField::Validation::Float, "1.2.3", "1.23"},
        {InputField::Validation::Alphanumeric, "ab_1 中", "ab1"},
        {InputField::Validation::Username, "Bob_9!", "bob_9"},
        {InputField::Validation::Name, " john  smith", "John Smith"},
        {InputField::Validation::None,
         "a\x01\xff"
         "b",
         "ab"},
    };
    // Zero lifts the limit of 6 set above; "John Smith" needs ten.
    input->set_characterLimit(0);
    for (const Case& c : cases) {
        // Insert adds to what is there, so each case starts from an empty value.
        input->set_value("");
        input->set_validation(c.validation);
        input->Insert(c.typed);
        EXPECT_EQ(input->value(), c.kept) << c.typed;
    }

    // A press elsewhere deselects; the default text comes back when empty.
    input->set_value("");
    Tap(Screen(500, 300));
    EXPECT_FALSE(input->isSelected());
    EXPECT_EQ(label->text(), "type here");
}

TEST_F(ControlsTest, PopupListOpensBelowItselfAndTheClickedItemIsChosen) {
    auto* popup = Control<PopupList>("popup", {0, 0, 0}, 100, 30);
    auto* shown = Add<Label>("shown", {}, popup->sceneObject());
    popup->set_textLabel(shown);
    for (const char* item : {"Warrior", "Mage", "Taoist"})
        popup->AddItem(item);
    // Chosen before the callback is added, so "Warrior" does not appear in `chosen`.
    popup->set_value("Warrior");
    std::vector<std::string> chosen;
    popup->AddOnChange([&](const std::string& v) { chosen.push_back(v); });

    Tap(Screen(0, 0));
    // An assert, because the next line reads the list object, which needs an open list.
    ASSERT_TRUE(popup->isOpen());
    EXPECT_EQ(popup->listObject()->transform()->childCount(), 3);
    // Items hang below the popup's bottom edge (y -15), 30 apart: "Mage" spans -45..-75.
    Tap(Screen(0, -60));
    EXPECT_FALSE(popup->isOpen());
    EXPECT_EQ(popup->value(), "Mage");
    EXPECT_EQ(shown->text(), "Mage");
    EXPECT_EQ(chosen, (std::vector<std::string>{"Mage"}));

    Tap(Screen(0, 0));
    ASSERT_TRUE(popup->isOpen());
    // A tap far from the popup and its items closes the list and leaves the value as it was.
    Tap(Screen(400, 300));
    world.Step();
    EXPECT_FALSE(popup->isOpen());
    EXPECT_EQ(popup->value(), "Mage");
}

}  // namespace
