#include "RoleRecords.h"

#include <algorithm>
#include <chrono>
#include <iostream>

#include "AccountStore.h"

namespace DevServer {

void RoleRecords::AddRole(std::string feature, SaveRole save, LoadRole load) {
    m_roleFeatures.push_back({std::move(feature), std::move(save), std::move(load)});
}

void RoleRecords::AddShared(std::string feature, SaveShared save, LoadShared load) {
    m_shared.push_back({std::move(feature), std::move(save), std::move(load)});
}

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

RoleRecords::Changed RoleRecords::Collect(std::int64_t role) {
    std::lock_guard<std::mutex> lock(m_lock);
    const auto from = std::chrono::steady_clock::now();
    struct Count {
        Cost& cost;
        std::chrono::steady_clock::time_point from;
        ~Count() {
            const std::int64_t us = UsSince(from);
            ++cost.collects;
            cost.collectUs += us;
            cost.collectUsMax = std::max(cost.collectUsMax, us);
        }
    } count{m_cost, from};
    Changed changed;
    changed.id = role;
    const auto note = [this](std::int64_t id, const std::string& name, std::string bytes,
                             std::vector<std::pair<std::string, std::string>>& into) {
        std::string& last = m_written[{id, name}];
        if (last == bytes)
            return;
        last = bytes;
        into.emplace_back(name, std::move(bytes));
    };
    if (role != 0)
        for (const RoleFeature& f : m_roleFeatures)
            if (std::optional<std::string> bytes = f.save(role))
                note(role, f.name, std::move(*bytes), changed.role);
    for (const Shared& f : m_shared)
        note(0, f.name, f.save(), changed.shared);
    return changed;
}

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
        for (const auto& r : records)
            m_written.erase({r.role, r.feature});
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
