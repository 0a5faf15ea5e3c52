/*
 * Answers questions about wing equipment and sends the requests to wear it or take it off. A
 * piece's need is read from its config cell and compared with the wing the player has now. The two
 * requests are sent without touching the worn list held by the manager.
 */
#include "growth/UIWingMgr.h"

#include "config/CellSplit.h"
#include "config/TableHelper.h"
#include "config/tables/WingsTitlesFashion.h"
#include "growth/ConstOpenCheck.h"
#include "helpers/GameHelpers.h"
#include "items/model/Item.h"
#include "world/player/PlayerData.h"

namespace {

// "stage;level" of a piece's need; false when the cell does not read.
bool Requirement(const WingEquipmentDef& row, std::int32_t& stage, std::int32_t& level) {
    const auto parts = SplitCell(row.m_wingRequirement, ';');
    stage = level = 0;
    return parts.size() >= 2 && TableHelper::TryParseInt32(parts[0], stage) &&
           TableHelper::TryParseInt32(parts[1], level);
}

}  // namespace

bool UIWingMgr::isOpen() {
    return Growth::OpenByConstRow(158);
}

bool UIWingMgr::isShowMask(std::int32_t itemId) const {
    const WingEquipmentDef* piece = WingEquipmentDefManagerInstance::instance().GetDataByID(itemId);
    const WingDef* wing =
        WingDefManagerInstance::instance().GetDataByID(GameHelpers::playerData().m_info.m_wings);
    // Having no wing is judged before the piece, so a wingless player gets the mask even for an
    // item id without a row.
    if (!wing)
        return true;
    std::int32_t stage = 0;
    std::int32_t level = 0;
    // An unknown piece or a need that does not read leaves the item unmasked.
    if (!piece || !Requirement(*piece, stage, level))
        return false;
    // Ten levels make one stage: a wing of quality 2, level 3 counts 23, so a need of "2;5" (25)
    // is masked and "2;3" is not.
    return wing->m_level + 10 * wing->m_quality < level + 10 * stage;
}

void UIWingMgr::ReqWingEquipTakeOn(const Item& item) {
    ProtoNetWorkMessage::c2gs_wing_equip_on request;
    // The piece is named by its bag position here, while taking off names the body part.
    request.set_index(item.PackagePos());
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_wing_equip_on);
}

void UIWingMgr::ReqWingEquipTakeOff(std::int32_t part) {
    ProtoNetWorkMessage::c2gs_wing_equip_down request;
    request.set_part(part);
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_wing_equip_down);
}
