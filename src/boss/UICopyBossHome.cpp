/*
 * Shows the boss home overlay and its left panel, which switches between an info view and a team
 * view and folds the boss list. UICopyBossHome loads the layout and raises UI events;
 * UIBossHomeLeft listens for CopyMap_InitMonster, so a Show puts an existing panel back on the
 * info view. Team events are passed on to the team widget whichever view is open. The panel has no
 * field for its view or fold: the widgets' own active, enabled and rotation states hold them.
 */
#include "boss/UICopyBossHome.h"

#include <cmath>
#include <string>

#include "boss/UICopyBossHomeInfo.h"
#include "core/AppEntry.h"
#include "core/GameEventManager.h"
#include "helpers/GameHelpers.h"
#include "platform/Behaviour.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "social/TeamInterFace.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIRootInstrance.h"
#include "ui/hud/ChangeTarget.h"
#include "ui/widgets/ChangePos.h"
#include "ui/widgets/UIButtonExtend.h"

namespace {
// Shown as it stands, while kUnfold is a language id that goes through GameHelpers::Language.
constexpr const char* kFold = "折叠";
constexpr int kUnfold = 1090037;
}  // namespace

const Engine::ClassInfo<UICopyBossHome> UICopyBossHome::s_class =
    Engine::ClassInfo<UICopyBossHome>("UICopyBossHome");

const Engine::ClassInfo<UIBossHomeLeft> UIBossHomeLeft::s_class =
    Engine::ClassInfo<UIBossHomeLeft>("UIBossHomeLeft")
        .Field("m_teamInterFace", &UIBossHomeLeft::m_teamInterFace)
        .Field("m_copyInfo", &UIBossHomeLeft::m_copyInfo)
        .Field("m_changeTarget", &UIBossHomeLeft::m_changeTarget)
        .Field("m_infoButton", &UIBossHomeLeft::m_infoButton)
        .Field("m_info", &UIBossHomeLeft::m_info)
        .Field("m_teamButton", &UIBossHomeLeft::m_teamButton)
        .Field("m_teamButtonExtend", &UIBossHomeLeft::m_teamButtonExtend)
        .Field("m_team", &UIBossHomeLeft::m_team)
        .Field("m_BossItemGrid", &UIBossHomeLeft::m_BossItemGrid)
        .Field("m_displayBtn", &UIBossHomeLeft::m_displayBtn)
        .Method("CopyInfo", &UIBossHomeLeft::CopyInfo)
        .Method("Team", &UIBossHomeLeft::Team)
        .Method("DisplayBossItem", &UIBossHomeLeft::DisplayBossItem);

// --- the overlay ---

void UICopyBossHome::OnStart() {
    LoadLayout(Name, Name, [this](bool ok, Engine::SceneObject* layout) { MeshInitOver(ok, layout); });
}

void UICopyBossHome::MeshInitOver(bool ok, Engine::SceneObject*) {
    // If the layout failed to load, neither the events nor the ChangePos step takes place.
    if (!ok)
        return;
    // Listeners that belong to the layout exist only once it has loaded, so these refreshes are
    // raised here and not in OnStart.
    UIEM::instance().OnEvent(UIEventEnum::CopyMap_RefreshBossHomeTime);
    UIEM::instance().OnEvent(UIEventEnum::CopyMap_BossHomeRefreshMonster);
    ChangePos* pos = sceneObject()->GetComponent<ChangePos>();
    // An existing component is used again, so a repeated call does not add a second one.
    if (!pos)
        pos = sceneObject()->AddComponent<ChangePos>();
    pos->setBool(false);
}

void UICopyBossHome::Show() {
    UIRootInstrance::instance()->JoinPanel(sceneObject(), eAnchorType::TopLeft, true);
    // Reaches UIBossHomeLeft::CopyInfo if the panel has already subscribed; a panel created later
    // calls CopyInfo itself.
    UIEM::instance().OnEvent(UIEventEnum::CopyMap_InitMonster);
    UIPanelBase::Show();
}

void UICopyBossHome::Hide() {
    UIPanelBase::Hide();
}

// --- the left panel ---

void UIBossHomeLeft::OnCreate() {
    GameSpace::GameEventManager& game = GEM::instance();
    game.AddEvent(GameSpace::GameEventEnum::Team_Create, this, &UIBossHomeLeft::OnTeamCreate);
    game.AddEvent(GameSpace::GameEventEnum::Team_Dismiss, this, &UIBossHomeLeft::OnTeamDismiss);
    game.AddEvent(GameSpace::GameEventEnum::Team_Info, this, &UIBossHomeLeft::OnTeamInfo);
    UIEM::instance().AddEvent(UIEventEnum::CopyMap_InitMonster, this, &UIBossHomeLeft::CopyInfo);
    // Tells OnDestroy that there are subscriptions to take back.
    m_subscribed = true;
    // Called directly because a CopyMap_InitMonster raised before the subscription above would
    // have been missed.
    CopyInfo();
}

