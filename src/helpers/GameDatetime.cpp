/*
 * Holds one login time, read from and written to JSON under the same key, m_roleLoginTime.
 */
#include "helpers/GameDatetime.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

GameDatetime::GameDatetime(const nlohmann::json& json) {
    // find also gives end() for JSON that is not an object, so that ends in the same exception.
    const auto it = json.find("m_roleLoginTime");
    if (it == json.end() || !it->is_string())
        throw std::invalid_argument("role login time missing");
    const auto date = DateTime::Parse(it->get<std::string>());
    if (!date)
        // The stored text is not echoed: a damaged record may hold anything.
        throw std::invalid_argument("role login time is not a date");
    m_roleLoginTime = *date;
}

DateTime GameDatetime::updateLogintime(const DateTime& date) {
    m_roleLoginTime = date;
    return date;
}

// Takes over the other time without comparing; a caller that wants the later one compares first.
void GameDatetime::updateLogintime(const GameDatetime& other) {
    m_roleLoginTime = other.m_roleLoginTime;
}

std::string GameDatetime::GetTime() const {
    nlohmann::json j;
    j["m_roleLoginTime"] = m_roleLoginTime.ToString();
    return j.dump();
}
