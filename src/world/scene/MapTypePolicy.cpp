/*
 * Answers, for a kind of map, which windows, buttons and leave or completion steps apply there,
 * from one constant table. Of searches the table by map kind, Current does so for the map the
 * player is on, and All exposes the rows for walking through. The rows only hold choices; callers
 * carry them out. Values are given by position, in the order of Row's fields, and a value left off
 * the end of a row still compiles and becomes zero, which for the finish view means Again. Nothing
 * here changes at run time, so references to rows stay valid.
 */
#include "world/scene/MapTypePolicy.h"

#include <array>

namespace MapTypePolicy {

namespace {

using M = Map_Type;
using IW = InfoWindow;
using TV = TargetView;
using LB = LineButton;
using LR = LeaveRoutine;
using CR = CompleteRoute;
using V = InfoView;
using OB = OverButtons;
using FV = FinishView;

// type, copy set-up, info window, targets, line button, leave, complete, info view, panel leave
// button, over buttons, finish view
constexpr std::array kRows{
    Row{M::Map_Type_None, false, IW::Delete, TV::Keep, LB::Keep, LR::None, CR::Result, V::Plain, true,
        OB::None, FV::Again},
    Row{M::World_Map, false, IW::Delete, TV::Close, LB::Keep, LR::None, CR::Result, V::Plain, true, OB::None,
        FV::Again},
    Row{M::Copy_Map, true, IW::Open, TV::Keep, LB::OffUnlessCopyKind56, LR::LeaveCopy, CR::CopyOver,
        V::CopyKills, false, OB::Reward, FV::DoubleReward},
    Row{M::EX_Copy_Map, false, IW::Delete, TV::Keep, LB::Keep, LR::LeaveCopy, CR::Result, V::Plain, true,
        OB::None, FV::Again},
    Row{M::Guild_Copy_Map, true, IW::Open, TV::Keep, LB::OffUnlessCopyKind56, LR::LeaveCopy, CR::Result,
        V::GuildCopy, true, OB::None, FV::Again},
    Row{M::Dreamland_Map, true, IW::Delete, TV::Keep, LB::OffUnlessCopyKind56, LR::DreamlandMap, CR::Result,
        V::Plain, true, OB::None, FV::Again},
    Row{M::Tower, false, IW::Delete, TV::Open, LB::Keep, LR::Purgatory, CR::Tower, V::Plain, true, OB::None,
        FV::Again},
    Row{M::FightLand, true, IW::Open, TV::Keep, LB::Off, LR::LeaveCopy, CR::Result, V::Arena, false, OB::None,
        FV::Arena},
    Row{M::Feast, false, IW::Delete, TV::Open, LB::Keep, LR::Feast, CR::Result, V::Plain, true, OB::None,
        FV::Again},
    Row{M::Fam, false, IW::Delete, TV::Open, LB::Keep, LR::Fam, CR::Result, V::Plain, true, OB::None,
        FV::Again},
    Row{M::KungFu, false, IW::Delete, TV::Open, LB::Keep, LR::KungFu, CR::Result, V::Plain, true, OB::None,
        FV::Again},
    Row{M::SandCityWar, false, IW::Delete, TV::Open, LB::Keep, LR::SandCityWar, CR::Result, V::Plain, true,
        OB::None, FV::Again},
    Row{M::ExorciseDemons, false, IW::Delete, TV::Open, LB::Keep, LR::ExorciseDemons, CR::Result, V::Plain,
        true, OB::None, FV::Again},
    Row{M::BraveTrials, false, IW::Other, TV::Close, LB::Keep, LR::BraveTrials, CR::Result, V::Plain, true,
        OB::None, FV::Again},
    Row{M::FamTreasure, false, IW::Delete, TV::Open, LB::Keep, LR::FamTreasure, CR::Result, V::Plain, true,
        OB::None, FV::Again},
    Row{M::BossHome, true, IW::Delete, TV::Keep, LB::OffUnlessCopyKind56, LR::BossHome, CR::Result, V::Plain,
        true, OB::None, FV::Again},
    Row{M::NewShaBaKe, false, IW::Open, TV::Keep, LB::Keep, LR::None, CR::Result, V::Plain, true, OB::None,
        FV::CastleWar},
    Row{M::Transmigration_Map, false, IW::Delete, TV::Open, LB::Keep, LR::Transmigrate, CR::Result, V::Plain,
        true, OB::None, FV::Again},
    Row{M::Demonstration, false, IW::Delete, TV::Keep, LB::Keep, LR::None, CR::Result, V::Plain, true,
        OB::None, FV::Again},
    Row{M::Activity, false, IW::Delete, TV::Keep, LB::Keep, LR::None, CR::Result, V::Plain, true, OB::None,
        FV::Again},
    Row{M::PersonBoss, true, IW::Open, TV::Keep, LB::OffUnlessCopyKind56, LR::LeaveCopy, CR::CopyOver,
        V::CopyKills, false, OB::Reward, FV::DoubleReward},
    Row{M::GuildPurgatory, true, IW::Open, TV::Keep, LB::OffUnlessCopyKind56, LR::LeaveCopy, CR::CopyOver,
        V::GuildPurgatory, true, OB::None, FV::Nothing},
    Row{M::GuildBoss, false, IW::Other, TV::Keep, LB::Keep, LR::GuildActivityMapLeave, CR::Result, V::Plain,
        true, OB::None, FV::Again},
    Row{M::OpenServerBoss, false, IW::Delete, TV::Keep, LB::Keep, LR::None, CR::Result, V::Plain, true,
        OB::None, FV::Again},
    Row{M::GuildPVP, false, IW::Other, TV::Keep, LB::Keep, LR::GuildActivityMapLeave, CR::Result, V::Plain,
        true, OB::None, FV::Again},
    Row{M::TalentBoss, true, IW::Open, TV::Keep, LB::Keep, LR::None, CR::CopyOver, V::CopyNoKills, false,
        OB::Reward, FV::Again},
    Row{M::HuanJiaBoss, true, IW::Open, TV::Keep, LB::Keep, LR::LeaveCopy, CR::CopyOver, V::CopyNoKills,
        false, OB::DoneLeave, FV::Again},
    Row{M::SYBoss, true, IW::Open, TV::Keep, LB::Keep, LR::None, CR::CopyOver, V::CopyNoKills, false,
        OB::Reward, FV::Again},
    Row{M::TianGuanBoss, true, IW::Open, TV::Keep, LB::Keep, LR::None, CR::CopyOver, V::CopyNoKills, false,
        OB::Reward, FV::Again},
    Row{M::LiuDaoLunHui, true, IW::Open, TV::Keep, LB::OffUnlessCopyKind56, LR::None, CR::CopyOver,
        V::CopyKills, true, OB::Reward, FV::Again},
    Row{M::LunHuiMiJing, false, IW::Delete, TV::Keep, LB::Keep, LR::None, CR::Result, V::Plain, true,
        OB::None, FV::Again},
    Row{M::MoYu, false, IW::Delete, TV::Keep, LB::OffUnlessCopyKind56, LR::None, CR::Result, V::Plain, true,
        OB::None, FV::Again},
};

}  // namespace

// Searches from the top and returns the first match, so a second row for the same kind would never
// be reached. For Tower it passes six rows and stops at the seventh, whose completion route is
// Tower, whose target view is Open and whose leave routine is Purgatory.
const Row& Of(Map_Type type) {
    for (const Row& row : kRows)
        if (row.type == type)
            return row;
    // The fallback is the first row by position, not by a search, so the row of Map_Type_None must
    // stay at the top. A kind added to the enumeration without a row here silently gets these
    // values: no leave routine, the Result route and the plain info view.
    return kRows.front();
}

// Reads the map type anew on each call. The reference returned belongs to the type at that moment:
// one kept across a map change goes on describing the old map, so call this again after the
// change.
const Row& Current() {
    return Of(SceneHelper::s_currentMapType);
}

// The span looks straight into the constant table and copies nothing, so it can be kept. Its
// length follows the number of rows, since the array's size is deduced from its initialiser.
std::span<const Row> All() {
    return kRows;
}

}  // namespace MapTypePolicy
