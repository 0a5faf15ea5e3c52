#include "tasks/UIDailyTaskAccept.h"

#include "platform/ClassRegistry.h"
#include "platform/SceneObject.h"
#include "tasks/DailyTaskAccept.h"
#include "ui/framework/UITaskBroadcastEvent.h"

ORRIN_CLASS(UIDailyTaskAccept, "UIDailyTaskAccept");

// The body is drawn at every showing, also one made while a closing tween still runs.
void UIDailyTaskAccept::ShowBody() {
    if (MeshController())
        if (auto* body = sceneObject()->GetComponentInChildren<DailyTaskAccept>(true))
            body->OnShow();
}

void UIDailyTaskAccept::OnStart() {
    LoadLayout("UIDailyTaskAccept", "UIDailyTaskAccept");
}

void UIDailyTaskAccept::MeshSetOver() {
    UIPanelBase::MeshSetOver();
    ShowBody();
    UITBE::instance().OnEvent(TaskBroadcast::Show);
}

void UIDailyTaskAccept::Show() {
    UIPanelBase::Show();
    ShowBody();
    UITBE::instance().OnEvent(TaskBroadcast::Show);
}

void UIDailyTaskAccept::Hide() {
    UIPanelBase::Hide();
    UITBE::instance().OnEvent(TaskBroadcast::Hide);
}
