/*
 * Keeps the client state of two activities that run over several days, one for paying and one for
 * spending. Requests go out through MapServer; the replies are stored by day, and then a UI event
 * and a red dot update announce the change. The paying side also needs a configuration, and its
 * reward states are derived from both replies together. The registrations at the end tie the first
 * requests and the per-role reset to entering the game.
 */
#include <cmath>

#include "activity/operate/LianChongMgr.h"
#include "activity/operate/LianXuXiaoFeiMgr.h"
#include "helpers/GameHelpers.h"
#include "login/EnterGameSteps.h"
#include "net/MapServer.h"
#include "ui/framework/UIEventManager.h"
#include "ui/reddot/ZRedDotMgr.h"

using RedDot::ZRedDotEnum;

void LianChongMgr::RequireGetServerDataState() {
    // Lowered until AddServerData gets a reply, so without an answer the activity counts as
    // closed.
    isOpenLianChong = false;
    const ProtoNetWorkMessage::c2gs_continue_pay_info request;
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_continue_pay_info);
}

void LianChongMgr::RequireGetServerConfig() {
    const ProtoNetWorkMessage::c2gs_continue_pay_config request;
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_continue_pay_config);
}

void LianChongMgr::ReqReward(std::int32_t day) {
    ProtoNetWorkMessage::c2gs_continue_pay_reward request;
    request.set_day(day);
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_continue_pay_reward);
}

// Called after UpdateAllState, so that listeners and the red dot find current states.
void LianChongMgr::Notice() {
    UIEM::instance().OnEvent(UIEventEnum::LianChongUpdateDone);
    RedDot::ZRedDotMgr::instance().UpdateRedDot(ZRedDotEnum::LianChong);
}

void LianChongMgr::AddServerData(const ProtoNetWorkMessage::gs2c_continue_pay_info& info) {
    isOpenLianChong = true;
    msg = info;
    // The reply replaces the whole picture; days missing from it must not survive from an earlier
    // one.
    _dataDic.clear();
    for (const auto& day : info.infos())
        _dataDic[day.day()] = day;
    if (needConfig) {
        // The states are worked out when the configuration arrives.
        RequireGetServerConfig();
        needConfig = false;
        return;
    }
    UpdateAllState();
    Notice();
}

void LianChongMgr::AddServerConfig(const ProtoNetWorkMessage::gs2c_continue_pay_config& config) {
    _dataList.clear();
    std::int32_t k = 0;
    for (const auto& entry : config.configs()) {
        newItem item;
        item.id = entry.item_data_id();
        item.num = entry.num();
        // The message carries no day number, so the position gives it, starting at 1. The order of
        // the entries therefore matters.
        item.day = ++k;
        item.isBind = entry.is_bind() > 0;
        _dataList.push_back(item);
    }
    UpdateAllState();
    Notice();
}

void LianChongMgr::GetServerRet(std::int32_t day) {
    // Day 8 stands for the overall reward, not a day. allsate is set after the update because msg
    // still holds the old state, from which UpdateAllState could set it back to -1.
    if (day == 8) {
        UpdateAllState();
        allsate = 1;
    } else {
        // Creates the day's record if it is absent, then marks it as taken.
        auto& entry = _dataDic[day];
        entry.set_day(day);
        entry.set_state(1);
        UpdateAllState();
    }
    Notice();
}

// Works out the states: 0 means no record for the day, 1 already taken, -1 ready to claim. One
// claimable reward is enough to raise showDot.
void LianChongMgr::UpdateAllState() {
    showDot = false;
    for (newItem& item : _dataList) {
        const auto found = _dataDic.find(item.day);
        if (found == _dataDic.end()) {
            item.state = 0;
        } else if (found->second.state() == 1) {
            item.state = 1;
        } else {
            item.state = -1;
            showDot = true;
        }
    }
    // The overall reward needs records for seven days; with fewer it stays at 0.
    if (_dataDic.size() == 7) {
        if (msg.state() == 0) {
            allsate = -1;
            showDot = true;
        } else {
            allsate = 1;
        }
    } else {
        allsate = 0;
    }
}

