/*
 * Keeps typed key-value preferences in memory, backed by one SQLite table. The constructor reads
 * the whole table into m_values; a file judged not to be this store's is renamed away before a
 * second attempt. From then on getters read m_values alone, while setters and deletes change it at
 * once and note the change in m_pending or m_clearAll. Save() replays those notes in one
 * transaction and drops them only after the commit, so a failed save can be repeated.
 */
#include "platform/SqlitePrefs.h"

#include <sqlite3.h>
#include <chrono>
#include <cmath>
#include <ctime>
#include <limits>
#include <system_error>

#include "platform/Log.h"
#include "platform/Paths.h"

namespace Engine {
namespace fs = std::filesystem;

namespace {

// Marks the file as this store's, so another program's database is told apart from ours.
constexpr int kApplicationId = 0x4F525046;
// Stored in the file's user_version. A store with another number is set aside, so raising it
// without a conversion step gives up the values users have.
constexpr int kFormatVersion = 1;
// These numbers are written to the kind column, so changing one misreads rows saved earlier. A new
// kind needs a case in both TryOpen and Save.
enum Kind : int { kInt = 0, kFloat = 1, kText = 2 };

struct Statement {
    sqlite3_stmt* handle = nullptr;
    Statement() = default;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(handle); }
};

// Tells a bad file from passing trouble such as a lock, since only a bad file is moved aside.
// Extended codes keep the primary code in their low byte: SQLITE_CORRUPT_INDEX is 779, and 779 &
// 0xff gives 11, SQLITE_CORRUPT.
bool IsNotOurs(int code) {
    int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// Must run before another call on the same connection, because sqlite3_errmsg reports on the
// latest one.
std::string Describe(sqlite3* db, int code) {
    std::string text = db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
    text += " (code " + std::to_string(code) + ")";
    return IsNotOurs(code) ? "is damaged or not a database: " + text : text;
}

std::string TimeSuffix() {
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &utc);
    return text;
}

}  // namespace

struct SqlitePrefs::Database {
    sqlite3* handle = nullptr;
    explicit Database(sqlite3* db) : handle(db) {}
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;
    ~Database() { sqlite3_close_v2(handle); }

    // Runs statements without results; on failure `problem` names what went wrong.
    bool Exec(const char* sql, std::string* problem, bool* notOurs = nullptr) {
        int rc = sqlite3_exec(handle, sql, nullptr, nullptr, nullptr);
        if (rc == SQLITE_OK)
            return true;
        *problem = Describe(handle, rc);
        if (notOurs)
            *notOurs = IsNotOurs(rc);
        return false;
    }

    bool Prepare(const char* sql, Statement& statement, std::string* problem, bool* notOurs = nullptr) {
        int rc = sqlite3_prepare_v2(handle, sql, -1, &statement.handle, nullptr);
        if (rc == SQLITE_OK)
            return true;
        *problem = Describe(handle, rc);
        if (notOurs)
            *notOurs = IsNotOurs(rc);
        return false;
    }

    // The first column of the first row, as text ("" when there is no row).
    bool QueryText(const char* sql, std::string* result, std::string* problem, bool* notOurs) {
        Statement statement;
        if (!Prepare(sql, statement, problem, notOurs))
            return false;
        int rc = sqlite3_step(statement.handle);
        if (rc == SQLITE_ROW) {
            const unsigned char* text = sqlite3_column_text(statement.handle, 0);
            *result = text ? reinterpret_cast<const char*>(text) : "";
            return true;
        }
        if (rc == SQLITE_DONE) {
            result->clear();
            return true;
        }
        *problem = Describe(handle, rc);
        *notOurs = IsNotOurs(rc);
        return false;
    }

    // No row at all counts as 0. The query must give a whole number, since std::stoll throws on
    // other text.
    bool QueryInt(const char* sql, std::int64_t* result, std::string* problem, bool* notOurs) {
        std::string text;
        if (!QueryText(sql, &text, problem, notOurs))
            return false;
        *result = text.empty() ? 0 : std::stoll(text);
        return true;
    }
};

fs::path SqlitePrefs::DefaultFile() {
    return Paths::EngineData() / "prefs.sqlite";
}

