/*
 * Switches the main view between the task list and the objective panel of the current map.
 * TargetManager collects its child panels by map type at start, then answers the open and close
 * events by closing the panel shown and opening the matching one. TargetBase does the part common
 * to the panels: it swaps visibility with the task list, drives the leave button and raises the
 * related UI events. A derived panel that overrides Open must call the base version to keep this.
 */
#include "instance/TargetManager.h"

#include "helpers/GameHelpers.h"
#include "instance/Leave.h"
#include "platform/ClassRegistry.h"
#include "platform/SceneObject.h"
#include "platform/ui/Label.h"
#include "ui/framework/UIEventManager.h"
#include "ui/hud/MinMissionParty.h"

const Engine::ClassInfo<TargetBase> TargetBase::s_class =
    Engine::ClassInfo<TargetBase>("TargetBase")
        .Field("_miss", &TargetBase::_miss)
        .Field("m_type", &TargetBase::m_type)
        .Field("m_leave", &TargetBase::m_leave)
        .Field("m_isNeedLeaveButton", &TargetBase::m_isNeedLeaveButton);

const Engine::ClassInfo<TargetManager> TargetManager::s_class =
    Engine::ClassInfo<TargetManager>("TargetManager")
        .Field("m_labelNormal", &TargetManager::m_labelNormal)
        .Field("m_labelDisabled", &TargetManager::m_labelDisabled)
        .Field("m_mission", &TargetManager::m_mission);

namespace {

constexpr int kCaption = 400023;

}  // namespace

// Runs once per panel from TargetManager::OnStart; overrides call it too, as the panel would
// otherwise stay visible before it is opened.
void TargetBase::TargetStart() {
    sceneObject()->set_active(false);
}

void TargetBase::Open() {
    if (MinMissionParty* host = _miss.Get())
        host->HideOrShow(false);
    sceneObject()->set_active(true);
    UIEventManager& ui = UIEM::instance();
    // The leave button and its notice are handled together, and both are skipped when the panel
    // wants no button or has no reference to one.
    if (m_isNeedLeaveButton)
        if (Leave* leave = m_leave.Get()) {
            leave->OnOpen();
            ui.OnEvent(UIEventEnum::ActivityOpenNotice, false);
        }
    ui.OnEvent(UIEventEnum::ArenaTopRightTimeOut, false, false);
}

// Undoes Open step by step with the opposite values, so a change to one of them usually needs its
// counterpart in the other.
void TargetBase::Close() {
    if (MinMissionParty* host = _miss.Get())
        host->HideOrShow(true);
    sceneObject()->set_active(false);
    UIEventManager& ui = UIEM::instance();
    if (m_isNeedLeaveButton)
        if (Leave* leave = m_leave.Get()) {
            leave->OnClose();
            ui.OnEvent(UIEventEnum::ActivityOpenNotice, true);
        }
    ui.OnEvent(UIEventEnum::ArenaTopRightTimeOut, true, false);
}

void TargetManager::OnCreate() {
    UIEventManager& ui = UIEM::instance();
    ui.AddEvent(UIEventEnum::OpenTarget, this, &TargetManager::OpenTarget);
    ui.AddEvent(UIEventEnum::CloseTarget, this, &TargetManager::CloseTarget);
}

void TargetManager::OnDestroy() {
    UIEventManager& ui = UIEM::instance();
    ui.RemoveEvent(UIEventEnum::OpenTarget, this, &TargetManager::OpenTarget);
    ui.RemoveEvent(UIEventEnum::CloseTarget, this, &TargetManager::CloseTarget);
}

void TargetManager::OnStart() {
    for (TargetBase* panel : sceneObject()->GetComponentsInChildren<TargetBase>(true)) {
        // One panel per map type is kept: if two share a type, the later one replaces the earlier,
        // though both are hidden by TargetStart.
        m_dic[panel->mapType()] = Engine::Ref<TargetBase>(panel);
        panel->TargetStart();
    }
    const std::string caption = GameHelpers::Language(kCaption);
    if (Engine::UI::Label* label = m_labelNormal.Get())
        label->set_text(caption);
    if (Engine::UI::Label* label = m_labelDisabled.Get())
        label->set_text(caption);
    // Opens the panel for a map that is already current. An OpenTarget event that came before this
    // point found m_dic empty and showed nothing.
    OpenTarget();
}

void TargetManager::OpenTarget() {
    // The old panel is closed first, even when the same one opens again. It must still be the one
    // registered for its map type, or it is dropped without a Close.
    if (TargetBase* shown = m_current.Get()) {
        const auto it = m_dic.find(shown->mapType());
        if (it != m_dic.end() && it->second.Get() == shown)
            shown->Close();
    }
    const auto it = m_dic.find(SceneHelper::s_currentMapType);
    // A map without a panel is normal: the current reference is cleared so that a later
    // CloseTarget closes nothing.
    if (it == m_dic.end() || !it->second.Get()) {
        m_current = {};
        return;
    }
    // The host switches to the target view before the panel's Open hides the task list and fills
    // itself.
    m_current = it->second;
    if (MinMissionParty* host = m_mission.Get())
        host->OpenTarget();
    m_current.Get()->Open();
}

void TargetManager::CloseTarget() {
    if (MinMissionParty* host = m_mission.Get())
        host->CloseTarget();
    UIEventManager& ui = UIEM::instance();
    // This event reaches Leave::OnClose even when no panel is current, so the leave button also
    // disappears on maps without one.
    ui.OnEvent(UIEventEnum::CloseActivityMapCloseBtn);
    ui.OnEvent(UIEventEnum::Transmigrate_Stop);
    if (TargetBase* shown = m_current.Get())
        shown->Close();
    // Cleared last, since the Close above still needs the reference; a second CloseTarget then
    // finds no panel.
    m_current = {};
}
