/*
 * Defines the event hub of the system settings window: one key list becomes both the enum that
 * senders and listeners pass and the names ToString gives. Listeners and senders meet at the one
 * instance reached through UISSBE.
 */
#pragma once

#include <string>

#include "core/EventControler.h"
#include "core/EventKeys.h"
#include "core/SingleInstance.h"

// Keys of the system settings window's hub.
#define SETTING_BROADCAST_KEYS(KEY) \
    KEY(Show)                       \
    KEY(Hide)                       \
    KEY(BtnType_Click)              \
    KEY(Refresh_MedicineList)       \
    KEY(Medicine_Select)            \
    KEY(TopBtn_Ref)                 \
    KEY(InitAD)                     \
    KEY(Set_Medicine)               \
    KEY(ChangeQuickKey)             \
    KEY(Close_Medicine)             \
    KEY(SetHeadBindTitle)           \
    KEY(BindShowHide)               \
    KEY(PetBindShowHide)

enum class SettingBroadcast : int { SETTING_BROADCAST_KEYS(ORRIN_EVENT_KEY_ENUMERATOR) };

inline std::string ToString(SettingBroadcast key) {
    // The same list expands here as in the enum, so a key's number is the index of its name; a new
    // key goes into the list alone.
    static constexpr const char* kNames[] = {SETTING_BROADCAST_KEYS(ORRIN_EVENT_KEY_NAME)};
    return OrrinCommon::EventKeyName(kNames, static_cast<int>(key));
}

class UISystemSettingBroadcastEvent : public OrrinCommon::EventControler<SettingBroadcast> {};

// The short name of the hub's singleton: UISSBE::instance() is
// SingleInstance<UISystemSettingBroadcastEvent>::instance().
class UISSBE : public SingleInstance::SingleInstance<UISystemSettingBroadcastEvent> {};
