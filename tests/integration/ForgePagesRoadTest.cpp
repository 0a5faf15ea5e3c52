#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ScriptedRoad.h"
#include "SpedClock.h"
#include "support/LayoutFit.h"
#include "support/ShippedText.h"

namespace {

std::string Text(int id) {
    return ShippedText(id);
}

// The label a dump shows at `path`, empty when the object is not shown there.
std::string Shown(const nlohmann::json& dump, const std::string& path) {
    const nlohmann::json* e = DumpEntry(dump, path);
    if (!e || !e->value("activeInHierarchy", false))
        return {};
    return e->value("label", "");
}

bool Active(const nlohmann::json& dump, const std::string& path) {
    const nlohmann::json* e = DumpEntry(dump, path);
    return e && e->value("activeInHierarchy", false);
}

std::string SpriteOf(const nlohmann::json& dump, const std::string& path) {
    const nlohmann::json* e = DumpEntry(dump, path);
    return e ? e->value("sprite", "") : std::string();
}

}  // namespace

// The real client on the local server: the HUD's make-strong button opens the guide, whose
// equipment rows lead into the forge's up-star and baptize pages (no forge tab of their own).
// Each page shows with no tab marked, and reads: the up-star button, the baptize and replace
// buttons, the currency choices and the balances say what they are, and the baptize page shows
// the role's worn weapon, the first of its list. With level-50 pieces in the bag, every figure of
// the three pages stands with its word (the use level, the materials, the coins, the success rate),
// a level that takes no rate item shows no rate block, the currency icon stands only beside a
// price, and the lists' first cells lie whole inside their clip.
TEST(ForgePagesRoadTest, MakeStrongGuide_OpensTheUpStarAndBaptizePages_TheyRead) {
    std::vector<std::string> args = SpedServerArgs();
    args.insert(args.end(), {"--start-items", "10010050,1;10020050,1;10040050,1;10050050,1"});
    DevServerProcess server(args);
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    const auto dir = road.client.dataDir();
    const std::string strongButton = kUiAnchors + "Anchor(TopLeft)/HeadInfo/Strong";
    const std::string guide = kUiAnchors + "Anchor(Center)/UIStrong/UIStrong(Clone)/StrongList/infolist";
    const std::string forge = kUiAnchors + "Anchor(Center)/UIForge/UIForge(Clone)/Forge/";
    // The guide's first group lists, one row under another 100 apart: strengthen, skills,
    // up-star, baptize; a row's go button stands 200 to the right of the list's origin.
    std::ostringstream script;
    script << "waitfor " << kUiAnchors << "Anchor(Bottom)/HpMp/back 120\n"
           << "wait 6\n"
           << "tap " << strongButton << " 30\n"
           << "wait 2\n"
           << "dump " << (dir / "guide.json").string() << "\n"
           << "tapat " << guide << " 200 -200\n"
           << "waitfor " << forge << "UpStartPanel/Left 60\n"
           << "wait 2\n"
           << "dump " << (dir / "upstar.json").string() << "\n"
           << "tap " << forge << "PanelFrame/BtnClose 30\n"
           << "wait 2\n"
           << "tap " << strongButton << " 30\n"
           << "wait 2\n"
           << "tapat " << guide << " 200 -300\n"
           << "waitfor " << forge << "BaptizePanel/Left 60\n"
           << "wait 2\n"
           << "dump " << (dir / "baptize.json").string() << "\n"
           << "tap " << forge << "Tabs/Intensify 10\n"
           << "wait 2\n"
           << "dump " << (dir / "intensify.json").string() << "\n"
           << "quit\n";
    const ClientRun run = road.Run("forgepages", script.str(), 6000, 300000, {"--set", "autoFight=false"});
    ASSERT_FALSE(run.timedOut) << run.output;
    EXPECT_TRUE(run.Printed("input script: quit")) << run.output;
    EXPECT_FALSE(run.Printed("did not appear")) << run.output;
    EXPECT_FALSE(run.Printed("cannot be tapped")) << run.output;

    // The guide's rows that lead there.
    std::ifstream in(dir / "guide.json");
    const nlohmann::json rows = nlohmann::json::parse(in, nullptr, false);
    ASSERT_TRUE(rows.is_object()) << run.output;
    int upRow = 0, baptizeRow = 0;
    for (const auto& e : rows["objects"]) {
        const std::string path = e.value("path", "");
        if (path.rfind(guide + "/", 0) == 0 && path.size() > 5 && path.substr(path.size() - 5) == "/Name") {
            upRow += e.value("label", "") == Text(1093201);
            baptizeRow += e.value("label", "") == Text(1093203);
        }
    }
    EXPECT_EQ(upRow, 1);
    EXPECT_EQ(baptizeRow, 1);

    const auto read = [&](const char* name) {
        std::ifstream f(dir / name);
        return nlohmann::json::parse(f, nullptr, false);
    };
    // The up-star page, alone, with no tab marked.
    const nlohmann::json up = read("upstar.json");
    ASSERT_TRUE(up.is_object()) << run.output;
    EXPECT_TRUE(Active(up, forge + "UpStartPanel/Left"));
    EXPECT_TRUE(Active(up, forge + "UpStartPanel/Right/Scroll"));
    EXPECT_FALSE(Active(up, forge + "IntensifyPanel"));
    EXPECT_FALSE(Active(up, forge + "BaptizePanel"));
    EXPECT_EQ(SpriteOf(up, forge + "Tabs/Intensify"), "ui_common_tab_04");
    EXPECT_FALSE(Active(up, forge + "Select"));
    EXPECT_EQ(Shown(up, forge + "UpStartPanel/Left/UpStartBtn/Caption"), Text(1091920));
    EXPECT_EQ(Shown(up, forge + "UpStartPanel/Right/CoinWord"), Text(40007));
    EXPECT_EQ(Shown(up, forge + "UpStartPanel/Right/GoldWord"), Text(1091914));
    EXPECT_FALSE(Shown(up, forge + "UpStartPanel/Right/Coin").empty());

    // The baptize page: the worn weapon chosen, the buttons and currencies worded.
    const nlohmann::json bap = read("baptize.json");
    ASSERT_TRUE(bap.is_object()) << run.output;
    EXPECT_TRUE(Active(bap, forge + "BaptizePanel/Left"));
    EXPECT_FALSE(Active(bap, forge + "UpStartPanel"));
    EXPECT_FALSE(Active(bap, forge + "IntensifyPanel"));
    EXPECT_FALSE(Shown(bap, forge + "BaptizePanel/Left/Name").empty());
    // The choose mark rides on the first cell.
    EXPECT_TRUE(Active(bap, forge + "BaptizePanel/Right/Scroll/Grid/Cell(Clone)/Choose"));
    EXPECT_EQ(Shown(bap, forge + "BaptizePanel/Left/BaptizeBtn/Caption"), Text(1012004));
    EXPECT_EQ(Shown(bap, forge + "BaptizePanel/Left/ReplaceBtn/Caption"), Text(1093205));
    EXPECT_EQ(Shown(bap, forge + "BaptizePanel/Left/Money/UseCoin/Word"), Text(40007));
    EXPECT_EQ(Shown(bap, forge + "BaptizePanel/Left/Money/UseGold/Word"), Text(1091914));
    EXPECT_EQ(Shown(bap, forge + "BaptizePanel/Left/Money/UseBindGold/Word"), Text(1011622));
    EXPECT_EQ(Shown(bap, forge + "BaptizePanel/Right/CoinWord"), Text(40007));

    // Each figure with its word.
    EXPECT_EQ(Shown(up, forge + "UpStartPanel/Left/Level/Word"), Text(1011170));
    EXPECT_FALSE(Shown(up, forge + "UpStartPanel/Left/Level/Value").empty());
    // The next star's figures say they come after it, beside the piece's own.
    EXPECT_EQ(Shown(up, forge + "UpStartPanel/Left/Old/Title"), Text(1093301));
    EXPECT_EQ(Shown(up, forge + "UpStartPanel/Left/New/Title"), Text(1093302));
    EXPECT_FALSE(Shown(up, forge + "UpStartPanel/Left/New/Attr1/value").empty());
    EXPECT_EQ(Shown(up, forge + "UpStartPanel/Left/Material_1/Word"), Text(301002009));
    EXPECT_FALSE(Shown(up, forge + "UpStartPanel/Left/Material_1/Num").empty());
    EXPECT_EQ(Shown(up, forge + "UpStartPanel/Left/Material_1/CoinWord"), Text(400007138));
    EXPECT_FALSE(Shown(up, forge + "UpStartPanel/Left/Coin").empty());
    EXPECT_EQ(Shown(bap, forge + "BaptizePanel/Left/UseLevel/Word"), Text(1011170));
    EXPECT_EQ(Active(bap, forge + "BaptizePanel/Left/Money/Icon"),
              !Shown(bap, forge + "BaptizePanel/Left/Money/Cost").empty())
        << "the currency's icon stands beside a price, or not at all";
    const nlohmann::json strong = read("intensify.json");
    ASSERT_TRUE(strong.is_object()) << run.output;
    const std::string left = forge + "IntensifyPanel/Left/Use/";
    EXPECT_EQ(Shown(strong, left + "RateWord"), Text(8308159));
    EXPECT_FALSE(Shown(strong, left + "Rate").empty());
    EXPECT_EQ(Shown(strong, left + "MoneyWord"), Text(40007));
    EXPECT_FALSE(Shown(strong, left + "Money").empty());
    EXPECT_FALSE(Active(strong, left + "RateItem")) << "the sample levels take no rate item";
    EXPECT_EQ(Shown(strong, forge + "IntensifyPanel/Right/CoinWord"), Text(40007))
        << "the bound coin's balance";

    // The lists' cells inside their clip, the first row included.
    const layout_geometry::Marks marks =
        layout_geometry::Marks::Load(std::filesystem::path(ORRIN_SOURCE_DIR) / "data" / "UI");
    for (const nlohmann::json* page : {&up, &bap, &strong})
        for (const std::string& fault : layout_fit::CellsOffTheirClip(*page, marks))
            if (fault.find("UIForge") != std::string::npos)
                ADD_FAILURE() << fault;
}

