#include "equip/gems/GemProcessers.h"

#include <algorithm>
#include <memory>

#include "core/DebugHelper.h"
#include "core/Finder.h"
#include "core/audio/AudioManager.h"
#include "helpers/GameHelpers.h"
#include "items/model/Item.h"
#include "ui/framework/UIEventManager.h"
#include "world/player/PlayerData.h"

ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_stone_hole);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_stone_compose);

namespace NetWorkMessage {

void Processergs2c_stone_hole::process() {
    const ProtoNetWorkMessage::gs2c_stone_hole& msg = *m_ProtoObj;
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
    if (m_ProtoObj->ret() != 0)
        AudioPlayHelper::PlaySFX(4011);
    UIEM::instance().OnEvent<bool>(UIEventEnum::GemCompoundRecaver, false);
}

}  // namespace NetWorkMessage
