#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <span>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

// A copy of the layouts, tables, atlases, sounds, sources and the local server's sources where one
// fault is planted, and the sample data's check as CI runs it on that copy.
class CheckedCopy {
public:
    explicit CheckedCopy(fs::path dir) : m_dir(std::move(dir)) {
        fs::remove_all(m_dir);
        const fs::path source(ORRIN_SOURCE_DIR);
        fs::create_directories(m_dir / "data");
        for (const char* folder :
             {"UI", "ConfigFiles", "UIAtlas", "GUI_Atlas", "Sounds", "Effect", "Texture", "UITexture"})
            fs::copy(source / "data" / folder, m_dir / "data" / folder, fs::copy_options::recursive);
        fs::copy(source / "data" / "ResourcePathList.xml", m_dir / "data" / "ResourcePathList.xml");
        for (const auto& entry : fs::directory_iterator(source / "data"))
            if (entry.path().extension() == ".atlas")
                fs::copy(entry.path(), m_dir / "data" / entry.path().filename());
        fs::copy(source / "src", m_dir / "src", fs::copy_options::recursive);
        fs::create_directories(m_dir / "tools");
        fs::copy(source / "tools" / "devserver", m_dir / "tools" / "devserver", fs::copy_options::recursive);
    }
    ~CheckedCopy() { fs::remove_all(m_dir); }
    CheckedCopy(const CheckedCopy&) = delete;
    CheckedCopy& operator=(const CheckedCopy&) = delete;

    void Write(const std::string& file, const std::string& text) {
        fs::create_directories((m_dir / file).parent_path());
        std::ofstream(m_dir / file, std::ios::binary) << text;
    }
    void Append(const std::string& file, const std::string& text) {
        std::ofstream(m_dir / file, std::ios::binary | std::ios::app) << text;
    }
    bool Remove(const std::string& file) { return fs::remove(m_dir / file); }

