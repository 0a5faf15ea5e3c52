#pragma once

#include <string>

#include "config/TableDefManager.h"
#include "platform/Log.h"

// A table of words that texts are searched for. A row whose word is empty would be found in
// every text (every name refused, every chat line forbidden), so it is logged and left out;
// everything else loads as in any table.
template <class Def, TableString Def::*Word>
class WordTableDefManager : public TableDefManager<Def> {
public:
    using TableDefManager<Def>::TableDefManager;

    void Load(TableReader& reader) override {
        auto& rows = this->m_data;
        rows.Clear();
        this->OnClear();
        reader.CheckTextsByRow();
        while (!reader.AtEnd()) {
            reader.BeginRow();
            Def& row = rows.AppendUnindexed();
            try {
                row.LoadPublicData(reader);
                reader.EndRow();
            } catch (...) {
                rows.DropLastUnindexed();
                throw;
            }
            if ((row.*Word).empty()) {
                reader.NoteBadCell("row " + std::to_string(row.GetKey()) + " has no word and is left out");
                rows.DropLastUnindexed();
                continue;
            }
            const auto key = row.GetKey();
            if (!rows.IndexLast(key)) {
                rows.DropLastUnindexed();
                reader.Fail("duplicate key " + std::to_string(key));
            }
        }
    }
};
