#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/BoxCollider.h"
#include "platform/Prefab.h"
#include "platform/Resources.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "support/ShippedWindow.h"
#include "ui/framework/UIRootInstrance.h"

namespace {

// The SDK's re-login window opens over whichever login window is up. Nothing of that window
// may peek out beside its face half covered: every button beneath lies wholly under the face or
// wholly clear of it, and the rest of the screen is dimmed and takes no tap.
class SdkReLoginLayoutTest : public ShippedWindowTest {
protected:
    Engine::SceneObject* Place(const std::string& layout) {
        auto prefab = Engine::Resources::Load<Engine::Prefab>("UI/" + layout);
        if (!prefab)
            return nullptr;
        return prefab->Instantiate(UIRootInstrance::instance()->Center.Get());
    }
    static Engine::UI::Bounds Of(Engine::SceneObject* o) {
        return Engine::UI::Widget::CalculateAbsoluteWidgetBounds(o->transform());
    }
    static void Buttons(Engine::Transform* t, const std::string& path, std::vector<std::string>& out) {
        for (int i = 0; i < t->childCount(); ++i) {
            Engine::Transform* child = t->GetChild(i);
            const std::string at =
                path.empty() ? child->sceneObject()->name() : path + "/" + child->sceneObject()->name();
            if (!child->sceneObject()->active())
                continue;
            if (child->sceneObject()->GetComponent<Engine::BoxCollider>() &&
                child->sceneObject()->GetComponent<Engine::UI::Sprite>())
                out.push_back(at);
            Buttons(child, at, out);
        }
    }
    // Every button of the login windows lies wholly under `face` or wholly clear of it.
    void NoButtonPeeksOut(const Engine::UI::Bounds& f, const std::string& over) {
        for (const char* layout : {"UILogin", "UIRecentServer", "UIRecentServer_1"}) {
            Engine::SceneObject* window = Place(layout);
            ASSERT_NE(window, nullptr) << layout;
            std::vector<std::string> buttons;
            Buttons(window->transform(), "", buttons);
            EXPECT_FALSE(buttons.empty()) << layout;
            for (const std::string& path : buttons) {
                const Engine::UI::Bounds b = Of(Node(window->transform(), path));
                const bool inside =
                    b.min.x >= f.min.x && b.max.x <= f.max.x && b.min.y >= f.min.y && b.max.y <= f.max.y;
                const bool clear =
                    b.max.x <= f.min.x || b.min.x >= f.max.x || b.max.y <= f.min.y || b.min.y >= f.max.y;
                EXPECT_TRUE(inside || clear) << layout << " " << path << " peeks out beside " << over;
            }
            Engine::DestroyNow(window);
        }
    }
};

TEST_F(SdkReLoginLayoutTest, OverEveryLoginWindow_NoButtonPeeksOutHalfCovered_TheRestIsDimmed) {
    Engine::SceneObject* relogin = Place("UISDKReLogin");
    ASSERT_NE(relogin, nullptr);
    Engine::SceneObject* face = Node(relogin->transform(), "Background");
    Engine::SceneObject* dim = Node(relogin->transform(), "Dim");
    ASSERT_NE(face, nullptr);
    ASSERT_NE(dim, nullptr) << "the window beneath is dimmed";
    ASSERT_NE(dim->GetComponent<Engine::BoxCollider>(), nullptr) << "and takes no tap";
    auto* dimSprite = dim->GetComponent<Engine::UI::Sprite>();
    ASSERT_NE(dimSprite, nullptr);
    EXPECT_LT(dimSprite->color().a, 1.0f) << "a dimmer, not a wall";
    EXPECT_LT(dimSprite->depth(), face->GetComponent<Engine::UI::Sprite>()->depth());
    NoButtonPeeksOut(Of(face), "the re-login window");
}

// A logout from the channel asks for the login again in the common hint, over whichever login
// window is up: in review mode its recent-server window's 换服 once stood 12 px past the hint's frame.
TEST_F(SdkReLoginLayoutTest, TheReLoginHintOverEveryLoginWindow_NoButtonPeeksOutHalfCovered) {
    Engine::SceneObject* hint = Place("UICommonHint");
    ASSERT_NE(hint, nullptr);
    Engine::SceneObject* frame = Node(hint->transform(), "Frame");
    ASSERT_NE(frame, nullptr);
    NoButtonPeeksOut(Of(frame), "the re-login hint");
}

}  // namespace
