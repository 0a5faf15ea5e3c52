/*
 * Keeps two layers of settings behind one lock: the JSON object loaded from a file or text, and
 * text overrides that win over it. The getters take their value through Lookup, which copies it
 * out under the lock, then convert it to the wanted type. An absent key gives the caller's
 * fallback silently; a value of the wrong kind gives the fallback with a warning. Loading replaces
 * or merges the file layer and leaves the overrides alone, so loads and overrides may come in
 * either order.
 */
#include "platform/Settings.h"

#include <charconv>
#include <fstream>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/Log.h"

namespace Engine {
namespace {

// The mutex guards both layers. They are kept apart so that loading a file cannot undo an
// override.
struct SettingsState {
    std::mutex mutex;
    nlohmann::json file = nlohmann::json::object();
    std::map<std::string, std::string, std::less<>> overrides;
};

// Made on first use, so settings may be touched during static initialisation of other units.
SettingsState& State() {
    static SettingsState state;
    return state;
}

// A setting as text, from the override or the file; false when absent.
bool Lookup(std::string_view key, std::string& text, nlohmann::json& value, bool& isOverride) {
    // For an override only `text` is filled, for a file value only `value`; `isOverride` tells the
    // caller which one to read.
    auto& s = State();
    std::lock_guard lock(s.mutex);
    if (auto it = s.overrides.find(key); it != s.overrides.end()) {
        text = it->second;
        isOverride = true;
        return true;
    }
    // A null in the file counts as absent: {"port": null} gives the fallback without a warning.
    auto it = s.file.find(std::string(key));
    if (it == s.file.end() || it->is_null())
        return false;
    // Copied while the lock is held, because a load or reset on another thread may replace the
    // object afterwards.
    value = *it;
    isOverride = false;
    return true;
}

// Called once Lookup has let go of the lock, so logging never happens while the settings are held.
void WarnType(std::string_view key, std::string_view wanted) {
    Log::Warning("Settings: \"" + std::string(key) + "\" is not " + std::string(wanted) +
                 "; using the default");
}

}  // namespace

bool Settings::LoadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log::Message("Settings: no " + file.string() + "; every setting has its default");
        auto& s = State();
        std::lock_guard lock(s.mutex);
        s.file = nlohmann::json::object();
        return true;
    }
    std::stringstream text;
    text << in.rdbuf();
    {
        // The scope ends the lock before LoadText, which takes the same non-recursive mutex.
        // Clearing first also means that a damaged file leaves no values of an earlier one behind.
        auto& s = State();
        std::lock_guard lock(s.mutex);
        s.file = nlohmann::json::object();
    }
    return LoadText(text.str(), file.string());
}

// Parses into a local object before taking the lock, so text that fails to parse or is not an
// object changes nothing here.
bool Settings::LoadText(std::string_view json, std::string_view origin) {
    nlohmann::json parsed;
    try {
        parsed = nlohmann::json::parse(json);
    } catch (const nlohmann::json::parse_error& e) {
        // The parser's own text would quote the file; its position is what helps mend it.
        Log::Error("Settings: " + std::string(origin) +
                   " is not a JSON object (damaged or cut short at byte " + std::to_string(e.byte) +
                   "); none of it is used");
        return false;
    } catch (const nlohmann::json::exception&) {
        // A number too large for any kind, and the like.
        Log::Error("Settings: " + std::string(origin) +
                   " is not a JSON object (a value in it cannot be read); none of it is used");
        return false;
    }
    if (!parsed.is_object()) {
        Log::Error("Settings: " + std::string(origin) + " is not a JSON object; none of it is used");
        return false;
    }
    auto& s = State();
    std::lock_guard lock(s.mutex);
    // Merges top-level keys only; a nested object is replaced whole. {"a": {"x": 1}} followed by
    // {"a": {"y": 2}} leaves a = {"y": 2}.
    for (auto& [key, value] : parsed.items())
        s.file[key] = value;
    return true;
}

void Settings::Override(std::string_view key, std::string_view value) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.overrides[std::string(key)] = std::string(value);
}

