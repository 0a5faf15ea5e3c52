/*
 * Passes the five talent boss replies from the network layer to TianFuBossManager, which does the
 * work; the handlers keep no state of their own.
 */
#include "boss/TianFuBossProcessers.h"

#include "boss/TianFuBossManager.h"
#include "core/Finder.h"

ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_gs2c_talent_boss_info);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_gs2c_buy_energy);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_gs2c_refresh_talent_boss);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_gs2c_advance_boss_level);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_gs2c_talent_boss_mopup);

namespace NetWorkMessage {

void Processergs2c_gs2c_talent_boss_info::process() {
    // Hands over the pointer itself because RecData returns on null. The four handlers below
    // dereference m_ProtoObj, so it must be set before they run.
    TianFuBossManager::instance().RecData(m_ProtoObj.get());
}

void Processergs2c_gs2c_buy_energy::process() {
    TianFuBossManager::instance().RecBuyEnergy(*m_ProtoObj);
}

void Processergs2c_gs2c_refresh_talent_boss::process() {
    TianFuBossManager::instance().RecRefreshBoss(*m_ProtoObj);
}

void Processergs2c_gs2c_advance_boss_level::process() {
    TianFuBossManager::instance().RecPoolLvUp(*m_ProtoObj);
}

void Processergs2c_gs2c_talent_boss_mopup::process() {
    TianFuBossManager::instance().RecSaoDang(*m_ProtoObj);
}

}  // namespace NetWorkMessage
