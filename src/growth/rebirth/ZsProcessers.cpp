/*
 * Turns three server replies into UI events, floating texts and a red dot update, and keeps no
 * state of its own.
 */
#include "growth/rebirth/ZsProcessers.h"

#include <array>
#include <cstdint>

#include "core/Finder.h"
#include "helpers/GameHelpers.h"
#include "ui/framework/FloatingText.h"
#include "ui/framework/UIEventManager.h"
#include "ui/reddot/ZRedDotMgr.h"

ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_gs2c_zs_info);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_gs2c_zs_exchange);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_gs2c_zs_level_up);

namespace NetWorkMessage {

namespace {

using FloatingText::Post;

}  // namespace

// The order of the pair matters: characterReBirth::updateCostTime takes the total from index 1.
void Processergs2c_gs2c_zs_info::process() {
    const std::array<std::int32_t, 2> times{m_ProtoObj->cur_lv_times(), m_ProtoObj->total_times()};
    UIEM::instance().OnEvent(UIEventEnum::UpdateCostTime, times);
}

// Codes 1 to 3 each have a text; another code, 0 included, passes silently.
void Processergs2c_gs2c_zs_exchange::process() {
    switch (m_ProtoObj->ret_code()) {
        case 1:
            Post(304504006);
            break;
        case 2:
            Post(304504007);
            break;
        case 3:
            Post(304504008);
            break;
        default:
            break;
    }
}

void Processergs2c_gs2c_zs_level_up::process() {
    switch (m_ProtoObj->ret_code()) {
        // The event carries no numbers: it makes the rebirth page redraw from the player data, and
        // the red dot is updated after it.
        case 0:
            UIEM::instance().OnEvent(UIEventEnum::UpdateZSLevelUp);
            RedDot::ZRedDotMgr::instance().UpdateRedDot(RedDot::ZRedDotEnum::SamsaraZS);
            break;
        case 1:
            Post(304504004);
            break;
        case 2:
            Post(304504005);
            break;
        default:
            break;
    }
}

}  // namespace NetWorkMessage
