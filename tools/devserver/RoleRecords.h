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
// Each request touches its role, and a change made to another role's play (a friend's consent, a
// mail delivered, a sale's takings) touches that role too. At the end of each round of reading
// the touched roles' records are looked at once each, and the shared ones once, and what changed
// is written in one transaction, before the round's answers leave.
// The roles whose state a feature server changed since the store last looked: marked where the
// state changes, taken by the look. Any thread.
class RoleMarks {
public:
    void Mark(std::int64_t role) {
        std::lock_guard<std::mutex> lock(m_lock);
        m_marked.insert(role);
    }
    bool Take(std::int64_t role) {
        std::lock_guard<std::mutex> lock(m_lock);
        return m_marked.erase(role) > 0;
    }

private:
    std::mutex m_lock;
    std::set<std::int64_t> m_marked;
};

class RoleRecords {
public:
    using SaveRole = std::function<std::optional<std::string>(std::int64_t role)>;
    using LoadRole = std::function<bool(std::int64_t role, const std::string& record)>;
    // For a feature that marks the roles whose state it changes (RoleMarks): true when the role's
    // record may have moved since last asked (the mark taken); none: looked at every time.
    using Moved = std::function<bool(std::int64_t role)>;
    using SaveShared = std::function<std::string()>;
    using LoadShared = std::function<bool(const std::string& record)>;
    // A count the shared feature bumps at every call that may change its record: the record is
    // serialised again only when it moved (none: at every look).
    using Changes = std::function<std::uint64_t()>;

    explicit RoleRecords(AccountStore& store) : m_store(store) {}

    void AddRole(std::string feature, SaveRole save, LoadRole load, Moved moved = {});
    void AddShared(std::string feature, SaveShared save, LoadShared load, Changes changes = {});

    // Every record kept, read back into its feature; false (with the feature and role named)
    // for one that does not read: the server does not start on records it would read wrong.
    bool Restore(std::string* error);
    // The role's records are to be looked at this round: `request` for the role a request came
    // for, false for another role a change reached. Any thread; cheap.
    void Touch(std::int64_t role, bool request = false);
    // The records of each role touched since the last call, and the shared ones, that changed
    // since they were last written, to be written (under the servers' lock).
    struct Changed {
        std::vector<std::pair<std::string, std::string>> role, shared;
        std::int64_t id = 0;
    };
    std::vector<Changed> CollectTouched();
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
    // What the records cost, for the scale runs: the looks for changes (one a round, under the
    // servers' lock) and the writes, in total and at the longest, in microseconds; the requests
    // whose roles were looked at.
    struct Cost {
        std::int64_t collects = 0, collectUs = 0, collectUsMax = 0, writeUs = 0, writeUsMax = 0;
        std::int64_t requests = 0, rolesLooked = 0;
    };
    Cost cost();

private:
    struct RoleFeature {
        std::string name;
        SaveRole save;
        LoadRole load;
        Moved moved;
    };
    struct Shared {
        std::string name;
        SaveShared save;
        LoadShared load;
        Changes changes;
        // The count at the last look (under m_lock); none before the first.
        std::optional<std::uint64_t> looked;
    };
    AccountStore& m_store;
    std::vector<RoleFeature> m_roleFeatures;
    std::vector<Shared> m_shared;
    // The bytes last written, by role (0 for shared) and feature; under m_lock.
    mutable std::mutex m_lock;
    std::map<std::pair<std::int64_t, std::string>, std::string> m_written;
    std::int64_t m_recordsWritten = 0, m_transactions = 0;
    // Roles whose last write failed: every feature looked at again, marked or not.
    std::set<std::int64_t> m_forced;
    Cost m_cost;
    // Touched since the last look, with the requests among the touches (apart from m_lock: a
    // feature's save may touch).
    std::mutex m_touchLock;
    std::set<std::int64_t> m_touched;
    std::int64_t m_touchRequests = 0;
};

}  // namespace DevServer
