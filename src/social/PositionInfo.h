#pragma once

#include <cstdint>
#include <string>

// A position link being typed: the input shows a short token, the link goes out on send.
class PositionInfo {
public:
    static constexpr const char* m_symbol = "<{0}({1},{2})>";
    static constexpr const char* m_url = "[[url={0},{1},{2},{3}][FFFFFF]{4}({5},{6})[-][/url]]";

    PositionInfo(int startIndex, std::string name, int mapId, int x, int y);

    std::string value() const;
    int MapId() const { return m_mapId; }
    bool isInvalid(const std::string& text) const;
    std::string Machining(const std::string& text, int channel) const;

    std::string m_name;
    int m_startIndex = 0;
    int m_mapId = 0;
    int pos_x = 0;
    int pos_y = 0;
    int pos_z = 0;
};
