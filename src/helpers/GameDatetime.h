#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "helpers/DateTime.h"

// A role's last login time, as the local save file keeps it.
class GameDatetime {
public:
    GameDatetime() = default;
    // Raises std::invalid_argument when the member is missing or not a date.
    explicit GameDatetime(const nlohmann::json& json);

    DateTime updateLogintime(const DateTime& date);
    void updateLogintime(const GameDatetime& other);
    // {"m_roleLoginTime":"<date>"}
    std::string GetTime() const;

    friend bool operator>(const GameDatetime& a, const GameDatetime& b) {
        return a.m_roleLoginTime > b.m_roleLoginTime;
    }
    friend bool operator<(const GameDatetime& a, const GameDatetime& b) {
        return a.m_roleLoginTime < b.m_roleLoginTime;
    }

    DateTime m_roleLoginTime = DateTime::MinValue();
};
