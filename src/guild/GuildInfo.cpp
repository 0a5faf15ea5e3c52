/*
 * Keeps the client's record of the player's own guild and answers questions about it. Requests go
 * out through MapServer, and the replies overwrite the record, then raise UI events or update the
 * red dots where a view depends on them. Info and creation replies share FillLeague, while member
 * and applicant replies fill their own maps. The blocks registered between the methods let task,
 * player and unit code read or change the record through hooks, and tie parts of it to the role
 * reset steps.
 */
#include "guild/GuildInfo.h"

#include <algorithm>
#include <cstdint>
#include <exception>

#include "activity/hub/ActivityManager.h"
#include "config/TableHelper.h"
#include "config/tables/CharacterCombat.h"
#include "config/tables/GlobalTunables.h"
#include "config/tables/GuildTeamChat.h"
#include "config/tables/PaymentShops.h"
#include "core/DebugHelper.h"
#include "core/GameGlobalData.h"
#include "core/Hooks.h"
#include "core/WrapInt.h"
#include "guild/CampManager.h"
#include "guild/GuildFindInfoManager.h"
#include "guild/GuildRedPacketManager.h"
#include "guild/UIGuild.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "login/EnterGameSteps.h"
#include "net/MapServer.h"
#include "pay/VIPHelper.h"
#include "platform/FieldCodec.h"
#include "protocol/block_12xxx.pb.h"
#include "protocol/block_29xxx.pb.h"
#include "protocol/block_31xxx.pb.h"
#include "tasks/TaskHooks.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "ui/hud/UnlockFunctionManager.h"
#include "ui/reddot/ZRedDotMgr.h"
#include "world/WorldExitSteps.h"
#include "world/player/PlayerData.h"
#include "world/player/PlayerHooks.h"
#include "world/scene/MapData.h"
#include "world/scene/SceneHelper.h"
#include "world/units/GamePlayerInfo.h"
#include "world/units/UnitHooks.h"

using RedDot::ZRedDotEnum;

namespace {

// Takes the text by value so that a temporary from Language() or Format() is moved along into the
// event.
void Tip(std::string text) {
    UIEM::instance().OnEvent(UIEventEnum::NewMessage, std::move(text));
}

std::int64_t OwnId() {
    return GameGlobalData::instance().playerData().m_info.m_ID;
}

// The level's and the VIP level's donation allowances, or nothing when a row is missing.
std::optional<std::int32_t> DonationAllowance(std::int32_t level) {
    const LeagueDef* league = LeagueDefManagerInstance::instance().GetDataByID(level);
    const VipDef* vip =
        VipDefManagerInstance::instance().GetDataByID(VIPHelper::GetID(GameHelpers::playerData().m_vipLevel));
    if (!league || !vip)
        return std::nullopt;
    // A level row of 5 and a VIP row of 2 allow 7 donations; after 3 of them LeftDonatinTime
    // returns 4.
    return league->m_devote_times + vip->m_donation_guild;
}

}  // namespace

// The lambdas touch GuildInfo only when they are called. Registering therefore does not construct
// it, which matters because its constructor reads the config tables and must wait until they have
// loaded.
ORRIN_REGISTER {
    TaskHooks::InGuild().Set([] { return GuildInfo::instance().m_haveGuild; });
    TaskHooks::ReopenGuild().Set([] { GuildInfo::instance().SendMsgToGetGuildInfo(true, ""); });
}

// Serves members and applicants alike, so both maps hold the same kind of record. The values are
// copied out, so the record outlives the message.
GuildMemberInfo GuildMemberInfo::From(const ProtoNetWorkMessage::league_member& member) {
    GuildMemberInfo info;
    info.m_id = member.id();
    info.m_name = member.name();
    info.m_level = member.level();
    info.m_career = member.career();
    info.m_fight = member.fight();
    info.m_role = member.role();
    info.m_totalDevote = member.total_devote();
    info.m_online = member.online();
    info.m_teamID = member.team_id();
    return info;
}