SqlitePrefs::SqlitePrefs(fs::path file) : m_file(std::move(file)) {
    Open();
}

// Defined here because unique_ptr needs the full Database type to delete it. Changes not yet saved
// are dropped.
SqlitePrefs::~SqlitePrefs() = default;

bool SqlitePrefs::isOpen() const {
    return m_db != nullptr;
}

// Calls TryOpen at most twice. The second try comes only after a bad file was moved away, so a
// locked file stays in place and m_db stays null.
void SqlitePrefs::Open() {
    std::error_code ec;
    if (m_file.has_parent_path())
        fs::create_directories(m_file.parent_path(), ec);

    std::string problem;
    bool notOurs = false;
    // SQLite takes an empty file for a new database, and drops a write-ahead log beside it: the
    // store was cut short, and what it held may still be in that log.
    if (fs::is_regular_file(m_file, ec) && fs::file_size(m_file, ec) == 0 && !ec) {
        if (!MoveAside("is empty (0 bytes)"))
            return;
    }
    if (TryOpen(&problem, &notOurs))
        return;
    if (notOurs) {
        if (!MoveAside(problem))
            return;
        problem.clear();
        if (TryOpen(&problem, &notOurs))
            return;
    }
    Log::Error("Prefs: cannot open the preference store " + m_file.string() + ": " + problem +
               "; values are kept in memory only");
}

// One full attempt: open, identify, check, set up, then load. The members change only at the very
// end, so a failed attempt leaves no rows behind. On failure, notOurs tells Open() to move the
// file aside.
bool SqlitePrefs::TryOpen(std::string* problem, bool* notOurs) {
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(m_file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // SQLite can hand back a connection even when the open fails, and that one must be closed too,
    // hence the owner before the check.
    auto db = std::make_unique<Database>(raw);
    if (rc != SQLITE_OK) {
        *problem = Describe(raw, rc);
        return false;
    }
    sqlite3_extended_result_codes(raw, 1);
    // A second client on the same data folder holds the lock only for the length of a save.
    sqlite3_busy_timeout(raw, 5000);

    // The first read of the header tells a file that is no database at all.
    std::int64_t applicationId = 0, tables = 0, version = 0;
    if (!db->QueryInt("PRAGMA application_id", &applicationId, problem, notOurs))
        return false;
    if (!db->QueryInt("SELECT count(*) FROM sqlite_master", &tables, problem, notOurs))
        return false;
    if (!db->QueryInt("PRAGMA user_version", &version, problem, notOurs))
        return false;

    // A file SQLite has just created has no tables and both numbers 0. A database with
    // application_id 0 but 3 tables is not fresh, so it fails the identity test below.
    const bool fresh = applicationId == 0 && tables == 0 && version == 0;
    if (!fresh) {
        if (applicationId != kApplicationId) {
            *problem = "is not a preference store of this client (it is another program's database)";
            *notOurs = true;
            return false;
        }
        if (version != kFormatVersion) {
            *problem = "has an unknown format version " + std::to_string(version);
            *notOurs = true;
            return false;
        }
        std::string check;
        if (!db->QueryText("PRAGMA quick_check", &check, problem, notOurs))
            return false;
        if (check != "ok") {
            for (char& c : check) {
                if (c == '\n')
                    c = ' ';
            }
            *problem = "is damaged or not a database: the integrity check found " + check;
            *notOurs = true;
            return false;
        }
    }

    std::string mode;
    if (!db->QueryText("PRAGMA journal_mode=WAL", &mode, problem, notOurs))
        return false;
    if (mode != "wal")
        Log::Warning("Prefs: " + m_file.string() + " could not use a write-ahead log; it uses " + mode);
    if (!db->Exec("PRAGMA synchronous=FULL", problem))
        return false;

    if (fresh) {
        // One transaction, so a kill halfway leaves a file that still counts as fresh, not a
        // half-marked one. The value column has no declared type, so SQLite keeps each value in
        // the type it was bound with.
        std::string sql =
            "BEGIN IMMEDIATE;"
            "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value);"
            "PRAGMA application_id=" +
            std::to_string(kApplicationId) + ";PRAGMA user_version=" + std::to_string(kFormatVersion) +
            ";COMMIT;";
        if (!db->Exec(sql.c_str(), problem)) {
            db->Exec("ROLLBACK", problem);
            return false;
        }
    }

    Statement rows;
    if (!db->Prepare("SELECT key, kind, value FROM prefs", rows, problem, notOurs)) {
        // A missing table gives a plain SQL error, which IsNotOurs does not count. It is turned
        // into a reason to set the file aside.
        if (!*notOurs) {
            *problem = "has no preference table (" + *problem + ")";
            *notOurs = true;
        }
        return false;
    }
    PrefsValues loaded;
    std::set<std::string, std::less<>> unreadable;
    while ((rc = sqlite3_step(rows.handle)) == SQLITE_ROW) {
        auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(rows.handle, 0));
        // The byte count is passed on so that a key holding a NUL character keeps its full length.
        std::string key(keyText ? keyText : "",
                        static_cast<std::size_t>(sqlite3_column_bytes(rows.handle, 0)));
        const int kind = sqlite3_column_int(rows.handle, 1);
        const int type = sqlite3_column_type(rows.handle, 2);
        // Kind and storage type must agree: kind 0 with a text value is listed as unreadable, not
        // converted.
        if (kind == kInt && type == SQLITE_INTEGER) {
            loaded.Set(key, static_cast<std::int64_t>(sqlite3_column_int64(rows.handle, 2)));
        } else if (kind == kFloat && (type == SQLITE_FLOAT || type == SQLITE_NULL)) {
            // SQLite keeps a NaN as NULL.
            loaded.Set(key, type == SQLITE_NULL ? std::numeric_limits<float>::quiet_NaN()
                                                : static_cast<float>(sqlite3_column_double(rows.handle, 2)));
        } else if (kind == kText && type == SQLITE_TEXT) {
            auto* text = reinterpret_cast<const char*>(sqlite3_column_text(rows.handle, 2));
            loaded.Set(key, std::string(text ? text : "",
                                        static_cast<std::size_t>(sqlite3_column_bytes(rows.handle, 2))));
        } else {
            Log::Warning("Prefs: " + m_file.string() + " holds a value of unknown kind under \"" + key +
                         "\"; it is left as stored");
            unreadable.insert(std::move(key));
        }
    }
    // A loop stopped early by an error must not pass part of the table off as the whole store.
    if (rc != SQLITE_DONE) {
        *problem = Describe(raw, rc);
        *notOurs = IsNotOurs(rc);
        return false;
    }
    m_values = std::move(loaded);
    m_unreadable = std::move(unreadable);
    m_db = std::move(db);
    return true;
}

