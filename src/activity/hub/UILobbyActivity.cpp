/*
 * Names the window object, loads the layout of the same name, and raises the hall and daily-list
 * events from both Show and MeshSetOver, the latter given a MeshController.
 */
#include "activity/hub/UILobbyActivity.h"

#include "platform/ClassRegistry.h"
#include "ui/framework/UIEventManager.h"

ORRIN_CLASS(UILobbyActivity, "UILobbyActivity");

void UILobbyActivity::OnStart() {
    sceneObject()->set_name(Name);
    LoadLayout(Name, Name);
}

void UILobbyActivity::Announce() {
    UIEM::instance().OnEvent(UIEventEnum::AllPlayActivityShow);
    UIEM::instance().OnEvent(UIEventEnum::Ref_DailyList);
}

void UILobbyActivity::MeshSetOver() {
    UIPanelBase::MeshSetOver();
    if (MeshController())
        Announce();
}

void UILobbyActivity::Show() {
    UIPanelBase::Show();
    Announce();
}