GuildInfo::GuildInfo() {
    InitGuildBossConstDefine();
}

void GuildInfo::InitGuildBossConstDefine() {
    // Missing rows keep the neutral zeros; the boss panel then offers nothing to buy.
    const auto pair = [](eConstDefine id, std::int32_t& first, std::int32_t& second) {
        const auto list = GameHelpers::GetConstStringList(id);
        // Both items are needed, so a short list counts as missing and changes neither output.
        if (!list || list->size() < 2) {
            DebugHelper::LogError(
                DebugTypeEnum::OtherLog,
                "GuildInfo: constant row " + std::to_string(static_cast<int>(id)) + " is missing");
            return;
        }
        TableHelper::TryParseInt32((*list)[0], first);
        TableHelper::TryParseInt32((*list)[1], second);
    };
    // Each row is a list whose first item belongs to the m_jiaSu fields and whose second belongs
    // to the m_zhiCai fields: a price list of 20 and 30 sets m_jiaSuPrice to 20 and m_zhiCaiPrice
    // to 30.
    pair(eConstDefine::GuildBossBuffPrice, m_jiaSuPrice, m_zhiCaiPrice);
    pair(eConstDefine::GuildBossBuffPercent, m_jiaSuPercent, m_zhiCaiPercent);
    // The buffs start out equal to the percentages, so these copies must follow the pair() calls;
    // before them they would copy zeros.
    m_jiaSuBuff = m_jiaSuPercent;
    m_zhiCaiBuff = m_zhiCaiPercent;
    if (const ConstDefineDef* row = ConstDefineDefManagerInstance::instance().GetDataByID(
            static_cast<std::int32_t>(eConstDefine::GuildBossBuffMin)))
        m_minBuff = row->m_value_int;
}

void GuildInfo::set_Leagueid(std::int64_t id) {
    m_leagueId = id;
    if (id != 0) {
        m_haveGuild = true;
        return;
    }
    // Tests the old m_haveGuild, so it has to run before the flag is cleared: the red packet
    // records are dropped only on the change from having a guild to having none. HasInstance keeps
    // this from creating the manager just to empty it.
    if (m_haveGuild && GuildRedPacketManager::HasInstance())
        GuildRedPacketManager::instance().ClearRecords();
    m_haveGuild = false;
    m_name.clear();
}

void GuildInfo::set_LeagueLevel(std::int32_t level) {
    m_level = level;
    // A level without a row still becomes m_level, but m_WareHouseNum keeps its previous value.
    if (const LeagueDef* row = LeagueDefManagerInstance::instance().GetDataByID(level))
        m_WareHouseNum = row->m_storehouse;
}

bool GuildInfo::CanChangeAnnouncement() {
    // Day 7 is still refused; day 8 is the first that passes.
    return GameHelpers::GetServerOpenDays() > 7;
}

void GuildInfo::set_Announcement(const std::string& text) {
    // The choice is made when the text is stored, not when it is read. A guild text arriving on
    // day 7 is replaced by the standard one, which stays until the next call.
    if (CanChangeAnnouncement() && !text.empty())
        announcement = text;
    else
        announcement = GameHelpers::Language(8208077);
}

void GuildInfo::SendMsgToGetGuildInfo(bool isOpen, const std::string& command) {
    if (m_haveGuild) {
        const ProtoNetWorkMessage::c2gs_get_league_info info;
        MapServer::instance().Send(&info, ProtoNetWorkMessage::GameCode::cmd_c2gs_get_league_info);
        // There is one pending slot, read by InitInfo when the reply comes. A second request
        // before that reply replaces both the open flag and the command.
        IsOpenGuild = isOpen;
        Command = command;
        return;
    }
    if (!isOpen)
        return;
    // This also advances the finder's page counter. The window does not wait for the list, so it
    // can open before the page arrives.
    GuildFindInfoManager::instance().SendGuildFindInfo();
    UIManager::instance().OpenUI<UIGuild>(ePanelShowStyle::CenterScaleBigNomal, EUICameraType::Normal);
}

