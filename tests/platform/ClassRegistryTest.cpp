/*
 * Checks that component classes registered under a name can be created, filled from text, called,
 * copied and looked up through that name. The fixture builds one object carrying a Shop, whose
 * registration inherits the fields of Widget, and the tests push text through the registered field
 * bindings. Reference texts are resolved against the fixture's root object, so a test builds the
 * child objects before it sets a path to them. The last tests register further classes inside
 * their own bodies to check binding order, first use from several threads and a name claimed by
 * two types.
 */
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/TestWorld.h"
#include "platform/Transform.h"

using Engine::ClassRegistry;
using Engine::Ref;
using Engine::SceneObject;

namespace {

// Registered as "TestWidget", a name unlike the type's own, so lookups by registered name can be
// told apart from error texts, which print the C++ type name.
class Widget : public Engine::Behaviour {
public:
    int m_depth = 0;
    Engine::Color m_color = Engine::Color::White();
};

// Carries a field for each kind of value the tests parse: numbers, text, a flag, a vector, object
// and component references, lists and a method reference. The counter clicks is not registered;
// tests read it directly to see how often the method ran.
class Shop : public Widget {
public:
    int m_day = 0;
    float m_price = 0;
    std::string m_title;
    bool m_open = false;
    Engine::Vector3 m_offset;
    Ref<SceneObject> m_panel;
    Ref<Widget> m_icon;
    std::vector<int> m_counts;
    std::vector<Ref<Engine::Transform>> m_slots;
    Engine::MethodRef m_onClick;
    int clicks = 0;
    void OnClickBuy() { ++clicks; }

    // As a static member its initializer is in class scope, which is what allows it to name the
    // private m_secret. The same chain on a free variable would not compile.
    static const Engine::ClassInfo<Shop> s_class;

private:
    int m_secret = 0;
};

ORRIN_CLASS(Widget, "TestWidget").Field("m_depth", &Widget::m_depth).Field("m_color", &Widget::m_color);
// The Base<Widget>() step makes "m_depth" and "m_color" reachable through Shop although they are
// not listed here; the parse and copy tests rely on it.
const Engine::ClassInfo<Shop> Shop::s_class = Engine::ClassInfo<Shop>("Shop")
                                                  .Base<Widget>()
                                                  .Field("m_day", &Shop::m_day)
                                                  .Field("m_price", &Shop::m_price)
                                                  .Field("m_title", &Shop::m_title)
                                                  .Field("m_open", &Shop::m_open)
                                                  .Field("m_offset", &Shop::m_offset)
                                                  .Field("m_panel", &Shop::m_panel)
                                                  .Field("m_icon", &Shop::m_icon)
                                                  .Field("m_counts", &Shop::m_counts)
                                                  .Field("m_slots", &Shop::m_slots)
                                                  .Field("m_onClick", &Shop::m_onClick)
                                                  .Field("m_secret", &Shop::m_secret)
                                                  .Method("OnClickBuy", &Shop::OnClickBuy);

class ClassRegistryTest : public ::testing::Test {
protected:
    Engine::TestWorld world;
    // Members are initialised in declaration order, so world exists before root, and root before
    // shop uses it. Keep that order when adding members. Each test gets its own fixture, so values
    // set on shop do not carry over.
    SceneObject* root = SceneObject::Create("root");
    Shop* shop = static_cast<Shop*>(root->AddComponent("Shop"));

    // Parses text into the named field of shop and returns whether the parser accepted it. An
    // unknown field returns false before *error is written, so a message from an earlier call
    // would stay there; after a parse *error is replaced, even on success.
    bool Set(const char* field, const char* text, std::string* error = nullptr) {
        const Engine::FieldBinding* f = ClassRegistry::Find("Shop")->FindField(field);
        if (!f)
            return false;
        std::string e;
        // The context passes root as the starting point for paths, so "Panel/Icon" means a
        // grandchild of root.
        bool ok = f->parse(*shop, text, Engine::BindContext{root}, e);
        if (error)
            *error = e;
        return ok;
    }
};

TEST_F(ClassRegistryTest, CreatesByNameAndKnowsItsName) {
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->ClassName(), "Shop");
    EXPECT_EQ(shop->ToString(), "root (Shop)");
    EXPECT_EQ(root->GetComponent("TestWidget"), shop);  // registered base names match
    // An unknown name gives null and a logged error rather than an exception.
    EXPECT_EQ(root->AddComponent("NoSuchClass"), nullptr);
    EXPECT_TRUE(Engine::Log::Contains("no component class \"NoSuchClass\"", Engine::LogSeverity::Error));
}

