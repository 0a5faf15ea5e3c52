#include "config/TableReader.h"

#include <bit>
#include <utility>

#include "config/Utf8Check.h"
#include "platform/Log.h"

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

std::size_t TableReader::ReadLongLength() {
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

std::size_t TableReader::CleanText(const char* p, std::size_t length, std::size_t bad, char* out) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(p);
    std::memmove(out, p, bad);
    std::size_t kept = bad;
    std::size_t i = bad;
    while (i < length) {
        const std::size_t len = Utf8Check::ValidSequence(bytes + i, bytes + length);
        if (len == 0) {
            ++i;
            continue;
        }
        std::memmove(out + kept, p + i, len);
        kept += len;
        i += len;
    }
    NoteBadCell("a text with bytes that are not UTF-8, dropped");
    return kept;
}

void TableReader::ReadString(std::string& out) {
    const std::size_t length = ReadLength();
    // Checked before anything is allocated: a length past the end is a file cut short.
    if (length > m_bytes.size() - m_pos)
        CutShort(length);
    const char* p = m_bytes.data() + m_pos;
    const std::size_t start = m_pos;
    m_pos += length;
    const std::size_t bad = Utf8Check::FirstInvalid(p, length, m_bytes.size() - start);
    if (bad == length) {
        out.assign(p, length);
        return;
    }
    out.resize(length);
    out.resize(CleanText(p, length, bad, out.data()));
}

void TableReader::ReadStringNow(TableString& out) {
    const std::size_t prefix = m_pos;
    const std::size_t length = ReadLength();
    if (length > m_bytes.size() - m_pos)
        CutShort(length);
    const char* p = m_bytes.data() + m_pos;
    const std::size_t start = m_pos;
    m_pos += length;
    if (length == 0) {
        out = TableString();
        return;
    }
    if (m_writable) {
        // The prefix is at least one byte, so the text and its NUL fit where prefix and text were,
        // and nothing after them (the rest of the row, still to be read) is written.
        char* text = m_writable + prefix;
        std::size_t kept = length;
        if (!Utf8Check::MoveBackIfValid(p, length, m_bytes.size() - start, text)) {
            // Moved all the same; mended where it now is.
            kept = CleanText(text, length, Utf8Check::FirstInvalid(text, length, length), text);
            text[kept] = '\0';
        }
        out = TableString::View(text, kept);
        m_leftInPlace = true;
        return;
    }
    const std::size_t bad = Utf8Check::FirstInvalid(p, length, m_bytes.size() - start);
    if (bad == length) {
        out.assign(std::string_view(p, length));
        return;
    }
    std::string clean(length, '\0');
    clean.resize(CleanText(p, length, bad, clean.data()));
    out.assign(clean);
}

namespace {

// Most gaps between two texts are a prefix and a few numbers: cleared without a call, each store
// inside the gap.
inline void Clear(char* p, std::size_t n) {
    const std::uint64_t zero = 0;
    if (n >= 8 && n <= 16) {
        std::memcpy(p, &zero, 8);
        std::memcpy(p + n - 8, &zero, 8);
    } else if (n >= 4 && n < 8) {
        std::memcpy(p, &zero, 4);
        std::memcpy(p + n - 4, &zero, 4);
    } else if (n < 4) {
        for (std::size_t i = 0; i < n; ++i)
            p[i] = '\0';
    } else {
        std::memset(p, 0, n);
    }
}

}  // namespace

void TableReader::CheckRowTexts() {
    // What the last row's last text ends on has been read by now.
    if (m_pendingNul != kNoNul) {
        m_writable[m_pendingNul] = '\0';
        m_pendingNul = kNoNul;
    }
    if (m_rowTexts.empty())
        return;
    m_leftInPlace = true;
    // Between two texts lie only cells already read (a length prefix at least): cleared, the
    // texts side by side with a NUL between them read as one text, valid exactly when each is.
    const std::size_t first = m_rowTexts.front().start;
    std::size_t end = first;
    for (const RowText& t : m_rowTexts) {
        if (t.start > end)
            Clear(m_writable + end, t.start - end);
        end = t.start + t.length;
    }
    const bool valid = Utf8Check::IsValid(m_writable + first, end - first, m_bytes.size() - first);
    if (!valid)
        MendRowTexts();
    if (end < m_pos)
        m_writable[end] = '\0';
    else if (end < m_bytes.size())  // the buffer's own terminator is one already
        m_pendingNul = end;
    m_rowTexts.clear();
}

void TableReader::MendRowTexts() {
    for (const RowText& t : m_rowTexts) {
        char* text = m_writable + t.start;
        const std::size_t bad = Utf8Check::FirstInvalid(text, t.length, t.length);
        if (bad == t.length)
            continue;
        // It shrinks: its NUL falls inside its own bytes.
        const std::size_t kept = CleanText(text, t.length, bad, text);
        text[kept] = '\0';
        *t.out = TableString::View(text, kept);
    }
}

void TableReader::FinishTexts() {
    m_rowTexts.clear();
    if (m_pendingNul != kNoNul)
        m_writable[m_pendingNul] = '\0';
    m_pendingNul = kNoNul;
}

std::string TableReader::ReadString() {
    std::string s;
    ReadString(s);
    return s;
}

void TableReader::NoteBadCell(std::string_view detail) {
    if (m_badCells++ == 0) {
        m_firstBadOffset = m_rowStart;
        m_firstBad.assign(detail);
    } else {
        m_lastBadOffset = m_rowStart;
        m_lastBad.assign(detail);
    }
}

void TableReader::ReportBadCells() const {
    if (m_badCells == 0)
        return;
    std::string line =
        m_table + ": " + m_firstBad + " (row at byte " + std::to_string(m_firstBadOffset) + ")";
    if (m_badCells > 1) {
        line += "; " + std::to_string(m_badCells) + " cells like it in all, the last: " + m_lastBad +
                " (row at byte " + std::to_string(m_lastBadOffset) + ")";
    }
    Engine::Log::Warning(line);
}