void GuildInfo::SendMsgGetMemberInfo(std::int32_t page) {
    ProtoNetWorkMessage::c2gs_get_league_member request;
    request.set_page(page);
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_get_league_member);
}

void GuildInfo::SendMsgGetApplyInfo(std::int32_t page) {
    ProtoNetWorkMessage::c2gs_open_apply_league request;
    request.set_page(page);
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_open_apply_league);
}

void GuildInfo::SendOpenShabakeMsg() {
    const ProtoNetWorkMessage::c2gs_shabake_war_host host;
    MapServer::instance().Send(&host, ProtoNetWorkMessage::GameCode::cmd_c2gs_shabake_war_host);
}

void GuildInfo::SendOpenCopyLeagueMsg() {
    const ProtoNetWorkMessage::c2gs_open_copy_league copy;
    MapServer::instance().Send(&copy, ProtoNetWorkMessage::GameCode::cmd_c2gs_open_copy_league);
}

void GuildInfo::FillLeague(const ProtoNetWorkMessage::league_info& league) {
    // Must come before the name is set: an id of 0 makes set_Leagueid clear m_name. The level and
    // the announcement also go through their setters, since those derive the warehouse number and
    // pick the text to show. m_devote and m_guildTaskNum are left to the two callers.
    set_Leagueid(league.league_id());
    m_name = league.name();
    set_LeagueLevel(league.level());
    m_leaderId = league.leader_id();
    m_leaderName = league.leader_name();
    m_camp = league.camp();
    m_count = league.count();
    m_maxCount = league.max_count();
    m_fight = league.fight();
    m_rank = league.rank();
    set_Announcement(league.announcement());
    m_fund = league.fund();
    m_wuzi = league.wuzi();
    m_flag = league.flag();
    m_flagColor = league.flag_color();
    m_badge = league.badge();
    m_badge_color = league.badge_color();
    m_roleDevote = league.role_devote();
    m_roleTotalDevote = league.role_total_devote();
    m_role = league.role();
}

void GuildInfo::InitInfo(const ProtoNetWorkMessage::gs2c_get_league_info& msg) {
    // Reading an absent league would yield a default message with id 0, and FillLeague would then
    // mark the player as having no guild.
    if (!msg.has_league()) {
        DebugHelper::LogError(DebugTypeEnum::OtherLog, "GuildInfo: a guild info reply without its guild");
        return;
    }
    const ProtoNetWorkMessage::league_info& league = msg.league();
    // The exchange limits are taken only here; a creation reply leaves them as they were.
    limit_role = league.exchange_limit().role_class();
    limit_lvl = league.exchange_limit().equip_zhuansheng_lv();
    FillLeague(league);
    GuildRedPacketManager::instance().SetRedPacketCount(league.red_packet());
    // emplace adds the name only when this id is not cached yet, whereas JoinLeague assigns and so
    // replaces an entry.
    m_leagueName.emplace(m_leagueId, m_name);
    m_devote = league.devote();
    m_guildTaskNum = league.guild_task_num();
    UIEM::instance().OnEvent(UIEventEnum::Guild_TaskInfo);
    if (IsOpenGuild) {
        // Consumed here, so that a later reply without a new request opens nothing.
        IsOpenGuild = false;
        const std::string command = std::move(Command);
        // A moved-from string has an unspecified value, so it is emptied explicitly. Doing this
        // before OpenUI means a request made while the window opens keeps its own command.
        Command.clear();
        UIGuild* window = UIManager::instance().OpenUI<UIGuild>(ePanelShowStyle::CenterScaleBigNomal,
                                                                EUICameraType::Normal);
        if (window && !command.empty())
            window->SetCommand(command);
    }
    // Comes after the fields are filled, because checks such as HavCanDonation and HaveCanLevelUp
    // work from m_devote, m_fund and m_level.
    RedDot::ZRedDotMgr::instance().UpdateRedDot({ZRedDotEnum::Guild, ZRedDotEnum::GuildDonation,
                                                 ZRedDotEnum::GuildBuild, ZRedDotEnum::GuildLevelUp,
                                                 ZRedDotEnum::GuildCopyFace, ZRedDotEnum::GuildRedPacket});
}

