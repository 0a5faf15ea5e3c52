#include "config/ResBinaryFile.h"

#include "platform/Log.h"
#include "platform/Resources.h"

void ResBinaryFile::LoadFile(const std::string& path) {
    const std::string name = path + m_path;
    const auto bytes = Engine::Resources::LoadText(name);
    if (!bytes) {
        // Straight to the engine's output: a missing table must show whatever the log switches say.
        Engine::Log::Error("Configuration table not found : " + name);
        return;
    }
    LoadBytes(*bytes);
}

void ResBinaryFile::LoadBytes(std::string_view bytes) {
    TableReader reader(bytes, m_path);
    try {
        Load(reader);
    } catch (...) {
        reader.ReportBadCells();
        throw;
    }
    reader.ReportBadCells();
}
