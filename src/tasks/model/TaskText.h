#pragma once

#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The lenient text reading of the task tables: a part that does not read as a number is 0.
namespace TaskText {

inline std::vector<std::string> Split(std::string_view text, char sep) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = text.find(sep, start);
        parts.emplace_back(
            text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos)
            return parts;
        start = at + 1;
    }
}

inline bool TryInt(std::string_view text, std::int32_t& out) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    std::int32_t v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size())
        return false;
    out = v;
    return true;
}

inline std::int32_t Int(std::string_view text) {
    std::int32_t v = 0;
    return TryInt(text, v) ? v : 0;
}

inline float Float(std::string_view text) {
    float v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    return ec == std::errc() && end == text.data() + text.size() ? v : 0.0f;
}

// The integer before the first ";" of a text; 0 when it does not read.
inline std::int32_t FirstInt(std::string_view text) {
    return Int(text.substr(0, text.find(';')));
}

}  // namespace TaskText
