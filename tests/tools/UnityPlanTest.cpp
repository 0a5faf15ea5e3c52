/*
 * Runs the Python batch planner on tiny source files and checks which of them it puts into a
 * common batch. Source writes a file and remembers its name; Plan lists the remembered files for
 * the planner, runs it, and reads the generated batch files back into a map from source to batch.
 * Tests compare batches only with each other, so the naming of batches doesn't matter. The sources
 * are never compiled here, so they need only look like C++ to the planner.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The batch planner as the build runs it, on a few small files: which files end up together.
class UnityPlan : public ::testing::Test {
protected:
    void SetUp() override {
        m_dir = fs::temp_directory_path() / ("orrin-unity-" + std::to_string(::getpid()) + "-" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_dir);
        fs::create_directories(m_dir / "out");
    }
    void TearDown() override { fs::remove_all(m_dir); }

    void Source(const std::string& name, const std::string& text) {
        std::ofstream(m_dir / name, std::ios::binary) << text;
        m_sources.push_back(name);
    }

    // Runs the planner and returns, for each source, the batch it was put in.
    std::map<std::string, std::string> Plan(int batch) {
        {
            // The scope flushes and closes the list before the planner reads it. Each line has
            // three tab-separated fields, the last being the name the batch file is to include.
            std::ofstream list(m_dir / "sources");
            for (const std::string& name : m_sources)
                list << "src/demo\t" << (m_dir / name).string() << "\t" << name << "\n";
        }
        const std::string command = "python3 " + std::string(ORRIN_SOURCE_DIR) +
                                    "/cmake/unity_plan.py --batch " + std::to_string(batch) + " --out " +
                                    (m_dir / "out").string() + " " + (m_dir / "sources").string() + " >" +
                                    (m_dir / "plan").string();
        const int status = std::system(command.c_str());
        // ASSERT macros need a void function, so a failed run is recorded here and the function
        // goes on to return what it finds.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command;
        std::map<std::string, std::string> where;
        std::ifstream plan(m_dir / "plan");
        std::string line;
        while (std::getline(plan, line)) {
            // The batch file's path follows the first tab of a plan line.
            const std::string path = line.substr(line.find('\t') + 1);
            std::ifstream batchFile(path);
            std::string include;
            // Each line has the form #include "a.cpp". The 10 characters before the name and the
            // closing quote are cut, so 16 characters leave the 5 of a.cpp.
            while (std::getline(batchFile, include))
                where[include.substr(10, include.size() - 11)] = fs::path(path).filename().string();
        }
        return where;
    }

    fs::path m_dir;
    std::vector<std::string> m_sources;
};

TEST_F(UnityPlan, FilesThatDeclareOneLocalNameAreKeptApart) {
    // This file clashes twice, by SetText with b.cpp and by kLimit with g.cpp.
    Source("a.cpp", "namespace {\nvoid SetText(int) {}\nconstexpr int kLimit = 3;\n}\n");
    Source("b.cpp", "namespace {\nvoid SetText(const char*) {}\n}\n");
    Source("c.cpp", "static int Count() { return 1; }\nstruct Fixture {};\n");
    Source("d.cpp", "namespace Game {\nnamespace {\nint Count() { return 2; }\n}\n}\n");
    Source("e.cpp", "struct Fixture { int x; };\n#define LIMIT 4\n");
    Source("f.cpp", "#define LIMIT 5\nnamespace {\nvoid Other() {}\n}\n");
    Source("g.cpp", "constexpr int kFirst = 1, kLimit = 2;\n");
    // A batch of 8 could hold all seven files, so a separation can only come from the clashing
    // names.
    const auto where = Plan(8);
    ASSERT_EQ(where.size(), 7u);
    EXPECT_NE(where.at("a.cpp"), where.at("b.cpp"));  // one name, two overloads
    EXPECT_NE(where.at("c.cpp"), where.at("d.cpp"));  // static and anonymous
    EXPECT_NE(where.at("c.cpp"), where.at("e.cpp"));  // two classes of one name
    EXPECT_NE(where.at("e.cpp"), where.at("f.cpp"));  // one macro
    EXPECT_NE(where.at("a.cpp"), where.at("g.cpp"));  // a constant after a comma, outside a namespace
}

TEST_F(UnityPlan, UnrelatedFilesShareBatchesUpToTheSize) {
    // Both files repeat the same using declaration and the same suite name, neither of which may
    // count as a clash.
    Source("a.cpp", "namespace {\nusing Engine::Ref;\nvoid A() {}\n}\nTEST_F(Suite, One) {}\n");
    Source("b.cpp", "namespace {\nusing Engine::Ref;\nvoid B() {}\n}\nTEST_F(Suite, Two) {}\n");
    Source("c.cpp", "// void A() in a comment\nconst char* kText = \"namespace { void B() {} }\";\n");
    Source("d.cpp", "void Game::Panel::Show() {}\n");
    // The digit separator must not be read as the start of a character literal, which would
    // swallow the text after it.
    Source("e.cpp", "int e = 1'000;\n");
    auto where = Plan(8);
    ASSERT_EQ(where.size(), 5u);
    for (const auto& [file, batch] : where)
        EXPECT_EQ(batch, where.at("a.cpp")) << file;  // one using target, macros, comments and strings

    where = Plan(2);
    std::map<std::string, int> sizes;
    for (const auto& [file, batch] : where)
        ++sizes[batch];
    // Five files at two per batch need at least three batches; more would mean the planner leaves
    // room unused.
    EXPECT_EQ(sizes.size(), 3u);
    for (const auto& [batch, size] : sizes)
        EXPECT_LE(size, 2) << batch;
}

TEST_F(UnityPlan, AUsingDeclarationClashesWithALocalOfItsName) {
    // The using declaration brings SetActive into the file's scope, where the other file's
    // function of that name would collide with it.
    Source("a.cpp", "namespace {\nusing Parts::SetActive;\n}\n");
    Source("b.cpp", "namespace {\nvoid SetActive(bool) {}\n}\n");
    const auto where = Plan(8);
    EXPECT_NE(where.at("a.cpp"), where.at("b.cpp"));
}

}  // namespace
