/*
 * Builds the short token for a position, checks that it still stands where it was typed, and swaps
 * it for the full link on sending. Offsets count UTF-16 units, so the text is converted before it
 * is cut.
 */
#include "social/PositionInfo.h"

#include "helpers/Format.h"
#include "social/Text.h"

PositionInfo::PositionInfo(int startIndex, std::string name, int mapId, int x, int y)
    : m_name(std::move(name)), m_startIndex(startIndex), m_mapId(mapId), pos_x(x), pos_y(y) {}

std::string PositionInfo::value() const {
    return Format(m_symbol, m_name, pos_x, pos_y);
}

bool PositionInfo::isInvalid(const std::string& text) const {
    return !Text::TokenAt(Text::ToUtf16(text), Text::ToUtf16(value()), m_startIndex);
}

std::string PositionInfo::Machining(const std::string& text, int channel) const {
    const std::u16string t = Text::ToUtf16(text), v = Text::ToUtf16(value());
    if (!Text::TokenAt(t, v, m_startIndex))
        return text;
    const auto start = static_cast<std::size_t>(m_startIndex);
    const std::string before = Text::FromUtf16(t.substr(0, start));
    const std::string after = Text::FromUtf16(t.substr(start + v.size()));
    const std::string link = Format(m_url, channel, m_mapId, pos_x, pos_y, m_name, pos_x, pos_y);
    // Channel 2 colours the text around the link; the colour is closed before the link, which
    // carries its own.
    if (channel == 2)
        return "[b845e3]" + before + "[-]" + link + "[b845e3]" + after + "[-]";
    return before + link + after;
}
