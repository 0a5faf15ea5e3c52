/*
 * Handles the two people-boss replies. The info reply fills PeopleBossPkMgr and raises a refresh,
 * while an award reply with code 0 raises the button event, updates the team data and then raises
 * the events that follow from it.
 */
#include "boss/PeopleBossProcessers.h"

#include "boss/PeopleBossPkMgr.h"
#include "core/Finder.h"
#include "helpers/GameHelpers.h"
#include "ui/framework/UIEventManager.h"

ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_people_boss);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_award_people_boss);

namespace NetWorkMessage {

void Processergs2c_people_boss::process() {
    if (!m_ProtoObj)
        return;
    // Stored before the event, so that a listener reading the manager finds the new data.
    PeopleBossPkMgr::instance().InitData(*m_ProtoObj);
    UIEM::instance().OnEvent(UIEventEnum::PeopleBossRef);
}

void Processergs2c_award_people_boss::process() {
    if (m_ProtoObj->ret_code() != 0)
        return;
    UIEventManager& ui = UIEM::instance();
    ui.OnEvent(UIEventEnum::PeopleBossRewardsBtnState);
    PeopleBossPkMgr::instance().SetPeopleBossTeamData();
    ui.OnEvent(UIEventEnum::PeopleBossSetCur);
    ui.OnEvent(UIEventEnum::NewMessage, GameHelpers::Language(70390));
}

}  // namespace NetWorkMessage
