/*
 * Tracks the state of the guild's copies and answers what can be opened or is open. The server's
 * full list replaces m_copyInfo and single updates overwrite one entry; the query methods then
 * match that map, by id, against the league table. State 0 is one that may be opened and state 1
 * an open one. An update also refreshes the guild fund and the kill timer, and raises events and
 * red dots.
 */
#include "config/tables/GuildTeamChat.h"
#include "core/DebugHelper.h"
#include "core/Finder.h"
#include "guild/GuildCopyProcessers.h"
#include "guild/GuildInfo.h"
#include "helpers/GameHelpers.h"
#include "net/MapServer.h"
#include "protocol/block_15xxx.pb.h"
#include "protocol/block_29xxx.pb.h"
#include "ui/framework/UIEventManager.h"
#include "ui/reddot/ZRedDotMgr.h"

ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_open_copy_league);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_copy_league);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_gold_complete_task);

namespace {

using RedDot::ZRedDotEnum;

constexpr std::int32_t kFactionChannel = 4;

}  // namespace

void GuildInfo::SendCopyLeague(std::int32_t id) {
    ProtoNetWorkMessage::c2gs_copy_league request;
    request.set_id(id);
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_copy_league);
    // Remembers which copy this client asked for, so that CopyLeague can tell its own request from
    // another member's. 0 means none is pending.
    m_copyOpenRequested = id;
}

void GuildInfo::SendPreEnterCopyLeague(std::int32_t id) {
    ProtoNetWorkMessage::c2gs_pre_enter_league request;
    request.set_id(id);
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_pre_enter_league);
    // Stays false until CopyLeague receives a positive end time.
    m_isKill = false;
}

void GuildInfo::OpenCopyLeagueMsgRecaver(const ProtoNetWorkMessage::gs2c_open_copy_league& msg) {
    m_copyInfo.clear();
    for (const auto& copy : msg.copys())
        m_copyInfo[copy.id()] = copy.state();
    UIEM::instance().OnEvent(UIEventEnum::Guild_CopyOpen);
    RedDot::ZRedDotMgr::instance().UpdateRedDot({ZRedDotEnum::GuildDonation, ZRedDotEnum::GuildBuild,
                                                 ZRedDotEnum::GuildLevelUp, ZRedDotEnum::GuildCopyFace,
                                                 ZRedDotEnum::Guild});
}

void GuildInfo::CopyLeague(const ProtoNetWorkMessage::gs2c_copy_league& msg) {
    const ProtoNetWorkMessage::league_copy_info& copy = msg.copy();
    m_copyInfo[copy.id()] = copy.state();
    // A fund of -1 leaves the stored amount as it is, while 0 is a real amount and is stored.
    if (msg.fund() != -1)
        m_fund = msg.fund();
    if (msg.end_time() > 0) {
        m_isKill = true;
        m_endtime = msg.end_time();
        UIEM::instance().OnEvent(UIEventEnum::CopyMap_RefreshNumber);
    }
    // Every member's client hears the copy open; only the one that opened it tells the guild, once.
    if (copy.state() == 1 && m_copyOpenRequested != 0 && m_copyOpenRequested == copy.id()) {
        // Cleared before the chat goes out, so a repeated update with state 1 does not announce
        // the copy again.
        m_copyOpenRequested = 0;
        ProtoNetWorkMessage::c2gs_chat chat;
        chat.set_channel_id(kFactionChannel);
        chat.set_msg(GameHelpers::Language(70360));
        MapServer::instance().Send(&chat, ProtoNetWorkMessage::GameCode::cmd_c2gs_chat);
    }
    UIEM::instance().OnEvent<std::int32_t>(UIEventEnum::Guild_CopyUpdateState, copy.id());
    RedDot::ZRedDotMgr::instance().UpdateRedDot({ZRedDotEnum::GuildBuild, ZRedDotEnum::GuildCopyFace});
}

// True if some copy has state 0, a cost within the fund and an id no higher than the guild level.
// Copy 3 at cost 500 passes with fund 500 and level 3, but not with level 2. Copies the server has
// not listed are skipped.
bool GuildInfo::HaveCanOpenCopyFace() const {
    for (const auto& [id, row] : LeagueDefManagerInstance::instance().data()) {
        const auto it = m_copyInfo.find(row.m_id);
        if (it == m_copyInfo.end())
            continue;
        if (it->second == 0 && row.m_copy_needcoin <= m_fund && row.m_id <= m_level)
            return true;
    }
    return false;
}

bool GuildInfo::HaveOpenCopyFace() const {
    for (const auto& [id, row] : LeagueDefManagerInstance::instance().data()) {
        const auto it = m_copyInfo.find(row.m_id);
        if (it != m_copyInfo.end() && it->second == 1)
            return true;
    }
    return false;
}

// Gives the highest id among the open copies, whatever the table's order, or 1 if none is open.
// With copies 1 and 3 open and 2 closed the result is 3.
std::int32_t GuildInfo::GetCurrentCopyFaceIndex() const {
    std::int32_t index = 1;
    for (const auto& [id, row] : LeagueDefManagerInstance::instance().data()) {
        const auto it = m_copyInfo.find(row.m_id);
        if (it != m_copyInfo.end() && it->second == 1 && row.m_id >= index)
            index = row.m_id;
    }
    return index;
}

namespace NetWorkMessage {

void Processergs2c_open_copy_league::process() {
    GuildInfo::instance().OpenCopyLeagueMsgRecaver(*m_ProtoObj);
}

void Processergs2c_copy_league::process() {
    // Protobuf returns a default message for an unset field, so without this check CopyLeague
    // would store a state under the default id.
    if (!m_ProtoObj->has_copy()) {
        DebugHelper::Log(DebugTypeEnum::OtherLog, "gs2c_copy_league without its copy");
        return;
    }
    GuildInfo::instance().CopyLeague(*m_ProtoObj);
}

void Processergs2c_gold_complete_task::process() {
    GuildInfo::instance().GuildTaskGold = m_ProtoObj->gold_num();
}

}  // namespace NetWorkMessage
