#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "Recorder.h"
#include "platform/FindMissHook.h"
#include "platform/Layers.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/TestWorld.h"
#include "platform/Transform.h"

using Engine::Quaternion;
using Engine::Ref;
using Engine::SceneObject;
using Engine::Transform;
using Engine::Vector3;

namespace {

class SceneObjectTest : public ::testing::Test {
protected:
    Engine::TestWorld world;

    static SceneObject* Child(SceneObject* parent, const char* name) {
        SceneObject* o = SceneObject::Create(name);
        o->transform()->SetParent(parent->transform(), false);
        return o;
    }
};

void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4);
    EXPECT_NEAR(a.y, b.y, 1e-4);
    EXPECT_NEAR(a.z, b.z, 1e-4);
}

TEST_F(SceneObjectTest, FindsByPathAndByName) {
    SceneObject* root = SceneObject::Create("UI Root");
    SceneObject* camera = Child(root, "Camera");
    SceneObject* anchor = Child(camera, "Anchor");
    SceneObject* hidden = Child(anchor, "Hidden");
    hidden->set_active(false);
    EXPECT_EQ(SceneObject::Find("UI Root/Camera/Anchor"), anchor);
    EXPECT_EQ(SceneObject::Find("Anchor"), anchor);
    EXPECT_EQ(SceneObject::Find("Hidden"), nullptr);  // global search sees active objects only
    EXPECT_EQ(root->transform()->Find("Camera/Anchor/Hidden"), hidden->transform());
    EXPECT_EQ(root->transform()->Find("Camera/Nope"), nullptr);
    EXPECT_EQ(anchor->Path(), "UI Root/Camera/Anchor");
    EXPECT_EQ(camera->transform()->GetChild(0), anchor->transform());
    EXPECT_EQ(camera->transform()->GetChild(1), nullptr);
}

// The miss hook hears the look-ups that found nothing, with where they started, and no others.
TEST_F(SceneObjectTest, FindMissHook_HearsOnlyTheLookUpsThatFoundNothing) {
    SceneObject* root = SceneObject::Create("Window");
    Child(Child(root, "Page"), "Title");
    std::vector<std::string> misses;
    Engine::SetFindMissHook([&](const Transform& from, std::string_view path) {
        misses.push_back(from.sceneObject()->name() + ":" + std::string(path));
    });
    EXPECT_NE(root->transform()->Find("Page/Title"), nullptr);
    EXPECT_EQ(root->transform()->Find("Page/Tittle"), nullptr);
    EXPECT_EQ(root->transform()->Find("Gone/Title"), nullptr);
    Engine::SetFindMissHook({});
    EXPECT_EQ(root->transform()->Find("After"), nullptr);
    EXPECT_EQ(misses, (std::vector<std::string>{"Window:Page/Tittle", "Window:Gone/Title"}));
}

TEST_F(SceneObjectTest, ChildrenKeepTheirOrderAndSiblingIndex) {
    SceneObject* p = SceneObject::Create("p");
    SceneObject* a = Child(p, "a");
    SceneObject* b = Child(p, "b");
    SceneObject* c = Child(p, "c");
    c->transform()->SetAsFirstSibling();
    EXPECT_EQ(p->transform()->GetChild(0), c->transform());
    EXPECT_EQ(a->transform()->GetSiblingIndex(), 1);
    a->transform()->SetAsLastSibling();
    EXPECT_EQ(p->transform()->GetChild(1), b->transform());
    EXPECT_EQ(p->transform()->GetChild(2), a->transform());
}

TEST_F(SceneObjectTest, ReparentingUnderItsOwnChildIsRefused) {
    SceneObject* p = SceneObject::Create("p");
    SceneObject* c = Child(p, "c");
    p->transform()->SetParent(c->transform());
    EXPECT_EQ(p->transform()->parent(), nullptr);
    EXPECT_TRUE(
        Engine::Log::Contains("cannot be placed under its own descendant", Engine::LogSeverity::Error));
}

TEST_F(SceneObjectTest, WorldPlacementComposesThroughParents) {
    SceneObject* p = SceneObject::Create("p");
    p->transform()->set_localPosition({10, 0, 0});
    p->transform()->set_localRotation(Quaternion::Euler(0, 90, 0));
    p->transform()->set_localScale({2, 2, 2});
    SceneObject* c = Child(p, "c");
    c->transform()->set_localPosition({0, 0, 1});
    // 90 degrees about y turns +z into +x; the parent's scale doubles the offset.
    ExpectNear(c->transform()->position(), {12, 0, 0});
    ExpectNear(c->transform()->lossyScale(), {2, 2, 2});
    c->transform()->set_position({10, 0, 4});
    ExpectNear(c->transform()->localPosition(), {-2, 0, 0});
    ExpectNear(c->transform()->InverseTransformPoint(c->transform()->TransformPoint({1, 2, 3})), {1, 2, 3});
    // Keeping the world placement while moving to the top.
    c->transform()->SetParent(nullptr, true);
    ExpectNear(c->transform()->position(), {10, 0, 4});
    ExpectNear(c->transform()->localScale(), {2, 2, 2});
    ExpectNear(c->transform()->eulerAngles(), {0, 90, 0});
}

