/*
 * Runs the built tablepack program and checks that text tables survive packing and dumping
 * unchanged, and that bad input is refused with a precise message. Tests write tables into a
 * scratch folder, and Run returns the exit status and, on request, standard output, which is where
 * dump prints. Standard error goes to a file that Errors reads back, so it always belongs to the
 * latest run. The packer's size list is checked against digests computed here with the shared
 * TableSizes code.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "config/TableSizes.h"

namespace fs = std::filesystem;

namespace {

// The packer as the build runs it: the program in the build tree, on folders made here.
class TablePackTool : public ::testing::Test {
protected:
    void SetUp() override {
        m_tool = fs::path(ORRIN_BINARY_DIR) / "bin" / "tablepack";
        ASSERT_TRUE(fs::exists(m_tool)) << m_tool << " is not built (build the tablepack target)";
        m_dir = fs::temp_directory_path() / ("orrin-tablepack-" + std::to_string(::getpid()) + "-" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_dir);
        // Only the text folder is made; the tests pass a bin folder that doesn't exist yet, and
        // pack has to create it.
        fs::create_directories(m_dir / "text");
    }
    void TearDown() override { fs::remove_all(m_dir); }

    void Write(const fs::path& path, const std::string& text) {
        std::ofstream(path, std::ios::binary) << text;
    }
    static std::string Read(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // Exit status and standard output of the tool; standard error goes to a file.
    int Run(const std::string& args, std::string* out = nullptr) {
        const std::string command = m_tool.string() + " " + args + " 2>" + (m_dir / "stderr").string();
        FILE* pipe = ::popen(command.c_str(), "r");
        if (!pipe)
            return -1;
        std::string text;
        char buffer[4096];
        std::size_t n;
        // The output is drained to its end before pclose waits, because a tool blocked on a full
        // pipe would never exit.
        while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
            text.append(buffer, n);
        const int status = ::pclose(pipe);
        if (out)
            *out = text;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string Errors() const { return Read(m_dir / "stderr"); }

    fs::path m_tool;
    fs::path m_dir;
};

TEST_F(TablePackTool, PackThenDumpReproducesTheTextExactly) {
    // Real tabs separate the columns, while a tab, newline or backslash inside a cell is written
    // as a two-character escape. The second row adds empty cells, a negative number and a cell
    // made only of escapes.
    const std::string constants =
        "m_id\tm_value_string\tm_value_int\tm_value_list\tm_desc\n"
        "74\t钥匙\\t一把\t3\t80000010,1;80000011,2\ttwo lines:\\nfirst\\\\second\n"
        "179\t\t-1\t\t\\\\\\n\\t\n";
    const std::string versions = "m_id\tm_version\n1\t0.9.0\n2\t\n";
    Write(m_dir / "text" / "ConstDefineDef.txt", constants);
    Write(m_dir / "text" / "VersionDef.txt", versions);
    Write(m_dir / "text" / "notes.md", "not a table");

    ASSERT_EQ(Run("pack " + (m_dir / "text").string() + " " + (m_dir / "bin").string()), 0) << Errors();
    ASSERT_TRUE(fs::exists(m_dir / "bin" / "ConstDefineDef"));
    ASSERT_TRUE(fs::exists(m_dir / "bin" / "VersionDef"));
    // Beside them, each file's length, rows and digest, which the client checks its tables against.
    std::string sizes = Read(m_dir / "bin" / "TableSizes");
    sizes.erase(0, sizes.find('\n') + 1);  // the note
    // Builds the expected line: name, byte length, row count and digest. The row count is fixed at
    // 2 because both tables here have two rows, and 17 chars hold 16 hex digits and the
    // terminator.
    const auto line = [this](const std::string& table) {
        const std::string bytes = Read(m_dir / "bin" / table);
        char digest[17];
        std::snprintf(digest, sizeof digest, "%016llx",
                      static_cast<unsigned long long>(TableSizes::Digest(bytes)));
        return table + "\t" + std::to_string(bytes.size()) + "\t2\t" + digest + "\n";
    };
    // Comparing the whole text also proves the order of the tables and that notes.md got no entry.
    EXPECT_EQ(sizes, line("ConstDefineDef") + line("VersionDef"));

    std::string dumped;
    ASSERT_EQ(Run("dump ConstDefineDef " + (m_dir / "bin" / "ConstDefineDef").string(), &dumped), 0)
        << Errors();
    EXPECT_EQ(dumped, constants);
    ASSERT_EQ(Run("dump VersionDef " + (m_dir / "bin" / "VersionDef").string(), &dumped), 0) << Errors();
    EXPECT_EQ(dumped, versions);
}

TEST_F(TablePackTool, AnyRefusedTableWritesNothingAndSaysWhy) {
    Write(m_dir / "text" / "VersionDef.txt", "m_id\tm_version\n1\ta\n");
    Write(m_dir / "text" / "ConstDefineDef.txt",
          "m_id\tm_value_string\tm_value_int\tm_value_list\tm_desc\n1\tx\tlots\t\t\n");
    Write(m_dir / "text" / "NoSuchDef.txt", "m_id\n");
    EXPECT_EQ(Run("pack " + (m_dir / "text").string() + " " + (m_dir / "bin").string()), 1);
    // VersionDef is valid by itself, yet it isn't written: packing is all or nothing, so a folder
    // never holds a partial set.
    EXPECT_FALSE(fs::exists(m_dir / "bin" / "VersionDef"));
    EXPECT_FALSE(fs::exists(m_dir / "bin" / "TableSizes"));
    const std::string errors = Errors();
    EXPECT_NE(errors.find("ConstDefineDef: line 2: column m_value_int: \"lots\" is not an int32"),
              std::string::npos)
        << errors;
    EXPECT_NE(errors.find("no table is called NoSuchDef"), std::string::npos) << errors;
}

TEST_F(TablePackTool, DumpOfABrokenFileNamesTheTableAndTheRow) {
    // The length is passed because the literal contains zero bytes, at the first of which a plain
    // C string would end. The second row starts at byte 5 and has only six bytes left.
    Write(m_dir / "VersionDef", std::string("\x01\x00\x00\x00\x00\x02\x00\x00\x00\x09x", 11));
    EXPECT_EQ(Run("dump VersionDef " + (m_dir / "VersionDef").string()), 1);
    EXPECT_NE(Errors().find("VersionDef: the file ends inside a row"), std::string::npos) << Errors();
    EXPECT_NE(Errors().find("row at byte 5"), std::string::npos) << Errors();
    // Wrong usage exits with 2, which sets it apart from the 1 of a refused file.
    EXPECT_EQ(Run("dump"), 2);
}

}  // namespace
