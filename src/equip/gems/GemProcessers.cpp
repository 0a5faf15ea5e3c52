/*
 * Applies the server's gem replies to the player's equipment and then tells the UI. The inlay and
 * hole handlers look a piece up by its id, worn or in the bag, and let AnalysisItemStone take the
 * hole from the message. The events and red dots come after that change, so whoever redraws on
 * them reads the new hole. The compose handler changes no item and just reports the outcome.
 */
#include "equip/gems/GemProcessers.h"

#include <algorithm>
#include <memory>

#include "core/DebugHelper.h"
#include "core/Finder.h"
#include "core/audio/AudioManager.h"
#include "helpers/GameHelpers.h"
#include "items/model/Item.h"
#include "ui/framework/UIEventManager.h"
#include "ui/reddot/ZRedDotMgr.h"
#include "world/player/PlayerData.h"

ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_stone_inlay);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_stone_hole);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_stone_compose);

namespace NetWorkMessage {

namespace {

// The worn piece (when its id is among the worn ids) or the bag item of that id, or null.
std::shared_ptr<Item> FindEquipment(std::int64_t id) {
    // The worn ids decide where to look. An id listed there but held by no slot gives null; the
    // bag is not tried as a second choice.
    PlayerData& player = GameHelpers::playerData();
    const std::vector<std::int64_t>& worn = GameHelpers::instance().equipNum();
    if (std::find(worn.begin(), worn.end(), id) != worn.end()) {
        for (const EquipMent& slot : player.m_equips.m_equips)
            if (slot.m_Item && slot.m_Item->ID() == id)
                return slot.m_Item;
        return nullptr;
    }
    return player.m_items.GetPackageItemByID(id);
}

}  // namespace

void Processergs2c_stone_inlay::process() {
    const ProtoNetWorkMessage::gs2c_stone_inlay& msg = *m_ProtoObj;
    // An equipment id of 0 changes no piece, yet the events and dots below still go out.
    if (msg.equip_id() != 0) {
        if (!msg.has_hole()) {
            if (DebugHelper::m_debugError)
                DebugHelper::LogError(DebugTypeEnum::UI,
                                      "gs2c_stone_inlay without its hole; no equipment changed");
        } else if (std::shared_ptr<Item> equipment = FindEquipment(msg.equip_id())) {
            const ProtoNetWorkMessage::stone_item_info& hole = msg.hole();
            equipment->AnalysisItemStone(hole);
            // The piece takes the message's bind state for operation type 1 alone; other types
            // leave it as it was.
            if (msg.op_type() == 1)
                equipment->m_bind = msg.bind();
        } else {
            // A piece the player no longer has: nothing to redraw for it.
            return;
        }
    }
    if (msg.op_type() == 2)
        UIEM::instance().OnEvent(UIEventEnum::EquipRecostRefInlay_Op);
    RedDot::ZRedDotMgr::instance().UpdateRedDot(RedDot::ZRedDotEnum::EquipInlay);
    UIEM::instance().OnEvent(UIEventEnum::GemInlayRefresh);
    RedDot::ZRedDotMgr::instance().UpdateRedDot(RedDot::ZRedDotEnum::EquipIntensify);
}

void Processergs2c_stone_hole::process() {
    const ProtoNetWorkMessage::gs2c_stone_hole& msg = *m_ProtoObj;
    // A zero code skips the item and goes straight to the redraw. With a non-zero code, a piece
    // found neither worn nor in the bag ends the handler with no redraw.
    if (msg.ret_code() != 0) {
        PlayerData& player = GameHelpers::playerData();
        const std::vector<std::int64_t>& worn = GameHelpers::instance().equipNum();
        const bool isWorn = std::find(worn.begin(), worn.end(), msg.equip_id()) != worn.end();
        std::shared_ptr<Item> equipment = isWorn ? player.m_equips.GetEquipMentItemByID(msg.equip_id())
                                                 : player.m_items.GetPackageItemByID(msg.equip_id());
        if (!equipment)
            return;
        if (msg.has_hole())
            equipment->AnalysisItemStone(msg.hole());
        else if (DebugHelper::m_debugError)
            DebugHelper::LogError(DebugTypeEnum::UI, "gs2c_stone_hole without its hole; no equipment changed",
                                  false);
    }
    UIEM::instance().OnEvent(UIEventEnum::GemInlayRefresh);
}

void Processergs2c_stone_compose::process() {
    // The sound depends on the result, but the event below is raised for every reply.
    if (m_ProtoObj->ret() != 0)
        AudioPlayHelper::PlaySFX(4011);
    UIEM::instance().OnEvent<bool>(UIEventEnum::GemCompoundRecaver, false);
}

}  // namespace NetWorkMessage
