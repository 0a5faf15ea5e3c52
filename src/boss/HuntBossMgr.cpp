#include "boss/HuntBossMgr.h"

#include "config/tables/Bosses.h"
#include "core/WrapInt.h"
#include "login/EnterGameSteps.h"
#include "net/MapServer.h"
#include "ui/framework/UIEventManager.h"
#include "ui/reddot/ZRedDotMgr.h"

namespace {

constexpr int kGroupsPerStage = 3;

}  // namespace

void HuntBossMgr::RequestHuntBossData() {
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

void HuntBossMgr::CheckShowDot() {
    isShowDot = _cur_boss_info && _cur_boss_info->is_get() == 0 &&
                _cur_boss_info->group_ids_size() == kGroupsPerStage;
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
