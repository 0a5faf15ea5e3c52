/*
 * Keeps accounts, their roles and the play records in one SQLite database, reached through
 * prepared statements. Open checks the schema version, creates the tables and prepares the
 * statements in the order of the Stmt enum, so it has to succeed before any call that indexes
 * them. m_lock guards the database handle and the statements, m_keptLock guards m_kept, the copy
 * of roles looked up, made or deleted. A role write goes to the database first and reaches the
 * copy only once it succeeded, and FindRole answers from the copy when it can. Where both locks
 * are held, m_lock is taken first.
 */
#include "AccountStore.h"

#include <sqlite3.h>

#include <ctime>

#include "SampleNames.h"
#include "Signs.h"
#include "UnitIds.h"

namespace DevServer {

namespace {

// Binds and steps one statement; reset again when the scope ends.
class Statement {
public:
    // Borrows the statement, which stays owned by m_statements. Since the same prepared statement
    // is shared by every call of its kind, an instance may live only while m_lock is held.
    explicit Statement(sqlite3_stmt* s) : m_s(s) {}
    ~Statement() {
        if (m_s) {
            // An unreset SELECT would keep its read open and the next use would go on from the old
            // position; the bindings outlive a reset, so they are cleared separately.
            sqlite3_reset(m_s);
            sqlite3_clear_bindings(m_s);
        }
    }
    Statement& Bind(std::int64_t v) {
        // SQLite numbers parameters from 1, so the index is raised before use and the order of the
        // chained Bind calls has to match the question marks in the SQL.
        sqlite3_bind_int64(m_s, ++m_index, v);
        return *this;
    }
    Statement& Bind(const std::string& v) {
        // SQLITE_TRANSIENT makes SQLite copy the text at once. Register binds a temporary string
        // that is gone before the statement is stepped.
        sqlite3_bind_text(m_s, ++m_index, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
        return *this;
    }
    // False means no further row or an error alike; callers treat both as nothing found.
    bool Row() { return m_s && sqlite3_step(m_s) == SQLITE_ROW; }
    // An UPDATE or DELETE that matched no row is done as well, so the methods that must tell the
    // difference also ask sqlite3_changes.
    bool Done() { return m_s && sqlite3_step(m_s) == SQLITE_DONE; }
    std::int64_t Int(int col) const { return sqlite3_column_int64(m_s, col); }
    std::string Text(int col) const {
        // A NULL column gives a null pointer and becomes an empty string. The length is asked for
        // after the text, as SQLite wants it, and keeps embedded zero bytes.
        const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(m_s, col));
        return p ? std::string(p, static_cast<std::size_t>(sqlite3_column_bytes(m_s, col))) : std::string();
    }

private:
    sqlite3_stmt* m_s;
    int m_index = 0;
};

// The order here is the order of the column numbers in ReadRole; change both together.
constexpr const char* kRoleColumns =
    "player_id, user_id, server_id, name, career, sex, level, map_id, x, y, z, createtime";

Role ReadRole(const Statement& s) {
    Role r;
    // The table holds the bare serial number; outside the store a role goes by the unit id built
    // from it, and SerialOf turns that back for the queries.
    r.playerId = MakeUnitId(UnitKind::Player, s.Int(0));
    r.userId = s.Int(1);
    r.serverId = static_cast<int>(s.Int(2));
    r.name = s.Text(3);
    r.career = static_cast<int>(s.Int(4));
    r.sex = static_cast<int>(s.Int(5));
    r.level = static_cast<int>(s.Int(6));
    r.mapId = static_cast<int>(s.Int(7));
    r.x = static_cast<int>(s.Int(8));
    r.y = static_cast<int>(s.Int(9));
    r.z = static_cast<int>(s.Int(10));
    r.createTime = s.Int(11);
    return r;
}

// Each value is an index into m_statements and so the position of its text in the sql array in
// Open; a new entry goes to the same place in both, before kCount.
enum Stmt {
    kFindAccount,
    kInsertAccount,
    kRoles,
    kFindRole,
    kNameTaken,
    kInsertRole,
    kDeleteRole,
    kSavePosition,
    kSetLastServer,
    kLastServer,
    kRenameRole,
    kAgeRole,
    kWriteRecord,
    kRecords,
    kCount
};

}  // namespace

AccountStore::~AccountStore() {
    Close();
}

// Can be called twice: the second time there are no statements and no handle left.
void AccountStore::Close() {
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    // The statements go first, because sqlite3_close refuses to close a connection that still has
    // unfinalized ones.
    for (auto* s : m_statements)
        sqlite3_finalize(s);
    m_statements.clear();
    if (m_db)
        sqlite3_close(m_db);
    m_db = nullptr;
    std::lock_guard<std::mutex> kept(m_keptLock);
    // The copy describes the closed database; kept on, it would answer for roles of whatever is
    // opened next.
    m_kept.clear();
}

// Runs SQL without results, several statements in a row if need be, stopping at the first failure.
// It takes no lock, so the caller holds m_lock.
bool AccountStore::Exec(const char* sql, std::string* error) {
    char* message = nullptr;
    if (sqlite3_exec(m_db, sql, nullptr, nullptr, &message) == SQLITE_OK)
        return true;
    if (error)
        *error = message ? message : "sqlite error";
    // The message is allocated by SQLite and has to go back through its own free, which accepts
    // null.
    sqlite3_free(message);
    return false;
}

bool AccountStore::Open(const std::string& path, std::string* error) {
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    if (sqlite3_open(path.empty() ? ":memory:" : path.c_str(), &m_db) != SQLITE_OK) {
        // SQLite usually hands out a handle even when opening fails, and the reason is read from
        // it. The handle stays in m_db until Close.
        if (error)
            *error = m_db ? sqlite3_errmsg(m_db) : "cannot open the store";
        return false;
    }
    // Waits up to 2000 ms for a lock held by another connection before a statement fails as busy.
    sqlite3_busy_timeout(m_db, 2000);
    // What a request's answer reports is on the disk before the answer leaves: the log is synced
    // at each commit.
    const std::string schema =
        std::string(
            "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;"
            "CREATE TABLE IF NOT EXISTS accounts (user_id INTEGER PRIMARY KEY AUTOINCREMENT,"
            " name TEXT NOT NULL UNIQUE, salt TEXT NOT NULL, sign_hash TEXT NOT NULL,"
            " created INTEGER NOT NULL, last_server INTEGER NOT NULL DEFAULT 0);"
            "INSERT OR IGNORE INTO sqlite_sequence (name, seq) SELECT 'accounts', 100000"
            " WHERE NOT EXISTS (SELECT 1 FROM sqlite_sequence WHERE name = 'accounts');"
            "CREATE TABLE IF NOT EXISTS roles (player_id INTEGER PRIMARY KEY AUTOINCREMENT,"
            " user_id INTEGER NOT NULL, server_id INTEGER NOT NULL, name TEXT NOT NULL,"
            " career INTEGER NOT NULL, sex INTEGER NOT NULL, level INTEGER NOT NULL,"
            " map_id INTEGER NOT NULL, x INTEGER NOT NULL, y INTEGER NOT NULL, z INTEGER NOT NULL,"
            " createtime INTEGER NOT NULL, UNIQUE (server_id, name));"
            "CREATE TABLE IF NOT EXISTS records (role INTEGER NOT NULL, feature TEXT NOT NULL,"
            " bytes BLOB NOT NULL, PRIMARY KEY (role, feature));"
            "PRAGMA user_version = ") +
        std::to_string(kSchemaVersion) + ";";
    // The version has to be judged before the schema runs, since the schema overwrites it and a
    // newer store would then pass for one of this version.
    if (!Migrate(error) || !Exec(schema.c_str(), error))
        return false;
    const std::string roles = kRoleColumns;
    const std::string sql[kCount] = {
        "SELECT user_id, salt, sign_hash FROM accounts WHERE name = ?",
        "INSERT INTO accounts (name, salt, sign_hash, created) VALUES (?, ?, ?, ?)",
        "SELECT " + roles + " FROM roles WHERE user_id = ? AND server_id = ? ORDER BY player_id",
        "SELECT " + roles + " FROM roles WHERE player_id = ?",
        "SELECT 1 FROM roles WHERE server_id = ? AND name = ?",
        "INSERT INTO roles (user_id, server_id, name, career, sex, level, map_id, x, y, z, createtime)"
        " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        "DELETE FROM roles WHERE user_id = ? AND player_id = ?",
        "UPDATE roles SET map_id = ?, x = ?, y = ?, z = ? WHERE player_id = ?",
        "UPDATE accounts SET last_server = ? WHERE user_id = ?",
        "SELECT last_server FROM accounts WHERE user_id = ?",
        "UPDATE roles SET name = ? WHERE player_id = ?",
        "UPDATE roles SET createtime = createtime - ? WHERE player_id = ?",
        "INSERT OR REPLACE INTO records (role, feature, bytes) VALUES (?, ?, ?)",
        "SELECT role, feature, bytes FROM records ORDER BY role, feature",
    };
    for (const auto& text : sql) {
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(m_db, text.c_str(), -1, &s, nullptr) != SQLITE_OK) {
            if (error)
                *error = sqlite3_errmsg(m_db);
            return false;
        }
        // Pushed in array order, which is what makes the Stmt values valid indexes.
        m_statements.push_back(s);
    }
    return true;
}

