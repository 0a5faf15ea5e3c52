/*
 * Loads the window's layout and refreshes the hall inside it through three UI events, sent on Show
 * and again once the layout is in place. A numeric command is stored in AllPlayActivity's static
 * selection.
 */
#include "activity/hub/UIAllPlayActivity.h"

#include "activity/hub/AllPlayActivity.h"
#include "config/TableHelper.h"
#include "platform/ClassRegistry.h"
#include "ui/framework/UIEventManager.h"

ORRIN_CLASS(UIAllPlayActivity, "UIAllPlayActivity");

void UIAllPlayActivity::OnStart() {
    sceneObject()->set_name(Name);
    LoadLayout(Name, Name);
}

void UIAllPlayActivity::Announce() {
    auto& ui = UIEM::instance();
    ui.OnEvent(UIEventEnum::AllPlayActivityShow);
    ui.OnEvent(UIEventEnum::Ref_DailyList);
    ui.OnEvent(UIEventEnum::RefreshBallState);
}

void UIAllPlayActivity::MeshSetOver() {
    UIPanelBase::MeshSetOver();
    // MeshSetOver can run without a MeshController, and then nothing is announced.
    if (MeshController())
        Announce();
}

void UIAllPlayActivity::Show() {
    UIPanelBase::Show();
    Announce();
}

void UIAllPlayActivity::SetCommand(const std::string& command) {
    std::int32_t selection = 0;
    if (TableHelper::TryParseInt32(command, selection))
        AllPlayActivity::activitySelection = selection;
}
