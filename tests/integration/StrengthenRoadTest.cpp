#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ClientProcess.h"
#include "DevServerProcess.h"

namespace {

const std::string kAnchors = "UIRootInstrance/UI Root/Camera/Anchor/Panel/";
const std::string kBottom = kAnchors + "Anchor(Bottom)/";
const std::string kPanel = kAnchors + "Anchor(Center)/UIForge/UIForge(Clone)/Forge/IntensifyPanel/";
const std::string kPage = kPanel + "Left/";
// The sample data pack's bronze sword: its first level costs 500 coin for certain, its second
// 20000, more than a new role holds.
constexpr int kBronzeSword = 10010002;

long long Int(const nlohmann::json& v) {
    if (v.is_string())
        return std::stoll(v.get<std::string>());
    return v.is_number() ? v.get<long long>() : 0;
}

long long Field(const nlohmann::json& fields, const char* name) {
    return Int(fields.value(name, nlohmann::json(0)));
}

std::string Language(int id) {
    std::ifstream in(std::string(ORRIN_SOURCE_DIR) + "/data/ConfigFiles/LanguageDef.txt");
    const std::string key = std::to_string(id) + "\t";
    for (std::string line; std::getline(in, line);)
        if (line.rfind(key, 0) == 0)
            return line.substr(key.size());
    return std::to_string(id);
}

class StrengthenRoadTest : public ::testing::Test {
protected:
    StrengthenRoadTest() {
        m_log = client.dataDir().parent_path() / (client.dataDir().filename().string() + "-forge.jsonl");
        std::filesystem::remove(m_log);
    }
    ~StrengthenRoadTest() override {
        std::error_code ec;
        std::filesystem::remove(m_log, ec);
    }
    struct Logged {
        std::string dir;
        int id = 0;
        nlohmann::json fields;
    };
    std::vector<Logged> Frames(int id) const {
        std::vector<Logged> out;
        std::ifstream in(m_log);
        for (std::string line; std::getline(in, line);) {
            const auto j = nlohmann::json::parse(line, nullptr, false);
            if (!j.is_discarded() && j.value("id", 0) == id)
                out.push_back({j.value("dir", ""), id, j.value("fields", nlohmann::json::object())});
        }
        return out;
    }

