/*
 * Keeps the event keys of the login windows in a single list, from which both the enum and the key
 * names are made, and gives their hub a short singleton name.
 */
#pragma once

#include <string>

#include "core/EventControler.h"
#include "core/EventKeys.h"
#include "core/SingleInstance.h"

// Keys of the login, server choice and role windows' hub.
#define LOGIN_BROADCAST_KEYS(KEY) \
    KEY(Login_Success)            \
    KEY(Login_Tourist)            \
    KEY(RecentServer_Init)        \
    KEY(RecentServer_Login)       \
    KEY(NewServer_Hint)           \
    KEY(ChoiceServer_Init)        \
    KEY(ChoiceServer_Area)        \
    KEY(ChoiceServer_Server)      \
    KEY(Choie_Init)               \
    KEY(Choie_RoleClick)          \
    KEY(Choie_DeleteSuccess)      \
    KEY(Choie_Hide)               \
    KEY(Create_Init)              \
    KEY(Create_Career)            \
    KEY(Create_Hide)              \
    KEY(Choose_Sex)

enum class LoginBroadcast : int { LOGIN_BROADCAST_KEYS(ORRIN_EVENT_KEY_ENUMERATOR) };

// The names and the enumerators come from the same list in the same order, so a key's number
// serves as its index into kNames. This holds while no enumerator is given a value of its own.
inline std::string ToString(LoginBroadcast key) {
    static constexpr const char* kNames[] = {LOGIN_BROADCAST_KEYS(ORRIN_EVENT_KEY_NAME)};
    return OrrinCommon::EventKeyName(kNames, static_cast<int>(key));
}

class UILoginBroadcastEvent : public OrrinCommon::EventControler<LoginBroadcast> {};

// The short name of the hub's singleton: UILBE::instance() is
// SingleInstance<UILoginBroadcastEvent>::instance().
class UILBE : public SingleInstance::SingleInstance<UILoginBroadcastEvent> {};
