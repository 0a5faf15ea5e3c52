/*
 * Checks how an XML layout becomes a tree of scene objects. A test writes the XML as a resource
 * into a TestWorld, loads it as a Prefab through Resources and calls Instantiate, which builds the
 * objects, sets registered component fields by name and collects what went wrong in a list of
 * problems. The stub components are registered with ORRIN_CLASS, which ties the element and
 * attribute names in the layouts to C++ classes and members. Faults in a layout do not stop the
 * build: the remaining objects are still created and each fault is reported with its file and
 * object path.
 */
#include <gtest/gtest.h>

#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Log.h"
#include "platform/Prefab.h"
#include "platform/Resources.h"
#include "platform/SceneObject.h"
#include "platform/TestWorld.h"
#include "platform/Transform.h"

using Engine::Ref;
using Engine::SceneObject;

namespace {

// A plain component that references in a layout can point at; its two fields show a text and a
// number being read.
class UILabelStub : public Engine::Behaviour {
public:
    std::string m_text;
    int m_depth = 0;
};

// Has a field for each sort of value under test: references to a component and to an object, a
// reference that finds nothing, a list of references, a list of strings, a method to call and an
// integer.
class PrefabMallControl : public Engine::Behaviour {
public:
    Ref<UILabelStub> m_day;
    Ref<SceneObject> m_gold;
    Ref<UILabelStub> m_missing;
    std::vector<Ref<Engine::Transform>> m_slots;
    std::vector<std::string> m_names;
    Engine::MethodRef m_onBuy;
    int m_count = 0;
    int bought = 0;
    // What the fields held when OnCreate ran.
    bool dayBoundAtCreate = false;
    // Counts calls, so a test can tell which object's control the method reference reached.
    void OnClickBuy() { ++bought; }

protected:
    // Records the state of m_day at this moment, since looking after Instantiate could not show
    // whether the field was bound before or after OnCreate.
    void OnCreate() override { dayBoundAtCreate = static_cast<bool>(m_day); }
};

// The strings are the names a layout uses. A member without a Field entry can't be set from XML
// and is reported as an unknown field.
ORRIN_CLASS(UILabelStub, "UILabelStub")
    .Field("m_text", &UILabelStub::m_text)
    .Field("m_depth", &UILabelStub::m_depth);
// OnClickBuy is registered as a method so that "Buy:OnClickBuy" can be found by name; bought and
// dayBoundAtCreate are only for the tests and stay unregistered.
ORRIN_CLASS(PrefabMallControl, "PrefabMallControl")
    .Field("m_day", &PrefabMallControl::m_day)
    .Field("m_gold", &PrefabMallControl::m_gold)
    .Field("m_missing", &PrefabMallControl::m_missing)
    .Field("m_slots", &PrefabMallControl::m_slots)
    .Field("m_names", &PrefabMallControl::m_names)
    .Field("m_onBuy", &PrefabMallControl::m_onBuy)
    .Field("m_count", &PrefabMallControl::m_count)
    .Method("OnClickBuy", &PrefabMallControl::OnClickBuy);

// Holds three faults on purpose: an unknown component under Day, a reference to "Nope/Label" and
// the text "many" for an integer. References are paths below the object that has the component, so
// "Gold/List" is the List inside Gold. In an attribute, semicolons separate list entries; m_names
// uses Item elements because its first entry contains a semicolon itself. The overlapMeant and
// offScreenMeant attributes on Gold are accepted without a problem.
constexpr const char* kMallLayout = R"(
<Object name="UIMall" layer="UI">
  <Transform position="0,10,0" rotation="0,0,90" scale="2,2,2"/>
  <PrefabMallControl m_day="Day" m_gold="Gold/List" m_missing="Nope/Label" m_slots="Day;Gold" m_onBuy="Buy:OnClickBuy"
                 m_count="many">
    <m_names><Item>one; with a semicolon</Item><Item>two</Item></m_names>
  </PrefabMallControl>
  <Object name="Day">
    <UILabelStub m_text="Monday" m_depth="3" enabled="false"/>
    <UISpriteThatDoesNotExist atlas="Common"/>
  </Object>
  <Object name="Gold" active="false" overlapMeant="Day" offScreenMeant="true">
    <Object name="List"/>
  </Object>
  <Object name="Buy"><PrefabMallControl/></Object>
</Object>)";

// Each test gets a new TestWorld with the mall layout already written, stored under the path that
// Load is given without the .xml ending.
class PrefabTest : public ::testing::Test {
protected:
    Engine::TestWorld world;
    void SetUp() override { world.WriteResource("UI/UIMall.xml", kMallLayout); }
};

