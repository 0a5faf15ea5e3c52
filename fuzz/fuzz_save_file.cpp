// The local save file as the preference store could hold it: the input is a JSON object of
// key -> text (any other input is taken whole as one account's record). The store is filled
// with it, the save file loads it, and saves it back. Unreadable records are logged and kept;
// nothing may crash, overrun or leak.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "core/DebugHelper.h"
#include "helpers/LocallySaveFile.h"
#include "platform/Log.h"
#include "platform/MemoryPrefs.h"
#include "platform/MemoryProtectedStorage.h"
#include "platform/Prefs.h"
#include "platform/ProtectedStorage.h"
#include "platform/TestWorld.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Engine::TestWorld* world = [] {
        auto* w = new Engine::TestWorld;
        Engine::Log::SetEcho(false);
        DebugHelper::m_debug = false;
        DebugHelper::m_debugWarn = false;
        DebugHelper::m_debugError = false;
        return w;
    }();
    (void)world;
    const std::string text(reinterpret_cast<const char*>(data), size);
    auto prefs = std::make_unique<Engine::MemoryPrefs>();
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_object()) {
        for (const auto& [key, value] : json.items())
            if (value.is_string())
                prefs->SetString(key, value.get<std::string>());
    } else {
        prefs->SetString("m_Version", "090");
        prefs->SetString("accList", "fuzz");
        prefs->SetString(LocallySaveFile::AccountKey("fuzz"), text);
        prefs->SetString("SystemData", R"({"m_resvec":0,"m_seleteAcc":"fuzz"})");
    }
    Engine::Prefs::Install(std::move(prefs));
    Engine::ProtectedStorage::Install(std::make_unique<Engine::MemoryProtectedStorage>());
    LocallySaveFile::instance().Load();
    LocallySaveFile::instance().Save();
    LocallySaveFile::instance().Destroy();
    Engine::Log::Clear();
    return 0;
}
