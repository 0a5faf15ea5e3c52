#pragma once

#include <set>
#include <string>
#include <vector>

#include "platform/Prefs.h"
#include "platform/PrefsValues.h"

namespace Engine {

// A preference store that keeps everything in memory: the test double, and the default
// until the program installs the real store. It remembers what was last saved, so that a
// test can drop the unsaved changes as a restart of the program would.
class MemoryPrefs : public Prefs {
public:
    void SetInt(std::string_view key, std::int64_t value) override {
        Written(key);
        m_current.Set(key, value);
    }
    void SetFloat(std::string_view key, float value) override {
        Written(key);
        m_current.Set(key, value);
    }
    void SetString(std::string_view key, std::string_view value) override {
        Written(key);
        m_current.Set(key, std::string(value));
    }

    std::int64_t GetInt(std::string_view key, std::int64_t fallback = 0) const override {
        return m_current.Get(key, fallback);
    }
    float GetFloat(std::string_view key, float fallback = 0.0f) const override {
        return m_current.Get(key, fallback);
    }
    std::string GetString(std::string_view key, std::string_view fallback = {}) const override {
        return m_current.Get(key, std::string(fallback));
    }

    bool Has(std::string_view key) const override { return m_current.Has(key); }
    bool Unreadable(std::string_view key) const override { return m_unreadable.contains(key); }
    std::vector<std::string> KeysWithPrefix(std::string_view prefix) const override {
        return m_current.KeysWithPrefix(prefix);
    }
    void Delete(std::string_view key) override {
        Written(key);
        m_current.Erase(key);
    }
    void DeleteAll() override {
        m_current.Clear();
        m_unreadable.clear();
    }
    bool Save() override;
    bool SetAsideAtOpen() const override { return m_setAside; }

    // Plays a store that was damaged at opening and set aside.
    void PlaySetAside() { m_setAside = true; }

    // Plays a value the store cannot read under the key, as a damaged or newer store holds.
    void MarkUnreadable(std::string_view key) {
        m_current.Erase(key);
        m_unreadable.emplace(key);
    }

    // What the store would hold after a restart: every change since the last save is lost.
    void DiscardUnsaved() {
        m_current = m_saved;
        m_unreadable = m_savedUnreadable;
    }
    int SaveCount() const { return m_saveCount; }

private:
    void Written(std::string_view key) {
        if (auto it = m_unreadable.find(key); it != m_unreadable.end())
            m_unreadable.erase(it);
    }

    PrefsValues m_current;
    std::set<std::string, std::less<>> m_unreadable;
    std::set<std::string, std::less<>> m_savedUnreadable;
    PrefsValues m_saved;
    int m_saveCount = 0;
    bool m_setAside = false;
};

}  // namespace Engine
