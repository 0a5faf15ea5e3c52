/*
 * Registers the test windows under their class names and gives WinSubscriber its event handler and
 * red dot, taken on creation and returned on destruction.
 */
#include "TestWindows.h"

#include "platform/ClassRegistry.h"

ORRIN_CLASS(WinPlain, "WinPlain");
ORRIN_CLASS(WinPlain2, "WinPlain2");
ORRIN_CLASS(WinShieldA, "WinShieldA");
ORRIN_CLASS(WinShieldB, "WinShieldB");
ORRIN_CLASS(WinKeep, "WinKeep");

#include <memory>

#include "ui/framework/UIEventManager.h"
#include "ui/reddot/ZRedDotMgr.h"

namespace {

// A dot that is always lit, so the window's callback has a state to report without any game data
// behind it.
struct WindowDot : RedDot::ZRedDot {
    using ZRedDot::ZRedDot;
    bool CheckDotState() override { return true; }
    void OnDestroy() override {
        mEdot = RedDot::ZRedDotEnum::NONE;
        ShowHideDot = nullptr;
    }
};

}  // namespace

ORRIN_CLASS(WinSubscriber, "WinSubscriber");

void WinSubscriber::OnCreate() {
    TestWindowBase::OnCreate();
    UIEM::instance().AddEvent(UIEventEnum::BLL_UI_Flush, this, &WinSubscriber::Refresh);
    RedDot::ZRedDotMgr::instance().InitRedDot(
        std::make_shared<WindowDot>(RedDot::ZRedDotEnum::Mail, [this](bool) { ++refreshes; }), this);
}

void WinSubscriber::OnDestroy() {
    // The handler and the dot's callback both hold this window, so they go before the base tears
    // it down.
    UIEM::instance().RemoveEvent(UIEventEnum::BLL_UI_Flush, this, &WinSubscriber::Refresh);
    RedDot::ZRedDotMgr::instance().RemoveRedDot(RedDot::ZRedDotEnum::Mail);
    TestWindowBase::OnDestroy();
}
