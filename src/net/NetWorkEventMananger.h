#pragma once

#include <string>

#include "core/EventControler.h"
#include "core/EventKeys.h"
#include "core/SingleInstance.h"

// Keys of the network event hub.
#define NETWORK_EVENT_KEYS(KEY)         \
    KEY(GlobalServerConnection_Succeed) \
    KEY(GlobalServerConnection_Failed)  \
    KEY(MapServerConnection_Succeed)    \
    KEY(MapServerConnection_Failed)     \
    KEY(NoNetConnection)                \
    KEY(WIFIConnection)                 \
    KEY(DataConnection)                 \
    KEY(Connection_Check_Succeed)       \
    KEY(DisConnection)                  \
    KEY(ChangeMap_MessageGet)

enum class NetWorkEventEnum : int { NETWORK_EVENT_KEYS(ORRIN_EVENT_KEY_ENUMERATOR) };

inline std::string ToString(NetWorkEventEnum key) {
    static constexpr const char* kNames[] = {NETWORK_EVENT_KEYS(ORRIN_EVENT_KEY_NAME)};
    return OrrinCommon::EventKeyName(kNames, static_cast<int>(key));
}

class NetWorkEventMananger : public OrrinCommon::EventControler<NetWorkEventEnum> {};

// The short name of the hub's singleton: NetWEM::instance() is
// SingleInstance<NetWorkEventMananger>::instance().
class NetWEM : public SingleInstance::SingleInstance<NetWorkEventMananger> {};
