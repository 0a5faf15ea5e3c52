/*
 * Switches a left-hand HUD panel between a target page and a team page, and slides the panel out
 * and back. Two flags carry the state: IsTeam tells which tab is chosen, isHide whether the panel
 * is out or on its way out. OnStart places the panel for the screen's shape, chooses the target
 * page and subscribes to two UI events, which OnDestroy drops again. A slide flips isHide as it
 * begins, so OnFinished and the arrow's caption already read the new state.
 */
#include "ui/hud/ChangeTarget.h"

#include <functional>

#include "helpers/GameHelpers.h"
#include "platform/Device.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Tween.h"
#include "social/TeamInterFace.h"
#include "ui/framework/UIChatBroadcastEvent.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/UIButtonExtend.h"
#include "world/scene/SceneHelper.h"

// The strings are kept apart from the C++ identifiers, so renaming a member does not rename its
// entry here.
const Engine::ClassInfo<ChangeTarget> ChangeTarget::s_class =
    Engine::ClassInfo<ChangeTarget>("ChangeTarget")
        .Field("m_startPos", &ChangeTarget::m_startPos)
        .Field("m_endPos", &ChangeTarget::m_endPos)
        .Field("m_levaPos", &ChangeTarget::m_levaPos)
        .Field("m_tablet_startPos", &ChangeTarget::m_tablet_startPos)
        .Field("m_tablet_endPos", &ChangeTarget::m_tablet_endPos)
        .Field("m_tablet_levaPos", &ChangeTarget::m_tablet_levaPos)
        .Field("m_teamButton", &ChangeTarget::m_teamButton)
        .Field("m_teamButtonExtend", &ChangeTarget::m_teamButtonExtend)
        .Field("m_team", &ChangeTarget::m_team)
        .Field("m_targetButton", &ChangeTarget::m_targetButton)
        .Field("m_targetButtonExtend", &ChangeTarget::m_targetButtonExtend)
        .Field("m_target", &ChangeTarget::m_target)
        .Field("hideBtn", &ChangeTarget::hideBtn)
        .Field("tp", &ChangeTarget::tp)
        .Field("m_leaveTrans", &ChangeTarget::m_leaveTrans)
        .Method("Team", &ChangeTarget::Team)
        .Method("MovePos", &ChangeTarget::MovePos)
        .Method("OnFinished", &ChangeTarget::OnFinished);

namespace {

// Sets a tab's input and its look together; either reference may be empty and the other is still
// handled. A chosen tab is passed enabled = false, so it looks pressed and takes no taps.
void Look(const Engine::Ref<Engine::UI::Button>& button, const Engine::Ref<UIButtonExtend>& look,
          bool enabled) {
    if (Engine::UI::Button* b = button.Get())
        b->set_isEnabled(enabled);
    if (UIButtonExtend* l = look.Get()) {
        if (enabled)
            l->Normal();
        else
            l->Disabled();
    }
}

constexpr int kHidePanel = 1090035;
constexpr int kShowPanel = 1090037;

void MiniMove(bool value) {
    UICBE::instance().OnEvent(ChatBroadcast::Chat_MiniMove, value);
}

}  // namespace

// Moves the panel to its start at once and gives the tween the same start, so the first forward
// slide begins without a jump. With no tween nothing is placed, not even m_leaveTrans.
void ChangeTarget::Place(Engine::Vector3 start, Engine::Vector3 end, Engine::Vector3 leave) {
    Engine::UI::TweenPosition* tween = tp.Get();
    if (!tween)
        return;
    tween->transform()->set_localPosition(start);
    if (Engine::Transform* l = m_leaveTrans.Get())
        l->set_localPosition(leave);
    tween->from = start;
    tween->to = end;
}

void ChangeTarget::OnStart() {
    const auto& device = Engine::Device::Instance();
    // Both sides are cast before dividing, as whole numbers would cut the ratio to 1 or 2. For
    // example 2400x1080 gives 2.22 and takes the wide layout, 2048x1536 gives 1.33 and takes the
    // tablet one, and 1920x1080 gives 1.78, which matches neither and leaves positions and tween
    // as they were.
    const float ratio = static_cast<float>(device.ScreenWidth()) / static_cast<float>(device.ScreenHeight());
    if (ratio > 2.1f) {
        Place(m_startPos, m_endPos, m_levaPos);
    } else if (ratio > 1.2f && ratio < 1.5f) {
        Place(m_tablet_startPos, m_tablet_endPos, m_tablet_levaPos);
        if (Engine::UI::TweenPosition* tween = tp.Get())
            if (Engine::Transform* parent = tween->transform()->parent())
                if (Engine::Transform* grand = parent->parent())
                    grand->set_localScale(Engine::Vector3::One());
    }
    Target();
    isHide = false;
    ShowArrowCaption();
    UIEventManager& ui = UIEM::instance();
    ui.AddEvent(UIEventEnum::HideTargetleft, this, &ChangeTarget::HidePos);
    ui.AddEvent(UIEventEnum::hideTargetInfo, this, &ChangeTarget::HideTargetInfo);
    m_subscribed = true;
}

