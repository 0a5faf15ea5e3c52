/*
 * Opens, closes and deletes windows by name and checks that the window manager agrees at each
 * stage. The first test goes through the scene service hooks, with frames between the calls for
 * the work to finish; the second calls the manager directly and compares the class name route with
 * the typed one. Identity matters throughout: the same pointer must come back until a window is
 * deleted.
 */
#include <gtest/gtest.h>

#include <string>

#include "guild/UIGuildBossInfo.h"
#include "support/ShippedWindow.h"
#include "ui/framework/IUIPanel.h"
#include "ui/framework/UIManager.h"
#include "world/scene/SceneServices.h"

namespace {

class ArrivalWindowsTest : public ShippedWindowTest {
protected:
    static Scene::SceneServices& Services() { return Scene::SceneServices::instance(); }
    static Engine::Component* Window(const std::string& name) { return UIManager::instance().GetUI(name); }
    // A window's layout is placed under it as "<layout>(Clone)".
    static bool HasLayout(Engine::Component* window) {
        // Looks at direct children only, so a clone nested deeper does not count.
        for (Engine::Transform* child : window->transform()->children())
            if (child->sceneObject()->name().ends_with("(Clone)"))
                return true;
        return false;
    }
    static bool Active(Engine::Component* window) {
        // A null window, or one without a scene object, counts as inactive, so the callers need no
        // check of their own.
        return window && window->sceneObject() && window->sceneObject()->activeInHierarchy();
    }
};

// Every window the map change names opens, as the hooks the features fill leave it, from its own
// layout; closing and deleting it by the same name reach the same window.
TEST_F(ArrivalWindowsTest, EveryNameTheArrivalPasses_OpensItsWindowFromItsLayout_ClosesAndDeletes) {
    // Starts from the hooks that Reset leaves, not from ones another test may have put in their
    // place.
    Scene::SceneServices::Reset();
    ASSERT_TRUE(Services().windows.open && Services().windows.close && Services().windows.del);
    for (const char* name : Scene::ArrivalWindows::All) {
        SCOPED_TRACE(name);
        Services().windows.open(name);
        Frames(6);
        Engine::Component* window = Window(name);
        // Stops the test here, because the checks below dereference the window.
        ASSERT_NE(window, nullptr) << "no window opened";
        EXPECT_NE(dynamic_cast<IUIPanel*>(window), nullptr);
        EXPECT_TRUE(Active(window));
        EXPECT_TRUE(HasLayout(window)) << "its layout did not load";
        Services().windows.close(name);
        Frames(6);
        // Only the pointer is compared, and it is not dereferenced: a closed window must still be
        // registered as the same object, and del alone removes it.
        EXPECT_EQ(Window(name), window) << "closing keeps the window";
        Services().windows.del(name);
        Frames(2);
        EXPECT_EQ(Window(name), nullptr) << "deleting forgets it";
    }
}

TEST_F(ArrivalWindowsTest,
       WindowManagerByClassName_SameWindowAsTheClassRoute_UnknownOrNoWindowNamesMakeNothing) {
    UIManager& windows = UIManager::instance();
    Engine::Component* byName = windows.ShowUIByClassName("UIGuildBossInfo", true);
    ASSERT_NE(byName, nullptr);
    EXPECT_EQ(windows.GetUI<UIGuildBossInfo>(), byName);
    EXPECT_EQ(windows.OpenUI<UIGuildBossInfo>(), byName);
    // Counted after the one valid window exists, so the three calls below must leave the total as
    // it is.
    const std::size_t count = windows.Windows().size();
    EXPECT_EQ(windows.ShowUIByClassName("NoSuchWindow", true), nullptr);
    // A component class that is no window.
    EXPECT_EQ(windows.ShowUIByClassName("FightingChange", true), nullptr);
    // With false the call closes instead of opening, and a window that was never made must not be
    // created just to be closed.
    EXPECT_EQ(windows.ShowUIByClassName("UIGuildPVPInfo", false), nullptr) << "closing makes nothing";
    EXPECT_EQ(windows.Windows().size(), count);
}

}  // namespace
