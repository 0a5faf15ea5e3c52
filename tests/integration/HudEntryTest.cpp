#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "ClientProcess.h"
#include "DevServerProcess.h"
#include "config/TableHelper.h"
#include "protocol/block_12xxx.pb.h"
#include "protocol/block_16xxx.pb.h"

namespace {

const std::string kAnchors = "UIRootInstrance/UI Root/Camera/Anchor/Panel/";
const std::string kLine = kAnchors + "Anchor(TopLeft)/Mission_Party/Task/View/Grid/Line0";
const std::string kHead = kAnchors + "Anchor(TopLeft)/HeadInfo";

// The row of a data-pack table whose first cell is `id`, cut into its cells.
std::vector<std::string> Row(const std::string& table, int id) {
    std::ifstream in(std::string(ORRIN_SOURCE_DIR) + "/data/ConfigFiles/" + table + ".txt");
    const std::string key = std::to_string(id) + "\t";
    for (std::string line; std::getline(in, line);) {
        if (line.rfind(key, 0) != 0)
            continue;
        std::vector<std::string> cells;
        std::size_t at = 0;
        for (std::size_t tab; (tab = line.find('\t', at)) != std::string::npos; at = tab + 1)
            cells.push_back(line.substr(at, tab - at));
        cells.push_back(line.substr(at));
        return cells;
    }
    return {};
}

std::string Language(int id) {
    const auto row = Row("LanguageDef", id);
    return row.size() > 1 ? row[1] : std::string();
}

struct Dump {
    std::vector<nlohmann::json> entries;  // in the tree's order; copies of one template share a path
    std::map<std::string, nlohmann::json> objects;
    const nlohmann::json* At(const std::string& path) const {
        const auto it = objects.find(path);
        return it == objects.end() ? nullptr : &it->second;
    }
    std::string Label(const std::string& path) const {
        const auto* e = At(path);
        return e ? e->value("label", std::string()) : std::string("<none>");
    }
    bool Shown(const std::string& path) const {
        const auto* e = At(path);
        return e && e->value("activeInHierarchy", false);
    }
    // The shown copies of `node`: for each, the sprite of its child `sprite` and the label of its
    // child `label`.
    std::vector<std::pair<std::string, std::string>> Copies(const std::string& node,
                                                            const std::string& sprite,
                                                            const std::string& label) const {
        std::vector<std::pair<std::string, std::string>> out;
        bool in = false;
        for (const auto& e : entries) {
            const std::string path = e.value("path", "");
            if (path == node) {
                in = e.value("activeInHierarchy", false);
                if (in)
                    out.emplace_back();
            } else if (in && path == node + "/" + sprite) {
                out.back().first = e.value("sprite", std::string());
            } else if (in && path == node + "/" + label) {
                out.back().second = e.value("label", std::string());
            }
        }
        return out;
    }
};

bool Read(const std::filesystem::path& file, Dump& out) {
    std::ifstream in(file);
    const nlohmann::json tree = nlohmann::json::parse(in, nullptr, false);
    if (tree.is_discarded())
        return false;
    for (const auto& e : tree["objects"]) {
        out.objects[e.value("path", "")] = e;
        out.entries.push_back(e);
    }
    return true;
}

// The real client enters the world on the local server, which pushes the task list after entry;
// a level-up pushed once the main view is up shows in the head panel and asks for achievements.
TEST(HudEntryTest, EntryShowsTheTrackerLine_ALevelUpShowsInTheHeadPanel) {
    DevServerProcess server;
    ASSERT_GT(server.httpPort(), 0);
    ClientProcess client;
    const auto script = client.dataDir() / "script.txt";
    const auto dump = client.dataDir() / "ui.json";
    std::ofstream(script) << "waitfor " << kLine << "/Name 60\nwait 6\nquit\n";
    ClientRun run;
    std::thread player([&] {
        run = client.Run({"--server-list", server.HttpBase() + "/world/worldInfo.php", "--set",
                          "getOutIpAddr=" + server.HttpBase() + "/service/getIpInfo.php?ip=myip", "--auto",
                          "--account", "hud" + std::to_string(::getpid()), "--input-script", script.string(),
                          "--ui-dump", dump.string(), "--frames", "2400"},
                         120000);
    });
    const bool entered = server.WaitForCount("recv game 25007", 1, 60000) == 1;
    // A level-up that lands before the head panel starts is read as its first level, not as a
    // change: go on one level at a time until the panel reports one.
    int level = 12;
    bool asked = false;
    while (entered && !asked && level < 20) {
        server.Command("level-up " + std::to_string(++level));
        asked = server.WaitForCount("recv game 32120", 1, 1500) == 1;
    }
    player.join();
    ASSERT_TRUE(entered) << run.output;
    EXPECT_TRUE(asked) << run.output;
    EXPECT_EQ(run.exitCode, 0) << run.output;
    std::ifstream in(dump);
    const nlohmann::json tree = nlohmann::json::parse(in, nullptr, false);
    ASSERT_FALSE(tree.is_discarded()) << run.output;
    std::map<std::string, nlohmann::json> objects;
    for (const auto& e : tree["objects"])
        objects[e.value("path", "")] = e;
    auto label = [&](const std::string& path) {
        const auto it = objects.find(path);
        return it == objects.end() ? std::string("<none>") : it->second.value("label", std::string());
    };
    EXPECT_EQ(label(kHead + "/Level"), std::to_string(level));
    EXPECT_EQ(label(kLine + "/Name"), Language(9100001));
    EXPECT_EQ(label(kLine + "/Count"), "[09e127]([ff8a8a]3[-]/10)");
    // The tab counts the task lines, and the highlight sits over the first.
    const std::string task = kAnchors + "Anchor(TopLeft)/Mission_Party/Task/";
    int rows = 0;
    for (const auto& e : tree["objects"]) {
        const std::string path = e.value("path", "");
        rows += e.value("activeInHierarchy", false) &&
                (path == task + "View/Grid/Line0" || path == task + "View/Grid/Line0(Clone)");
    }
    EXPECT_GE(rows, 1);
    EXPECT_EQ(label(task + "Count"), "任务(" + std::to_string(rows) + ")");
    EXPECT_TRUE(objects[task + "View/Effect"].value("activeInHierarchy", false));
}

// The real client enters with a role at level 12 (HP 80/100, MP 30/50, 40 exp) and the main
// task; the server pushes a level-up, then gold and two buffs: every part shows what the server
// said.
TEST(HudEntryTest, PushesAfterEntry_ShowInEveryPartOfTheMainView) {
    DevServerProcess server;
    ASSERT_GT(server.httpPort(), 0);
    server.Command("entry-role 12 80 100 30 50 40");
    ClientProcess client;
    const auto script = client.dataDir() / "script.txt";
    const auto dump = client.dataDir() / "ui.json";
    const std::string line = kAnchors + "Anchor(TopLeft)/Mission_Party/Task/View/Grid/Line0";
    // The buff strip starts hidden; its toggle beside the head panel shows it. The run ends soon
    // after the buffs arrive, while the gold notice pushed just before them still shows.
    std::ofstream(script) << "waitfor " << line << "/Name 60\ntap " << kHead << "/BuffBtn\nwaitfor " << kHead
                          << "/Buffs/BuffNode(Clone) 60\nwait 3\nquit\n";
    ClientRun run;
    std::thread player([&] {
        run = client.Run({"--server-list", server.HttpBase() + "/world/worldInfo.php", "--set",
                          "getOutIpAddr=" + server.HttpBase() + "/service/getIpInfo.php?ip=myip", "--auto",
                          "--account", "hudpush" + std::to_string(::getpid()), "--input-script",
                          script.string(), "--ui-dump", dump.string(), "--frames", "3000"},
                         120000);
    });
    const bool entered = server.WaitForCount("recv game 25007", 1, 60000) >= 1;
    // A level-up that lands before the head panel starts is read as its first level: go back to
    // 12 and up again until the panel reports the change.
    bool asked = false;
    for (int i = 0; entered && !asked && i < 20; ++i) {
        if (i > 0) {
            server.Command("level-up 12");
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
        }
        server.Command("level-up 13");
        asked = server.WaitForCount("recv game 32120", 1, 1500) >= 1;
    }
    if (asked) {
        // The purse a role enters with is the server's own: empty it first, so that the next
        // push is a gain of exactly 500.
        ProtoNetWorkMessage::gs2c_money_changed gold;
        gold.set_money_type(2);
        gold.set_money_value(0);
        server.PushGame(16015, gold);
        gold.set_money_value(500);
        server.PushGame(16015, gold);
        for (int buff : {1001, 2001}) {
            ProtoNetWorkMessage::gs2c_buffer_attach attach;
            attach.set_buff_id(buff);
            attach.set_duration(buff == 1001 ? 630000 : 3725000);
            attach.set_total_time(3725000);
            server.PushGame(12013, attach);
        }
    }
    player.join();
    server.Command("entry-role off");
    ASSERT_TRUE(entered) << run.output;
    ASSERT_TRUE(asked) << run.output;
    EXPECT_EQ(run.exitCode, 0) << run.output;
    Dump ui;
    ASSERT_TRUE(Read(dump, ui)) << run.output;

    EXPECT_EQ(ui.Label(kHead + "/Level"), "13");
    const std::string bottom = kAnchors + "Anchor(Bottom)/";
    EXPECT_EQ(ui.Label(bottom + "HpMp/hpValue"), "80%");
    EXPECT_EQ(ui.Label(bottom + "HpMp/mpValue"), "60%");
    const auto* hp = ui.At(bottom + "HpMp/hp");
    const auto* mp = ui.At(bottom + "HpMp/mp");
    ASSERT_TRUE(hp && mp && hp->contains("per") && mp->contains("per"));
    EXPECT_NEAR((*hp)["per"].get<double>(), 0.8 * (0.49 + 0.33) - 0.33, 1e-4);
    EXPECT_NEAR((*mp)["per"].get<double>(), 0.6 * (0.49 + 0.33) - 0.33, 1e-4);
    const auto level13 = Row("PlayerExpDef", 13);
    ASSERT_GT(level13.size(), 1u);
    // Large amounts in ten-thousands, as the game writes them.
    EXPECT_EQ(ui.Label(bottom + "Exp/Value"),
              "40/" + TableHelper::GetNumberString(static_cast<std::int64_t>(std::stoll(level13[1]))));

    // Two buff icons, each with its time.
    const auto icons = ui.Copies(kHead + "/Buffs/BuffNode(Clone)", "Icon", "Time");
    const std::map<std::string, std::string> shown(icons.begin(), icons.end());
    const std::map<std::string, std::string> pushed{{Row("BuffDef", 1001)[4], "10m"},
                                                    {Row("BuffDef", 2001)[4], "1h"}};
    EXPECT_EQ(shown, pushed) << run.output;
    EXPECT_FALSE(ui.Shown(kHead + "/BuffsEmpty")) << "the strip holds buffs";

    // The tracker line: the main task's name and progress.
    EXPECT_EQ(ui.Label(line + "/Name"), Language(9100001));
    EXPECT_EQ(ui.Label(line + "/Count"), "[09e127]([ff8a8a]3[-]/10)");

    // The gold pushed shows as a floating message.
    const std::string gold = Language(100001001);
    ASSERT_NE(gold.find("{0}"), std::string::npos);
    const std::string goldText = gold.substr(0, gold.find("{0}")) + "500" + gold.substr(gold.find("{0}") + 3);
    bool goldShown = false;
    for (const auto& e : ui.entries)
        goldShown =
            goldShown || (e.value("label", std::string()) == goldText && e.value("activeInHierarchy", false));
    EXPECT_TRUE(goldShown) << goldText;

    // The hero buttons, open from level 10, drawn from the server's hero list: the resting warrior
    // and the mage not yet activated both under their grey covers.
    const std::string heroes = bottom + "HeroButtons/";
    for (const char* kind : {"Warrior", "Master"}) {
        const auto* cover = ui.At(heroes + kind + "/Gray");
        ASSERT_TRUE(cover) << kind;
        EXPECT_TRUE(cover->value("active", false)) << kind;
        EXPECT_TRUE(ui.At(heroes + kind)->value("active", false)) << kind;
    }

    // The skill bar the main view made shows the career's first skill.
    const std::string bar = kAnchors + "Anchor(BottomRight)/SkillButton";
    ASSERT_TRUE(ui.Shown(bar + "/Button1/Icon")) << run.output;
    const auto* icon = ui.At(bar + "/Button1/Icon");
    EXPECT_FALSE(icon->value("sprite", std::string()).empty());
}

}  // namespace

