/*
 * Passes each guild boss and guild battlefield message to its own Receive method on the GuildInfo
 * singleton. The registrations name the processer types, and each process() hands over the decoded
 * message by reference. The handlers keep no state and make no decisions, so what a message
 * changes is settled entirely in GuildInfo.
 */
#include "guild/GuildBossProcessers.h"

#include "core/Finder.h"
#include "guild/GuildInfo.h"

// A processer declared in the header needs its own registration line here as well as a process()
// body below.
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_league_guild_server_boss_info);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_league_server_boss_league_info_add);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_league_server_boss_player_info_add);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_league_server_boss_update_damage);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_league_server_boss_update_rate);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_league_guild_server_boss_speedup);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_league_guild_server_boss_slow);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_league_pvp_rank);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_league_pvp_score_update);

namespace NetWorkMessage {

// The inherited m_ProtoObj must be set before process() runs, since this handler and those below
// dereference it directly.
void Processergs2c_league_guild_server_boss_info::process() {
    GuildInfo::instance().ReceiveGuildBossInfo(*m_ProtoObj);
}

void Processergs2c_league_server_boss_league_info_add::process() {
    GuildInfo::instance().ReceiveAddLeague(*m_ProtoObj);
}

void Processergs2c_league_server_boss_player_info_add::process() {
    GuildInfo::instance().ReceiveAddPlayer(*m_ProtoObj);
}

void Processergs2c_league_server_boss_update_damage::process() {
    GuildInfo::instance().ReceiveUpdateServerBossDamage(*m_ProtoObj);
}

void Processergs2c_league_server_boss_update_rate::process() {
    GuildInfo::instance().ReceiveUpdateServerBossRate(*m_ProtoObj);
}

void Processergs2c_league_guild_server_boss_speedup::process() {
    GuildInfo::instance().ReceiveSpeedUp(*m_ProtoObj);
}

void Processergs2c_league_guild_server_boss_slow::process() {
    GuildInfo::instance().ReceiveSlowGuild(*m_ProtoObj);
}

// Battlefield messages go to the same model as the boss messages, through separate methods.
void Processergs2c_league_pvp_rank::process() {
    GuildInfo::instance().ReceiveLeaguePVPRank(*m_ProtoObj);
}

void Processergs2c_league_pvp_score_update::process() {
    GuildInfo::instance().ReceiveLeaguePVPScore(*m_ProtoObj);
}

}  // namespace NetWorkMessage
