#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "FrameLogFile.h"
#include "ScriptedRoad.h"
#include "protocol/MessageId.h"

namespace copy_entries_road {

namespace P = ProtoNetWorkMessage;
constexpr int kPreEnter = static_cast<int>(P::GameCode::cmd_c2gs_pre_enter_copy_map);
constexpr int kPreEntered = static_cast<int>(P::GameCode::cmd_gs2c_pre_enter_copy_map);
// The treasure hunt's first copy (three free entries a day) and the gold copy (two), by their maps.
constexpr int kHuntCopy = 5201, kHuntMap = 2008, kGoldMap = 2014;

const std::string kWindow = kUiAnchors + "Anchor(Center)/UINpcFunc/UINpcFunc(Clone)/";
const std::string kLeave = kUiAnchors + "Anchor(TopLeft)/CopyMapInfo/Tween/Info/LeaveBtn";
const std::string kHint = kUiAnchors + "Anchor(Center)/UICommonHint/UICommonHint(Clone)/";
const std::string kHunt = kUiAnchors + "Anchor(TopRight)/TopRightButtons/Panel/Grid/DaBao";

// A copy entered by `enter` (the lines that end with its arrival asked for), then left by its
// panel's 离开 and the prompt's consent, back in the town.
std::string EnterAndLeave(const std::string& enter) {
    return enter + "waitfor " + kLeave + " 90\nwait 2\ntap " + kLeave + " 10\nwaitfor " + kHint +
           "Right 10\nwait 1\ntap " + kHint + "Right 10\nwaitgone " + kLeave + " 60\nwait 3\n";
}

// The material envoy's page with the gold copy's detail open.
std::string GoldCopyDetail(const std::string& envoy) {
    return "tapunit " + envoy + " 30\ntapunit " + envoy + " 5\nwaitfor " + kWindow +
           "Mat/Close 30\nwait 1\ntap " + kWindow + "Mat/Buttons/Button0 10\nwaitfor " + kWindow +
           "Detail/Title 10\nwait 1\n";
}

// How many times the run printed `text`.
int Count(const ClientRun& run, const std::string& text) {
    int n = 0;
    for (std::size_t at = run.output.find(text); at != std::string::npos; at = run.output.find(text, at + 1))
        ++n;
    return n;
}

// A page dumped as `name`.json in `dir` and pictured into WALK_PICTURES (or `dir`).
std::string Shot(const std::filesystem::path& dir, const std::string& name, const std::string& size) {
    const char* keep = std::getenv("WALK_PICTURES");
    const std::filesystem::path pictures = keep ? std::filesystem::path(keep) : dir;
    return "dump " + (dir / (name + ".json")).string() + "\npicture " +
           (pictures / ("copy-entries-" + name + "-" + size + ".png")).string() + "\n";
}

// A new role spends the day's entries of two copies as a player would, each entered from its page
// and left by its panel. The gold copy's two spent, its page reads 0 left, in red, offers to buy
// instead of entering, and its finish at once says the day's entries are spent. The treasure hunt's three
// spent, its page's 进入 asks a fourth time: the server refuses it, a floating line says why, and the role
// stays in the town. At both screens.
TEST(CopyEntriesRoadTest, TheDaysEntriesSpent_ThePageReadsNone_AndAFurtherEntryIsRefusedWithItsLine) {
    const std::string envoy = NpcName(109601);
    ASSERT_EQ(envoy, "材料使者");
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{2340, 1080}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        ClientProcess probe;
        FrameLogFile log(probe.dataDir());
        DevServerProcess server(log.ServerArgs());
        ASSERT_GT(server.httpPort(), 0);
        ScriptedRoad road{server, {}};
        const auto dir = road.client.dataDir();
        const std::string size = std::to_string(width);
        const std::string enterGold = GoldCopyDetail(envoy) + "tap " + kWindow + "Detail/Enter 10\n";
        const std::string enterHunt = "tap " + kHunt + " 30\nwaitfor " + kWindow +
                                      "Text/Enter 30\nwait 1\ntap " + kWindow + "Text/Enter 10\n";
        std::ostringstream script;
        script << "waitfor " << kUiAnchors << "Anchor(Bottom)/HpMp/back 120\nwait 3\n";
        for (int i = 0; i < 2; ++i)
            script << EnterAndLeave(enterGold);
        // Its 一键完成, with nothing left to finish or buy, says so.
        script << GoldCopyDetail(envoy) << Shot(dir, "gold", size) << "tap " << kWindow
               << "Detail/OneKey 10\n"
               << "waittext 今日次数已用完 10\nwait 1\n"
               << "tap " << kWindow << "Mat/Close 10\n"
               << "waitgone " << kWindow << "Mat/Close 10\nwait 1\n";
        for (int i = 0; i < 3; ++i)
            script << EnterAndLeave(enterHunt);
        script << enterHunt << "waittext 今日进入次数已用完 10\n"
               << Shot(dir, "refused", size) << "wait 3\nquit\n";
        const ClientRun run =
            road.RunAt("spender", script.str(), 60000, 400000, width, height,
                       {"--set", "autoFight=false", "--screenshot", (dir / "end.png").string()});
        ASSERT_TRUE(PlayedThrough(run));

        // The gold copy's page, its two entries spent.
        const DumpTree gold = road.Page("gold.json");
        EXPECT_EQ(gold.Text(kWindow + "Detail/Title"), "金币副本");
        EXPECT_EQ(gold.Text(kWindow + "Mat/Buttons/Button0/Count"), "今日可购买:[ff0000]0[-]次")
            << "none left, and VIP 0 buys none";
        const std::string info = gold.Text(kWindow + "Detail/Info");
        EXPECT_EQ(info.rfind("剩余次数:[ff0000]0/2[-]\n", 0), 0u) << info;
        EXPECT_FALSE(gold.Shown(kWindow + "Detail/Enter")) << "no entry left to enter with";
        EXPECT_TRUE(gold.Shown(kWindow + "Detail/Buy"));

        // The fourth treasure-hunt entry: refused, told, and the role still in the town.
        const DumpTree refused = road.Page("refused.json");
        EXPECT_FALSE(refused.Shown(kLeave)) << "no copy panel: the role stays where it was";
        int huntAsked = 0;
        for (const auto& asked : log.Of("recv", kPreEnter))
            huntAsked += asked.value("copy_id", 0) == kHuntCopy;
        EXPECT_EQ(huntAsked, 4);
        std::vector<int> rets;
        for (const auto& answer : log.Of("send", kPreEntered))
            if (answer.value("copy_id", 0) == kHuntCopy)
                rets.push_back(answer.value("ret", 0));
        EXPECT_EQ(rets, (std::vector<int>{1, 1, 1, 6})) << "three granted, the fourth refused";
        EXPECT_EQ(Count(run, "arrived on map " + std::to_string(kHuntMap)), 3) << OutputTail(run);
        EXPECT_EQ(Count(run, "arrived on map " + std::to_string(kGoldMap)), 2) << OutputTail(run);
    }
}