TEST_F(ClassRegistryTest, FieldsParseFromLayoutText) {
    struct Row {
        const char* field;
        const char* text;
        bool ok;
    };
    // The refused rows show that the whole text must fit the type: "12x" has a trailing letter,
    // 99999999999 is beyond a 32-bit int, "1,2" lacks a vector component and "#12345" has five hex
    // digits. A colour may come as hex digits or as a comma list, here with three components.
    const Row rows[] = {
        {"m_day", "12", true},      {"m_day", "12x", false},      {"m_day", "99999999999", false},
        {"m_price", "1.5", true},   {"m_price", "abc", false},    {"m_title", "Mall", true},
        {"m_open", "true", true},   {"m_open", "yes", false},     {"m_offset", "1, 2, 3", true},
        {"m_offset", "1,2", false}, {"m_depth", "3", true},       {"m_color", "ff000080", true},
        {"m_color", "0,1,0", true}, {"m_color", "#12345", false}, {"m_counts", "1;2;3", true},
        {"m_counts", "1;x", false}, {"m_secret", "7", true},
    };
    for (const auto& r : rows)
        EXPECT_EQ(Set(r.field, r.text), r.ok) << r.field << "=" << r.text;
    // The table above leaves whichever values its last rows produced, so known texts are set again
    // before the stored results are compared.
    Set("m_day", "12");
    Set("m_color", "ff000080");
    // The closing semicolon adds no third element: "4;5;" gives two numbers.
    Set("m_counts", "4;5;");
    EXPECT_EQ(shop->m_day, 12);
    // The last hex pair is alpha: 80 is 128 of 255, about 0.502.
    EXPECT_NEAR(shop->m_color.a, 128 / 255.0f, 1e-6);
    EXPECT_EQ(shop->m_counts, (std::vector<int>{4, 5}));
}

TEST_F(ClassRegistryTest, ReferencesResolveRelativeToTheRoot) {
    SceneObject* panel = SceneObject::Create("Panel");
    panel->transform()->SetParent(root->transform());
    SceneObject* icon = SceneObject::Create("Icon");
    icon->transform()->SetParent(panel->transform());
    Widget* w = icon->AddComponent<Widget>();

    EXPECT_TRUE(Set("m_panel", "Panel"));
    EXPECT_EQ(shop->m_panel.Get(), panel);
    EXPECT_TRUE(Set("m_icon", "Panel/Icon"));
    EXPECT_EQ(shop->m_icon.Get(), w);
    std::string error;
    // The path resolves, but the field wants a Widget and Panel has none, so this fails with a
    // different message from a path that leads nowhere.
    EXPECT_FALSE(Set("m_icon", "Panel", &error));
    EXPECT_EQ(error, "object \"Panel\" has no Widget");
    EXPECT_FALSE(Set("m_panel", "Gone/Away", &error));
    EXPECT_EQ(error, "no object at path \"Gone/Away\"");
    // m_panel pointed at panel a few lines up. A failed reference parse clears the field instead
    // of keeping the old target.
    EXPECT_FALSE(shop->m_panel);
    // A list keeps a null where an item is missing, so positions stay.
    EXPECT_FALSE(Set("m_slots", "Panel;Missing;Panel/Icon", &error));
    // The parse reported failure, yet all three positions were filled in. The size must be
    // asserted first because the lines below index the list.
    ASSERT_EQ(shop->m_slots.size(), 3u);
    EXPECT_EQ(shop->m_slots[0].Get(), panel->transform());
    EXPECT_FALSE(shop->m_slots[1]);
    EXPECT_EQ(shop->m_slots[2].Get(), icon->transform());
}