TEST_F(PrefabTest, LayoutWithFaultsLogsEachClearlyAndBuildsTheRest) {
    auto prefab = Engine::Resources::Load<Engine::Prefab>("UI/UIMall");
    ASSERT_NE(prefab, nullptr);
    std::vector<std::string> problems;
    SceneObject* mall = prefab->Instantiate(nullptr, &problems);
    ASSERT_NE(mall, nullptr);
    // The order is checked too. The unknown component on Day comes before the root's field faults,
    // although the root's component stands earlier in the layout: fields are set after the child
    // objects exist, which references such as "Day" need.
    EXPECT_EQ(problems,
              (std::vector<std::string>{
                  "UI/UIMall.xml: UIMall/Day: unknown component \"UISpriteThatDoesNotExist\"",
                  "UI/UIMall.xml: UIMall: PrefabMallControl.m_missing: no object at path \"Nope/Label\"",
                  "UI/UIMall.xml: UIMall: PrefabMallControl.m_count: \"many\" is not an integer in range",
              }));
    // Problems go to the caller's list and to the log, so a caller that passes no list does not
    // lose them.
    for (const auto& p : problems)
        EXPECT_TRUE(Engine::Log::Contains(p, Engine::LogSeverity::Error)) << p;

    EXPECT_EQ(mall->name(), "UIMall(Clone)");
    // The layout gives the layer by name; "UI" is layer number 5.
    EXPECT_EQ(mall->layer(), 5);
    EXPECT_EQ(mall->transform()->localPosition(), (Engine::Vector3{0, 10, 0}));
    EXPECT_NEAR(mall->transform()->localEulerAngles().z, 90, 1e-3);
    auto* control = mall->GetComponent<PrefabMallControl>();
    ASSERT_NE(control, nullptr);
    auto* day = mall->transform()->Find("Day")->sceneObject();
    EXPECT_EQ(control->m_day.Get(), day->GetComponent<UILabelStub>());
    EXPECT_EQ(control->m_day->m_text, "Monday");
    EXPECT_FALSE(control->m_day->enabled());
    EXPECT_TRUE(control->dayBoundAtCreate);  // fields are bound before OnCreate
    EXPECT_EQ(control->m_gold->name(), "List");
    // List has no active attribute of its own; it is inactive in the hierarchy because its parent
    // Gold is. The reference is bound all the same.
    EXPECT_FALSE(control->m_gold->activeInHierarchy());
    // The reference that could not be resolved stays empty and does not keep the component from
    // being created.
    EXPECT_FALSE(control->m_missing);
    ASSERT_EQ(control->m_slots.size(), 2u);
    EXPECT_EQ(control->m_slots[1]->sceneObject()->name(), "Gold");
    EXPECT_EQ(control->m_names, (std::vector<std::string>{"one; with a semicolon", "two"}));
    EXPECT_TRUE(control->m_onBuy.Invoke());
    // The part before the colon picks the object, so the call lands on the control of Buy and not
    // on the root's control that holds m_onBuy.
    EXPECT_EQ(mall->transform()->Find("Buy")->sceneObject()->GetComponent<PrefabMallControl>()->bought, 1);
}

// Makes two copies under one parent and checks that references stay within their own copy and that
// the first step starts the enabled components.
TEST_F(PrefabTest, CopiesAreIndependentAndStartOnTheNextFrame) {
    auto prefab = Engine::Resources::Load<Engine::Prefab>("UI/UIMall");
    SceneObject* parent = SceneObject::Create("Anchor");
    SceneObject* a = prefab->Instantiate(parent->transform());
    SceneObject* b = prefab->Instantiate(parent->transform());
    EXPECT_EQ(a->transform()->parent(), parent->transform());
    // The test gives up its own hold first, so the count of 2 comes from the two copies alone.
    prefab.reset();
    EXPECT_EQ(Engine::Resources::ReferenceCount("UI/UIMall"), 2);  // each copy holds its prefab
    EXPECT_EQ(a->transform()->localScale(),
              (Engine::Vector3{2, 2, 2}));  // local values kept under the parent
    auto* ca = a->GetComponent<PrefabMallControl>();
    auto* cb = b->GetComponent<PrefabMallControl>();
    EXPECT_NE(ca->m_day.Get(), cb->m_day.Get());
    EXPECT_EQ(ca->m_day->sceneObject()->transform()->parent(), a->transform());
    // Instantiate creates the component, but it counts as started only after the world has stepped
    // once.
    EXPECT_FALSE(ca->started());
    world.Step();
    EXPECT_TRUE(ca->started());
    EXPECT_FALSE(ca->m_day->started());  // disabled in the layout
}

