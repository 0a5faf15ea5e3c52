/*
 * Moves a table between a file of the persistent data folder and the derived class's Load and
 * Save. Each direction handles the file as one block in memory: Load gets a reader over all of its
 * bytes, and Save fills a writer whose bytes are then written in one call.
 */
#include "config/TableBinaryFile.h"

#include <filesystem>
#include <span>

#include "core/DebugHelper.h"
#include "platform/PersistentFiles.h"

void TableBinaryFile::LogEmptyPath() {
    if (DebugHelper::m_debug)
        DebugHelper::Log(DebugTypeEnum::PathLog, "BinaryFile path is null, need set path");
}

void TableBinaryFile::LoadFile(const std::string& path) {
    if (m_path.empty())
        LogEmptyPath();
    const std::string name = path + m_path;
    // A file that is missing or can't be read ends the call before Load, so the table keeps its
    // rows.
    if (!Engine::PersistentFiles::FileExists(name))
        return;
    auto bytes = Engine::PersistentFiles::ReadBytes(name);
    if (!bytes)
        return;
    TableReader reader(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()), m_path);
    try {
        Load(reader);
    } catch (...) {
        // Bad cells noted before the fault are logged too, then the error goes on to the caller.
        reader.ReportBadCells();
        throw;
    }
    reader.ReportBadCells();
}

void TableBinaryFile::SaveFile() {
    if (m_path.empty())
        LogEmptyPath();
    const std::string folder = std::filesystem::path(m_path).parent_path().generic_string();
    if (!folder.empty())
        Engine::PersistentFiles::MakeFolders(folder);
    TableWriter writer;
    Save(writer);
    const std::string& bytes = writer.bytes();
    Engine::PersistentFiles::WriteBytes(
        m_path, std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}