// A VIP-1 role holding the gold copy's talisman (eleven, one given beside its own) and 60 元宝
// spends the copy's two free entries: the list and the page count the one entry it may buy, and the
// 一键完成 panel names the talisman, its count, where it is got and the entry's price, each line
// clear of the others. It asks the finish with the double reward: it confirms the entry (20 元宝)
// and the double (50 元宝), more than it holds together. The server refuses it before charging
// either: the page floats 元宝不足, and the copy still reads none left and none bought.
TEST(CopyEntriesRoadTest, AFinishAtOnceItCannotPayWhole_IsRefusedAndChargesNothing) {
    constexpr int kOneKey = static_cast<int>(P::GameCode::cmd_c2gs_onekey_finish_single_copy);
    constexpr int kOneKeyAnswer = static_cast<int>(P::GameCode::cmd_gs2c_onekey_finish_single_copy);
    constexpr int kCounts = static_cast<int>(P::GameCode::cmd_gs2c_updat_player_copy_cd_info);
    constexpr int kIngots = 60;
    const std::string envoy = NpcName(109601);
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{2340, 1080}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        ClientProcess probe;
        FrameLogFile log(probe.dataDir());
        std::vector<std::string> args = log.ServerArgs();
        for (const std::string& a :
             {std::string("--start-vip"), std::string("1"), std::string("--start-ingots"),
              std::to_string(kIngots), std::string("--start-items"), std::string("4040001,1")})
            args.push_back(a);
        DevServerProcess server(args);
        ASSERT_GT(server.httpPort(), 0);
        ScriptedRoad road{server, {}};
        const auto dir = road.client.dataDir();
        const std::string size = std::to_string(width);
        const std::string enterGold = GoldCopyDetail(envoy) + "tap " + kWindow + "Detail/Enter 10\n";
        std::ostringstream script;
        script << "waitfor " << kUiAnchors << "Anchor(Bottom)/HpMp/back 120\nwait 3\n";
        for (int i = 0; i < 2; ++i)
            script << EnterAndLeave(enterGold);
        // 一键完成, the double reward: the entry's price confirmed, then the double's.
        script << GoldCopyDetail(envoy) << Shot(dir, "bought-none", size) << "tap " << kWindow
               << "Detail/OneKey 10\n"
               << "waitfor " << kWindow << "Detail/OneKeyPanel/Double 10\nwait 1\n"
               << Shot(dir, "one-key", size) << "tap " << kWindow << "Detail/OneKeyPanel/Double 10\n"
               << "waitfor " << kHint << "Right 10\nwait 1\n"
               << Shot(dir, "entry-price", size) << "tap " << kHint << "Right 10\nwait 1\n"
               << "waitfor " << kHint << "Right 10\nwait 1\n"
               << Shot(dir, "double-price", size) << "tap " << kHint << "Right 10\n"
               << "waittext 元宝不足 10\nanswered 1\n"
               << Shot(dir, "short", size) << "wait 1\nquit\n";
        const ClientRun run =
            road.RunAt("shortone", script.str(), 60000, 400000, width, height,
                       {"--set", "autoFight=false", "--screenshot", (dir / "end.png").string()});
        ASSERT_TRUE(PlayedThrough(run)) << OutputTail(run);

        // The free entries spent, the list counts the one VIP 1 may buy as one to buy, as the
        // page's purchase line does.
        const DumpTree none = road.Page("bought-none.json");
        EXPECT_EQ(none.Text(kWindow + "Mat/Buttons/Button0/Count"), "今日可购买:[00ff00]1[-]次");
        const std::string left = none.Text(kWindow + "Detail/Info");
        EXPECT_EQ(left.rfind("剩余次数:[ff0000]0/2[-]\n", 0), 0u) << left;
        EXPECT_TRUE(left.ends_with("\nVIP可购买:[00ff00]1/1[-]")) << left;
        EXPECT_NE(left.find("\n进入需要金创药:"), std::string::npos) << left;
        // The finish at once names the talisman it takes, its count and where it is got, and the
        // price of the entry it must buy: each on its own line, nothing drawn over another.
        const DumpTree oneKey = road.Page("one-key.json");
        const std::string panel = kWindow + "Detail/OneKeyPanel/";
        EXPECT_EQ(oneKey.Text(panel + "FuZi"), "一键完成需要猎魂符:[00ff00]11[-]/1");
        EXPECT_EQ(oneKey.Text(panel + "FuZiLink"), "获取猎魂符");
        EXPECT_EQ(oneKey.Text(kWindow + "Detail/BuyCost"), "购买一次需20元宝");
        std::vector<std::pair<std::string, std::array<float, 4>>> labels;
        for (const auto& e : oneKey.tree["objects"]) {
            const std::string path = e.value("path", "");
            if (path.starts_with(kWindow + "Detail/") && e.contains("label") &&
                !e.value("label", std::string()).empty())
                if (const auto rect = ShownRect(oneKey.tree, path))
                    labels.emplace_back(path, *rect);
        }
        EXPECT_GE(labels.size(), 8u);
        for (std::size_t a = 0; a < labels.size(); ++a)
            for (std::size_t b = a + 1; b < labels.size(); ++b)
                EXPECT_FALSE(RectsMeet(labels[a].second, labels[b].second))
                    << labels[a].first << " over " << labels[b].first;

        // The double's confirmation says what it takes: the talisman and the 元宝.
        const DumpTree doublePrice = road.Page("double-price.json");
        EXPECT_TRUE(std::any_of(
            doublePrice.tree["objects"].begin(), doublePrice.tree["objects"].end(), [](const auto& e) {
                return e.value("activeInHierarchy", false) &&
                       e.value("label", std::string()) == "[00ff00]需要1个猎魂符，花费50元宝[-]";
            }));

        // One request, refused for the 元宝 (2), and after it no entry bought or spent.
        const auto frames = log.Frames();
        const auto asked = std::find_if(frames.begin(), frames.end(), [](const FrameLogFile::Frame& f) {
            return f.dir == "recv" && f.id == kOneKey;
        });
        ASSERT_NE(asked, frames.end()) << OutputTail(run);
        EXPECT_EQ(asked->fields.value("type", 0), 2);
        int counts = 0, answers = 0;
        for (auto f = asked; f != frames.end(); ++f) {
            if (f->dir != "send")
                continue;
            counts += f->id == kCounts;
            if (f->id == kOneKeyAnswer) {
                ++answers;
                EXPECT_EQ(f->fields.value("code", 0), 2) << "refused for the 元宝";
            }
        }
        EXPECT_EQ(answers, 1);
        EXPECT_EQ(counts, 0) << "no entry bought or spent by the refused finish";
        // The page, the refusal floating over it, reads the copy as it was.
        const DumpTree after = road.Page("short.json");
        EXPECT_TRUE(std::any_of(after.tree["objects"].begin(), after.tree["objects"].end(),
                                [](const auto& e) {
                                    return e.value("activeInHierarchy", false) &&
                                           e.value("label", std::string()) == "元宝不足";
                                }))
            << "the refusal says why";
        const std::string info = after.Text(kWindow + "Detail/Info");
        EXPECT_EQ(info.rfind("剩余次数:[ff0000]0/2[-]\n", 0), 0u) << info;
        log.Finish(HasFailure());
    }
}

