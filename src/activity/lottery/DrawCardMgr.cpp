/*
 * Keeps the card boards the server sends and turns the server's replies into UI events. A request
 * goes out only when the stored board has run out; otherwise the same event that follows a reply
 * is raised from the stored data, so listeners need one path. Draw and pool-refresh replies store
 * nothing here and are passed on as events, messages or log lines.
 */
#include "activity/lottery/DrawCardMgr.h"

#include <string>

#include "activity/lottery/DrawCardProcessers.h"
#include "activity/operate/OperateActivityMgr.h"
#include "core/DebugHelper.h"
#include "core/Finder.h"
#include "core/ServerClock.h"
#include "login/EnterGameSteps.h"
#include "net/MapServer.h"
#include "ui/framework/UIEventManager.h"

ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_draw_card_info);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_draw_card_award);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_draw_card_refresh);

std::vector<ProtoNetWorkMessage::operate_activity> DrawCardMgr::ActDataList() {
    // Fetched anew at each call; m_ActDatas just holds the latest result.
    m_ActDatas = OperateActivityMgr::instance().GetOperateActivitysByType(eOperateActivityType::DrawCard);
    return m_ActDatas;
}

bool DrawCardMgr::IsOpen() {
    const auto list = ActDataList();
    for (const auto& activity : list)
        if (OperateActivityMgr::instance().CheckInTime(&activity, false))
            return true;
    return false;
}

void DrawCardMgr::ReqInfo(std::int32_t pActID) {
    if (!IsTimeOut(pActID)) {
        UIEM::instance().OnEvent(UIEventEnum::DrawCardInfoFresh);
        return;
    }
    ProtoNetWorkMessage::c2gs_draw_card_info request;
    request.set_activity_id(pActID);
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_draw_card_info);
}

std::int64_t DrawCardMgr::EndMs(std::int32_t pActID) const {
    const auto info = m_DrawCardInfo.find(pActID);
    const auto time = m_DrawCardInfoTime.find(pActID);
    if (info == m_DrawCardInfo.end() || time == m_DrawCardInfoTime.end())
        return -1;
    // refresh_time counts seconds from the arrival: a board that came at 50000 with 30 runs out at
    // 80000. Widening comes before the multiplication, which could overflow 32 bits.
    return time->second + std::int64_t{info->second.refresh_time()} * 1000;
}

bool DrawCardMgr::IsTimeOut(std::int32_t pActID) const {
    const std::int64_t end = EndMs(pActID);
    // For an end at 80000 the board still holds at 79000 and is out at 79001, the same moment at
    // which GetCDTime falls from 1 to 0.
    return end < 0 || ServerClock::Now() + 1000 > end;
}

std::int64_t DrawCardMgr::GetCDTime(std::int32_t pActID) const {
    const std::int64_t end = EndMs(pActID);
    const std::int64_t now = ServerClock::Now();
    if (end < 0 || now >= end)
        return 0;
    return (end - now) / 1000;
}

void DrawCardMgr::OnInfo(const ProtoNetWorkMessage::gs2c_draw_card_info& pInfo) {
    m_DrawCardInfo[pInfo.activity_id()] = pInfo;
    m_DrawCardInfoTime[pInfo.activity_id()] = ServerClock::Now();
    // Raised after both maps are written, since listeners read the board and its time back.
    UIEM::instance().OnEvent(UIEventEnum::DrawCardInfoFresh);
}

const ProtoNetWorkMessage::gs2c_draw_card_info* DrawCardMgr::GetInfo(std::int32_t pActID) const {
    const auto it = m_DrawCardInfo.find(pActID);
    if (it == m_DrawCardInfo.end()) {
        DebugHelper::LogError(DebugTypeEnum::OtherLog, "没有Card数据 ActID = " + std::to_string(pActID));
        return nullptr;
    }
    // Points into the map: the next reply for this activity overwrites what the caller sees.
    return &it->second;
}

namespace NetWorkMessage {

void Processergs2c_draw_card_info::process() {
    DrawCardMgr::instance().OnInfo(*m_ProtoObj);
}

void Processergs2c_draw_card_award::process() {
    switch (m_ProtoObj->ret_code()) {
        case 0:
            // Carries the multiplier to whichever popup is listening. The failure codes raise no
            // award event, so an open popup stays in its draw state.
            UIEM::instance().OnEvent(UIEventEnum::DrawCardAward, m_ProtoObj->mul());
            break;
        case 1:
            UIEM::instance().OnEvent(UIEventEnum::NewMessage, std::string("元宝不足"));
            break;
        case 2:
            UIEM::instance().OnEvent(UIEventEnum::NewMessage, std::string("背包空间不足 请先清理"));
            break;
        default:
            break;
    }
}

void Processergs2c_draw_card_refresh::process() {
    if (m_ProtoObj->ret_code() != 0) {
        DebugHelper::LogError(DebugTypeEnum::OtherLog, "刷新奖池出错");
        return;
    }
    UIEM::instance().OnEvent(UIEventEnum::DrawCardRefresh);
}

}  // namespace NetWorkMessage

// Boards are keyed by activity alone, not by role, so they must not outlive a change of role.
ORRIN_REGISTER {
    EnterGameSteps::RoleReset().Register("DrawCardMgr", [] { EnterGameSteps::Forget<DrawCardMgr>(); });
}
