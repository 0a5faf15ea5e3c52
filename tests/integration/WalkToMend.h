#pragma once

#include <vector>

#include "WalkManifest.h"

// What the walk finds that is not mended yet, by window, page, rule and widget. The list only
// shrinks: an entry the walk no longer finds fails the walk, so that it is struck off with its mend.
namespace walk {

// clang-format off
inline const std::vector<ToMend> kToMend = {
    {"UIEquipHandbook/Content/HunWu/RuleTips", "from 魂物's rule", "over and under", "Content/HunWu/Tasks/Grid/Row/Awards/A0/Num", "both"},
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
};
// clang-format on

}  // namespace walk
