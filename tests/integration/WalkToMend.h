#pragma once

#include <vector>

#include "WalkManifest.h"

// What the walk finds that is not mended yet, by window, page, rule and widget. The list only
// shrinks: an entry the walk no longer finds fails the walk, so that it is struck off with its mend.
namespace walk {

// clang-format off
inline const std::vector<ToMend> kToMend = {
    {"UINpcFunc/Detail", "from 材料副本's 一键完成", "contrast", "Detail/Info", "both"},
    {"UINpcFunc/Detail", "from 材料副本's 一键完成", "inside", "Detail/Close", "both"},
    {"UINpcFunc/Detail", "from 材料副本's 一键完成", "inside", "Detail/Info", "both"},
    {"UINpcFunc/Detail", "from 材料副本's 一键完成", "inside", "Detail/OneKeyPanel/Double", "both"},
    {"UINpcFunc/Detail", "from 材料副本's 一键完成", "inside", "Detail/OneKeyPanel/Double/Label", "both"},
    {"UINpcFunc/Detail", "from 材料副本's 一键完成", "inside", "Detail/OneKeyPanel/FuZi", "both"},
    {"UINpcFunc/Detail", "from 材料副本's 一键完成", "inside", "Detail/OneKeyPanel/FuZiLink", "both"},
    {"UINpcFunc/Detail", "from 材料副本's 一键完成", "inside", "Detail/OneKeyPanel/Normal", "both"},
    {"UINpcFunc/Detail", "from 材料副本's 一键完成", "inside", "Detail/OneKeyPanel/Normal/Label", "both"},
    {"UINpcFunc/Detail", "from 材料副本's 一键完成", "inside", "Detail/Rewards/Reward0/Count", "both"},
    {"UINpcFunc/Detail", "from 材料副本's 一键完成", "inside", "Detail/Rewards/Reward1/Count", "both"},
    {"UINpcFunc/Detail", "from 材料副本's 一键完成", "inside", "Detail/Title", "both"},
    {"UINpcFunc/Detail", "from 材料副本's 一键完成", "words", "Detail/OneKeyPanel/FuZiLink", "both"},
    {"UISpecialLotteryPanel", "Draw/One", "drawn beneath", "Draw/Showcase/Prop3/Count", "unsteady"},
    {"UISpecialLotteryPanel", "Draw/One", "drawn beneath", "Draw/Showcase/Prop4/Count", "unsteady"},
    {"UISpecialLotteryPanel", "Draw/One", "drawn beneath", "Draw/Showcase/Prop6/Count", "unsteady"},
    {"UISpecialLotteryPanel", "Draw/One", "drawn beneath", "Draw/Showcase/Prop7/Count", "unsteady"},
    {"UISpecialLotteryPanel", "Draw/One", "tap taken", "Draw/Back", "unsteady"},
    {"UISpecialLotteryPanel", "Draw/One", "tap taken", "Draw/One", "unsteady"},
    {"UISpecialLotteryPanel", "Draw/One", "tap taken", "Draw/PreviewBtn", "unsteady"},
    {"UISpecialLotteryPanel", "Draw/One", "tap taken", "Draw/Ten", "unsteady"},
    {"UISpecialLotteryPanel", "Draw/One", "tap taken", "Draw/Twenty", "unsteady"},
    {"UISpecialLotteryPanel", "Draw/One", "tap taken", "PanelFrame/BtnClose", "unsteady"},
};
// clang-format on

}  // namespace walk