TEST_F(SceneObjectTest, EulerAnglesRoundTrip) {
    for (Vector3 e : {Vector3{0, 0, 0}, Vector3{30, 45, 60}, Vector3{350, 10, 200}, Vector3{80, 270, 5}}) {
        Vector3 back = Quaternion::Euler(e).eulerAngles();
        EXPECT_LT(Quaternion::Angle(Quaternion::Euler(back), Quaternion::Euler(e)), 0.01f);
    }
    ExpectNear(Quaternion::Euler(0, 0, 90) * Vector3{1, 0, 0}, {0, 1, 0});
    ExpectNear(Quaternion::LookRotation({1, 0, 0}) * Vector3::Forward(), {1, 0, 0});
}

struct Panel : Engine::Behaviour {};
struct Label : Engine::Behaviour {};
struct Fancy : Label {};

TEST_F(SceneObjectTest, ComponentLookUpsOnTheObjectAndBelow) {
    SceneObject* root = SceneObject::Create("root");
    root->AddComponent<Panel>();
    SceneObject* a = Child(root, "a");
    SceneObject* b = Child(a, "b");
    SceneObject* off = Child(root, "off");
    Fancy* fancy = b->AddComponent<Fancy>();
    Label* hiddenLabel = off->AddComponent<Label>();
    off->set_active(false);

    EXPECT_EQ(root->GetComponent<Label>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Label>(), fancy);  // a derived class matches
    EXPECT_EQ(root->GetComponentsInChildren<Label>().size(), 1u);
    EXPECT_EQ(root->GetComponentsInChildren<Label>(true), (std::vector<Label*>{fancy, hiddenLabel}));
    EXPECT_EQ(off->GetComponentInChildren<Label>(), nullptr);
    EXPECT_EQ(off->GetComponentInChildren<Label>(true), hiddenLabel);
    EXPECT_NE(b->GetComponentInParent<Panel>(), nullptr);
    EXPECT_EQ(b->GetComponent<Transform>(), b->transform());
    EXPECT_EQ(fancy->GetComponent<Fancy>(), fancy);

    EXPECT_TRUE(b->RemoveComponent<Label>());
    EXPECT_NE(b->GetComponent<Label>(), nullptr);  // removed at the end of the frame
    world.Step();
    EXPECT_EQ(b->GetComponent<Label>(), nullptr);
    EXPECT_FALSE(b->RemoveComponent<Label>());
}

TEST_F(SceneObjectTest, RefsReadNullOnceDestroyedAndCompareByIdentity) {
    SceneObject* a = SceneObject::Create("a");
    Ref<SceneObject> ra = a;
    Ref<SceneObject> again = a;
    Recorder* r = a->AddComponent<Recorder>();
    Ref<Engine::Behaviour> rb = r;
    EXPECT_EQ(Ref<Recorder>::Cast(rb).Get(), r);
    EXPECT_EQ(Ref<Panel>::Cast(rb).Get(), nullptr);
    std::unordered_set<Ref<SceneObject>> set{ra, again};
    EXPECT_EQ(set.size(), 1u);
    Engine::DestroyNow(a);
    EXPECT_FALSE(ra);
    EXPECT_TRUE(ra == nullptr);
    EXPECT_FALSE(rb);
    EXPECT_TRUE(ra == again);  // identity survives the object
    // A new object in the reused slot is not the old one.
    SceneObject* b = SceneObject::Create("b");
    EXPECT_FALSE(ra);
    EXPECT_NE(Ref<SceneObject>(b), ra);
}

