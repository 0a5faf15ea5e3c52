#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UITestWorld.h"
#include "core/TimeTaskManager.h"
#include "platform/ui/Label.h"
#include "ui/framework/UIEventManager.h"
#include "ui/widgets/UIPopup.h"

namespace {

class UIPopupTest : public UITest {
protected:
    void SetUp() override {
        Start(
            {{"UIPopup", DataFile("UI/UIPopup.xml")}, {"UImessagePopup", DataFile("UI/UImessagePopup.xml")}});
        window = UIManager::instance().OpenUI<UIPopup>();
        Frames(40);
    }
    // Frames as the game runs them: the frame timers are stepped once per frame.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            world.Step(1, 0.05f);
            TimeTaskManager::instance().Update();
        }
    }
    std::vector<UIMessagePopup*> Shown() {
        std::vector<UIMessagePopup*> out;
        for (auto* p : window->sceneObject()->GetComponentsInChildren<UIMessagePopup>())
            if (p->transform()->parent() == window->MeshController()->transform())
                out.push_back(p);
        return out;
    }
    UIPopup* window = nullptr;
};

TEST_F(UIPopupTest, TenAtOnce_OneAtOnceTheRestOneByOne_EachStands45AboveTheNext_GoneAfterThreeSeconds) {
    for (int i = 0; i < 10; ++i) {
        UIPopup::Popup p;
        p.content = "p" + std::to_string(i);
        p.bg = 2;
        UIEM::instance().OnEvent(UIEventEnum::NewPopup, p);
    }
    EXPECT_EQ(Shown().size(), 1u);
    EXPECT_EQ(window->m_listPopup.size(), 9u);
    for (int f = 0; f < 40 && !window->m_listPopup.empty(); ++f) {
        const std::size_t before = window->m_listPopup.size();
        Frames(1);
        EXPECT_LE(before - window->m_listPopup.size(), 1u);
    }
    EXPECT_TRUE(window->m_listPopup.empty());
    auto shown = Shown();
    ASSERT_EQ(shown.size(), 10u);
    float newest = 1e9f, next = 1e9f;
    for (auto* p : shown)
        if (p->m_pos.y < newest) {
            next = newest;
            newest = p->m_pos.y;
        } else if (p->m_pos.y < next) {
            next = p->m_pos.y;
        }
    EXPECT_FLOAT_EQ(newest, 195);
    EXPECT_FLOAT_EQ(next - newest, 45);
    Frames(80);
    EXPECT_TRUE(Shown().empty());
}

// The text is what the popup's own label shows, not only what the popup keeps.
TEST_F(UIPopupTest, ThePopupsLabelShowsItsContent) {
    UIPopup::Popup p;
    p.content = "[09e127]task done[-]";
    UIEM::instance().OnEvent(UIEventEnum::NewPopup, p);
    Frames(10);
    auto shown = Shown();
    ASSERT_EQ(shown.size(), 1u);
    ASSERT_NE(shown[0]->MeshController(), nullptr);
    Engine::UI::Label* label = shown[0]->MeshController()->m_lab.Get();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), p.content);
}

}  // namespace
