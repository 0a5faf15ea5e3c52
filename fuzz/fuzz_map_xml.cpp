// A map's XML config (NPC, monster, portal, safe-area and carriage-path sections) and the scene
// list, as the resource folder could hold them: the first byte chooses the reader. Faults are
// logged and end the read; nothing may crash, overrun or leak.
#include <cstddef>
#include <cstdint>
#include <string>

#include "config/XmlConfigMap.h"
#include "core/DebugHelper.h"
#include "platform/Log.h"
#include "world/scene/SceneGroup.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        Engine::Log::SetEcho(false);
        DebugHelper::m_debug = false;
        DebugHelper::m_debugWarn = false;
        DebugHelper::m_debugError = false;
        return true;
    }();
    (void)quiet;
    if (size == 0)
        return 0;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    if (data[0] & 1) {
        SceneGroup scenes;
        scenes.Load(text);
    } else {
        XmlConfigMap map;
        map.Load(text);
    }
    Engine::Log::Clear();
    return 0;
}
