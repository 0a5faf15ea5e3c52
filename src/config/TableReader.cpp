#include "config/TableReader.h"

#include <bit>
#include <utility>

static_assert(std::endian::native == std::endian::little, "table files are read as little-endian memory");

TableReadError::TableReadError(std::string table, std::size_t rowOffset, const std::string& what)
    : std::runtime_error(table + ": " + what + " (row at byte " + std::to_string(rowOffset) + ")"),
      m_table(std::move(table)),
      m_rowOffset(rowOffset),
      m_detail(what) {}

TableReader::TableReader(std::string_view bytes, std::string table)
    : m_bytes(bytes), m_table(std::move(table)) {}

void TableReader::Fail(const std::string& what) const {
    throw TableReadError(m_table, m_rowStart, what);
}

void TableReader::CutShort(std::size_t wanted) const {
    Fail("the file ends inside a row: " + std::to_string(wanted) + " bytes wanted at byte " +
         std::to_string(m_pos) + ", " + std::to_string(m_bytes.size() - m_pos) + " left");
}

std::size_t TableReader::ReadLength() {
    // At most five groups of seven bits, least significant first; the value is a signed 32-bit length.
    std::uint32_t value = 0;
    for (int shift = 0; shift < 35; shift += 7) {
        if (m_pos == m_bytes.size())
            CutShort(1);
        const auto byte = static_cast<std::uint8_t>(m_bytes[m_pos++]);
        value |= static_cast<std::uint32_t>(byte & 0x7F) << shift;
        if ((byte & 0x80) == 0) {
            if (value > 0x7FFFFFFFu)
                Fail("a string length that decodes as negative");
            return value;
        }
    }
    Fail("a string length prefix of more than five bytes");
}

namespace {

// Length of the valid UTF-8 sequence starting at p (0 when it is not one).
std::size_t ValidSequence(const unsigned char* p, const unsigned char* end) {
    const unsigned char c = p[0];
    if (c < 0x80)
        return 1;
    auto cont = [&](std::size_t i) { return p + i < end && (p[i] & 0xC0) == 0x80; };
    if (c >= 0xC2 && c <= 0xDF)
        return cont(1) ? 2 : 0;
    if (c >= 0xE0 && c <= 0xEF) {
        if (p + 1 >= end)
            return 0;
        const unsigned char c1 = p[1];
        if (c == 0xE0 && c1 < 0xA0)
            return 0;  // overlong
        if (c == 0xED && c1 > 0x9F)
            return 0;  // surrogates
        return cont(1) && cont(2) ? 3 : 0;
    }
    if (c >= 0xF0 && c <= 0xF4) {
        if (p + 1 >= end)
            return 0;
        const unsigned char c1 = p[1];
        if (c == 0xF0 && c1 < 0x90)
            return 0;  // overlong
        if (c == 0xF4 && c1 > 0x8F)
            return 0;  // beyond U+10FFFF
        return cont(1) && cont(2) && cont(3) ? 4 : 0;
    }
    return 0;
}

// Index of the first byte that is not part of valid UTF-8, or n.
std::size_t FirstInvalid(const unsigned char* p, std::size_t n) {
    std::size_t i = 0;
    while (i < n) {
        // Plain ASCII eight bytes at a time: most cells are.
        if (n - i >= 8) {
            std::uint64_t word;
            std::memcpy(&word, p + i, 8);
            if ((word & 0x8080808080808080ull) == 0) {
                i += 8;
                continue;
            }
        }
        const unsigned char c = p[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        // The common three-byte characters (CJK) without the overlong and surrogate cases.
        if (c >= 0xE1 && c <= 0xEF && c != 0xED && n - i >= 3 && (p[i + 1] & 0xC0) == 0x80 &&
            (p[i + 2] & 0xC0) == 0x80) {
            i += 3;
            continue;
        }
        const std::size_t len = ValidSequence(p + i, p + n);
        if (len == 0)
            return i;
        i += len;
    }
    return n;
}

}  // namespace

void TableReader::ReadString(std::string& out) {
    const std::size_t length = ReadLength();
    // Checked before anything is allocated: a length past the end is a file cut short.
    if (length > m_bytes.size() - m_pos)
        CutShort(length);
    const auto* p = reinterpret_cast<const unsigned char*>(m_bytes.data() + m_pos);
    m_pos += length;
    const std::size_t bad = FirstInvalid(p, length);
    if (bad == length) {
        out.assign(reinterpret_cast<const char*>(p), length);
        return;
    }
    out.assign(reinterpret_cast<const char*>(p), bad);
    std::size_t i = bad;
    while (i < length) {
        const std::size_t len = ValidSequence(p + i, p + length);
        if (len == 0) {
            ++i;
            continue;
        }
        out.append(reinterpret_cast<const char*>(p + i), len);
        i += len;
    }
}

std::string TableReader::ReadString() {
    std::string s;
    ReadString(s);
    return s;
}
