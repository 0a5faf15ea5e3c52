#include "core/DebugManager.h"

#include <array>
#include <cstdio>
#include <ctime>
#include <optional>

namespace OrrinCommon::DebugTools {

std::string LongDate(std::chrono::system_clock::time_point time) {
    static constexpr std::array<const char*, 7> kDays = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                         "Thursday", "Friday", "Saturday"};
    static constexpr std::array<const char*, 12> kMonths = {"January",   "February", "March",    "April",
                                                            "May",       "June",     "July",     "August",
                                                            "September", "October",  "November", "December"};
    const std::time_t t = std::chrono::system_clock::to_time_t(time);
    std::tm tm{};
    localtime_r(&t, &tm);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%s, %02d %s %04d", kDays[static_cast<std::size_t>(tm.tm_wday)],
                  tm.tm_mday, kMonths[static_cast<std::size_t>(tm.tm_mon)], tm.tm_year + 1900);
    return buf;
}

DebugNodeData::DebugNodeData(std::string data)
    : DebugNodeData(std::move(data), std::chrono::system_clock::now()) {}

DebugNodeData::DebugNodeData(std::string data, std::chrono::system_clock::time_point time)
    : m_data(std::move(data)), m_time(time) {}

std::string DebugNodeData::ToString() const {
    return LongDate(m_time) + "  " + m_data;
}

void DebugData::Add(std::string data) {
    m_data.emplace_back(std::move(data));
    if (m_data.size() > MAX_LENGTH)
        m_data.pop_front();
}

void DebugManager::AddData(DebugTypeEnum e, std::string data) {
    std::lock_guard lock(m_mutex);
    m_dic[e].Add(std::move(data));
}

const DebugData* DebugManager::GetData(DebugTypeEnum e) const {
    auto it = m_dic.find(e);
    return it == m_dic.end() ? nullptr : &it->second;
}

std::optional<std::vector<DebugNodeData>> DebugManager::Snapshot(DebugTypeEnum e) const {
    std::lock_guard lock(m_mutex);
    auto it = m_dic.find(e);
    if (it == m_dic.end())
        return std::nullopt;
    return std::vector<DebugNodeData>(it->second.m_data.begin(), it->second.m_data.end());
}

}  // namespace OrrinCommon::DebugTools
