#pragma once

#include <vector>

#include "WalkManifest.h"

// What the walk finds that is not mended yet, by window, page, rule and widget. The list only
// shrinks: an entry the walk no longer finds fails the walk, so that it is struck off with its mend.
namespace walk {

// clang-format off
inline const std::vector<ToMend> kToMend = {
    {"UIBraveTrails", "Info/RankingBtn", "inside", "Info/Countdown", "2340x1080"},
    {"UIBraveTrails", "Info/RankingBtn", "inside", "Info/LeaveBtn", "2340x1080"},
    {"UIBraveTrails", "Info/RankingBtn", "inside", "Info/LeaveBtn/Label", "2340x1080"},
    {"UIBraveTrails", "Info/RankingBtn", "inside", "Info/RankingBtn", "2340x1080"},
    {"UIBraveTrails", "Info/RankingBtn", "inside", "Info/RankingBtn/Label", "2340x1080"},
    {"UIBraveTrails", "Info/RankingBtn", "inside", "Info/Rewards/P0/Count", "2340x1080"},
    {"UIBraveTrails", "Info/RankingBtn", "inside", "Info/Target", "2340x1080"},
    {"UIBraveTrails", "Info/RankingBtn", "inside", "Ranking/Close", "1280x720"},
    {"UIBraveTrails", "Info/RankingBtn", "inside", "Ranking/Close/Caption", "1280x720"},
    {"UIBraveTrails", "Info/RankingBtn", "inside", "Ranking/Mine/Label/score", "1280x720"},
    {"UIBraveTrails", "Info/RankingBtn", "inside", "Ranking/Mine/name", "1280x720"},
    {"UIBraveTrails", "Info/RankingBtn", "inside", "Ranking/Mine/rank", "1280x720"},
    {"UIBraveTrails", "Info/RankingBtn", "inside", "Ranking/Rows/R0/Label/score", "1280x720"},
    {"UIBraveTrails", "Info/RankingBtn", "inside", "Ranking/Rows/R0/name", "1280x720"},
    {"UIBraveTrails", "Info/RankingBtn", "inside", "Ranking/Rows/R0/rank", "1280x720"},
    {"UICopyInterFace", "", "contrast", "CopyMapInfo/Tween/Info/CopyBg/Kills", "both"},
    {"UICopyInterFace", "", "over and under", "CopyMapInfo/Tween/InfoBtn/Label", "2340x1080"},
    {"UICopyInterFace", "", "over and under", "CopyMapInfo/Tween/TeamBtn/Label", "2340x1080"},
    {"UICopyInterFace", "", "over and under", "MapName/Banner/Name", "2340x1080"},
    {"UICopyInterFace@arena", "", "drawn beneath", "CopyMapInfo/Tween/HideBtn", "both"},
    {"UICopyInterFace@arena", "", "drawn beneath", "CopyMapInfo/Tween/Info/LeaveBtn", "2340x1080"},
    {"UICopyInterFace@arena", "", "drawn beneath", "CopyMapInfo/Tween/Info/LeaveBtn/Label", "2340x1080"},
    {"UICopyInterFace@arena", "", "drawn beneath", "CopyMapInfo/Tween/Info/NormalBg/List/Damage", "2340x1080"},
    {"UICopyInterFace@arena", "", "drawn beneath", "CopyMapInfo/Tween/Info/NormalBg/List/Number1", "2340x1080"},
    {"UICopyInterFace@arena", "", "drawn beneath", "CopyMapInfo/Tween/Info/Title", "2340x1080"},
    {"UICopyInterFace@arena", "", "inside", "CopyMapInfo/Tween/Info/LeaveBtn", "1280x720"},
    {"UICopyInterFace@arena", "", "inside", "CopyMapInfo/Tween/Info/LeaveBtn/Label", "1280x720"},
    {"UICopyInterFace@arena", "", "inside", "CopyMapInfo/Tween/Info/NormalBg/List/Damage", "1280x720"},
    {"UICopyInterFace@arena", "", "inside", "CopyMapInfo/Tween/Info/NormalBg/List/Number1", "1280x720"},
    {"UICopyInterFace@arena", "", "inside", "CopyMapInfo/Tween/Info/Title", "1280x720"},
    {"UICopyInterFace@arena", "", "inside", "CopyMapInfo/Tween/InfoBtn", "both"},
    {"UICopyInterFace@arena", "", "inside", "CopyMapInfo/Tween/InfoBtn/Label", "both"},
    {"UICopyInterFace@arena", "", "inside", "CopyMapInfo/Tween/TeamBtn", "both"},
    {"UICopyInterFace@arena", "", "inside", "CopyMapInfo/Tween/TeamBtn/Label", "both"},
    {"UICopyInterFace@arena", "", "text over text", "CopyMapInfo/Tween/Info/NormalBg/List/Number1", "2340x1080"},
    {"UICopyInterFace@over", "", "contrast", "CopyMapInfo/Tween/Info/CopyBg/Kills", "both"},
};
// clang-format on

}  // namespace walk
