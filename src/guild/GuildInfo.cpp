#include "guild/GuildInfo.h"

#include "app/net/MapServer.h"
#include "guild/UIGuild.h"
#include "helpers/GameHelpers.h"
#include "protocol/block_29xxx.pb.h"
#include "ui/framework/UIManager.h"
#include "ui/hud/UnlockFunctionManager.h"
#include "world/units/GamePlayerInfo.h"

void GuildInfo::SendMsgToGetGuildInfo(bool isOpen, std::function<void()> command) {
    if (Leagueid != 0) {
        m_isOpen = isOpen;
        m_command = std::move(command);
        const ProtoNetWorkMessage::c2gs_get_league_info info;
        MapServer::instance().Send(&info, ProtoNetWorkMessage::GameCode::cmd_c2gs_get_league_info);
        return;
    }
    if (!isOpen)
        return;
    ProtoNetWorkMessage::c2gs_get_league_list list;
    list.set_page(1);
    MapServer::instance().Send(&list, ProtoNetWorkMessage::GameCode::cmd_c2gs_get_league_list);
    UIManager::instance().OpenUI<UIGuild>(ePanelShowStyle::Nomal, EUICameraType::Normal);
}

void GuildInfo::SendOpenShabakeMsg() {
    const ProtoNetWorkMessage::c2gs_shabake_war_host host;
    MapServer::instance().Send(&host, ProtoNetWorkMessage::GameCode::cmd_c2gs_shabake_war_host);
}

void GuildInfo::SendMsgGetApplyInfo(std::int32_t page) {
    ProtoNetWorkMessage::c2gs_open_apply_league request;
    request.set_page(page);
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_open_apply_league);
}

bool GuildInfo::GetIsUnLock(bool show) const {
    return UnlockFunctionManager::IsUnlockByFunctionType(Function_Type::Guild_Fun, show) &&
           GameHelpers::playerInfo().m_camp != 0;
}

void GuildInfo::SendOpenCopyLeagueMsg() {
    const ProtoNetWorkMessage::c2gs_open_copy_league copy;
    MapServer::instance().Send(&copy, ProtoNetWorkMessage::GameCode::cmd_c2gs_open_copy_league);
}
