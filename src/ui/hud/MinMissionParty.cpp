/*
 * Drives a HUD panel whose tabs swap task, team and target parts, and which can be put away in two
 * separate ways. Task(), Team() and Target() choose the part to show, with IsTask and IsTeam
 * remembering the choice. OpenBtnCallBackHandler() toggles m_is and slides the whole panel; when a
 * fold ends, Park() switches its children off. MovePos() and HidePos() slide only what tp moves
 * and keep isHide. Methods that switch parts call Unpark() first, so that parts put away by a fold
 * are back before they are read or set.
 */
#include "ui/hud/MinMissionParty.h"

#include <functional>
#include <type_traits>

#include "core/GameEventManager.h"
#include "core/audio/AudioManager.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "platform/ClassRegistry.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Label.h"
#include "platform/ui/Tween.h"
#include "social/TeamInterFace.h"
#include "ui/framework/UIChatBroadcastEvent.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIRootInstrance.h"
#include "ui/hud/HudScreen.h"
#include "ui/widgets/UIButtonExtend.h"
#include "world/scene/SceneHelper.h"

const Engine::ClassInfo<MinMissionParty> MinMissionParty::s_class =
    Engine::ClassInfo<MinMissionParty>("MinMissionParty")
        .Field("m_taskButton", &MinMissionParty::m_taskButton)
        .Field("m_teamButton", &MinMissionParty::m_teamButton)
        .Field("m_teamButtonLabel", &MinMissionParty::m_teamButtonLabel)
        .Field("m_targetButton", &MinMissionParty::m_targetButton)
        .Field("m_taskButtonExtend", &MinMissionParty::m_taskButtonExtend)
        .Field("m_teamButtonExtend", &MinMissionParty::m_teamButtonExtend)
        .Field("m_targetButtonExtend", &MinMissionParty::m_targetButtonExtend)
        .Field("m_task", &MinMissionParty::m_task)
        .Field("m_team", &MinMissionParty::m_team)
        .Field("m_target", &MinMissionParty::m_target)
        .Field("m_bg", &MinMissionParty::m_bg)
        .Field("m_openBtn", &MinMissionParty::m_openBtn)
        .Field("hideBtn", &MinMissionParty::hideBtn)
        .Field("m_yellowBg", &MinMissionParty::m_yellowBg)
        .Field("tp", &MinMissionParty::tp)
        .Method("Task", &MinMissionParty::Task)
        .Method("Team", &MinMissionParty::Team)
        .Method("Target", &MinMissionParty::Target)
        .Method("MovePos", &MinMissionParty::MovePos)
        .Method("OnFinished", &MinMissionParty::OnFinished);

namespace {

constexpr int kNoTeamOnThisMap = 21161000;
constexpr int kMembers = 1011539;
constexpr int kNoMembers = 10002;
constexpr float kWideX = 230;
constexpr float kX = 177;
constexpr float kY = -85;
// Both slides run from the unfolded place to the folded one: 230 to -117 on a wide screen, 177 to
// -167 otherwise. HideOrShow() and Park() take a negative x as folded, so keep each start at or
// above zero and each end below it.
const Engine::Vector3 kWideFrom{230, -84, 0};
const Engine::Vector3 kWideTo{-117, -84, 0};
const Engine::Vector3 kFrom{177, -85, 0};
const Engine::Vector3 kTo{-167, -85, 0};
// Folded, the arrow stands at the screen's left edge, whole (beyond the corners a wide screen
// rounds); unfolded it goes back beside the panel, where the layout puts it, clear of the notice
// strips.
constexpr float kFoldedArrowX = 204;
constexpr int kFoldWord = 1090301;
constexpr int kUnfoldWord = 1090302;

// The chosen tab wears the Disabled look. Whether it takes taps is set separately through
// Enable(): the chosen team tab looks disabled and is still enabled.
void Look(const Engine::Ref<UIButtonExtend>& look, bool selected) {
    if (UIButtonExtend* l = look.Get()) {
        if (selected)
            l->Disabled();
        else
            l->Normal();
    }
}

void Enable(const Engine::Ref<Engine::UI::Button>& button, bool enabled) {
    if (Engine::UI::Button* b = button.Get())
        b->set_isEnabled(enabled);
}

template <class T>
void Show(const Engine::Ref<T>& part, bool show) {
    if (T* p = part.Get()) {
        if constexpr (std::is_same_v<T, Engine::SceneObject>)
            p->set_active(show);
        else
            p->sceneObject()->set_active(show);
    }
}

// Asks for activeInHierarchy, so a part that is itself switched on still counts as not showing
// under an inactive parent. An empty Ref counts as not showing too.
template <class T>
bool Showing(const Engine::Ref<T>& part) {
    if (const T* p = part.Get()) {
        if constexpr (std::is_same_v<T, Engine::SceneObject>)
            return p->activeInHierarchy();
        else
            return p->sceneObject()->activeInHierarchy();
    }
    return false;
}

void MiniMove(bool value) {
    UICBE::instance().OnEvent(ChatBroadcast::Chat_MiniMove, value);
}

Engine::Quaternion Turned(bool turned) {
    return Engine::Quaternion::Euler(0, turned ? 180.0f : 0.0f, 0);
}

// An arrow turned to point the other way: its caption says what a tap now does, and reads
// unmirrored on the turned button.
void TurnArrow(Engine::SceneObject* arrow, bool folded) {
    if (!arrow)
        return;
    arrow->transform()->set_localRotation(Turned(folded));
    Engine::Transform* caption = arrow->transform()->Find("Caption");
    if (!caption)
        return;
    // The caption's turn adds to its arrow's: 180 + 180 makes a full 360 degrees, so the text
    // faces forward again.
    caption->set_localRotation(Turned(folded));
    if (auto* label = caption->sceneObject()->GetComponent<Engine::UI::Label>())
        label->set_text(GameHelpers::Language(folded ? kUnfoldWord : kFoldWord));
}

}  // namespace

