/*
 * Keeps the guild's boss ranking and league PVP ranking in step with the server's messages. A full
 * message replaces the stored lists, later ones add or change single entries, and the request
 * methods just send, so state changes when a reply comes in. Listeners learn of changes through
 * Guild_BossInfoChange and Guild_PVPInfoChange, raised after the data is stored. List entries are
 * shared copies of the protobuf messages, so they outlive the message and are edited in place.
 */
#include <algorithm>

#include "core/DebugHelper.h"
#include "core/GameGlobalData.h"
#include "core/WrapInt.h"
#include "guild/GuildInfo.h"
#include "helpers/GameHelpers.h"
#include "net/MapServer.h"
#include "protocol/block_322xx.pb.h"
#include "ui/framework/FloatingText.h"
#include "ui/framework/UIEventManager.h"
#include "world/player/PlayerData.h"

namespace {

void BossChanged() {
    UIEM::instance().OnEvent(UIEventEnum::Guild_BossInfoChange);
}

void PVPChanged() {
    UIEM::instance().OnEvent(UIEventEnum::Guild_PVPInfoChange);
}

using FloatingText::Tip;

}  // namespace

bool server_boss_league_info_mode::IsMyLeague() const {
    return m_info && m_info->league_id() == GuildInfo::instance().GuildId();
}

// For the player's own league this tells whether it is sped up, for another league whether its id
// is in the slowed list. Without a message IsMyLeague is false, so the null check below is reached
// and gives false.
bool server_boss_league_info_mode::HadUpOrSlow() const {
    const GuildInfo& guild = GuildInfo::instance();
    if (IsMyLeague())
        return guild.m_speedUp;
    if (!m_info)
        return false;
    const auto& slowed = guild.m_hadSetLeagueList;
    return std::find(slowed.begin(), slowed.end(), m_info->league_id()) != slowed.end();
}

std::int32_t server_boss_league_info_mode::Damage() const {
    return m_info ? GuildInfo::instance().GetLeagueDamageByID(m_info->league_id()) : 0;
}

void GuildInfo::RequestSpeedUp() {
    const ProtoNetWorkMessage::c2gs_server_boss_speedup request;
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_server_boss_speedup);
}

void GuildInfo::RequestSlowGuild(std::int64_t guildId) {
    ProtoNetWorkMessage::c2gs_server_boss_slow request;
    request.set_league_id(guildId);
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_server_boss_slow);
}

// Sums the listed players on each call and caches nothing, so a new damage value counts at once.
// With players of league 7 at 300 and 200 and one of league 8 at 50, id 7 gives 500, id 8 gives 50
// and id 9 gives 0.
std::int32_t GuildInfo::GetLeagueDamageByID(std::int64_t leagueId) const {
    std::int32_t sum = 0;
    for (const auto& player : m_guildPlayerList)
        if (player && player->league_id() == leagueId)
            sum = WrapAdd(sum, player->damage());
    return sum;
}

void GuildInfo::ClearGuildBossInfo() {
    m_hadSetLeagueList.clear();
    m_guildBossList.clear();
    m_guildPlayerList.clear();
}

void GuildInfo::ReceiveGuildBossInfo(const ProtoNetWorkMessage::gs2c_server_boss_info& msg) {
    // The lists are emptied first because both loops below append; old entries would otherwise
    // stay beside the new ones.
    ClearGuildBossInfo();
    m_hadSetLeagueList.assign(msg.slow_list().begin(), msg.slow_list().end());
    for (const auto& league : msg.league_infos())
        m_guildBossList.emplace_back(std::make_shared<ProtoNetWorkMessage::server_boss_league_info>(league));
    for (const auto& player : msg.player_infos())
        m_guildPlayerList.push_back(std::make_shared<ProtoNetWorkMessage::server_boss_player_info>(player));
    m_speedUp = msg.is_speedup() == 1;
    BossChanged();
}

void GuildInfo::ReceiveAddLeague(const ProtoNetWorkMessage::gs2c_server_boss_league_info_add& msg) {
    const std::int64_t id = msg.league_info().league_id();
    // Keeps league ids unique: one already present is logged and dropped, with its stored data
    // untouched and no event raised.
    for (const auto& league : m_guildBossList)
        if (league.Info() && league.Info()->league_id() == id) {
            DebugHelper::Log(DebugTypeEnum::OtherLog, "工会id重复添加：" + std::to_string(id));
            return;
        }
    m_guildBossList.emplace_back(
        std::make_shared<ProtoNetWorkMessage::server_boss_league_info>(msg.league_info()));
    BossChanged();
}

