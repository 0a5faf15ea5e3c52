/*
 * Declares the processers of the two people-boss replies, one for each message, through the shared
 * boss macro.
 */
#pragma once

#include "boss/BossRepliesProcesser.h"
#include "protocol/block_320xx.pb.h"

namespace NetWorkMessage {

ORRIN_BOSS_PROCESSER(Processergs2c_people_boss, gs2c_people_boss)
ORRIN_BOSS_PROCESSER(Processergs2c_award_people_boss, gs2c_award_people_boss)

}  // namespace NetWorkMessage
