#pragma once

#include <span>
#include <string>
#include <string_view>

// The start-up load of the tables: every table the client loads itself, in its fixed order, then
// the hot-update module's own table loader.
class Configure {
public:
    // Loads the native tables from the resource folder `path` ("ConfigFiles/"), then calls
    // "HotFix.HFConfigure" "LoadConfigure". A table that is broken is logged with its name and the
    // byte offset of the faulty row, keeps the rows read before it, and the load goes on. Each
    // file is checked against the length, rows and digest the packer listed beside them
    // (TableSizes, read once for both loaders): one cut at a row boundary, emptied or with a
    // changed byte is logged by name too, and keeps the rows it reads.
    static void LoadConfigure(const std::string& path);

    // Has the system bring the native tables' files in from disk ahead of LoadConfigure (which
    // asks for it too, where no step before it has): a start after a reboot reads them while it
    // does the rest.
    static void ReadAhead(const std::string& path);

    // Loads the named tables in order, each guarded as above; a name without a table is logged.
    // The hot-update loader uses it for the tables the native list leaves out.
    static void LoadTables(std::span<const std::string_view> names, const std::string& path);

    // The 161 tables the client loads itself, in load order.
    static std::span<const std::string_view> NativeTables();
    // The 12 tables left to the hot-update module.
    static std::span<const std::string_view> HotFixTables();
};
