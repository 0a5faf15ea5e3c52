#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "ClientProcess.h"
#include "DevServerProcess.h"
#include "ScriptedRoad.h"
#include "WalkJudge.h"

// The revive window's prices are those the server takes: a newcomer killed four times in town pays
// in place, then a forced revive, then goes back to town for free, and reads after each death the
// prices its next choice will cost.
namespace revive_road {

namespace fs = std::filesystem;
using walk::kLoginNoticesGone;
using walk::Root;

// The ingots each 16015 the server sent told the role it holds now.
std::vector<long long> IngotsTold(const fs::path& log) {
    std::vector<long long> out;
    std::ifstream in(log);
    for (std::string line; std::getline(in, line);) {
        const auto j = nlohmann::json::parse(line, nullptr, false);
        if (j.is_discarded() || j.value("dir", "") != "send" || j.value("id", 0) != 16015)
            continue;
        const auto& f = j["fields"];
        if (f.value("money_type", 0) == 2)
            out.push_back(f.value("money_value", 0LL));
    }
    return out;
}

TEST(ReviveRoadTest, EachChoice_TakesThePriceTheWindowShowed_AndTheNextPricesRise) {
    const fs::path log =
        fs::temp_directory_path() / ("revive-frames-" + std::to_string(::getpid()) + ".jsonl");
    fs::remove(log);
    DevServerProcess server({"--log", log.string()});
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    const fs::path dir = road.client.dataDir();
    const std::string revive = Root("UIReviveHint");
    const char* choices[] = {"Left", "Right", "Center"};
    std::ostringstream s;
    s << "waitfor " << kUiAnchors << "Anchor(Bottom)/HpMp/back 120\n" << kLoginNoticesGone;
    for (int i = 0; i < 4; ++i) {
        s << "dump " << (dir / ("alive" + std::to_string(i) + ".json")).string() << "\nwaitfor " << revive
          << "Left 60\nwait 2\ndump " << (dir / ("dead" + std::to_string(i) + ".json")).string() << "\n";
        if (i < 3)
            s << "tap " << revive << choices[i] << " 10\nwaitgone " << revive << "Left 20\nwait 5\n";
    }
    s << "quit\n";
    std::atomic<bool> ended = false;
    std::thread killer([&] {
        for (int i = 0; i < 4; ++i)
            if (AwaitFile(dir / ("alive" + std::to_string(i) + ".json"), ended))
                server.Command("hurt 100000000");
    });
    const ClientRun run = road.Run("revive", s.str(), 6000, 240000);
    ended = true;
    killer.join();
    ASSERT_TRUE(PlayedThrough(run));

    struct Prices {
        std::string inPlace, forced;
    };
    // Fresh; after one in place; after a forced one too; after the town, fresh again.
    const Prices expected[] = {{"100", "200"}, {"200", "200"}, {"200", "400"}, {"100", "200"}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE("death " + std::to_string(i + 1));
        const DumpTree page = road.Page("dead" + std::to_string(i) + ".json");
        ASSERT_FALSE(page.tree.is_discarded());
        EXPECT_EQ(page.Text(revive + "Left/Label"), "原地复活");
        EXPECT_EQ(page.Text(revive + "Left/PriceWord"), "元宝");
        EXPECT_EQ(page.Text(revive + "Left/Price"), expected[i].inPlace);
        EXPECT_EQ(page.Text(revive + "Right/Price"), expected[i].forced);
    }
    // A newcomer's 1000 ingots: 100 in place, 200 forced, nothing for the town.
    EXPECT_EQ(IngotsTold(log), (std::vector<long long>{900, 700}));
}

}  // namespace revive_road
