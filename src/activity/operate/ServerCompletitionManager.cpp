/*
 * Holds the open-server competition entries and answers which kinds are running and which have
 * something to claim. The data is requested through the enter-game steps, and InitData stores the
 * server's message, then tells listeners and red dots. A claim goes out through SendUpdateData and
 * is settled by UpdateData, which changes the stored entry before running the caller's callback.
 * The queries compare with the server time at the moment of the call, so their answers can change
 * without new data.
 */
#include "activity/operate/ServerCompletitionManager.h"

#include <algorithm>
#include <cstdio>

#include "activity/hub/ZRedDotRewardActivityReminder.h"
#include "activity/operate/OperateTexts.h"
#include "config/tables/WingsTitlesFashion.h"
#include "core/WrapInt.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "login/EnterGameSteps.h"
#include "net/MapServer.h"
#include "ui/framework/UIEventManager.h"
#include "ui/reddot/ZRedDotMgr.h"
#include "world/player/PlayerData.h"

using RedDot::ZRedDotEnum;
using RedDot::ZRedDotMgr;

void ServerCompletitionManager::RequestOpenServerData() {
    const ProtoNetWorkMessage::c2gs_people_boss boss;
    MapServer::instance().Send(&boss, ProtoNetWorkMessage::GameCode::cmd_c2gs_people_boss);
    const ProtoNetWorkMessage::c2gs_openserver_activity activity;
    MapServer::instance().Send(&activity, ProtoNetWorkMessage::GameCode::cmd_c2gs_openserver_activity);
}

void ServerCompletitionManager::UpdateOpenServerReminder() {
    // The cast yields null if the node is absent or of another type, and the update is then
    // skipped.
    if (auto* node = dynamic_cast<RedDot::ZRedDotOpenServerActReminder*>(
            ZRedDotMgr::instance().GetRedDot(ZRedDotEnum::OpenServerActivityReminder)))
        node->UpdateReminder();
}

void ServerCompletitionManager::InitData(const ProtoNetWorkMessage::gs2c_openserver_activity& msg) {
    // Replaces the whole list, so pointers and references to earlier entries become invalid, and
    // claim marks set locally give way to the server's states.
    m_ServerCompletitionList.assign(msg.data().begin(), msg.data().end());
    std::stable_sort(m_ServerCompletitionList.begin(), m_ServerCompletitionList.end(),
                     [](const Entry& a, const Entry& b) { return a.start_time() < b.start_time(); });
    starttime = msg.open_time();
    // Added in 64 bits so that the sum itself cannot overflow, then narrowed to the 32-bit field:
    // opening at 1000 with a duration of 600 ends at 1600.
    endtime = static_cast<std::int32_t>(static_cast<std::int64_t>(msg.open_time()) + msg.dur_time());
    m_StartTime = GameHelpers::GetDateTime(starttime);
    m_EndTime = GameHelpers::GetDateTime(endtime);
    // Raised after the list and times are stored, so that a listener reading the manager gets the
    // new data.
    UIEM::instance().OnEvent(UIEventEnum::GetOpenServerData);
    UpdateOpenServerReminder();
    ZRedDotMgr::instance().UpdateRedDot(std::vector<ZRedDotEnum>{
        ZRedDotEnum::ServerCompletitionReminderLevel, ZRedDotEnum::ServerCompletitionReminderBattle,
        ZRedDotEnum::ServerCompletitionReminderWing, ZRedDotEnum::ServerCompletitionReminderMedal,
        ZRedDotEnum::ServerCompletitionReminderEndLess, ZRedDotEnum::OpenServerActivityReminder,
        ZRedDotEnum::OpenServerBiPinReminder});
    UIEM::instance().OnEvent(UIEventEnum::OpenServerAllActivityReminder);
}

// Both ends are excluded: with a start of 100 and an end of 200, the activity is open from 101 to
// 199.
bool ServerCompletitionManager::GetActivityIsOpen() const {
    const std::int64_t now = GameHelpers::serverTime();
    return starttime < now && now < endtime;
}

// Returns copies in start-time order. A caller may sort them freely, but has to ask again to see a
// later claim.
std::vector<ServerCompletitionManager::Entry> ServerCompletitionManager::GetDataList(
    std::int32_t kind) const {
    const std::int64_t now = GameHelpers::serverTime();
    std::vector<Entry> list;
    for (const Entry& entry : m_ServerCompletitionList)
        if (entry.type() == kind && IsRunning(entry, now))
            list.push_back(entry);
    return list;
}

OrderedMap<std::int32_t, std::string> ServerCompletitionManager::GetDataType() const {
    const std::int64_t now = GameHelpers::serverTime();
    OrderedMap<std::int32_t, std::string> kinds;
    // Several running entries of a kind give one item. Kinds outside 1 to 8 are still listed, with
    // an empty text.
    for (const Entry& entry : m_ServerCompletitionList)
        if (IsRunning(entry, now) && !kinds.ContainsKey(entry.type()))
            kinds.Set(entry.type(), GetServerCompletitionDes(entry.type()));
    return kinds;
}

