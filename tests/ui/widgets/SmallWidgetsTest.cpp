/*
 * Tests four small UI widgets in a simulated UI world: a model loader, a name and value row, a
 * label colour group and a button that opens settings when held. The fixture starts the world with
 * two model layouts and creates a stage object on the UI layer. Model loads and hold times advance
 * as a test steps the world, so a result depends on how many steps ran before it is read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../UITestWorld.h"
#include "app/settings/UISystem.h"
#include "config/ItemDefManager.h"
#include "config/TableWriter.h"
#include "platform/Log.h"
#include "platform/ui/Label.h"
#include "ui/widgets/PressQuickButton.h"
#include "ui/widgets/UILabelGroup.h"
#include "ui/widgets/UIModel.h"
#include "ui/widgets/UINameAndValue.h"

namespace {

class SmallWidgetsTest : public UITest {
protected:
    void SetUp() override {
        Engine::Log::SetEcho(false);
        Start({{"ModelA", R"(<Object name="ModelA" layer="Default"><Object name="Mesh"/></Object>)"},
               {"ModelB", R"(<Object name="ModelB" layer="Default"/>)"}});
        parent = Engine::SceneObject::Create("Stage");
        parent->set_layer(LayerDefault::UILayer);
    }
    Engine::UI::Label* NewLabel(const std::string& name) {
        auto* o = Engine::SceneObject::Create(name);
        return o->AddComponent<Engine::UI::Label>();
    }
    // The models under the stage, by name.
    std::vector<std::string> Shown() {
        std::vector<std::string> names;
        // An attached but inactive child is left out of the list.
        for (Engine::Transform* t : parent->transform()->children())
            if (t->sceneObject()->activeInHierarchy())
                names.push_back(t->name());
        return names;
    }

    Engine::SceneObject* parent = nullptr;
};

TEST_F(SmallWidgetsTest, Model_LoadsUnderTheParentOnItsLayerAndReplacesThePrevious) {
    UIModel model;
    std::vector<std::string> answers;
    model.Create("ModelA", parent,
                 [&](bool ok, Engine::SceneObject* o) { answers.push_back(ok ? o->name() : "-"); });
    world.Step(5);
    ASSERT_EQ(Shown().size(), 1u);
    ASSERT_NE(model.model(), nullptr);
    EXPECT_EQ(model.model()->layer(), LayerDefault::UILayer);
    // ModelA's layout says Default and Mesh is its child, so this fails if the stage's layer is
    // given to the root alone.
    EXPECT_EQ(model.model()->transform()->Find("Mesh")->sceneObject()->layer(), LayerDefault::UILayer);
    EXPECT_EQ(answers.size(), 1u);

    // The previous model goes even when the next load finds nothing.
    model.Create("NoSuchModel", parent, {});
    world.Step(5);
    EXPECT_TRUE(Shown().empty());
}

TEST_F(SmallWidgetsTest, Model_OvertakenLoadIsDestroyedWhenItArrives) {
    UIModel model;
    int calls = 0;
    model.Create("ModelA", parent, [&](bool, Engine::SceneObject*) { ++calls; });
    // Both loads start before the world steps, so ModelA is still pending when ModelB overtakes
    // it. Only one of the two callbacks may run, which is why both raise the same counter.
    model.Create("ModelB", parent, [&](bool, Engine::SceneObject*) { ++calls; });
    world.Step(6);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"ModelB(Clone)"}));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(model.model()->name(), "ModelB(Clone)");
    // A third, and the object count stays at one.
    model.Create("ModelA", parent, {});
    world.Step(6);
    // Shown() would skip an inactive leftover, so the plain child count is compared here.
    EXPECT_EQ(parent->transform()->childCount(), 1);
}

TEST_F(SmallWidgetsTest, NameAndValue_FormsAndMissingItem) {
    TableWriter items;
    ItemDef row;
    row.m_id = 101;
    row.m_name = "Sun Potion";
    row.SavePublicData(items);
    // The row goes through the table format into the manager singleton, because SetNameAndValue
    // with an id gets the name from the loaded items.
    ItemDefManagerInstance::instance().LoadBytes(items.Take());
    auto* row0 = Engine::SceneObject::Create("Row")->AddComponent<UINameAndValue>();
    row0->m_nameLabel = Engine::Ref<Engine::UI::Label>(NewLabel("n"));
    row0->m_valueLabel = Engine::Ref<Engine::UI::Label>(NewLabel("v"));
    row0->m_value2Label = Engine::Ref<Engine::UI::Label>(NewLabel("v2"));
    row0->SetNameAndValue("Attack", "10", "20");
    EXPECT_TRUE(row0->m_value2Label->sceneObject()->active());
    EXPECT_EQ(row0->m_value2Label->text(), "20");
    row0->SetNameAndValue("Attack", "12");
    EXPECT_FALSE(row0->m_value2Label->sceneObject()->active());
    EXPECT_EQ(row0->m_valueLabel->text(), "12");
    // No item 999 was loaded, so the call changes nothing: both labels keep Attack and 12 from the
    // call before.
    row0->SetNameAndValue(999, 3);
    EXPECT_EQ(row0->m_nameLabel->text(), "Attack");
    EXPECT_EQ(row0->m_valueLabel->text(), "12");
    row0->SetNameAndValue(101, 3);
    EXPECT_EQ(row0->m_nameLabel->text(), "Sun Potion");
    EXPECT_EQ(row0->m_valueLabel->text(), "3");
    row0->SetAttributeValue(7, 1.5f);
    EXPECT_EQ(row0->m_valueLabel->text(), "1.5");
    row0->Clear();
    EXPECT_EQ(row0->m_nameLabel->text(), "");
}

TEST_F(SmallWidgetsTest, LabelGroup_SwitchesColours) {
    auto* group = Engine::SceneObject::Create("Group")->AddComponent<UILabelGroup>();
    auto* label = NewLabel("l");
    group->m_group.push_back({Engine::Ref<Engine::UI::Label>(label), Engine::Color(1, 1, 0, 1),
                              Engine::Color(0.5f, 0.5f, 0.5f, 1)});
    // An entry without a label has to be passed over by Disabled() and Normal().
    group->m_group.push_back({});
    group->Disabled();
    EXPECT_FLOAT_EQ(label->color().r, 0.5f);
    group->Normal();
    EXPECT_FLOAT_EQ(label->color().b, 0);

    // An item holds a child name, the normal colour and the disabled colour, both as hex RGB. For
    // Text, 808080 gives green 128 / 255 = 0.502 and ffe3b4 gives blue 180 / 255 = 0.706. Other
    // has no colours, and its blue is 1 after Normal().
    world.WriteResource("UI/Labels.xml", R"(<Object name="Btn">
  <UILabelGroup><m_group><Item>Text|ffe3b4|808080</Item><Item>Other</Item></m_group></UILabelGroup>
  <Object name="Text"><Label/></Object>
  <Object name="Other"><Label/></Object>
</Object>)");
    auto prefab = Engine::Resources::Load<Engine::Prefab>("UI/Labels");
    ASSERT_TRUE(prefab);
    Engine::SceneObject* btn = prefab->Instantiate();
    auto* fromLayout = btn->GetComponent<UILabelGroup>();
    ASSERT_EQ(fromLayout->m_group.size(), 2u);
    fromLayout->Disabled();
    auto* text = btn->transform()->Find("Text")->sceneObject()->GetComponent<Engine::UI::Label>();
    EXPECT_NEAR(text->color().g, 0.5f, 0.01f);
    fromLayout->Normal();
    EXPECT_NEAR(text->color().b, 0xb4 / 255.0f, 0.01f);
    EXPECT_FLOAT_EQ(
        btn->transform()->Find("Other")->sceneObject()->GetComponent<Engine::UI::Label>()->color().b, 1);
}

TEST_F(SmallWidgetsTest, PressQuickButton_ShortHoldDoesNothingLongHoldOpensSettingsOnce) {
    auto* button = Engine::SceneObject::Create("Potion")->AddComponent<PressQuickButton>();
    world.Step();
    button->OnPress(button->sceneObject(), true);
    world.Step(15);  // 0.5 s
    button->OnPress(button->sceneObject(), false);
    // At 30 steps a second this waits 2 s after the release, giving a timer that the release did
    // not stop time to run on.
    world.Step(60);
    EXPECT_EQ(ui().GetUI<UISystem>(), nullptr);

    button->OnPress(button->sceneObject(), true);
    world.Step(90);  // 3 s
    UISystem* settings = ui().GetUI<UISystem>();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->m_showType, SettingBtnType::AutoDrink);
    // The window is closed while the button is still held, and 3 s more must not open it again:
    // one press opens it at most once. The settings pointer is read after CloseUI, so the object
    // has to outlive its closing.
    ui().CloseUI<UISystem>();
    world.Step(90);
    EXPECT_FALSE(settings->m_isShow);
    button->OnPress(button->sceneObject(), false);
    world.Step(60);
    EXPECT_FALSE(settings->m_isShow);
    EXPECT_FALSE(button->isPress);
}

}  // namespace
