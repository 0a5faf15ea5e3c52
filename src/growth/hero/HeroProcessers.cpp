/*
 * Hands the two hero messages to HeroManager; for the hero list, UpdateData runs before ResetBtns,
 * and both read the same message.
 */
#include "growth/hero/HeroProcessers.h"

#include "core/Finder.h"
#include "growth/hero/HeroManager.h"

ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_hero_info);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_hero_action);

namespace NetWorkMessage {

void Processergs2c_hero_info::process() {
    HeroManager& heroes = HeroManager::instance();
    heroes.UpdateData(*m_ProtoObj);
    heroes.ResetBtns(*m_ProtoObj);
}

void Processergs2c_hero_action::process() {
    HeroManager::instance().ProcessAction(*m_ProtoObj);
}

}  // namespace NetWorkMessage
