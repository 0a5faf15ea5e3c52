/*
 * Loads the mall window's layout and keeps the guide out of its way while the window is shown.
 */
#include "activity/operate/UIActivityMall.h"

#include "platform/ClassRegistry.h"
#include "tasks/UGuideData.h"
#include "ui/framework/UIEventManager.h"

ORRIN_CLASS(UIActivityMall, "UIActivityMall");

namespace {

void HideGuideUnderMall() {
    UGuideData& guide = UGuideData::instance();
    if (guide.OverGuideDic.empty() || guide.IsGuideIng)
        guide.HideGuide();
}

}  // namespace

void UIActivityMall::OnCreate() {
    UIPanelBase::OnCreate();
    HideGuideUnderMall();
}

void UIActivityMall::OnStart() {
    LoadLayout(Name, Name, [](bool ok, Engine::SceneObject*) {
        // Raised here as well because Show raises it without waiting for the layout to load.
        if (ok)
            UIEM::instance().OnEvent(UIEventEnum::DaiBi);
    });
}

void UIActivityMall::Show() {
    HideGuideUnderMall();
    UIPanelBase::Show();
    UIEM::instance().OnEvent(UIEventEnum::DaiBi);
}

void UIActivityMall::Hide() {
    // The window closes first; the guide returns only if needShowGuideAgain is set.
    UIPanelBase::Hide();
    if (UGuideData::instance().needShowGuideAgain)
        UGuideData::instance().ShowGuideAgain();
}
