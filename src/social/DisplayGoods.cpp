/*
 * Finds an item token such as "<Sword>" at its recorded position and swaps it for a link, working
 * in UTF-16 units because m_startIndex counts them. Text whose token has moved comes back
 * unchanged.
 */
#include "social/DisplayGoods.h"

#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "social/Text.h"

// m_name is declared before m_quality, so it is already set when the quality string is built from
// it.
DisplayGoods::DisplayGoods(int startIndex, std::string name, std::int64_t id, int quality)
    : m_name(std::move(name)),
      m_startIndex(startIndex),
      m_id(id),
      m_quality(GameHelpers::instance().GetStringByQuality(m_name, quality)) {}

std::string DisplayGoods::value() const {
    return Format(m_symbol, m_name);
}

bool DisplayGoods::isInvalid(const std::string& text) const {
    return !Text::TokenAt(Text::ToUtf16(text), Text::ToUtf16(value()), m_startIndex);
}

std::string DisplayGoods::Machining(const std::string& text, int channel) const {
    const std::u16string t = Text::ToUtf16(text), v = Text::ToUtf16(value());
    if (!Text::TokenAt(t, v, m_startIndex))
        return text;
    const auto start = static_cast<std::size_t>(m_startIndex);
    return Text::FromUtf16(t.substr(0, start)) + Format(m_url, channel, m_id, m_quality) +
           Text::FromUtf16(t.substr(start + v.size()));
}
