#include "guild/GuildRedPacketManager.h"

#include "app/net/MapServer.h"
#include "guild/GuildInfo.h"
#include "protocol/block_29xxx.pb.h"

void GuildRedPacketManager::RequestData() {
    if (GuildInfo::instance().Leagueid == 0)
        return;
    const ProtoNetWorkMessage::c2gs_league_redpacket_records request;
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_league_redpacket_records);
}