TEST_F(ClassRegistryTest, MethodsAreCalledByName) {
    EXPECT_TRUE(ClassRegistry::Call(*shop, "OnClickBuy"));
    EXPECT_FALSE(ClassRegistry::Call(*shop, "OnClickSell"));
    // With nothing before the colon the method is looked for on root itself; the "." path further
    // down means the same object. The class name before the method is optional.
    EXPECT_TRUE(Set("m_onClick", ":OnClickBuy"));
    EXPECT_TRUE(shop->m_onClick.Invoke());
    EXPECT_TRUE(Set("m_onClick", ".:Shop.OnClickBuy"));
    EXPECT_TRUE(shop->m_onClick.Invoke());
    // One direct call and two invocations through m_onClick; the failed "OnClickSell" call adds
    // nothing.
    EXPECT_EQ(shop->clicks, 3);
    std::string error;
    EXPECT_FALSE(Set("m_onClick", ":Widget.OnClickSell", &error));
    EXPECT_NE(error.find("no component with a method \"Widget.OnClickSell\""), std::string::npos);
}

TEST_F(ClassRegistryTest, CopyOfALiveObjectCopiesFieldsAndRemapsInnerReferences) {
    SceneObject* panel = SceneObject::Create("Panel");
    panel->transform()->SetParent(root->transform());
    panel->transform()->set_localPosition({1, 2, 3});
    panel->set_active(false);
    SceneObject* outside = SceneObject::Create("Outside");
    shop->m_day = 5;
    shop->m_depth = 9;
    shop->m_panel = panel;
    // One target lies outside root and one inside it, so the copy has to treat the two entries of
    // the same list differently.
    shop->m_slots = {outside->transform(), panel->transform()};
    shop->set_enabled(false);

    SceneObject* copy = SceneObject::Instantiate(*root);
    EXPECT_EQ(copy->name(), "root(Clone)");
    auto* copied = copy->GetComponent<Shop>();
    ASSERT_NE(copied, nullptr);
    EXPECT_NE(copied, shop);
    EXPECT_EQ(copied->m_day, 5);
    EXPECT_EQ(copied->m_depth, 9);  // a base class's field
    EXPECT_FALSE(copied->enabled());
    // The copied Panel is inactive like its source, and Find still has to reach it.
    SceneObject* copiedPanel = copy->transform()->Find("Panel")->sceneObject();
    EXPECT_EQ(copied->m_panel.Get(), copiedPanel);
    EXPECT_FALSE(copiedPanel->active());
    EXPECT_EQ(copiedPanel->transform()->localPosition(), (Engine::Vector3{1, 2, 3}));
    EXPECT_EQ(copied->m_slots[0].Get(), outside->transform());  // outside the copy: unchanged
    EXPECT_EQ(copied->m_slots[1].Get(), copiedPanel->transform());
}

class Later : public Widget {
public:
    // m_a and m_c are both registered as "m_x" below, so the member that receives the parsed value
    // tells which registration won.
    int m_a = 0;
    int m_b = 0;
    int m_c = 0;
    int calls = 0;
    void Ping() { ++calls; }
    // Adds 10 where Ping adds 1, so the total shows which ran: 1 for Ping, 10 for Pong, 11 for
    // both.
    void Pong() { calls += 10; }
};

