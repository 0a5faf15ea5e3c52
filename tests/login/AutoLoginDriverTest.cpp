#include <gtest/gtest.h>

#include <memory>

#include "app/Game.h"
#include "login/AutoLoginDriver.h"
#include "login/UINotice.h"
#include "platform/SceneObject.h"
#include "ui/UITestWorld.h"
#include "ui/framework/UIEventManager.h"

namespace {

class AutoLoginDriverTest : public UITest {};

// The driver finds the announcement's close button on screen and presses it through the pointer
// path: a touch down and up over it, which the toolkit turns into the button's click.
TEST_F(AutoLoginDriverTest, ClosesTheAnnouncementThroughThePointerPath) {
    Start({{"UINotice", DataFile("UI/UINotice.xml")}});
    int allowed = 0;
    UIEM::instance().AddEvent<bool>(UIEventEnum::showLoginNotice, this, nullptr,
                                    [&allowed](bool on) { allowed += on; });
    ui().OpenUI<UINotice>();
    world.Step(3);
    UINotice* notice = ui().GetUI<UINotice>();
    ASSERT_TRUE(notice && notice->m_isShow);
    auto* driver = Engine::SceneObject::Create("AutoLoginDriver")->AddComponent<AutoLoginDriver>();
    world.Step(4);
    EXPECT_EQ(driver->presses(), 1);
    EXPECT_EQ(allowed, 1);
    EXPECT_FALSE(notice->m_isShow);
    // Nothing left to press.
    world.Step(30);
    EXPECT_EQ(driver->presses(), 1);
    UIEM::instance().RemoveEvent<bool>(UIEventEnum::showLoginNotice, this, nullptr);
}

}  // namespace
