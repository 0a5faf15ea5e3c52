// The mall's day-goods counters and end time arrive as variants.
#include "activity/hub/VariantFanOut.h"
#include "shop/MallManager.h"
#include "ui/framework/UIEventManager.h"

namespace {

// The handler receives just the value, so the variant number is a template argument. Player
// variants 31 to 39 become slots 0 to 8: 31 - 31 = 0 and 39 - 31 = 8.
template <int First>
void Bought(std::int32_t value) {
    MallManager::instance().SetBoughtNumberChange(First - 31, value);
    UIEM::instance().OnEvent(UIEventEnum::Mall_Ref);
}

// World variants 21 to 29 map to the same slots, so 24 updates slot 3, whose buys arrive as
// variant 34.
template <int First>
void WorldLimit(std::int32_t value) {
    MallManager::instance().SetWorldLimitChange(First - 21, value);
    UIEM::instance().OnEvent(UIEventEnum::Mall_Ref);
}

}  // namespace

ORRIN_PLAYER_VARIANT(31, Bought<31>);
ORRIN_PLAYER_VARIANT(32, Bought<32>);
ORRIN_PLAYER_VARIANT(33, Bought<33>);
ORRIN_PLAYER_VARIANT(34, Bought<34>);
ORRIN_PLAYER_VARIANT(35, Bought<35>);
ORRIN_PLAYER_VARIANT(36, Bought<36>);
ORRIN_PLAYER_VARIANT(37, Bought<37>);
ORRIN_PLAYER_VARIANT(38, Bought<38>);
ORRIN_PLAYER_VARIANT(39, Bought<39>);
ORRIN_WORLD_VARIANT(21, WorldLimit<21>);
ORRIN_WORLD_VARIANT(22, WorldLimit<22>);
ORRIN_WORLD_VARIANT(23, WorldLimit<23>);
ORRIN_WORLD_VARIANT(24, WorldLimit<24>);
ORRIN_WORLD_VARIANT(25, WorldLimit<25>);
ORRIN_WORLD_VARIANT(26, WorldLimit<26>);
ORRIN_WORLD_VARIANT(27, WorldLimit<27>);
ORRIN_WORLD_VARIANT(28, WorldLimit<28>);
ORRIN_WORLD_VARIANT(29, WorldLimit<29>);
// Stores the end time alone; unlike the counters, it raises no Mall_Ref.
ORRIN_WORLD_VARIANT(9, [](std::int32_t v) { MallManager::instance().m_time = v; });
