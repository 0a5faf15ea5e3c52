#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace DevServer {

class AccountStore;

// What each feature server holds of a role's play (and of the server as a whole: guilds,
// listings), kept in the account store as one record a feature, so that a restart on the same
// folder gives every role back as it was. A feature registers a pair: one that writes its record
// (nothing while it holds nothing) and one that reads it back (false for a record it cannot read).
// After each request the role's records that changed are noted, and written with those of the
// other requests of the same round of reading in one transaction, before their answers leave.
class RoleRecords {
public:
    using SaveRole = std::function<std::optional<std::string>(std::int64_t role)>;
    using LoadRole = std::function<bool(std::int64_t role, const std::string& record)>;
    using SaveShared = std::function<std::string()>;
    using LoadShared = std::function<bool(const std::string& record)>;

    explicit RoleRecords(AccountStore& store) : m_store(store) {}

    void AddRole(std::string feature, SaveRole save, LoadRole load);
    void AddShared(std::string feature, SaveShared save, LoadShared load);

    // Every record kept, read back into its feature; false (with the feature and role named)
    // for one that does not read: the server does not start on records it would read wrong.
    bool Restore(std::string* error);
    // The role's records and the shared ones that changed since they were last written, to be
    // written (under the servers' lock; cheap).
    struct Changed {
        std::vector<std::pair<std::string, std::string>> role, shared;
        std::int64_t id = 0;
    };
    Changed Collect(std::int64_t role);
    // Writes what Collect found for each request of a round, in one transaction (outside the
    // servers' lock); false when the store refused it, which is logged.
    bool Write(const std::vector<Changed>& changes);

    std::size_t features() const { return m_roleFeatures.size() + m_shared.size(); }
    // Records written since the start, and transactions.
    std::int64_t written() const {
        std::lock_guard<std::mutex> lock(m_lock);
        return m_recordsWritten;
    }
    std::int64_t transactions() const {
        std::lock_guard<std::mutex> lock(m_lock);
        return m_transactions;
    }
    // What the records cost, for the scale runs: the looks for changes (under the servers' lock)
    // and the writes, in total and at the longest, in microseconds.
    struct Cost {
        std::int64_t collects = 0, collectUs = 0, collectUsMax = 0, writeUs = 0, writeUsMax = 0;
    };
    Cost cost();

private:
    struct RoleFeature {
        std::string name;
        SaveRole save;
        LoadRole load;
    };
    struct Shared {
        std::string name;
        SaveShared save;
        LoadShared load;
    };
    AccountStore& m_store;
    std::vector<RoleFeature> m_roleFeatures;
    std::vector<Shared> m_shared;
    // The bytes last written, by role (0 for shared) and feature; under m_lock.
    mutable std::mutex m_lock;
    std::map<std::pair<std::int64_t, std::string>, std::string> m_written;
    std::int64_t m_recordsWritten = 0, m_transactions = 0;
    Cost m_cost;
};

}  // namespace DevServer
