/*
 * Declares a handler class for each talent boss reply by pairing the class name with its protobuf
 * message; the process() bodies are defined in the matching .cpp.
 */
#pragma once

#include "boss/BossRepliesProcesser.h"
#include "protocol/block_322xx.pb.h"
#include "protocol/block_323xx.pb.h"

namespace NetWorkMessage {

ORRIN_BOSS_PROCESSER(Processergs2c_gs2c_talent_boss_info, gs2c_talent_boss_info)
ORRIN_BOSS_PROCESSER(Processergs2c_gs2c_buy_energy, gs2c_buy_energy)
ORRIN_BOSS_PROCESSER(Processergs2c_gs2c_refresh_talent_boss, gs2c_refresh_talent_boss)
ORRIN_BOSS_PROCESSER(Processergs2c_gs2c_advance_boss_level, gs2c_advance_boss_level)
ORRIN_BOSS_PROCESSER(Processergs2c_gs2c_talent_boss_mopup, gs2c_talent_boss_mopup)

}  // namespace NetWorkMessage
