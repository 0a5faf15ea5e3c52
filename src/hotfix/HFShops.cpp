/*
 * Checks a frame's id against a fixed list of shop answers; a match is consumed, and its body is
 * only measured for the warning, not decoded.
 */
#include "hotfix/HFShops.h"

#include <string>

#include "core/DebugHelper.h"

namespace HotFix {
namespace {

// gs2c_discount_shop_op, gs2c_discount_shop_buy, gs2c_score_shop_open, gs2c_score_shop_buy,
// gs2c_mystery_shop_info, gs2c_mystery_shop_buy.
constexpr std::int32_t kDropped[] = {27022, 27024, 27031, 27033, 32276, 32278};

}  // namespace

bool HFShops::Handle(std::int32_t id, const Engine::Module::Bytes& body) {
    for (std::int32_t dropped : kDropped)
        if (dropped == id) {
            if (DebugHelper::m_debugWarn)
                DebugHelper::LogWarning(DebugTypeEnum::NetWorkLog,
                                        "HotFix: shop message " + std::to_string(id) + " of " +
                                            std::to_string(body.size()) + " bytes dropped");
            // Returned with or without the warning, so the debug switch does not change who
            // handles the frame.
            return true;
        }
    return false;
}

}  // namespace HotFix
