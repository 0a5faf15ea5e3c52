/*
 * Runs the built navbuild program on small XML scenes and checks the mesh files, exit status and
 * messages it leaves. A test writes its scenes with Scene, calls Run once for the whole folder,
 * then loads a result through Mesh or looks at the file's presence. Scenes, output and captured
 * errors live in one scratch folder per test, which is removed afterwards.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/NavMesh.h"

namespace fs = std::filesystem;

namespace {

// The navigation build as the data build runs it: the program in the build tree, on a scene folder
// made here.
class NavBuildTool : public ::testing::Test {
protected:
    void SetUp() override {
        m_tool = fs::path(ORRIN_BINARY_DIR) / "bin" / "navbuild";
        // A fatal failure in SetUp makes the framework skip the test body, so a missing program is
        // reported once, with the target to build.
        ASSERT_TRUE(fs::exists(m_tool)) << m_tool << " is not built (build the navbuild target)";
        m_dir = fs::temp_directory_path() / ("orrin-navbuild-" + std::to_string(::getpid()) + "-" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_dir);
        fs::create_directories(m_dir / "Scenes");
    }
    void TearDown() override { fs::remove_all(m_dir); }

    void Scene(const std::string& name, const std::string& xml) {
        std::ofstream(m_dir / "Scenes" / (name + ".xml"), std::ios::binary) << xml;
    }
    // The tool takes the scene folder, then the output folder. SetUp doesn't create the second, so
    // the tool has to.
    int Run() {
        const std::string command = m_tool.string() + " " + (m_dir / "Scenes").string() + " " +
                                    (m_dir / "NavMesh").string() + " >/dev/null 2>" +
                                    (m_dir / "stderr").string();
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string Errors() const {
        std::ifstream in(m_dir / "stderr");
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    std::unique_ptr<Engine::NavMesh> Mesh(const std::string& name) const {
        std::ifstream in(m_dir / "NavMesh" / (name + ".bytes"), std::ios::binary);
        // The extra parentheses around the first iterator keep this from being parsed as a
        // function declaration.
        std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                        std::istreambuf_iterator<char>());
        return Engine::NavMesh::FromBytes(bytes);
    }

    fs::path m_tool;
    fs::path m_dir;
};

TEST_F(NavBuildTool, BuildsScenesWithWalkableAreasInWorldSpace) {
    // The ground object is moved and turned: the mesh follows its transform. The game's own
    // components in the file are no concern of the tool.
    Scene("Yard",
          "<Scene><Object name=\"Ground\"><Transform position=\"100,0,0\" rotation=\"0,90,0\"/>"
          "<WalkableArea size=\"40,0,10\"/></Object>"
          "<Object name=\"Rock\"><Transform position=\"100,0,10\"/><NavBlocker center=\"0,2,0\" "
          "size=\"10,4,4\"/>"
          "<SomeGameComponent m_x=\"1\"/></Object></Scene>");
    Scene("Menu", "<Scene><Object name=\"Camera\"/></Scene>");
    ASSERT_EQ(Run(), 0) << Errors();
    auto yard = Mesh("Yard");
    ASSERT_TRUE(yard);
    // Turned by 90 degrees the rectangle runs 10 along x and 40 along z.
    EXPECT_TRUE(yard->NearestPoint({100, 0, -15}, 0.1f));
    // With the turn the area spans x 95 to 105, so 115 lies 10 outside. Without it the span would
    // be 80 to 120 and this point would be found.
    EXPECT_FALSE(yard->NearestPoint({115, 0, 0}, 1.0f));
    // The blocker covers z 8 to 12 over the strip's full width of 10, so the nearest free ground
    // is at least 2 away, beyond the 1.0 allowed.
    EXPECT_FALSE(yard->NearestPoint({100, 0, 10}, 1.0f)) << "the rock is not walkable";
    EXPECT_FALSE(fs::exists(m_dir / "NavMesh" / "Menu.bytes")) << "nothing walkable, no data";
}

TEST_F(NavBuildTool, ASceneWhoseAreasGiveNoMeshFailsTheRun) {
    Scene("Good", "<Scene><Object name=\"G\"><WalkableArea size=\"20,0,20\"/></Object></Scene>");
    // The 12 by 12 blocker overlaps the 10 by 10 area by 1 on each side, leaving no ground at all.
    // Unlike a scene without areas, this counts as an error.
    Scene("Walled",
          "<Scene><Object name=\"G\"><WalkableArea size=\"10,0,10\"/>"
          "<NavBlocker center=\"0,1,0\" size=\"12,4,12\"/></Object></Scene>");
    Scene("Broken", "<Scene><Object name=");
    Scene("Misspelt", "<Scene><Object name=\"G\"><WalkableArea sise=\"20,0,20\"/></Object></Scene>");
    // One run sees all four scenes, so a bad one must neither stop the others nor be hidden by the
    // good one.
    EXPECT_EQ(Run(), 1);
    EXPECT_NE(Errors().find("Walled.xml"), std::string::npos) << Errors();
    EXPECT_NE(Errors().find("Broken.xml"), std::string::npos) << Errors();
    EXPECT_NE(Errors().find("WalkableArea has no field \"sise\""), std::string::npos) << Errors();
    EXPECT_FALSE(fs::exists(m_dir / "NavMesh" / "Misspelt.bytes"));
    EXPECT_TRUE(Mesh("Good")) << "the scenes that build are still written";
    EXPECT_FALSE(fs::exists(m_dir / "NavMesh" / "Walled.bytes"));
}

}  // namespace
