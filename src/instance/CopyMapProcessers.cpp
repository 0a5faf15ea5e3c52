/*
 * Applies the server's messages about copies, from the entry records through entering and kill
 * counts to the end of a run. The state itself lives in shared managers: CopyMapManager for
 * ordinary copies, CurrentPurgatoryData and EndlessPurgatoryManager for the tower. The handlers
 * for a changed record, a kill count and boss open times store first and raise their UI event
 * afterwards, so a listener reads the new values. Entry works the other way out, writing the
 * destination into MapData and the player's position before it starts the scene change.
 */
#include "instance/CopyMapProcessers.h"

#include <vector>

#include "boss/TianFuBossManager.h"
#include "config/tables/Instances.h"
#include "core/DebugHelper.h"
#include "core/Finder.h"
#include "core/GameGlobalData.h"
#include "core/TimeTaskManager.h"
#include "growth/refine/UIShenLianMgr.h"
#include "helpers/GameHelpers.h"
#include "helpers/Vector3SCChange.h"
#include "instance/CopyMapManager.h"
#include "instance/CurrentPurgatoryData.h"
#include "instance/EndlessPurgatoryManager.h"
#include "instance/EndlessPurgatoryProcessers.h"
#include "instance/UIPurgatoryFail.h"
#include "instance/UIPurgatorySuccess.h"
#include "pvp/NewShaBaKeManager.h"
#include "pvp/UIChallengeResult.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIRootInstrance.h"
#include "ui/hud/UIMain.h"
#include "world/player/PlayerData.h"
#include "world/scene/MapData.h"
#include "world/scene/MapTypePolicy.h"
#include "world/scene/SceneHelper.h"

ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_all_copy_cd_info);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_updat_player_copy_cd_info);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_need_buy_copy_map_cd);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_buy_copy_map_cd);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_copy_monster_count);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_copy_left_time);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_copy_complete);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_get_privateboss_cd);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_pre_enter_copy_map);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processercgs2c_get_single_boss_award);

