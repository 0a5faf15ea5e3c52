#pragma once

#include <array>
#include <string>

#include "core/EventControler.h"
#include "core/SingleInstance.h"

// Keys of the VIP and recharge window's hub.
enum class VIPBroadcast : int {
    Show = 0,
    Hide = 1,
    PageMove = 2,
    Refresh_VipList = 3,
    Refresh_PaidList = 4,
    Refresh_PaidNode = 5,
    Refresh_VipProgess = 6,
    VipLvChange = 7,
    VipMaxLvChange = 8,
    ShowPanel = 9,
    ClearSelect = 10,
    GetDailyReward = 11,
    GetVipReward = 12,
    VipCardRed = 13,
    RefreshPrivilegePanel = 14,
    RefreshAwardState = 15,
    PayHoldOn = 16,
};

inline std::string ToString(VIPBroadcast key) {
    static constexpr std::array<const char*, 17> kNames = {
        "Show",
        "Hide",
        "PageMove",
        "Refresh_VipList",
        "Refresh_PaidList",
        "Refresh_PaidNode",
        "Refresh_VipProgess",
        "VipLvChange",
        "VipMaxLvChange",
        "ShowPanel",
        "ClearSelect",
        "GetDailyReward",
        "GetVipReward",
        "VipCardRed",
        "RefreshPrivilegePanel",
        "RefreshAwardState",
        "PayHoldOn",
    };
    const int v = static_cast<int>(key);
    return v >= 0 && v < static_cast<int>(kNames.size()) ? kNames[static_cast<std::size_t>(v)]
                                                         : std::to_string(v);
}

class UIVipPrepaidBroadcastEvent : public OrrinCommon::EventControler<VIPBroadcast> {};

// The short name of the hub's singleton: UIVIPBE::instance() is
// SingleInstance<UIVipPrepaidBroadcastEvent>::instance().
class UIVIPBE : public SingleInstance::SingleInstance<UIVipPrepaidBroadcastEvent> {};
