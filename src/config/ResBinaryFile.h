#pragma once

#include <string>
#include <string_view>

#include "config/TableBinaryFile.h"
#include "platform/Pages.h"

// A table read from the packed resources; every table type derives from it.
class ResBinaryFile : public TableBinaryFile {
public:
    using TableBinaryFile::TableBinaryFile;

    // Reads the resource `path` + m_path (the caller's path ends in "/"). A missing resource is
    // logged and leaves the rows as they were; a broken one raises TableReadError.
    void LoadFile(const std::string& path) override;

    // Loads from bytes already in memory, as LoadFile does after reading the resource: a copy
    // of them, or (a bulk buffer, taken) the bytes themselves, which the rows' texts then point
    // into.
    void LoadBytes(std::string_view bytes);
    void LoadBytes(std::string&& bytes);
    void LoadBytes(Engine::BulkBytes&& bytes);
    void LoadBytes(const char* bytes) { LoadBytes(std::string_view(bytes)); }

private:
    // The loaded file, kept while texts of the rows point into it.
    Engine::BulkBytes m_fileBytes;
};
