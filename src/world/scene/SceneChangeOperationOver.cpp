/*
 * Carries out the arrival on a new map. Enter resets the main UI, opens and closes windows to suit
 * the map kind, and starts three delayed routines on the app entry's behaviour. Of these, Close
 * spreads the rest over several frames: it announces the arrival, takes down the loading window,
 * then settles the line button and auto fight. Work done by other modules goes through the hooks
 * in SceneServices, each tested before its call, so an unset hook just skips its step. The map
 * kind is read both from the table row of the map id and from SceneHelper::s_currentMapType, and
 * the two serve different decisions.
 */
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "config/TableText.h"
#include "config/tables/Instances.h"
#include "config/tables/MapsWorld.h"
#include "core/AppEntry.h"
#include "core/DebugHelper.h"
#include "core/GameGlobalData.h"
#include "core/hotfix/HotFixManager.h"
#include "helpers/GameHelpers.h"
#include "platform/Behaviour.h"
#include "platform/Log.h"
#include "platform/Routine.h"
#include "platform/Time.h"
#include "ui/framework/UIChatBroadcastEvent.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UITaskBroadcastEvent.h"
#include "ui/widgets/UICommonHint.h"
#include "ui/widgets/UIMessage.h"
#include "ui/widgets/UIPopup.h"
#include "world/combat/FocusManager.h"
#include "world/player/PlayerData.h"
#include "world/scene/MapData.h"
#include "world/scene/MapTypePolicy.h"
#include "world/scene/SceneEventManager.h"
#include "world/scene/SceneGroup.h"
#include "world/scene/SceneHelper.h"
#include "world/scene/SceneServices.h"
#include "world/scene/SceneSteps.h"
#include "world/units/CharacterBase.h"

