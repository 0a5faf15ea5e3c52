#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "ClientProcess.h"
#include "DevServerProcess.h"
#include "SpedClock.h"

namespace {

// Under the UI root's anchors: the bag window's page of cells.
const std::string kBagCells = "Anchor(Center)/UIBagPanel/UIBagPanel(Clone)/PackagePanel/Scroll/Grid/Box_1/";
const std::string kBagCell0 = kBagCells + "PackageItem_0/Icon";

long long Int(const nlohmann::json& v) {
    if (v.is_string())
        return std::stoll(v.get<std::string>());
    return v.is_number() ? v.get<long long>() : 0;
}

long long Field(const nlohmann::json& fields, const char* name) {
    return Int(fields.value(name, nlohmann::json(0)));
}

// The bag icon of every item of the sample data pack, by item id.
std::map<long long, std::string> BagIcons() {
    std::map<long long, std::string> icons;
    std::ifstream in(std::string(ORRIN_SOURCE_DIR) + "/data/ConfigFiles/ItemDef.txt");
    std::string line;
    std::getline(in, line);
    std::vector<std::string> header;
    {
        std::stringstream cells(line);
        for (std::string cell; std::getline(cells, cell, '\t');)
            header.push_back(cell);
    }
    std::size_t idColumn = 0, iconColumn = 0;
    for (std::size_t i = 0; i < header.size(); ++i) {
        idColumn = header[i] == "m_id" ? i : idColumn;
        iconColumn = header[i] == "m_bagicon" ? i : iconColumn;
    }
    while (std::getline(in, line)) {
        std::vector<std::string> row;
        std::stringstream cells(line);
        for (std::string cell; std::getline(cells, cell, '\t');)
            row.push_back(cell);
        if (row.size() > std::max(idColumn, iconColumn) && !row[idColumn].empty())
            icons[std::stoll(row[idColumn])] = row[iconColumn];
    }
    return icons;
}

// One drop's look on the ground, under the drop root (the pool names its object).
const std::string kDropLook = "DropRoot/DropItemS/DropItem(Clone)";

// What the field map's monsters drop first (drop rules 1 and 2).
constexpr long long kFieldDrop = 40000005;

std::vector<std::string> Cells(const std::string& line) {
    std::vector<std::string> row;
    std::stringstream cells(line);
    for (std::string cell; std::getline(cells, cell, '\t');)
        row.push_back(cell);
    return row;
}

// A cell of the sample data pack's table: the row of `id`, the column named `column`.
std::string TableCell(const char* table, long long id, const char* column) {
    std::ifstream in(std::string(ORRIN_SOURCE_DIR) + "/data/ConfigFiles/" + table + ".txt");
    std::string line;
    std::getline(in, line);
    const std::vector<std::string> header = Cells(line);
    const auto at = std::find(header.begin(), header.end(), column);
    if (at == header.end())
        return {};
    const auto index = static_cast<std::size_t>(at - header.begin());
    while (std::getline(in, line)) {
        const std::vector<std::string> row = Cells(line);
        if (!row.empty() && row[0] == std::to_string(id))
            return index < row.size() ? row[index] : std::string();
    }
    return {};
}

std::string ItemName(long long id) {
    return TableCell("ItemDef", id, "m_name");
}

// The bag's gain message for one `name`, from the text table's "{0} x{1}": its opening, and its
// end from the name on (the name comes in its quality's colour mark-up). A drop on the ground
// shows the name too, but not the count after it.
std::pair<std::string, std::string> GainText(const std::string& name) {
    const std::string format = TableCell("LanguageDef", 302102024, "m_chinese");
    const auto first = format.find("{0}");
    const auto second = format.find("{1}");
    if (first == std::string::npos || second == std::string::npos || second < first)
        return {};
    return {format.substr(0, first), name + "[-]" + format.substr(first + 3, second - first - 3) + "1"};
}

bool GainShown(const std::filesystem::path& dump, const std::string& name) {
    const auto [before, end] = GainText(name);
    std::ifstream in(dump);
    const auto ui = nlohmann::json::parse(in, nullptr, false);
    if (end.empty() || ui.is_discarded() || !ui.contains("objects"))
        return false;
    for (const auto& e : ui["objects"]) {
        const std::string label = e.value("label", std::string());
        if (e.value("activeInHierarchy", false) && label.rfind(before, 0) == 0 &&
            label.size() >= end.size() &&
            label.compare(label.size() - end.size(), std::string::npos, end) == 0)
            return true;
    }
    return false;
}

// The client playing by itself on the field map: it kills, walks to what drops and picks it up;
// the server's frame log tells what was asked and answered.
class PickUpRoadTest : public ::testing::Test {
protected:
    PickUpRoadTest() {
        m_log = client.dataDir().parent_path() / (client.dataDir().filename().string() + "-pickups.jsonl");
        std::filesystem::remove(m_log);
    }
    ~PickUpRoadTest() override {
        std::error_code ec;
        std::filesystem::remove(m_log, ec);
    }
    struct Logged {
        std::string dir;
        int id = 0;
        nlohmann::json fields;
    };
    std::vector<Logged> Frames() const {
        std::vector<Logged> out;
        std::ifstream in(m_log);
        for (std::string line; std::getline(in, line);) {
            const auto j = nlohmann::json::parse(line, nullptr, false);
            if (!j.is_discarded() && j.contains("id"))
                out.push_back(
                    {j.value("dir", ""), j.value("id", 0), j.value("fields", nlohmann::json::object())});
        }
        return out;
    }

