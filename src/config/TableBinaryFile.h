#pragma once

#include <string>

#include "config/TableReader.h"
#include "config/TableWriter.h"

// A table read or written as one binary file. The client reads its tables through
// ResBinaryFile; this file-system form reads and writes files of the persistent data folder.
class TableBinaryFile {
public:
    TableBinaryFile() = default;
    explicit TableBinaryFile(std::string path) : m_path(std::move(path)) {}
    virtual ~TableBinaryFile() = default;

    virtual void SaveFile();
    virtual void LoadFile(const std::string& path);
    virtual void Save(TableWriter& writer) = 0;
    virtual void Load(TableReader& reader) = 0;

    const std::string& path() const { return m_path; }

protected:
    static void LogEmptyPath();

    std::string m_path;
};
