/*
 * Shows the window for a cleared floor with its prizes, then moves on by itself when a countdown
 * runs out. PurgatorySuccessInit leads to Init, which fills the cells, starts the countdown and
 * lets SetShow pick the look; OnUpdate later enters the next floor or leaves the tower. The prizes
 * and the test for remaining floors both come from CurrentPurgatoryData, so it has to be set for
 * each floor entered, as NextOnClick does.
 */
#include "instance/UIPurgatorySuccess.h"

#include <algorithm>

#include "config/tables/GlobalTunables.h"
#include "core/GameGlobalData.h"
#include "core/audio/AudioManager.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "helpers/WidgetSet.h"
#include "instance/CurrentPurgatoryData.h"
#include "instance/EndlessPurgatoryManager.h"
#include "instance/Leave.h"
#include "items/model/Prop.h"
#include "net/MapServer.h"
#include "platform/ClassRegistry.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "protocol/block_13xxx.pb.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "world/combat/MainCharacterSkills.h"
#include "world/player/PlayerData.h"
#include "world/scene/SceneEventManager.h"

const Engine::ClassInfo<UIPurgatorySuccess> UIPurgatorySuccess::s_class =
    Engine::ClassInfo<UIPurgatorySuccess>("UIPurgatorySuccess");

const Engine::ClassInfo<PurgatorySuccess> PurgatorySuccess::s_class =
    Engine::ClassInfo<PurgatorySuccess>("PurgatorySuccess")
        .Field("m_leave", &PurgatorySuccess::m_leave)
        .Field("m_grid", &PurgatorySuccess::m_grid)
        .Field("m_prop", &PurgatorySuccess::m_prop)
        .Field("m_tips", &PurgatorySuccess::m_tips)
        .Field("m_next", &PurgatorySuccess::m_next)
        .Field("m_unComplete", &PurgatorySuccess::m_unComplete)
        .Field("m_complete", &PurgatorySuccess::m_complete)
        .Method("NextOnClick", &PurgatorySuccess::NextOnClick)
        .Method("LeaveOnClick", &PurgatorySuccess::LeaveOnClick);

namespace {

// Ids of language texts; those of kNextIn and kLeaveIn are patterns that take the time left.
constexpr int kLeave = 400022;
constexpr int kNext = 400020;
constexpr int kOver = 301802008;
constexpr int kNextIn = 30118;
constexpr int kLeaveIn = 30119;
constexpr int kWinSound = 3401;

void Raise() {
    UIEM::instance().OnEvent(UIEventEnum::PurgatorySuccessInit);
}

using WidgetSet::SetText;

using WidgetSet::SetActive;

std::int64_t SuccessWait() {
    const GlobalVariableDef* global = GameHelpers::globalVariable();
    // Without the global table the wait is 0, and the window moves on at once.
    return global ? global->m_kilo_tower_success_wait_time : 0;
}

}  // namespace

void UIPurgatorySuccess::OnStart() {
    LoadLayout(Name, Name, [](bool ok, Engine::SceneObject*) {
        if (ok)
            Raise();
    });
}

void UIPurgatorySuccess::Show() {
    UIPanelBase::Show();
    Raise();
}

bool PurgatorySuccess::FloorsRemain() {
    // Compares the floor recorded on entry, not the manager's own progress, with the floor count:
    // of 100 floors, 99 leaves one to go and 100 none.
    return CurrentPurgatoryData::instance().current() < EndlessPurgatoryManager::instance().layers();
}

void PurgatorySuccess::OnCreate() {
    // Both pictures are found by name under this object, not through registered fields, so
    // renaming them in the layout leaves the references empty.
    if (Engine::Transform* win = transform()->Find("UIPurgatoryWin"))
        m_UIPurgatoryWin = Engine::Ref<Engine::SceneObject>(win->sceneObject());
    if (Engine::Transform* over = transform()->Find("UIPurgatoryOver"))
        m_UIPurgatoryOver = Engine::Ref<Engine::SceneObject>(over->sceneObject());
    UIEM::instance().AddEvent(UIEventEnum::PurgatorySuccessInit, this, &PurgatorySuccess::Init);
}

