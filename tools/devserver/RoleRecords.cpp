/*
 * Turns feature state into stored records and writes only what differs. Touch gathers role ids,
 * CollectTouched serialises those roles and compares the bytes with the copies in m_written, and
 * Write hands the differences to the account store. Features have to be registered before Restore,
 * which looks up each stored record by feature name. Two mutexes are used: m_lock covers the
 * cached bytes and cost figures, m_touchLock the touched set. Where both are held, m_lock is taken
 * first.
 */
#include "RoleRecords.h"

#include <algorithm>
#include <chrono>
#include <iostream>

#include "AccountStore.h"

namespace DevServer {

void RoleRecords::AddRole(std::string feature, SaveRole save, LoadRole load, Moved moved) {
    m_roleFeatures.push_back({std::move(feature), std::move(save), std::move(load), std::move(moved)});
}

void RoleRecords::AddShared(std::string feature, SaveShared save, LoadShared load, Changes changes) {
    m_shared.push_back(
        {std::move(feature), std::move(save), std::move(load), std::move(changes), std::nullopt});
}

// Stops at the first bad record, so features whose records came earlier have already been loaded.
// The loaders run with m_lock held and must not call back into methods that take it.
bool RoleRecords::Restore(std::string* error) {
    std::lock_guard<std::mutex> lock(m_lock);
    for (AccountStore::Record& record : m_store.Records()) {
        bool known = false, read = false;
        if (record.role == 0) {
            for (const Shared& f : m_shared)
                if (f.name == record.feature) {
                    known = true;
                    read = f.load(record.bytes);
                }
        } else {
            for (const RoleFeature& f : m_roleFeatures)
                if (f.name == record.feature) {
                    known = true;
                    read = f.load(record.role, record.bytes);
                }
        }
        // A feature this server does not know was written by a newer one: refused like a newer
        // schema, never dropped on the next write.
        if (!known || !read) {
            if (error)
                *error = "the record '" + record.feature + "' of " +
                         (record.role ? "role " + std::to_string(record.role) : std::string("the server")) +
                         (known ? " does not read" : " is of no feature this server knows");
            return false;
        }
        // Seeds the comparison copy, so the first look after a start queues only records that
        // differ from what the store already holds.
        m_written[{record.role, record.feature}] = std::move(record.bytes);
    }
    return true;
}

namespace {
std::int64_t UsSince(std::chrono::steady_clock::time_point from) {
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - from)
        .count();
}
}  // namespace

RoleRecords::Cost RoleRecords::cost() {
    std::lock_guard<std::mutex> lock(m_lock);
    return m_cost;
}

// Role 0 is ignored because that key stands for the shared records. Three requests from one role
// in a round leave one entry in the set but add three to the request count.
void RoleRecords::Touch(std::int64_t role, bool request) {
    if (role == 0)
        return;
    std::lock_guard<std::mutex> lock(m_touchLock);
    m_touched.insert(role);
    if (request)
        ++m_touchRequests;
}

std::vector<RoleRecords::Changed> RoleRecords::CollectTouched() {
    std::set<std::int64_t> roles;
    std::int64_t requests = 0;
    {
        std::lock_guard<std::mutex> lock(m_touchLock);
        // Emptied by swap under its own short lock: a touch made by a feature's save while the
        // looks run lands in the next round instead of blocking or changing the set being walked.
        roles.swap(m_touched);
        std::swap(requests, m_touchRequests);
    }
    std::vector<Changed> out;
    // With no role touched the shared features are not looked at either; their changes wait for
    // the next round that has one.
    if (roles.empty())
        return out;
    std::lock_guard<std::mutex> lock(m_lock);
    const auto from = std::chrono::steady_clock::now();
    const auto note = [this](std::int64_t id, const std::string& name, std::string bytes,
                             std::vector<std::pair<std::string, std::string>>& into) {
        std::string& last = m_written[{id, name}];
        if (last == bytes)
            return;
        // The copy is updated before anything reaches the store. That holds only because Write
        // erases the entry again when the store refuses it.
        last = bytes;
        into.emplace_back(name, std::move(bytes));
    };
    for (const std::int64_t role : roles) {
        Changed changed;
        changed.id = role;
        const bool forced = m_forced.erase(role) > 0;
        for (const RoleFeature& f : m_roleFeatures) {
            // moved is asked before forced is considered, so the role's mark is taken in both
            // cases and does not cause a second look next round.
            if (f.moved && !f.moved(role) && !forced)
                continue;
            // No bytes means nothing is queued for this feature; a record written earlier is left
            // as it is.
            if (std::optional<std::string> bytes = f.save(role))
                note(role, f.name, std::move(*bytes), changed.role);
        }
        if (!changed.role.empty())
            out.push_back(std::move(changed));
    }
    // Guilds, listings and teams change only through some role's request or the world's tick:
    // once a round covers every request of it; one whose count has not moved is not serialised.
    Changed shared;
    for (Shared& f : m_shared) {
        if (f.changes) {
            const std::uint64_t now = f.changes();
            if (f.looked == now)
                continue;
            // The count is read before the save, so a bump that comes later still differs from it
            // at the next look.
            f.looked = now;
        }
        note(0, f.name, f.save(), shared.shared);
    }
    if (!shared.shared.empty())
        out.push_back(std::move(shared));
    const std::int64_t us = UsSince(from);
    ++m_cost.collects;
    m_cost.collectUs += us;
    m_cost.collectUsMax = std::max(m_cost.collectUsMax, us);
    m_cost.requests += requests;
    m_cost.rolesLooked += static_cast<std::int64_t>(roles.size());
    return out;
}

// The store is called without m_lock, which is taken afterwards only to book the result. An empty
// list succeeds without opening a transaction.
bool RoleRecords::Write(const std::vector<Changed>& changes) {
    std::vector<AccountStore::Record> records;
    for (const Changed& changed : changes) {
        for (const auto& [name, bytes] : changed.role)
            records.push_back({changed.id, name, bytes});
        for (const auto& [name, bytes] : changed.shared)
            records.push_back({0, name, bytes});
    }
    if (records.empty())
        return true;
    std::string error;
    const auto from = std::chrono::steady_clock::now();
    const bool written = m_store.WriteRecords(records, &error);
    const std::int64_t us = UsSince(from);
    if (!written) {
        // Written again at the next change, not taken as kept.
        std::lock_guard<std::mutex> lock(m_lock);
        // Undoes what the look assumed. Erasing the copy makes the next comparison differ, forcing
        // the role gets past marks already taken, and touching it brings it into the next look
        // even if its player sends nothing more. A shared record has its count reset, or an
        // unmoved count would skip it.
        for (const auto& r : records) {
            m_written.erase({r.role, r.feature});
            if (r.role != 0) {
                m_forced.insert(r.role);
                std::lock_guard<std::mutex> touch(m_touchLock);
                m_touched.insert(r.role);
            }
            if (r.role == 0)
                for (Shared& f : m_shared)
                    if (f.name == r.feature)
                        f.looked.reset();
        }
        std::cerr << "orrin-devserver: the play records cannot be written: " << error << "\n";
        return false;
    }
    std::lock_guard<std::mutex> lock(m_lock);
    m_recordsWritten += static_cast<std::int64_t>(records.size());
    ++m_transactions;
    m_cost.writeUs += us;
    m_cost.writeUsMax = std::max(m_cost.writeUsMax, us);
    return true;
}

}  // namespace DevServer