// Fills the same record as the info reply, but opens no window, leaves a pending open request
// alone and updates no red dots itself.
void GuildInfo::InitInfo(const ProtoNetWorkMessage::gs2c_create_league& msg) {
    if (!msg.has_league()) {
        DebugHelper::LogError(DebugTypeEnum::OtherLog, "GuildInfo: a guild creation reply without its guild");
        return;
    }
    const ProtoNetWorkMessage::league_info& league = msg.league();
    FillLeague(league);
    m_devote = league.devote();
    m_guildTaskNum = league.guild_task_num();
    m_leagueName.emplace(m_leagueId, m_name);
    GuildRedPacketManager::instance().SetRedPacketCount(league.red_packet());
}

void GuildInfo::SetMemberInfo(const ProtoNetWorkMessage::gs2c_get_league_member& msg) {
    // The reply replaces the whole list, so a member it does not name is gone afterwards.
    m_memberInfo.Clear();
    const std::int64_t own = OwnId();
    for (const auto& member : msg.members()) {
        m_memberInfo.Set(member.id(), GuildMemberInfo::From(member));
        // The player's own entry also refreshes m_role, which checkLeagueLeader reads. If the
        // reply does not contain the player, the role stays as it was.
        if (member.id() == own)
            m_role = member.role();
    }
    m_count = msg.members_size();
    UIEM::instance().OnEvent(UIEventEnum::Guild_Ref_Member);
}

void GuildInfo::SetApplyInfo(const ProtoNetWorkMessage::gs2c_open_apply_league& msg) {
    // Replaces all applicants, while setApplyInfo2 puts in a single one and keeps the others.
    m_applyInfo.Clear();
    for (const auto& apply : msg.applys())
        m_applyInfo.Set(apply.id(), GuildMemberInfo::From(apply));
    RedDot::ZRedDotMgr::instance().UpdateRedDot(
        {ZRedDotEnum::GuildMember, ZRedDotEnum::GuildMemberApplyBtn, ZRedDotEnum::GuildBuild});
}

void GuildInfo::setApplyInfo2(const ProtoNetWorkMessage::league_member& apply) {
    m_applyInfo.Set(apply.id(), GuildMemberInfo::From(apply));
    RedDot::ZRedDotMgr::instance().UpdateRedDot(
        {ZRedDotEnum::GuildMember, ZRedDotEnum::GuildMemberApplyBtn, ZRedDotEnum::GuildBuild});
}

void GuildInfo::SetChangeLeader(const ProtoNetWorkMessage::gs2c_change_leader_league& msg) {
    // Either member may be absent from the loaded list, in which case only the leader fields and
    // the player's own role change. The old leader falls to the bottom rank, not to the one below
    // leader.
    if (GuildMemberInfo* leader = m_memberInfo.Find(msg.new_leader_id()))
        leader->m_role = static_cast<std::int32_t>(League_Role::leader);
    if (GuildMemberInfo* old = m_memberInfo.Find(msg.old_leader_id()))
        old->m_role = static_cast<std::int32_t>(League_Role::bottom);
    m_leaderId = msg.new_leader_id();
    m_leaderName = msg.new_leader_name();
    // m_role is stored apart from the member list, so it has to be changed here too; otherwise
    // checkLeagueLeader would go on answering from the old role.
    const std::int64_t own = OwnId();
    if (own == msg.new_leader_id())
        m_role = static_cast<std::int32_t>(League_Role::leader);
    else if (own == msg.old_leader_id())
        m_role = static_cast<std::int32_t>(League_Role::bottom);
    UIEM::instance().OnEvent(UIEventEnum::Guild_Ref_Member);
}

