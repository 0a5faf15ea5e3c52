#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "config/TableString.h"

// A table file that cannot be read as its declaration says: cut short, a bad string length, a
// repeated key, a cell that a strict table load refuses. The text names the table and the byte
// offset of the row it failed in, so that a broken data pack points at its fault.
class TableReadError : public std::runtime_error {
public:
    TableReadError(std::string table, std::size_t rowOffset, const std::string& what);

    const std::string& table() const { return m_table; }
    std::size_t rowOffset() const { return m_rowOffset; }
    // What went wrong, without the table and the offset.
    const std::string& detail() const { return m_detail; }

private:
    std::string m_table;
    std::size_t m_rowOffset;
    std::string m_detail;
};

// Reads the encodings of a table file (little-endian numbers, strings with a base-128 length
// prefix) from bytes held in memory. The bytes must outlive the reader.
class TableReader {
public:
    TableReader(std::string_view bytes, std::string table);

    std::int32_t ReadInt32() { return ReadPlain<std::int32_t>(); }
    std::int16_t ReadInt16() { return ReadPlain<std::int16_t>(); }
    std::int64_t ReadInt64() { return ReadPlain<std::int64_t>(); }
    float ReadFloat() { return ReadPlain<float>(); }
    // `n` bytes of numbers side by side, checked once: where they start; the reader moves past.
    const char* ReadFixed(std::size_t n) {
        if (m_bytes.size() - m_pos < n)
            CutShort(n);
        const char* p = m_bytes.data() + m_pos;
        m_pos += n;
        return p;
    }
    // UTF-8 text; byte sequences that are not valid UTF-8 are dropped.
    std::string ReadString();
    void ReadString(std::string& out);
    // Where the bytes may be written (TextsInPlace), the text stays in them: moved back over its
    // length prefix and ended with a NUL there, so it lives as long as the bytes; else owned.
    void ReadString(TableString& out) {
        if (!m_byRow)
            return ReadStringNow(out);
        // The common case, inline in every row's read: the cell noted for EndRow.
        const std::size_t length = ReadLength();
        if (length > m_bytes.size() - m_pos)
            CutShort(length);
        const std::size_t start = m_pos;
        m_pos += length;
        if (length == 0) {
            out = TableString();
            return;
        }
        m_rowTexts.push_back({&out, start, length});
        out = TableString::View(m_writable + start, length);
    }
    // `writable` is the reader's own bytes, which the caller keeps while the texts are in use;
    // FinishTexts follows the load.
    void TextsInPlace(char* writable) { m_writable = writable; }
    // For a load that calls EndRow after reading each row (before anything looks at its texts):
    // texts left in place are then checked once per row, together, instead of one by one. They
    // stay where they are in the bytes, and what lies between them (read already) is cleared:
    // that ends each with its NUL.
    void CheckTextsByRow() {
        m_byRow = m_writable != nullptr;
        m_rowTexts.reserve(32);
    }
    // The row's texts checked (and mended where they are not UTF-8); the row's text cells are
    // views until then. Where the last of them ends at the next row, its NUL waits for that row.
    void EndRow() {
        if (!m_rowTexts.empty() || m_pendingNul != kNoNul)
            CheckRowTexts();
    }
    // Ends the last text with its NUL; texts of a row left unfinished (a row that failed) are
    // forgotten. The bytes are not read any more.
    void FinishTexts();
    // Whether a text was left pointing into the bytes.
    bool textsLeftInPlace() const { return m_leftInPlace; }

    // A cell the load reads leniently (bytes dropped, a part left empty, a row left out): counted,
    // and told once per table by ReportBadCells, so that a broken column is one line, not thousands.
    void NoteBadCell(std::string_view detail);
    std::size_t badCells() const { return m_badCells; }
    // Logs the count with the first and the last of them; nothing when there were none.
    void ReportBadCells() const;

    std::size_t Position() const { return m_pos; }
    std::size_t Length() const { return m_bytes.size(); }
    bool AtEnd() const { return m_pos == m_bytes.size(); }

    // Marks where the next row starts; errors name that offset.
    void BeginRow() {
        m_rowStart = m_pos;
        m_rowTexts.clear();
    }
    std::size_t RowStart() const { return m_rowStart; }
    const std::string& table() const { return m_table; }

    // Raises the error of the current row.
    [[noreturn]] void Fail(const std::string& what) const;

private:
    template <class T>
    T ReadPlain() {
        if (m_bytes.size() - m_pos < sizeof(T))
            CutShort(sizeof(T));
        T value;
        // The file is little-endian, as is every machine the client runs on.
        std::memcpy(&value, m_bytes.data() + m_pos, sizeof(T));
        m_pos += sizeof(T);
        return value;
    }
    std::size_t ReadLength() {
        // Most texts are shorter than 128 bytes: one byte.
        if (m_pos < m_bytes.size()) {
            const auto first = static_cast<std::uint8_t>(m_bytes[m_pos]);
            if (first < 0x80) {
                ++m_pos;
                return first;
            }
        }
        return ReadLongLength();
    }
    std::size_t ReadLongLength();
    // The text at p, valid UTF-8 or with what is not dropped, written to out; the length kept.
    std::size_t CleanText(const char* p, std::size_t length, std::size_t bad, char* out);
    [[noreturn]] void CutShort(std::size_t wanted) const;
    void ReadStringNow(TableString& out);
    void CheckRowTexts();
    void MendRowTexts();

    std::string_view m_bytes;
    std::size_t m_pos = 0;
    std::size_t m_rowStart = 0;
    std::string m_table;
    char* m_writable = nullptr;
    bool m_leftInPlace = false;
    bool m_byRow = false;
    // The text cells of the row being read, while they wait for EndRow.
    struct RowText {
        TableString* out;
        std::size_t start;
        std::size_t length;
    };
    std::vector<RowText> m_rowTexts;
    static constexpr std::size_t kNoNul = static_cast<std::size_t>(-1);
    std::size_t m_pendingNul = kNoNul;
    std::size_t m_badCells = 0;
    std::size_t m_firstBadOffset = 0;
    std::size_t m_lastBadOffset = 0;
    std::string m_firstBad;
    std::string m_lastBad;
};
