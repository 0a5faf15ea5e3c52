/*
 * Connects the open-server red dots to the managers that know their state. Registration ties each
 * reminder class to its key, and each CheckDotState asks the managers anew instead of storing an
 * answer. Two reminders combine several sources, one serves a whole range of keys, and the rest
 * ask a single manager.
 */
#include "activity/operate/ZRedDotOpenServerReminders.h"

#include "activity/hub/ActivityManager.h"
#include "activity/operate/DiscountMgr.h"
#include "activity/operate/LianChongMgr.h"
#include "activity/operate/LianXuXiaoFeiMgr.h"
#include "activity/operate/ServerCompletitionManager.h"
#include "activity/operate/SpecialBundlesManager.h"
#include "ui/reddot/ZRedDotMgr.h"

namespace RedDot {

// The loop gives one class to each key from Level to EndLess, so those enum values must stay
// consecutive, with no unrelated key between them.
ORRIN_REGISTER {
    ZRedDotMgr::RegisterReminder<ZRedDotOpenServerActivityReminder>(ZRedDotEnum::OpenServerActivityReminder);
    ZRedDotMgr::RegisterReminder<ZRedDotOpenServerBiPinReminder>(ZRedDotEnum::OpenServerBiPinReminder);
    for (int key = static_cast<int>(ZRedDotEnum::ServerCompletitionReminderLevel);
         key <= static_cast<int>(ZRedDotEnum::ServerCompletitionReminderEndLess); ++key)
        ZRedDotMgr::RegisterReminder<ZRedDotServerCompletition>(static_cast<ZRedDotEnum>(key));
    ZRedDotMgr::RegisterReminder<ZredDotLianChong>(ZRedDotEnum::LianChong);
    ZRedDotMgr::RegisterReminder<ZRedDotLianXiao>(ZRedDotEnum::LianXiao);
    ZRedDotMgr::RegisterReminder<ZredDotSpecialBundle>(ZRedDotEnum::SpecialBundle);
    ZRedDotMgr::RegisterReminder<ZredDotDiscountShop>(ZRedDotEnum::DiscountShop);
}

bool ZRedDotOpenServerActivityReminder::CheckDotState() {
    // Repeats the tests of the four single reminders below; a condition changed in one of them
    // must change here too, or the two dots disagree.
    return ActivityManager::instance().HaveOpenServerRewardActivity() ||
           LianXuXiaoFeiMgr::instance().CanGainReward() || LianChongMgr::instance().CanGainGoods() ||
           SpecialBundlesManager::instance().CheckCanBuy() || DiscountMgr::instance().CheckCanBuy();
}

// The bosses' parts are their reminders, registered by the bosses under their keys.
bool ZRedDotOpenServerBiPinReminder::CheckDotState() {
    // Any one source is enough, and the boss checks are reached only when the competition has
    // nothing to show.
    return ServerCompletitionManager::instance().HaveOpenServerCompetitionActivity() ||
           ZRedDotMgr::CheckReminder(ZRedDotEnum::HuntBossRed) ||
           ZRedDotMgr::CheckReminder(ZRedDotEnum::OpenServerBossRed);
}

bool ZRedDotServerCompletition::CheckDotState() {
    const int key = static_cast<int>(mEdot);
    const int first = static_cast<int>(ZRedDotEnum::ServerCompletitionReminderLevel);
    const int last = static_cast<int>(ZRedDotEnum::ServerCompletitionReminderEndLess);
    if (key < first || key > last)
        return false;
    // Types count from 1 in key order: the first key asks for type 1, the third for type 3.
    // Reordering the enum would therefore change which contest a dot stands for.
    return ServerCompletitionManager::instance().GetServerCompletitionStateByType(key - first + 1);
}

bool ZredDotLianChong::CheckDotState() {
    return LianChongMgr::instance().CanGainGoods();
}

bool ZRedDotLianXiao::CheckDotState() {
    return LianXuXiaoFeiMgr::instance().CanGainReward();
}

bool ZredDotSpecialBundle::CheckDotState() {
    return SpecialBundlesManager::instance().CheckCanBuy();
}

bool ZredDotDiscountShop::CheckDotState() {
    return DiscountMgr::instance().CheckCanBuy();
}

}  // namespace RedDot
