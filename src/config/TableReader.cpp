#include "config/TableReader.h"

#include <bit>
#include <utility>

#include "config/Utf8Check.h"
#include "platform/Log.h"

static_assert(std::endian::native == std::endian::little, "table files are read as little-endian memory");

namespace {

// A bad cell noted with the offset of its text rather than of its row carries this mark.
constexpr std::size_t kAtText = std::size_t{1} << (sizeof(std::size_t) * 8 - 1);

std::string Where(std::size_t offset) {
    if (offset & kAtText)
        return " (text at byte " + std::to_string(offset & ~kAtText) + ")";
    return " (row at byte " + std::to_string(offset) + ")";
}

}  // namespace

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

void TableReader::CheckWaitingTexts() {
    if (m_waitingCount != 0) {
        m_leftInPlace = true;
        const TableString& last = *m_waiting[m_waitingCount - 1];
        const char* first = m_waiting[0]->data();
        const auto size = static_cast<std::size_t>(last.data() + last.size() - first);
        const auto readable = static_cast<std::size_t>(m_writable + m_bytes.size() - first);
        if (!Utf8Check::IsValid(first, size, readable))
            MendWaitingTexts();
        m_waitingCount = 0;
        m_rowFirstWaiting = 0;
    }
    // Where the last text is followed by bytes read already, its NUL need not wait.
    if (m_textEnd < m_pos)
        m_writable[m_textEnd] = '\0';
}

void TableReader::MendWaitingTexts() {
    for (std::size_t i = 0; i < m_waitingCount; ++i) {
        TableString& out = *m_waiting[i];
        char* text = m_writable + (out.data() - m_writable);
        const std::size_t length = out.size();
        const std::size_t bad = Utf8Check::FirstInvalid(text, length, length);
        if (bad == length)
            continue;
        // Checked many rows after its own, the text is told by where it is in the file.
        const std::size_t rowStart = m_rowStart;
        if (!m_checkEachRow)
            m_rowStart = kAtText + static_cast<std::size_t>(text - m_writable);
        // It shrinks: its NUL falls inside its own bytes.
        const std::size_t kept = CleanText(text, length, bad, text);
        m_rowStart = rowStart;
        text[kept] = '\0';
        out = TableString::View(text, kept);
    }
}

void TableReader::FinishTexts() {
    if (!m_byRow)
        return;
    CheckWaitingTexts();
    // The buffer's own terminator ends a text that ends the bytes.
    if (m_textEnd < m_bytes.size())
        m_writable[m_textEnd] = '\0';
}

void TableReader::FinishTextsAfterFault() {
    if (!m_byRow)
        return;
    m_waitingCount = m_rowFirstWaiting;
    FinishTexts();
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
    std::string line = m_table + ": " + m_firstBad + Where(m_firstBadOffset);
    if (m_badCells > 1) {
        line += "; " + std::to_string(m_badCells) + " cells like it in all, the last: " + m_lastBad +
                Where(m_lastBadOffset);
    }
    Engine::Log::Warning(line);
}
