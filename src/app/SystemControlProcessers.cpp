/*
 * Hands the icon-state list of a received gs2c_icon_state message to SystemControlManager and
 * keeps no state itself.
 */
#include "app/SystemControlProcessers.h"

#include "core/Finder.h"
#include "core/SystemControlManager.h"

ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_icon_state);

namespace NetWorkMessage {

void Processergs2c_icon_state::process() {
    SystemControlManager::OnMsg(m_ProtoObj->icon_state_list());
}

}  // namespace NetWorkMessage
