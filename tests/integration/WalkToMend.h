#pragma once

#include <vector>

#include "WalkManifest.h"

// What the walk finds that is not mended yet, by window, page, rule and widget. The list only
// shrinks: an entry the walk no longer finds fails the walk, so that it is struck off with its mend.
namespace walk {

// clang-format off
inline const std::vector<ToMend> kToMend = {
    {"UISpecialLotteryPanel", "Draw/One", "drawn beneath", "Draw/Des", "both"},
    {"UISpecialLotteryPanel", "Draw/One", "drawn beneath", "Draw/Result/Scroll/Grid/Cell/Icon", "both"},
    {"UISpecialLotteryPanel", "Draw/One", "drawn beneath", "PanelFrame/BtnClose", "both"},
    {"UISpecialLotteryPanel", "Draw/One", "drawn beneath", "PanelFrame/BtnClose/Caption", "both"},
    {"UISpecialLotteryPanel", "Draw/One", "tap taken", "PanelFrame/BtnClose", "both"},
    {"UISpecialLotteryPanel", "Draw/PreviewBtn", "drawn beneath", "Draw/Back", "both"},
    {"UISpecialLotteryPanel", "Draw/PreviewBtn", "drawn beneath", "Draw/Back/Label", "both"},
    {"UISpecialLotteryPanel", "Draw/PreviewBtn", "drawn beneath", "Draw/One", "both"},
    {"UISpecialLotteryPanel", "Draw/PreviewBtn", "drawn beneath", "Draw/One/Free", "both"},
    {"UISpecialLotteryPanel", "Draw/PreviewBtn", "drawn beneath", "Draw/One/Label", "both"},
    {"UISpecialLotteryPanel", "Draw/PreviewBtn", "drawn beneath", "Draw/PreviewBtn", "both"},
    {"UISpecialLotteryPanel", "Draw/PreviewBtn", "drawn beneath", "Draw/PreviewBtn/Label", "both"},
    {"UISpecialLotteryPanel", "Draw/PreviewBtn", "drawn beneath", "Draw/Showcase/Prop0/Count", "both"},
    {"UISpecialLotteryPanel", "Draw/PreviewBtn", "drawn beneath", "Draw/Showcase/Prop1/Count", "both"},
    {"UISpecialLotteryPanel", "Draw/PreviewBtn", "drawn beneath", "Draw/Showcase/Prop2/Count", "both"},
    {"UISpecialLotteryPanel", "Draw/PreviewBtn", "drawn beneath", "Draw/Showcase/Prop3/Count", "both"},
    {"UISpecialLotteryPanel", "Draw/PreviewBtn", "drawn beneath", "Draw/Showcase/Prop4/Count", "both"},
    {"UISpecialLotteryPanel", "Draw/PreviewBtn", "drawn beneath", "Draw/Showcase/Prop5/Count", "both"},
    {"UISpecialLotteryPanel", "Draw/PreviewBtn", "drawn beneath", "Draw/Showcase/Prop6/Count", "both"},
    {"UISpecialLotteryPanel", "Draw/PreviewBtn", "drawn beneath", "Draw/Showcase/Prop7/Count", "both"},
    {"UISpecialLotteryPanel", "Draw/PreviewBtn", "drawn beneath", "Draw/Showcase/Prop8/Count", "both"},
    {"UISpecialLotteryPanel", "Draw/PreviewBtn", "drawn beneath", "Draw/Ten", "both"},
    {"UISpecialLotteryPanel", "Draw/PreviewBtn", "drawn beneath", "Draw/Ten/Cost", "both"},
    {"UISpecialLotteryPanel", "Draw/PreviewBtn", "drawn beneath", "Draw/Ten/Label", "both"},
    {"UISpecialLotteryPanel", "Draw/PreviewBtn", "drawn beneath", "Draw/Twenty", "both"},
    {"UISpecialLotteryPanel", "Draw/PreviewBtn", "drawn beneath", "Draw/Twenty/Cost", "both"},
    {"UISpecialLotteryPanel", "Draw/PreviewBtn", "drawn beneath", "Draw/Twenty/Label", "both"},
    {"UISpecialLotteryPanel", "Draw/PreviewBtn", "tap taken", "Draw/Back", "both"},
    {"UISpecialLotteryPanel", "Draw/PreviewBtn", "tap taken", "Draw/One", "both"},
    {"UISpecialLotteryPanel", "Draw/PreviewBtn", "tap taken", "Draw/PreviewBtn", "both"},
    {"UISpecialLotteryPanel", "Draw/PreviewBtn", "tap taken", "Draw/Ten", "both"},
    {"UISpecialLotteryPanel", "Draw/PreviewBtn", "tap taken", "Draw/Twenty", "both"},
    {"UISpecialLotteryPanel", "Enter/CangKuBtn", "drawn beneath", "CangKu/Scroll/Grid/Cell/Icon", "both"},
    {"UISpecialLotteryPanel", "Enter/Library1", "inside", "Draw/One/Free", "both"},
    {"UISpecialLotteryPanel", "Enter/Library1", "inside", "Draw/Ten/Cost", "both"},
    {"UISpecialLotteryPanel", "Enter/Library1", "inside", "Draw/Twenty/Cost", "both"},
};
// clang-format on

}  // namespace walk
