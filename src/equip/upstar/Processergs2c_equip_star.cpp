/*
 * Applies the server's up-star reply to the local piece, then refreshes the page and the reminder.
 * The star id and bind flag are written first, so that listeners to the refresh read the new
 * values.
 */
#include "equip/upstar/Processergs2c_equip_star.h"

#include <algorithm>
#include <memory>

#include "core/DebugHelper.h"
#include "core/Finder.h"
#include "equip/forge/ForgeSentItems.h"
#include "helpers/GameHelpers.h"
#include "items/model/Item.h"
#include "ui/framework/UIEventManager.h"
#include "ui/reddot/ZRedDotMgr.h"
#include "world/player/PlayerData.h"

ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_equip_star);

namespace NetWorkMessage {

void Processergs2c_equip_star::process() {
    const auto& msg = *m_ProtoObj;
    const PlayerData& player = GameHelpers::playerData();
    const std::vector<std::int64_t>& worn = GameHelpers::instance().equipNum();
    // The list of worn ids decides where to look: a listed id is sought only among the equipment,
    // any other only in the bag.
    const bool isWorn = std::find(worn.begin(), worn.end(), msg.equip_id()) != worn.end();
    const std::shared_ptr<Item> item = isWorn ? player.m_equips.GetEquipMentItemByID(msg.equip_id())
                                              : player.m_items.GetPackageItemByID(msg.equip_id());
    if (!item) {
        if (DebugHelper::m_debugError)
            DebugHelper::LogError(DebugTypeEnum::UI, "升星出错,服务器返回的装备ID未找到", false);
        return;
    }
    item->SetEquipStart(msg.star_id(), msg.bind());
    // The page learns which piece the refresh is about while it runs.
    ForgeSentItems& sent = ForgeSentItems::instance();
    sent.m_replyItem = msg.equip_id();
    UIEM::instance().OnEvent(UIEventEnum::EquipUpStartRef);
    // Zero again once the event returns, so a later refresh is not tied to this reply.
    sent.m_replyItem = 0;
    RedDot::ZRedDotMgr::instance().UpdateRedDot(RedDot::ZRedDotEnum::EquipStartUp);
}

}  // namespace NetWorkMessage
