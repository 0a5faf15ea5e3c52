#pragma once

#include <cstdint>
#include <limits>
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

// Missing members keep their defaults; a member of the wrong kind, or a code no int32 holds, throws
// nlohmann::json::exception.
inline void from_json(const nlohmann::json& j, Data& d) {
    if (auto it = j.find("ip"); it != j.end() && !it->is_null())
        it->get_to(d.ip);
}

inline void from_json(const nlohmann::json& j, Root& r) {
    if (auto it = j.find("code"); it != j.end() && !it->is_null()) {
        // The library's conversion would wrap a large integer and is undefined for a large float.
        if (it->is_number()) {
            const double v = it->get<double>();
            if (!(v >= std::numeric_limits<std::int32_t>::min() &&
                  v <= std::numeric_limits<std::int32_t>::max()))
                throw nlohmann::json::out_of_range::create(406, "\"code\" is out of range", &*it);
        }
        it->get_to(r.code);
    }
    if (auto it = j.find("data"); it != j.end() && !it->is_null())
        it->get_to(r.data);
}
