#pragma once

#include <array>
#include <string>

#include "core/EventControler.h"
#include "core/SingleInstance.h"

// Keys of the login, server choice and role windows' hub.
enum class LoginBroadcast : int {
    Login_Success = 0,
    Login_Tourist = 1,
    RecentServer_Init = 2,
    RecentServer_Login = 3,
    NewServer_Hint = 4,
    ChoiceServer_Init = 5,
    ChoiceServer_Area = 6,
    ChoiceServer_Server = 7,
    Choie_Init = 8,
    Choie_RoleClick = 9,
    Choie_DeleteSuccess = 10,
    Choie_Hide = 11,
    Create_Init = 12,
    Create_Career = 13,
    Create_Hide = 14,
    Choose_Sex = 15,
};

inline std::string ToString(LoginBroadcast key) {
    static constexpr std::array<const char*, 16> kNames = {
        "Login_Success",  "Login_Tourist",     "RecentServer_Init",   "RecentServer_Login",
        "NewServer_Hint", "ChoiceServer_Init", "ChoiceServer_Area",   "ChoiceServer_Server",
        "Choie_Init",     "Choie_RoleClick",   "Choie_DeleteSuccess", "Choie_Hide",
        "Create_Init",    "Create_Career",     "Create_Hide",         "Choose_Sex",
    };
    const int v = static_cast<int>(key);
    return v >= 0 && v < static_cast<int>(kNames.size()) ? kNames[static_cast<std::size_t>(v)]
                                                         : std::to_string(v);
}

class UILoginBroadcastEvent : public OrrinCommon::EventControler<LoginBroadcast> {};

// The short name of the hub's singleton: UILBE::instance() is
// SingleInstance<UILoginBroadcastEvent>::instance().
class UILBE : public SingleInstance::SingleInstance<UILoginBroadcastEvent> {};
