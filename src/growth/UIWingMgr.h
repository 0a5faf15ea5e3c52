#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/net/MapServer.h"
#include "core/SingleInstance.h"
#include "protocol/block_322xx.pb.h"

class Item;

// The wing equipment. Only the first request and what the wing tips use are here so far.
class UIWingMgr : public SingleInstance::SingleInstance<UIWingMgr> {
public:
    // The piece whose wing tips are opened; callers set it before opening them.
    std::shared_ptr<Item> m_curShowItem;
    // Item ids of the worn wing equipment.
    std::vector<std::int32_t> m_idList;
    // Why wing equipment is closed, when it is.
    std::string _wingSuitOpenStr;

    // Open for this server by its constant row.
    bool isOpen();
    // The player's wing (stage x 10 + level) is below the piece's need, or the player has none.
    bool isShowMask(std::int32_t itemId) const;
    void ReqWingEquipTakeOn(const Item& item);
    void ReqWingEquipTakeOff(std::int32_t part);

    void ReqWingEquipInfo() {
        const ProtoNetWorkMessage::c2gs_wing_equip_info request;
        MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_wing_equip_info);
    }
};