// Only reads the version and decides whether to go on; the missing tables are made by the schema
// in Open. With kSchemaVersion 2, versions 0, 1 and 2 pass and 3 is refused.
bool AccountStore::Migrate(std::string* error) {
    // Stays -1 when the query fails, which keeps an unreadable file apart from version 0.
    int version = -1;
    {
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(m_db, "PRAGMA user_version", -1, &s, nullptr) == SQLITE_OK &&
            sqlite3_step(s) == SQLITE_ROW)
            version = sqlite3_column_int(s, 0);
        sqlite3_finalize(s);
    }
    if (version < 0) {
        if (error)
            *error = std::string("the store's version cannot be read: ") + sqlite3_errmsg(m_db);
        return false;
    }
    // Version 0 is a new file or one of the servers that kept accounts and roles alone: the
    // records' table is added beside them and nothing else changes. A later version is a newer
    // server's, whose records this one might read wrong.
    if (version > kSchemaVersion) {
        if (error)
            *error = "the store was written by a newer server (schema version " + std::to_string(version) +
                     "; this server reads up to " + std::to_string(kSchemaVersion) + ")";
        return false;
    }
    return true;
}

bool AccountStore::WriteRecords(const std::vector<Record>& records, std::string* error) {
    if (records.empty())
        return true;
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    // IMMEDIATE takes the write lock at the start, so another writer in the way shows up here and
    // not halfway through the records.
    if (!Exec("BEGIN IMMEDIATE", error))
        return false;
    for (const Record& r : records) {
        // Made anew for each record, so that its end resets the shared statement and the next
        // record binds from parameter 1 again.
        Statement s(m_statements[kWriteRecord]);
        s.Bind(r.role).Bind(r.feature);
        // Statement has no Bind for blobs, so the third parameter is bound by hand after role and
        // feature. The length is passed, so the bytes may contain zeros.
        sqlite3_bind_blob(m_statements[kWriteRecord], 3, r.bytes.data(), static_cast<int>(r.bytes.size()),
                          SQLITE_TRANSIENT);
        if (!s.Done()) {
            if (error)
                *error = sqlite3_errmsg(m_db);
            Exec("ROLLBACK", nullptr);
            return false;
        }
    }
    // A failed commit can leave the transaction open, and the next BEGIN would then fail, so it is
    // rolled back; the comma expression yields false.
    return Exec("COMMIT", error) || (Exec("ROLLBACK", nullptr), false);
}

