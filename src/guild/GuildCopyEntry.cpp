#include "core/Finder.h"
#include "core/GameGlobalData.h"
#include "guild/GuildCopyProcessers.h"
#include "guild/GuildInfo.h"
#include "helpers/Vector3SCChange.h"
#include "ui/framework/UIManager.h"
#include "world/player/PlayerData.h"
#include "world/scene/MapData.h"
#include "world/scene/SceneHelper.h"

ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_pre_enter_league);

namespace NetWorkMessage {

// The values are written even while another map is pre-loading; only the change itself is then
// refused (and logged by the scene helper).
void Processergs2c_pre_enter_league::process() {
    const auto& msg = *m_ProtoObj;
    UIManager::instance().ResetMainUI(true);
    GuildInfo::instance().SetCurSelectDef();
    MapData& map = GameGlobalData::instance().mapData();
    map.set_m_isChangingMap(true);
    map.m_mapID = msg.map_data_id();
    const Engine::Vector3 at = Vector3SCChange::S2C(msg.x(), msg.y(), msg.z());
    GameGlobalData::instance().playerData().m_info.m_pos = at;
    map.m_nextPos = at;
    SceneHelper::ChangeSceneByGuillCopy();
}

}  // namespace NetWorkMessage
