/*
 * Declares one processer type per hunt-boss message through a shared macro; their process() bodies
 * stand in HuntBossProcessers.cpp.
 */
#pragma once

#include "boss/BossRepliesProcesser.h"
#include "protocol/block_322xx.pb.h"

namespace NetWorkMessage {

ORRIN_BOSS_PROCESSER(Processergs2c_hunt_boss_info, gs2c_hunt_boss_info)
ORRIN_BOSS_PROCESSER(Processergs2c_hunt_boss_update, gs2c_hunt_boss_update)
ORRIN_BOSS_PROCESSER(Processergs2c_hunt_boss_reward, gs2c_hunt_boss_reward)

}  // namespace NetWorkMessage
