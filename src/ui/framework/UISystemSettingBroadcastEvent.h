#pragma once

#include <array>
#include <string>

#include "core/EventControler.h"
#include "core/SingleInstance.h"

// Keys of the system settings window's hub.
enum class SettingBroadcast : int {
    Show = 0,
    Hide = 1,
    BtnType_Click = 2,
    Refresh_MedicineList = 3,
    Medicine_Select = 4,
    TopBtn_Ref = 5,
    InitAD = 6,
    Set_Medicine = 7,
    ChangeQuickKey = 8,
    Close_Medicine = 9,
    SetHeadBindTitle = 10,
    BindShowHide = 11,
    PetBindShowHide = 12,
};

inline std::string ToString(SettingBroadcast key) {
    static constexpr std::array<const char*, 13> kNames = {
        "Show",
        "Hide",
        "BtnType_Click",
        "Refresh_MedicineList",
        "Medicine_Select",
        "TopBtn_Ref",
        "InitAD",
        "Set_Medicine",
        "ChangeQuickKey",
        "Close_Medicine",
        "SetHeadBindTitle",
        "BindShowHide",
        "PetBindShowHide",
    };
    const int v = static_cast<int>(key);
    return v >= 0 && v < static_cast<int>(kNames.size()) ? kNames[static_cast<std::size_t>(v)]
                                                         : std::to_string(v);
}

class UISystemSettingBroadcastEvent : public OrrinCommon::EventControler<SettingBroadcast> {};

// The short name of the hub's singleton: UISSBE::instance() is
// SingleInstance<UISystemSettingBroadcastEvent>::instance().
class UISSBE : public SingleInstance::SingleInstance<UISystemSettingBroadcastEvent> {};
