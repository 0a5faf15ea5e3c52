/*
 * Stores the look before asking for the panel, so the player view finds the new one when it opens.
 */
#include "social/RankLookProcesser.h"

#include "core/Finder.h"
#include "helpers/GameHelpers.h"
#include "social/PlayerInfo.h"

ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_rank_look);

namespace NetWorkMessage {

void Processergs2c_rank_look::process() {
    PlayerInfo::UpdatePlayerInfo(*m_ProtoObj);
    GameHelpers::SetPanelBeforeSee();
}

}  // namespace NetWorkMessage
