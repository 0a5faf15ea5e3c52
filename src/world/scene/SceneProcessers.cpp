/*
 * Applies two server messages to the client: one adds a trap to TrapManager, the other replaces
 * the line data in GameHelpers and notifies the minimap.
 */
#include "world/scene/SceneProcessers.h"

#include "core/Finder.h"
#include "helpers/GameHelpers.h"
#include "helpers/Vector3SCChange.h"
#include "world/scene/MinMap.h"
#include "world/scene/TrapManager.h"

ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_look_info_trap);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_get_lines);

namespace NetWorkMessage {

void Processergs2c_look_info_trap::process() {
    const ProtoNetWorkMessage::gs2c_look_info_trap& look = *m_ProtoObj;
    TrapManager::instance().Add(look.id(), look.trap_data_id(), Vector3SCChange::S2C(look.x(), look.y(), 0));
}

void Processergs2c_get_lines::process() {
    const ProtoNetWorkMessage::gs2c_get_lines& reply = *m_ProtoObj;
    GameHelpers& helpers = GameHelpers::instance();
    helpers.LinesMax = reply.lines();
    // Emptied first so that lines absent from this reply do not linger; a repeated line id keeps
    // its last state.
    helpers.m_lineStates.clear();
    for (const ProtoNetWorkMessage::line_info& line : reply.line_infos())
        helpers.m_lineStates[line.line_id()] = line.state();
    // Comes last, when the new data is complete.
    MinMap::LinesChanged();
}

}  // namespace NetWorkMessage