std::vector<AccountStore::Record> AccountStore::Records() {
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    std::vector<Record> out;
    Statement s(m_statements[kRecords]);
    while (s.Row()) {
        Record r;
        r.role = s.Int(0);
        r.feature = s.Text(1);
        const auto* blob = static_cast<const char*>(sqlite3_column_blob(m_statements[kRecords], 2));
        // An empty blob comes back as a null pointer with length 0, which assign must not be given
        // as its source.
        r.bytes.assign(blob ? blob : "",
                       static_cast<std::size_t>(sqlite3_column_bytes(m_statements[kRecords], 2)));
        out.push_back(std::move(r));
    }
    return out;
}

// An unknown account is registered with the sign it brought. userId is filled as soon as the name
// is found, before the sign is compared, so callers go by the result. A failed registration is
// reported as WrongSign too.
AccountStore::LoginResult AccountStore::Login(const std::string& account, const std::string& sign,
                                              std::int64_t& userId) {
    // An empty sign proves nothing: it neither opens an account nor makes one.
    if (sign.empty())
        return LoginResult::WrongSign;
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    {
        // The scope ends the lookup, and with it the open read, before Register inserts. Register
        // takes m_lock again, which the recursive mutex allows.
        Statement find(m_statements[kFindAccount]);
        find.Bind(account);
        if (find.Row()) {
            userId = find.Int(0);
            // Only the salted form is stored, so the given sign is put through StoredSign with the
            // account's own salt and the two results are compared.
            return SameText(StoredSign(find.Text(1), sign), find.Text(2)) ? LoginResult::Accepted
                                                                          : LoginResult::WrongSign;
        }
    }
    return Register(account, sign, userId) ? LoginResult::Created : LoginResult::WrongSign;
}

