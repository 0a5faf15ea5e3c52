#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// The engine's key-value preference store: integers, floats and texts by key, one flat key
// space. A write is seen by every read at once but reaches the disk only at Save(), which
// writes all changes since the last save in one go; a store destroyed unsaved drops them.
// Reading a key as another kind than it was written with (an integer from a text) answers
// the fallback.
//
// Instance() answers the installed store (SqlitePrefs in the program, MemoryPrefs in tests).
// Until one is installed it is an in-memory store that warns, at its first save, that
// nothing reaches the disk. Main thread only.
class Prefs {
public:
    virtual ~Prefs() = default;

    virtual void SetInt(std::string_view key, std::int64_t value) = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;

    virtual std::int64_t GetInt(std::string_view key, std::int64_t fallback = 0) const = 0;
    virtual float GetFloat(std::string_view key, float fallback = 0.0f) const = 0;
    virtual std::string GetString(std::string_view key, std::string_view fallback = {}) const = 0;

    virtual bool Has(std::string_view key) const = 0;
    // True when the store holds something under the key that it cannot read (a value of a
    // kind it does not know): Has() answers false, and the value stays as stored until the key
    // is written or deleted, so a caller that cannot read it should leave it alone.
    virtual bool Unreadable(std::string_view key) const {
        (void)key;
        return false;
    }
    // The readable keys that begin with `prefix`, in key order: what a lost list of keys is
    // rebuilt from.
    virtual std::vector<std::string> KeysWithPrefix(std::string_view prefix) const {
        (void)prefix;
        return {};
    }
    virtual void Delete(std::string_view key) = 0;
    virtual void DeleteAll() = 0;
    // True when the store found on the disk at opening was damaged and set aside, so that this
    // one started empty: what the old one held is not here.
    virtual bool SetAsideAtOpen() const { return false; }

    // Writes every change since the last save. False (logged) when it could not; the
    // changes are then kept and go with the next save.
    virtual bool Save() = 0;

    static Prefs& Instance();
    static void Install(std::unique_ptr<Prefs> prefs);
    // Drops the installed store (unsaved changes are lost) and goes back to the default.
    static void Reset();
};

}  // namespace Engine
