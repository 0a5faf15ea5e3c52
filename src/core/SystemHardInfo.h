#pragma once

#include <string>
#include <string_view>

#include "platform/Routine.h"

// The player's network address for payment orders: the device's own address at first, the
// public address once the look-up service has answered.
class SystemHardInfo {
public:
    // The cached address, found on first use.
    static std::string GetClientIP();
    // One GET of the look-up service (the server-list state starts it on the entry object each
    // time it fetches the list); a reply with code 0 and an IP address literal replaces the
    // cached address. Failures are logged and change nothing.
    static Engine::Routine OrrinWebRequestGet(std::string pURL);
    // Applies a look-up reply body; false (logged) when it changes nothing.
    static bool ApplyLookupReply(std::string_view body);
    // An IPv4 or IPv6 address literal, nothing else.
    static bool IsAddressLiteral(std::string_view text);

    static std::string m_ip;
};
