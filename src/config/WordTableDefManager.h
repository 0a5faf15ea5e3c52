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
            CollectWords();
            throw;
        }
        CollectWords();
    }

    // The words in file order; word i of matcher() is words()[i].
    const std::vector<std::string_view>& words() const { return m_words; }
    // Made on the first search, not in the load: start-up does not wait for it.
    const WordMatcher& matcher() const {
        if (!m_matcherBuilt) {
            m_matcher.Build(m_words);
            m_matcherBuilt = true;
        }
        return m_matcher;
    }

private:
    void CollectWords() {
        m_words.clear();
        m_words.reserve(this->m_data.size());
        for (const auto& entry : this->m_data)
            m_words.emplace_back(std::string_view(entry.second.*Word));
        m_matcher.Clear();
        m_matcherBuilt = false;
    }

    void LoadRows(TableReader& reader) {
        auto& rows = this->m_data;
        rows.Clear();
        this->OnClear();
        m_words.clear();
        m_matcher.Clear();
        m_matcherBuilt = false;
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
    mutable WordMatcher m_matcher;
    mutable bool m_matcherBuilt = false;
};
