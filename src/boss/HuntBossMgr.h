#pragma once

#include <memory>

#include "core/SingleInstance.h"
#include "protocol/block_322xx.pb.h"

// The hunt bosses of the first days after the role was created: the server's current stage,
// the boss groups killed in it and whether the last stage is claimed.
class HuntBossMgr : public SingleInstance::SingleInstance<HuntBossMgr> {
public:
    // Set once the server has answered the last request.
    bool isOpen = false;
    // The last info message; kills and claims edit it in place.
    std::shared_ptr<ProtoNetWorkMessage::gs2c_hunt_boss_info> _cur_boss_info;
    // Set when the current stage is complete and not claimed.
    bool isShowDot = false;

    void RequestHuntBossData();
    void SetServerHuntBossData(std::shared_ptr<ProtoNetWorkMessage::gs2c_hunt_boss_info> info);
    void CheckShowDot();
    // Whether every boss group the current stage names has fallen and the stage is not claimed.
    bool StageComplete() const;
    // A boss group of the stage was killed; nothing without a stored stage.
    void AddKilledGroup(std::int32_t groupId);
    // After a successful claim: the next stage, or the last one marked claimed.
    void SetGainResult();
};