std::string ServerCompletitionManager::GetServerCompletitionDes(std::int32_t kind) {
    // Kind 1 maps to text 301200006 and kind 8 to 301200013. The range cannot simply be extended:
    // 9 would give 301200014, which the page uses for the player's progress in kind 1.
    if (kind >= 1 && kind <= 8)
        return GameHelpers::Language(301200005 + kind);
    return {};
}

bool ServerCompletitionManager::GetServerCompletitionStateByType(std::int32_t type) const {
    const std::int64_t now = GameHelpers::serverTime();
    for (const Entry& entry : m_ServerCompletitionList)
        if (entry.type() == type && entry.isfinish() == 1 && IsRunning(entry, now))
            return true;
    return false;
}

bool ServerCompletitionManager::GetServerCompletitionState() const {
    const std::int64_t now = GameHelpers::serverTime();
    for (const Entry& entry : m_ServerCompletitionList)
        if (entry.isfinish() == 1 && IsRunning(entry, now))
            return true;
    return false;
}

// Looks just at the kinds in needCheckType, whereas GetServerCompletitionState considers entries
// of every kind.
bool ServerCompletitionManager::HaveOpenServerCompetitionActivity() const {
    for (std::int32_t type : needCheckType)
        if (GetServerCompletitionStateByType(type))
            return true;
    return false;
}

void ServerCompletitionManager::SendUpdateData(std::int32_t id, std::function<void()> callBack) {
    // The reply handler is given a result code but no id, so the id and callback are stored before
    // sending. A further call replaces both.
    mCallBack = std::move(callBack);
    m_selectid = id;
    ProtoNetWorkMessage::c2gs_complete_server_competition request;
    request.set_id(id);
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_complete_server_competition);
}

void ServerCompletitionManager::UpdateData(std::int32_t ret_code) {
    // On failure the entry and the stored callback are left untouched, and the player gets a
    // message.
    if (ret_code != 0) {
        UIEM::instance().OnEvent(UIEventEnum::NewMessage, GameHelpers::Language(1011200));
        return;
    }
    Entry* found = nullptr;
    for (Entry& entry : m_ServerCompletitionList)
        if (entry.id() == m_selectid) {
            found = &entry;
            break;
        }
    std::int32_t kind = 0;
    if (found) {
        // The change has to come before the callback, because the page's Refresh reads this list
        // again. kind is copied out as well, so that found is not needed after the callback, which
        // might cause the list to be refilled.
        found->set_isfinish(2);
        found->set_num(StepDown(found->num()));
        kind = found->type();
    }
    if (mCallBack) {
        // Runs a copy, since the callback may start another claim and so assign mCallBack while it
        // is still executing.
        const auto callBack = mCallBack;
        callBack();
    }
    UpdateOpenServerReminder();
    // Relies on five consecutive enum values starting at the Level reminder, in kind order: kind 3
    // gives Level + 2. Kinds 6 to 8, and 0 for an entry that was not found, have no dot of their
    // own here.
    if (kind >= 1 && kind <= 5)
        ZRedDotMgr::instance().UpdateRedDot(static_cast<ZRedDotEnum>(
            static_cast<int>(ZRedDotEnum::ServerCompletitionReminderLevel) + kind - 1));
    ZRedDotMgr::instance().UpdateRedDot(std::vector<ZRedDotEnum>{ZRedDotEnum::OpenServerActivityReminder,
                                                                 ZRedDotEnum::OpenServerBiPinReminder});
    UIEM::instance().OnEvent(UIEventEnum::OpenServerAllActivityReminder);
}

std::string ServerCompletitionManager::GetName() {
    return GameHelpers::Language(301200004);
}

std::string ServerCompletitionManager::GetDes() {
    return GameHelpers::Language(301200005);
}

std::string ServerCompletitionManager::GetTime() const {
    const std::string format = GameHelpers::Language(1013258);
    return Format("{0} - {1}", OperateTexts::FormatDateTime(m_StartTime, format),
                  OperateTexts::FormatDateTime(m_EndTime, format));
}

std::string ServerCompletitionManager::GetdataTime(std::int32_t start, std::int32_t end) {
    const std::string format = GameHelpers::Language(1013258);
    return Format("{0} - {1}", OperateTexts::FormatDateTime(GameHelpers::GetDateTime(start), format),
                  OperateTexts::FormatDateTime(GameHelpers::GetDateTime(end), format));
}

// Outputs are cleared first, so a failed lookup gives an empty name and level 0. wingLv must be
// from 0 to 99: for 5, rows with ids 105 and 205 both qualify by remainder, and the player's
// career decides between them.
void ServerCompletitionManager::GetWingInfo(std::int32_t wingLv, std::string& name, std::int32_t& lv) {
    name.clear();
    lv = 0;
    const std::int32_t career = GameHelpers::playerInfo().m_career;
    for (const auto& [id, row] : WingDefManagerInstance::instance().data())
        if (row.m_id % 100 == wingLv && row.m_career == career) {
            name = GameHelpers::Language(row.m_name);
            lv = row.m_level;
            return;
        }
}

ORRIN_REGISTER {
    EnterGameSteps::FirstRequests().Register("ServerCompletitionManager.RequestOpenServerData", [] {
        // The instance is fetched when the step runs, not when it is registered.
        ServerCompletitionManager::instance().RequestOpenServerData();
    });
}
