/*
 * Loads the contest window's layout and raises OpenServerBiPinActivityShow from two places, Show
 * and MeshSetOver.
 */
#include "activity/operate/UIOpenServerBiPinActivity.h"

#include "platform/ClassRegistry.h"
#include "ui/framework/UIEventManager.h"

ORRIN_CLASS(UIOpenServerBiPinActivity, "UIOpenServerBiPinActivity");

void UIOpenServerBiPinActivity::OnStart() {
    sceneObject()->set_name(Name);
    LoadLayout(Name, Name);
}

void UIOpenServerBiPinActivity::MeshSetOver() {
    UIPanelBase::MeshSetOver();
    // One opening can raise the event twice, so a listener must bear being called again.
    if (MeshController())
        UIEM::instance().OnEvent(UIEventEnum::OpenServerBiPinActivityShow);
}

void UIOpenServerBiPinActivity::Show() {
    UIPanelBase::Show();
    UIEM::instance().OnEvent(UIEventEnum::OpenServerBiPinActivityShow);
}
