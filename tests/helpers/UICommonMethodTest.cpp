/*
 * Checks the static UICommonMethod helpers on small object trees built by hand: lookups,
 * activation, click handlers, labels, sprites, clones, layers and tweens. Each test gets its own
 * TestWorld, builds parents and children in it, calls a helper and reads the result back from the
 * components. Several helpers are called with different kinds of handle, such as an object, a
 * transform or a component, and must reach the same target.
 */
#include <gtest/gtest.h>

#include "helpers/UICommonMethod.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/TestWorld.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace {

using UICommon::UICommonMethod;

class UICommonMethodTest : public ::testing::Test {
protected:
    // The parent must already exist. The new object is returned so that calls can be nested or
    // followed by AddComponent.
    Engine::SceneObject* Child(Engine::SceneObject* parent, const std::string& name) {
        Engine::SceneObject* o = Engine::SceneObject::Create(name);
        o->transform()->SetParent(parent->transform(), false);
        return o;
    }
    Engine::TestWorld world;
};

TEST_F(UICommonMethodTest, MissingObjectsAreTolerated) {
    // Typed nulls choose the form for an object or for a transform; a bare nullptr would not say
    // which is meant.
    Engine::SceneObject* none = nullptr;
    Engine::Transform* noTransform = nullptr;
    EXPECT_EQ(UICommonMethod::FindGameObject(none, "a"), nullptr);
    EXPECT_EQ(UICommonMethod::FindTransform(noTransform, "a"), nullptr);
    // These calls have no expectation of their own: the check is that they return at all.
    UICommonMethod::Show(none);
    UICommonMethod::SetActive(none, true);
    UICommonMethod::SetLabel(none, "x");
    UICommonMethod::SetSprite(none, "x");
    UICommonMethod::SetSprite(42, "x");  // not an object at all
    UICommonMethod::SetUiEventListenerClick(
        none, "a/{0}", [](Engine::SceneObject*) {}, 1);
    UICommonMethod::ClearUIEventListener(none);
    Engine::SceneObject* plain = Engine::SceneObject::Create("plain");
    // The child is missing, so the lookup gives null, and it leaves a log entry because the object
    // has no HFUITesselHelper.
    EXPECT_EQ(UICommonMethod::HFFindComponent<Engine::UI::Label>(plain, "missing"), nullptr);
    EXPECT_TRUE(Engine::Log::Contains("没有挂 HFUITesselHelper !"));
    EXPECT_EQ(UICommonMethod::HFCreateNewObj(plain), nullptr);
    // Both conversions need the UI camera. Without one they return the zero vector whatever the
    // input.
    EXPECT_EQ(UICommonMethod::GetWorldPos({10, 20}), Engine::Vector3::Zero());  // no UI camera
    EXPECT_EQ(UICommonMethod::GetScreenPos({1, 2, 3}), Engine::Vector3::Zero());
}

TEST_F(UICommonMethodTest, SetActiveLooksAtTheObjectsOwnFlagUnlessTold) {
    Engine::SceneObject* parent = Engine::SceneObject::Create("parent");
    Engine::SceneObject* child = Child(parent, "child");
    parent->set_active(false);
    child->set_active(false);
    child->set_active(true);  // active by itself, hidden by its parent
    // The child's own flag is already on, so this leaves it on even though its parent hides it.
    UICommonMethod::SetActive(child, true, false);
    EXPECT_TRUE(child->active());
    // This is the telling case. The child is already invisible through its parent, so a helper
    // that compared effective visibility would see nothing to change and leave the own flag on.
    UICommonMethod::SetActive(child, false, false);
    EXPECT_FALSE(child->active());
    UICommonMethod::SetActive(child, false, true);
    EXPECT_FALSE(child->active());
    // The same call through a transform and without the third argument: the own flag goes on while
    // the parent is still inactive.
    UICommonMethod::SetActive(child->transform(), true);
    EXPECT_TRUE(child->active());
}

