#pragma once

#include <cstdint>
#include <functional>

#include "platform/module/Registry.h"
#include "platform/module/Value.h"

namespace HotFix::Network {

// The module's entry for server frames that have no handler in the client. Runs on a socket
// worker: a handler reads the body during the call (the buffer is reused for the next frame) and
// hands whatever touches game state to the main thread through the action list.
class ProcessHelper {
public:
    using Handler = std::function<void(const Engine::Module::Bytes& body)>;

    static void Register(Engine::Module::Registry& registry);
    // A frame without a handler here is logged and dropped.
    static void ProcessMsg(std::int32_t id, const Engine::Module::Bytes& body);
};

}  // namespace HotFix::Network