void LianXuXiaoFeiMgr::RequestLianXiaoData() {
    isOpenLianXiao = false;
    // A claim of the previous role must not mark this one's rebate as taken.
    gainSuccess = false;
    const ProtoNetWorkMessage::c2gs_continue_cost_info request;
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_continue_cost_info);
}

namespace {

void LianXiaoNotice() {
    UIEM::instance().OnEvent(UIEventEnum::LianXiaoUpdateDone);
    RedDot::ZRedDotMgr::instance().UpdateRedDot(ZRedDotEnum::LianXiao);
}

}  // namespace

void LianXuXiaoFeiMgr::AddLianXiaoData(const ProtoNetWorkMessage::gs2c_continue_cost_info& info) {
    isOpenLianXiao = true;
    reward_percent = info.back_percent();
    _dataDic.clear();
    for (const auto& day : info.infos())
        _dataDic[day.day()] = day;
    LianXiaoNotice();
}

void LianXuXiaoFeiMgr::RefreshLianXiao(const ProtoNetWorkMessage::gs2c_continue_cost_reward& reply) {
    // A non-zero code leaves the rebate claimable.
    gainSuccess = reply.ret_code() == 0;
    LianXiaoNotice();
}

bool LianXuXiaoFeiMgr::CanGainReward() const {
    if (gainSuccess)
        return false;
    std::int64_t sum = 0;
    for (const auto& [day, entry] : _dataDic)
        sum += entry.cost();
    // Needs a login day count of at least 7: 7 - 1 = 6 passes, 6 - 1 = 5 doesn't.
    return sum > 0 && GameHelpers::LoginDayCount() - 1 > 5;
}

std::int32_t LianXuXiaoFeiMgr::Rebate(std::int32_t percent, std::int32_t cost) {
    // Single precision with the division first, as the shown figures were always computed.
    const float value = static_cast<float>(percent) * (static_cast<float>(cost) / 100.0f);
    // Rounds up: 15 percent of 50 is 7.5 and gives 8.
    return static_cast<std::int32_t>(std::ceil(value));
}

// Rounding happens per day, so two days of 50 at 15 percent give 16, while 100 on one day gives
// 15.
std::int64_t LianXuXiaoFeiMgr::TotalRebate() const {
    std::int64_t total = 0;
    for (const auto& [day, entry] : _dataDic)
        total += Rebate(reward_percent, entry.cost());
    return total;
}

// Too few login days or a zero rebate ends in a message, and no request is sent. gainSuccess
// changes when the reply reaches RefreshLianXiao.
void LianXuXiaoFeiMgr::OnGainBtnClick() const {
    if (GameHelpers::LoginDayCountIgorenHour() <= 6) {
        UIEM::instance().OnEvent(UIEventEnum::NewMessage, GameHelpers::Language(1011395));
        return;
    }
    if (TotalRebate() == 0) {
        UIEM::instance().OnEvent(UIEventEnum::NewMessage, GameHelpers::Language(1011390));
        return;
    }
    const ProtoNetWorkMessage::c2gs_continue_cost_reward request;
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_continue_cost_reward);
}

// needConfig is raised on a role reset so that the next AddServerData fetches the configuration
// again; later replies reuse the stored list.
ORRIN_REGISTER {
    EnterGameSteps::RoleReset().Register("LianChongMgr.needConfig",
                                         [] { LianChongMgr::instance().needConfig = true; });
    EnterGameSteps::FirstRequests().Register("LianChongMgr.RequireGetServerDataState",
                                             [] { LianChongMgr::instance().RequireGetServerDataState(); });
    EnterGameSteps::FirstRequests().Register("LianXuXiaoFeiMgr.RequestLianXiaoData",
                                             [] { LianXuXiaoFeiMgr::instance().RequestLianXiaoData(); });
}
