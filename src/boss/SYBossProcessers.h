/*
 * Declares the processers of the abyss boss info and take-ticket replies, one for each message.
 */
#pragma once

#include "boss/BossRepliesProcesser.h"
#include "protocol/block_322xx.pb.h"

namespace NetWorkMessage {

ORRIN_BOSS_PROCESSER(Processergs2c_gs2c_abyss_boss_info, gs2c_abyss_boss_info)
ORRIN_BOSS_PROCESSER(Processergs2c_gs2c_abyss_boss_take_ticket, gs2c_abyss_boss_take_ticket)

}  // namespace NetWorkMessage