void MinMissionParty::OnStart() {
    if (UIRootInstrance* root = UIRootInstrance::instance())
        root->JoinPanel(sceneObject(), eAnchorType::TopLeft, true);
    const float z = transform()->localPosition().z;
    transform()->set_localPosition({HudWideScreen() ? kWideX : kX, kY, z});
    if (Engine::SceneObject* arrow = m_openBtn.Get()) {
        // Taken before any slide: a folded arrow stands at kFoldedArrowX, so its place beside the
        // panel could not be read back later.
        m_arrowHome = arrow->transform()->localPosition();
        Engine::Ref<MinMissionParty> self(this);
        Engine::UI::EventListener::Get(arrow)->onClick = [self](Engine::SceneObject* o) {
            if (MinMissionParty* panel = self.Get())
                panel->OpenBtnCallBackHandler(o);
        };
    }
    GameSpace::GameEventManager& game = GEM::instance();
    game.AddEvent(GameSpace::GameEventEnum::Team_Create, this, &MinMissionParty::OnTeam_Create);
    game.AddEvent(GameSpace::GameEventEnum::Team_Dismiss, this, &MinMissionParty::OnTeam_Dismiss);
    game.AddEvent(GameSpace::GameEventEnum::Team_Info, this, &MinMissionParty::OnTeamInfo);
    UIEventManager& ui = UIEM::instance();
    ui.AddEvent(UIEventEnum::MissionPartyOpen, this, &MinMissionParty::MissionPartyOpen);
    ui.AddEvent(UIEventEnum::PlayMainleftTween, this, &MinMissionParty::ShowLeftInfo);
    ui.AddEvent(UIEventEnum::HideTargetleft, this, &MinMissionParty::HidePos);
    m_subscribed = true;
    // IsTask starts false, so this runs the whole switch, and HideOrShow(true) inside it sets the
    // first state of both arrows and both backgrounds.
    Task();
}

void MinMissionParty::OnDestroy() {
    if (!m_subscribed)
        return;
    // Asked first so that a hub already gone is not reached for during teardown.
    if (GEM::HasInstance()) {
        GameSpace::GameEventManager& game = GEM::instance();
        game.RemoveEvent(GameSpace::GameEventEnum::Team_Create, this, &MinMissionParty::OnTeam_Create);
        game.RemoveEvent(GameSpace::GameEventEnum::Team_Dismiss, this, &MinMissionParty::OnTeam_Dismiss);
        game.RemoveEvent(GameSpace::GameEventEnum::Team_Info, this, &MinMissionParty::OnTeamInfo);
    }
    if (UIEM::HasInstance()) {
        UIEventManager& ui = UIEM::instance();
        ui.RemoveEvent(UIEventEnum::MissionPartyOpen, this, &MinMissionParty::MissionPartyOpen);
        ui.RemoveEvent(UIEventEnum::PlayMainleftTween, this, &MinMissionParty::ShowLeftInfo);
        ui.RemoveEvent(UIEventEnum::HideTargetleft, this, &MinMissionParty::HidePos);
    }
    m_subscribed = false;
}

bool MinMissionParty::TeamShowing() const {
    return Showing(m_team);
}

bool MinMissionParty::TaskShowing() const {
    return Showing(m_task);
}

