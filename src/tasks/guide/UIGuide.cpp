/*
 * Raises TriggerNextGuide from both MeshSetOver and Show, but only when a mesh controller exists,
 * so a Show without one stays silent.
 */
#include "tasks/guide/UIGuide.h"

#include "platform/ClassRegistry.h"
#include "ui/framework/UIEventManager.h"

ORRIN_CLASS(UIGuide, "UIGuide");

void UIGuide::OnStart() {
    LoadLayout("UIGuide", "UIGuide");
}

void UIGuide::MeshSetOver() {
    UIPanelBase::MeshSetOver();
    if (MeshController())
        UIEM::instance().OnEvent(UIEventEnum::TriggerNextGuide);
}

void UIGuide::Show() {
    UIPanelBase::Show();
    if (MeshController())
        UIEM::instance().OnEvent(UIEventEnum::TriggerNextGuide);
}
