/*
 * Loads the layouts of two panels and signals their bodies, through events, to draw themselves.
 * The challenge panel signals after loading and at each showing, the accept panel just after
 * loading. Without a mesh controller nothing is raised, so a showing that comes before the layout
 * leaves the drawing to MeshSetOver.
 */
#include "tasks/UIEliteChallenge.h"

#include "platform/ClassRegistry.h"
#include "ui/framework/UIEventManager.h"

ORRIN_CLASS(UIEliteChallenge, "UIEliteChallenge");
ORRIN_CLASS(UIEliteChallengeAccept, "UIEliteChallengeAccept");

void UIEliteChallenge::OnStart() {
    LoadLayout("UIEliteChallenge", "UIEliteChallenge");
}

void UIEliteChallenge::MeshSetOver() {
    UIPanelBase::MeshSetOver();
    if (MeshController())
        UIEM::instance().OnEvent(UIEventEnum::EliteChallenge);
}

void UIEliteChallenge::Show() {
    UIPanelBase::Show();
    if (MeshController())
        UIEM::instance().OnEvent(UIEventEnum::EliteChallenge);
}

void UIEliteChallengeAccept::OnStart() {
    LoadLayout("UIEliteChallengeAccept", "UIEliteChallengeAccept");
}

void UIEliteChallengeAccept::MeshSetOver() {
    UIPanelBase::MeshSetOver();
    if (MeshController())
        UIEM::instance().OnEvent(UIEventEnum::EliteChallengeAccept);
}
