#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "TestWindows.h"
#include "UITestWorld.h"
#include "platform/BoxCollider.h"
#include "platform/Camera.h"
#include "platform/Transform.h"
#include "platform/ui/EventCamera.h"
#include "platform/ui/Panel.h"

namespace {

class UIDepthTest : public UITest {
protected:
    void SetUp() override {
        Start({{"WinPlain", "<Object name=\"WinPlain\"><Panel depth=\"1\"/><UIPanelControl/></Object>"}});
    }

    // A layout root named `name` whose own panel and child panels carry the depths, in tree order.
    Engine::Transform* Layout(const std::string& name, std::initializer_list<int> depths) {
        auto* top = Engine::SceneObject::Create(name);
        bool first = true;
        int i = 0;
        for (int d : depths) {
            Engine::SceneObject* o = first ? top : Engine::SceneObject::Create("P" + std::to_string(i++));
            if (!first)
                o->transform()->SetParent(top->transform(), false);
            o->AddComponent<Engine::UI::Panel>()->set_depth(d);
            first = false;
        }
        return top->transform();
    }
    static std::vector<int> Depths(Engine::Transform* t) {
        std::vector<int> out;
        for (auto* p : t->sceneObject()->GetComponentsInChildren<Engine::UI::Panel>(true))
            out.push_back(p->depth());
        return out;
    }
};

TEST_F(UIDepthTest, TwoWindowsStackAndGiveBack) {
    Engine::Transform* first = Layout("A(Clone)", {5, 6, 9});
    Engine::Transform* second = Layout("B(Clone)", {1, 3});
    UIManager::JoinPanel(first);
    EXPECT_EQ(Depths(first), (std::vector<int>{2, 3, 6}));
    EXPECT_EQ(UIManager::CURRENT_MAX_DEPTH(), 6);
    UIManager::JoinPanel(second);
    EXPECT_EQ(Depths(second), (std::vector<int>{7, 9}));
    EXPECT_EQ(UIManager::CURRENT_MAX_DEPTH(), 9);

    // The first leaves while the second stays: a gap remains.
    UIManager::LeavePanel(first);
    EXPECT_EQ(Depths(first), (std::vector<int>{1, 2, 5}));
    EXPECT_EQ(UIManager::CURRENT_MAX_DEPTH(), 9);
    UIManager::LeavePanel(second);
    EXPECT_EQ(Depths(second), (std::vector<int>{1, 3}));
    EXPECT_EQ(UIManager::CURRENT_MAX_DEPTH(), 1);
    EXPECT_FLOAT_EQ(UIManager::CURRENT_MAX_POSZ(), 0);
}

TEST_F(UIDepthTest, LastLeavesFirst_RewindsToThePreviousWindow) {
    Engine::Transform* first = Layout("A(Clone)", {5, 6, 9});
    Engine::Transform* second = Layout("B(Clone)", {1, 3});
    UIManager::JoinPanel(first);
    UIManager::JoinPanel(second);
    UIManager::LeavePanel(second);
    EXPECT_EQ(Depths(second), (std::vector<int>{1, 3}));
    EXPECT_EQ(UIManager::CURRENT_MAX_DEPTH(), 6);
}

TEST_F(UIDepthTest, ZSteps_ModelInsideAWindowPushesTheNextOne_NotLastLeavingResetsItsPosition) {
    Engine::Transform* first = Layout("A(Clone)", {1});
    auto* model = Engine::SceneObject::Create("Model");
    model->transform()->SetParent(first, false);
    model->transform()->set_localPosition({0, 0, -30});
    Engine::Transform* second = Layout("B(Clone)", {1});
    UIManager::JoinPanel(first);
    EXPECT_FLOAT_EQ(first->localPosition().z, 0);
    UIManager::JoinPanel(second);
    EXPECT_FLOAT_EQ(second->localPosition().z, -230);
    second->set_localPosition({5, 5, -230});
    first->set_localPosition({7, 7, 0});
    UIManager::LeavePanel(first);
    EXPECT_FLOAT_EQ(first->localPosition().x, 0);
    EXPECT_FLOAT_EQ(UIManager::CURRENT_MAX_POSZ(), -430);
    UIManager::LeavePanel(second);
    EXPECT_FLOAT_EQ(UIManager::CURRENT_MAX_POSZ(), 0);
}

TEST_F(UIDepthTest, LeavingUnknownChangesNothing_NoPanelKeepsTheRunningDepth) {
    Engine::Transform* stranger = Layout("S(Clone)", {4});
    UIManager::LeavePanel(stranger);
    EXPECT_EQ(Depths(stranger), (std::vector<int>{4}));
    // A page with no panel joined inside a shown window: the next window still opens above both.
    Engine::Transform* window = Layout("W(Clone)", {30, 32});
    UIManager::JoinPanel(window);
    EXPECT_EQ(UIManager::CURRENT_MAX_DEPTH(), 4);
    auto* empty = Engine::SceneObject::Create("E(Clone)");
    UIManager::JoinPanel(empty->transform());
    EXPECT_EQ(UIManager::CURRENT_MAX_DEPTH(), 4);
    Engine::Transform* tips = Layout("T(Clone)", {780});
    UIManager::JoinPanel(tips);
    EXPECT_EQ(Depths(tips), (std::vector<int>{5}));
}

TEST_F(UIDepthTest, PastFiveThousand_RecordedWindowsArePackedAgainInOrder) {
    Engine::Transform* earlier = Layout("X(Clone)", {1, 10});
    UIManager::JoinPanel(earlier);
    auto& ui = UIManager::instance();
    auto* plain = ui.OpenUI<WinPlain>();
    world.Step(5);
    ASSERT_GT(plain->transform()->childCount(), 0);
    Engine::Transform* layout = plain->transform()->GetChild(0);
    EXPECT_EQ(Depths(layout).front(), 12);
    UIManager::JoinPanel(Layout("Huge(Clone)", {1, 5000}));
    // The window is found by its layout's name and packed again from the start; the others keep
    // their values.
    EXPECT_EQ(Depths(layout).front(), 2);
    EXPECT_EQ(UIManager::CURRENT_MAX_DEPTH(), 2);
    EXPECT_EQ(Depths(earlier), (std::vector<int>{2, 11}));
}

// A window deeper than the limit on its own is packed again once, not reset inside the reset
// without end.
TEST_F(UIDepthTest, AWindowDeeperThanTheLimitOnItsOwn_IsPackedOnce) {
    auto* plain = UIManager::instance().OpenUI<WinPlain>();
    world.Step(5);
    ASSERT_GT(plain->transform()->childCount(), 0);
    Engine::Transform* layout = plain->transform()->GetChild(0);
    auto* deep = Engine::SceneObject::Create("Deep");
    deep->transform()->SetParent(layout, false);
    deep->AddComponent<Engine::UI::Panel>()->set_depth(6000);
    UIManager::JoinPanel(layout);
    EXPECT_GT(UIManager::CURRENT_MAX_DEPTH(), 5000);
}

// Windows stack 200 deeper each, toward the UI camera, until the running z passes -5000 and is
// re-based: the deepest a window's button stands there still takes a tap at its middle.
TEST_F(UIDepthTest, TheDeepestWindowBeforeTheReBase_StillTakesATap) {
    world.Step(2);
    auto* button = Engine::SceneObject::Create("Deepest");
    button->set_layer(root->Center->sceneObject()->layer());
    button->transform()->SetParent(root->Center.Get(), false);
    button->transform()->set_localPosition({0, 0, -5000 + UIManager::DEPTH_POSZ});
    button->AddComponent<Engine::BoxCollider>()->set_size({100, 40, 0});
    world.Step(1);
    Engine::Camera* camera = Engine::Camera::FindCameraForLayer(button->layer());
    ASSERT_TRUE(camera);
    const Engine::Vector3 at = camera->WorldToScreenPoint(button->transform()->position());
    EXPECT_EQ(Engine::UI::EventCamera::Raycast({at.x, at.y}), button);
}

// Two windows, each with a button at the middle of the screen where the other's lies, opened and
// closed in every order beside a window that stays open (as the main view's windows do), and one
// destroyed while open: the stack follows the windows open, so the window opened last still lies
// above the others and takes the tap, as deep as it did the first time.
class UIDepthStackTest : public UIDepthTest {
protected:
    static std::string Window(const std::string& name) {
        return "<Object name=\"" + name +
               "\" layer=\"UI\"><Panel depth=\"1\"/><UIPanelControl/>"
               "<Object name=\"Button\" layer=\"UI\"><Sprite atlas=\"Common\" sprite=\"btn_green\" "
               "width=\"100\" height=\"40\" depth=\"1\"/><BoxCollider size=\"100,40,0\"/></Object></Object>";
    }
    void SetUp() override { Start({{"WinPlain", Window("WinPlain")}, {"WinPlain2", Window("WinPlain2")}}); }

