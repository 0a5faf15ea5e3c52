/*
 * Hands the talent level-up reply to TianFuManager whatever its ret_code, since RecLvUp itself
 * tells success from refusal.
 */
#include "growth/talent/TalentProcessers.h"

#include "core/Finder.h"
#include "growth/talent/TianFuManager.h"

ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_gs2c_talent_level_up);

namespace NetWorkMessage {

void Processergs2c_gs2c_talent_level_up::process() {
    TianFuManager::instance().RecLvUp(*m_ProtoObj);
}

}  // namespace NetWorkMessage
