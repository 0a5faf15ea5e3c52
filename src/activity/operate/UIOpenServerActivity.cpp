/*
 * Loads the window's layout and raises OpenServerActivityShow both from Show and, given a mesh
 * controller, from MeshSetOver.
 */
#include "activity/operate/UIOpenServerActivity.h"

#include "platform/ClassRegistry.h"
#include "ui/framework/UIEventManager.h"

ORRIN_CLASS(UIOpenServerActivity, "UIOpenServerActivity");

void UIOpenServerActivity::OnStart() {
    sceneObject()->set_name(Name);
    LoadLayout(Name, Name);
}

void UIOpenServerActivity::MeshSetOver() {
    UIPanelBase::MeshSetOver();
    // Without a mesh controller the event is left to Show alone.
    if (MeshController())
        UIEM::instance().OnEvent(UIEventEnum::OpenServerActivityShow);
}

void UIOpenServerActivity::Show() {
    UIPanelBase::Show();
    UIEM::instance().OnEvent(UIEventEnum::OpenServerActivityShow);
}