// Renames the store to a name not yet in use: if the plain suffix is taken, "-2" is added, then
// "-3". A failed TryOpen has already closed its own connection.
bool SqlitePrefs::MoveAside(const std::string& problem) {
    m_db.reset();
    std::error_code ec;
    std::string suffix = ".bad-" + TimeSuffix();
    for (int n = 2; fs::exists(m_file.string() + suffix, ec); ++n)
        suffix = ".bad-" + TimeSuffix() + "-" + std::to_string(n);

    const std::string aside = m_file.string() + suffix;
    // The journal files go with it: a write-ahead log left behind would be replayed into the
    // fresh store.
    for (const char* part : {"", "-wal", "-shm"}) {
        fs::path from = m_file.string() + part;
        if (*part && !fs::exists(from, ec))
            continue;
        fs::rename(from, aside + part, ec);
        if (ec) {
            Log::Error("Prefs: the preference store " + m_file.string() + " " + problem +
                       ", and it cannot be moved aside (" + ec.message() +
                       "); it is left untouched and values are kept in memory only");
            return false;
        }
    }
    Log::Error("Prefs: the preference store " + m_file.string() + " " + problem + "; it was moved aside to " +
               aside + " and a fresh store was started");
    m_setAside = true;
    return true;
}

// A second write to a key before the save replaces the first: setting 1 and then 2 saves one row
// with 2. The key also stops being unreadable.
void SqlitePrefs::Write(std::string_view key, PrefsValues::Value value) {
    if (auto it = m_unreadable.find(key); it != m_unreadable.end())
        m_unreadable.erase(it);
    m_values.Set(key, value);
    m_pending.insert_or_assign(std::string(key), std::move(value));
}