void PurgatorySuccess::OnStart() {
    SetText(m_leave, GameHelpers::Language(kLeave));
}

void PurgatorySuccess::OnDestroy() {
    if (UIEM::HasInstance())
        UIEM::instance().RemoveEvent(UIEventEnum::PurgatorySuccessInit, this, &PurgatorySuccess::Init);
}

void PurgatorySuccess::Init() {
    AudioPlayHelper::PlaySFX(kWinSound);
    const auto& props = CurrentPurgatoryData::instance().prop();
    for (std::size_t i = 0; i < m_prop.size(); ++i)
        if (Prop* cell = m_prop[i].Get()) {
            // Cells beyond the prize list are cleared, since they may still hold prizes from an
            // earlier floor.
            if (i < props.size())
                cell->Set(props[i]);
            else
                cell->Reset();
        }
    if (Engine::UI::Grid* grid = m_grid.Get())
        grid->Reposition();
    SEM::instance().OnEvent(Scene::SceneEventEnum::SceneChange);
    if (MainCharacterSkills::HasInstance())
        MainCharacterSkills::instance().SetAllCDToOver();
    // Each showing starts a fresh countdown, measured in server time.
    m_autoSend = true;
    m_time = GameHelpers::serverTime();
    SetShow();
}

void PurgatorySuccess::SetShow() {
    // Both pictures go off before one comes on, so a change of outcome since the last showing
    // can't leave two visible.
    SetActive(m_UIPurgatoryWin, false);
    SetActive(m_UIPurgatoryOver, false);
    const bool remain = FloorsRemain();
    SetActive(remain ? m_UIPurgatoryWin : m_UIPurgatoryOver, true);
    // After the last floor the next button carries the closing text and the leave label is hidden,
    // as NextOnClick then leaves the tower itself.
    SetText(m_next, GameHelpers::Language(remain ? kNext : kOver));
    if (Engine::UI::Label* leave = m_leave.Get())
        leave->sceneObject()->set_active(remain);
}

void PurgatorySuccess::OnUpdate() {
    if (!m_autoSend)
        return;
    // Started at 1000 with a wait of 10, a server time of 1004 leaves 6; anything past 1010 is
    // held at 0, so a late update still triggers the move.
    const std::int64_t left = std::max<std::int64_t>(0, m_time + SuccessWait() - GameHelpers::serverTime());
    const bool remain = FloorsRemain();
    if (left == 0) {
        // Switched off before acting, because NextOnClick can return with the window still open,
        // and a running countdown would then try again at every update.
        m_autoSend = false;
        if (remain)
            NextOnClick();
        else
            LeaveOnClick();
        return;
    }
    SetText(m_tips, Format(GameHelpers::Language(remain ? kNextIn : kLeaveIn), left));
}

void PurgatorySuccess::NextOnClick() {
    if (!FloorsRemain()) {
        LeaveOnClick();
        return;
    }
    EndlessPurgatoryManager& tower = EndlessPurgatoryManager::instance();
    const std::int32_t copyId = tower.currentLayerMapId();
    const PlayerData& player = GameGlobalData::instance().playerData();
    // A refused transfer keeps the window open, so the player can still leave or try again.
    if (!GameHelpers::instance().CanTransferToCopyMap(copyId, player.m_info.m_level, player.m_zsLevel, true))
        return;
    ProtoNetWorkMessage::c2gs_pre_enter_copy_map request;
    request.set_copy_id(copyId);
    request.set_enter_type(1);
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_pre_enter_copy_map);
    UIManager::instance().CloseUI<UIPurgatorySuccess>();
    // Records the manager's current floor as the one being entered, for Init and FloorsRemain to
    // read at the next success.
    CurrentPurgatoryData::instance().Set(tower.current());
}

// Reached from the leave button, from the countdown after the last floor and from NextOnClick when
// no floor remains.
void PurgatorySuccess::LeaveOnClick() {
    Leave::SendLeave();
    UIManager::instance().CloseUI<UIPurgatorySuccess>();
    EndlessPurgatoryManager::instance().SetMapLifecycle(eMapLifecycleType::UnLoading);
}