bool AccountStore::AccountExists(const std::string& account) {
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    Statement find(m_statements[kFindAccount]);
    find.Bind(account);
    return find.Row();
}

bool AccountStore::Register(const std::string& account, const std::string& sign, std::int64_t& userId) {
    if (sign.empty())
        return false;
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    const std::string salt = RandomHex(16);
    Statement insert(m_statements[kInsertAccount]);
    insert.Bind(account)
        .Bind(salt)
        .Bind(StoredSign(salt, sign))
        .Bind(static_cast<std::int64_t>(std::time(nullptr)));
    // The name column is unique, so a name already taken fails here and userId stays untouched.
    if (!insert.Done())
        return false;
    // The row id belongs to the connection's latest insert, so it is read before m_lock is
    // released.
    userId = sqlite3_last_insert_rowid(m_db);
    return true;
}

// Reads the database each time and leaves the kept copy alone; the roles come in order of their
// serial numbers.
std::vector<Role> AccountStore::Roles(std::int64_t userId, int serverId) {
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    std::vector<Role> out;
    Statement s(m_statements[kRoles]);
    s.Bind(userId).Bind(serverId);
    while (s.Row())
        out.push_back(ReadRole(s));
    return out;
}

// An empty role records that there is none, so later lookups of that id need no query. It locks
// m_keptLock, which is not recursive, so the caller must not hold it.
void AccountStore::KeepRole(std::int64_t playerId, std::optional<Role> role) {
    std::lock_guard<std::mutex> kept(m_keptLock);
    m_kept[playerId] = std::move(role);
}

// Applies a change already written to the database. A role not in the copy is skipped, because the
// next FindRole reads the new row anyway.
template <class Change>
void AccountStore::ChangeKeptRole(std::int64_t playerId, Change change) {
    std::lock_guard<std::mutex> kept(m_keptLock);
    if (const auto it = m_kept.find(playerId); it != m_kept.end() && it->second)
        change(*it->second);
}

std::optional<Role> AccountStore::FindRole(std::int64_t playerId) {
    if (KindOf(playerId) != static_cast<std::int64_t>(UnitKind::Player))
        return std::nullopt;
    {
        // This lock is released before m_lock is taken; holding it on would reverse the order used
        // by the writers and could deadlock.
        std::lock_guard<std::mutex> kept(m_keptLock);
        if (const auto it = m_kept.find(playerId); it != m_kept.end())
            return it->second;
    }
    // Read and kept under the file's lock, so no write to the role comes between.
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    Statement s(m_statements[kFindRole]);
    s.Bind(SerialOf(playerId));
    std::optional<Role> role;
    if (s.Row())
        role = ReadRole(s);
    KeepRole(playerId, role);
    return role;
}

