#include "tasks/UIDailyTaskFinish.h"

#include "platform/ClassRegistry.h"
#include "platform/SceneObject.h"
#include "tasks/DailyTaskFinish.h"
#include "ui/framework/UITaskBroadcastEvent.h"

ORRIN_CLASS(UIDailyTaskFinish, "UIDailyTaskFinish");

// The body is drawn at every showing, also one made while a closing tween still runs.
void UIDailyTaskFinish::ShowBody() {
    if (MeshController())
        if (auto* body = sceneObject()->GetComponentInChildren<DailyTaskFinish>(true))
            body->OnShow();
}

void UIDailyTaskFinish::OnStart() {
    LoadLayout("UIDailyTaskFinish", "UIDailyTaskFinish");
}

void UIDailyTaskFinish::MeshSetOver() {
    UIPanelBase::MeshSetOver();
    ShowBody();
    UITBE::instance().OnEvent(TaskBroadcast::Show);
}

void UIDailyTaskFinish::Show() {
    UIPanelBase::Show();
    ShowBody();
    UITBE::instance().OnEvent(TaskBroadcast::Show);
}

void UIDailyTaskFinish::Hide() {
    UIPanelBase::Hide();
    UITBE::instance().OnEvent(TaskBroadcast::Hide);
}
