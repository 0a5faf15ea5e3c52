/*
 * Loads the shortcut list's layout, has its body redraw at each showing, and broadcasts to task
 * listeners whether the list is shown or hidden. If Show comes before the layout is loaded, the
 * body is skipped there and drawn from MeshSetOver instead.
 */
#include "tasks/UITaskEquipButtonList.h"

#include "platform/ClassRegistry.h"
#include "platform/SceneObject.h"
#include "tasks/TaskEquipButtonList.h"
#include "ui/framework/UITaskBroadcastEvent.h"

ORRIN_CLASS(UITaskEquipButtonList, "UITaskEquipButtonList");

// The body is drawn at every showing, also one made while a closing tween still runs.
void UITaskEquipButtonList::ShowBody() {
    // The search includes inactive children, so a body that is still hidden is found too.
    if (MeshController())
        if (auto* body = sceneObject()->GetComponentInChildren<TaskEquipButtonList>(true))
            body->OnShow();
}

void UITaskEquipButtonList::OnStart() {
    LoadLayout("UITaskEquipButtonList", "UITaskEquipButtonList");
}

void UITaskEquipButtonList::MeshSetOver() {
    UIPanelBase::MeshSetOver();
    ShowBody();
    UITBE::instance().OnEvent(TaskBroadcast::Show);
}

void UITaskEquipButtonList::Show() {
    UIPanelBase::Show();
    ShowBody();
    UITBE::instance().OnEvent(TaskBroadcast::Show);
}

// The base class hides first, so listeners hear of it afterwards.
void UITaskEquipButtonList::Hide() {
    UIPanelBase::Hide();
    UITBE::instance().OnEvent(TaskBroadcast::Hide);
}
