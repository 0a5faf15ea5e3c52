/*
 * Requests the guild list page by page under the current filters and merges each reply into one
 * map keyed by guild id. The pick is kept as an id and looked up in that map when an application
 * is sent, so a pick that is no longer listed sends nothing. Every application reply raises the
 * refresh event, whether or not its guild is still listed.
 */
#include "guild/GuildFindInfoManager.h"

#include "guild/CampManager.h"
#include "helpers/GameHelpers.h"
#include "net/MapServer.h"
#include "net/NetworkHelper.h"
#include "protocol/block_29xxx.pb.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/UICommonHint.h"

GuildFindInfoManager::GuildFindInfoManager() {
    // The callback holds a bare this, so the destructor has to remove it under the same event,
    // owner and null key.
    UIEM::instance().AddEvent<GuildButtonType>(UIEventEnum::Guild_Find_TypeChange, this, nullptr,
                                               [this](GuildButtonType type) { FindTypeChange(type); });
}

GuildFindInfoManager::~GuildFindInfoManager() {
    if (UIEM::HasInstance())
        UIEM::instance().RemoveEvent(UIEventEnum::Guild_Find_TypeChange, this, nullptr);
}

void GuildFindInfoManager::SendGuildFindInfo() {
    // Counts up before sending, so the first request asks for page 1. Until the reply is merged
    // CanAskNextPage fails: 20 guilds over page 3 give 6, not 10.
    ++m_page;
    ProtoNetWorkMessage::c2gs_get_league_list request;
    request.set_page(m_page);
    request.set_camp(m_campShow);
    request.set_type(static_cast<std::int32_t>(m_findType));
    request.set_name(m_findName);
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_get_league_list);
    NetworkHelper::OpenHoldOn();
}

void GuildFindInfoManager::AddGuildInfo(const ProtoNetWorkMessage::gs2c_get_league_list& msg) {
    for (const auto& league : msg.league_list()) {
        GuildFindInfo info;
        info.m_id = league.id();
        info.m_name = league.name();
        info.m_level = league.level();
        info.m_leaderName = league.leader();
        info.m_camp = league.camp();
        info.m_limit = league.limit();
        info.m_count = league.count();
        info.m_maxcount = league.max_count();
        m_findInfo.Set(info.m_id, std::move(info));
    }
}

void GuildFindInfoManager::FindTypeChange(GuildButtonType type) {
    m_findType = type;
    // A picked id survives this, but Selected() returns null until that guild is listed again.
    m_findInfo.Clear();
}

void GuildFindInfoManager::SendJoin() {
    const GuildFindInfo* guild = Selected();
    if (!guild)
        return;
    // Only a guild of the player's own camp gets a request; otherwise a hint opens whose button
    // closes it.
    if (guild->m_camp == CampManager::instance().m_campID) {
        ProtoNetWorkMessage::c2gs_apply_league request;
        request.set_league_id(guild->m_id);
        MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_apply_league);
        return;
    }
    if (UICommonHint* hint =
            UIManager::instance().OpenUI<UICommonHint>(ePanelShowStyle::Nomal, EUICameraType::Normal))
        hint->SetHint(HintType::Center | HintType::Text, GameHelpers::Language(70152), "确定", [] {
            UIManager::instance().CloseUI<UICommonHint>(ePanelShowStyle::Nomal, EUICameraType::Normal);
        });
}

void GuildFindInfoManager::SetGuildJoinState(const ProtoNetWorkMessage::gs2c_apply_league& msg) {
    if (GuildFindInfo* entry = m_findInfo.Find(msg.league_id()))
        entry->m_limit = msg.state();
    UIEM::instance().OnEvent(UIEventEnum::Guild_Find_Ref);
}