void GuildInfo::RemoveMember(std::int64_t id) {
    // The refresh event is raised only when Remove reports that something was removed.
    if (m_memberInfo.Remove(id))
        UIEM::instance().OnEvent(UIEventEnum::Guild_Ref_Member);
}

void GuildInfo::JoinLeague(const ProtoNetWorkMessage::gs2c_agree_join_league& msg) {
    // Only caches the guild's name for GetLeagueName; the player's own guild id is not changed
    // here.
    m_leagueName[msg.league_id()] = msg.league_name();
}

void GuildInfo::Clear() {
    m_memberInfo.Clear();
    ClearGuildPVPInfo();
    ClearGuildBossInfo();
}

bool GuildInfo::CheckCanDissolveOrExitGuildOrKickOut() const {
    // Map types not listed are allowed, so a new guild battle map has to be added to these cases
    // to be refused.
    switch (SceneHelper::s_currentMapType) {
        case Map_Type::SandCityWar:
        case Map_Type::NewShaBaKe:
        case Map_Type::GuildBoss:
        case Map_Type::GuildPVP:
            Tip(GameHelpers::Language(1011478));
            return false;
        default:
            return true;
    }
}

bool GuildInfo::GetIsUnLock(bool show) const {
    // The unlock check comes first and is handed show, so a locked function never reaches the camp
    // notice. A camp id of 0 means that no camp has been chosen.
    if (!UnlockFunctionManager::IsUnlockByFunctionType(Function_Type::Guild_Fun, show))
        return false;
    if (CampManager::instance().m_campID != 0)
        return true;
    if (show)
        Tip(GameHelpers::Language(70180));
    return false;
}

std::optional<GuildInfo::GuildFlagInfo> GuildInfo::GetGuildFlag() {
    // Raises the stored flag itself to 1, not just a local copy, which is why this method is not
    // const. Flags count from 1, so the lists below are indexed with m_flag - 1.
    if (m_flag < 1)
        m_flag = 1;
    // One constant row supplies both parts: its string holds the model names separated by
    // semicolons, and its list holds one bonus entry per flag.
    const std::string models = GameHelpers::GetConstString(eConstDefine::GuildFlag);
    const std::vector<std::string> bonuses =
        GameHelpers::GetConstStringList(eConstDefine::GuildFlag).value_or(std::vector<std::string>{});
    // The pieces are views into models, so that string must stay alive while they are used; the
    // chosen name is copied into the result.
    const std::vector<std::string_view> modelList = Engine::text::Split(models, ';');
    GuildFlagInfo info;
    info.flagId = m_flag;
    // A flag beyond the model list leaves flagModel empty, and the title and bonuses can still be
    // shown.
    if (static_cast<std::size_t>(m_flag) <= modelList.size())
        info.flagModel = std::string(modelList[static_cast<std::size_t>(m_flag) - 1]);
    // Without a bonus entry for this flag there is no result at all, and GuildFlag::OnShow logs an
    // error and draws nothing.
    if (bonuses.size() < static_cast<std::size_t>(m_flag))
        return std::nullopt;
    const std::vector<std::string_view> entry =
        Engine::text::Split(bonuses[static_cast<std::size_t>(m_flag) - 1], ',');
    std::int32_t buffId = 0;
    // The second item of the entry is the buff id: an entry of "1,205" looks up buff 205. If the
    // id or its row cannot be read, the flag is returned without bonus lines.
    if (entry.size() < 2 || !TableHelper::TryParseInt32(entry[1], buffId))
        return info;
    const BuffDef* buff = BuffDefManagerInstance::instance().GetDataByID(buffId);
    if (!buff)
        return info;
    const std::vector<std::string_view> types = Engine::text::Split(buff->m_type.view(), ';');
    const std::vector<std::string_view> powers = Engine::text::Split(buff->m_power.view(), ';');
    // Types and powers are paired by position and the shorter list decides: types "1;2;3" with
    // powers "10;20" give two lines.
    for (std::size_t i = 0; i < types.size() && i < powers.size(); ++i) {
        std::int32_t type = 0;
        TableHelper::TryParseInt32(types[i], type);
        info.attribute.push_back(Format("{0}:{1}", GameHelpers::GetBuffTypeStr(static_cast<eBuffType>(type)),
                                        std::string(powers[i])));
    }
    return info;
}