// A field may be given as a child element in place of an attribute, and then keeps its line break.
// The unregistered m_colour is reported while m_text beside it is still set.
TEST_F(PrefabTest, ReadsFieldsFromChildElementsAndReportsUnknownFields) {
    world.WriteResource("UI/Small.xml", R"(<Object name="Small">
        <UILabelStub m_colour="red"><m_text>a long
text</m_text></UILabelStub></Object>)");
    std::vector<std::string> problems;
    SceneObject* small = Engine::Resources::Load<Engine::Prefab>("UI/Small")->Instantiate(nullptr, &problems);
    EXPECT_EQ(small->GetComponent<UILabelStub>()->m_text, "a long\ntext");
    EXPECT_EQ(problems,
              std::vector<std::string>{"UI/Small.xml: Small: UILabelStub has no field \"m_colour\""});
}

// Has no ORRIN_CLASS entry, so its name is unknown until the test below registers it.
class PrefabLateStub : public Engine::Behaviour {
public:
    int m_level = 0;
};

// One loaded prefab is instantiated three times. Class names are looked up for each copy, not once
// at loading, so the third copy has the component that the first two had to leave out.
TEST_F(PrefabTest, EveryCopyIsBuiltFromTheLayoutReadOnce_AClassRegisteredLaterIsFoundByTheNextCopy) {
    world.WriteResource("UI/Late.xml", R"(<Object name="Late">
        <UILabelStub m_text="kept" m_colour="red"/><PrefabLateStub m_level="4"/></Object>)");
    auto prefab = Engine::Resources::Load<Engine::Prefab>("UI/Late");
    ASSERT_NE(prefab, nullptr);
    // A registration lasts as long as the process. If the tests are repeated in one run, the class
    // is already known the second time, and the checks for the unknown component have to be
    // skipped.
    const bool registered = Engine::ClassRegistry::Find("PrefabLateStub") != nullptr;
    std::vector<std::string> first, second;
    SceneObject* a = prefab->Instantiate(nullptr, &first);
    SceneObject* b = prefab->Instantiate(nullptr, &second);
    // The same tree and the same problems, each copy its own.
    EXPECT_EQ(first, second);
    EXPECT_EQ(b->GetComponent<UILabelStub>()->m_text, "kept");
    EXPECT_NE(a->GetComponent<UILabelStub>(), b->GetComponent<UILabelStub>());
    if (!registered) {
        ASSERT_EQ(first.size(), 2u);
        EXPECT_EQ(first[0], "UI/Late.xml: Late: unknown component \"PrefabLateStub\"");
        // Static, so the registration object outlives the test body and is constructed once, even
        // when the test runs again.
        [[maybe_unused]] static const Engine::ClassInfo<PrefabLateStub> late =
            Engine::ClassInfo<PrefabLateStub>("PrefabLateStub").Field("m_level", &PrefabLateStub::m_level);
    }
    std::vector<std::string> third;
    SceneObject* c = prefab->Instantiate(nullptr, &third);
    ASSERT_NE(c->GetComponent<PrefabLateStub>(), nullptr);
    EXPECT_EQ(c->GetComponent<PrefabLateStub>()->m_level, 4);
    // The unknown component is no longer reported, while the unknown field still is, as it is for
    // every copy.
    EXPECT_EQ(third, std::vector<std::string>{"UI/Late.xml: Late: UILabelStub has no field \"m_colour\""});
}

// Nests 300 objects where at most 128 levels are built. The upper part is still returned, and the
// cut gives a single problem instead of one for each object left out.
TEST_F(PrefabTest, AbsurdlyDeepFileIsCutWithAnError) {
    std::string xml;
    for (int i = 0; i < 300; ++i)
        xml += "<Object name=\"n\">";
    for (int i = 0; i < 300; ++i)
        xml += "</Object>";
    world.WriteResource("UI/Deep.xml", xml);
    std::vector<std::string> problems;
    SceneObject* deep = Engine::Resources::Load<Engine::Prefab>("UI/Deep")->Instantiate(nullptr, &problems);
    ASSERT_NE(deep, nullptr);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("objects nested deeper than 128 are left out"), std::string::npos);
}

// Calls Parse directly, without Resources, to see its error text. The first input is well-formed
// XML with the wrong root element, the second breaks off inside a tag; both give a null prefab.
TEST_F(PrefabTest, NotAPrefab) {
    std::string error;
    EXPECT_EQ(Engine::Prefab::Parse("x", "x.xml", "<Window/>", error), nullptr);
    EXPECT_EQ(error, "the root element is <Window>, not <Object> or <Scene>");
    EXPECT_EQ(Engine::Prefab::Parse("x", "x.xml", "<Object", error), nullptr);
    EXPECT_NE(error.find("not valid XML"), std::string::npos);
}

}  // namespace
