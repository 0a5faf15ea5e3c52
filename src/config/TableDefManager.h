#pragma once

#include <cstddef>
#include <string>
#include <type_traits>
#include <utility>

#include "config/ResBinaryFile.h"
#include "config/RowMap.h"
#include "config/TableText.h"

// The table type of one row type: every row of its file by key, in file order. A table that adds
// to the standard load (a second index, a parsed extra, another key) overrides the hooks below in
// its own manager class; the loop itself stays here.
template <class Def, class Key = std::remove_cvref_t<decltype(std::declval<const Def&>().GetKey())>>
class TableDefManager : public ResBinaryFile {
public:
    using Row = Def;
    using KeyType = Key;

    explicit TableDefManager(std::string fileName)
        : ResBinaryFile(fileName), m_fileName(std::move(fileName)) {}

    // Tables are never written by the client.
    void Save(TableWriter&) override {}

    // Clears the rows, then reads rows until the end of the data. A row cut short or a repeated
    // key raises TableReadError; the rows before it stay.
    void Load(TableReader& reader) override {
        m_data.Clear();
        OnClear();
        const bool sized = ReserveExpected(m_data, reader);
        // Rows never move once appended, so their text cells can wait for the row's end, or (where
        // no hook looks at them) for many rows.
        if (m_textsByFile) {
            reader.CheckTextsByFile();
            ReadRows<false>(reader, sized);
        } else {
            reader.CheckTextsByRow();
            ReadRows<true>(reader, sized);
        }
    }

    // The row under id, or null.
    const Def* GetDataByID(Key id) const { return m_data.Find(id); }
    // Every row, in file order.
    const RowMap<Key, Def>& data() const { return m_data; }

    std::string m_fileName;

protected:
    // For a table type that adds nothing to the standard load: no hook looks at a row's texts
    // while the file is read, so they are checked many rows at a time, and the loop calls none of
    // the hooks below (nor KeyOf: the key is the row's own).
    void CheckTextsByFile() { m_textsByFile = true; }

    // Extra state of the table, cleared with its rows.
    virtual void OnClear() {}
    // The key a row is stored under: its first field, unless the table composes another.
    virtual Key KeyOf(const Def& row) const { return row.GetKey(); }
    // Called before the row is stored: a cell that the table parses strictly fails here, so
    // that the faulty row is not kept.
    virtual void OnRowRead(const Def& row, TableReader& reader) {
        (void)row;
        (void)reader;
    }
    // Called once the row is stored; the reader raises errors that name this row.
    virtual void OnRowAdded(const Def& row, TableReader& reader) {
        (void)row;
        (void)reader;
    }

    // Growing the index row by row costs more than the rest of a load of small rows: once a few
    // rows are read, room is made for as many rows as the file holds at their average size.
    static constexpr std::size_t kSampleRows = 16;
    template <class Map>
    static void ReserveFor(Map& map, const TableReader& reader) {
        if (reader.AtEnd() || reader.Position() == 0)
            return;
        map.Reserve(AtReadRate(map.size(), reader));
    }
    // As many as the file holds at the rate of `count` in the bytes read so far (and a tenth more).
    static std::size_t AtReadRate(std::size_t count, const TableReader& reader) {
        if (reader.Position() == 0 || count == 0)
            return count;
        const double bytesEach = static_cast<double>(reader.Position()) / static_cast<double>(count);
        return static_cast<std::size_t>(static_cast<double>(reader.Length()) / bytesEach * 1.1) + 1;
    }

    // Room for the rows the size list gives, at once; false when it gives none. A row is never
    // shorter than its numbers and a byte per text, so a damaged list asks for no more rows than the
    // file could hold.
    template <class Map>
    static bool ReserveExpected(Map& map, const TableReader& reader) {
        const std::size_t rows = reader.ExpectedRows();
        if (rows == 0 || rows > reader.Length() / kShortestRow)
            return false;
        map.Reserve(map.size() + rows);
        return true;
    }
    static constexpr std::size_t kShortestRow = [] {
        std::size_t bytes = 0;
        for (const TableColumn& c : Def::kColumns) {
            switch (c.type) {
                case TableFieldType::Int16:
                    bytes += 2;
                    break;
                case TableFieldType::Int32:
                case TableFieldType::Float32:
                    bytes += 4;
                    break;
                case TableFieldType::Int64:
                    bytes += 8;
                    break;
                case TableFieldType::String:
                    bytes += 1;
                    break;
            }
        }
        return bytes == 0 ? std::size_t{1} : bytes;
    }();

    static std::string KeyText(const Key& key) {
        if constexpr (std::is_arithmetic_v<Key>) {
            return std::to_string(key);
        } else {
            return std::string(key);
        }
    }

    RowMap<Key, Def> m_data;

private:
    // A table that adds nothing reads its rows without the hooks' calls, one less indirect call
    // each than a row's read costs.
    template <bool kHooks>
    void ReadRows(TableReader& reader, bool sized) {
        while (!reader.AtEnd()) {
            reader.BeginRow();
            Def& row = m_data.AppendUnindexed();
            try {
                row.LoadPublicData(reader);
                reader.EndRow();
                if constexpr (kHooks)
                    OnRowRead(row, reader);
            } catch (...) {
                m_data.DropLastUnindexed();
                throw;
            }
            const Key key = [&] {
                if constexpr (kHooks)
                    return KeyOf(row);
                else
                    return Key(row.GetKey());
            }();
            if (!m_data.IndexLast(key)) {
                m_data.DropLastUnindexed();
                reader.Fail("duplicate key " + KeyText(key));
            }
            if constexpr (kHooks)
                OnRowAdded(row, reader);
            if (m_data.size() == kSampleRows && !sized)
                ReserveFor(m_data, reader);
        }
    }

    bool m_textsByFile = false;
};
