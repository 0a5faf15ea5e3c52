// Random bytes into one connection's frame cutter, in reads of varying sizes, as a server could
// send them: nothing may crash, overrun or leak, whatever the lengths, ids and bodies say.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "app/net/MessageCreater.h"
#include "app/net/MessageProcesser.h"
#include "core/DebugHelper.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool once = [] {
        DebugHelper::m_debug = false;
        DebugHelper::m_debugError = false;
        MessageCreater::CreateMsgBuilder();
        return true;
    }();
    (void)once;
    if (size == 0)
        return 0;
    // The queue is the test's own, so decoded handlers are freed with it and never run.
    auto queue = std::make_shared<MessageProcesser>();
    MessageCreater creater(
        queue, [](int id) { return !MessageCreater::IsLoginServerId(id); }, "fuzz");
    creater.SetUnhandled([](int, const std::uint8_t* body, std::size_t n) {
        volatile std::uint8_t sink = 0;
        for (std::size_t i = 0; i < n; ++i)
            sink = static_cast<std::uint8_t>(sink ^ body[i]);
    });
    creater.Init();
    const std::size_t step = 1 + data[0] % 61;
    for (std::size_t p = 1; p < size; p += step) {
        const std::size_t n = p + step <= size ? step : size - p;
        if (!creater.AddMessage(data + p, n))
            creater.Init();
        try {
            creater.Work();
        } catch (const FramingError&) {
            // The stream cannot be cut any further; a real connection reports it and is dropped.
            creater.Init();
        }
    }
    return 0;
}