void MinMissionParty::Task() {
    Unpark();
    if (IsTask) {
        AudioPlayHelper::PlaySFX("SFX_OpenUI");
        return;
    }
    IsTask = true;
    IsTeam = false;
    HideOrShow(true);
    Look(m_taskButtonExtend, true);
    Show(m_task, true);
    Enable(m_teamButton, true);
    Look(m_teamButtonExtend, false);
    Show(m_team, false);
}

void MinMissionParty::Team() {
    Unpark();
    const Map_Type map = SceneHelper::s_currentMapType;
    // On these maps the tab does not switch: the notice goes out, and IsTask and IsTeam keep their
    // values.
    if (map == Map_Type::Feast || map == Map_Type::KungFu) {
        UIEM::instance().OnEvent(UIEventEnum::NewMessage, GameHelpers::Language(kNoTeamOnThisMap));
        return;
    }
    if (IsTeam) {
        // The opening is handed on with the BottomBtns event rather than run here, so the event's
        // receiver decides when the window appears.
        std::function<void()> open = [] {
            if (UITeam* window = UIManager::instance().OpenUI<UITeam>(ePanelShowStyle::CenterScaleBigNomal))
                window->SetType(TeamController::ShowType::MyTeam);
            UIEM::instance().OnEvent(UIEventEnum::Enter_Team, true);
        };
        UIEM::instance().OnEvent(UIEventEnum::BottomBtns, false, open);
        return;
    }
    IsTask = false;
    IsTeam = true;
    Look(m_taskButtonExtend, false);
    Show(m_task, false);
    Enable(m_targetButton, true);
    Look(m_targetButtonExtend, false);
    Show(m_target, false);
    // Chosen, the tab keeps its taps: the second one opens the team window.
    Enable(m_teamButton, true);
    Look(m_teamButtonExtend, true);
    if (TeamInterFace* team = m_team.Get())
        team->Enable();
}

void MinMissionParty::Target() {
    Unpark();
    IsTeam = false;
    Enable(m_targetButton, false);
    Look(m_targetButtonExtend, true);
    Show(m_target, true);
    Enable(m_teamButton, true);
    Look(m_teamButtonExtend, false);
    Show(m_team, false);
}

// Swaps the task tab for the target tab and takes the task part away; m_target itself comes up
// through Target(). The new tab looks chosen unless the team list is showing.
void MinMissionParty::OpenTarget() {
    Unpark();
    Show(m_taskButton, false);
    Show(m_task, false);
    Show(m_targetButton, true);
    Look(m_targetButtonExtend, !TeamShowing());
}

void MinMissionParty::CloseTarget() {
    Unpark();
    Show(m_taskButton, true);
    // Unpark() has to come before this test: a parked team list reads as not showing, and the task
    // tab would be chosen over it. The team tab stays chosen only when its list shows and the task
    // part does not; in the other cases the task part comes up.
    if (!TeamShowing() || TaskShowing()) {
        Look(m_taskButtonExtend, true);
        Show(m_task, true);
        Look(m_teamButtonExtend, false);
        Show(m_team, false);
    } else {
        Look(m_taskButtonExtend, false);
        Show(m_task, false);
        Look(m_teamButtonExtend, true);
    }
    Show(m_targetButton, false);
}

void MinMissionParty::OnTeamInfo(const TeamMembers& members, std::int64_t leaderId) {
    Unpark();
    if (Engine::UI::Label* label = m_teamButtonLabel.Get())
        label->set_text(members.empty() ? GameHelpers::Language(kNoMembers)
                                        : Format(GameHelpers::Language(kMembers), members.size()));
    if (TeamInterFace* team = m_team.Get())
        team->SetInfo(members, leaderId);
}

void MinMissionParty::HideOrShow(bool show) {
    Unpark();
    Show(m_bg, show);
    Show(m_openBtn, show);
    Show(hideBtn, !show);
    Show(m_yellowBg, !show);
    if (show) {
        isHide = false;
        if (Engine::UI::TweenPosition* tween = tp.Get())
            tween->transform()->set_localPosition({0, 0, 0});
        return;
    }
    Engine::SceneObject* sender = mSender.Get();
    if (!sender)
        return;
    TurnArrow(hideBtn.Get(), false);
    // The handler is a toggle, so it is called only for a folded panel: at x = -167 it slides back
    // out, at 177 it is left alone.
    if (transform()->localPosition().x < 0)
        OpenBtnCallBackHandler(sender);
}