namespace Scene {

namespace {

constexpr const char* kHook = "HotFix.HFSceneChangeOver";
namespace W = ArrivalWindows;

// Handles of the routines started here, kept so that StopRoutines can cancel them.
std::vector<Engine::RoutineHandle>& Routines() {
    static std::vector<Engine::RoutineHandle> routines;
    return routines;
}

// Without a runner the routine is dropped and none of its later steps happen.
void StartOnEntry(Engine::Routine routine) {
    Engine::Behaviour* entry = AppEntry::Runner()();
    if (!entry)
        return;
    auto& routines = Routines();
    // Handles of finished routines are cleared out at each start, so the list does not grow with
    // every map change.
    std::erase_if(routines, [](const Engine::RoutineHandle& h) { return !h.running(); });
    routines.push_back(entry->StartRoutine(std::move(routine)));
}

SceneServices& Services() {
    return SceneServices::instance();
}

void Window(const std::function<void(const std::string&)>& hook, const char* name) {
    if (hook)
        hook(name);
}
void OpenWindow(const char* name) {
    Window(Services().windows.open, name);
}
void DelWindow(const char* name) {
    Window(Services().windows.del, name);
}

bool In(Map_Type type, std::initializer_list<Map_Type> kinds) {
    return std::find(kinds.begin(), kinds.end(), type) != kinds.end();
}

// Maps that get the boss-home window while their type is World_Map; they are told apart by id
// alone.
bool IsBossHomeWorldMap(std::int32_t mapId) {
    for (std::int32_t id : {1021, 1026, 1032, 8050, 8062, 8064})
        if (mapId == id)
            return true;
    return false;
}

// Whether this arrival hid the main view's task and team panel; nothing else brings it back.
bool s_mainTaskHidden = false;

// The flag tells the end of Enter not to bring the panel back during this arrival.
void HideMainTask() {
    s_mainTaskHidden = true;
    UIEM::instance().OnEvent(UIEventEnum::Guild_Purgatory_Hide_MianUI_Task);
}

// Enter gets here by two routes: a table kind of MoYu or BossHome, or a World_Map whose id is in
// IsBossHomeWorldMap.
void BossHomeWork() {
    if (const auto& request = Services().copies.requestBossHome)
        request();
    OpenWindow(W::UICopyBossHome);
    HideMainTask();
    UIManager::instance().CloseUI<UICommonHint>();
}

void KindWindows(Map_Type kind) {
    if (kind != Map_Type::BraveTrials)
        Window(Services().windows.close, W::UIBraveTrailActivity);
    switch (MapTypePolicy::Of(kind).infoWindow) {
        case MapTypePolicy::InfoWindow::Open:
            HideMainTask();
            OpenWindow(W::UICopyInfoFace);
            // These two kinds take back the Hide_TopRightButton that Enter sent with true at its
            // start.
            if (kind == Map_Type::FightLand || kind == Map_Type::TalentBoss)
                UIEM::instance().OnEvent(UIEventEnum::Hide_TopRightButton, false);
            break;
        case MapTypePolicy::InfoWindow::Other:
            HideMainTask();
            // Any kind with the Other policy that is neither BraveTrials nor GuildBoss gets the
            // guild PVP window, so a new kind needs its own case here.
            OpenWindow(kind == Map_Type::BraveTrials ? W::UIBraveTrailActivity
                       : kind == Map_Type::GuildBoss ? W::UIGuildBossInfo
                                                     : W::UIGuildPVPInfo);
            break;
        case MapTypePolicy::InfoWindow::Delete:
            DelWindow(W::UICopyInfoFace);
            break;
    }
}

void AutoFight(bool on) {
    if (const auto& fight = Services().autoPlay.beginAutoFight)
        fight(on, 15);
}

// The line button, the arena timer, auto fight and the arena window, once the loading window went.
void ArrivalControls(std::int32_t mapId) {
    const MapDef* row = MapDefManagerInstance::instance().GetDataByID(mapId);
    // A map id without a row is handled as Map_Type_None.
    const Map_Type kind = row ? static_cast<Map_Type>(row->m_type) : Map_Type::Map_Type_None;
    const std::int32_t copyId = GameGlobalData::instance().mapData().m_copyMapConfigID;
    UIEventManager& ui = UIEM::instance();
    auto timer = [&ui](bool a, bool b) { ui.OnEvent(UIEventEnum::ArenaTopRightTimeOut, a, b); };
    auto lineButton = [&ui](bool on) { ui.OnEvent(UIEventEnum::EnableSeleteLineButton, on); };
    bool checkLines = false;
    const MapTypePolicy::LineButton line = MapTypePolicy::Of(kind).lineButton;
    // The copy's record type decides. Type 6 goes on to the full check below. Type 5, or no record
    // at all, leaves the line button as it is and switches the timer off. Any other type, say 3,
    // switches both off.
    if (line == MapTypePolicy::LineButton::OffUnlessCopyKind56) {
        const auto& record = Services().copies.copyRecordMapType;
        const std::optional<std::int32_t> recordType = record ? record(copyId) : std::nullopt;
        if (recordType && *recordType == 6) {
            checkLines = true;
        } else {
            if (recordType && *recordType != 5)
                lineButton(false);
            timer(false, false);
        }
    } else if (line == MapTypePolicy::LineButton::Off) {
        lineButton(false);
        timer(false, true);
    } else {
        checkLines = true;
    }
    const Map_Type current = SceneHelper::s_currentMapType;
    // A second filter, this time on the current map type: for the kinds listed, the line button
    // and timer stay as the step above left them, even when checkLines is set.
    if (checkLines && !In(current, {Map_Type::Tower, Map_Type::Feast, Map_Type::KungFu, Map_Type::SandCityWar,
                                    Map_Type::ExorciseDemons, Map_Type::BraveTrials, Map_Type::FamTreasure,
                                    Map_Type::BossHome, Map_Type::Transmigration_Map, Map_Type::GuildBoss,
                                    Map_Type::GuildPVP, Map_Type::TalentBoss, Map_Type::HuanJiaBoss,
                                    Map_Type::SYBoss, Map_Type::TianGuanBoss, Map_Type::MoYu})) {
        if (IsBossHomeWorldMap(mapId)) {
            lineButton(false);
        } else {
            lineButton(true);
            timer(true, false);
            if (const auto& join = Services().copies.joinNearTeam)
                join();
        }
    }
    // The empty branch is needed: it keeps these three kinds out of the last else, which may
    // switch auto fight off.
    if (In(current, {Map_Type::Tower, Map_Type::GuildBoss, Map_Type::GuildPVP})) {
    } else if (In(current, {Map_Type::Copy_Map, Map_Type::PersonBoss})) {
        for (const auto& entry : Copy_infoDefManagerInstance::instance().data()) {
            const Copy_infoDef& copy = entry.second;
            // The first copy row with this map id decides and ends the search: type 3 turns auto
            // fight on, any other type turns it off. With no matching row it stays as it was.
            if (copy.m_mapID == mapId) {
                AutoFight(copy.m_mapType == 3);
                break;
            }
        }
    } else if (current == Map_Type::Transmigration_Map) {
        ui.OnEvent(UIEventEnum::Transmigrate_Start);
    } else {
        const auto& dailyKill = Services().tasks.currentIsDailyKill;
        const auto& fighting = Services().autoPlay.autoFightState;
        // Stops an auto fight still running on arrival, unless the current task is a daily kill.
        // An unset dailyKill hook counts as no such task.
        if (!(dailyKill && dailyKill()) && fighting && fighting())
            AutoFight(false);
    }
    GameHelpers& helpers = GameHelpers::instance();
    if (helpers.IsBeginFight) {
        OpenWindow(W::UIArena);
        // Cleared after use, so the next arrival does not open the arena window again.
        helpers.IsBeginFight = false;
    }
}

}  // namespace

// Cancelling Close midway also skips its remaining steps, among them taking down the loading
// window. The handles are forgotten even when there is no live runner to stop them on.
void SceneChangeOperationOver::StopRoutines() {
    if (Engine::Behaviour* entry = AppEntry::LiveRunner()())
        for (const Engine::RoutineHandle& h : Routines())
            entry->StopRoutine(h);
    Routines().clear();
}

void SceneChangeOperationOver::Enter(SceneStateDataPtr data) {
    UIEventManager& ui = UIEM::instance();
    ui.OnEvent(UIEventEnum::Hide_TopRightButton, true);
    m_data = data;
    UIManager& windows = UIManager::instance();
    windows.ResetMainUI(true);
    SetLoadingPer(1.0f);
    data->m_operationOver = true;
    windows.OpenUI<UIMessage>();
    windows.OpenUI<UIPopup>();
    // The boss re-entry check waits 0.15 seconds, less than the 0.25 of the other two, so it comes
    // due before Close announces the arrival.
    StartOnEntry(RefreshPveBoss(0.15f));
    StartOnEntry(Close(0.25f, data));
    StartOnEntry(CheckGoToRewardNPC(0.25f));

    GameGlobalData& global = GameGlobalData::instance();
    const std::int32_t mapId = global.mapData().m_mapID;
    SceneServices& services = Services();
    FocusManager::instance().Check(mapId);
    const MapDef* row = MapDefManagerInstance::instance().GetDataByID(mapId);
    const Map_Type kind = row ? static_cast<Map_Type>(row->m_type) : Map_Type::Map_Type_None;
    // Both guild windows are removed on every arrival, before KindWindows may open the one this
    // map needs.
    DelWindow(W::UIGuildBossInfo);
    DelWindow(W::UIGuildPVPInfo);
    // Must be reset before KindWindows and BossHomeWork, since either may set it; its value is
    // read further down, at showMainTask.
    s_mainTaskHidden = false;
    KindWindows(kind);
    if (kind == Map_Type::MoYu || kind == Map_Type::BossHome)
        BossHomeWork();
    else
        DelWindow(W::UICopyBossHome);

    switch (MapTypePolicy::Current().target) {
        case MapTypePolicy::TargetView::Open:
            ui.OnEvent(UIEventEnum::OpenTarget);
            break;
        case MapTypePolicy::TargetView::Close:
            ui.OnEvent(UIEventEnum::CloseTarget);
            break;
        case MapTypePolicy::TargetView::Keep:
            break;
    }
    switch (SceneHelper::s_currentMapType) {
        case Map_Type::World_Map:
            UITBE::instance().OnEvent(TaskBroadcast::UpdateGuideTask);
            UITBE::instance().OnEvent(TaskBroadcast::TaskListChange, 0);
            if (services.copies.endEndlessPurgatoryUnloading &&
                services.copies.endEndlessPurgatoryUnloading()) {
                // Everything is closed first; in the opposite order the purgatory window would be
                // closed along with the rest.
                windows.CloseAllUI();
                OpenWindow(W::UIEndlessPurgatory);
            }
            if (IsBossHomeWorldMap(mapId))
                BossHomeWork();
            break;
        default:
            break;
    }
    // Has to follow the window choices above, as any of them may have hidden the panel for this
    // map.
    if (!s_mainTaskHidden && services.windows.showMainTask)
        services.windows.showMainTask();
    if (SceneHelper::s_currentMapNeedLeave == 1)
        ui.OnEvent(UIEventEnum::OpenActivityMapCloseBtn);
    if (services.units.playerDead && services.units.playerDead())
        SEM::instance().OnEvent(SceneEventEnum::Camera_Gray, true);
    OpenWindow(W::UIEquipmentTips);
    if (services.autoPlay.setWork)
        services.autoPlay.setWork(true);
    // An empty Ref means no character is selected, so a choice made on the previous map is not
    // carried over.
    SEM::instance().OnEvent(SceneEventEnum::SeleteCharacterChange, Engine::Ref<MessageCharacterController>());
    ui.OnEvent(UIEventEnum::WorldBossTalkToNPC);
    if (services.copies.talentBossLeft)
        services.copies.talentBossLeft();
    if (services.copies.refineLeft)
        services.copies.refineLeft(mapId);
    const Engine::Vector3 at = global.playerData().m_info.m_pos;
    Engine::Log::Message("arrived on map " + std::to_string(mapId) + " (" +
                         SceneGroupInstance::instance().Get(mapId) + ") at (" + TableText::Format(at.x) +
                         ", " + TableText::Format(at.y) + ", " + TableText::Format(at.z) + ") in frame " +
                         std::to_string(Engine::Time::frameCount()));
    HotFixManager::CallStaticMethod(kHook, "Enter");
}

Engine::Routine SceneChangeOperationOver::RefreshPveBoss(float delayTime) {
    co_await Engine::Seconds{delayTime};
    SceneServices& services = Services();
    if (services.copies.canAgainPre && services.copies.canAgainPre()) {
        // The permission is withdrawn before going again, so one grant leads to one re-entry and
        // the next arrival does not repeat it.
        if (services.copies.setCanAgainPre)
            services.copies.setCanAgainPre(false);
        if (services.copies.preGoAgain)
            services.copies.preGoAgain();
    }
}

// The data pointer is taken by value, which gives the coroutine its own copy; it is still read
// after several waits, long after Enter has returned.
Engine::Routine SceneChangeOperationOver::Close(float delayTime, SceneStateDataPtr data) {
    // The changing flag is dropped and the main window opened ahead of the first wait, so both are
    // done before SceneChangeOver goes out.
    GameGlobalData::instance().mapData().set_m_isChangingMap(false);
    if (const auto& openMain = Services().windows.openMain)
        openMain();
    co_await Engine::Seconds{delayTime};

    SEM::instance().OnEvent(SceneEventEnum::SceneChangeOver);
    co_await Engine::NextFrame{};

    // Read anew after the waits rather than handed over from Enter, so the event names the map
    // that is current now.
    const std::int32_t mapId = GameGlobalData::instance().mapData().m_mapID;
    // The types are spelled out to match handlers taking an int and a std::string, such as
    // MinMap::InitMinMap.
    UIEM::instance().OnEvent<std::int32_t, std::string>(UIEventEnum::MinMapChange, mapId,
                                                        SceneGroupInstance::instance().Get(mapId));
    co_await Engine::NextFrame{};

    SceneServices& services = Services();
    if (services.loading.close)
        services.loading.close();
    UIEM::instance().OnEvent(UIEventEnum::ShowMapName);
    if (services.tasks.startFirstGuide)
        services.tasks.startFirstGuide();
    // Follows the closing of the loading window, since it may open the arena window and change
    // buttons on the main view.
    ArrivalControls(GameGlobalData::instance().mapData().m_mapID);
    co_await Engine::NextFrame{};

    if (services.units.findNextWay)
        services.units.findNextWay();
    if (services.autoPlay.autoPickEnabled && services.autoPlay.autoPickEnabled() &&
        services.autoPlay.stopPickAndTask)
        services.autoPlay.stopPickAndTask();
    // Comes a frame after ArrivalControls and so has the last word: a copy that was just given
    // auto fight off has it turned on here when the change was of the Copy_Map kind.
    if (SceneHelper::CurrentChangeMapType == ChangeMapTypeEnum::Copy_Map)
        AutoFight(true);
    UICBE::instance().OnEvent(ChatBroadcast::VoiceRoomIDRefesh);
    if (services.copies.getPersonBossCd)
        services.copies.getPersonBossCd();
    // The walk of the task that asked for the jump goes on.
    if (data->m_needTaskKeep) {
        if (services.tasks.keep)
            services.tasks.keep();
    }
    if (services.copies.waitingNotices)
        services.copies.waitingNotices();
    HotFixManager::CallStaticMethod(kHook, "Close");
}

Engine::Routine SceneChangeOperationOver::CheckGoToRewardNPC(float delayTime) {
    co_await Engine::Seconds{delayTime};
    SceneServices& services = Services();
    const std::int32_t npc = services.copies.rewardNpcId ? services.copies.rewardNpcId() : 0;
    // An id of 0 means no reward NPC is waiting. Without a successful transport the id is kept, so
    // a later arrival can still use it.
    if (npc == 0 || !services.copies.transportSucceeded || !services.copies.transportSucceeded())
        co_return;
    // Both hooks are checked before the id is touched, because it could not be clicked, or cleared
    // and put back, without them.
    if (!services.units.clickNpc || !services.copies.setRewardNpcId)
        co_return;
    // Cleared before the click: the dialogue it opens may name the next reward NPC.
    services.copies.setRewardNpcId(0);
    // A failed click puts the id back, leaving the NPC for the next arrival to try.
    if (!services.units.clickNpc(npc))
        services.copies.setRewardNpcId(npc);
}

}  // namespace Scene
