/*
 * Defines the keys of the analytics events, their printable names and the hub that dispatches on
 * them. One macro list feeds both the enum and the name table, so a key added to the list reaches
 * both. The hub adds nothing of its own to EventControler.
 */
#pragma once

#include <string>

#include "core/EventControler.h"
#include "core/EventKeys.h"
#include "core/SingleInstance.h"

// Keys of the analytics event hub.
#define TRACK_EVENT_KEYS(KEY) \
    KEY(AssetChange)          \
    KEY(TaskBegin)            \
    KEY(TaskComplete)         \
    KEY(TaskFailed)           \
    KEY(LevelChange)          \
    KEY(ChargeRequest)        \
    KEY(ChargeSuccess)        \
    KEY(GetFreeGold)          \
    KEY(UseItem)              \
    KEY(TrackCustomEvent1)    \
    KEY(TrackCustomEvent2)    \
    KEY(QuickEquip)           \
    KEY(QuickSkill)           \
    KEY(EquipTitle)           \
    KEY(OnClickGuide)         \
    KEY(StartGuide)           \
    KEY(EndGuide)             \
    KEY(FirstPay)             \
    KEY(DailyPay)

enum class TrackEventEnum : int { TRACK_EVENT_KEYS(ORRIN_EVENT_KEY_ENUMERATOR) };

inline std::string ToString(TrackEventEnum key) {
    // The key's integer value picks the name, so this table must keep the enum's order, which
    // expanding the same list ensures.
    static constexpr const char* kNames[] = {TRACK_EVENT_KEYS(ORRIN_EVENT_KEY_NAME)};
    return OrrinCommon::EventKeyName(kNames, static_cast<int>(key));
}

class TrackEventManager : public OrrinCommon::EventControler<TrackEventEnum> {};

// The short name of the hub's singleton: TrackEM::instance() is
// SingleInstance<TrackEventManager>::instance().
class TrackEM : public SingleInstance::SingleInstance<TrackEventManager> {};