TEST_F(UICommonMethodTest, ClickByFormattedPath_ReplacesTheHandler) {
    Engine::SceneObject* root = Engine::SceneObject::Create("root");
    Engine::SceneObject* list = Child(root, "List");
    Engine::SceneObject* item3 = Child(list, "Item3");
    int first = 0, second = 0;
    // With the argument 3 the path becomes "List/Item3". The item has no listener yet, so the
    // helper has to add one.
    UICommonMethod::SetUiEventListenerClick(
        root, "List/Item{0}", [&](Engine::SceneObject*) { ++first; }, 3);
    auto* listener = item3->GetComponent<Engine::UI::EventListener>();
    ASSERT_NE(listener, nullptr);
    listener->onClick(item3);
    // The first count staying at 1 shows that a second registration replaces the handler and does
    // not chain to it.
    UICommonMethod::SetUiEventListenerClick(item3, [&](Engine::SceneObject*) { ++second; });
    // The listener is fetched again because the pointer from above need not survive the second
    // registration.
    item3->GetComponent<Engine::UI::EventListener>()->onClick(item3);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    // The path becomes "List/Item4", which does not exist. The part that does, List, must not be
    // given a listener in its place.
    UICommonMethod::SetUiEventListenerClick(
        root, "List/Item{0}", [&](Engine::SceneObject*) {}, 4);  // no such child
    EXPECT_EQ(list->GetComponent<Engine::UI::EventListener>(), nullptr);
    // Clearing removes the whole component, not just its handler, and the removal is visible at
    // once.
    UICommonMethod::ClearUIEventListener(item3);
    EXPECT_EQ(item3->GetComponent<Engine::UI::EventListener>(), nullptr);
}

TEST_F(UICommonMethodTest, LabelsSpritesAndClones) {
    Engine::SceneObject* root = Engine::SceneObject::Create("root");
    Engine::SceneObject* o = Child(root, "icon");
    o->set_layer(5);
    o->transform()->set_localPosition({1, 2, 0});
    auto* sprite = o->AddComponent<Engine::UI::Sprite>();
    // Given a transform, the helper has to find the sprite on the object that carries it.
    UICommonMethod::SetSprite(o->transform(), "gold");
    EXPECT_EQ(sprite->spriteName(), "gold");
    auto* label = Child(root, "text")->AddComponent<Engine::UI::Label>();
    UICommonMethod::SetLabel(label, Engine::Color(1, 0, 0, 1), "hp");
    EXPECT_EQ(label->text(), "hp");
    EXPECT_EQ(label->color(), Engine::Color(1, 0, 0, 1));
    // Returning early on an unchanged text would leave the label red.
    UICommonMethod::SetLabel(label, Engine::Color(0, 1, 0, 1), "hp");  // same text: colour still set
    EXPECT_EQ(label->color(), Engine::Color(0, 1, 0, 1));

    // The whole object is cloned, not the component alone: the copy sits under the same parent and
    // keeps layer, local position and sprite name.
    Engine::UI::Sprite* copy = UICommonMethod::CreateNewComponent(sprite);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->transform()->parent(), root->transform());
    EXPECT_EQ(copy->sceneObject()->layer(), 5);
    EXPECT_EQ(copy->transform()->localPosition(), Engine::Vector3(1, 2, 0));
    EXPECT_EQ(copy->spriteName(), "gold");

    // A grandchild of root that is switched off, so the layer change must go deeper than one level
    // and must not skip inactive objects.
    Engine::SceneObject* hidden = Child(o, "deep");
    hidden->set_active(false);
    UICommonMethod::SetLayer(root, 7);
    EXPECT_EQ(hidden->layer(), 7);  // the whole tree, inactive objects too
}

TEST_F(UICommonMethodTest, AlphaTweenOnlyOnActiveWidgets) {
    Engine::SceneObject* root = Engine::SceneObject::Create("root");
    Engine::SceneObject* a = Child(root, "a");
    a->AddComponent<Engine::UI::Label>();
    a->set_active(false);
    // The root has no widget and the one below it is inactive, so there is nothing to fade and the
    // result is null.
    EXPECT_EQ(UICommonMethod::TweenAlphaBegin(root, 0.5f, 0.0f), nullptr);
    a->set_active(true);
    Engine::UI::TweenAlpha* t = UICommonMethod::TweenAlphaBegin(root, 0.5f, 0.0f);
    ASSERT_NE(t, nullptr);
    // The tween was asked for on the root but lands on the active widget found beneath it.
    EXPECT_EQ(t->sceneObject(), a);
    // The result is read back from the object, which shows that the tween component was attached
    // there with the requested style.
    UICommonMethod::TweenScaleBegin(a, 0.2f, {2, 2, 2}, UICommonMethod::Style::PingPong);
    auto* scale = a->GetComponent<Engine::UI::TweenScale>();
    ASSERT_NE(scale, nullptr);
    EXPECT_EQ(scale->style(), UICommonMethod::Style::PingPong);
}

}  // namespace
