#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// Deployment settings: one JSON object in the resource folder ("settings.json"), each value
// overridable on the command line. Read once at start; everything reads them through here.
class Settings {
public:
    static constexpr std::string_view kFileName = "settings.json";

    // Replaces the current settings with the file's object. A missing file leaves every
    // setting at its default; a file that is not a JSON object is an error (logged with the
    // byte it breaks at, false): the program stops rather than run on half a deployment.
    static bool LoadFile(const std::filesystem::path& file);
    // Merges a JSON object text (tests build their settings this way).
    static bool LoadText(std::string_view json, std::string_view origin = "settings text");

    // A command-line override wins over the file, whatever order they come in.
    static void Override(std::string_view key, std::string_view value);
    // "key=value"; false (and nothing changed) when there is no '=' or the key is empty.
    static bool OverrideFromArgument(std::string_view keyEqualsValue);

    static void Reset();

    static bool Has(std::string_view key);
    static std::string GetString(std::string_view key, std::string_view fallback = {});
    static std::int64_t GetInt(std::string_view key, std::int64_t fallback = 0);
    static double GetDouble(std::string_view key, double fallback = 0.0);
    static bool GetBool(std::string_view key, bool fallback = false);
    static std::vector<std::string> Keys();
};

}  // namespace Engine
