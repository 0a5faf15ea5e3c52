#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/Prefs.h"
#include "platform/PrefsValues.h"

namespace Engine {

// The preference store of the program: one SQLite file (WAL journal, full sync), read whole
// when opened and kept in memory; Save() writes the changes in one transaction, so a value
// saved survives a kill of the process or a power cut at any moment.
//
// A file that is not this store's (corrupt, cut to nothing, or another program's database) is
// logged as an error naming it, renamed aside with the suffix ".bad-<time>" and a fresh store is
// started: it is never silently wiped. When no store can be opened at all, values are kept in memory
// and every Save() fails with a logged error.
class SqlitePrefs : public Prefs {
public:
    // The store's file in the engine's own sub-folder of the persistent data folder.
    static std::filesystem::path DefaultFile();

    explicit SqlitePrefs(std::filesystem::path file = DefaultFile());
    ~SqlitePrefs() override;
    SqlitePrefs(const SqlitePrefs&) = delete;
    SqlitePrefs& operator=(const SqlitePrefs&) = delete;

    void SetInt(std::string_view key, std::int64_t value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetString(std::string_view key, std::string_view value) override;

    std::int64_t GetInt(std::string_view key, std::int64_t fallback = 0) const override;
    float GetFloat(std::string_view key, float fallback = 0.0f) const override;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const override;

    bool Has(std::string_view key) const override;
    bool Unreadable(std::string_view key) const override;
    std::vector<std::string> KeysWithPrefix(std::string_view prefix) const override {
        return m_values.KeysWithPrefix(prefix);
    }
    void Delete(std::string_view key) override;
    void DeleteAll() override;
    bool Save() override;
    bool SetAsideAtOpen() const override { return m_setAside; }

    const std::filesystem::path& file() const { return m_file; }
    // False when the file could not be opened and the store lives in memory only.
    bool isOpen() const;

private:
    struct Database;

    void Open();
    bool TryOpen(std::string* problem, bool* notOurs);
    bool MoveAside(const std::string& problem);
    void Write(std::string_view key, PrefsValues::Value value);

    std::filesystem::path m_file;
    std::unique_ptr<Database> m_db;
    PrefsValues m_values;
    // Changes since the last save: a value to write, or nothing for a key to delete.
    std::map<std::string, std::optional<PrefsValues::Value>, std::less<>> m_pending;
    bool m_clearAll = false;
    bool m_setAside = false;
    // Rows of a kind this store does not know: left in the file as they are until written.
    std::set<std::string, std::less<>> m_unreadable;
};

}  // namespace Engine