TEST_F(SceneObjectTest, ObjectsMadeTogetherTakeNeighbouringSlotsAfterOthersWentInAnyOrder) {
    std::vector<SceneObject*> first;
    for (int i = 0; i < 40; ++i)
        first.push_back(SceneObject::Create("first"));
    // Gone in an order unlike the one they were made in: odd ones first, then the even ones
    // backwards.
    for (std::size_t i = 1; i < first.size(); i += 2)
        Engine::DestroyNow(first[i]);
    for (std::size_t i = first.size(); i >= 2; i -= 2)
        Engine::DestroyNow(first[i - 2]);
    std::vector<std::uint32_t> slots;
    for (int i = 0; i < 10; ++i)
        slots.push_back(SceneObject::Create("next")->handle().index);
    // An object and its transform take two slots each; made one after another, they take
    // neighbouring ones, in order.
    for (std::size_t i = 1; i < slots.size(); ++i)
        EXPECT_EQ(slots[i], slots[i - 1] + 2) << i;
}

TEST_F(SceneObjectTest, TransformCannotBeDestroyedAlone) {
    SceneObject* a = SceneObject::Create("a");
    Engine::Destroy(a->transform());
    Engine::DestroyNow(a->transform());
    world.Step();
    EXPECT_TRUE(a->alive());
    EXPECT_EQ(Engine::Log::Count("goes only with its object", Engine::LogSeverity::Error), 2u);
}

TEST_F(SceneObjectTest, DestroyDuringOnDestroyOfAChildIsHandled) {
    // A component whose destruction takes another object down with it, and makes a new child of
    // the dying object: both go, nothing is left half-attached.
    struct Chain : Engine::Behaviour {
        Ref<SceneObject> other;

    protected:
        void OnDestroy() override {
            Engine::DestroyNow(other.Get());
            SceneObject* late = SceneObject::Create("late");
            late->transform()->SetParent(transform());
        }
    };
    SceneObject* a = SceneObject::Create("a");
    SceneObject* b = SceneObject::Create("b");
    a->AddComponent<Chain>()->other = b;
    Engine::DestroyNow(a);
    EXPECT_TRUE(SceneObject::Roots().empty());
}

// Top-level objects stay in the order they became top-level through destroys and re-parenting,
// however many go in one frame.
TEST_F(SceneObjectTest, RootsKeepTheirOrderThroughDestroysAndReparenting) {
    SceneObject* a = SceneObject::Create("a");
    SceneObject* b = SceneObject::Create("b");
    SceneObject* c = SceneObject::Create("c");
    SceneObject* d = SceneObject::Create("d");
    std::vector<SceneObject*> many;
    for (int i = 0; i < 1000; ++i)
        many.push_back(SceneObject::Create("many"));
    for (SceneObject* o : many)
        Engine::Destroy(o);
    Engine::DestroyNow(b);
    std::vector<SceneObject*> before{a, c, d};
    before.insert(before.end(), many.begin(), many.end());
    EXPECT_EQ(SceneObject::Roots(), before) << "the later ones go at the end of the frame";
    world.Step();
    EXPECT_EQ(SceneObject::Roots(), (std::vector<SceneObject*>{a, c, d}));
    EXPECT_EQ(d->transform()->GetSiblingIndex(), 2);
    c->transform()->SetParent(a->transform(), false);
    EXPECT_EQ(SceneObject::Roots(), (std::vector<SceneObject*>{a, d}));
    c->transform()->SetParent(nullptr, false);
    EXPECT_EQ(SceneObject::Roots(), (std::vector<SceneObject*>{a, d, c}));
    EXPECT_EQ(c->transform()->GetSiblingIndex(), 2);
    EXPECT_EQ(SceneObject::Find("c"), c);
}

// Children stay in order through destroys and re-parenting, whatever order they leave in, and
// every read by order (index, count, path, the list itself) sees the list without gaps.
TEST_F(SceneObjectTest, ChildrenKeepTheirOrderThroughDestroysAndReparenting) {
    SceneObject* holder = SceneObject::Create("holder");
    SceneObject* other = SceneObject::Create("other");
    std::vector<SceneObject*> kids;
    for (int i = 0; i < 8; ++i)
        kids.push_back(Child(holder, ("k" + std::to_string(i)).c_str()));
    Transform* h = holder->transform();
    Engine::DestroyNow(kids[1]);
    kids[3]->transform()->SetParent(other->transform(), false);
    Engine::Destroy(kids[7]);
    world.Step();
    EXPECT_EQ(h->childCount(), 5);
    EXPECT_EQ(h->GetChild(1), kids[2]->transform());
    EXPECT_EQ(h->GetChild(4), kids[6]->transform());
    EXPECT_EQ(h->GetChild(5), nullptr);
    EXPECT_EQ(kids[5]->transform()->GetSiblingIndex(), 3);
    EXPECT_EQ(h->Find("k4"), kids[4]->transform());
    EXPECT_EQ(h->Find("k1"), nullptr);
    // Leaving and re-reading in turn, then moving within the list.
    Engine::DestroyNow(kids[0]);
    EXPECT_EQ(kids[2]->transform()->GetSiblingIndex(), 0);
    kids[3]->transform()->SetParent(h, false);
    kids[3]->transform()->SetSiblingIndex(1);
    kids[6]->transform()->SetAsFirstSibling();
    std::vector<Transform*> expected{kids[6]->transform(), kids[2]->transform(), kids[3]->transform(),
                                     kids[4]->transform(), kids[5]->transform()};
    EXPECT_EQ(h->children(), expected);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(expected[static_cast<std::size_t>(i)]->GetSiblingIndex(), i);
    // Going inactive reaches every child still there.
    holder->set_active(false);
    for (Transform* t : expected)
        EXPECT_FALSE(t->sceneObject()->activeInHierarchy());
    Engine::DestroyNow(holder);
    EXPECT_EQ(other->transform()->childCount(), 0);
}