    int Run() {
        const std::string command = "ORRIN_DATA=" + (m_dir / "data").string() +
                                    " ORRIN_SRC=" + (m_dir / "src").string() +
                                    " ORRIN_TOOLS=" + (m_dir / "tools").string() + " " + ORRIN_SOURCE_DIR +
                                    "/scripts/check-data >/dev/null 2>" + (m_dir / "stderr").string();
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string Errors() const {
        std::ifstream in(m_dir / "stderr");
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    std::string Read(const std::string& file) const {
        std::ifstream in(m_dir / file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // Sets one cell of a copied table: the row whose first cell is `key`, the column by its name;
    // false when either is not there.
    bool SetCell(const std::string& table, const std::string& key, const std::string& column,
                 const std::string& value) {
        const std::string file = "data/ConfigFiles/" + table + ".txt";
        std::string text = Read(file);
        std::vector<std::string> lines;
        for (std::size_t from = 0;;) {
            const auto end = text.find('\n', from);
            lines.push_back(text.substr(from, end == std::string::npos ? std::string::npos : end - from));
            if (end == std::string::npos)
                break;
            from = end + 1;
        }
        const auto cells = [](const std::string& line) {
            std::vector<std::string> out;
            for (std::size_t from = 0;;) {
                const auto end = line.find('\t', from);
                out.push_back(line.substr(from, end == std::string::npos ? std::string::npos : end - from));
                if (end == std::string::npos)
                    return out;
                from = end + 1;
            }
        };
        const std::vector<std::string> header = cells(lines.front());
        const auto at = std::find(header.begin(), header.end(), column);
        if (at == header.end())
            return false;
        const auto index = static_cast<std::size_t>(at - header.begin());
        for (std::string& line : lines) {
            std::vector<std::string> row = cells(line);
            if (row.front() != key)
                continue;
            row.resize(std::max(row.size(), index + 1));
            row[index] = value;
            line.clear();
            for (std::size_t i = 0; i < row.size(); ++i)
                line += (i ? "\t" : "") + row[i];
            std::string joined;
            for (std::size_t i = 0; i < lines.size(); ++i)
                joined += (i ? "\n" : "") + lines[i];
            Write(file, joined);
            return true;
        }
        return false;
    }
    // Replaces the first `from` in a copied file; false when it is not there.
    bool Replace(const std::string& file, const std::string& from, const std::string& to) {
        std::string text = Read(file);
        const auto at = text.find(from);
        if (at == std::string::npos)
            return false;
        text.replace(at, from.size(), to);
        Write(file, text);
        return true;
    }

private:
    fs::path m_dir;
};

class DataCheck : public ::testing::Test {
protected:
    static fs::path CopyDir(const std::string& suffix) {
        return fs::temp_directory_path() /
               ("orrin-datacheck-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name() + suffix);
    }
    // The one copy of a test with one plant, made when first used.
    CheckedCopy& Copy() {
        if (!m_copy)
            m_copy = std::make_unique<CheckedCopy>(CopyDir(""));
        return *m_copy;
    }
    void Write(const std::string& file, const std::string& text) { Copy().Write(file, text); }
    void Append(const std::string& file, const std::string& text) { Copy().Append(file, text); }
    int Run() { return Copy().Run(); }
    std::string Errors() { return Copy().Errors(); }

    // Each plant in a copy of its own, the checks run a few at a time (each is one process,
    // mostly the interpreter's): `plant` plants the i-th case and answers whether it could, and
    // `judge` is then called with that case's copy and the check's exit status.
    static void EachPlant(std::size_t count, const std::function<bool(std::size_t, CheckedCopy&)>& plant,
                          const std::function<void(std::size_t, CheckedCopy&, int)>& judge) {
        std::vector<std::unique_ptr<CheckedCopy>> copies;
        std::vector<bool> planted;
        for (std::size_t i = 0; i < count; ++i) {
            copies.push_back(std::make_unique<CheckedCopy>(CopyDir("-" + std::to_string(i))));
            planted.push_back(plant(i, *copies.back()));
        }
        std::vector<int> status(count, -1);
        constexpr std::size_t kAtOnce = 4;
        for (std::size_t from = 0; from < count; from += kAtOnce) {
            std::vector<std::thread> runs;
            for (std::size_t i = from; i < std::min(count, from + kAtOnce); ++i)
                if (planted[i])
                    runs.emplace_back([&, i] { status[i] = copies[i]->Run(); });
            for (std::thread& t : runs)
                t.join();
        }
        for (std::size_t i = 0; i < count; ++i)
            if (planted[i])
                judge(i, *copies[i], status[i]);
    }

    // A case of the planted kind that changes a text of a file: `from` becomes `to` (everywhere in
    // the file when `everywhere`), and the check must then fail, saying `said`.
    struct Replaced {
        const char* file;
        const char* from;
        const char* to;
        const char* said;
        bool everywhere = false;
    };
    static void EachReplacedFails(std::span<const Replaced> cases) {
        EachPlant(
            cases.size(),
            [&](std::size_t i, CheckedCopy& copy) {
                const Replaced& c = cases[i];
                if (c.everywhere) {
                    std::string text = copy.Read(c.file);
                    for (auto at = text.find(c.from); at != std::string::npos; at = text.find(c.from))
                        text.replace(at, std::string(c.from).size(), c.to);
                    copy.Write(c.file, text);
                    return true;
                }
                const bool planted = copy.Replace(c.file, c.from, c.to);
                EXPECT_TRUE(planted) << c.file << ": " << c.from;
                return planted;
            },
            [&](std::size_t i, CheckedCopy& copy, int status) {
                const Replaced& c = cases[i];
                SCOPED_TRACE(std::string(c.file) + ": " + c.from + " -> " + c.to);
                EXPECT_EQ(status, 1);
                EXPECT_NE(copy.Errors().find(c.said), std::string::npos) << copy.Errors();
            });
    }

    std::unique_ptr<CheckedCopy> m_copy;
};

// What leaves a page blank or a road shut: a text 0 where a page shows it, a picture whose frames or
// card are not shipped, a piece no role can wear, a body slot no piece of a career reaches, and a
// piece the strengthen page offers to raise the cap of that starts at its cap, and an item whose row
// misstates whether it takes a bag cell.
TEST_F(DataCheck, WhatDefeatsAPageFails) {
    struct Cell {
        const char* table;
        const char* key;
        const char* column;
        const char* value;
    };
    struct Case {
        std::vector<Cell> cells;
        const char* said;
    };
    const std::vector<Case> cases = {
        {{{"TaskDef", "1000", "m_startNpcTalk", "0"}}, "m_startNpcTalk of row 1000 is text 0"},
        {{{"GuideDef", "3", "m_desc", "0"}}, "m_desc of row 3 is text 0: the guide's step reads blank"},
        {{{"WorldBossDef", "20003", "m_legend", "0"}}, "m_legend of row 20003 is text 0"},
        {{{"WorldBossDef", "20003", "m_icon", "boss_nowhere"}},
         "boss card UITexture/boss_card_res/boss_nowhere is not shipped"},
        // A treasure level that reaches a step no frame set is shipped for.
        {{{"CimeliaDef", "11021", "m_level", "31"}}, "treasure BloodJade step 3: frames 1, 2, 3"},
        {{{"ItemDef", "10020050", "m_equipment", "15"}},
         "slot code 15 is no worn part: no career can wear it"},
        {{{"ItemDef", "10020001", "m_usecareer", "4"}}, "career 4 is no role's career (1, 2, 3)"},
        // The robes of the warrior in the off-hand: no warrior's piece reaches the clothes slot.
        {{{"ItemDef", "10020001", "m_usecareer", "2"}, {"ItemDef", "10020050", "m_equipment", "2"}},
         "no piece of career 1 has slot code 3: the clothes slot is never filled"},
        {{{"ItemDef", "10010002", "m_starLimit", "1"}}, "青铜剑 starts at its cap 1 of 1"},
        // Rows naming what is not there: a copy's map, a reward item, a cost's item, a request's copy.
        {{{"Copy_infoDef", "5001", "m_mapID", "2999"}}, "m_mapID names map 2999, which has no row"},
        {{{"Copy_infoDef", "6001", "m_rewardItems", "99999998,1"}},
         "m_rewardItems names item 99999998, which has no row"},
        {{{"SkillDef", "90200002", "m_level_up", "2,0,200;7,99999997,1"}},
         "m_level_up names item 99999997, which has no row"},
        {{{"Copy_infoDef", "6001", "m_id", "6009"}},
         "c2gs_onekey_finish_single_copy names copy 6001, which has no row"},
        // A one-key finish that would pay nothing, and a piece the baptize page lists with no row.
        {{{"Copy_infoDef", "5401", "m_rewardItems", ""}}, "its one-key finish pays nothing"},
        {{{"XilianDef", "10010002", "m_id", "10019999"}}, "青铜剑 (10010002) has no XilianDef row"},
        // Goods the bag takes that do not say they take a cell (the gold bar is money kept in a
        // cell), and money paid into the purse that says it does.
        {{{"ItemDef", "40000005", "m_put_in_bag", ""}},
         "随机传送石 (40000005) goes into the bag but its m_put_in_bag is not 1"},
        {{{"ItemDef", "80000015", "m_put_in_bag", ""}},
         "金条 (80000015) goes into the bag but its m_put_in_bag"},
        {{{"ItemDef", "80000010", "m_put_in_bag", "1"}},
         "元宝 (80000010) is paid into the purse but its m_put_in_bag is 1"},
        // A piece raised to the level whose tips read its star stage, with no star row of its own.
        {{{"ItemDef", "10010004", "m_uselevel", "50"}},
         "精钢剑 (level 50) has no star row 100100040 in Equip_starDef, which its tips read"},
    };
    EachPlant(
        cases.size(),
        [&](std::size_t i, CheckedCopy& copy) {
            bool planted = true;
            for (const Cell& c : cases[i].cells)
                planted = copy.SetCell(c.table, c.key, c.column, c.value) && planted;
            EXPECT_TRUE(planted) << cases[i].said;
            return planted;
        },
        [&](std::size_t i, CheckedCopy& copy, int status) {
            SCOPED_TRACE(cases[i].said);
            EXPECT_EQ(status, 1);
            EXPECT_NE(copy.Errors().find(cases[i].said), std::string::npos) << copy.Errors();
        });
    // A frame taken away, and a server that starts every piece at its row's cap.
    // A task line's type-name image that is not in the atlas: of a sample task's kind, and of the
    // escort's task the code makes of its own (the sprite name "null" stood for none once).
    const Replaced others[] = {
        {"tools/devserver/ItemStore.cpp", "m_startStarsLimit", "m_firstCap",
         "青铜剑 starts at its cap 10 of 10", true},
        {"src/ui/hud/MainTaskItem.cpp", "\"Ui_Main_renwu_type_02\", 11121", "\"planted_type\", 11121",
         "sprite \"planted_type\" is not in atlas \"Common\" (named in data/ConfigFiles/TaskDef.txt:2: task "
         "1000 "
         "of kind 1"},
        {"src/ui/hud/MainTaskItem.cpp", "kCarriage{\"Ui_Main_renwu_zhixian\", nullptr",
         "kCarriage{\"Ui_Main_renwu_zhixian\", \"null\"",
         "sprite \"null\" is not in atlas \"Common\" (named in src/tasks/model/Task.cpp: a task of kind "
         "Carriage"},
        // A refusal's text and a hint array's text that the language table lacks.
        {"src/ui/hud/MainHeadInfo.cpp", "return 901071;", "return 901099;",
         "a refusal or hint names language id 901099", true},
        {"src/world/units/MineManager.h", "302200003, 302200011}", "302200003, 302299999}",
         "a refusal or hint names language id 302299999", true},
    };
    EachReplacedFails(others);
    ASSERT_TRUE(Copy().Remove("data/Texture/BloodJade/Aegis_2_3.texture"));
    EXPECT_EQ(Run(), 1);
    EXPECT_NE(
        Errors().find("treasure Aegis step 2: frames 3 of Texture/BloodJade/Aegis_2_1..8 are not shipped"),
        std::string::npos)
        << Errors();
}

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
    EachPlant(
        std::size(cases),
        [&](std::size_t i, CheckedCopy& copy) {
            const Case& c = cases[i];
            if (c.append)
                copy.Append(c.file, c.text);
            else
                copy.Write(c.file, c.text);
            return true;
        },
        [&](std::size_t i, CheckedCopy& copy, int status) {
            const Case& c = cases[i];
            SCOPED_TRACE(std::string(c.file) + ": " + c.text);
            EXPECT_EQ(status, 1);
            EXPECT_NE(copy.Errors().find(c.said), std::string::npos) << copy.Errors();
        });
}

// A row's name is never "no text": a table row left with name 0 would show "0".
TEST_F(DataCheck, ANameColumnLeftAtZeroFails) {
    Append("data/ConfigFiles/WingDef.txt", "1098\t0\n");
    EXPECT_EQ(Run(), 1);
    EXPECT_NE(Errors().find("language id 0 is not in LanguageDef (named in data/ConfigFiles/WingDef.txt"),
              std::string::npos)
        << Errors();
}

// What the code builds or hands on at run time: each plant takes away one thing a window meets
// with the sample data, or changes the code so that it builds a name the check cannot expand.
TEST_F(DataCheck, ANameBuiltAtRunTimeOrPassedOnThatIsNotThereFails) {
    const Replaced cases[] = {
        // A quality frame the bag draws around an item of quality 3.
        {"data/Common.atlas", "\"ui_common_equip_quality_03\"", "\"planted_03\"",
         "sprite \"ui_common_equip_quality_03\" is not in atlas \"Common\" (named in "
         "src/helpers/GameHelpers.cpp"},
        // The small head of a female mage, built from the career and the sex.
        {"data/Common.atlas", "\"Ui_Tx_fashi_nv_small\"", "\"planted_small\"",
         "sprite \"Ui_Tx_fashi_nv_small\" is not in atlas \"Common\""},
        // A piece's god-cast frame at the top level, and a gilding frame of a quality its table lists.
        {"data/Common.atlas", "\"ui_common_godcast_3\"", "\"planted_cast\"",
         "sprite \"ui_common_godcast_3\" is not in atlas \"Common\" (named in src/helpers/GameHelpers.cpp"},
        {"data/Common.atlas", "\"ui_common_touch_gold_quality_03\"", "\"planted_gold\"",
         "sprite \"ui_common_touch_gold_quality_03\" is not in atlas \"Common\" (named in "
         "src/equip/gilding/TurnIntoGoldManager.cpp"},
        // An artifact's frame, chosen from two names the check no longer finds there.
        {"src/growth/artifact/ArtifactItem.h", "\"ui_common_equip_quality_04\";", "\"planted_frame\";",
         "no code builds \"ui_common_equip_quality_0{q}\""},
        // The VIP badge of a level the VIP table has, in two digits.
        {"data/Common.atlas", "\"ui_common_vip_00\"", "\"planted_vip\"", "sprite \"ui_common_vip_00\""},
        // The locked cell, a constant of the bag's cell.
        {"data/Common.atlas", "\"fra_gezisuo\"", "\"planted_lock\"", "sprite \"fra_gezisuo\""},
        // A text of the item tips' buttons, whose helper takes a member-function pointer too.
        {"data/ConfigFiles/LanguageDef.txt", "800024\t", "899924\t",
         "language id 800024 is not in LanguageDef (named in src/items/tips/GoodsTipsManagerButtons.cpp:"},
        // The daily hall's button sound, and a sound whose file is gone.
        {"data/ResourcePathList.xml", "head=\"ButtonNormal\"", "head=\"Planted\"",
         "sound \"ButtonNormal\" is not in ResourcePathList.xml (named in src/activity/hub/"},
        {"data/ResourcePathList.xml", "value=\"Sounds/ui_click\"", "value=\"Sounds/planted\"",
         "sound \"ui_click\" names the file Sounds/planted that is not there"},
        // An item the local server hands out (its turntable's wheel is the first file to name it).
        {"data/ConfigFiles/ItemDef.txt", "\n10001\t", "\n19991\t",
         "item 10001 is not in ItemDef (handed out through item_data_id by "
         "tools/devserver/DrawPrayServer.cpp:"},
        // Two unlock rows that carry each other's names, and a row opened by a task there is not.
        {"data/ConfigFiles/UnlockDef.txt", "1012001\n2\t2\t\t1\t\t1012002", "1012002\n2\t2\t\t1\t\t1012001",
         "UnlockDef.txt:2: row 1 (Skill_Fun) is named \"强化\" (1012002), not \"技能\""},
        {"data/ConfigFiles/UnlockDef.txt", "1\t2\t\t1\t\t1012001", "1\t1\t\t1\t\t1012001",
         "row 1 (Skill_Fun) opens with task \"\", which is no TaskDef row: it never opens"},
        // A sprite name made of parts that the check has no values for.
        {"src/guild/UIGuild.cpp", "\"guild-L\" + std::to_string(guild.m_level)",
         "\"guild-L\" + std::to_string(guild.m_level * 2)", "src/guild/UIGuild.cpp:"},
    };
    EachReplacedFails(cases);
}

// What the code plays, reads and hands out by value, and the tables its windows read: each plant
// takes away one thing a player meets, or changes the code so that the check's list no longer
// matches it.
TEST_F(DataCheck, AnEffectConstantNameTableItemOrWindowTableThatIsNotThereFails) {
    const Replaced cases[] = {
        // An effect the code plays by its literal name, one from an array of names handed on
        // through a helper, and a UI effect cloned from a file of its own.
        {"data/ResourcePathList.xml", "head=\"shenji_buff\"", "head=\"planted_buff\"",
         "effect \"shenji_buff\" is not in ResourcePathList.xml (named in src/ui/hud/MainHeadInfo.cpp:"},
        {"src/helpers/GameHelpers.h", "{\"ui_hunshi\", \"ui_hunshi\", \"ui_hunshi\"}",
         "{\"ui_hunshi\", \"ui_planted\", \"ui_hunshi\"}",
         "effect \"ui_planted\" is not in ResourcePathList.xml (named in "
         "src/helpers/GameHelpersSceneObjects.cpp:"},
        {"src/helpers/GameHelpers.h", "\"ui_qianghua_3\"}", "\"ui_qianghua_9\"}",
         "effect \"ui_qianghua_9\" has no file Effect/fx_ui/ui_qianghua_9"},
        // A listed effect whose file is gone.
        {"data/ResourcePathList.xml", "value=\"Effect/ui_qifu_bao\"", "value=\"Effect/planted\"",
         "effect \"ui_qifu_bao\" names Effect/planted, which is no file of data/Effect"},
        // A constant read by its name, and one read by its number through a file's constant.
        {"data/ConfigFiles/ConstDefineDef.txt", "\n71\t", "\n971\t",
         "constant 71 is no ConstDefineDef row (read in src/shop/ShelfPanel.cpp:"},
        {"data/ConfigFiles/ConstDefineDef.txt", "\n133\t", "\n933\t",
         "constant 133 is no ConstDefineDef row (read in src/growth/weaponsoul/wuHunMgr.cpp:"},
        // A part name held in a table of names, and an item type's name reckoned from a base.
        {"data/ConfigFiles/LanguageDef.txt", "\n30026\t", "\n39926\t",
         "language id 30026 is not in LanguageDef"},
        {"data/ConfigFiles/LanguageDef.txt", "\n210200004\t", "\n219900004\t",
         "language id 210200004 is not in LanguageDef (named in src/items/model/Item.cpp:"},
        {"src/items/model/Item.cpp", "210200000 + (type - 1)", "210200000 + type",
         "no code reckons texts as the check expects"},
        // Items the local server hands out through a field the old rule did not follow, and
        // through an array of prizes.
        {"tools/devserver/ArenaServer.cpp", "set_coin_id(80000001)", "set_coin_id(80000009)",
         "item 80000009 is not in ItemDef (handed out through coin_id by tools/devserver/ArenaServer.cpp:"},
        {"tools/devserver/DrawPrayServer.cpp", "kWheelItems[] = {10001, 80000001,",
         "kWheelItems[] = {10001, 80000008,",
         "item 80000008 is not in ItemDef (handed out through item_data_id by "
         "tools/devserver/DrawPrayServer.cpp:"},
        // A sprite a window sets from a constant of its header.
        {"data/Common.atlas", "\"Btn_Font2\"", "\"planted_font\"",
         "sprite \"Btn_Font2\" is not in atlas \"Common\" (named in src/pay/FirstPay.cpp:"},
        // A portrait built without the guard for an unknown career.
        {"src/helpers/GameHelpers.cpp", "if (c < 1 || c > 3)\n        return {};", "",
         "no code builds \"Ui_Tx_{career}{sex}{small}\""},
        // A table a window no longer reads. (No table ships empty any more, so none is marked so.)
        {"src/pvp/UIArena.cpp", "ArenaDef", "PlantedDef",
         "WINDOW_TABLES lists UIArena (src/pvp/UIArena.cpp) and ArenaDef, but that code no longer reads",
         true},
    };
    EachReplacedFails(cases);
}

// A place the player is in is called by its own name: each plant titles a map on the HUD, or
// names a copy or a tower floor, with another place's name, or leaves a map untitled.
TEST_F(DataCheck, APlaceNamedAsAnotherFails) {
    const Replaced cases[] = {
        {"data/ConfigFiles/MapconfigDef.txt", "\n2002\t742011\t", "\n2002\t1091933\t",
         "MapconfigDef.txt:7: map 2002 is titled \"押镖之路\" (1091933) on the HUD, but MapDef names it "
         "\"无尽炼狱\" (742011)"},
        {"data/ConfigFiles/MapconfigDef.txt", "\n2013\t742185\t128\t112\t256\t224\t0", "",
         "map 2013 (\"轮回试炼\" (742185)) has no MapconfigDef row"},
        {"data/ConfigFiles/Copy_infoDef.txt", "\t1096500\t", "\t1091933\t",
         "Copy_infoDef.txt:3: copy 6001 on map 2002 is named \"押镖之路\" (1091933), the name of map 2001"},
        {"data/ConfigFiles/Copy_infoDef.txt", "\t1096501\t", "\t1096500\t",
         "Kilo_towerDef.txt:3: floor 2's copy 6002 is named \"无尽炼狱·第1层\" (1096500), as floor 1's is"},
    };
    EachReplacedFails(cases);
}

// A window's code that reads a table shipped with no rows, and that the list does not name.
TEST_F(DataCheck, AnEmptyTableAWindowReadsFails) {
    Write("src/ui/hud/Planted.cpp", "const Arena_robotDef* Row() { return nullptr; }\n");
    EXPECT_EQ(Run(), 1);
    EXPECT_NE(Errors().find("src/ui/hud/Planted.cpp reads Arena_robotDef, which ships with no rows"),
              std::string::npos)
        << Errors();
}

// With no art, a sprite of a thing says what it is only through its caption: a sprite of a thing
// that no row names, a caption that cannot stand whole where a layout draws its sprite, and two
// items that share one bag or drop icon (so that one of them shows the other's name) each fail.
TEST_F(DataCheck, ASpriteOfAThingWithoutAFittingCaptionOfItsOwnFails) {
    const Replaced cases[] = {
        {"data/Common.atlas", "\"sprites\": [",
         "\"sprites\": [\n  {\"name\": \"item_nameless\", \"x\": 0, \"y\": 0, \"width\": 8, \"height\": 8},",
         "sprite \"item_nameless\" of atlas \"Common\" stands for a thing and has no caption"},
        // A name plate, a piece of the magic armour and a shop good's badge stand for a thing too.
        {"data/Common.atlas", "\"sprites\": [",
         "\"sprites\": [\n  {\"name\": \"ring_name_9\", \"x\": 0, \"y\": 0, \"width\": 8, \"height\": 8},",
         "sprite \"ring_name_9\" of atlas \"Common\" stands for a thing and has no caption"},
        {"data/Common.atlas", "\"sprites\": [",
         "\"sprites\": [\n  {\"name\": \"mark_nameless\", \"x\": 0, \"y\": 0, \"width\": 8, \"height\": 8},",
         "sprite \"mark_nameless\" of atlas \"Common\" stands for a thing and has no caption"},
        {"data/UI/UIQuickItem.xml", "sprite=\"btn_close\" width=\"32\" height=\"32\"",
         "sprite=\"item_expbook\" width=\"20\" height=\"20\"",
         "the caption \"双倍经验书\" of sprite \"item_expbook\" (ItemDef.txt:"},
        {"data/ConfigFiles/ItemDef.txt", "魔法药\titem_mp", "魔法药\titem_hp",
         "ItemDef rows of 2 names share the bag icon \"item_hp\""},
        {"data/ConfigFiles/ItemDef.txt", "魔法药\titem_mp\tdrop_50010001", "魔法药\titem_mp\tdrop_50000000",
         "ItemDef rows of 2 names share the drop icon \"drop_50000000\""},
    };
    EachReplacedFails(cases);
}

// A figure shown with a text that calls it by another unit: a page's text naming 元宝 beside a sum
// paid in 元, and the local server sending ingots where the page reads 元.
TEST_F(DataCheck, AFigureReadInAnotherUnitFails) {
    const Replaced cases[] = {
        {"data/ConfigFiles/LanguageDef.txt", "1013284\t{0}元\n", "1013284\t{0}元宝\n",
         "text 1013284 \"{0}元宝\" calls _activity_data.value1() 元宝, a figure in 元"},
        {"data/ConfigFiles/LanguageDef.txt", "1011737\t且充值满{0}元\n", "1011737\t且充值满{0}金币\n",
         "calls prize.from_value() 金币, a figure in 元"},
        {"tools/devserver/OperateActivityServer.cpp", "record(kQuDaoLeiChong, facts.Recharged(),",
         "record(kQuDaoLeiChong, own,",
         "kQuDaoLeiChong sends own, a figure in 元宝, where its page reads 元"},
    };
    EachReplacedFails(cases);
}

// A kind of operate activity the client has a page for, with no sample activity of that kind on the
// local server: the lucky bag's page would be out of every player's reach.
TEST_F(DataCheck, AnActivityKindAPageNeedsWithNoSampleActivityFails) {
    const Replaced cases[] = {
        {"tools/devserver/OperateActivityServer.cpp", "LotteryServer::kLuckyBag, 214,",
         "LotteryServer::kLuckyBag, 1,", "operate activity kind 214 (FuDai) has the page \"LuckyBag\""},
        // The main view's 在线 with no online activity in the sample: hidden for every player.
        {"data/ConfigFiles/ActivityDef.txt", "401\t在线奖励\t731281\t\t1\t4\t",
         "401\t在线奖励\t731281\t\t1\t0\t", "places Online, which shows itself for an activity of kind 4"},
    };
    EachReplacedFails(cases);
}

}  // namespace