// Folded away, the panel's parts would stand shown past the screen's left edge: once the slide
// ends they are put away, all but the arrow, and come back as the panel does (or as soon as
// anything changes what the panel shows).
void MinMissionParty::Park() {
    // The tween's finish handler fires after an unfold as well, which the first two tests turn
    // away. The third keeps an earlier list from being added to.
    if (!m_is || transform()->localPosition().x >= 0 || !m_parked.empty())
        return;
    Engine::SceneObject* arrow = mSender.Get();
    for (int i = 0; i < transform()->childCount(); ++i) {
        Engine::SceneObject* part = transform()->GetChild(i)->sceneObject();
        // Parts already off are not recorded; otherwise Unpark() would show the hidden tabs' parts
        // along with the chosen one.
        if (part == arrow || !part->active())
            continue;
        part->set_active(false);
        m_parked.emplace_back(part);
    }
}

void MinMissionParty::Unpark() {
    // Emptied before any part is switched on, so a call that comes back here in between finds
    // nothing left to do. The parts then stay on until a later slide ends folded, since only the
    // end of a slide calls Park().
    std::vector<Engine::Ref<Engine::SceneObject>> parked;
    parked.swap(m_parked);
    for (const Engine::Ref<Engine::SceneObject>& part : parked)
        if (Engine::SceneObject* p = part.Get())
            p->set_active(true);
}

void MinMissionParty::OpenBtnCallBackHandler(Engine::SceneObject* sender) {
    Unpark();
    mSender = sender;
    m_is = !m_is;
    UICBE::instance().OnEvent(ChatBroadcast::Chat_Hide, sceneObject());
    if (sender) {
        TurnArrow(sender, m_is);
        const Engine::Vector3 home =
            sender == m_openBtn.Get() ? m_arrowHome : sender->transform()->localPosition();
        Engine::UI::TweenPosition::Begin(sender, kSlideSeconds,
                                         m_is ? Engine::Vector3{kFoldedArrowX, home.y, home.z} : home);
    }
    auto* tween = sceneObject()->GetComponent<Engine::UI::TweenPosition>();
    // Made on first need, so the finish handler is added once and not again at each slide. The
    // tween stays disabled until its ends are set below.
    if (!tween) {
        tween = sceneObject()->AddComponent<Engine::UI::TweenPosition>();
        tween->set_enabled(false);
        Engine::Ref<MinMissionParty> self(this);
        tween->AddOnFinished([self] {
            if (MinMissionParty* panel = self.Get())
                panel->Park();
        });
    }
    const bool wide = HudWideScreen();
    // Both directions share these ends: a fold plays from 177 to -167, an unfold plays the same
    // line in reverse.
    tween->from = wide ? kWideFrom : kFrom;
    tween->to = wide ? kWideTo : kTo;
    tween->set_duration(kSlideSeconds);
    tween->set_enabled(true);
    if (m_is)
        tween->PlayForward();
    else
        tween->PlayReverse();
}

void MinMissionParty::MovePos() {
    if (Engine::UI::TweenPosition* tween = tp.Get()) {
        // isHide still holds the state before the tap, here and in MiniMove(). From a shown panel:
        // tp plays forward, the chat gets false, isHide becomes true and OnFinished() turns the
        // arrow by 180 degrees as the slide starts.
        if (isHide)
            tween->PlayReverse();
        else
            tween->PlayForward();
    }
    MiniMove(isHide);
    isHide = !isHide;
    OnFinished();
}

void MinMissionParty::OnFinished() {
    TurnArrow(hideBtn.Get(), isHide);
}

void MinMissionParty::HidePos(bool show) {
    // HideOrShow(true) puts hideBtn away, so in the tabbed layout this event does nothing.
    if (!Showing(hideBtn))
        return;
    // The chat gets the value from before the change, as in MovePos(): bringing a hidden panel
    // back sends true, hiding a shown one sends false.
    const bool wasHidden = isHide;
    Engine::UI::TweenPosition* tween = tp.Get();
    if (show) {
        if (tween)
            tween->PlayReverse();
    } else {
        if (isHide)
            return;
        if (tween)
            tween->PlayForward();
    }
    MiniMove(wasHidden);
    isHide = !show;
}

void MinMissionParty::MissionPartyOpen() {
    Task();
    // The handler would fold an open panel, so m_is is checked: this event can only unfold.
    if (m_is && mSender)
        OpenBtnCallBackHandler(mSender.Get());
}

// The chat window folds the panel as it opens and unfolds it as it closes: the event says which,
// so that a chat opened some other way (a private notice) does not fold the panel as it closes.
void MinMissionParty::ShowLeftInfo(bool show) {
    Engine::SceneObject* arrow = m_openBtn.Get();
    // m_is == show means the panel does not yet stand as the event asks: true with true is folded
    // and has to come out, false with false is open and has to go in. Otherwise, or while the
    // arrow is out of sight, nothing moves.
    if (arrow && arrow->activeInHierarchy() && m_is == show)
        OpenBtnCallBackHandler(arrow);
}