void SqlitePrefs::SetInt(std::string_view key, std::int64_t value) {
    Write(key, value);
}
void SqlitePrefs::SetFloat(std::string_view key, float value) {
    Write(key, value);
}
void SqlitePrefs::SetString(std::string_view key, std::string_view value) {
    Write(key, std::string(value));
}

std::int64_t SqlitePrefs::GetInt(std::string_view key, std::int64_t fallback) const {
    return m_values.Get(key, fallback);
}
float SqlitePrefs::GetFloat(std::string_view key, float fallback) const {
    return m_values.Get(key, fallback);
}
std::string SqlitePrefs::GetString(std::string_view key, std::string_view fallback) const {
    return m_values.Get(key, std::string(fallback));
}

bool SqlitePrefs::Has(std::string_view key) const {
    return m_values.Has(key);
}

bool SqlitePrefs::Unreadable(std::string_view key) const {
    return m_unreadable.contains(key);
}

// The deletion is noted even for a key not in m_values, so a row of unknown kind is removed from
// the file too.
void SqlitePrefs::Delete(std::string_view key) {
    if (auto it = m_unreadable.find(key); it != m_unreadable.end())
        m_unreadable.erase(it);
    m_values.Erase(key);
    m_pending.insert_or_assign(std::string(key), std::nullopt);
}

// Earlier pending changes are dropped because the next save empties the table first. Set a,
// DeleteAll(), set b, then Save() leaves only b in the table.
void SqlitePrefs::DeleteAll() {
    m_values.Clear();
    m_unreadable.clear();
    m_pending.clear();
    m_clearAll = true;
}

bool SqlitePrefs::Save() {
    if (!m_clearAll && m_pending.empty())
        return true;
    if (!m_db) {
        Log::Error("Prefs: values not saved: the preference store " + m_file.string() + " is not open");
        return false;
    }
    std::string problem;
    // The rollback's own error goes to a separate string so that it cannot hide the first problem.
    // After a failed BEGIN there is nothing to roll back.
    auto fail = [&] {
        std::string ignored;
        m_db->Exec("ROLLBACK", &ignored);
        Log::Error("Prefs: saving the preference store " + m_file.string() + " failed: " + problem +
                   "; the changes are kept for the next save");
        return false;
    };
    // IMMEDIATE takes the write lock up front, waiting up to the 5000 ms busy timeout, instead of
    // meeting a lock halfway through.
    if (!m_db->Exec("BEGIN IMMEDIATE", &problem))
        return fail();
    if (m_clearAll && !m_db->Exec("DELETE FROM prefs", &problem))
        return fail();

    Statement upsert, remove;
    if (!m_db->Prepare("INSERT OR REPLACE INTO prefs(key, kind, value) VALUES(?1, ?2, ?3)", upsert,
                       &problem) ||
        !m_db->Prepare("DELETE FROM prefs WHERE key = ?1", remove, &problem)) {
        return fail();
    }
    for (const auto& [key, value] : m_pending) {
        sqlite3_stmt* statement = value ? upsert.handle : remove.handle;
        // SQLite refuses to bind to a statement that was stepped and not reset.
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
        // With SQLITE_STATIC SQLite keeps only a pointer, so m_pending must not change before the
        // statement is stepped.
        sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        if (value) {
            if (const auto* number = std::get_if<std::int64_t>(&*value)) {
                sqlite3_bind_int(statement, 2, kInt);
                sqlite3_bind_int64(statement, 3, *number);
            } else if (const auto* real = std::get_if<float>(&*value)) {
                sqlite3_bind_int(statement, 2, kFloat);
                sqlite3_bind_double(statement, 3, *real);
            } else {
                const auto& text = std::get<std::string>(*value);
                sqlite3_bind_int(statement, 2, kText);
                sqlite3_bind_text(statement, 3, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
            }
        }
        int rc = sqlite3_step(statement);
        if (rc != SQLITE_DONE) {
            problem = Describe(m_db->handle, rc);
            return fail();
        }
    }
    if (!m_db->Exec("COMMIT", &problem))
        return fail();
    // Clearing before the commit would lose the changes if it failed.
    m_pending.clear();
    m_clearAll = false;
    return true;
}

}  // namespace Engine