namespace {

// A role with no buff taps the strip's toggle: the strip says it holds none, rather than show
// nothing at all.
TEST(HudEntryTest, TheBuffToggleWithNoBuff_SaysThereIsNone) {
    DevServerProcess server;
    ASSERT_GT(server.httpPort(), 0);
    ClientProcess client;
    const auto script = client.dataDir() / "script.txt";
    const auto dump = client.dataDir() / "ui.json";
    std::ofstream(script) << "waitfor " << kLine << "/Name 60\nwait 1\ntap " << kHead
                          << "/BuffBtn\nwait 1\nquit\n";
    const ClientRun run =
        client.Run({"--server-list", server.HttpBase() + "/world/worldInfo.php", "--set",
                    "getOutIpAddr=" + server.HttpBase() + "/service/getIpInfo.php?ip=myip", "--auto",
                    "--account", "hudnobuff" + std::to_string(::getpid()), "--input-script", script.string(),
                    "--ui-dump", dump.string(), "--frames", "3000"},
                   120000);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    Dump ui;
    ASSERT_TRUE(Read(dump, ui)) << run.output;
    const auto* strip = ui.At(kHead + "/Buffs");
    ASSERT_NE(strip, nullptr);
    EXPECT_TRUE(strip->value("activeInHierarchy", false)) << "the toggle shows the strip";
    EXPECT_TRUE(ui.Shown(kHead + "/BuffsEmpty"));
    EXPECT_EQ(ui.Label(kHead + "/BuffsEmpty"), "暂无状态");
}

}  // namespace
