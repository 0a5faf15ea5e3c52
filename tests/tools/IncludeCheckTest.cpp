/*
 * Runs the include-layer script against a scratch copy of the source tree and checks its exit
 * status and messages. SetUp makes the copy, Plant adds one include line to a file in it, Run
 * starts the script on the copy, and Errors reads what that run wrote to standard error. The real
 * sources are only read, so a planted include can't reach them. Errors is meaningful only after
 * Run, since each run overwrites the same file.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace fs = std::filesystem;

namespace {

// The layer check as CI runs it, on a copy of the sources where one include is planted.
class IncludeCheck : public ::testing::Test {
protected:
    void SetUp() override {
        m_dir = fs::temp_directory_path() / ("orrin-includes-" + std::to_string(::getpid()) + "-" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A folder left by a killed run whose process id has come round again would otherwise mix
        // old files into this copy.
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
        fs::copy(fs::path(ORRIN_SOURCE_DIR) / "src", m_dir / "src", fs::copy_options::recursive);
    }
    void TearDown() override { fs::remove_all(m_dir); }

    // Puts an include line at the top of a file of the copy.
    void Plant(const std::string& file, const std::string& include) {
        const fs::path path = m_dir / "src" / file;
        std::string text;
        {
            // The inner scope closes the reader before the same path is opened for writing, which
            // truncates it.
            std::ifstream in(path, std::ios::binary);
            ASSERT_TRUE(in) << path;
            text.assign(std::istreambuf_iterator<char>(in), {});
        }
        std::ofstream(path, std::ios::binary) << "#include \"" << include << "\"\n" << text;
    }

    int Run() {
        const std::string command = "ORRIN_SRC=" + (m_dir / "src").string() + " " + ORRIN_SOURCE_DIR +
                                    "/scripts/check-includes >/dev/null 2>" + (m_dir / "stderr").string();
        const int status = std::system(command.c_str());
        // std::system gives a wait status, not an exit code. A script ended by a signal becomes
        // -1, which matches neither 0 (clean) nor 1 (violation found).
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string Errors() const {
        std::ifstream in(m_dir / "stderr");
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    fs::path m_dir;
};

TEST_F(IncludeCheck, TodaysSourcesPass) {
    EXPECT_EQ(Run(), 0) << Errors();
}

TEST_F(IncludeCheck, AnUpwardIncludeFails) {
    struct Case {
        const char* file;
        const char* include;
        const char* said;
    };
    const Case cases[] = {
        {"items/store/ItemManager.cpp", "growth/talent/TianFuManager.h", "items (layer 7) includes"},
        {"growth/talent/TianFuManager.cpp", "app/WinMain.h", "growth (layer 9) includes"},
        {"core/ServerClock.cpp", "net/MapServer.h", "core (layer 3) includes"},
        {"ui/reddot/ZRedDotMgr.cpp", "world/player/PlayerData.h", "ui/reddot (layer 6) includes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // Each case needs a fresh copy; otherwise the includes planted for earlier cases would
        // still be there and could cause the failure by themselves.
        TearDown();
        SetUp();
        Plant(c.file, c.include);
        EXPECT_EQ(Run(), 1);
        EXPECT_NE(Errors().find(c.said), std::string::npos) << Errors();
    }
}

// Features may include one another, but never both ways round.
TEST_F(IncludeCheck, ACircleAcrossFoldersFails) {
    Plant("rank/RankingListDataManager.h", "hotfix/HFLottery.h");
    Plant("hotfix/HFLottery.h", "rank/RankingListDataManager.h");
    EXPECT_EQ(Run(), 1);
    const std::string errors = Errors();
    // The folder name is searched for from this position on, so a mention of hotfix earlier in the
    // output can't satisfy the check.
    const auto circle = errors.find("include circle across");
    ASSERT_NE(circle, std::string::npos) << errors;
    EXPECT_NE(errors.find("hotfix", circle), std::string::npos) << errors;
}

}  // namespace
