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
    [[gnu::always_inline]] void ReadString(TableString& out) {
        if (!m_byRow)
            return ReadStringNow(out);
        // The common case, inline in every row's read: the text left where it is, checked later
        // together with the texts read before it.
        const std::size_t length = ReadLength();
        if (length > m_bytes.size() - m_pos)
            CutShort(length);
        const std::size_t start = m_pos;
        m_pos += length;
        // What lies between the last text and this one (read already) is cleared: that ends the
        // last text with its NUL, and the waiting texts read as one text with NULs between them,
        // valid exactly when each is. An empty text (one cell in six or so, at random) takes the
        // same steps without a branch: it is the empty string, and it does not wait.
        ClearGap(m_writable + m_textEnd, start - m_textEnd);
        m_textEnd = start + length;
        const bool some = length != 0;
        out = TableString::View(some ? m_writable + start : TableString::kEmpty, length);
        m_waiting[m_waitingCount] = &out;
        m_waitingCount += some;
        if (m_waitingCount == kWaiting)
            CheckWaitingTexts();
    }
    // `writable` is the reader's own bytes, which the caller keeps while the texts are in use;
    // FinishTexts follows the load.
    void TextsInPlace(char* writable) { m_writable = writable; }
    // For a load that calls EndRow after reading each row (before anything looks at its texts):
    // texts left in place are then checked once per row, together, instead of one by one.
    void CheckTextsByRow() { m_byRow = m_writable != nullptr; }
    // For a load where nothing looks at a row's texts before the file is read: they are checked
    // together, many rows at a time, and FinishTexts checks the last of them.
    void CheckTextsByFile() {
        CheckTextsByRow();
        m_checkEachRow = false;
    }
    // By row: the row's texts checked (and mended where they are not UTF-8) and NUL-ended, but
    // for a last text that ends where the next row starts: its NUL waits for that row.
    void EndRow() {
        if (m_checkEachRow && m_waitingCount != 0)
            CheckWaitingTexts();
    }
    // Checks the texts still waiting and ends the last with its NUL. After a fault (the row being
    // read failed and is dropped), that row's texts are forgotten. The bytes are not read any more.
    void FinishTexts();
    void FinishTextsAfterFault();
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
        Prefetch();
        m_rowStart = m_pos;
        m_rowFirstWaiting = m_waitingCount;
        ++m_rows;
    }
    std::size_t RowStart() const { return m_rowStart; }
    // The rows begun so far: after a whole read, the rows the file holds.
    std::size_t Rows() const { return m_rows; }
    // The rows the packer's size list gives for these bytes (0: not known), for a load to make room
    // for them before the first row; only a hint, the bytes decide.
    void ExpectRows(std::size_t rows) { m_expectedRows = rows; }
    std::size_t ExpectedRows() const { return m_expectedRows; }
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
        // Most texts are shorter than 128 bytes: one byte; the longer ones, up to 16 KB, two.
        if (m_bytes.size() - m_pos >= 2) {
            const auto first = static_cast<std::uint8_t>(m_bytes[m_pos]);
            if (first < 0x80) {
                ++m_pos;
                return first;
            }
            const auto second = static_cast<std::uint8_t>(m_bytes[m_pos + 1]);
            if (second < 0x80) {
                m_pos += 2;
                return (first & 0x7Fu) | (std::size_t{second} << 7);
            }
        }
        return ReadLongLength();
    }
    std::size_t ReadLongLength();
    // The text at p, valid UTF-8 or with what is not dropped, written to out; the length kept.
    std::size_t CleanText(const char* p, std::size_t length, std::size_t bad, char* out);
    [[noreturn]] void CutShort(std::size_t wanted) const;
    // The bytes come from memory the first time they are read, a page at a time past what the
    // processor fetches ahead by itself: asked for well before the row reaches them, once a row
    // (the digest has just read the file, so a request per cell mostly found its bytes in the
    // cache and cost more than it saved). Near the end the last byte is asked for instead: a
    // pointer past the buffer is not one to form.
    void Prefetch() const {
        const std::size_t at = m_pos + kPrefetchAhead;
        if (!m_bytes.empty())
            __builtin_prefetch(m_bytes.data() + (at < m_bytes.size() ? at : m_bytes.size() - 1));
    }
    static constexpr std::size_t kPrefetchAhead = 768;
    void ReadStringNow(TableString& out);
    void CheckWaitingTexts();
    void MendWaitingTexts();
    // Most gaps between two texts are a prefix and a few numbers, or a run of numbers up to a
    // row's width: cleared without a call.
    static void ClearGap(char* p, std::size_t n) {
        const std::uint64_t zero = 0;
        static constexpr char kZeros[16] = {};
        if (n == 1) {
            *p = '\0';
        } else if (n >= 8 && n <= 16) {
            std::memcpy(p, &zero, 8);
            std::memcpy(p + n - 8, &zero, 8);
        } else if (n >= 4 && n < 8) {
            std::memcpy(p, &zero, 4);
            std::memcpy(p + n - 4, &zero, 4);
        } else if (n < 4) {
            for (std::size_t i = 0; i < n; ++i)
                p[i] = '\0';
        } else if (n <= 32) {
            std::memcpy(p, kZeros, 16);
            std::memcpy(p + n - 16, kZeros, 16);
        } else if (n <= 64) {
            std::memcpy(p, kZeros, 16);
            std::memcpy(p + 16, kZeros, 16);
            std::memcpy(p + n - 32, kZeros, 16);
            std::memcpy(p + n - 16, kZeros, 16);
        } else {
            std::memset(p, 0, n);
        }
    }

    std::string_view m_bytes;
    std::size_t m_pos = 0;
    std::size_t m_rowStart = 0;
    std::size_t m_rows = 0;
    std::size_t m_expectedRows = 0;
    std::string m_table;
    char* m_writable = nullptr;
    bool m_leftInPlace = false;
    bool m_byRow = false;
    bool m_checkEachRow = true;
    // Where the last text left in place ends: what lies before it has been read.
    std::size_t m_textEnd = 0;
    // The texts left in place and not checked yet, in file order; the first of the row being read.
    static constexpr std::size_t kWaiting = 256;
    TableString* m_waiting[kWaiting];
    std::size_t m_waitingCount = 0;
    std::size_t m_rowFirstWaiting = 0;
    std::size_t m_badCells = 0;
    std::size_t m_firstBadOffset = 0;
    std::size_t m_lastBadOffset = 0;
    std::string m_firstBad;
    std::string m_lastBad;
};
