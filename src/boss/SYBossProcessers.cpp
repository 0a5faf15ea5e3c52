/*
 * Hands the two abyss boss replies to SYBossManager, which keeps the state and raises the events.
 */
#include "boss/SYBossProcessers.h"

#include "boss/SYBossManager.h"
#include "core/Finder.h"

ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_gs2c_abyss_boss_info);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_gs2c_abyss_boss_take_ticket);

namespace NetWorkMessage {

void Processergs2c_gs2c_abyss_boss_info::process() {
    // Passed as a pointer because RecData itself returns on null.
    SYBossManager::instance().RecData(m_ProtoObj.get());
}

void Processergs2c_gs2c_abyss_boss_take_ticket::process() {
    SYBossManager::instance().RecTakeTicket(*m_ProtoObj);
}

}  // namespace NetWorkMessage