    template <class T>
    Engine::Transform* Open() {
        T* w = ui().OpenUI<T>();
        world.Step(5);
        EXPECT_TRUE(w->loaded) << w->ClassName();
        return w->transform()->childCount() > 0 ? w->transform()->GetChild(0) : nullptr;
    }
    // What a tap on the middle of the window's button reaches.
    static Engine::SceneObject* Tapped(Engine::Transform* layout) {
        Engine::Transform* button = layout->Find("Button");
        Engine::Camera* camera = Engine::Camera::FindCameraForLayer(button->sceneObject()->layer());
        const Engine::Vector3 at = camera->WorldToScreenPoint(button->position());
        return Engine::UI::EventCamera::Raycast({at.x, at.y});
    }
    static int Depth(Engine::Transform* layout) {
        return layout->sceneObject()->GetComponent<Engine::UI::Panel>()->depth();
    }
};

TEST_F(UIDepthStackTest, ManyOpenedAndClosed_TheNewestLiesAboveTheOthersAndTakesTheTap) {
    world.Step(2);
    Engine::Transform* stays = Layout("Stays(Clone)", {1, 4});
    UIManager::JoinPanel(stays);
    auto round = [&](bool lastFirst) {
        Engine::Transform* a = Open<WinPlain>();
        Engine::Transform* b = Open<WinPlain2>();
        EXPECT_GT(Depth(b), Depth(a));
        EXPECT_EQ(Tapped(b), b->Find("Button")->sceneObject());
        if (lastFirst) {
            ui().CloseUI<WinPlain2>();
            ui().CloseUI<WinPlain>();
        } else {
            ui().CloseUI<WinPlain>();
            ui().CloseUI<WinPlain2>();
        }
        world.Step(1);
    };
    round(true);
    const int depth = UIManager::CURRENT_MAX_DEPTH();
    const float z = UIManager::CURRENT_MAX_POSZ();
    EXPECT_EQ(depth, Depths(stays).back());
    for (int k = 0; k < 40; ++k)
        round(k % 2 == 0);
    EXPECT_EQ(UIManager::CURRENT_MAX_DEPTH(), depth);
    EXPECT_FLOAT_EQ(UIManager::CURRENT_MAX_POSZ(), z);

    // A window destroyed while open gives its depth back too.
    Open<WinPlain>();
    ui().DelUI(UIManager::KeyOf<WinPlain>());
    world.Step(1);
    Engine::Transform* newest = Open<WinPlain2>();
    EXPECT_EQ(Depth(newest), depth + 1);
    EXPECT_FLOAT_EQ(newest->localPosition().z, z);
    EXPECT_EQ(Tapped(newest), newest->Find("Button")->sceneObject());
    EXPECT_GT(Depth(newest), Depths(stays).back());
}

}  // namespace
