/*
 * Opens, closes and deletes one window type fifty times and checks that its subscriptions go with
 * it. Each turn broadcasts a UI event and a red-dot update while the window lives, then repeats
 * both after its deletion, when a leftover callback would be hit. The handler, node and window
 * counts must be zero at the end.
 */
#include <gtest/gtest.h>

#include "TestWindows.h"
#include "UITestWorld.h"
#include "ui/framework/UIEventManager.h"
#include "ui/reddot/ZRedDotMgr.h"

namespace {

class WindowLifetimeTest : public UITest {
protected:
    void SetUp() override { Start({{"WinSubscriber", Layout("WinSubscriber")}}); }
};

// Under the address sanitizer a callback into a destroyed window would be a use after free.
TEST_F(WindowLifetimeTest, FiftyWindowsOpenedClosedAndDeleted_LeaveNoCallbackBehind) {
    for (int i = 0; i < 50; ++i) {
        auto* w = UIManager::instance().OpenUI<WinSubscriber>(i % 2 ? ePanelShowStyle::CenterScaleBigNomal
                                                                    : ePanelShowStyle::Nomal);
        ASSERT_NE(w, nullptr);
        world.Step(3);
        UIEM::instance().OnEvent(UIEventEnum::BLL_UI_Flush);
        RedDot::ZRedDotMgr::instance().UpdateRedDot(RedDot::ZRedDotEnum::Mail);
        // Shows that the window really was listening; otherwise the zero counts below would prove
        // nothing.
        EXPECT_GE(w->refreshes, 2);
        UIManager::instance().CloseUI<WinSubscriber>(ePanelShowStyle::CenterScaleBigNomal);
        // The window is gone after this, so w must not be read in the rest of the turn.
        UIManager::instance().DelUI<WinSubscriber>();
        world.Step(1);
        UIEM::instance().OnEvent(UIEventEnum::BLL_UI_Flush);
        RedDot::ZRedDotMgr::instance().UpdateRedDot(RedDot::ZRedDotEnum::Mail);
    }
    EXPECT_EQ(UIEM::instance().HandlerCount(UIEventEnum::BLL_UI_Flush), 0u);
    EXPECT_EQ(RedDot::ZRedDotMgr::instance().Count(), 0u);
    EXPECT_TRUE(UIManager::instance().Windows().empty());
    EXPECT_EQ(UIManager::instance().RelevanCount(), 0u);
}

}  // namespace
