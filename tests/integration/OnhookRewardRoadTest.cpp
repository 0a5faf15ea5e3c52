/*
 * Plays one account twice against the same server process, so that what the first visit leaves
 * behind is there for the second. The first visit enters the world and is put on hook; the second
 * dumps the reward window, collects and dumps it again. The server's frame log then gives the
 * balances on either side of the collect request, and their differences must equal the labels read
 * from the first dump. Nothing is compared until both visits are over.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "ClientProcess.h"
#include "DevServerProcess.h"
#include "ScriptedRoad.h"
#include "WalkJudge.h"

// A VIP 1 role logs out on hook and comes back an hour later: the on-hook reward greets it with
// its earnings (coins, experience and each skill's proficiency, raised by its VIP row; the
// experience doubled by a book used from the window's list), and 领取收益 pays exactly the
// figures of those cells and turns the page back to 开始挂机.
namespace onhook_reward {

namespace fs = std::filesystem;
using walk::Root;

// Reads a figure written either as a JSON number or as a quoted one. Null, booleans, arrays and
// objects give 0, while a string that does not begin with a number makes std::stoll throw.
long long Int(const nlohmann::json& v) {
    if (v.is_string())
        return std::stoll(v.get<std::string>());
    return v.is_number() ? v.get<long long>() : 0;
}

// The log holds one JSON object per line. A line that does not parse is dropped instead of failing
// the test, and a log that cannot be opened gives an empty list.
std::vector<nlohmann::json> Frames(const fs::path& log) {
    std::vector<nlohmann::json> out;
    std::ifstream in(log);
    for (std::string line; std::getline(in, line);) {
        auto j = nlohmann::json::parse(line, nullptr, false);
        if (!j.is_discarded())
            out.push_back(std::move(j));
    }
    return out;
}

// The name becomes part of both the account and the test's name, so it must be unique among the
// rows and use only letters, digits and underscores.
struct Visit {
    const char* name;
    bool book;  // a double-experience book from the bag used on the window's book list first
};

class OnhookRewardRoadTest : public ::testing::TestWithParam<Visit> {};

TEST_P(OnhookRewardRoadTest, EarningsCollectedFromTheWindow_PayWhatItsCellsRead) {
    const Visit& visit = GetParam();
    ClientProcess client;
    const fs::path dir = client.dataDir();
    const fs::path log = dir.parent_path() / (dir.filename().string() + "-frames.jsonl");
    // Frames left by an earlier run under the same name must not be counted as this one's.
    fs::remove(log);
    std::vector<std::string> options{"--log", log.string(), "--start-level", "40", "--start-vip", "1"};
    if (visit.book)
        options.insert(options.end(), {"--start-items", "54000003,1"});
    DevServerProcess server(options);
    ASSERT_GT(server.httpPort(), 0);
    // Fixed once and captured by args, so both visits log in as the same role; the visit's name
    // and the process id keep it apart from other runs.
    const std::string account = std::string("onhook") + visit.name + std::to_string(::getpid());
    auto args = [&](const fs::path& script) {
        return std::vector<std::string>{
            "--server-list",  server.HttpBase() + "/world/worldInfo.php",
            "--set",          "getOutIpAddr=" + server.HttpBase() + "/service/getIpInfo.php?ip=myip",
            "--set",          "autoLogin=true",
            "--set",          "autoFight=false",
            "--account",      account,
            "--input-script", script.string(),
            "--frames",       "4000"};
    };

    // The first visit: in the world, then on hook an hour before the role logs out.
    std::ofstream(dir / "first.txt") << "waitfor " << kUiAnchors
                                     << "Anchor(Bottom)/HpMp/back 90\nsettle 6\nquit\n";
    ClientRun first;
    // The client runs on its own thread because the server has to be commanded while the role is
    // still in the world. The thread writes first, which is therefore not read before the join.
    std::thread player([&] { first = client.Run(args(dir / "first.txt"), 180000); });
    // Outcomes are kept in flags and asserted only after the join: an ASSERT returning early would
    // destroy a joinable std::thread, which ends the whole process.
    const bool entered = server.WaitForCount("recv game 25007", 1, 90000) == 1;
    bool away = false;
    if (entered) {
        std::this_thread::sleep_for(std::chrono::seconds(2));
        // 3600 seconds stand for the hour away, so the test need not wait for it.
        server.Command("onhook-away 3600");
        away = !server.WaitFor("ok onhook-away", 5000).empty();
    }
    player.join();
    ASSERT_TRUE(entered) << OutputTail(first);
    ASSERT_TRUE(away) << OutputTail(first);
    ASSERT_TRUE(PlayedThrough(first));

    const std::string onhook = Root("UIOnhookReward");
    std::ostringstream script;
    const std::string books = onhook + "UIExpBookList/",
                      use = books + "List/Grid/ItemNode(Clone)/QuickUseButton";
    script << "waitfor " << onhook << "PanelFrame/BtnClose 90\nwait 2\n";
    // The book is used before the first dump, so the cells read there already count it.
    if (visit.book)
        script << "tap " << onhook << "AdditionInfos/EXpEarnings/ExpButton 10\nwaitfor " << use
               << " 10\nwait 1\ntap " << use << " 10\nanswered 5\nwait 2\n";
    // The cells are dumped before the collect tap, as they are the figures the payment is held
    // against.
    script << "dump " << (dir / "earned.json").string() << "\ntap " << onhook
           << "Button 10\nanswered 5\nwait 1\ndump " << (dir / "collected.json").string() << "\nquit\n";
    std::ofstream(dir / "second.txt") << script.str();
    const ClientRun second = client.Run(args(dir / "second.txt"), 180000);
    ASSERT_TRUE(PlayedThrough(second));

    // What the cells read: each skill's proficiency by its icon, the experience and the coins.
    std::map<std::string, std::string> cells;
    {
        std::ifstream in(dir / "earned.json");
        const nlohmann::json tree = nlohmann::json::parse(in, nullptr, false);
        ASSERT_FALSE(tree.is_discarded()) << OutputTail(second);
        // Relies on the dump listing a cell's icon before its number: the last sprite seen names
        // the next label. An icon money_coin followed by a Num label fills cells["money_coin"].
        std::string icon;
        for (const auto& e : tree["objects"]) {
            const std::string path = e.value("path", "");
            if (path.rfind(onhook + "AdditionInfos/EarningsGrid/", 0) != 0 ||
                !e.value("activeInHierarchy", false))
                continue;
            // The length test comes first because a shorter path would wrap the unsigned
            // subtraction and make substr throw.
            if (path.size() > 5 && path.substr(path.size() - 5) == "/icon")
                icon = e.value("sprite", "");
            else if (path.size() > 4 && path.substr(path.size() - 4) == "/Num")
                cells[icon] = e.value("label", "");
        }
    }
    // Checked with count, since operator[] further down would quietly add an empty cell for a
    // missing icon.
    ASSERT_TRUE(cells.count("money_coin") && cells.count("item_expball")) << "the page shows no earnings";
    if (visit.book) {
        std::ifstream in(dir / "earned.json");
        const DumpTree page{nlohmann::json::parse(in, nullptr, false)};
        EXPECT_EQ(page.Text(onhook + "AdditionInfos/EXpEarnings/ManyTimesLabel"), "双倍经验书")
            << "the book's buff is not on the role";
        // This figure belongs to the set-up above (level 40, VIP 1, 3600 seconds, one book) and
        // may need to change with it.
        EXPECT_EQ(cells["item_expball"], "2640") << "the experience cell counts the book";
    }

    const std::vector<nlohmann::json> frames = Frames(log);
    // The time of the collect request splits the log into before and after. If several were
    // logged, the last one counts; 0 means none was found.
    long long collectMs = 0;
    for (const auto& j : frames)
        if (j.value("dir", "") == "recv" && j.value("id", 0) == 32105)
            collectMs = j.value("ms", 0LL);
    ASSERT_NE(collectMs, 0) << "领取收益 sent nothing";
    // -1 marks a balance not seen yet, because 0 is a possible one.
    long long coinsBefore = -1, coinsAfter = -1, expBefore = -1, expAfter = -1;
    std::map<std::string, long long> skillBefore, skillAfter;
    // Later frames overwrite earlier ones, so each "before" ends as the last value sent ahead of
    // the collect, whichever visit it came from. The pushes carry totals, not gains: 100 before
    // and 340 after mean 240 paid.
    for (const auto& j : frames) {
        if (j.value("dir", "") != "send")
            continue;
        // A push logged in the same millisecond as the request counts as its result.
        const bool after = j.value("ms", 0LL) >= collectMs;
        const auto f = j.value("fields", nlohmann::json::object());
        switch (j.value("id", 0)) {
            case 12008:  // the entry's property: the purses and the experience held
                coinsBefore = Int(f.value("bind_coin", nlohmann::json(0)));
                expBefore = Int(f.value("exp", nlohmann::json(0)));
                break;
            case 16015:
                // Type 3 is the same purse that the entry's property calls bind_coin; pushes for
                // other purses are ignored.
                if (Int(f.value("money_type", nlohmann::json(0))) == 3)
                    (after ? coinsAfter : coinsBefore) = Int(f.value("money_value", nlohmann::json(0)));
                break;
            case 12010:
                if (Int(f.value("type", nlohmann::json(0))) == 5)
                    (after ? expAfter : expBefore) = Int(f.value("value", nlohmann::json(0)));
                break;
            case 12034:  // the skills' proficiency
                // Dropping the last digit of the id gives the icon's name, so an id of 10011 is
                // filed under skill_1001, the key the cells use. A push changes only the skills it
                // lists.
                for (const auto& info : f.value("skill_info", nlohmann::json::array()))
                    (after ? skillAfter
                           : skillBefore)["skill_" + std::to_string(Int(info["skill_id"]) / 10)] =
                        Int(info.value("proficiency", nlohmann::json(0)));
                break;
            default:
                break;
        }
    }
    ASSERT_GE(coinsBefore, 0);
    ASSERT_GE(expBefore, 0);
    // Compared as text, so the cell must read as plain digits. Had no push followed the collect,
    // coinsAfter would still be -1 and the difference negative, which matches no gain.
    EXPECT_EQ(std::to_string(coinsAfter - coinsBefore), cells["money_coin"]) << "coins paid against the cell";
    EXPECT_EQ(std::to_string(expAfter - expBefore), cells["item_expball"])
        << "experience paid against the cell";
    // Counts the skill cells really compared; without it the loop would pass when every cell was
    // skipped.
    int trained = 0;
    for (const auto& [icon, reads] : cells) {
        // Cells that are not a skill's, or whose label does not start with a digit, name no gain
        // to compare.
        if (icon.rfind("skill_", 0) != 0 || reads.empty() || reads[0] < '0' || reads[0] > '9')
            continue;
        ++trained;
        // A skill missing from either map reads as 0, so one first listed after the collect is
        // measured from nothing.
        EXPECT_EQ(std::to_string(skillAfter[icon] - skillBefore[icon]), reads) << icon << "'s proficiency";
    }
    EXPECT_GT(trained, 0) << "no skill cell names a gain";

    std::ifstream in(dir / "collected.json");
    const DumpTree page{nlohmann::json::parse(in, nullptr, false)};
    ASSERT_FALSE(page.tree.is_discarded());
    // This is the button that was tapped to collect; its changed label shows that the page has
    // moved on.
    EXPECT_EQ(page.Text(onhook + "Button/Label"), "开始挂机") << "the page still offers the earnings";
}

INSTANTIATE_TEST_SUITE_P(Visits, OnhookRewardRoadTest,
                         ::testing::Values(Visit{"plain", false}, Visit{"book", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace onhook_reward
