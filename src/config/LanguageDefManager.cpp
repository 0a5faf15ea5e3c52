#include "config/LanguageDefManager.h"

void LanguageDefManager::Load(TableReader& reader) {
    LoadInto(reader, LanguageManager::instance());
}

void LanguageDefManager::LoadInto(TableReader& reader, LanguageManager& store) {
    LanguageDef row;
    const std::size_t before = store.m_language.size();
    std::size_t rows = 0;
    while (!reader.AtEnd()) {
        // As in every table: room for the whole file once its first rows show their size.
        if (++rows == 65) {
            const std::size_t perRow = reader.Position() / 64 + 1;
            store.m_language.Reserve(before + reader.Length() / perRow * 11 / 10);
        }
        reader.BeginRow();
        row.LoadPublicData(reader);
        // The row is not kept; its text moves into the store.
        if (!store.m_language.Add(row.m_languageID, std::move(row.m_chinese)))
            reader.Fail("duplicate key " + std::to_string(row.m_languageID));
    }
}

void LanguageDefManager::CheckFile(std::string_view bytes) {
    LanguageManager store;
    TableReader reader(bytes, "LanguageDef");
    LoadInto(reader, store);
}