// Many children leaving one holder in one frame, first to last, as a pool's holder is emptied:
// the list is not shifted once per child (a million objects would take minutes that way).
TEST_F(SceneObjectTest, EmptyingALargeHolderFrontToBackIsLinear) {
    SceneObject* holder = SceneObject::Create("holder");
    SceneObject* away = SceneObject::Create("away");
    std::vector<SceneObject*> kids;
    constexpr int kCount = 200000;
    for (int i = 0; i < kCount; ++i)
        kids.push_back(Child(holder, "k"));
    for (int i = 0; i < kCount / 2; ++i)
        kids[static_cast<std::size_t>(i)]->transform()->SetParent(away->transform(), false);
    for (int i = kCount / 2; i < kCount; ++i)
        Engine::Destroy(kids[static_cast<std::size_t>(i)]);
    EXPECT_EQ(holder->transform()->childCount(), kCount / 2);
    world.Step();
    EXPECT_EQ(holder->transform()->childCount(), 0);
    EXPECT_EQ(away->transform()->childCount(), kCount / 2);
    EXPECT_EQ(away->transform()->GetChild(kCount / 2 - 1), kids[kCount / 2 - 1]->transform());
}

// Children leaving out of order while others arrive, as effects on an effect root: the holes they
// leave are dropped on the way, and the order and sibling indices stay right throughout.
TEST_F(SceneObjectTest, ChildrenComingAndGoingOutOfOrderKeepOrderAndIndices) {
    SceneObject* holder = SceneObject::Create("holder");
    Transform* h = holder->transform();
    SceneObject* first = Child(holder, "first");
    SceneObject* previous = Child(holder, "t");
    for (int i = 0; i < 1000; ++i) {
        SceneObject* next = Child(holder, "t");
        // The older one goes while the newer stays after it: a hole, not a pop.
        Engine::DestroyNow(previous);
        previous = next;
        ASSERT_EQ(h->childCount(), 2) << i;
        ASSERT_EQ(previous->transform()->GetSiblingIndex(), 1) << i;
    }
    EXPECT_EQ(first->transform()->GetSiblingIndex(), 0);
    EXPECT_EQ(h->GetChild(0), first->transform());
    EXPECT_EQ(h->GetChild(1), previous->transform());
    EXPECT_EQ(h->children().size(), 2u);
}

}  // namespace

// A layer is found by its name as last defined: renamed to a name of another length, under a name
// another layer's has the length of, and no longer once the names are reset.
TEST(LayersTest, FoundByTheNameLastDefined_UntilReset) {
    Engine::TestWorld world;
    EXPECT_EQ(Engine::Layers::FromName("UI"), Engine::Layers::kUI);
    EXPECT_EQ(Engine::Layers::FromName("Default"), Engine::Layers::kDefault);
    ASSERT_TRUE(Engine::Layers::Define(9, "Skill"));
    ASSERT_TRUE(Engine::Layers::Define(10, "Skilx"));
    EXPECT_EQ(Engine::Layers::FromName("Skill"), 9);
    EXPECT_EQ(Engine::Layers::FromName("Skilx"), 10);
    ASSERT_TRUE(Engine::Layers::Define(9, "Skills"));
    EXPECT_EQ(Engine::Layers::FromName("Skill"), -1);
    EXPECT_EQ(Engine::Layers::FromName("Skills"), 9);
    EXPECT_FALSE(Engine::Layers::Define(Engine::Layers::kCount, "Out"));
    EXPECT_EQ(Engine::Layers::FromName(""), -1);
    Engine::Layers::Reset();
    EXPECT_EQ(Engine::Layers::FromName("Skills"), -1);
    EXPECT_EQ(Engine::Layers::FromName("UI"), Engine::Layers::kUI);
}