std::int32_t GuildInfo::LeftDonatinTime() const {
    if (!m_haveGuild)
        return 0;
    const std::optional<std::int32_t> total = DonationAllowance(m_level);
    // Clamped because the allowance can be smaller than the donations already counted: 5 allowed
    // and 6 made gives 0, not -1. A missing table row also gives 0.
    return total ? std::max(0, *total - m_devote) : 0;
}

std::int32_t GuildInfo::GetDonationTimesTotal() const {
    if (!m_haveGuild)
        return 0;
    // A failure while reading the tables is logged and counts as no donations, so it does not
    // reach the caller.
    try {
        return DonationAllowance(m_level).value_or(0);
    } catch (const std::exception& e) {
        DebugHelper::LogError(DebugTypeEnum::OtherLog, std::string("GetDonationTimesTotal: ") + e.what());
        return 0;
    }
}

bool GuildInfo::HavCanDonation() const {
    if (!m_haveGuild)
        return false;
    try {
        return LeftDonatinTime() > 0;
    } catch (const std::exception& e) {
        DebugHelper::LogError(DebugTypeEnum::OtherLog, std::string("HavCanDonation: ") + e.what());
        return false;
    }
}

bool GuildInfo::HaveCanLevelUp() const {
    // The bound keeps m_level + 1 from overflowing. A missing next row means the top level has
    // been reached, so no fund is enough.
    const LeagueDef* next =
        m_level < INT32_MAX ? LeagueDefManagerInstance::instance().GetDataByID(m_level + 1) : nullptr;
    const LeagueDef* current = LeagueDefManagerInstance::instance().GetDataByID(m_level);
    // Exactly the required fund is enough: a cost of 1000 passes with 1000. The player's role
    // plays no part in this check.
    return next && current && m_fund >= current->m_level_up_fund;
}

