#include "guild/GuildInfo.h"

#include <algorithm>

#include "activity/hub/ActivityManager.h"
#include "app/net/MapServer.h"
#include "config/tables/GuildTeamChat.h"
#include "core/DebugHelper.h"
#include "core/GameGlobalData.h"
#include "guild/UIGuild.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "protocol/block_29xxx.pb.h"
#include "protocol/block_31xxx.pb.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "ui/hud/UnlockFunctionManager.h"
#include "world/scene/MapData.h"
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

namespace {

// The activity of that detail type when it is of class T; cached while the manager keeps it.
template <class T>
T* FindActivity(std::weak_ptr<T>& cache, eActivityType type) {
    if (std::shared_ptr<T> known = cache.lock())
        return known.get();
    for (const auto& activity : ActivityManager::instance().data)
        if (activity && activity->type == type) {
            std::shared_ptr<T> found = std::dynamic_pointer_cast<T>(activity);
            cache = found;
            return found.get();
        }
    return nullptr;
}

void EnterActivityMap(const ActivityDataBase* activity) {
    if (!activity) {
        DebugHelper::LogError(DebugTypeEnum::OtherLog, "GuildInfo: the guild activity is not known yet");
        return;
    }
    ProtoNetWorkMessage::c2gs_pre_enter_map_activity request;
    request.set_activity_id(activity->m_id);
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_pre_enter_map_activity);
}

void Tip(std::string text) {
    UIEM::instance().OnEvent(UIEventEnum::NewMessage, std::move(text));
}

}  // namespace

::GuildBossActivityData* GuildInfo::GuildBossActivityData() {
    return FindActivity(m_GuildBossActivityData, eActivityType::GuildBoss);
}

::GuildPVPActivityData* GuildInfo::GuildPVPActivityData() {
    return FindActivity(m_GuildPVPActivityData, eActivityType::GuildPVP);
}

void GuildInfo::EnterGuildBossMap() {
    EnterActivityMap(GuildBossActivityData());
}

void GuildInfo::EnterGuildPVPMap() {
    EnterActivityMap(GuildPVPActivityData());
}

std::int64_t GuildInfo::GuildPVPLimitTime() {
    const ::GuildPVPActivityData* activity = GuildPVPActivityData();
    return activity ? activity->m_endTime - GameHelpers::serverTime() : 0;
}

std::int32_t GuildInfo::EndPVPMapId() {
    if (m_endPVPMapId == 0)
        for (const auto& [id, row] : League_pvpDefManagerInstance::instance().data())
            m_endPVPMapId = std::max(m_endPVPMapId, row.m_map_id);
    return m_endPVPMapId;
}

bool GuildInfo::CheckCanTransToNextMap(bool showTips) {
    if (GuildPVPLimitTime() <= 0) {
        if (showTips)
            Tip(GameHelpers::Language(1011476));
        return false;
    }
    const std::int32_t mapId = GameGlobalData::instance().mapData().m_mapID;
    if (EndPVPMapId() == mapId) {
        if (showTips)
            Tip(GameHelpers::Language(1011151));
        return false;
    }
    const League_pvpDef* next = League_pvpDefManagerInstance::instance().GetDataByID(mapId + 1);
    if (!next) {
        DebugHelper::LogError(DebugTypeEnum::OtherLog,
                              "行会pvp(修罗战场)下一层地图配置没找到" + std::to_string(mapId + 1));
        return false;
    }
    if (m_myPVPInfo.MyLeagueScore >= next->m_points_requirement)
        return true;
    if (showTips)
        Tip(Format(GameHelpers::GetLanguageString(1011491), next->m_points_requirement));
    return false;
}