bool AccountStore::NameTaken(int serverId, const std::string& name) {
    // The server's own players hold their names too: a new role named like a ranked one would
    // find that player's row taken for its own.
    if (SamplePlayerName(name))
        return true;
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    Statement s(m_statements[kNameTaken]);
    s.Bind(serverId).Bind(name);
    return s.Row();
}

// The unique pair of server and name has the last word: if another role took the name after
// NameTaken was asked, the insert fails and nullopt comes back.
std::optional<Role> AccountStore::CreateRole(Role role) {
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    Statement s(m_statements[kInsertRole]);
    s.Bind(role.userId).Bind(role.serverId).Bind(role.name).Bind(role.career).Bind(role.sex).Bind(role.level);
    s.Bind(role.mapId).Bind(role.x).Bind(role.y).Bind(role.z).Bind(role.createTime);
    if (!s.Done())
        return std::nullopt;
    role.playerId = MakeUnitId(UnitKind::Player, sqlite3_last_insert_rowid(m_db));
    KeepRole(role.playerId, role);
    return role;
}

bool AccountStore::DeleteRole(std::int64_t userId, std::int64_t playerId) {
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    if (KindOf(playerId) != static_cast<std::int64_t>(UnitKind::Player))
        return false;
    Statement s(m_statements[kDeleteRole]);
    s.Bind(userId).Bind(SerialOf(playerId));
    // The query matches both account and role, so another account's role gives 0 changed rows and
    // is refused.
    if (!s.Done() || sqlite3_changes(m_db) != 1)
        return false;
    KeepRole(playerId, std::nullopt);
    return true;
}

void AccountStore::SavePosition(std::int64_t playerId, int mapId, int x, int y, int z) {
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    Statement s(m_statements[kSavePosition]);
    s.Bind(mapId).Bind(x).Bind(y).Bind(z).Bind(SerialOf(playerId));
    // The copy moves only after the row did, so the two cannot disagree when the update fails.
    if (s.Done())
        ChangeKeptRole(playerId, [&](Role& role) {
            role.mapId = mapId;
            role.x = x;
            role.y = y;
            role.z = z;
        });
}

// A createTime of 1000 aged by 300 seconds becomes 700, in the row and in the copy. Zero seconds
// is allowed and changes nothing.
bool AccountStore::AgeRole(std::int64_t playerId, std::int64_t seconds) {
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    if (seconds < 0 || KindOf(playerId) != static_cast<std::int64_t>(UnitKind::Player))
        return false;
    Statement s(m_statements[kAgeRole]);
    s.Bind(seconds).Bind(SerialOf(playerId));
    if (!s.Done() || sqlite3_changes(m_db) != 1)
        return false;
    ChangeKeptRole(playerId, [&](Role& role) { role.createTime -= seconds; });
    return true;
}

void AccountStore::SetLastServer(std::int64_t userId, int serverId) {
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    Statement s(m_statements[kSetLastServer]);
    s.Bind(serverId).Bind(userId);
    s.Done();
}

int AccountStore::LastServer(std::int64_t userId) {
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    Statement s(m_statements[kLastServer]);
    s.Bind(userId);
    // 0 stands both for an unknown account and for one that has no last server yet, the column's
    // default.
    return s.Row() ? static_cast<int>(s.Int(0)) : 0;
}

bool AccountStore::RenameRole(std::int64_t playerId, const std::string& name) {
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    Statement s(m_statements[kRenameRole]);
    s.Bind(name).Bind(SerialOf(playerId));
    // The names are unique per server, so a taken name fails the update.
    if (!s.Done() || sqlite3_changes(m_db) != 1)
        return false;
    // Runs only after exactly one row was renamed, so a refused name never shows up in the copy.
    ChangeKeptRole(playerId, [&](Role& role) { role.name = name; });
    return true;
}

}  // namespace DevServer
