#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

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
    // The file's bytes as read (off the main thread), with their digest where ExpectDigest asked
    // for one (taken as it is, not computed again).
    void LoadRead(Engine::BulkBytes&& bytes, std::optional<std::uint64_t> digest);

    // The rows the packer's size list gives for the next load's file: the table makes room for
    // them at once instead of growing its rows and index while it reads.
    void ExpectRows(std::size_t rows) { m_expectedRows = rows; }
    // The next load's file is to be compared with the digest the packer wrote: only then is it
    // digested (it costs about as much as copying the bytes).
    void ExpectDigest() { m_digestWanted = true; }

    // The length, the rows and (where ExpectDigest asked for it) the digest (TableSizes::Digest)
    // of the file the last load read to its end, for the start-up's check against what the packer
    // wrote; answered once (none after a missing or broken file).
    struct FileRead {
        std::size_t bytes = 0;
        std::size_t rows = 0;
        std::optional<std::uint64_t> digest;
    };
    std::optional<FileRead> TakeFileRead() { return std::exchange(m_fileRead, std::nullopt); }

private:
    void LoadTaken(Engine::BulkBytes&& bytes, std::optional<std::uint64_t> digest, bool digestKnown);

    // The loaded file, kept while texts of the rows point into it.
    Engine::BulkBytes m_fileBytes;
    std::optional<FileRead> m_fileRead;
    std::size_t m_expectedRows = 0;
    bool m_digestWanted = false;
};
