/*
 * Passes the gilding messages to TurnIntoGoldManager and then updates the red dots.
 */
#include "equip/gilding/TurnIntoGoldProcessers.h"

#include "core/Finder.h"
#include "equip/gilding/TurnIntoGoldManager.h"
#include "ui/reddot/ZRedDotMgr.h"

ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_turn_into_gold_infos);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_turn_into_gold);

namespace NetWorkMessage {

namespace {

// Both dots are updated together, and after the manager has taken the message, since its reminder
// check reads the entries and the bag.
void Dots() {
    RedDot::ZRedDotMgr::instance().UpdateRedDot(RedDot::ZRedDotEnum::TurnIntoGold);
    RedDot::ZRedDotMgr::instance().UpdateRedDot(RedDot::ZRedDotEnum::EquipForge);
}

}  // namespace

void Processergs2c_turn_into_gold_infos::process() {
    if (!m_ProtoObj)
        return;
    TurnIntoGoldManager::instance().InitData(*m_ProtoObj);
    Dots();
}

void Processergs2c_turn_into_gold::process() {
    TurnIntoGoldManager::instance().UpdateData(*m_ProtoObj);
    Dots();
}

}  // namespace NetWorkMessage
