#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

// The public-address lookup's answer: {"code":0,"data":{"ip":"1.2.3.4"}}.
class Data {
public:
    std::string ip;
};

class Root {
public:
    std::int32_t code = 0;
    Data data;
};

// Missing members keep their defaults; a member of the wrong kind throws nlohmann::json::exception.
inline void from_json(const nlohmann::json& j, Data& d) {
    if (auto it = j.find("ip"); it != j.end() && !it->is_null())
        it->get_to(d.ip);
}

inline void from_json(const nlohmann::json& j, Root& r) {
    if (auto it = j.find("code"); it != j.end() && !it->is_null())
        it->get_to(r.code);
    if (auto it = j.find("data"); it != j.end() && !it->is_null())
        it->get_to(r.data);
}
