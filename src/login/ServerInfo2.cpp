#include "login/ServerInfo2.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace {

nlohmann::json ParseObject(std::string_view text) {
    nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded())
        throw std::invalid_argument("the reply is not JSON");
    if (!json.is_object())
        throw std::invalid_argument("the reply is not a JSON object");
    return json;
}

void ReadInt(const nlohmann::json& json, const char* key, int& out) {
    auto it = json.find(key);
    if (it == json.end() || it->is_null())
        return;
    if (!it->is_number_integer())
        throw std::invalid_argument(std::string("\"") + key + "\" is not an integer");
    const auto v = it->get<std::int64_t>();
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
        throw std::invalid_argument(std::string("\"") + key + "\" is out of range");
    out = static_cast<int>(v);
}

void ReadText(const nlohmann::json& json, const char* key, std::string& out) {
    auto it = json.find(key);
    if (it == json.end() || it->is_null())
        return;
    if (!it->is_string())
        throw std::invalid_argument(std::string("\"") + key + "\" is not a text");
    out = it->get<std::string>();
}

// An IPv4 or IPv6 literal or a host name: anything else (a port glued on, blanks) would only
// fail later, silently, at connect.
bool IsAddressOrHostName(std::string_view ip) {
    if (ip.empty() || ip.size() > 253)
        return false;
    if (std::count(ip.begin(), ip.end(), ':') >= 2)
        return ip.find_first_not_of("0123456789abcdefABCDEF:.") == std::string_view::npos;
    std::size_t start = 0;
    while (start <= ip.size()) {
        const std::size_t dot = std::min(ip.find('.', start), ip.size());
        const std::string_view label = ip.substr(start, dot - start);
        if (label.empty() || label.size() > 63 || label.front() == '-' || label.back() == '-')
            return false;
        for (char c : label) {
            const bool ok =
                (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-';
            if (!ok)
                return false;
        }
        start = dot + 1;
    }
    return true;
}

}  // namespace

ServerInfo2 ServerInfo2::FromJson(std::string_view text) {
    const nlohmann::json json = ParseObject(text);
    ServerInfo2 r;
    ReadInt(json, "code", r.code);
    ReadText(json, "id", r.id);
    ReadText(json, "info", r.info);
    ReadText(json, "ip", r.ip);
    ReadText(json, "port", r.port);
    ReadText(json, "status", r.status);
    ReadText(json, "bulletin", r.bulletin);
    ReadInt(json, "review", r.review);
    ReadInt(json, "track", r.track);
    ReadText(json, "payurl", r.payurl);
    ReadInt(json, "paystyle", r.paystyle);
    // Without an address there is no login server to go to: as unreadable as any other fault.
    if (r.ip.empty())
        throw std::invalid_argument("the record has no \"ip\"");
    if (!IsAddressOrHostName(r.ip))
        throw std::invalid_argument("the record's \"ip\" is no address or host name");
    int port = 0;
    const auto [end, ec] = std::from_chars(r.port.data(), r.port.data() + r.port.size(), port);
    if (r.port.empty() || ec != std::errc{} || end != r.port.data() + r.port.size() || port <= 0 ||
        port > 65535)
        throw std::invalid_argument("the record has no \"port\" of 1 to 65535");
    auto it = json.find("ui_review");
    if (it != json.end() && !it->is_null()) {
        if (!it->is_object())
            throw std::invalid_argument("\"ui_review\" is not an object");
        std::map<std::string, std::string> names;
        for (auto entry = it->begin(); entry != it->end(); ++entry) {
            if (!entry.value().is_string())
                throw std::invalid_argument("\"ui_review\" holds a value that is not a text");
            names[entry.key()] = entry.value().get<std::string>();
        }
        r.ui_review = std::move(names);
    }
    return r;
}

ServerJsonHead ServerJsonHead::FromJson(std::string_view text) {
    const nlohmann::json json = ParseObject(text);
    ServerJsonHead r;
    ReadInt(json, "code", r.code);
    return r;
}

ServerInfo3 ServerInfo3::FromJson(std::string_view text) {
    const nlohmann::json json = ParseObject(text);
    ServerInfo3 r;
    ReadInt(json, "code", r.code);
    ReadText(json, "desc", r.desc);
    return r;
}