void GuildInfo::ReceiveAddPlayer(const ProtoNetWorkMessage::gs2c_server_boss_player_info_add& msg) {
    const std::int64_t id = msg.player_info().player_id();
    for (const auto& player : m_guildPlayerList)
        if (player && player->player_id() == id) {
            DebugHelper::Log(DebugTypeEnum::OtherLog, "玩家id重复添加：" + std::to_string(id));
            return;
        }
    m_guildPlayerList.push_back(
        std::make_shared<ProtoNetWorkMessage::server_boss_player_info>(msg.player_info()));
    BossChanged();
}

void GuildInfo::ReceiveUpdateServerBossDamage(
    const ProtoNetWorkMessage::gs2c_server_boss_update_damage& msg) {
    for (const auto& player : m_guildPlayerList)
        if (player && player->player_id() == msg.player_id()) {
            // The value replaces the old one and is not added to it: 300 followed by 450 leaves
            // 450. A player who is not listed changes nothing and raises no event.
            player->set_damage(msg.damage());
            BossChanged();
            return;
        }
}

void GuildInfo::ReceiveUpdateServerBossRate(const ProtoNetWorkMessage::gs2c_server_boss_update_rate& msg) {
    for (auto& league : m_guildBossList)
        if (league.Info() && league.Info()->league_id() == msg.league_id()) {
            league.Info()->set_rate(msg.rate());
            // The rate is held both in the league's entry and in its players' entries, so both are
            // written. If the league is not listed, its players are left alone too.
            for (const auto& player : m_guildPlayerList)
                if (player && player->league_id() == msg.league_id())
                    player->set_rate(msg.rate());
            BossChanged();
            return;
        }
}

void GuildInfo::ReceiveSpeedUp(const ProtoNetWorkMessage::gs2c_server_boss_speedup& msg) {
    const std::int32_t code = msg.ret_code();
    // Codes 0 and 1 both lead to the speed-up here, unlike in ReceiveSlowGuild, where 1 shows a
    // tip. The flag is set only if the own league is in the boss list.
    if (code == 0 || code == 1) {
        for (const auto& league : m_guildBossList)
            if (league.IsMyLeague()) {
                m_speedUp = true;
                break;
            }
    } else if (code == 2) {
        Tip(70143);
    } else if (code == 3) {
        Tip(760014);
    }
    BossChanged();
}

void GuildInfo::ReceiveSlowGuild(const ProtoNetWorkMessage::gs2c_server_boss_slow& msg) {
    switch (msg.ret_code()) {
        case 0:
            for (const auto& league : m_guildBossList)
                if (league.Info() && league.Info()->league_id() == msg.league_id()) {
                    m_hadSetLeagueList.push_back(msg.league_id());
                    // Leaves the loop, not the switch; the break after the loop does that.
                    break;
                }
            break;
        case 1:
            Tip(1011610);
            break;
        case 2:
            Tip(70143);
            break;
        case 3:
            Tip(760014);
            break;
        default:
            break;
    }
    BossChanged();
}

void GuildInfo::ClearGuildPVPInfo() {
    m_PVPLeagueList.clear();
    m_PVPPlayerList.clear();
    m_myPVPInfo.Clear();
}

void GuildInfo::ReceiveLeaguePVPRank(const ProtoNetWorkMessage::gs2c_league_pvp_rank& msg) {
    m_myPVPInfo.MyRank = msg.player_rank();
    m_myPVPInfo.MyLeagueRank = msg.league_rank();
    m_PVPLeagueList.clear();
    m_PVPPlayerList.clear();
    for (const auto& league : msg.league_list())
        m_PVPLeagueList.push_back(std::make_shared<ProtoNetWorkMessage::pvp_league_score_info>(league));
    for (const auto& player : msg.player_list())
        m_PVPPlayerList.push_back(std::make_shared<ProtoNetWorkMessage::pvp_player_score_info>(player));
    PVPChanged();
}

void GuildInfo::ReceiveLeaguePVPScore(const ProtoNetWorkMessage::gs2c_league_pvp_score_update& msg) {
    // Type 1 carries the own league's score, type 2 the own player's. Either goes into m_myPVPInfo
    // and also into the matching list entry, if there is one, so that the two agree. Another type
    // stores nothing but still raises the event.
    if (msg.type() == 1) {
        m_myPVPInfo.MyLeagueScore = msg.score();
        for (const auto& league : m_PVPLeagueList)
            if (league && league->league_id() == GuildId()) {
                league->set_score(msg.score());
                break;
            }
    } else if (msg.type() == 2) {
        m_myPVPInfo.MyScore = msg.score();
        const std::int64_t own = GameGlobalData::instance().playerData().m_info.m_ID;
        for (const auto& player : m_PVPPlayerList)
            if (player && player->player_id() == own) {
                player->set_score(msg.score());
                break;
            }
    }
    PVPChanged();
}