    std::filesystem::path DropDump(int i) const {
        return client.dataDir() / ("drop-" + std::to_string(i) + ".json");
    }

    ClientProcess client;
    std::filesystem::path m_log;
};

TEST_F(PickUpRoadTest, AutoPlayKillsWalksToTheDropAndPicksItUp_OneRequestPerDrop) {
    DevServerProcess server(WithSpedClock({"--log", m_log.string()}, SpedServerArgs()));
    ASSERT_GT(server.httpPort(), 0);
    const std::string account =
        "pick" + std::to_string(::getpid()) +
        std::to_string(std::chrono::system_clock::now().time_since_epoch().count() % 1000000);
    // The gain message of the first stone picked up lasts about 2 s: the run ends on it.
    const std::string stone = ItemName(kFieldDrop);
    ASSERT_FALSE(GainText(stone).second.empty()) << stone;
    const auto script = client.dataDir() / "script.txt";
    const auto dump = client.dataDir() / "ui.json";
    // Each of the first two drops dumped as it lies, its look applied a frame after its model came;
    // auto play may reach the first before that.
    const std::string look = kDropLook + "/Name";
    std::ostringstream lines;
    for (int i = 0; i < 2; ++i)
        lines << "waitfor " << look << " 150\nframes 2\ndump " << DropDump(i).string() << "\nwaitgone "
              << look << " 20\n";
    std::ofstream(script) << lines.str() << "waittext " << GainText(stone).second << " 150\nquit\n";
    const ClientRun run =
        client.Run({"--server-list", server.HttpBase() + "/world/worldInfo.php", "--set",
                    "getOutIpAddr=" + server.HttpBase() + "/service/getIpInfo.php?ip=myip", "--auto",
                    "--auto-map", "1002", "--account", account, "--input-script", script.string(),
                    "--ui-dump", dump.string(), "--frames", "3000", SpedClientArgs()[0], SpedClientArgs()[1]},
                   200000);
    ASSERT_FALSE(run.timedOut) << run.output;
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(GainShown(dump, stone)) << run.output;
    const auto frames = Frames();
    std::map<long long, int> asked;  // drop id -> pick-up requests
    std::map<long long, int> dropped;
    // Each pick-up is followed by the bag's push: a new cell or a stack's new count.
    int picked = 0, added = 0;
    bool awaitingBag = false;  // shop purchases add to the bag too: count only the push after a pick-up
    for (const Logged& f : frames) {
        if (awaitingBag && f.dir == "send" && (f.id == 16007 || f.id == 16002)) {
            ++added;
            awaitingBag = false;
        }
        if (f.dir == "send" && f.id == 14009)
            ++dropped[Int(f.fields.value("id", nlohmann::json(0)))];
        if (f.dir == "recv" && f.id == 16001)
            ++asked[Int(f.fields.value("item_id", nlohmann::json(0)))];
        if (f.dir == "send" && f.id == 16017 && Int(f.fields.value("ret_code", nlohmann::json(0))) == 0) {
            ++picked;
            awaitingBag = true;
        }
    }
    ASSERT_FALSE(dropped.empty()) << run.output;
    ASSERT_FALSE(asked.empty()) << run.output;
    for (const auto& [id, n] : asked) {
        EXPECT_EQ(n, 1) << "drop " << id;
        EXPECT_TRUE(dropped.count(id)) << "drop " << id;
    }
    EXPECT_GE(picked, 1) << run.output;
    EXPECT_EQ(added, picked);
    EXPECT_TRUE(run.Printed("pick-ups ")) << run.output;

    // On the ground the stone reads its name over its icon, at a size a player reads (the 1280x720
    // screen), neither over the other.
    std::vector<float> name, icon;
    std::string printed;
    for (int i = 0; i < 2 && name.empty(); ++i) {
        std::ifstream in(DropDump(i));
        const auto page = nlohmann::json::parse(in, nullptr, false);
        if (page.is_discarded() || !page.contains("world"))
            continue;
        for (const auto& e : page["world"]) {
            if (!e.value("activeInHierarchy", false) || !e.contains("rect"))
                continue;
            const std::string path = e.value("path", "");
            if (path == look && !e.value("label", std::string()).empty()) {
                name = e["rect"].get<std::vector<float>>();
                printed = e.value("printed", e.value("label", std::string()));
            } else if (path == kDropLook + "/Icon") {
                icon = e["rect"].get<std::vector<float>>();
            }
        }
        if (name.empty())
            icon.clear();
    }
    ASSERT_EQ(name.size(), 4u) << "no drop's name dumped while it lay\n" << run.output;
    ASSERT_EQ(icon.size(), 4u);
    EXPECT_EQ(printed, stone);
    EXPECT_GE(name[3] - name[1], 14.f) << "the name's height in pixels";
    EXPECT_GE(icon[2] - icon[0], 28.f) << "the icon's width in pixels";
    EXPECT_GE(name[1], icon[3] - 1) << "the name stands above the icon";
}

// With the materials' auto pick-up switched off in the settings, auto play kills on and leaves the
// stones where they fall: nothing is asked of the server for them.
TEST_F(PickUpRoadTest, MaterialsSwitchedOffInTheSettings_AutoPlayLeavesTheStonesOnTheGround) {
    DevServerProcess server(WithSpedClock({"--log", m_log.string()}, SpedServerArgs()));
    ASSERT_GT(server.httpPort(), 0);
    // The server is this test's own, with an empty store: the process id alone keeps the name apart.
    const std::string account = "nopick" + std::to_string(::getpid());
    const std::string anchors = "UIRootInstrance/UI Root/Camera/Anchor/Panel/";
    const std::string settings = anchors + "Anchor(Center)/UISystem/UISystem(Clone)/";
    const std::string toggle = settings + "Pages/Other/Pickup/Material";
    const auto script = client.dataDir() / "script.txt";
    const auto page = client.dataDir() / "settings.json";
    std::ofstream(script) << "waitfor " << anchors << "Anchor(Bottom)/HpMp/back 120\n"
                          << "tap " << anchors << "Anchor(TopRight)/Map/Set 10\n"
                          << "tap " << settings << "Tabs/Other 10\nwait 1\n"
                          << "tap " << toggle << "\nwait 1\ndump " << page.string() << "\n"
                          << "tap " << settings
                          << "Close\n"
                          // Three stones fall in about ten seconds of the fight.
                          << "wait 45\nquit\n";
    const ClientRun run =
        client.Run({"--server-list", server.HttpBase() + "/world/worldInfo.php", "--set",
                    "getOutIpAddr=" + server.HttpBase() + "/service/getIpInfo.php?ip=myip", "--auto",
                    "--auto-map", "1002", "--account", account, "--input-script", script.string(), "--frames",
                    std::to_string(SpedFrames(120 * 30)), SpedClientArgs()[0], SpedClientArgs()[1]},
                   200000);
    ASSERT_FALSE(run.timedOut) << run.output;
    ASSERT_TRUE(run.Printed("input script: quit")) << run.output;
    std::ifstream in(page);
    const auto tree = nlohmann::json::parse(in, nullptr, false);
    ASSERT_FALSE(tree.is_discarded()) << run.output;
    nlohmann::json state;  // the toggle's [group, on]
    for (const auto& e : tree["objects"])
        if (e.value("path", "") == toggle)
            state = e.value("toggle", nlohmann::json());
    EXPECT_EQ(state, nlohmann::json::array({0, false})) << "the materials' switch, off";
    int dropped = 0, asked = 0;
    for (const Logged& f : Frames()) {
        dropped += f.dir == "send" && f.id == 14009 &&
                   Int(f.fields.value("item_data_id", nlohmann::json(0))) == kFieldDrop;
        asked += f.dir == "recv" && f.id == 16001;
    }
    EXPECT_GE(dropped, 2) << run.output;
    EXPECT_EQ(asked, 0);
}

// The second run: the client plays by itself as above; after a while its input script taps the
// HP/MP ball to show the bottom bar and then the bar's bag button; auto play picks up on with the
// bag open. The bag hides the HUD's edges, so the player closes it to switch auto fight off, then
// opens it again: the bag, shown to the end, holds what the server's store holds, the picked-up
// items among it, each in a cell with its icon and count.
TEST_F(PickUpRoadTest, SecondRun_TheScriptOpensTheBag_ItsCellsShowWhatWasPickedUp) {
    DevServerProcess server(WithSpedClock({"--log", m_log.string()}, SpedServerArgs()));
    ASSERT_GT(server.httpPort(), 0);
    const std::string account =
        "bag" + std::to_string(::getpid()) +
        std::to_string(std::chrono::system_clock::now().time_since_epoch().count() % 1000000);
    const std::string anchors = "UIRootInstrance/UI Root/Camera/Anchor/Panel/";
    const auto script = client.dataDir() / "script.txt";
    const auto dump = client.dataDir() / "ui.json";
    const std::string bottom = anchors + "Anchor(Bottom)/";
    // The bag is opened once the first stone is picked up (its gain message shows).
    const std::string stone = ItemName(kFieldDrop);
    std::ofstream(script) << "waitfor " << bottom << "HpMp/back 120\n"
                          << "waittext " << GainText(stone).second << " 150\n"
                          << "wait 3\n"
                          << "tap " << bottom << "HpMp/back\n"
                          << "wait 1\n"  // the bar slides in
                          << "tap " << bottom << "BottomBtn/GameObject/BagButton 10\n"
                          << "waitfor " << anchors << kBagCell0 << " 30\n"
                          << "wait 3\n"  // auto play picks up on with the bag open
                          // Before the cells are read, the player's own tap switches auto fight off
                          // (auto play stands down): what was already asked, a drop in reach, is
                          // answered and shown, and nothing more comes. Auto play's walk to hand in
                          // a finished task closes every window, the bag among them, by itself.
                          << "tapif " << anchors
                          << "Anchor(Center)/UIBagPanel/UIBagPanel(Clone)/Top/Close 5\n"
                          << "tap " << anchors << "Anchor(BottomRight)/RightButtons/GJ(Button) 10\n"
                          << "answered 3\n"
                          << "tap " << bottom << "HpMp/back\n"
                          << "wait 1\n"
                          << "tap " << bottom << "BottomBtn/GameObject/BagButton 10\n"
                          << "waitfor " << anchors << kBagCell0 << " 30\n"
                          << "answered 3\nquit\n";
    // Paced frames on the sped clock, as many as the run's time limit holds: a loaded machine, slower
    // to its first pick-up, is bounded by the script's own waits rather than by a frame count.
    constexpr int kSeconds = 240;
    const std::string frames = std::to_string(kSeconds * 30 * SpedClockRate());
    const ClientRun run =
        client.Run({"--server-list", server.HttpBase() + "/world/worldInfo.php", "--set",
                    "getOutIpAddr=" + server.HttpBase() + "/service/getIpInfo.php?ip=myip", "--auto",
                    "--auto-map", "1002", "--account", account, "--input-script", script.string(),
                    "--ui-dump", dump.string(), "--frames", frames, SpedClientArgs()[0], SpedClientArgs()[1]},
                   kSeconds * 1000);
    ASSERT_FALSE(run.timedOut) << run.output;
    EXPECT_EQ(run.exitCode, 0) << run.output;
    ASSERT_TRUE(run.Printed("input script: quit")) << run.output;
    ASSERT_TRUE(run.Printed("auto play: the player switched auto fight off")) << run.output;

    // The bag as the server's pushes left it: slot -> (item id, count); and what was picked.
    std::map<long long, std::pair<long long, long long>> bag;
    std::set<long long> picked;
    bool awaitingBag = false;
    for (const Logged& f : Frames()) {
        if (f.dir != "send")
            continue;
        if (f.id == 16005 && Field(f.fields, "type") == 1) {
            bag.clear();
            for (const auto& item : f.fields.value("items", nlohmann::json::array()))
                bag[Field(item, "index")] = {Field(item, "item_id"), Field(item, "count")};
        } else if (f.id == 16007 && Field(f.fields, "type") == 1) {
            const auto item = f.fields.value("add_item", nlohmann::json::object());
            bag[Field(item, "index")] = {Field(item, "item_id"), Field(item, "count")};
            if (awaitingBag)
                picked.insert(Field(item, "item_id"));
            awaitingBag = false;
        } else if (f.id == 16002 && Field(f.fields, "temp") == 1) {
            auto& slot = bag[Field(f.fields, "index")];
            for (const auto& change : f.fields.value("changes", nlohmann::json::array()))
                slot.second = Field(change, "value");
            if (awaitingBag)
                picked.insert(slot.first);
            awaitingBag = false;
        } else if (f.id == 16008 && Field(f.fields, "type") == 1) {
            for (const auto& index : f.fields.value("indexs", nlohmann::json::array()))
                bag.erase(Int(index));
        } else if (f.id == 16017 && Field(f.fields, "ret_code") == 0) {
            awaitingBag = true;
        }
    }
    ASSERT_FALSE(picked.empty()) << "nothing was picked up before the bag opened\n" << run.output;

    std::ifstream in(dump);
    const nlohmann::json tree = nlohmann::json::parse(in, nullptr, false);
    ASSERT_FALSE(tree.is_discarded()) << run.output;
    std::map<std::string, nlohmann::json> objects;
    for (const auto& e : tree["objects"])
        objects[e.value("path", "")] = e;
    const auto value = [&objects](const std::string& path, const char* key) {
        const auto it = objects.find(path);
        return it == objects.end() ? std::string("<none>") : it->second.value(key, std::string());
    };
    // The cells are read off the bag as the player sees it: shown, the HUD's edges hidden under it.
    const auto drawn = [&objects](const std::string& path) {
        const auto it = objects.find(path);
        return it != objects.end() && it->second.value("activeInHierarchy", false);
    };
    EXPECT_TRUE(drawn(anchors + kBagCell0)) << "the bag is still open at the end\n" << run.output;
    EXPECT_FALSE(drawn(anchors + "Anchor(BottomRight)")) << "the bag hides the HUD's edges";
    // Cells pack from the first in the bag's order: the first `bag.size()` cells show the items.
    const std::string cells = anchors + kBagCells;
    std::multiset<std::pair<std::string, std::string>> shown, stored;
    const auto icons = BagIcons();
    for (std::size_t i = 0; i < bag.size(); ++i) {
        const std::string cell = cells + "PackageItem_" + std::to_string(i);
        shown.insert({value(cell + "/Icon", "sprite"), value(cell + "/Num", "label")});
    }
    for (const auto& [slot, item] : bag)
        stored.insert({icons.count(item.first) ? icons.at(item.first) : "?",
                       item.second < 2 ? std::string() : std::to_string(item.second)});
    EXPECT_EQ(shown, stored);
    for (long long id : picked) {
        ASSERT_TRUE(icons.count(id)) << id;
        EXPECT_TRUE(std::any_of(shown.begin(), shown.end(),
                                [&](const auto& cell) { return cell.first == icons.at(id); }))
            << "picked item " << id;
    }
    EXPECT_EQ(value(cells + "PackageItem_" + std::to_string(bag.size()) + "/Icon", "sprite"), "");
}

}  // namespace
