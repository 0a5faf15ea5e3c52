#pragma once

#include <array>
#include <string>

#include "core/EventControler.h"
#include "core/SingleInstance.h"

// Keys of the leaderboard window's hub.
enum class RankingListBroadcast : int {
    Show = 0,
    Hide = 1,
    RankingListOption = 2,
    RankingIndexOption = 3,
    ItemButtonClick = 4,
    NameButtonClick = 5,
    NameButtonClickM = 6,
    NameButtonClickP = 7,
    NameButtonClickW = 8,
    NameButtonClickBaoWu = 9,
    NameButtonClickLuck = 10,
    NameButtonClickWarSoul = 11,
    TopListOption = 12,
};

inline std::string ToString(RankingListBroadcast key) {
    static constexpr std::array<const char*, 13> kNames = {
        "Show",
        "Hide",
        "RankingListOption",
        "RankingIndexOption",
        "ItemButtonClick",
        "NameButtonClick",
        "NameButtonClickM",
        "NameButtonClickP",
        "NameButtonClickW",
        "NameButtonClickBaoWu",
        "NameButtonClickLuck",
        "NameButtonClickWarSoul",
        "TopListOption",
    };
    const int v = static_cast<int>(key);
    return v >= 0 && v < static_cast<int>(kNames.size()) ? kNames[static_cast<std::size_t>(v)]
                                                         : std::to_string(v);
}

class UIRankingListBroadcastEvent : public OrrinCommon::EventControler<RankingListBroadcast> {};

// The short name of the hub's singleton: UIRLBE::instance() is
// SingleInstance<UIRankingListBroadcastEvent>::instance().
class UIRLBE : public SingleInstance::SingleInstance<UIRankingListBroadcastEvent> {};
