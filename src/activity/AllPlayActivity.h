#pragma once

#include <cstdint>

// Play-type tabs of the activity list.
enum class eAllPlayActivityType : int {
    None = 0,
    SetTimePlay = 1,
    DailyPlay = 2,
    SingleCopyPlay = 3,
    StrengthPlay = 4,
    HonerPlay = 5,
};

// The activity-list window's records. The window itself comes with the activity subsystem.
class AllPlayActivity {
public:
    // The page the activity-list window opens on.
    inline static std::int32_t activitySelection = 0;
    // A time-limited play: its id and whether its time window is open.
    struct PlayActInfo {
        std::int32_t Id = 0;
        bool ShowRedDot = false;
    };
    // A play-type button of the list.
    struct PlayAct {
        eAllPlayActivityType mType = eAllPlayActivityType::None;
    };
};