void UIBossHomeLeft::OnDestroy() {
    if (!m_subscribed)
        return;
    // Each manager is tested on its own, as either may already be gone at shutdown. The removals
    // mirror the four AddEvent calls in OnCreate; a new subscription needs its partner here.
    if (GEM::HasInstance()) {
        GameSpace::GameEventManager& game = GEM::instance();
        game.RemoveEvent(GameSpace::GameEventEnum::Team_Create, this, &UIBossHomeLeft::OnTeamCreate);
        game.RemoveEvent(GameSpace::GameEventEnum::Team_Dismiss, this, &UIBossHomeLeft::OnTeamDismiss);
        game.RemoveEvent(GameSpace::GameEventEnum::Team_Info, this, &UIBossHomeLeft::OnTeamInfo);
    }
    if (UIEM::HasInstance())
        UIEM::instance().RemoveEvent(UIEventEnum::CopyMap_InitMonster, this, &UIBossHomeLeft::CopyInfo);
}

void UIBossHomeLeft::OnTeamCreate() {
    // Team events go to m_teamInterFace, while the view switch shows and hides m_team.
    if (TeamInterFace* team = m_teamInterFace.Get())
        team->Enable();
}

void UIBossHomeLeft::OnTeamDismiss() {
    if (TeamInterFace* team = m_teamInterFace.Get())
        team->Disable();
}

void UIBossHomeLeft::OnTeamInfo(const TeamMembers& members, std::int64_t leaderId) {
    if (TeamInterFace* team = m_teamInterFace.Get())
        team->SetInfo(members, leaderId);
}

void UIBossHomeLeft::CopyInfo() {
    // The button of the view being opened is disabled and the other one enabled. Each widget is
    // tested separately, so a missing one skips just its own step.
    if (m_infoButton)
        m_infoButton->set_isEnabled(false);
    if (m_teamButton)
        m_teamButton->set_isEnabled(true);
    if (m_info)
        m_info->set_active(true);
    if (m_team)
        m_team->sceneObject()->set_active(false);
    if (m_infoButton)
        if (auto* extend = m_infoButton->sceneObject()->GetComponent<UIButtonExtend>())
            extend->Disabled();
    if (m_teamButton)
        if (auto* extend = m_teamButton->sceneObject()->GetComponent<UIButtonExtend>())
            extend->Normal();
    if (m_copyInfo)
        m_copyInfo->Ref();
    if (m_changeTarget)
        m_changeTarget->Target();
    // Started on the entry object, so the wait does not depend on this panel staying active;
    // without a live runner no routine starts. Each call starts its own, so two quick calls raise
    // the event twice.
    if (Engine::Behaviour* entry = AppEntry::LiveRunner()())
        entry->StartRoutine(HideTaskLater(Engine::Ref<UIBossHomeLeft>(this)));
}

// Runs on the entry object: a player who left the boss home meanwhile keeps the panel.
Engine::Routine UIBossHomeLeft::HideTaskLater(Engine::Ref<UIBossHomeLeft> self) {
    // self is passed by value, so the coroutine keeps its own Ref across the wait, and the test
    // after it sees whether the panel still exists.
    co_await Engine::Seconds{0.5f};
    if (self)
        UIEM::instance().OnEvent(UIEventEnum::Guild_Purgatory_Hide_MianUI_Task);
}

void UIBossHomeLeft::Team() {
    if (m_infoButton)
        m_infoButton->set_isEnabled(true);
    // Unlike the info button in CopyInfo, this button stays enabled while its view is open, so
    // Team can run again on an open view.
    if (m_teamButton)
        m_teamButton->set_isEnabled(true);
    if (m_info)
        m_info->set_active(false);
    if (TeamInterFace* team = m_team.Get()) {
        // The object is activated before Enable, since CopyInfo may have left it inactive.
        team->sceneObject()->set_active(true);
        team->Enable();
    }
    if (m_teamButtonExtend)
        m_teamButtonExtend->Disabled();
    if (m_infoButton)
        if (auto* extend = m_infoButton->sceneObject()->GetComponent<UIButtonExtend>())
            extend->Normal();
}

void UIBossHomeLeft::DisplayBossItem() {
    // The arrow's rotation is the only record of the fold: z 180 means folded, anything else
    // unfolded. The layout's starting angle must therefore agree with whether the grid is shown.
    Engine::Transform* button = m_displayBtn.Get();
    if (!button)
        return;
    // The angle read back from the rotation carries float noise; 180 set is 180 read.
    if (std::abs(button->localEulerAngles().z - 180.0f) < 0.01f) {
        if (Engine::UI::Grid* grid = m_BossItemGrid.Get()) {
            grid->sceneObject()->set_active(true);
            // Asks the grid to lay out its items again now that it is visible.
            grid->set_repositionNow(true);
        }
        button->set_localEulerAngles({0, 0, 0});
    } else {
        // A missing grid skips only the hiding; the arrow still turns, so the next tap takes the
        // other branch.
        if (m_BossItemGrid)
            m_BossItemGrid->sceneObject()->set_active(false);
        button->set_localEulerAngles({0, 0, 180});
    }
    // Its word says what the next tap does and stays upright while the arrow turns.
    const bool folded = std::abs(button->localEulerAngles().z - 180.0f) < 0.01f;
    // The word is a child of the arrow and turns with it, so it gets the same angle once more: 180
    // + 180 = 360 is upright again, and 0 + 0 stays upright.
    if (Engine::Transform* word = button->Find("Label")) {
        word->set_localEulerAngles({0, 0, folded ? 180.0f : 0.0f});
        if (Engine::UI::Label* label = word->sceneObject()->GetComponent<Engine::UI::Label>())
            label->set_text(folded ? GameHelpers::Language(kUnfold) : std::string(kFold));
    }
}
