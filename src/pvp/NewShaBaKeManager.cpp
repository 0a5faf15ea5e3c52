/*
 * Holds the war's client state and turns it into requests, window events and the open notice. A
 * server info message replaces the hosts, applicants and holder's name together and then goes out
 * as a single event. The notice is a flag, hasOpen, that either shows at once or waits until
 * GoToNewShaBaKe runs again. Entering the war needs the activity row, which SetData must have
 * stored first.
 */
#include "pvp/NewShaBaKeManager.h"

#include <algorithm>

#include "config/tables/Activities.h"
#include "core/GameGlobalData.h"
#include "core/states/GameStateMachine.h"
#include "helpers/GameHelpers.h"
#include "items/model/PropData.h"
#include "login/EnterGameSteps.h"
#include "net/MapServer.h"
#include "protocol/block_31xxx.pb.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/UICommonHint.h"
#include "world/scene/MapData.h"

namespace {

constexpr int kOpenNotice = 303000008;

using HintWindow::CloseHint;

bool SameEntries(const std::vector<ProtoNetWorkMessage::newsabac_history>& a,
                 const std::vector<ProtoNetWorkMessage::newsabac_history>& b) {
    // With both end iterators given, lists of different lengths are unequal. Only the time and the
    // guild name count as a difference.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const auto& x, const auto& y) {
        return x.time() == y.time() && x.league_name() == y.league_name();
    });
}

}  // namespace

NewShaBaKeManager::HostInfo::HostInfo(const ProtoNetWorkMessage::castellan_info& c)
    : id(c.id()),
      name(c.name()),
      level(c.level()),
      career(c.career()),
      sex(c.sex()),
      cloth_id(c.cloth_id()),
      wing_id(c.wing_id()),
      wing_view_id(c.wing_view_id()),
      weapon_id(c.weapon_id()),
      weapon_strong_level(c.weapon_strong_level()),
      league_level(c.league_level()) {}

NewShaBaKeManager::NewShaBaKeManager() {
    // The position here is the key in rewardDic, so the order must not change: index 2 is the
    // losing leader. A constant that yields no list leaves an empty entry, so all four keys exist.
    const eConstDefine rows[] = {eConstDefine::ShaBaKeWinLeaderReward, eConstDefine::ShaBaKeWinMemberReward,
                                 eConstDefine::ShaBaKeFailLeaderReward,
                                 eConstDefine::ShaBaKeFailMemberReward};
    for (std::int32_t key = 0; key < 4; ++key)
        rewardDic[key] = GameHelpers::GetPropList(rows[key]).value_or(std::vector<PropData>{});
}

void NewShaBaKeManager::SendApply(std::int32_t type, std::int32_t count) {
    ProtoNetWorkMessage::c2gs_apply_newsabac_war request;
    request.set_type(type);
    request.set_count(count);
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_apply_newsabac_war);
}

void NewShaBaKeManager::SendOpenMsg() {
    const ProtoNetWorkMessage::c2gs_open_newsabac request;
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_open_newsabac);
}

bool NewShaBaKeManager::SortByLeagueLev(const HostInfo& a, const HostInfo& b) {
    // The lowest league_level comes first, and equal levels go by name.
    if (a.league_level != b.league_level)
        return a.league_level < b.league_level;
    return a.name < b.name;
}

void NewShaBaKeManager::Refresh(const ProtoNetWorkMessage::gs2c_newsabac_info& msg) {
    m_currentHost.clear();
    for (const auto& host : msg.host_info())
        m_currentHost.emplace_back(host);
    std::stable_sort(m_currentHost.begin(), m_currentHost.end(), &SortByLeagueLev);
    applyLeagueList.assign(msg.data().begin(), msg.data().end());
    std::stable_sort(applyLeagueList.begin(), applyLeagueList.end(), [](const auto& a, const auto& b) {
        // False sorts before true, so entries with isdefense set go last whatever their count.
        // Entries with num 3 and 5 and a defending one with 9 end up as 5, 3, 9; equal counts put
        // the earlier time first.
        if (a.isdefense() != b.isdefense())
            return a.isdefense() < b.isdefense();
        if (a.num() != b.num())
            return a.num() > b.num();
        return a.time() < b.time();
    });
    hostName = msg.league_name();
    // Sent last, so handlers run when both lists are sorted and hostName is already the new one.
    UIEM::instance().OnEvent(UIEventEnum::RefreshData, m_currentHost, applyLeagueList);
}

void NewShaBaKeManager::OpenApply() {
    UIEM::instance().OnEvent(UIEventEnum::OpenApplyPanel);
}

void NewShaBaKeManager::set_HistoryList(std::vector<ProtoNetWorkMessage::newsabac_history> list) {
    if (SameEntries(list, historyList))
        return;
    historyList = std::move(list);
    // The stored list is kept oldest first. The comparison above sees it in that order, so the
    // same entries arriving in another order are stored and sorted again.
    std::stable_sort(historyList.begin(), historyList.end(),
                     [](const auto& a, const auto& b) { return a.time() < b.time(); });
}

void NewShaBaKeManager::OpenEnterHint() {
    hasOpen = true;
    // mapData is reached only when GameGlobalData exists; without it no map change is assumed.
    const bool changing =
        GameGlobalData::HasInstance() && GameGlobalData::instance().mapData().m_isChangingMap();
    if (!changing && GameStateMachine::instance().IsIn(GameStateEnum::Game_Play))
        GoToNewShaBaKe();
}

void NewShaBaKeManager::GoToNewShaBaKe() {
    if (!hasOpen)
        return;
    // Cleared before the window opens, so a second call does not show the same notice again.
    hasOpen = false;
    UICommonHint* hint =
        UIManager::instance().OpenUI<UICommonHint>(ePanelShowStyle::Nomal, EUICameraType::Normal);
    if (!hint)
        return;
    hint->SetHint(
        HintType::Both | HintType::Text, GameHelpers::Language(kOpenNotice), GameHelpers::Language(70002),
        [] { CloseHint(); }, GameHelpers::Language(70001),
        [] {
            NewShaBaKeManager::instance().EnterMap();
            CloseHint();
        });
}

void NewShaBaKeManager::EnterMap() {
    if (!data)
        return;
    ProtoNetWorkMessage::c2gs_pre_enter_map_activity request;
    request.set_activity_id(data->m_iD);
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_pre_enter_map_activity);
}

// Gives a notice that OpenEnterHint left waiting its chance among the first requests of entering
// the game.
ORRIN_REGISTER {
    EnterGameSteps::FirstRequests().Register("NewShaBaKeManager.GoToNewShaBaKe",
                                             [] { NewShaBaKeManager::instance().GoToNewShaBaKe(); });
}
