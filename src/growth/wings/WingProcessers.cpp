/*
 * Applies the server's wing replies to the client. The training reply is handled here in full: it
 * updates the player's data and the wing model, then raises the events that refresh the interface.
 * The equipment replies are passed on to UIWingMgr, which checks their result codes itself.
 */
#include "growth/wings/WingProcessers.h"

#include <string>

#include "activity/hub/ActivityManager.h"
#include "core/Finder.h"
#include "growth/wings/UIWingMgr.h"
#include "helpers/GameHelpers.h"
#include "ui/framework/UIEventManager.h"
#include "world/player/MainCharacter.h"
#include "world/player/PlayerData.h"

// Each processor class needs its own line here besides its declaration in the header.
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_wing_train);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_wing_equip_info);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_wing_equip_on);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_wing_equip_down);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_wing_equip_decompose);

namespace NetWorkMessage {

void Processergs2c_wing_train::process() {
    const auto& msg = *m_ProtoObj;
    if (msg.ret_code() == 1) {
        UIEM::instance().OnEvent(UIEventEnum::NewMessage, std::string("进阶失败！！"));
        return;
    }
    if (msg.ret_code() != 0)
        return;
    // The stored player data is updated even when there is no character in the scene; only the
    // model part below is then skipped.
    PlayerData& player = GameHelpers::playerData();
    player.m_info.m_wings = msg.wing();
    MainCharacter* own = MainCharacter::instance();
    if (MainCharacterController* unit = own ? own->m_control.Get() : nullptr) {
        // CreateWing takes no argument, so the unit's own wing id has to be set before it.
        unit->Info().m_wings = msg.wing();
        unit->CreateWing();
    }
    // At this point the new wing id is stored but m_wingLevelValue still holds the old blessing. A
    // listener that needs both must use Refresh_Wing, raised after the assignment.
    UIEM::instance().OnEvent(UIEventEnum::Wing_LevelUp);
    ActivityManager::instance().CheckByWing(msg.wing());
    player.m_wingLevelValue = msg.value();
    UIEM::instance().OnEvent(UIEventEnum::Refresh_Wing);
    UIEM::instance().OnEvent(UIEventEnum::WingReminder);
    UIEM::instance().OnEvent(UIEventEnum::MainPlayerPanelModelChange);
    UIEM::instance().OnEvent(UIEventEnum::MainPlayerBagList);
}

void Processergs2c_wing_equip_info::process() {
    UIWingMgr::instance().RecWingEquipInfo(*m_ProtoObj);
}

void Processergs2c_wing_equip_on::process() {
    UIWingMgr::instance().RecWingEquipTakeOn(*m_ProtoObj);
}

void Processergs2c_wing_equip_down::process() {
    UIWingMgr::instance().RecWingEquipTakeOff(*m_ProtoObj);
}

void Processergs2c_wing_equip_decompose::process() {
    UIWingMgr::instance().RecWingEquipDeCompouse(*m_ProtoObj);
}

}  // namespace NetWorkMessage
