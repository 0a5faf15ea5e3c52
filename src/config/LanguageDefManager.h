#pragma once

#include <string>
#include <string_view>

#include "config/LanguageManager.h"
#include "config/tables/Language.h"
#include "core/SingleInstance.h"

// The language table keeps no rows: its load moves each text into LanguageManager, which is not
// cleared first, so an id met twice (also in a second load) is a duplicate key.
class LanguageDefManager : public ResBinaryFile {
public:
    LanguageDefManager() : ResBinaryFile("LanguageDef"), m_fileName("LanguageDef") {}

    void Save(TableWriter&) override {}
    void Load(TableReader& reader) override;

    // Fills the given store; the packer checks a file with a store of its own.
    static void LoadInto(TableReader& reader, LanguageManager& store);
    static void CheckFile(std::string_view bytes);

    std::string m_fileName;
};

class LanguageDefManagerInstance : public SingleInstance::SingleInstance<LanguageDefManager> {};