// Splits at the first '=', so "path=a=b" sets "path" to "a=b", and "name=" sets an empty text,
// which is still an override.
bool Settings::OverrideFromArgument(std::string_view keyEqualsValue) {
    auto eq = keyEqualsValue.find('=');
    if (eq == std::string_view::npos || eq == 0)
        return false;
    Override(keyEqualsValue.substr(0, eq), keyEqualsValue.substr(eq + 1));
    return true;
}

void Settings::Reset() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.file = nlohmann::json::object();
    s.overrides.clear();
}

bool Settings::Has(std::string_view key) {
    std::string text;
    nlohmann::json value;
    bool isOverride = false;
    return Lookup(key, text, value, isOverride);
}

std::string Settings::GetString(std::string_view key, std::string_view fallback) {
    std::string text;
    nlohmann::json value;
    bool isOverride = false;
    if (!Lookup(key, text, value, isOverride))
        return std::string(fallback);
    if (isOverride)
        return text;
    if (value.is_string())
        return value.get<std::string>();
    // Numbers and booleans come back as their JSON text, 5 as "5" and true as "true"; arrays and
    // objects are refused.
    if (value.is_number() || value.is_boolean())
        return value.dump();
    WarnType(key, "a text");
    return std::string(fallback);
}

// An override and a JSON string are parsed by the same code, so 12 and "12" in the file and key=12
// as an override all give 12. A fractional JSON number such as 12.5 is refused, not rounded.
std::int64_t Settings::GetInt(std::string_view key, std::int64_t fallback) {
    std::string text;
    nlohmann::json value;
    bool isOverride = false;
    if (!Lookup(key, text, value, isOverride))
        return fallback;
    if (!isOverride) {
        if (value.is_number_integer())
            return value.get<std::int64_t>();
        if (!value.is_string()) {
            WarnType(key, "an integer");
            return fallback;
        }
        text = value.get<std::string>();
    }
    std::int64_t result = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), result);
    // The whole text must be used up: "12px" stops at 'p' and gives the fallback. So do an empty
    // text, a leading space or '+', and a number outside 64 bits.
    if (ec != std::errc{} || end != text.data() + text.size()) {
        WarnType(key, "an integer");
        return fallback;
    }
    return result;
}

// Works as GetInt does, but takes any JSON number, so 3 in the file reads as 3.0.
double Settings::GetDouble(std::string_view key, double fallback) {
    std::string text;
    nlohmann::json value;
    bool isOverride = false;
    if (!Lookup(key, text, value, isOverride))
        return fallback;
    if (!isOverride) {
        if (value.is_number())
            return value.get<double>();
        if (!value.is_string()) {
            WarnType(key, "a number");
            return fallback;
        }
        text = value.get<std::string>();
    }
    double result = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), result);
    if (ec != std::errc{} || end != text.data() + text.size()) {
        WarnType(key, "a number");
        return fallback;
    }
    return result;
}

bool Settings::GetBool(std::string_view key, bool fallback) {
    std::string text;
    nlohmann::json value;
    bool isOverride = false;
    if (!Lookup(key, text, value, isOverride))
        return fallback;
    if (!isOverride) {
        if (value.is_boolean())
            return value.get<bool>();
        // 0 and 1 read as a switch, as their texts do; any other number is a mistake to report.
        if (value.is_number_integer()) {
            const auto number = value.get<std::int64_t>();
            if (number == 0 || number == 1)
                return number == 1;
            WarnType(key, "a switch");
            return fallback;
        }
        if (!value.is_string()) {
            WarnType(key, "a switch");
            return fallback;
        }
        text = value.get<std::string>();
    }
    // The words are matched exactly, in lower case: "True" or "ON" is reported and gives the
    // fallback.
    if (text == "1" || text == "true" || text == "on" || text == "yes")
        return true;
    if (text == "0" || text == "false" || text == "off" || text == "no")
        return false;
    WarnType(key, "a switch");
    return fallback;
}

// File keys come first, then the overrides the file lacks, so a key in both layers is listed once.
// A key whose file value is null is listed too, although Has denies it.
std::vector<std::string> Settings::Keys() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    std::vector<std::string> keys;
    for (auto& [key, value] : s.file.items())
        keys.push_back(key);
    for (auto& [key, value] : s.overrides)
        if (!s.file.contains(key))
            keys.push_back(key);
    return keys;
}

}  // namespace Engine
