#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "app/net/MapServer.h"
#include "core/SingleInstance.h"
#include "items/ItemCost.h"
#include "items/model/Item.h"
#include "protocol/block_323xx.pb.h"

// The ba equipment. Only what its reminder reads is here so far.
class BaEquipMgr : public SingleInstance::SingleInstance<BaEquipMgr> {
public:
    bool m_isOpen = false;
    // Open by the constant row's merge count and days; when closed and `tell`, says so.
    bool isOpen(bool tell) const;
    // The whole cost of each compose recipe, collected per compose type.
    std::vector<std::vector<ItemCost>> m_recipes;
    // False (telling the compose page) while closed; else some recipe's cost is in the bag.
    bool CheckRedDot() const;

    // The suit type on show and the pieces chosen for decomposing.
    std::int32_t m_curType = 0;
    std::vector<std::shared_ptr<Item>> SelectItemList;
    std::int32_t m_takeOffItemId = 0;
    // Takes the worn piece of the part off (a full bag is said, the request still goes).
    void ReqEquipDown(std::int32_t itemId, std::int64_t equipId, std::int32_t part);
    // Wears the suit piece of bag slot `packPos` on `part`.
    void ReqEquipOn(std::int32_t equipId, std::int64_t m_id, std::int32_t packPos, std::int32_t part) {
        (void)equipId;
        (void)m_id;
        ProtoNetWorkMessage::c2gs_ba_equip_on request;
        request.set_index(packPos);
        request.set_part(part);
        MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_ba_equip_on);
    }
};