// A new role holding the gold copy's talisman finishes the copy at once with the double reward, on a
// free entry: it confirms the double's 50 元宝, and the server takes the talisman, the entry and the
// 元宝 and pays twice what the page's 奖励预览 shows (50,000 coin, as the bound coin its purse holds,
// and 5 金创药): the page counts one entry left and floats what was taken and given. At both screens.
TEST(CopyEntriesRoadTest, AFinishAtOnceWithTheDouble_PaysTwiceThePreview_AndTakesItsPrice) {
    constexpr int kOneKeyAnswer = static_cast<int>(P::GameCode::cmd_gs2c_onekey_finish_single_copy);
    constexpr int kMoney = static_cast<int>(P::GameCode::cmd_gs2c_money_changed);
    constexpr int kItemCount = static_cast<int>(P::GameCode::cmd_gs2c_item_change);
    constexpr int kIngots = 2, kBindCoins = 3;
    const std::string envoy = NpcName(109601);
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{2340, 1080}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        ClientProcess probe;
        FrameLogFile log(probe.dataDir());
        std::vector<std::string> args = log.ServerArgs();
        args.insert(args.end(), {"--start-items", "4040001,1"});
        DevServerProcess server(args);
        ASSERT_GT(server.httpPort(), 0);
        ScriptedRoad road{server, {}};
        const auto dir = road.client.dataDir();
        const std::string size = std::to_string(width);
        std::ostringstream script;
        script << "waitfor " << kUiAnchors << "Anchor(Bottom)/HpMp/back 120\nwait 3\n"
               << GoldCopyDetail(envoy) << Shot(dir, "preview", size) << "tap " << kWindow
               << "Detail/OneKey 10\n"
               << "waitfor " << kWindow << "Detail/OneKeyPanel/Double 10\nwait 1\n"
               << "tap " << kWindow << "Detail/OneKeyPanel/Double 10\n"
               << "waitfor " << kHint << "Right 10\nwait 1\n"
               << "tap " << kHint << "Right 10\n"
               << "waittext 获得绑定金币10万 10\nwait 1\n"
               << Shot(dir, "paid", size) << "quit\n";
        const ClientRun run =
            road.RunAt("doubler", script.str(), 60000, 400000, width, height,
                       {"--set", "autoFight=false", "--screenshot", (dir / "end.png").string()});
        ASSERT_TRUE(PlayedThrough(run)) << OutputTail(run);

        const DumpTree preview = road.Page("preview.json");
        EXPECT_EQ(preview.Text(kWindow + "Detail/Rewards/Reward0/Count"), "5万");
        EXPECT_EQ(preview.Text(kWindow + "Detail/Rewards/Reward1/Count"), "5");
        EXPECT_EQ(preview.Text(kWindow + "Detail/Rewards/Reward1/Name"), "[e2e2e2]金创药[-]");

        const auto answers = log.Of("send", kOneKeyAnswer);
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_EQ(answers[0].value("code", 0), 1) << "finished";
        std::map<int, long long> money;
        for (const auto& m : log.Of("send", kMoney))
            if (m.value("change_reason", 0) == 13065)
                money[m.value("money_type", 0)] = FrameLogFile::Int(m, "money_value");
        EXPECT_EQ(money[kIngots], 1000 - 50) << "the double's 元宝";
        // A new role holds the 6000 bound coin its first tasks paid, then twice the preview's coin.
        EXPECT_EQ(money[kBindCoins] % 100000, 6000) << money[kBindCoins];
        EXPECT_GE(money[kBindCoins], 100000);
        // The talisman's stack (eleven) loses one, the potions' (twenty) gain ten.
        std::vector<long long> counts;
        for (const auto& c : log.Of("send", kItemCount))
            for (const auto& change : c.value("changes", nlohmann::json::array()))
                counts.push_back(change.value("value", 0LL));
        EXPECT_NE(std::find(counts.begin(), counts.end(), 10), counts.end()) << "the talisman, 11 to 10";
        EXPECT_NE(std::find(counts.begin(), counts.end(), 30), counts.end()) << "the potions, 20 to 30";
        const DumpTree paid = road.Page("paid.json");
        const std::string info = paid.Text(kWindow + "Detail/Info");
        EXPECT_EQ(info.rfind("剩余次数:[00ff00]1/2[-]\n", 0), 0u) << info;
        for (const char* said : {"消耗元宝50", "获得绑定金币10万"})
            EXPECT_TRUE(std::any_of(paid.tree["objects"].begin(), paid.tree["objects"].end(),
                                    [said](const auto& e) {
                                        return e.value("activeInHierarchy", false) &&
                                               e.value("label", std::string()) == said;
                                    }))
                << said;
        log.Finish(HasFailure());
    }
}

