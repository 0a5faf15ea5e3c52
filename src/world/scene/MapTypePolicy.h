#pragma once

#include <cstdint>
#include <span>

#include "world/scene/SceneHelper.h"

// What the copy code does on each kind of map, in one table: the in-copy windows, the leave
// button, the end of a copy and the map change all switch on the map kind, and their lists must
// not drift apart.
namespace MapTypePolicy {

// The question the leave button asks before it leaves.
enum class LeaveRoutine : std::uint8_t {
    None,
    GoHome,
    LeaveCopy,
    DreamlandMap,
    Purgatory,
    Feast,
    Fam,
    KungFu,
    SandCityWar,
    ExorciseDemons,
    BraveTrials,
    FamTreasure,
    BossHome,
    Transmigrate,
    GuildActivityMapLeave,
};

// What the end of a copy (the server's copy-complete push) does.
enum class CompleteRoute : std::uint8_t { Result, Tower, CopyOver };

// What the map change does with the in-copy window on arrival.
enum class InfoWindow : std::uint8_t { Delete, Open, Other };

// What the map change does with the objective panels on arrival.
enum class TargetView : std::uint8_t { Keep, Open, Close };

// The view the in-copy info panel shows.
enum class InfoView : std::uint8_t { Plain, CopyKills, CopyNoKills, GuildCopy, Arena, GuildPurgatory };

// The buttons the in-copy info panel shows once the copy is over.
enum class OverButtons : std::uint8_t { None, Reward, DoneLeave };

// The view of the finish panel.
enum class FinishView : std::uint8_t { Again, Arena, CastleWar, DoubleReward, Nothing };

// Whether the map change switches the line button off.
enum class LineButton : std::uint8_t { Keep, Off, OffUnlessCopyKind56 };

struct Row {
    Map_Type type;
    bool initCurCopyMap;  // the map loader sets up the current copy's targets
    InfoWindow infoWindow;
    TargetView target;
    LineButton lineButton;
    LeaveRoutine leave;
    CompleteRoute complete;
    InfoView infoView;
    bool infoRaisesLeave;  // the in-copy panel shows the HUD's leave button
    OverButtons overButtons;
    FinishView finishView;
};

// The row of a map kind; an unknown value answers the row of Map_Type_None.
const Row& Of(Map_Type type);
// The row of the current map (SceneHelper::s_currentMapType).
const Row& Current();
// Every row, one per map kind, in enumeration order.
std::span<const Row> All();

}  // namespace MapTypePolicy