// The starting sword, which a new role wears, is baptized from its page on bound coin: the server
// takes the 1000 its row prices it at, answers with its first two lines, and the page shows them
// under the new lines. Asked again on bound ingots the role does not hold, the server says why in a
// floating line and takes nothing.
TEST(ForgePagesRoadTest, TheStartingSwordIsBaptized_AtItsPrice_AndARefusalSaysWhy) {
    const std::filesystem::path logFile =
        std::filesystem::temp_directory_path() / ("baptize-frames-" + std::to_string(::getpid()) + ".jsonl");
    std::vector<std::string> args = SpedServerArgs();
    args.insert(args.end(), {"--log", logFile.string()});
    DevServerProcess server(args);
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    const auto dir = road.client.dataDir();
    const std::string guide = kUiAnchors + "Anchor(Center)/UIStrong/UIStrong(Clone)/StrongList/infolist";
    const std::string left = kUiAnchors + "Anchor(Center)/UIForge/UIForge(Clone)/Forge/BaptizePanel/Left/";
    const char* keep = std::getenv("WALK_PICTURES");
    const std::filesystem::path pictures = keep ? std::filesystem::path(keep) : dir;
    std::ostringstream script;
    script << "waitfor " << kUiAnchors << "Anchor(Bottom)/HpMp/back 120\nwait 6\n"
           << "tap " << kUiAnchors << "Anchor(TopLeft)/HeadInfo/Strong 30\nwait 2\n"
           << "tapat " << guide << " 200 -300\n"
           << "waitfor " << left << "BaptizeBtn 60\nwait 2\n"
           << "dump " << (dir / "before.json").string() << "\n"
           << "tap " << left << "BaptizeBtn 10\n"
           << "waitfor " << left << "Result/Row1/Name 10\nwait 1\n"
           << "dump " << (dir / "baptized.json").string() << "\n"
           << "picture " << (pictures / "Baptize-sword.png").string() << "\n"
           << "tap " << left << "Money/UseBindGold 10\nwait 1\n"
           << "tap " << left << "BaptizeBtn 10\n"
           << "waittext 绑定元宝不足 10\nwait 1\n"
           << "picture " << (pictures / "Baptize-refused.png").string() << "\nquit\n";
    const ClientRun run = road.Run("baptize", script.str(), 6000, 300000,
                                   {"--set", "autoFight=false", "--screenshot", (dir / "end.png").string()});
    ASSERT_FALSE(run.timedOut) << run.output;
    EXPECT_TRUE(run.Printed("input script: quit")) << run.output;

    const auto read = [&](const char* name) {
        std::ifstream f(dir / name);
        return nlohmann::json::parse(f, nullptr, false);
    };
    const nlohmann::json before = read("before.json");
    ASSERT_TRUE(before.is_object()) << run.output;
    EXPECT_EQ(Shown(before, left + "Name"), "木剑");
    EXPECT_EQ(Shown(before, left + "Money/Cost"), "1000");
    const nlohmann::json after = read("baptized.json");
    ASSERT_TRUE(after.is_object()) << run.output;
    EXPECT_FALSE(Shown(after, left + "Result/Row1/Value").empty());
    EXPECT_FALSE(Shown(after, left + "Result/Row2/Value").empty());

    // On the wire: one charge of bound coin, the lines, then the refusal's line and no charge; the
    // page's balance falls by the 1000 it named.
    std::vector<long long> charged;
    int lines = 0, refusals = 0;
    std::ifstream frames(logFile);
    for (std::string line; std::getline(frames, line);) {
        const nlohmann::json f = nlohmann::json::parse(line, nullptr, false);
        if (f.is_discarded() || f.value("dir", "") != "send")
            continue;
        const auto& fields = f["fields"];
        if (f.value("name", "") == "gs2c_money_changed" && fields.value("change_reason", 0) == 17015)
            charged.push_back(fields.value("money_type", 0));
        lines += f.value("name", "") == "gs2c_equip_xilian" && fields.contains("show_rand");
        if (f.value("name", "") == "gs2c_chat_system")
            for (const auto& a : fields.value("args", nlohmann::json::array()))
                refusals += a.value("language_id", 0) == 9640102;
    }
    std::filesystem::remove(logFile);
    EXPECT_EQ(charged, (std::vector<long long>{3})) << "one charge, of bound coin";
    const std::string coin =
        kUiAnchors + "Anchor(Center)/UIForge/UIForge(Clone)/Forge/BaptizePanel/Right/Coin";
    EXPECT_EQ(std::atoll(Shown(before, coin).c_str()) - std::atoll(Shown(after, coin).c_str()), 1000)
        << Shown(before, coin) << " then " << Shown(after, coin);
    EXPECT_EQ(lines, 1);
    EXPECT_EQ(refusals, 1);
}
