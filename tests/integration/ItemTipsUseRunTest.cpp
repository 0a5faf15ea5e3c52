#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "ClientProcess.h"
#include "DevServerProcess.h"

namespace {

const std::string kAnchors = "UIRootInstrance/UI Root/Camera/Anchor/Panel/";
const std::string kHpMp = kAnchors + "Anchor(Bottom)/HpMp";
const std::string kCell =
    kAnchors + "Anchor(Center)/UIBagPanel/UIBagPanel(Clone)/PackagePanel/Scroll/Grid/Box_1/PackageItem_0";
const std::string kTips = kAnchors + "Anchor(Center)/UIGoodsTips/UIGoodsTips(Clone)";
constexpr int kPotion = 50000000;

long long Int(const nlohmann::json& v) {
    if (v.is_string())
        return std::stoll(v.get<std::string>());
    return v.is_number() ? v.get<long long>() : 0;
}

// The real client enters with the new role's potions in the bag and its HP lowered by the
// server; its input script opens the bag from the HP/MP display, taps the potion's cell and the
// tips' use button. The server hears one use of the potion's cell and answers with the count and
// the HP; the client shows both and has closed the tips. While the tips were open their buttons
// read as words.
class ItemTipsUseRunTest : public ::testing::Test {
protected:
    ItemTipsUseRunTest() {
        m_log = client.dataDir().parent_path() / (client.dataDir().filename().string() + "-frames.jsonl");
        std::filesystem::remove(m_log);
    }
    ~ItemTipsUseRunTest() override {
        std::error_code ec;
        if (!HasFailure())
            std::filesystem::remove(m_log, ec);
    }
    std::vector<nlohmann::json> Frames(const std::string& dir, int id) const {
        std::vector<nlohmann::json> out;
        std::ifstream in(m_log);
        for (std::string line; std::getline(in, line);) {
            const auto j = nlohmann::json::parse(line, nullptr, false);
            if (!j.is_discarded() && j.value("dir", "") == dir && j.value("id", 0) == id)
                out.push_back(j.value("fields", nlohmann::json::object()));
        }
        return out;
    }

    ClientProcess client;
    std::filesystem::path m_log;
};

TEST_F(ItemTipsUseRunTest, PotionUsedFromItsTips_RestoresHpAndTakesOneFromTheStack) {
    DevServerProcess server({"--log", m_log.string()});
    ASSERT_GT(server.httpPort(), 0);
    const auto script = client.dataDir() / "script.txt";
    const auto dump = client.dataDir() / "ui.json";
    const auto tipsDump = client.dataDir() / "tips.json";
    {
        std::ofstream out(script);
        out << "waitfor " << kHpMp << "/Bag 60\nwait 3\n"
            << "tap " << kHpMp << "/Bag\nwaitfor " << kCell << "/Icon 10\nwait 1\n"
            << "tap " << kCell << "/Icon\nwaitfor " << kTips << "/OtherGoodsTips/Btn1 10\nwait 1\n"
            << "dump " << tipsDump.string() << "\n"
            << "tap " << kTips << "/OtherGoodsTips/Btn1\nwait 3\nquit\n";
    }
    ClientRun run;
    std::thread player([&] {
        run = client.Run({"--server-list", server.HttpBase() + "/world/worldInfo.php", "--set",
                          "getOutIpAddr=" + server.HttpBase() + "/service/getIpInfo.php?ip=myip", "--set",
                          "autoLogin=true", "--account", "tipsuse" + std::to_string(::getpid()),
                          "--input-script", script.string(), "--ui-dump", dump.string(), "--frames", "3000"},
                         180000);
    });
    const bool entered = server.WaitForCount("recv game 25007", 1, 60000) == 1;
    long long maxHp = 0;
    if (entered) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        for (const auto& f : Frames("send", 12008))
            maxHp = Int(f.value("hp_total", nlohmann::json(0)));
        // Lowered, but above the auto-drink line (80 %), so that only the tap drinks.
        if (maxHp > 40)
            server.Command("hurt " + std::to_string(maxHp * 15 / 100));
    }
    player.join();
    ASSERT_TRUE(entered) << run.output;
    ASSERT_GT(maxHp, 40) << run.output;
    EXPECT_TRUE(run.Printed("input script: tap " + kTips + "/OtherGoodsTips/Btn1")) << run.output;
    EXPECT_FALSE(run.timedOut) << run.output;
    EXPECT_EQ(run.exitCode, 0) << run.output;

    // One use: the potion's cell, one of it.
    const auto uses = Frames("recv", 16009);
    ASSERT_EQ(uses.size(), 1u) << run.output;
    EXPECT_EQ(Int(uses[0].value("index", nlohmann::json(0))), 0);
    EXPECT_EQ(Int(uses[0].value("num", nlohmann::json(0))), 1);
    EXPECT_EQ(Int(uses[0].value("item_data_id", nlohmann::json(0))), kPotion);
    long long healedTo = 0;
    for (const auto& f : Frames("send", 12010))
        if (Int(f.value("type", nlohmann::json(0))) == 6)
            healedTo = Int(f.value("value", nlohmann::json(0)));
    EXPECT_EQ(healedTo, maxHp);

    // The open tips' buttons say what they do: each shown caption is a word, not a bare text id.
    {
        std::ifstream in(tipsDump);
        const nlohmann::json tips = nlohmann::json::parse(in, nullptr, false);
        ASSERT_FALSE(tips.is_discarded()) << run.output;
        const std::regex caption(".*/Btn\\d+/Label");
        std::map<std::string, std::string> captions;
        for (const auto& e : tips["objects"]) {
            const std::string path = e.value("path", "");
            if (path.rfind(kTips, 0) == 0 && e.value("activeInHierarchy", false) &&
                std::regex_match(path, caption))
                captions[path] = e.value("label", std::string());
        }
        EXPECT_EQ(captions[kTips + "/OtherGoodsTips/Btn1/Label"], "使用");
        for (const auto& [path, text] : captions) {
            EXPECT_FALSE(text.empty()) << path;
            EXPECT_FALSE(
                std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); }))
                << path << ": " << text;
        }
    }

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
    auto shown = [&](const std::string& path) {
        const auto it = objects.find(path);
        return it != objects.end() && it->second.value("activeInHierarchy", false);
    };
    // The display shows the share of the full HP.
    EXPECT_EQ(label(kHpMp + "/hpValue"), std::to_string(healedTo * 100 / maxHp) + "%");
    EXPECT_EQ(label(kCell + "/Num"), "19");
    EXPECT_FALSE(shown(kTips));
}

}  // namespace
