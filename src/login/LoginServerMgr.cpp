/*
 * Turns the kept server record into a login connection, checking its port text first, and
 * registers that step as the network layer's connect hook.
 */
#include "login/LoginServerMgr.h"

#include <charconv>

#include "core/DebugHelper.h"
#include "net/LoginRoad.h"
#include "net/NetworkHelper.h"
#include "net/NetworkHooks.h"

void LoginServerMgr::ConnectServer() {
    if (!currentServer) {
        if (DebugHelper::m_debugError)
            DebugHelper::LogError(DebugTypeEnum::NetWorkLog, "登录服数据为NULL!");
        return;
    }
    const std::string& text = currentServer->port;
    int port = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), port);
    // from_chars stops at the first non-digit, so "80a" yields 80 with end short of the text;
    // "70000" parses but exceeds the port range.
    if (text.empty() || ec != std::errc{} || end != text.data() + text.size() || port <= 0 || port > 65535) {
        if (DebugHelper::m_debugError)
            DebugHelper::LogError(DebugTypeEnum::NetWorkLog, "登录服端口不是数字: \"" + text + "\"");
        return;
    }
    // The connection call takes no address, so both values must be stored first.
    LoginRoad::IP = currentServer->ip;
    LoginRoad::Port = port;
    NetworkHelper::LoginServiceConnection();
}

ORRIN_REGISTER {
    NetworkHooks::ConnectLoginServer().Set([] { LoginServerMgr::instance().ConnectServer(); });
}