// At VIP 0 a copy's entries cannot be bought (the copy rows give VIP 0 none): a new role spends the
// gold copy's two free entries, and the page's 购买 says why it buys nothing, offering to raise the VIP
// level; the offer taken opens the VIP page. Nothing is asked of the server. At both screens.
TEST(CopyEntriesRoadTest, AtVipZero_BuyingAnEntry_SaysWhyAndOffersTheVipPage) {
    constexpr int kBuy = static_cast<int>(P::GameCode::cmd_c2gs_buy_copy_map_cd);
    const std::string envoy = NpcName(109601);
    const std::string vip = kUiAnchors + "Anchor(Center)/UIVipPrepaid/UIVipPrepaid(Clone)";
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{2340, 1080}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        ClientProcess probe;
        FrameLogFile log(probe.dataDir());
        DevServerProcess server(log.ServerArgs());
        ASSERT_GT(server.httpPort(), 0);
        ScriptedRoad road{server, {}};
        const auto dir = road.client.dataDir();
        const std::string size = std::to_string(width);
        const std::string enterGold = GoldCopyDetail(envoy) + "tap " + kWindow + "Detail/Enter 10\n";
        std::ostringstream script;
        script << "waitfor " << kUiAnchors << "Anchor(Bottom)/HpMp/back 120\nwait 3\n";
        for (int i = 0; i < 2; ++i)
            script << EnterAndLeave(enterGold);
        script << GoldCopyDetail(envoy) << Shot(dir, "vip0-page", size) << "tap " << kWindow
               << "Detail/Buy 10\nwaitfor " << kHint << "Right 10\nwait 1\n"
               << Shot(dir, "vip0-refused", size) << "tap " << kHint << "Right 10\nwaitfor " << vip
               << " 10\nwait 1\n"
               << Shot(dir, "vip0-vip", size) << "quit\n";
        const ClientRun run =
            road.RunAt("vipzero", script.str(), 60000, 400000, width, height,
                       {"--set", "autoFight=false", "--screenshot", (dir / "end.png").string()});
        ASSERT_TRUE(PlayedThrough(run)) << OutputTail(run);

        const DumpTree page = road.Page("vip0-page.json");
        const std::string info = page.Text(kWindow + "Detail/Info");
        EXPECT_NE(info.find("VIP可购买:"), std::string::npos) << info;
        EXPECT_TRUE(page.Shown(kWindow + "Detail/Buy"));
        const DumpTree refused = road.Page("vip0-refused.json");
        EXPECT_EQ(refused.Text(kHint + "Text"), "VIP等级不足，是否提升VIP等级？");
        EXPECT_EQ(refused.Text(kHint + "Left/Label"), "取消");
        EXPECT_EQ(refused.Text(kHint + "Right/Label"), "提升VIP");
        EXPECT_TRUE(road.Page("vip0-vip.json").Shown(vip)) << "the offer leads to the VIP page";
        // The refusal is the page's own: no purchase and no third entry asked for.
        EXPECT_TRUE(log.Of("recv", kBuy).empty());
        EXPECT_EQ(log.Of("recv", kPreEnter).size(), 2u);
        log.Finish(HasFailure());
    }
}

