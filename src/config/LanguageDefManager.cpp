#include "config/LanguageDefManager.h"

void LanguageDefManager::Load(TableReader& reader) {
    LoadInto(reader, LanguageManager::instance());
}

void LanguageDefManager::LoadInto(TableReader& reader, LanguageManager& store) {
    LanguageDef row;
    while (!reader.AtEnd()) {
        reader.BeginRow();
        row.LoadPublicData(reader);
        // The row is not kept; its text moves into the store.
        if (!store.m_language.try_emplace(row.m_languageID, std::move(row.m_chinese)).second)
            reader.Fail("duplicate key " + std::to_string(row.m_languageID));
        row.m_chinese.clear();
    }
}

void LanguageDefManager::CheckFile(std::string_view bytes) {
    LanguageManager store;
    TableReader reader(bytes, "LanguageDef");
    LoadInto(reader, store);
}
