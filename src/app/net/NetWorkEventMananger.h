/*
 * Defines the keys of the network event hub, a readable name for each of them, and the hub itself
 * with a short way to reach its single instance.
 */
#pragma once

#include <array>
#include <string>

#include "core/EventControler.h"
#include "core/SingleInstance.h"

// Keys of the network event hub.
enum class NetWorkEventEnum : int {
    GlobalServerConnection_Succeed = 0,
    GlobalServerConnection_Failed = 1,
    MapServerConnection_Succeed = 2,
    MapServerConnection_Failed = 3,
    NoNetConnection = 4,
    WIFIConnection = 5,
    DataConnection = 6,
    Connection_Check_Succeed = 7,
    DisConnection = 8,
    ChangeMap_MessageGet = 9,
};

inline std::string ToString(NetWorkEventEnum key) {
    // Indexed by the enum's value, so the names must stay in the enumerators' order, and a new key
    // needs its name at the same place.
    static constexpr std::array<const char*, 10> kNames = {
        "GlobalServerConnection_Succeed",
        "GlobalServerConnection_Failed",
        "MapServerConnection_Succeed",
        "MapServerConnection_Failed",
        "NoNetConnection",
        "WIFIConnection",
        "DataConnection",
        "Connection_Check_Succeed",
        "DisConnection",
        "ChangeMap_MessageGet",
    };
    const int v = static_cast<int>(key);
    // Value 3 gives "MapServerConnection_Failed"; a value outside the table, such as 12, gives its
    // number as text instead of reading past the end.
    return v >= 0 && v < static_cast<int>(kNames.size()) ? kNames[static_cast<std::size_t>(v)]
                                                         : std::to_string(v);
}

class NetWorkEventMananger : public OrrinCommon::EventControler<NetWorkEventEnum> {};

// The short name of the hub's singleton: NetWEM::instance() is
// SingleInstance<NetWorkEventMananger>::instance().
class NetWEM : public SingleInstance::SingleInstance<NetWorkEventMananger> {};
