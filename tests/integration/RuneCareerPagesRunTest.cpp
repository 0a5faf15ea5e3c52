#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ClientProcess.h"
#include "DevServerProcess.h"
#include "ScriptedRoad.h"
#include "WalkJudge.h"

// The forge's rune page and the wardrobe's totals as a mage and as a taoist see them: the walks play
// whatever career the creation window rolls, so these roads create the role of each career by the
// window's own button and read the rune page, the upgrade of its attack rune and the 时装 tab.
namespace rune_career_pages {

namespace fs = std::filesystem;
using walk::kLoginNoticesGone;
using walk::Root;

const std::string kCreate = Root("UICreateRole");
const std::string kRecent = Root("UIRecentServer");
const std::string kNotice = Root("UINotice");
const std::string kForge = Root("UIForge");
const std::string kRune = kForge + "Forge/RuneControl/UIRuneControl(Clone)/";
const std::string kRole = Root("UIMainCharacter");

struct Career {
    const char* button;  // the creation window's career button
    const char* name;    // for the run's and the pictures' names
    const char* attack;  // the career's own attack, as its attribute lines name it
};

class RuneCareerPagesRunTest : public ::testing::TestWithParam<Career> {};

// Every shown label of the page under `root` that names an attack: the career's own one alone.
void ExpectOwnAttack(const nlohmann::json& tree, const std::string& root, const Career& career,
                     const std::string& page) {
    int named = 0;
    for (const auto& e : tree["objects"]) {
        const std::string path = e.value("path", ""), label = e.value("label", "");
        if (path.rfind(root, 0) != 0 || !e.value("activeInHierarchy", false) ||
            label.find("攻击") == std::string::npos)
            continue;
        ++named;
        EXPECT_NE(label.find(career.attack), std::string::npos) << page << ": " << path << " reads " << label;
        for (const char* other : {"物理攻击", "魔法攻击", "道术攻击"})
            if (std::string(other) != career.attack)
                EXPECT_EQ(label.find(other), std::string::npos) << page << ": " << path << " reads " << label;
    }
    EXPECT_GT(named, 0) << page << ": no line names the career's attack";
}

TEST_P(RuneCareerPagesRunTest, TheRunePageAndItsAttackRuneNameTheCareersOwnAttack) {
    const Career& career = GetParam();
    DevServerProcess server({"--start-level", "40"});
    ASSERT_GT(server.httpPort(), 0);
    ClientProcess client;
    const fs::path dir = client.dataDir();
    // WALK_PICTURES keeps the pictures, as the walks do.
    const char* keep = std::getenv("WALK_PICTURES");
    const auto picture = [&](const std::string& page) {
        return keep ? "picture " +
                          (fs::path(keep) /
                           ("UIForge@" + std::string(career.name) + "-" + page + "-1280x720.png"))
                              .string() +
                          "\n"
                    : std::string();
    };
    std::ostringstream script;
    script << "waitfor " << kRecent << "Enter 60\nwait 2\ntapif " << kNotice << "Close 20\nwait 1\n"
           << "tap " << kRecent << "Enter 10\nwaitfor " << kCreate
           << "Create 60\nwait 2\n"
           // The window opens on a career of its own choosing, whose button then takes no tap.
           << "tapif " << kCreate << career.button << " 3\nwait 1.5\n"
           << "tap " << kCreate << "Create 10\n"
           << "waitfor " << kUiAnchors << "Anchor(Bottom)/HpMp/back 120\nwait 2\n"
           << kLoginNoticesGone << "tap " << kUiAnchors << "Anchor(Bottom)/HpMp/back 10\nwait 1\n"
           << "tap " << kUiAnchors << "Anchor(Bottom)/BottomBtn/GameObject/ForgeButton 20\n"
           << "waitfor " << kForge << "Forge/Tabs/Rune 20\nwait 1\ntap " << kForge << "Forge/Tabs/Rune 10\n"
           << "waitfor " << kRune << "Main/Overview/Line3 20\nwait 2\n"
           << picture("Forge_Tabs_Rune") << "dump " << (dir / "page.json").string() << "\n"
           << "tap " << kRune << "Main/Runes/Circle/4 10\nwaitfor " << kRune
           << "Leveling/Frame/Close 20\nwait 2\n"
           << picture("Leveling") << "dump " << (dir / "leveling.json").string()
           << "\n"
           // The wardrobe's totals of the suit every role holds, on the character window's 时装 tab.
           << "tapif " << kRune << "Leveling/Frame/Close 5\nwait 1\ntap " << kForge
           << "Forge/PanelFrame/BtnClose 10\nwaitgone " << kForge << "Forge/PanelFrame/BtnClose 10\nwait 1\n"
           << "tap " << kUiAnchors << "Anchor(Bottom)/BottomBtn/GameObject/RoleButton 20\nwaitfor " << kRole
           << "Right/Tabs/Scroll/Fashion 20\nwait 1\ntap " << kRole
           << "Right/Tabs/Scroll/Fashion 10\nwaittext 爆装加成 20\nwait 2\n"
           << picture("Fashion") << "dump " << (dir / "fashion.json").string() << "\nquit\n";
    std::ofstream(dir / "script.txt") << script.str();
    std::vector<std::string> args{
        "--server-list",  server.HttpBase() + "/world/worldInfo.php",
        "--set",          "getOutIpAddr=" + server.HttpBase() + "/service/getIpInfo.php?ip=myip",
        "--account",      std::string("rune") + career.name + std::to_string(::getpid()),
        "--input-script", (dir / "script.txt").string(),
        "--frames",       "6000",
        "--set",          "autoFight=false"};
    for (const std::string& a : BackToBack())
        args.push_back(a);
    if (keep)
        args.insert(args.end(), {"--screenshot", (dir / "end.png").string()});
    const ClientRun run = client.Run(args, 240000);
    ASSERT_TRUE(PlayedThrough(run));
    EXPECT_FALSE(run.Printed("did not appear")) << OutputTail(run);

    // The suit's weapon gives each career its own attack: a mage or a taoist reads a figure there, not
    // a 0-0 for an attack the suit never gave.
    {
        std::ifstream in(dir / "fashion.json");
        const DumpTree fashion{nlohmann::json::parse(in, nullptr, false)};
        ASSERT_FALSE(fashion.tree.is_discarded());
        ExpectOwnAttack(fashion.tree, kRole + "Right/", career, "fashion.json");
        bool read = false;
        for (const auto& e : fashion.tree["objects"]) {
            const std::string path = e.value("path", "");
            if (path.rfind(kRole + "Right/", 0) == 0 && e.value("activeInHierarchy", false) &&
                e.value("label", "") == std::string(career.attack) + ":") {
                EXPECT_EQ(fashion.Text(path + "/value"), "20-40") << path;
                read = true;
            }
        }
        EXPECT_TRUE(read) << "the totals name the career's attack";
    }
    for (const char* page : {"page.json", "leveling.json"}) {
        std::ifstream in(dir / page);
        const nlohmann::json tree = nlohmann::json::parse(in, nullptr, false);
        ASSERT_FALSE(tree.is_discarded()) << page;
        ExpectOwnAttack(tree, page == std::string("page.json") ? kRune + "Main/" : kRune + "Leveling/",
                        career, page);
    }
}

INSTANTIATE_TEST_SUITE_P(Careers, RuneCareerPagesRunTest,
                         ::testing::Values(Career{"Careers/Career2", "mage", "魔法攻击"},
                                           Career{"Careers/Career3", "taoist", "道术攻击"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace rune_career_pages