// A level-40 role enters both treasure-hunt copies from their page, each through its real entry,
// and lets the copy's own auto fight (begun at the arrival) play: in each it strikes the copy's
// monsters from where it arrived, for auto fight strikes only what it sees.
TEST(CopyEntriesRoadTest, InEachTreasureHuntCopy_AutoFightStrikesItsMonstersFromTheEntry) {
    constexpr int kCast = static_cast<int>(P::GameCode::cmd_c2gs_use_skill);
    constexpr int kPreLeave = static_cast<int>(P::GameCode::cmd_c2gs_pre_leave_copy_map);
    constexpr std::array<std::pair<int, int>, 2> kCopies{{{kHuntCopy, kHuntMap}, {5202, 2009}}};
    ClientProcess probe;
    FrameLogFile log(probe.dataDir());
    std::vector<std::string> args = log.ServerArgs();
    args.insert(args.end(), {"--start-level", "40"});
    DevServerProcess server(args);
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    const auto dir = road.client.dataDir();
    std::ostringstream script;
    script << "waitfor " << kUiAnchors << "Anchor(Bottom)/HpMp/back 120\nwait 3\n";
    for (std::size_t i = 0; i < kCopies.size(); ++i)
        script << "tap " << kHunt << " 30\nwaitfor " << kWindow << "Text/Enter 30\nwait 1\ntap " << kWindow
               << "Text/Toggles/" << i << " 10\nwait 1\ntap " << kWindow << "Text/Enter 10\nwaitfor "
               << kLeave << " 90\nwait 15\n"
               << Shot(dir, "hunt" + std::to_string(i), "1280") << "tap " << kLeave << " 10\nwaitfor "
               << kHint << "Right 10\nwait 1\ntap " << kHint << "Right 10\nwaitgone " << kLeave
               << " 60\nwait 3\ndump " << (dir / ("town" + std::to_string(i) + ".json")).string() << "\n";
    script << "quit\n";
    const ClientRun run = road.Run("hunter", script.str(), 12000, 300000,
                                   {"--set", "autoFight=false", "--screenshot", (dir / "end.png").string()});
    ASSERT_TRUE(PlayedThrough(run)) << OutputTail(run);

    // The casts at a target while each copy was the role's.
    std::map<int, int> strikes;
    int in = 0;
    for (const FrameLogFile::Frame& f : log.Frames()) {
        if (f.dir == "send" && f.id == kPreEntered)
            in = f.fields.value("ret", 0) == 1 ? f.fields.value("copy_id", 0) : 0;
        if (f.dir == "recv" && f.id == kPreLeave)
            in = 0;
        if (f.dir == "recv" && f.id == kCast && in != 0 && FrameLogFile::Int(f.fields, "targetid") != 0)
            ++strikes[in];
    }
    for (const auto& [copy, map] : kCopies) {
        SCOPED_TRACE(copy);
        EXPECT_EQ(Count(run, "arrived on map " + std::to_string(map)), 1) << OutputTail(run);
        EXPECT_GE(strikes[copy], 3) << "auto fight struck nothing from the entry";
        std::cout << "copy " << copy << ": " << strikes[copy] << " strikes\n";
    }
    // The main view's team button stands down inside a copy and back in the town.
    const std::string team = kUiAnchors + "Anchor(TopLeft)/Mission_Party/TeamBtn";
    for (std::size_t i = 0; i < kCopies.size(); ++i) {
        const auto read = [&](const std::string& name) {
            std::ifstream in(dir / (name + std::to_string(i) + ".json"));
            return DumpTree{nlohmann::json::parse(in, nullptr, false)};
        };
        EXPECT_FALSE(read("hunt").Shown(team)) << "in copy " << kCopies[i].first;
        EXPECT_TRUE(read("town").Shown(team)) << "back from copy " << kCopies[i].first;
    }
    log.Finish(HasFailure());
}

}  // namespace copy_entries_road
