#pragma once

#include <chrono>
#include <cstddef>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "core/DebugHelper.h"
#include "core/SingleInstance.h"

namespace OrrinCommon::DebugTools {

// One stored line: the caller's text and the local time it was filed.
class DebugNodeData {
public:
    explicit DebugNodeData(std::string data);
    DebugNodeData(std::string data, std::chrono::system_clock::time_point time);

    // "{date in the long form}  {text}".
    std::string ToString() const;

    std::string m_data;
    std::chrono::system_clock::time_point m_time;
};

// The latest lines of one category, oldest first.
class DebugData {
public:
    static constexpr std::size_t MAX_LENGTH = 120;

    void Add(std::string data);

    std::deque<DebugNodeData> m_data;
};

// The in-memory store the debug window pages through. Worker threads may file lines while the
// main thread reads, so filing and Snapshot take the store's lock.
class DebugManager : public OrrinCommon::SingleInstance::SingleInstance<DebugManager> {
public:
    void AddData(DebugTypeEnum e, std::string data);
    // The category's lines, or null when it has received none. Not guarded: for the main thread
    // while no worker files lines.
    const DebugData* GetData(DebugTypeEnum e) const;
    // A copy of the category's lines taken under the lock; none when it has received nothing.
    std::optional<std::vector<DebugNodeData>> Snapshot(DebugTypeEnum e) const;

    std::map<DebugTypeEnum, DebugData> m_dic;

private:
    mutable std::mutex m_mutex;
};

// The long date form of the invariant culture: "Saturday, 26 December 2026".
std::string LongDate(std::chrono::system_clock::time_point time);

}  // namespace OrrinCommon::DebugTools
