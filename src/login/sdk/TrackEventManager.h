/*
 * Defines the keys of the analytics events, their printable names and the hub type on which
 * senders raise them and handlers subscribe. Both sides reach the same hub through TrackEM.
 */
#pragma once

#include <array>
#include <string>

#include "core/EventControler.h"
#include "core/SingleInstance.h"

// Keys of the analytics event hub.
enum class TrackEventEnum : int {
    // Values run from 0 without gaps because ToString uses them as array indexes. Add a new key at
    // the end.
    AssetChange = 0,
    TaskBegin = 1,
    TaskComplete = 2,
    TaskFailed = 3,
    LevelChange = 4,
    ChargeRequest = 5,
    ChargeSuccess = 6,
    GetFreeGold = 7,
    UseItem = 8,
    TrackCustomEvent1 = 9,
    TrackCustomEvent2 = 10,
    QuickEquip = 11,
    QuickSkill = 12,
    EquipTitle = 13,
    OnClickGuide = 14,
    StartGuide = 15,
    EndGuide = 16,
    FirstPay = 17,
    DailyPay = 18,
};

inline std::string ToString(TrackEventEnum key) {
    // The names stand in key order. A new key needs its name here and a larger size, or it prints
    // as a number.
    static constexpr std::array<const char*, 19> kNames = {
        "AssetChange",       "TaskBegin",     "TaskComplete", "TaskFailed", "LevelChange",
        "ChargeRequest",     "ChargeSuccess", "GetFreeGold",  "UseItem",    "TrackCustomEvent1",
        "TrackCustomEvent2", "QuickEquip",    "QuickSkill",   "EquipTitle", "OnClickGuide",
        "StartGuide",        "EndGuide",      "FirstPay",     "DailyPay",
    };
    const int v = static_cast<int>(key);
    // DailyPay, 18, is the last index of the 19 names; a cast value of 19 gives the text "19".
    return v >= 0 && v < static_cast<int>(kNames.size()) ? kNames[static_cast<std::size_t>(v)]
                                                         : std::to_string(v);
}

class TrackEventManager : public OrrinCommon::EventControler<TrackEventEnum> {};

// The short name of the hub's singleton: TrackEM::instance() is
// SingleInstance<TrackEventManager>::instance().
class TrackEM : public SingleInstance::SingleInstance<TrackEventManager> {};
