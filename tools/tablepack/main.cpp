// tablepack pack TEXT_FOLDER OUT_FOLDER
//     Every <Table>.txt of the folder (UTF-8, tab-separated, a header row of column names) becomes
//     the table file OUT_FOLDER/<Table>. All files are checked before any is written. Beside them,
//     OUT_FOLDER/TableSizes lists each file's length, rows and digest, which the client checks its
//     tables against: it names the tables of this pack.
// tablepack dump TABLE FILE
//     Prints a table file as that same text.
// tablepack digest FILE
//     Writes FILE.digest, the length and digest of FILE (the shipped hot-update module), which the
//     client checks the module against before it loads it.

#include <sys/stat.h>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>

#include "config/TableCatalogue.h"
#include "config/TableSizes.h"
#include "platform/AtomicFile.h"
#include "platform/module/NativeHost.h"

namespace fs = std::filesystem;

namespace {

int Usage() {
    std::cerr << "usage: tablepack pack TEXT_FOLDER OUT_FOLDER\n"
                 "       tablepack dump TABLE FILE\n"
                 "       tablepack digest FILE\n";
    return 2;
}

bool ReadFile(const fs::path& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream s;
    s << in.rdbuf();
    out = s.str();
    return !in.bad();
}

int Pack(const fs::path& from, const fs::path& to) {
    std::error_code ec;
    if (!fs::is_directory(from, ec)) {
        std::cerr << "tablepack: " << from.string() << " is not a folder\n";
        return 1;
    }
    std::map<std::string, std::string> packed;  // by table name, in name order
    TableSizes::List sizes;
    int errors = 0;
    for (const auto& entry : fs::directory_iterator(from, ec)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".txt")
            continue;
        const std::string name = entry.path().stem().string();
        const TableInfo* table = TableCatalogue::Find(name);
        if (!table) {
            std::cerr << "tablepack: " << entry.path().string() << ": no table is called " << name << "\n";
            ++errors;
            continue;
        }
        std::string text;
        if (!ReadFile(entry.path(), text)) {
            std::cerr << "tablepack: cannot read " << entry.path().string() << "\n";
            ++errors;
            continue;
        }
        try {
            std::size_t rows = 0;
            packed[name] = TableCatalogue::Pack(*table, text, &rows);
            sizes[name] = TableSizes::Size{packed[name].size(), rows, TableSizes::Digest(packed[name])};
        } catch (const std::exception& e) {
            std::cerr << "tablepack: " << entry.path().string() << ": " << e.what() << "\n";
            ++errors;
        }
    }
    if (ec) {
        std::cerr << "tablepack: cannot list " << from.string() << ": " << ec.message() << "\n";
        return 1;
    }
    if (errors) {
        std::cerr << "tablepack: " << errors << " table(s) refused; nothing written\n";
        return 1;
    }
    fs::create_directories(to, ec);
    if (ec) {
        std::cerr << "tablepack: cannot make " << to.string() << ": " << ec.message() << "\n";
        return 1;
    }
    for (const auto& [name, bytes] : packed) {
        std::string error;
        if (!Engine::WriteFileAtomically(to / name, bytes, 0644, &error)) {
            std::cerr << "tablepack: cannot write " << (to / name).string() << ": " << error << "\n";
            return 1;
        }
    }
    // Last: a list that names a file matches it.
    const fs::path list = to / std::string(TableSizes::kFileName);
    std::string error;
    if (!Engine::WriteFileAtomically(list, TableSizes::Write(sizes), 0644, &error)) {
        std::cerr << "tablepack: cannot write " << list.string() << ": " << error << "\n";
        return 1;
    }
    std::cout << "tablepack: " << packed.size() << " table(s) written to " << to.string() << "\n";
    return 0;
}

int Dump(const std::string& name, const fs::path& file) {
    const TableInfo* table = TableCatalogue::Find(name);
    if (!table) {
        std::cerr << "tablepack: no table is called " << name << "\n";
        return 1;
    }
    std::string bytes;
    if (!ReadFile(file, bytes)) {
        std::cerr << "tablepack: cannot read " << file.string() << "\n";
        return 1;
    }
    try {
        const std::string text = TableCatalogue::Dump(*table, bytes);
        std::fwrite(text.data(), 1, text.size(), stdout);
    } catch (const std::exception& e) {
        std::cerr << "tablepack: " << file.string() << ": " << e.what() << "\n";
        return 1;
    }
    return 0;
}

int DigestOf(const fs::path& file) {
    std::string bytes;
    if (!ReadFile(file, bytes)) {
        std::cerr << "tablepack: cannot read " << file.string() << "\n";
        return 1;
    }
    const fs::path out = file.string() + std::string(Engine::Module::NativeHost::kDigestSuffix);
    std::string error;
    if (!Engine::WriteFileAtomically(out, Engine::Module::NativeHost::DigestLine(bytes), 0644, &error)) {
        std::cerr << "tablepack: cannot write " << out.string() << ": " << error << "\n";
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2)
        return Usage();
    const std::string command = argv[1];
    if (command == "pack" && argc == 4)
        return Pack(argv[2], argv[3]);
    if (command == "dump" && argc == 4)
        return Dump(argv[2], argv[3]);
    if (command == "digest" && argc == 3)
        return DigestOf(argv[2]);
    return Usage();
}