namespace {

// The activity of that detail type when it is of class T; cached while the manager keeps it.
template <class T>
T* FindActivity(std::weak_ptr<T>& cache, eActivityType type) {
    // The shared pointer is released on return and the caller gets a bare pointer, which stays
    // valid only while the activity manager keeps the activity. Fetch it anew for each use instead
    // of storing it.
    if (std::shared_ptr<T> known = cache.lock())
        return known.get();
    for (const auto& activity : ActivityManager::instance().data)
        if (activity && activity->type == type) {
            // The first activity of the type decides. If it is not a T, the cast gives null, the
            // cache stays empty and the next call searches again.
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

}  // namespace

::GuildBossActivityData* GuildInfo::GuildBossActivityData() {
    // Inside the class this method's name hides the type of the same name, so the type is written
    // with a leading :: wherever it is meant.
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
    // Here 0 stands for not worked out yet. The highest map id in the table is taken as the last
    // layer, so rows for maps 301, 302 and 303 give 303, which is then kept for later calls. An
    // empty table is walked again each time.
    if (m_endPVPMapId == 0)
        for (const auto& [id, row] : League_pvpDefManagerInstance::instance().data())
            m_endPVPMapId = std::max(m_endPVPMapId, row.m_map_id);
    return m_endPVPMapId;
}

bool GuildInfo::CheckCanTransToNextMap(bool showTips) {
    // One test covers both a finished battlefield and an unknown activity, since the latter yields
    // 0. An end time of 5000 passes at server time 4940 with 60 seconds left and is refused from
    // 5000 on.
    if (GuildPVPLimitTime() <= 0) {
        if (showTips)
            Tip(GameHelpers::Language(1011476));
        return false;
    }
    const std::int32_t mapId = GameGlobalData::instance().mapData().m_mapID;
    // Has to precede the lookup below: the last layer has no successor, and the player would get a
    // logged config error instead of the notice.
    if (EndPVPMapId() == mapId) {
        if (showTips)
            Tip(GameHelpers::Language(1011151));
        return false;
    }
    // The next layer's row is found under the current map id plus one, so layers need consecutive
    // ids: from map 301 it reads row 302. A gap is logged and refused without a notice, even with
    // showTips.
    const League_pvpDef* next = League_pvpDefManagerInstance::instance().GetDataByID(StepUp(mapId));
    if (!next) {
        DebugHelper::LogError(DebugTypeEnum::OtherLog,
                              "行会pvp(修罗战场)下一层地图配置没找到" + std::to_string(mapId + 1));
        return false;
    }
    // Reaching the requirement exactly is enough: 100 points pass a requirement of 100.
    if (m_myPVPInfo.MyLeagueScore >= next->m_points_requirement)
        return true;
    if (showTips)
        Tip(Format(GameHelpers::GetLanguageString(1011491), next->m_points_requirement));
    return false;
}

ORRIN_REGISTER {
    EnterGameSteps::RoleReset().Register("GuildInfo.Clear", [] { GuildInfo::instance().Clear(); });
    WorldExitSteps::RoleReset().Register("GuildInfo.m_copyInfo", [] {
        // Leaving the world drops only the copy records and does not create GuildInfo for it. The
        // step registered above for entering the game goes through instance() and clears the
        // members and standings.
        if (GuildInfo::HasInstance())
            GuildInfo::instance().m_copyInfo.clear();
    });
}

// The contribution hooks read and write m_roleDevote, the amount the player can spend, not the
// donation count in m_devote. A property message goes through set_Leagueid, so an id of 0 also
// clears the guild name.
ORRIN_REGISTER {
    PlayerHooks::OwnLeagueId().Set([] { return GuildInfo::instance().Leagueid(); });
    PlayerHooks::LeagueDevote().Set([] { return GuildInfo::instance().m_roleDevote; });
    PlayerHooks::SetLeagueDevote().Set(
        [](std::int32_t value) { GuildInfo::instance().m_roleDevote = value; });
    PlayerHooks::PropertyLeague().Set(
        [](const PlayerHooks::Property& msg) { GuildInfo::instance().set_Leagueid(msg.league_id()); });
}

ORRIN_REGISTER {
    UnitHooks::OwnStateChanged().Set(UnitProperty::CopyMapDamage, [](std::int64_t value) {
        GuildInfo::instance().m_currentDamage = static_cast<std::int32_t>(value);
    });
    // Another unit's league is named only once the guild record exists; the own always makes it.
    UnitHooks::LeagueChanged().Set([](std::int64_t id, bool own) {
        GuildInfo* guild = GuildInfo::HasInstance() || own ? &GuildInfo::instance() : nullptr;
        if (!guild)
            return std::string();
        if (own) {
            if (id > 0)
                guild->SendMsgToGetGuildInfo(false, "");
            guild->set_Leagueid(id);
        }
        // Looked up only after the own id has been set, because set_Leagueid(0) clears m_name. If
        // the id is not cached, the own guild's name becomes empty until FillLeague writes it
        // again.
        std::string name = guild->GetLeagueName(id);
        if (own) {
            guild->m_name = name;
            RedDot::ZRedDotMgr::instance().UpdateRedDot(
                {ZRedDotEnum::GuildDonation, ZRedDotEnum::GuildBuild});
        }
        return name;
    });
    UnitHooks::InOwnGuild().Set([](std::int64_t id) {
        const GuildInfo& guild = GuildInfo::instance();
        // Answers from the member list as last loaded, so a guildmate is not recognised before the
        // first member reply or after Clear(). The m_haveGuild test is needed because leaving a
        // guild through set_Leagueid(0) keeps the old list.
        return guild.m_haveGuild && guild.GetMember(id) != nullptr;
    });
}
