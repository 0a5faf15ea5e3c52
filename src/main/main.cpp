// The client program: reads its options and settings, points the engine at its folders, builds
// the platform services and runs the paced frame loop with the game's entry object.

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "platform/ClassRegistry.h"
#include "platform/CurlWebRequest.h"
#include "platform/Device.h"
#include "platform/Log.h"
#include "platform/Loop.h"
#include "platform/Paths.h"
#include "platform/SceneObject.h"
#include "platform/Settings.h"
#include "platform/SodiumProtectedStorage.h"
#include "platform/SqlitePrefs.h"
#include "platform/UrlOpener.h"
#include "platform/WebRequest.h"

namespace {

constexpr std::string_view kEntryClass = "WinMain";

constexpr const char* kUsage =
    "usage: orrin-client [--resources DIR] [--data-dir DIR] [--frames N] [--set key=value]...\n"
    "  --resources DIR   the resource folder (default: resources)\n"
    "  --data-dir DIR    the folder written files go to (default: data)\n"
    "  --frames N        run N frames, then quit; 0 runs until the game quits (default: 0)\n"
    "  --set key=value   overrides a setting of settings.json; may be given more than once\n";

struct Options {
    std::filesystem::path resources = "resources";
    std::filesystem::path dataDir = "data";
    long long frames = 0;
    std::vector<std::string> overrides;
    bool help = false;
};

// Parses the command line; false (with the reason) on anything it does not know.
bool Parse(int argc, char** argv, Options& options, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        auto value = [&](std::string_view name) -> const char* {
            if (i + 1 >= argc) {
                error = std::string(name) + " needs a value";
                return nullptr;
            }
            return argv[++i];
        };
        if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--resources") {
            const char* v = value(arg);
            if (!v)
                return false;
            options.resources = v;
        } else if (arg == "--data-dir") {
            const char* v = value(arg);
            if (!v)
                return false;
            options.dataDir = v;
        } else if (arg == "--frames") {
            const char* v = value(arg);
            if (!v)
                return false;
            std::size_t used = 0;
            try {
                options.frames = std::stoll(v, &used);
            } catch (...) {
                used = 0;
            }
            if (used == 0 || v[used] != '\0' || options.frames < 0) {
                error = "--frames takes a whole number of 0 or more, not \"" + std::string(v) + "\"";
                return false;
            }
        } else if (arg == "--set") {
            const char* v = value(arg);
            if (!v)
                return false;
            std::string_view kv = v;
            auto eq = kv.find('=');
            if (eq == std::string_view::npos || eq == 0) {
                error = "--set takes key=value, not \"" + std::string(kv) + "\"";
                return false;
            }
            options.overrides.emplace_back(kv);
        } else {
            error = "unknown option \"" + std::string(arg) + "\"";
            return false;
        }
    }
    return true;
}

void OnSignal(int) {
    Engine::Loop::RequestQuit();
}

void BuildPlatform() {
    Engine::Device::Install(std::make_unique<Engine::DesktopDevice>());
    Engine::WebRequest::Install(std::make_unique<Engine::CurlWebRequest>());
    Engine::Prefs::Install(std::make_unique<Engine::SqlitePrefs>());
    Engine::ProtectedStorage::Install(std::make_unique<Engine::SodiumProtectedStorage>());
    Engine::UrlOpener::Install(std::make_unique<Engine::DesktopUrlOpener>());
    Engine::Loop::AddEngineServicePumps();
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    std::string error;
    if (!Parse(argc, argv, options, error)) {
        std::fprintf(stderr, "orrin-client: %s\n%s", error.c_str(), kUsage);
        return 2;
    }
    if (options.help) {
        std::fputs(kUsage, stdout);
        return 0;
    }

    Engine::Paths::SetResourceRoot(options.resources);
    Engine::Paths::SetPersistentData(options.dataDir);
    std::error_code ec;
    std::filesystem::create_directories(options.dataDir, ec);
    if (ec) {
        std::fprintf(stderr, "orrin-client: cannot make the data folder %s: %s\n", options.dataDir.c_str(),
                     ec.message().c_str());
        return 1;
    }
    // The file first, then the overrides: an override wins either way.
    if (!Engine::Settings::LoadFile(options.resources / Engine::Settings::kFileName))
        return 1;
    for (const auto& kv : options.overrides)
        Engine::Settings::OverrideFromArgument(kv);

    const Engine::ClassDef* entry = Engine::ClassRegistry::Find(kEntryClass);
    if (!entry || !entry->creatable()) {
        Engine::Log::Message("orrin-client: nothing to run yet (no entry class \"" +
                             std::string(kEntryClass) + "\" is registered)");
        return 0;
    }

    BuildPlatform();
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    Engine::SceneObject::Create(std::string(kEntryClass))->AddComponent(kEntryClass);
    Engine::Loop::Run(options.frames);
    Engine::Loop::Shutdown();
    return 0;
}
