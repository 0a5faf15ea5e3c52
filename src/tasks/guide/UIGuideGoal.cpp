/*
 * Broadcasts the column's showing from MeshSetOver and Show alike, but only when a mesh controller
 * exists.
 */
#include "tasks/guide/UIGuideGoal.h"

#include "platform/ClassRegistry.h"
#include "ui/framework/UITaskBroadcastEvent.h"

ORRIN_CLASS(UIGuideGoal, "UIGuideGoal");

void UIGuideGoal::OnStart() {
    LoadLayout("UIGuideGoal", "UIGuideGoal");
}

void UIGuideGoal::MeshSetOver() {
    UIPanelBase::MeshSetOver();
    if (MeshController())
        UITBE::instance().OnEvent(TaskBroadcast::Show);
}

void UIGuideGoal::Show() {
    UIPanelBase::Show();
    if (MeshController())
        UITBE::instance().OnEvent(TaskBroadcast::Show);
}

// Hide broadcasts without that check, so a Hide can arrive with no Show before it.
void UIGuideGoal::Hide() {
    UIPanelBase::Hide();
    UITBE::instance().OnEvent(TaskBroadcast::Hide);
}
