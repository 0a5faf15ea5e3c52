#include "world/scene/MapChangeProcessers.h"

#include <cstdint>

#include "core/Finder.h"
#include "core/GameGlobalData.h"
#include "helpers/GameHelpers.h"
#include "helpers/Vector3SCChange.h"
#include "net/NetWorkEventMananger.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "world/auto/AutoRealize.h"
#include "world/player/PlayerData.h"
#include "world/scene/MapData.h"
#include "world/scene/MinMap.h"
#include "world/scene/SceneHelper.h"
#include "world/scene/SceneHooks.h"

ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_change_map);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_pre_changemap_at_transport);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_pre_transport_by_npc);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_pre_transfer_shoes);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_pre_transfer_item);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_pre_leave_copy_map);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_begin_start_arena);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_pre_enter_map_activity);

namespace NetWorkMessage {

namespace {

MapData& Map() {
    return GameGlobalData::instance().mapData();
}

// Writes the target of an accepted reply. While another change is pre-loading the entry will be
// refused, and the running change still reads the map, the position and the copy id: then only
// the changing flag is set. Answers whether the target was written.
bool WriteTarget(std::int32_t mapId, std::int32_t x, std::int32_t y, std::int32_t z) {
    MapData& map = Map();
    map.set_m_isChangingMap(true);
    if (SceneHelper::IsPreLoadingMap())
        return false;
    const Engine::Vector3 at = Vector3SCChange::S2C(x, y, z);
    map.m_mapID = mapId;
    GameGlobalData::instance().playerData().m_info.m_pos = at;
    map.m_nextPos = at;
    return true;
}

}  // namespace

void Processergs2c_change_map::process() {
    const ProtoNetWorkMessage::gs2c_change_map& msg = *m_ProtoObj;
    // The low 32 bits, as a signed map id.
    const auto mapId = static_cast<std::int64_t>(static_cast<std::int32_t>(
        static_cast<std::uint32_t>(static_cast<std::uint64_t>(msg.map_id()) & 0xffffffffu)));
    MapData& map = Map();
    GameHelpers& helpers = GameHelpers::instance();
    // Another map has other lines: the minimap asks for them again.
    if (map.m_mapServerID != mapId)
        helpers.LinesMax = 0;
    map.m_mapServerID = mapId;
    helpers.CurrentLines = msg.line_id();
    MinMap::LinesChanged();
    NetWEM::instance().OnEvent(NetWorkEventEnum::ChangeMap_MessageGet);
}

void Processergs2c_pre_changemap_at_transport::process() {
    const auto& msg = *m_ProtoObj;
    if (msg.ret() != 1) {
        Map().set_m_isChangingMap(false);
        return;
    }
    WriteTarget(msg.map_data_id(), msg.x(), msg.y(), msg.z());
    SceneHelper::ChangeSceneByPort();
}

void Processergs2c_pre_transport_by_npc::process() {
    const auto& msg = *m_ProtoObj;
    if (msg.ret() != 1)
        return;
    WriteTarget(msg.map_data_id(), msg.x(), msg.y(), msg.z());
    SceneHelper::ChangeSceneByEnterNpc();
}

void Processergs2c_pre_transfer_shoes::process() {
    const auto& msg = *m_ProtoObj;
    if (msg.ret_code() != 0) {
        Map().set_m_isChangingMap(false);
        return;
    }
    if (WriteTarget(msg.map_data_id(), msg.x(), msg.y(), msg.z()) &&
        msg.use_type() == static_cast<std::int32_t>(eShoesUseType::AccrossCloudArrow)) {
        GameHelpers::instance().NextLines = msg.line_id();
        AutoRealize::instance().m_useType = eShoesUseType::AccrossCloudArrow;
    }
    UIManager& ui = UIManager::instance();
    if (!ui.GetUI("UIWorldBoss"))
        ui.DelUI("UIWorldBoss");
    SceneHelper::ChangeSceneByShoes();
}

void Processergs2c_pre_transfer_item::process() {
    const auto& msg = *m_ProtoObj;
    MapData& map = Map();
    Engine::Vector3& pos = GameGlobalData::instance().playerData().m_info.m_pos;
    const std::int32_t fromMap = map.m_mapID;
    const Engine::Vector3 fromPos = pos, fromNext = map.m_nextPos;
    const bool written = WriteTarget(msg.map_data_id(), msg.x(), msg.y(), msg.z());
    SceneHelper::ChangeSceneByReel();
    // A reel the change refuses (none kept, a fight-land target) must not leave the player
    // recorded on a map it never reached, nor every later travel blocked.
    if (written && !SceneHelper::IsPreLoadingMap()) {
        map.m_mapID = fromMap;
        pos = fromPos;
        map.m_nextPos = fromNext;
        map.set_m_isChangingMap(false);
    }
}

void Processergs2c_pre_leave_copy_map::process() {
    const auto& msg = *m_ProtoObj;
    // The copy id field carries the map to return to.
    WriteTarget(msg.copy_id(), msg.x(), msg.y(), msg.z());
    SceneHelper::ChangeSceneByLeaveCopy();
}

void Processergs2c_begin_start_arena::process() {
    const auto& msg = *m_ProtoObj;
    UIManager::instance().ResetMainUI(true);
    WriteTarget(msg.map_data_id(), msg.x(), msg.y(), msg.z());
    SceneHelper::ChangeSceneByArena();
}

void Processergs2c_pre_enter_map_activity::process() {
    const auto& msg = *m_ProtoObj;
    UIEM::instance().OnEvent(UIEventEnum::MainPlayerCloseStateChoice);
    const std::int32_t mapId = msg.map_data_id();
    SceneHooks::EnteringActivityMap()(mapId);
    WriteTarget(mapId, msg.x(), msg.y(), msg.z());
    SceneHelper::ChangeSceneByEnterActivityMap();
}

}  // namespace NetWorkMessage
