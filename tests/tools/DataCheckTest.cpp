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

// The sample data's text and sprite check as CI runs it, on a copy of the layouts, tables, atlases
// and sources where one fault is planted.
class DataCheck : public ::testing::Test {
protected:
    void SetUp() override {
        m_dir = fs::temp_directory_path() / ("orrin-datacheck-" + std::to_string(::getpid()) + "-" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_dir);
        const fs::path source(ORRIN_SOURCE_DIR);
        fs::create_directories(m_dir / "data");
        for (const char* folder : {"UI", "ConfigFiles", "UIAtlas", "GUI_Atlas"})
            fs::copy(source / "data" / folder, m_dir / "data" / folder, fs::copy_options::recursive);
        for (const auto& entry : fs::directory_iterator(source / "data"))
            if (entry.path().extension() == ".atlas")
                fs::copy(entry.path(), m_dir / "data" / entry.path().filename());
        fs::copy(source / "src", m_dir / "src", fs::copy_options::recursive);
    }
    void TearDown() override { fs::remove_all(m_dir); }

    void Write(const std::string& file, const std::string& text) {
        fs::create_directories((m_dir / file).parent_path());
        std::ofstream(m_dir / file, std::ios::binary) << text;
    }
    void Append(const std::string& file, const std::string& text) {
        std::ofstream(m_dir / file, std::ios::binary | std::ios::app) << text;
    }

    int Run() {
        const std::string command = "ORRIN_DATA=" + (m_dir / "data").string() +
                                    " ORRIN_SRC=" + (m_dir / "src").string() + " " + ORRIN_SOURCE_DIR +
                                    "/scripts/check-data >/dev/null 2>" + (m_dir / "stderr").string();
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string Errors() const {
        std::ifstream in(m_dir / "stderr");
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    fs::path m_dir;
};

TEST_F(DataCheck, TodaysSampleDataPasses) {
    EXPECT_EQ(Run(), 0) << Errors();
}

// Each plant is one id or sprite the data does not hold, named where a newcomer would meet it.
TEST_F(DataCheck, ANamedTextOrSpriteThatIsNotThereFails) {
    struct Case {
        const char* file;
        const char* text;
        bool append;
        const char* said;
    };
    const Case cases[] = {
        // A layout's label that shows a language id.
        {"data/UI/Planted.xml",
         R"(<Object name="Planted"><Object name="Name"><RegisterInputControl m_lang="987654321" m_text="Name"/></Object></Object>)",
         false, "language id 987654321 is not in LanguageDef (named in data/UI/Planted.xml"},
        // A layout's sprite its atlas does not hold, and a button state sprite.
        {"data/UI/Planted.xml",
         R"(<Object name="Planted"><Sprite atlas="Common" sprite="no_such_sprite"/></Object>)", false,
         "sprite \"no_such_sprite\" is not in atlas \"Common\" (named in data/UI/Planted.xml"},
        {"data/UI/Planted.xml",
         R"(<Object name="Planted"><Sprite atlas="Common" sprite="black"/><Button normalSprite="no_pressed"/></Object>)",
         false, "sprite \"no_pressed\" is not in atlas \"Common\""},
        // An atlas the layout names that is not there.
        {"data/UI/Planted.xml", R"(<Object name="Planted"><Sprite atlas="Nowhere" sprite="black"/></Object>)",
         false, "names the atlas that is not there, \"Nowhere\""},
        // The code's own ids and sprites.
        {"src/ui/hud/Planted.cpp",
         "#include \"helpers/GameHelpers.h\"\nstd::string Caption() { return "
         "GameHelpers::Language(987654322); }\n",
         false, "language id 987654322 is not in LanguageDef (named in src/ui/hud/Planted.cpp:2)"},
        // A file's own wrapper that shows its int argument as a text, called with an id.
        {"src/ui/hud/Planted.cpp",
         "void Caption(Engine::UI::Label* l, int textId) {\n    "
         "l->set_text(GameHelpers::Language(textId));\n}\n"
         "void Show(Engine::UI::Label* l) { Caption(l, 987654324); }\n",
         false, "language id 987654324 is not in LanguageDef (named in src/ui/hud/Planted.cpp:4)"},
        {"src/ui/hud/Planted.cpp",
         "void Look(Engine::UI::Sprite* s) { s->set_spriteName(\"Ui_Main_nothere\"); }\n", false,
         "sprite \"Ui_Main_nothere\" is not in atlas \"Common\" (named in src/ui/hud/Planted.cpp:1"},
        // A table's text column and icon column.
        {"data/ConfigFiles/WingDef.txt", "1099\t987654323\n", true,
         "language id 987654323 is not in LanguageDef (named in data/ConfigFiles/WingDef.txt"},
        {"data/ConfigFiles/ItemDef.txt", "99999999\t1\t1\t0\tPlanted\tno_bag_icon\n", true,
         "sprite \"no_bag_icon\" is not in atlas \"Common\" (named in data/ConfigFiles/ItemDef.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + ": " + c.text);
        TearDown();
        SetUp();
        if (c.append)
            Append(c.file, c.text);
        else
            Write(c.file, c.text);
        EXPECT_EQ(Run(), 1);
        EXPECT_NE(Errors().find(c.said), std::string::npos) << Errors();
    }
}

// A row's name is never "no text": a table row left with name 0 would show "0".
TEST_F(DataCheck, ANameColumnLeftAtZeroFails) {
    Append("data/ConfigFiles/WingDef.txt", "1098\t0\n");
    EXPECT_EQ(Run(), 1);
    EXPECT_NE(Errors().find("language id 0 is not in LanguageDef (named in data/ConfigFiles/WingDef.txt"),
              std::string::npos)
        << Errors();
}

}  // namespace
