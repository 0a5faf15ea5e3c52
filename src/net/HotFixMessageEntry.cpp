// Frames without a handler class go to the hot-update assembly's message entry, with their body.
// Installed from its own file so that the frame cutter builds without the hot-update bridge.
#include <cstddef>
#include <cstdint>

#include "core/hotfix/HotFixManager.h"
#include "net/MessageCreater.h"
#include "platform/module/Value.h"

namespace {

void CallHotFixEntry(int id, const std::uint8_t* body, std::size_t size) {
    Engine::Module::Value args[2] = {Engine::Module::Value(static_cast<std::int32_t>(id)),
                                     Engine::Module::Value(Engine::Module::Bytes(body, body + size))};
    HotFixManager::CallStaticMethod("HotFix.Network.ProcessHelper", "ProcessMsg", args);
}

[[maybe_unused]] const bool kInstalled = MessageCreater::SetDefaultUnhandled(CallHotFixEntry);

}  // namespace
