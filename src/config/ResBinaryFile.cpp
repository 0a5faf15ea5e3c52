#include "config/ResBinaryFile.h"

#include <utility>

#include "config/TableSizes.h"
#include "platform/Log.h"
#include "platform/Resources.h"

void ResBinaryFile::LoadFile(const std::string& path) {
    const std::string name = path + m_path;
    // Not const: the bytes are handed over, not copied (the rows' texts point into them).
    auto bytes = Engine::Resources::LoadBulk(name);
    if (!bytes) {
        // Straight to the engine's output: a missing table must show whatever the log switches say.
        Engine::Log::Error("Configuration table not found : " + name);
        m_expectedRows = 0;
        m_digestWanted = false;
        return;
    }
    LoadBytes(std::move(*bytes));
}

void ResBinaryFile::LoadBytes(std::string_view bytes) {
    LoadBytes(Engine::BulkBytes(bytes));
}

void ResBinaryFile::LoadBytes(std::string&& bytes) {
    LoadBytes(std::string_view(bytes));
}

void ResBinaryFile::LoadBytes(Engine::BulkBytes&& bytes) {
    LoadTaken(std::move(bytes), std::nullopt, false);
}

void ResBinaryFile::LoadRead(Engine::BulkBytes&& bytes, std::optional<std::uint64_t> digest) {
    LoadTaken(std::move(bytes), digest, true);
}

void ResBinaryFile::LoadTaken(Engine::BulkBytes&& bytes, std::optional<std::uint64_t> digest,
                              bool digestKnown) {
    // The rows of the last load may point into the last file until the load has cleared them.
    Engine::BulkBytes previous = std::exchange(m_fileBytes, std::move(bytes));
    // Before the texts are finished in place: what the packer digested is the file as it came.
    if (!std::exchange(m_digestWanted, false))
        digest.reset();
    else if (!digestKnown)
        digest = TableSizes::Digest(m_fileBytes);
    TableReader reader(m_fileBytes, m_path);
    reader.ExpectRows(std::exchange(m_expectedRows, 0));
    reader.TextsInPlace(m_fileBytes.data());
    m_fileRead.reset();
    try {
        Load(reader);
    } catch (...) {
        // The rows read before the fault stay, and so do the bytes they point into.
        reader.FinishTextsAfterFault();
        reader.ReportBadCells();
        throw;
    }
    reader.FinishTexts();
    reader.ReportBadCells();
    m_fileRead = FileRead{reader.Length(), reader.Rows(), digest};
    // A table that copies its texts out (or has none) need not keep its file.
    if (!reader.textsLeftInPlace())
        Engine::BulkBytes().swap(m_fileBytes);
}
