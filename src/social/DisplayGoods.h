#pragma once

#include <cstdint>
#include <string>

// An item link being typed: the input shows a short token, the link goes out on send.
class DisplayGoods {
public:
    static constexpr const char* m_symbol = "<{0}>";
    static constexpr const char* m_url = "[[url={0},{1}]{2}[/url]]";

    DisplayGoods(int startIndex, std::string name, std::int64_t id, int quality);

    std::string value() const;
    std::int64_t id() const { return m_id; }
    // The token no longer stands where it was inserted (indices in UTF-16 units).
    bool isInvalid(const std::string& text) const;
    std::string Machining(const std::string& text, int channel) const;

    std::string m_name;
    int m_startIndex = 0;
    std::int64_t m_id = 0;
    std::string m_quality;
};