    ClientProcess client;
    std::filesystem::path m_log;
};

// The real client enters with the bronze sword worn, opens the forge from the bottom bar (its
// strengthen tab is the one a plain open shows) and taps the strengthen button: the request names
// the worn sword, the server takes the coin and answers level 1, and the page and the list show
// "+1". A new sword's cap is 1, below its row's 10: at its cap the page raises the star-limit
// button, whose price is asked and paid (2000 coin), and the server raises the cap to 2. The next
// strengthen asks 20000 coin of a role holding 8000 coin and 5500 bound coin, and the purses are
// never added: the page refuses with its text and sends nothing, so the server's sword and purses
// stay as they were.
TEST_F(StrengthenRoadTest, AWornWeaponIsStrengthenedToItsCap_TheCapRaised_TheNextTapRefused) {
    DevServerProcess server({"--log", m_log.string(), "--start-weapon", std::to_string(kBronzeSword)});
    ASSERT_GT(server.httpPort(), 0);
    // Strengthening opens at level 5.
    server.Command("entry-role 20 1000 1000 500 500 0");
    const std::string account =
        "forge" + std::to_string(::getpid()) +
        std::to_string(std::chrono::system_clock::now().time_since_epoch().count() % 1000000);
    const auto script = client.dataDir() / "script.txt";
    const auto dump = client.dataDir() / "ui.json";
    const auto atCap = client.dataDir() / "cap.json";
    const auto asked = client.dataDir() / "revert-asked.json";
    const auto reverted = client.dataDir() / "reverted.json";
    const std::string hint = kAnchors + "Anchor(Center)/UICommonHint/UICommonHint(Clone)/";
    std::ofstream(script) << "waitfor " << kBottom << "HpMp/back 120\n"
                          << "wait 3\n"
                          << "tap " << kBottom << "HpMp/back\n"
                          << "wait 1\n"
                          << "tap " << kBottom << "BottomBtn/GameObject/ForgeButton 10\n"
                          << "waitfor " << kPage << "Use/Increase 20\n"
                          << "wait 1\n"
                          << "tap " << kPage << "Use/Increase 5\n"
                          << "waitfor " << kPage << "StarUp 20\n"
                          << "wait 1\n"
                          << "dump " << atCap.string() << "\n"
                          << "picture " << (client.dataDir() / "cap.png").string() << "\n"
                          << "tap " << kPage << "StarUp 5\n"
                          << "waitfor " << hint << "Right 10\n"
                          << "tap " << hint << "Right 5\n"
                          << "waitgone " << kPage << "StarUp 20\n"
                          << "wait 1\n"
                          << "tap " << kPage << "Use/Increase 5\n"
                          << "wait 0.3\n"
                          << "dump " << dump.string() << "\n"
                          << "tap " << kPage << "Reverse 5\n"
                          << "waitfor " << hint << "Right 10\n"
                          << "dump " << asked.string() << "\n"
                          << "tap " << hint << "Right 5\n"
                          << "wait 1\nanswered 5\n"
                          << "dump " << reverted.string() << "\n"
                          << "picture " << (client.dataDir() / "reverted.png").string() << "\nquit\n";
    const ClientRun run = client.Run(
        {"--server-list", server.HttpBase() + "/world/worldInfo.php", "--set",
         "getOutIpAddr=" + server.HttpBase() + "/service/getIpInfo.php?ip=myip", "--auto", "--account",
         account, "--input-script", script.string(), "--ui-dump", (client.dataDir() / "end.json").string(),
         "--frames", "7000", "--screenshot", (client.dataDir() / "end.png").string()},
        180000);
    ASSERT_FALSE(run.timedOut) << run.output;
    EXPECT_EQ(run.exitCode, 0) << run.output;
    ASSERT_TRUE(run.Printed("input script: quit")) << run.output;

    // One request, for the worn sword, answered with level 1; the coin it cost.
    const auto strengthen = Frames(17060);
    ASSERT_EQ(strengthen.size(), 1u) << run.output;
    EXPECT_EQ(strengthen[0].dir, "recv");
    EXPECT_EQ(Field(strengthen[0].fields, "index"), 2);
    const long long sword = Field(strengthen[0].fields, "equip_id");
    EXPECT_GT(sword, 0);
    const auto answered = Frames(17061);
    ASSERT_EQ(answered.size(), 1u);
    EXPECT_EQ(Field(answered[0].fields, "ret_code"), 0);
    EXPECT_EQ(Field(answered[0].fields, "strong_level"), 1);
    EXPECT_EQ(Field(answered[0].fields, "stars_limit"), 1);
    // The cap raised once, for the same sword: one step, paid in coin.
    const auto raise = Frames(17064);
    ASSERT_EQ(raise.size(), 1u) << run.output;
    EXPECT_EQ(Field(raise[0].fields, "equip_id"), sword);
    const auto raised = Frames(17065);
    ASSERT_EQ(raised.size(), 1u);
    EXPECT_EQ(Field(raised[0].fields, "ret_code"), 0);
    EXPECT_EQ(Field(raised[0].fields, "stars_limit"), 2);
    const auto money = Frames(16015);
    ASSERT_EQ(money.size(), 3u);
    // Bound coin goes first: a new role holds 6000 of it beside its 10000 coin.
    EXPECT_EQ(Field(money[0].fields, "money_type"), 3);
    EXPECT_EQ(Field(money[0].fields, "money_value"), 6000 - 500);
    EXPECT_EQ(Field(money[1].fields, "money_type"), 1);
    EXPECT_EQ(Field(money[1].fields, "money_value"), 10000 - 2000);

    // At the cap the page offered to raise it, under its caption.
    std::ifstream capIn(atCap);
    const nlohmann::json cap = nlohmann::json::parse(capIn, nullptr, false);
    ASSERT_FALSE(cap.is_discarded()) << run.output;
    bool offered = false;
    std::string caption;
    for (const auto& e : cap["objects"]) {
        const std::string path = e.value("path", "");
        if (path == kPage + "StarUp")
            offered = e.value("activeInHierarchy", false);
        if (path == kPage + "StarUp/Caption" && e.value("activeInHierarchy", false))
            caption = e.value("label", std::string());
    }
    EXPECT_TRUE(offered);
    EXPECT_EQ(caption, Language(1091920));

    std::ifstream in(dump);
    const nlohmann::json tree = nlohmann::json::parse(in, nullptr, false);
    ASSERT_FALSE(tree.is_discarded()) << run.output;
    std::map<std::string, nlohmann::json> objects;
    std::vector<std::string> cellLevels, shownTexts;
    for (const auto& e : tree["objects"]) {
        const std::string path = e.value("path", "");
        objects[path] = e;
        if (path.rfind(kPanel + "Right/Scroll/Grid/", 0) == 0 && path.size() > 6 &&
            path.compare(path.size() - 6, 6, "/Level") == 0 && e.value("activeInHierarchy", false))
            cellLevels.push_back(e.value("label", std::string()));
        if (e.value("activeInHierarchy", false))
            shownTexts.push_back(e.value("label", std::string()));
    }
    const auto label = [&](const std::string& path) {
        const auto it = objects.find(path);
        return it == objects.end() ? std::string("<none>") : it->second.value("label", std::string());
    };
    EXPECT_EQ(label(kPage + "Icon/Level"), "+1");
    EXPECT_EQ(label(kPage + "Use/Money"), "20000");
    ASSERT_FALSE(cellLevels.empty());
    EXPECT_EQ(cellLevels.front(), "+1");  // the worn sword leads the list
    // The refusal's floating text is up.
    EXPECT_NE(std::find(shownTexts.begin(), shownTexts.end(), Language(70052)), shownTexts.end())
        << run.output;

    // The revert: its question names the level's price in the purse it is paid from (row 2101:
    // 250 bound coin); the request names the worn sword, the server takes exactly that and the
    // page shows the sword back at level 0 with its first cap.
    const auto shownLabels = [](const std::filesystem::path& file) {
        std::ifstream in(file);
        const nlohmann::json page = nlohmann::json::parse(in, nullptr, false);
        std::map<std::string, std::string> out;
        if (!page.is_discarded())
            for (const auto& e : page["objects"])
                if (e.value("activeInHierarchy", false) && e.contains("label"))
                    out[e.value("path", "")] = e.value("label", std::string());
        return out;
    };
    bool priceNamed = false;
    for (const auto& [path, text] : shownLabels(asked))
        if (path.rfind(hint, 0) == 0 && text == "还原需要250绑定金币，确定还原吗？")
            priceNamed = true;
    EXPECT_TRUE(priceNamed) << "the revert's question names its price and purse";
    const auto revert = Frames(17062);
    ASSERT_EQ(revert.size(), 1u) << run.output;
    EXPECT_EQ(Field(revert[0].fields, "index"), 2);
    EXPECT_EQ(Field(revert[0].fields, "equip_id"), sword);
    const auto revertAnswer = Frames(17063);
    ASSERT_EQ(revertAnswer.size(), 1u);
    EXPECT_EQ(Field(revertAnswer[0].fields, "ret_code"), 0);
    EXPECT_EQ(Field(money[2].fields, "money_type"), 3);
    EXPECT_EQ(Field(money[2].fields, "money_value"), 6000 - 500 - 250);
    const auto after = shownLabels(reverted);
    const auto level = after.find(kPage + "Icon/Level");
    EXPECT_TRUE(level == after.end() || level->second.empty()) << "still " << level->second;
}

}  // namespace
