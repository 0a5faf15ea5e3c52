/*
 * Holds the dragon-ball record that the page and the red dot read, and sends the requests that
 * change it on the server. The request made on entering the game puts an empty record in place,
 * and each info answer replaces it before the page and the red dot are told. The activation and
 * wish answers leave the record alone and only read it to choose an event or a text.
 */
#include "growth/dragon/GodDragonMgr.h"

#include "activity/hub/DailyManager.h"
#include "config/tables/GlobalTunables.h"
#include "config/tables/TasksGuide.h"
#include "helpers/GameHelpers.h"
#include "login/EnterGameSteps.h"
#include "net/MapServer.h"
#include "ui/framework/UIEventManager.h"
#include "ui/reddot/ZRedDotMgr.h"

namespace {

constexpr int kAllBalls = 7;
constexpr int kSummoned = 11;
constexpr int kLivenessRow = 152;

}  // namespace

void GodDragonMgr::RequestDragonBallInfo() {
    m_curBallInfo = std::make_shared<ProtoNetWorkMessage::gs2c_dragon_ball_info>();
    const ProtoNetWorkMessage::c2gs_dragon_ball_info request;
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_dragon_ball_info);
}

void GodDragonMgr::GetDragonBallInfo(const ProtoNetWorkMessage::gs2c_dragon_ball_info& info) {
    // Stored before the two notifications, since CanShowRed reads this member. A new object is
    // made, so a holder of the earlier pointer keeps the earlier values.
    m_curBallInfo = std::make_shared<ProtoNetWorkMessage::gs2c_dragon_ball_info>(info);
    UIEM::instance().OnEvent(UIEventEnum::GodDragonShow);
    RedDot::ZRedDotMgr::instance().UpdateRedDot(RedDot::ZRedDotEnum::GodDragon);
}

void GodDragonMgr::ReqActDragonBall(int index) {
    ProtoNetWorkMessage::c2gs_dragon_ball_activate request;
    request.set_index(index);
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_dragon_ball_activate);
}

void GodDragonMgr::GetActDragonBall(const ProtoNetWorkMessage::gs2c_dragon_ball_activate&) {
    // The answer's own body is unused: the event goes out only if a record with level 11 is
    // already stored.
    if (m_curBallInfo && m_curBallInfo->level() == kSummoned)
        UIEM::instance().OnEvent(UIEventEnum::ZhaoHuanDragonBack);
}

void GodDragonMgr::ReqPrayBall() {
    const ProtoNetWorkMessage::c2gs_dragon_ball_wish request;
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_dragon_ball_wish);
}

void GodDragonMgr::GetPrayBall(const ProtoNetWorkMessage::gs2c_dragon_ball_wish& msg) {
    if (msg.ret_code() != 1)
        return;
    // A stored count of 2 picks text 1011667; a count of 0, or no record, picks 1011671.
    const bool left = m_curBallInfo && m_curBallInfo->count() != 0;
    UIEM::instance().OnEvent(UIEventEnum::NewMessage, GameHelpers::Language(left ? 1011667 : 1011671));
}

// The whole date, not only the day of the month: the 5th of a later month is another day.
bool GodDragonMgr::IsNewDay(std::int32_t recordTime) {
    // Cut to dates, 23:59 and 00:01 are different days though two minutes apart.
    return GameHelpers::DTServerTime().Date() != GameHelpers::GetDateTime(recordTime).Date();
}

bool GodDragonMgr::CanShowRed() {
    // Cleared first, so that an early return leaves the member false as well.
    m_isShow = false;
    m_unlockDef = UnlockDefManagerInstance::instance().GetDataByID(41);
    if (!m_unlockDef || !m_curBallInfo || GameHelpers::level() < m_unlockDef->m_level)
        return false;
    const std::int32_t level = m_curBallInfo->level();
    if (level == kAllBalls) {
        m_isShow = true;
        return true;
    }
    if (level < kAllBalls) {
        m_constDef = ConstDefineDefManagerInstance::instance().GetDataByID(kLivenessRow);
        // Without the row the need is 0, and a liveness of 0 already passes.
        const std::int32_t need = m_constDef ? m_constDef->m_value_int : 0;
        m_isShow = DailyManager::instance().m_livenessNow >= need && IsNewDay(m_curBallInfo->time());
        return m_isShow;
    }
    m_isShow = m_curBallInfo->count() > 0;
    return m_isShow;
}

ORRIN_REGISTER {
    EnterGameSteps::FirstRequests().Register("GodDragonMgr.RequestDragonBallInfo",
                                             [] { GodDragonMgr::instance().RequestDragonBallInfo(); });
}
