// The deployment settings file, then every setting read as each kind, as the client reads them.
// A file that does not read is an error; nothing may crash, overrun or leak.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/Log.h"
#include "platform/Settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        Engine::Log::SetEcho(false);
        return true;
    }();
    (void)quiet;
    Engine::Settings::Reset();
    if (Engine::Settings::LoadText(std::string_view(reinterpret_cast<const char*>(data), size))) {
        for (const std::string& key : Engine::Settings::Keys()) {
            (void)Engine::Settings::GetString(key);
            (void)Engine::Settings::GetInt(key);
            (void)Engine::Settings::GetDouble(key);
            (void)Engine::Settings::GetBool(key);
        }
    }
    Engine::Log::Clear();
    return 0;
}
