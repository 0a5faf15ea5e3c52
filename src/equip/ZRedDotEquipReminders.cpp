/*
 * Ties the equipment features to the red-dot system. The block below registers a reminder class
 * for each key, and the checks then read the player's equipment or the feature managers at the
 * time they are asked. They keep no state of their own here.
 */
#include "equip/ZRedDotEquipReminders.h"

#include "equip/gilding/TurnIntoGoldManager.h"
#include "equip/godcast/GodCastMgr.h"
#include "equip/suits/UIEquipHandbookDataMgr.h"
#include "helpers/GameHelpers.h"
#include "ui/reddot/ZRedDotMgr.h"
#include "world/player/PlayerData.h"

namespace RedDot {

// One class serves the forge key and its four tab keys; the key decides which check answers.
ORRIN_REGISTER {
    ZRedDotMgr::RegisterReminder<ZRedDotForge>(ZRedDotEnum::EquipForge);
    ZRedDotMgr::RegisterReminder<ZRedDotForge>(ZRedDotEnum::EquipIntensify);
    ZRedDotMgr::RegisterReminder<ZRedDotForge>(ZRedDotEnum::EquipInlay);
    ZRedDotMgr::RegisterReminder<ZRedDotForge>(ZRedDotEnum::EquipMedal);
    ZRedDotMgr::RegisterReminder<ZRedDotForge>(ZRedDotEnum::EquipStartUp);
    ZRedDotMgr::RegisterReminder<ZRedDotTurnIntoGold>(ZRedDotEnum::TurnIntoGold);
    ZRedDotMgr::RegisterReminder<ZredDotGodCast>(ZRedDotEnum::GodCast);
    ZRedDotMgr::RegisterReminder<ZRedEquipHandbook>(ZRedDotEnum::EquipHandbookFun);
}

// The growth features' parts are their reminders, registered under their keys.
bool ZRedDotForge::ParentState() const {
    const EquipMents& equips = GameHelpers::playerData().m_equips;
    // The forge dot covers more than its four tabs: runestones, god casting, turning into gold and
    // two reminders looked up by key also light it. Evaluation stops at the first true check, so a
    // later one may not run.
    return equips.HavCanIncreaseEquip() || equips.HavCanUpMedal() || equips.HavCanInlay() ||
           equips.HavCanUpStart() || equips.HavCanIncreaseRunestone() ||
           GodCastMgr::instance().CheckCanGodCast() ||
           ZRedDotMgr::CheckReminder(ZRedDotEnum::HuanWuDevelop) ||
           ZRedDotMgr::CheckReminder(ZRedDotEnum::FourInages) ||
           TurnIntoGoldManager::instance().SetRedDotReminder();
}

bool ZRedDotForge::ChildState(ZRedDotEnum key) const {
    const EquipMents& equips = GameHelpers::playerData().m_equips;
    // Each tab key has the same check that also feeds ParentState, so a lit tab means a lit forge
    // dot. Keys without a case, the forge key among them, give false.
    switch (key) {
        case ZRedDotEnum::EquipIntensify:
            return equips.HavCanIncreaseEquip();
        case ZRedDotEnum::EquipInlay:
            return equips.HavCanInlay();
        case ZRedDotEnum::EquipMedal:
            return equips.HavCanUpMedal();
        case ZRedDotEnum::EquipStartUp:
            return equips.HavCanUpStart();
        default:
            return false;
    }
}

bool ZRedDotTurnIntoGold::CheckDotState() {
    // ParentState calls the same manager method, so this dot and the forge dot agree.
    return TurnIntoGoldManager::instance().SetRedDotReminder();
}

bool ZredDotGodCast::CheckDotState() {
    return GodCastMgr::instance().CheckCanGodCast();
}

bool ZRedEquipHandbook::IsShow() const {
    return UIEquipHandbookDataMgr::instance().IsRed();
}

}  // namespace RedDot