namespace NetWorkMessage {

namespace {

constexpr std::int32_t kTalentBossCopy = 9091;
constexpr std::int32_t kRefineCopy = 9094;

UIEventManager& Ui() {
    return UIEM::instance();
}

}  // namespace

void Processergs2c_all_copy_cd_info::process() {
    // The vector holds addresses inside m_ProtoObj, so it is good only while that message lives.
    // An empty list is still passed on, and Init then rebuilds the copies without any entry
    // records.
    std::vector<const ProtoNetWorkMessage::player_copy_cd_info*> infos;
    for (const auto& info : m_ProtoObj->copy_cd_infos())
        infos.push_back(&info);
    CopyMapManager::instance().Init(infos);
}

void Processergs2c_updat_player_copy_cd_info::process() {
    // Protobuf hands out a default record for an unset field, so without this check Ref would be
    // given an all-default record as if the server had sent it.
    if (!m_ProtoObj->has_copy_cd_info()) {
        if (DebugHelper::m_debugError)
            DebugHelper::LogError(DebugTypeEnum::NetWorkLog,
                                  "gs2c_updat_player_copy_cd_info without a record");
        return;
    }
    CopyMapManager::instance().Ref(m_ProtoObj->copy_cd_info());
    Ui().OnEvent(UIEventEnum::CopyMap_RefreshSelete);
}

void Processergs2c_need_buy_copy_map_cd::process() {}

void Processergs2c_buy_copy_map_cd::process() {
    // The answer names no copy: it belongs to the oldest buy still unanswered. Only a buy made
    // for the tower's copy is one more tower attempt; an unrecorded buy counts as the tower's.
    const std::optional<std::int32_t> copy = CopyMapManager::instance().TakeBuyRequest();
    // The pending buy is taken before the result is looked at, because a refusal answers a request
    // too. With buys waiting for copy A and then copy B, a refused A left in the queue would make
    // B's answer count for A.
    if (m_ProtoObj->ret_code() != 0) {
        Ui().OnEvent(UIEventEnum::PurgatoryBuyTimeFail);
        return;
    }
    // The empty case is tested first, which is what allows the dereference after it.
    // SurplusSuccess raises both the attempts left and the number bought, so the next price moves
    // on as well.
    if (!copy || CopyMapManager::IsTowerCopy(*copy))
        EndlessPurgatoryManager::instance().SurplusSuccess();
    Ui().OnEvent(UIEventEnum::PurgatoryBuyTimeSuccess);
}

void Processergs2c_copy_monster_count::process() {
    const std::int32_t type = m_ProtoObj->type();
    // In the tower `type` is the key of a kill target on the floor being fought; elsewhere it is
    // an index into m_NumberNow. In both cases the count replaces the stored one and is not added
    // to it.
    if (SceneHelper::s_currentMapType == Map_Type::Tower) {
        CurrentPurgatoryData::instance().UpdateNumber(type, m_ProtoObj->count());
        Ui().OnEvent(UIEventEnum::PurgatoryProgressUpdate, type);
        return;
    }
    CopyMapManager& copies = CopyMapManager::instance();
    // The sign is tested before the cast, since -1 as a size_t would be a huge index. With three
    // bosses, types 0 to 2 are stored, while 3 or -1 only gives a warning; the refresh event is
    // raised either way.
    if (type >= 0 && static_cast<std::size_t>(type) < copies.m_NumberNow.size())
        copies.m_NumberNow[static_cast<std::size_t>(type)] = m_ProtoObj->count();
    else if (DebugHelper::m_debugWarn)
        DebugHelper::LogWarning(DebugTypeEnum::NetWorkLog,
                                "gs2c_copy_monster_count: no boss entry " + std::to_string(type));
    Ui().OnEvent(UIEventEnum::CopyMap_RefreshNumber);
}

void Processergs2c_copy_left_time::process() {
    // No field of the message is read here; it serves only as a signal to refresh.
    Ui().OnEvent(UIEventEnum::CopyMap_Refresh);
}

namespace {

// A tower floor's end window, over the main view once the arrival has settled; `stillOnFloor`: only
// while the player still stands in the tower.
template <class Window>
void ShowFloorEnd(bool stillOnFloor) {
    TimeTaskManager::instance().AddTask(
        [stillOnFloor](const std::any&) {
            // The map type is read when the task runs, not when it is queued, so a player who
            // leaves the tower during the delay does not get the window.
            if (stillOnFloor && SceneHelper::s_currentMapType != Map_Type::Tower)
                return;
            UIManager& windows = UIManager::instance();
            // Everything is closed first and the end window opened last; in another order
            // CloseAllUI would take the main view or the end window away again.
            windows.CloseAllUI();
            windows.OpenUI<UIMain>();
            if (UIRootInstrance* root = UIRootInstrance::instance())
                root->ShieldAllUI(true);
            windows.OpenUI<Window>();
        },
        0.5f);
}

}  // namespace

void Processergs2c_tower_fail::process() {
    // Only a floor under way can be failed; a late push after leaving it has nothing to show.
    if (SceneHelper::s_currentMapType != Map_Type::Tower)
        return;
    ShowFloorEnd<UIPurgatoryFail>(true);
}

void Processergs2c_copy_complete::process() {
    // The map's policy picks the route, and there is no default case, so a route other than these
    // three would pass without effect.
    switch (MapTypePolicy::Current().complete) {
        case MapTypePolicy::CompleteRoute::Tower:
            // The floor numbers move on at once, before the delayed window opens. With the current
            // and reached floors both at 5, the win makes the current one 6 and leaves the reached
            // one at 5. The window is asked for with false, so it opens even if the player has
            // left the tower by then.
            EndlessPurgatoryManager::instance().ChallengeSuccess();
            ShowFloorEnd<UIPurgatorySuccess>(false);
            break;
        case MapTypePolicy::CompleteRoute::CopyOver:
            Ui().OnEvent(UIEventEnum::CopyMap_Over);
            break;
        case MapTypePolicy::CompleteRoute::Result:
            // A trace of the war's end, not a failure: at message level, so that a player's
            // error log keeps to what went wrong.
            if (DebugHelper::m_debug)
                DebugHelper::Log(DebugTypeEnum::OtherLog, "Processergs2c_copy_complete");
            Ui().OnEvent(UIEventEnum::ShowResultEffect);
            UIManager::instance().OpenUI<UIChallengeResult>(ePanelShowStyle::Nomal, EUICameraType::Normal);
            Ui().OnEvent(UIEventEnum::ShowChallengeResult);
            NewShaBaKeManager::instance().battleResult = m_ProtoObj->sabac_win();
            break;
    }
}

void Processergs2c_get_privateboss_cd::process() {
    CopyMapManager::instance().SetOpenTime(*m_ProtoObj);
    Ui().OnEvent(UIEventEnum::CopyMap_PersonBoss);
}

void Processergs2c_pre_enter_copy_map::process() {
    const auto& msg = *m_ProtoObj;
    // Only 1 grants the entry; with another result the windows stay open and no map state changes.
    if (msg.ret() != 1)
        return;
    UIManager::instance().CloseAllUI();
    const Copy_infoDef* row = Copy_infoDefManagerInstance::instance().GetDataByID(msg.copy_id());
    // This returns before MapData is touched, so an unknown copy cannot leave a map change half
    // started.
    if (!row) {
        if (DebugHelper::m_debugError)
            DebugHelper::LogError(DebugTypeEnum::OtherLog,
                                  "gs2c_pre_enter_copy_map: no copy " + std::to_string(msg.copy_id()));
        return;
    }
    MapData& map = GameGlobalData::instance().mapData();
    map.m_copyMapConfigID = msg.copy_id();
    // Both flags are assigned on each granted entry rather than only raised, so entering a
    // different copy clears what an earlier one set.
    TianFuBossManager::instance().isLeaveShow = msg.copy_id() == kTalentBossCopy;
    UIShenLianMgr::instance().InFuben = msg.copy_id() == kRefineCopy;
    map.set_m_isChangingMap(true);
    const Engine::Vector3 at = Vector3SCChange::S2C(msg.x(), msg.y(), msg.z());
    // The copy id and the map id are different things: m_copyMapConfigID keeps the id from the
    // message, while m_mapID comes from the copy's row.
    map.m_mapID = row->m_mapID;
    GameGlobalData::instance().playerData().m_info.m_pos = at;
    map.m_nextPos = at;
    // A copy entry is never refused by a change still loading.
    SceneHelper::ReSetPreLoading();
    SceneHelper::ChangeSceneByEnterCopyMap();
}

void Processercgs2c_get_single_boss_award::process() {
    if (DebugHelper::m_debugWarn)
        DebugHelper::LogWarning(DebugTypeEnum::NetWorkLog,
                                "gs2c_get_single_boss_award type " + std::to_string(m_ProtoObj->type()));
}

}  // namespace NetWorkMessage
