#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace DevServer {

// One role of an account on one game server; positions in wire units.
struct Role {
    std::int64_t playerId = 0;
    std::int64_t userId = 0;
    int serverId = 0;
    std::string name;
    int career = 0;
    int sex = 0;
    int level = 1;
    int mapId = 0;
    int x = 0;
    int y = 0;
    int z = 0;
    std::int64_t createTime = 0;  // seconds since 1970
};

// Accounts and their roles in one SQLite file (in memory without a path), so that what one run
// creates is there in the next. Every statement is prepared; no SQL is built from input.
class AccountStore {
public:
    AccountStore() = default;
    ~AccountStore();
    AccountStore(const AccountStore&) = delete;
    AccountStore& operator=(const AccountStore&) = delete;

    // Finishes the statements and closes the file; the destructor does it too.
    void Close();
    // An empty path opens an in-memory store. False (with the reason) when it cannot be opened.
    bool Open(const std::string& path, std::string* error = nullptr);

    enum class LoginResult { Created, Accepted, WrongSign };
    // Creates the account on its first login; later logins must carry the same password sign.
    LoginResult Login(const std::string& account, const std::string& sign, std::int64_t& userId);
    // False when the name is taken.
    bool Register(const std::string& account, const std::string& sign, std::int64_t& userId);
    bool AccountExists(const std::string& account);

    std::vector<Role> Roles(std::int64_t userId, int serverId);
    std::optional<Role> FindRole(std::int64_t playerId);
    bool NameTaken(int serverId, const std::string& name);
    // The new role with its id; nullopt when the store refused it.
    std::optional<Role> CreateRole(Role role);
    // False when the role is not the account's.
    bool DeleteRole(std::int64_t userId, std::int64_t playerId);
    // False when the name is taken on the role's server or the role is unknown.
    bool RenameRole(std::int64_t playerId, const std::string& name);
    void SavePosition(std::int64_t playerId, int mapId, int x, int y, int z);
    // The role made `seconds` earlier than it was, as that much time passing would leave it. False
    // for an unknown role or a negative age.
    bool AgeRole(std::int64_t playerId, std::int64_t seconds);
    void SetLastServer(std::int64_t userId, int serverId);
    int LastServer(std::int64_t userId);

    // The store's schema: 1 holds the play records beside the accounts and roles; 2 adds the
    // records of the arena, lottery, escort, draw and pray, boss, mall, team, castle war and the
    // rest (a server of 1 would refuse them one by one, by name). A folder of 0 (accounts and roles
    // alone) or 1 is brought to 2 as it opens, one of a later version refused.
    static constexpr int kSchemaVersion = 2;
    // A record of what a role's play (role != 0) or the server as a whole (role 0) holds of one
    // feature, as that feature writes it.
    struct Record {
        std::int64_t role = 0;
        std::string feature;
        std::string bytes;
    };
    // Writes the records in one transaction, synced before it returns; false (nothing written)
    // when the store refused it.
    bool WriteRecords(const std::vector<Record>& records, std::string* error = nullptr);
    // Every record kept, roles' and shared.
    std::vector<Record> Records();

private:
    bool Exec(const char* sql, std::string* error);
    bool Migrate(std::string* error);
    sqlite3_stmt* Prepare(const char* sql);

    // What the file says of each role looked up, or that there is none, kept in step with every
    // write to it. The world's tick looks roles up while a round's records are being synced under
    // m_lock; the copy lets it go on without waiting for the disk.
    void KeepRole(std::int64_t playerId, std::optional<Role> role);
    template <class Change>
    void ChangeKeptRole(std::int64_t playerId, Change change);

    std::recursive_mutex m_lock;
    sqlite3* m_db = nullptr;
    std::vector<sqlite3_stmt*> m_statements;
    std::mutex m_keptLock;
    std::unordered_map<std::int64_t, std::optional<Role>> m_kept;
};

}  // namespace DevServer