void ChangeTarget::OnDestroy() {
    // OnDestroy removes handlers only when OnStart has added them; clearing the flag afterwards
    // keeps a second call from removing them twice.
    if (!m_subscribed)
        return;
    UIEventManager& ui = UIEM::instance();
    ui.RemoveEvent(UIEventEnum::HideTargetleft, this, &ChangeTarget::HidePos);
    ui.RemoveEvent(UIEventEnum::hideTargetInfo, this, &ChangeTarget::HideTargetInfo);
    m_subscribed = false;
}

// The chosen tab is the disabled one: team = true disables the member tab's look and frees the
// target tab. The target page is shown only while team is false; the member page is left to the
// callers.
void ChangeTarget::TabsForTeam(bool team) {
    IsTeam = team;
    Look(m_targetButton, m_targetButtonExtend, team);
    Look(m_teamButton, m_teamButtonExtend, !team);
    // The member tab looks chosen on its page but still takes taps: its second press opens the
    // team window, which a disabled button could never receive.
    if (Engine::UI::Button* b = m_teamButton.Get())
        b->set_isEnabled(true);
    if (Engine::SceneObject* page = m_target.Get())
        page->set_active(!team);
}

void ChangeTarget::Target() {
    TabsForTeam(false);
    if (TeamInterFace* team = m_team.Get())
        team->sceneObject()->set_active(false);
}

// Leaves IsTeam true, so the next press on the member tab goes straight to the team window.
void ChangeTarget::HideTargetInfo() {
    TabsForTeam(true);
}

void ChangeTarget::Team() {
    const Map_Type map = SceneHelper::s_currentMapType;
    // On these two maps the press only posts a message; returning before the tabs are touched
    // keeps the current page and IsTeam as they are.
    if (map == Map_Type::Feast || map == Map_Type::KungFu) {
        UIEM::instance().OnEvent(UIEventEnum::NewMessage, GameHelpers::Language(21161000));
        return;
    }
    // The first press turns to the member page and stops here; only a press made while that page
    // is already chosen goes on to open the window.
    if (!IsTeam) {
        TabsForTeam(true);
        if (TeamInterFace* team = m_team.Get())
            team->Enable();
        return;
    }
    // The window is opened by a callback handed over with the request to hide the bottom bar, so
    // the bar can go first. The lambda captures nothing and therefore doesn't depend on this
    // object still being alive when it runs.
    std::function<void()> open = [] {
        if (UITeam* window = UIManager::instance().OpenUI<UITeam>(ePanelShowStyle::CenterScaleBigNomal))
            window->SetType(TeamController::ShowType::MyTeam);
        UIEM::instance().OnEvent(UIEventEnum::Enter_Team, true);
    };
    UIEM::instance().OnEvent(UIEventEnum::BottomBtns, false, open);
}

// Toggles the slide: forward runs from the start to the end position and takes the panel out,
// reverse brings it back.
void ChangeTarget::MovePos() {
    if (Engine::UI::TweenPosition* tween = tp.Get()) {
        if (isHide)
            tween->PlayReverse();
        else
            tween->PlayForward();
    }
    // Sent before the flip, so the value means "the panel is coming back": true when it was
    // hidden, false when it is leaving.
    MiniMove(isHide);
    isHide = !isHide;
}

void ChangeTarget::HidePos(bool show) {
    Engine::UI::TweenPosition* tween = tp.Get();
    if (show) {
        if (tween)
            tween->PlayReverse();
        MiniMove(isHide);
        isHide = false;
        return;
    }
    // A repeated hide request ends here, so neither the slide nor the chat event is started again
    // for a panel that is already out.
    if (isHide)
        return;
    if (tween)
        tween->PlayForward();
    MiniMove(false);
    isHide = true;
}

// Turns the arrow once the slide is over: 180 degrees about Y while the panel is out, 0 while it
// is in.
void ChangeTarget::OnFinished() {
    if (Engine::SceneObject* arrow = hideBtn.Get())
        arrow->transform()->set_localRotation(Engine::Quaternion::Euler(0, isHide ? 180.0f : 0.0f, 0));
    ShowArrowCaption();
}

void ChangeTarget::ShowArrowCaption() {
    Engine::SceneObject* arrow = hideBtn.Get();
    Engine::Transform* caption = arrow ? arrow->transform()->Find("Label") : nullptr;
    if (!caption)
        return;
    // The caption is a child of the arrow and inherits its turn. Its own 180 degrees add up with
    // the arrow's 180 to a full circle, so the text isn't mirrored.
    caption->set_localRotation(Engine::Quaternion::Euler(0, isHide ? 180.0f : 0.0f, 0));
    if (Engine::UI::Label* label = caption->sceneObject()->GetComponent<Engine::UI::Label>())
        label->set_text(GameHelpers::Language(isHide ? kShowPanel : kHidePanel));
}
