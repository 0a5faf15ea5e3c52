/*
 * Appends a string as its byte length, in 7-bit groups from the lowest, then its bytes.
 */
#include "config/TableWriter.h"

#include <stdexcept>

void TableWriter::WriteString(std::string_view text) {
    if (text.size() > 0x7FFFFFFFu)
        throw std::length_error("a table string is limited to 2 GB");
    auto length = static_cast<std::uint32_t>(text.size());
    // The high bit marks that more follows: 300 becomes AC 02.
    while (length >= 0x80) {
        m_bytes.push_back(static_cast<char>((length & 0x7F) | 0x80));
        length >>= 7;
    }
    m_bytes.push_back(static_cast<char>(length));
    m_bytes.append(text);
}
