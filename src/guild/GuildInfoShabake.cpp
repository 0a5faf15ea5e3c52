/*
 * Handles the guild's part in the Shabake war: the host's data, the list of applicants, the
 * application itself and four awards. Requests just send; the handlers at the end pass replies to
 * GuildInfo, which stores them and then raises events or updates red dots. A state change from the
 * server also triggers SendOpenShabakeMsg, so the details are asked for again. The four award
 * fields drive the red mark: 1 makes it show, and a successful claim sets 2.
 */
#include "core/Finder.h"
#include "guild/GuildInfo.h"
#include "guild/GuildShabakeProcessers.h"
#include "helpers/GameHelpers.h"
#include "net/MapServer.h"
#include "protocol/block_29xxx.pb.h"
#include "pvp/SandCityManager.h"
#include "ui/framework/FloatingText.h"
#include "ui/framework/UIEventManager.h"
#include "ui/reddot/ZRedDotMgr.h"

ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_shabake_war_host);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_shabake_state_change);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_shabake_war_apply_list);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_apply_shabake_war);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_get_shabake_war_award);

namespace {

using RedDot::ZRedDotEnum;

void ShabakeDots() {
    RedDot::ZRedDotMgr& dots = RedDot::ZRedDotMgr::instance();
    dots.UpdateRedDot(ZRedDotEnum::GuildShabake);
    dots.UpdateRedDot(ZRedDotEnum::GuildShabakePaper);
}

using FloatingText::Tip;

}  // namespace

void GuildInfo::SendShabakeApplyListMsg() {
    const ProtoNetWorkMessage::c2gs_shabake_war_apply_list request;
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_shabake_war_apply_list);
}

void GuildInfo::SendApplyShabakeMsg() {
    const ProtoNetWorkMessage::c2gs_apply_shabake_war request;
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_apply_shabake_war);
}

void GuildInfo::SendGetShabakeAward(std::int32_t type) {
    ProtoNetWorkMessage::c2gs_get_shabake_war_award request;
    request.set_type(type);
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_get_shabake_war_award);
}

void GuildInfo::GetOpenShabakeMsg(const ProtoNetWorkMessage::gs2c_shabake_war_host& msg) {
    host_player_name = msg.host_player_name();
    host_league_name = msg.host_league_name();
    m_HostType = msg.self_position();
    host_player_award = msg.host_player_award();
    winer_award = msg.winer_award();
    loser_award = msg.loser_award();
    host_league_daily_award = msg.host_league_daily_award();
    m_ApplyState = 1;
    m_ActivityState = msg.activity_state();
    war_round_type = msg.war_round();
    ++m_hostReplies;
    // By now the fields above hold the new values, so whoever reacts to the event or the red dots
    // reads current data. An activity state of 0 raises no label event.
    if (m_ActivityState != 0)
        UIEM::instance().OnEvent<std::int32_t>(UIEventEnum::Guild_ShabakeChangeLabel, 2);
    ShabakeDots();
}

void GuildInfo::ChangeSandWarState(std::int32_t activityState) {
    m_ActivityState = activityState;
    SendOpenShabakeMsg();
}

void GuildInfo::GetShabakeApplyListMsg(const ProtoNetWorkMessage::gs2c_shabake_war_apply_list& msg) {
    // The list is rebuilt from copies of the entries, so it stays valid after the message is gone.
    // No event is raised here; m_RefApplyList marks that a list has arrived.
    m_ShabakeApplyList.clear();
    m_RefApplyList = true;
    for (const auto& league : msg.apply_list())
        m_ShabakeApplyList.push_back(std::make_shared<ProtoNetWorkMessage::shabake_war_league_info>(league));
}

void GuildInfo::GetShabakeAwardRecard(const ProtoNetWorkMessage::gs2c_get_shabake_war_award& msg) {
    // A refused claim changes nothing and shows no tip, so the award keeps its state.
    if (msg.ret_code() != 0)
        return;
    std::int32_t* award = nullptr;
    switch (msg.type()) {
        case 1:
            award = &host_player_award;
            break;
        case 2:
            award = &winer_award;
            break;
        case 3:
            award = &loser_award;
            break;
        case 4:
            award = &host_league_daily_award;
            break;
        default:
            break;
    }
    // The pointer stays null for a type outside 1 to 4; then no award changes, though the tip, the
    // event and the red dot still follow. The value 2 takes the award out of the test for 1 in
    // HavCanApplyShabake.
    if (award)
        *award = 2;
    Tip(70390);
    UIEM::instance().OnEvent(UIEventEnum::Guild_ShabakeOpen);
    RedDot::ZRedDotMgr::instance().UpdateRedDot(ZRedDotEnum::GuildShabakePaper);
}

// Besides returning the answer it records it in isShowCanApplyRed, which is reset first so that
// the early returns with false leave no old mark. Without a guild the answer is false even if an
// award stands at 1.
bool GuildInfo::HavCanApplyShabake() const {
    isShowCanApplyRed = false;
    if (!m_haveGuild)
        return false;
    const std::int64_t now = GameHelpers::DTServerTime().milliseconds();
    const SandCityManager& sand = SandCityManager::instance();
    // Both ends of the time window are exclusive. With start 1000 and end 5000, a server time of
    // 3000 gives -2000 and 2000 and passes; at 5000 the second difference is 0 and fails. The
    // activity state must be 2 as well.
    if (sand.sandcityStartTime.milliseconds() - now < 0 && sand.sandcityEndTime.milliseconds() - now > 0 &&
        m_ActivityState == 2) {
        isShowCanApplyRed = true;
        return true;
    }
    // One award in state 1 is enough, whether or not the war is running.
    for (std::int32_t state : {host_player_award, winer_award, loser_award, host_league_daily_award})
        if (state == 1) {
            isShowCanApplyRed = true;
            return true;
        }
    return false;
}

namespace NetWorkMessage {

void Processergs2c_shabake_war_host::process() {
    GuildInfo::instance().GetOpenShabakeMsg(*m_ProtoObj);
}

void Processergs2c_shabake_state_change::process() {
    GuildInfo::instance().ChangeSandWarState(m_ProtoObj->activity_state());
}

void Processergs2c_shabake_war_apply_list::process() {
    GuildInfo::instance().GetShabakeApplyListMsg(*m_ProtoObj);
}

void Processergs2c_apply_shabake_war::process() {
    // Code 0 alone changes the stored state. The others just choose a text, and codes without
    // their own case share the last one.
    switch (m_ProtoObj->ret_code()) {
        case 0:
            Tip(70386);
            GuildInfo::instance().m_ApplyState = 1;
            ShabakeDots();
            UIEM::instance().OnEvent<std::int32_t>(UIEventEnum::Guild_ShabakeChangeLabel, 1);
            break;
        case 1:
            Tip(70387);
            break;
        case 5:
            Tip(70388);
            break;
        case 7:
            Tip(302400003);
            break;
        default:
            Tip(70389);
            break;
    }
}

void Processergs2c_get_shabake_war_award::process() {
    GuildInfo::instance().GetShabakeAwardRecard(*m_ProtoObj);
}

}  // namespace NetWorkMessage
