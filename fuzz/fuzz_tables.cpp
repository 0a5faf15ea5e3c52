// A table file of any of the client's tables through its public load: "<row type name>\n"
// followed by the file's bytes (the seeds are the sample data's packed tables in that form).
// An input whose head names no table picks one from its first bytes, so every table is reached.
// A broken file may only raise the table read error; nothing may crash, overrun or leak.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "config/TableCatalogue.h"
#include "config/TableReader.h"
#include "core/DebugHelper.h"
#include "platform/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        Engine::Log::SetEcho(false);
        DebugHelper::m_debug = false;
        DebugHelper::m_debugWarn = false;
        DebugHelper::m_debugError = false;
        return true;
    }();
    (void)quiet;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const auto tables = TableCatalogue::All();
    if (tables.empty() || size < 2)
        return 0;
    const TableInfo* table = nullptr;
    std::string_view bytes = input;
    if (const auto newline = input.substr(0, 64).find('\n'); newline != std::string_view::npos) {
        table = TableCatalogue::Find(input.substr(0, newline));
        if (table)
            bytes = input.substr(newline + 1);
    }
    if (!table) {
        table = &tables[(data[0] | (data[1] << 8)) % tables.size()];
        bytes = input.substr(2);
    }
    if (!table->create)
        return 0;
    auto file = table->create();
    try {
        file->LoadBytes(bytes);
    } catch (const TableReadError&) {
        // The start-up load logs it and goes on.
    }
    Engine::Log::Clear();
    return 0;
}
