/*
 * Answers the open-server reminders by asking the activity and boss managers, keeping no state in
 * the nodes. Two summary reminders combine several managers, and most of those also have a node of
 * their own that makes the same call, so a change to such a manager's check moves both dots.
 */
#include "ui/reddot/ZRedDotOpenServerReminders.h"

#include "activity/hub/ActivityManager.h"
#include "activity/operate/DiscountMgr.h"
#include "activity/operate/LianChongMgr.h"
#include "activity/operate/LianXuXiaoFeiMgr.h"
#include "activity/operate/ServerCompletitionManager.h"
#include "activity/operate/SpecialBundlesManager.h"
#include "boss/HuntBossMgr.h"
#include "boss/OpenServerBossMgr.h"
#include "boss/PeopleBossPkMgr.h"

namespace RedDot {

bool ZRedDotOpenServerActivityReminder::CheckDotState() {
    // Evaluation stops at the first true answer, so the later managers may not be asked at all.
    return ActivityManager::instance().HaveOpenServerRewardActivity() ||
           LianXuXiaoFeiMgr::instance().CanGainReward() || LianChongMgr::instance().CanGainGoods() ||
           SpecialBundlesManager::instance().CheckCanBuy() || DiscountMgr::instance().CheckCanBuy();
}

bool ZRedDotOpenServerBiPinReminder::CheckDotState() {
    return ServerCompletitionManager::instance().HaveOpenServerCompetitionActivity() ||
           HuntBossMgr::instance().isShowDot || OpenServerBossMgr::instance().CheckIsOpen();
}

bool ZRedDotPeopleBossPk::CheckDotState() {
    return PeopleBossPkMgr::instance().GetPeopleBossPkState();
}

bool ZRedDotServerCompletition::CheckDotState() {
    const int key = static_cast<int>(mEdot);
    // One class serves a run of consecutive keys; a key outside it is false without asking the
    // manager.
    const int first = static_cast<int>(ZRedDotEnum::ServerCompletitionReminderLevel);
    const int last = static_cast<int>(ZRedDotEnum::ServerCompletitionReminderEndLess);
    if (key < first || key > last)
        return false;
    // Types count from 1 in enum order: the first key asks for type 1, the third for type 3.
    // Reordering the keys would change which type each one asks for.
    return ServerCompletitionManager::instance().GetServerCompletitionStateByType(key - first + 1);
}

bool ZredDotLianChong::CheckDotState() {
    return LianChongMgr::instance().CanGainGoods();
}

bool ZRedDotLianXiao::CheckDotState() {
    return LianXuXiaoFeiMgr::instance().CanGainReward();
}

bool ZRedDotOpenServerBoss::CheckDotState() {
    return OpenServerBossMgr::instance().CheckIsOpen();
}

bool ZRedDotHuntBoss::CheckDotState() {
    // This is a stored flag, not a computed check, so a change to it shows only when the key is
    // next evaluated.
    return HuntBossMgr::instance().isShowDot;
}

bool ZredDotSpecialBundle::CheckDotState() {
    return SpecialBundlesManager::instance().CheckCanBuy();
}

bool ZredDotDiscountShop::CheckDotState() {
    return DiscountMgr::instance().CheckCanBuy();
}

}  // namespace RedDot
