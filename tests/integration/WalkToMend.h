#pragma once

#include <vector>

#include "WalkManifest.h"

// What the walk finds that is not mended yet, by window, page, rule and widget. The list only
// shrinks: an entry the walk no longer finds fails the walk, so that it is struck off with its mend.
namespace walk {

// clang-format off
inline const std::vector<ToMend> kToMend = {
    {"UIActivityMall", "infoPanel/List/itemsGrid/Node", "drawn beneath", "infoPanel/List/itemsGrid/Node", "both"},
    {"UIActivityMall", "infoPanel/List/itemsGrid/Node", "drawn beneath", "infoPanel/List/itemsGrid/Node/Icon/Count", "both"},
    {"UIActivityMall", "infoPanel/List/itemsGrid/Node", "drawn beneath", "infoPanel/List/itemsGrid/Node/Limit", "both"},
    {"UIActivityMall", "infoPanel/List/itemsGrid/Node", "drawn beneath", "infoPanel/List/itemsGrid/Node/Need", "both"},
    {"UIActivityMall", "infoPanel/List/itemsGrid/Node", "drawn beneath", "infoPanel/activityTimeLabel", "both"},
    {"UIActivityMall", "infoPanel/List/itemsGrid/Node", "tap taken", "infoPanel/List/itemsGrid/Node", "both"},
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
    {"UIMall", "", "contrast", "Gold/Scroll/Grid/Node/Name", "both"},
    {"UIMall", "", "inside", "Other/BindGold/Value", "both"},
    {"UIMall", "", "words", "Gold/Scroll/Grid/Node/GoldMode/Price", "both"},
    {"UIMall", "", "words", "Other/BindCoin/Value", "both"},
    {"UIMall", "", "words", "Other/BindGold/Value", "both"},
    {"UIMall", "", "words", "Other/Gold/Value", "both"},
    {"UIMall", "Tabs/Gems", "one page", "its tab does not show the page Gold", "both"},
    {"UIMall", "Tabs/Gems", "one page", "no page shows", "both"},
};
// clang-format on

}  // namespace walk
