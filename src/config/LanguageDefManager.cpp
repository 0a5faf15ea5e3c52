#include "config/LanguageDefManager.h"

void LanguageDefManager::Load(TableReader& reader) {
    LoadInto(reader, LanguageManager::instance());
}

void LanguageDefManager::LoadInto(TableReader& reader, LanguageManager& store) {
    // The store keeps std::string texts: each is read straight into its own, not through a row.
    static_assert(LanguageDef::kColumns.size() == 2 &&
                  LanguageDef::kColumns[0].type == TableFieldType::Int32 &&
                  LanguageDef::kColumns[1].type == TableFieldType::String);
    std::int32_t id = 0;
    const std::size_t before = store.m_language.size();
    std::size_t rows = 0;
    // As in every table: room for the rows the size list gives (a row is at least its id and a
    // byte), or for the whole file once its first rows show their size.
    const std::size_t expected = reader.ExpectedRows();
    if (expected != 0 && expected <= reader.Length() / 5) {
        store.m_language.Reserve(before + expected);
        rows = 65;
    }
    while (!reader.AtEnd()) {
        if (++rows == 65) {
            const std::size_t perRow = reader.Position() / 64 + 1;
            store.m_language.Reserve(before + reader.Length() / perRow * 11 / 10);
        }
        reader.BeginRow();
        id = reader.ReadInt32();
        // Read into its place in the store and indexed there with one probe: no text moved, and
        // the key not looked for twice.
        std::string& text = store.m_language.AppendUnindexed();
        try {
            reader.ReadString(text);
        } catch (...) {
            store.m_language.DropLastUnindexed();
            throw;
        }
        if (!store.m_language.IndexLast(id)) {
            store.m_language.DropLastUnindexed();
            reader.Fail("duplicate key " + std::to_string(id));
        }
    }
}

void LanguageDefManager::CheckFile(std::string_view bytes) {
    LanguageManager store;
    TableReader reader(bytes, "LanguageDef");
    LoadInto(reader, store);
}
