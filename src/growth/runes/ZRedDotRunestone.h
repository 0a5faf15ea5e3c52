#pragma once

#include <functional>
#include <vector>

#include "ui/reddot/ZRedDot.h"

class Soul_infoDef;

namespace RedDot {

enum class rune_slot_type : int {
    rune_slot_type_Zero = 0,
    slot_Weapon = 1,
    slot_NeckLace = 2,
    slot_Ring = 3,
    slot_Bracelet = 4
};

// Whether one of the four rune slots can be upgraded with the essences and bind coins held.
class ZRedDotRunestone : public ZRedDotSingle {
public:
    struct RuneSlotReminder {
        ZRedDotEnum edot = ZRedDotEnum::NONE;
        rune_slot_type type = rune_slot_type::rune_slot_type_Zero;
        std::function<void(rune_slot_type, bool)> showHideDot;
    };

    static constexpr int kNormalEssence = 80000021;
    static constexpr int kSuperiorEssence = 80000022;
    static constexpr int kBindCoin = 80000001;

    explicit ZRedDotRunestone(std::function<void(bool)> back);
    ZRedDotRunestone(ZRedDotEnum edot, std::function<void(bool)> showhideDot);

    bool CheckDotState() override;
    static bool CheckWeaponSlot();
    static bool CheckNecklaceSlot();
    static bool CheckRingSlot();
    static bool CheckBraceletSlot();
    // The slot's lowest rune can go to its next level with what the player holds. A currency the
    // cost does not name costs nothing; a next row that is missing answers false.
    static bool CheckSlot(const Soul_infoDef* row);

    // Nothing adds to it.
    std::vector<RuneSlotReminder> m_PlayActReminderList;
};

}  // namespace RedDot
