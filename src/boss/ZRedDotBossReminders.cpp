/*
 * Links five boss reminder classes to their ZRedDotEnum ids and decides when each dot is lit. The
 * checks keep no state of their own: they ask the boss managers' single instances on every call,
 * so a dot is only as current as its manager.
 */
#include "boss/ZRedDotBossReminders.h"

#include "boss/HuntBossMgr.h"
#include "boss/OpenServerBossMgr.h"
#include "boss/PeopleBossPkMgr.h"
#include "boss/SYBossManager.h"
#include "boss/TianFuBossManager.h"
#include "boss/WorldBossManager.h"
#include "ui/reddot/ZRedDotMgr.h"

namespace RedDot {

ORRIN_REGISTER {
    ZRedDotMgr::RegisterReminder<ZRedDotTianFuBossReminder>(ZRedDotEnum::TianFuBoss);
    ZRedDotMgr::RegisterReminder<ZRedDotWorldBoss>(ZRedDotEnum::WorldBoss);
    ZRedDotMgr::RegisterReminder<ZRedDotPeopleBossPk>(ZRedDotEnum::PeopleBossPkReminder);
    ZRedDotMgr::RegisterReminder<ZRedDotOpenServerBoss>(ZRedDotEnum::OpenServerBossRed);
    ZRedDotMgr::RegisterReminder<ZRedDotHuntBoss>(ZRedDotEnum::HuntBossRed);
}

bool ZRedDotTianFuBossReminder::CheckDotState() {
    return TianFuBossManager::instance().HaveCanChanllengeBoss() || TianFuBossManager::instance().CanLvUp();
}

bool ZRedDotWorldBoss::CheckWorldBossReminder() const {
    const WorldBossManager& bosses = WorldBossManager::instance();
    const TianFuBossManager& talent = TianFuBossManager::instance();
    // One true condition is enough, and the rest are then not asked. The two talent checks repeat
    // ZRedDotTianFuBossReminder::CheckDotState, so a new rule there must be added here too, or the
    // two dots disagree.
    return bosses.CheckCanPkPersonBoss() || bosses.CheckCanPkOldBoss() || bosses.CheckCanPkVIPCardBoss() ||
           talent.HaveCanChanllengeBoss() || talent.CanLvUp() || SYBossManager::instance().ShowRedDot();
}

bool ZRedDotPeopleBossPk::CheckDotState() {
    return PeopleBossPkMgr::instance().GetPeopleBossPkState();
}

bool ZRedDotOpenServerBoss::CheckDotState() {
    return OpenServerBossMgr::instance().CheckIsOpen();
}

bool ZRedDotHuntBoss::CheckDotState() {
    // Reads a stored flag, so the dot follows its last written value.
    return HuntBossMgr::instance().isShowDot;
}

}  // namespace RedDot
