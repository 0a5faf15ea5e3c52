/*
 * Holds the server's hunt stage message and edits it in place as groups are killed and rewards
 * claimed, so neither needs a new request. Each change works out isShowDot again, refreshes two
 * red dots and raises an event for the UI. Until a first answer is stored, kills and claim results
 * are ignored.
 */
#include "boss/HuntBossMgr.h"

#include <algorithm>
#include <vector>

#include "config/tables/Bosses.h"
#include "core/WrapInt.h"
#include "helpers/GameHelpers.h"
#include "login/EnterGameSteps.h"
#include "net/MapServer.h"
#include "ui/framework/UIEventManager.h"
#include "ui/reddot/ZRedDotMgr.h"

namespace {

constexpr int kGroupsPerStage = 3;

}  // namespace

void HuntBossMgr::RequestHuntBossData() {
    // The flag drops until the answer arrives, but the stored message stays and can still be
    // drawn.
    isOpen = false;
    const ProtoNetWorkMessage::c2gs_hunt_boss_info request;
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_hunt_boss_info);
}

void HuntBossMgr::SetServerHuntBossData(std::shared_ptr<ProtoNetWorkMessage::gs2c_hunt_boss_info> info) {
    isOpen = true;
    _cur_boss_info = std::move(info);
    CheckShowDot();
    UIEM::instance().OnEvent(UIEventEnum::HuntBossShow);
}

bool HuntBossMgr::StageComplete() const {
    if (!_cur_boss_info || _cur_boss_info->is_get() != 0)
        return false;
    const auto& killed = _cur_boss_info->group_ids();
    const Hunt_bossDef* stage = Hunt_bossDefManagerInstance::instance().GetDataByID(_cur_boss_info->id());
    // A stage may name fewer groups than the three cards: it is complete once each of its own fell.
    const std::vector<std::int32_t> groups =
        stage ? GameHelpers::NormalDecodeToInt(stage->m_groupid) : std::vector<std::int32_t>{};
    // std::all_of is true for an empty list, so a stage without a row or groups would pass as
    // complete; the kill count decides instead.
    if (groups.empty())
        return killed.size() == kGroupsPerStage;
    return std::all_of(groups.begin(), groups.end(), [&killed](std::int32_t group) {
        return std::find(killed.begin(), killed.end(), group) != killed.end();
    });
}

void HuntBossMgr::CheckShowDot() {
    isShowDot = StageComplete();
    RedDot::ZRedDotMgr& dots = RedDot::ZRedDotMgr::instance();
    dots.UpdateRedDot(RedDot::ZRedDotEnum::HuntBossRed);
    dots.UpdateRedDot(RedDot::ZRedDotEnum::OpenServerBiPinReminder);
}

void HuntBossMgr::AddKilledGroup(std::int32_t groupId) {
    if (!_cur_boss_info)
        return;
    _cur_boss_info->add_group_ids(groupId);
    UIEM::instance().OnEvent(UIEventEnum::HuntBossGainResult);
    CheckShowDot();
}

void HuntBossMgr::SetGainResult() {
    if (!_cur_boss_info)
        return;
    const auto stages = static_cast<std::int32_t>(Hunt_bossDefManagerInstance::instance().data().size());
    const std::int32_t next = StepUp(_cur_boss_info->id());
    // The row count serves as the last stage id, so ids must run from 1 without gaps. With 5
    // stages, claiming stage 4 moves to 5 with its kills cleared; claiming 5 stays there, marked
    // claimed.
    if (next > stages) {
        _cur_boss_info->set_id(stages);
        _cur_boss_info->set_is_get(1);
    } else {
        _cur_boss_info->clear_group_ids();
        _cur_boss_info->set_is_get(0);
        _cur_boss_info->set_id(next);
    }
    UIEM::instance().OnEvent(UIEventEnum::HuntBossGainResult);
    CheckShowDot();
}

ORRIN_REGISTER {
    EnterGameSteps::RoleReset().Register("HuntBossMgr", [] { EnterGameSteps::Forget<HuntBossMgr>(); });
    EnterGameSteps::FirstRequests().Register("HuntBossMgr.RequestHuntBossData",
                                             [] { HuntBossMgr::instance().RequestHuntBossData(); });
}
