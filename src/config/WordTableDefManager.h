#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "config/TableDefManager.h"
#include "config/WordMatcher.h"
#include "platform/Log.h"

// A table of words that texts are searched for. A row whose word is empty would be found in
// every text (every name refused, every chat line forbidden), so it is logged and left out;
// everything else loads as in any table. Texts are searched for all the words at once: see
// matcher().
template <class Def, TableString Def::*Word>
class WordTableDefManager : public TableDefManager<Def> {
public:
    using TableDefManager<Def>::TableDefManager;

    void Load(TableReader& reader) override {
        try {
            LoadRows(reader);
        } catch (...) {
            // The rows read before the fault stay, and are searched for.
            BuildMatcher();
            throw;
        }
        BuildMatcher();
    }

    // The words in file order; word i of matcher() is words()[i].
    const std::vector<std::string_view>& words() const { return m_words; }
    const WordMatcher& matcher() const { return m_matcher; }

private:
    void BuildMatcher() {
        m_words.clear();
        m_words.reserve(this->m_data.size());
        for (const auto& entry : this->m_data)
            m_words.emplace_back(std::string_view(entry.second.*Word));
        m_matcher.Build(m_words);
    }

    void LoadRows(TableReader& reader) {
        auto& rows = this->m_data;
        rows.Clear();
        this->OnClear();
        m_words.clear();
        m_matcher.Clear();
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
            if (rows.size() == this->kSampleRows)
                this->ReserveFor(rows, reader);
        }
    }

    std::vector<std::string_view> m_words;
    WordMatcher m_matcher;
};