// Fields and methods registered at start-up are bound when the class is first looked up: in the
// order given, a later one of the same name in the earlier one's place, a field added afterwards
// by hand after them, and bound once however many threads look the class up first.
TEST_F(ClassRegistryTest, FieldsBoundAtTheFirstLookUpKeepTheirOrderAndTheLastOfEachName) {
    const Engine::ClassInfo<Later> info = Engine::ClassInfo<Later>("TestLater")
                                              .Base<Widget>()
                                              .Field("m_x", &Later::m_a)
                                              .Field("m_y", &Later::m_b)
                                              .Field("m_x", &Later::m_c)
                                              .Method("Call", &Later::Ping)
                                              .Method("Call", &Later::Pong);
    // Only the name and type name are filled in. This binding is there to be listed, so nothing
    // may parse through it.
    Engine::FieldBinding byHand;
    byHand.name = "m_hand";
    byHand.typeName = "int";
    // Registering the same name for the same type again reaches the existing definition, which is
    // how the extra field joins the chain above.
    ClassRegistry::Register("TestLater", typeid(Later)).AddField(std::move(byHand));

    // Sized before the threads start. Each thread writes its own element through a reference, so
    // the vector must not grow while they run, and no lock is needed.
    std::vector<std::vector<const Engine::FieldBinding*>> seen(4);
    std::vector<std::thread> threads;
    for (auto& fields : seen)
        threads.emplace_back([&fields, &info] { fields = info.def().Fields(); });
    for (auto& t : threads)
        t.join();
    std::vector<std::string> names;
    for (const Engine::FieldBinding* f : seen[0])
        names.push_back(f->name);
    EXPECT_EQ(names, (std::vector<std::string>{"m_depth", "m_color", "m_x", "m_y", "m_hand"}));
    // This compares pointers, not names: every thread must have received the very same bindings,
    // which a second binding pass would break.
    for (const auto& fields : seen)
        EXPECT_EQ(fields, seen[0]);

    Later* later = static_cast<Later*>(root->AddComponent("TestLater"));
    ASSERT_NE(later, nullptr);
    std::string error;
    ASSERT_TRUE(info.def().FindField("m_x")->parse(*later, "7", Engine::BindContext{root}, error)) << error;
    EXPECT_EQ(later->m_a, 0);
    EXPECT_EQ(later->m_c, 7);
    EXPECT_TRUE(ClassRegistry::Call(*later, "Call"));
    EXPECT_EQ(later->calls, 10);
    EXPECT_EQ(info.def().Methods().size(), 1u);
}

}  // namespace

namespace {

class FirstHolder : public Engine::Behaviour {
public:
    int m_first = 0;
};
class SecondHolder : public Engine::Behaviour {
public:
    int m_second = 0;
};

TEST_F(ClassRegistryTest, ANameTakenByAnotherTypeIsRefusedAndTheFirstStays) {
    // Both objects ask for one name with unrelated types. The order of these two statements
    // decides which is refused.
    Engine::ClassInfo<FirstHolder> first =
        Engine::ClassInfo<FirstHolder>("TestTakenName").Field("m_first", &FirstHolder::m_first);
    Engine::ClassInfo<SecondHolder> second =
        Engine::ClassInfo<SecondHolder>("TestTakenName").Field("m_second", &SecondHolder::m_second);
    EXPECT_TRUE(Engine::Log::Contains("\"TestTakenName\" is already registered for FirstHolder",
                                      Engine::LogSeverity::Error));

    // The first registration's def is the one found, whole, under the name and its type.
    const Engine::ClassDef* def = ClassRegistry::Find("TestTakenName");
    ASSERT_EQ(def, &first.def());
    EXPECT_EQ(first.def().name(), "TestTakenName");
    EXPECT_EQ(first.def().type(), std::type_index(typeid(FirstHolder)));
    EXPECT_NE(def->FindField("m_first"), nullptr);
    EXPECT_EQ(def->FindField("m_second"), nullptr);
    EXPECT_EQ(ClassRegistry::Find(typeid(FirstHolder)), def);
    EXPECT_EQ(ClassRegistry::Find(typeid(SecondHolder)), nullptr);
    // AddComponent returns a base pointer, so the dynamic_cast is what proves that a FirstHolder
    // was built.
    EXPECT_NE(dynamic_cast<FirstHolder*>(root->AddComponent("TestTakenName")), nullptr);
    // The refused one stays usable for the code that still holds it, found by nothing.
    EXPECT_NE(&second.def(), def);
    EXPECT_NE(second.def().FindField("m_second"), nullptr);
}

}  // namespace
