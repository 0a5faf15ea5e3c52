#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "DevServerProcess.h"
#include "ScriptedRoad.h"
#include "WalkJudge.h"

// What a new player reads in the forge's 神铸 page, the mailbox, the map and the chat's settings,
// the real client on the local server: the material named by its icon beside what is held and
// what the next level takes; each mail row's letter and attachment marks named; the town's NPCs
// and monsters named on the map, no name over another; a channel turned off painted apart from one left on.
namespace {

const std::string kCenter = kUiAnchors + "Anchor(Center)/";
const std::string kLeft = kUiAnchors + "Anchor(Left)/";
const std::string kBottom = kUiAnchors + "Anchor(Bottom)/";
const std::string kForge = kCenter + "UIForge/UIForge(Clone)/Forge/";
const std::string kGodCast = kForge + "UIGodCast(Clone)/Left/";
const std::string kSmriti = kForge + "UIEquipSmriti(Clone)/SmritiUI/";
const std::string kSocial = kCenter + "UISocial/UISocial(Clone)/";
const std::string kMap = kCenter + "UIMap/UIMap(Clone)/";
const std::string kChatMin = kLeft + "UIChatMin/UIChatMin(Clone)/Body/";

const nlohmann::json* Entry(const nlohmann::json& tree, const std::string& path) {
    return DumpEntry(tree, path);
}

std::string Text(const nlohmann::json& tree, const std::string& path) {
    const nlohmann::json* e = Entry(tree, path);
    return e ? e->value("label", std::string("(none)")) : std::string("(missing)");
}

std::string Caption(const nlohmann::json& tree, const std::string& path) {
    const nlohmann::json* e = Entry(tree, path);
    return e ? e->value("caption", std::string()) : std::string("(missing)");
}

bool Shown(const nlohmann::json& e) {
    return e.value("activeInHierarchy", false);
}

// The shown objects below `prefix` whose path ends with `tail`.
std::vector<const nlohmann::json*> ShownBelow(const nlohmann::json& tree, const std::string& prefix,
                                              const std::string& tail) {
    std::vector<const nlohmann::json*> out;
    for (const auto& e : tree["objects"]) {
        const std::string path = e.value("path", "");
        if (path.rfind(prefix, 0) == 0 && path.size() >= tail.size() &&
            path.compare(path.size() - tail.size(), tail.size(), tail) == 0 && Shown(e))
            out.push_back(&e);
    }
    return out;
}

// A label's painted box on the screen, from the dump's rectangle.
struct Rect {
    double x0, y0, x1, y1;
};
bool RectOf(const nlohmann::json& e, Rect& r) {
    if (!e.contains("rect") || e["rect"].size() < 4)
        return false;
    r = {e["rect"][0].get<double>(), e["rect"][1].get<double>(), e["rect"][2].get<double>(),
         e["rect"][3].get<double>()};
    return r.x1 > r.x0 && r.y1 > r.y0;
}

std::uint32_t PaintedRgb(const nlohmann::json& tree, const std::string& path) {
    const nlohmann::json* e = Entry(tree, path);
    if (!e || !e->contains("rgb") || e->at("rgb").empty())
        return 0xFFFFFFFFu;
    return e->at("rgb").at(0).get<std::uint32_t>();
}

double Luminance(std::uint32_t rgb) {
    auto channel = [](std::uint32_t v) {
        const double c = v / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(rgb >> 16 & 255) + 0.7152 * channel(rgb >> 8 & 255) + 0.0722 * channel(rgb & 255);
}

double Contrast(std::uint32_t a, std::uint32_t b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST(WordsOnTheWayRoadTest, ForgeMailMapAndChatSettings_SayWhatTheyShow) {
    DevServerProcess server;
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    const std::string dir = road.client.dataDir().string() + "/";
    std::string s = "waitfor " + kBottom + "HpMp/back 120\nwait 2\n" + walk::kLoginNoticesGone;
    // The forge, from the bottom bar, on its 神铸 tab.
    s += "tapif " + kBottom + "BottomBtn/Close\nwait 0.5\ntap " + kBottom + "HpMp/back 10\nwait 0.5\n";
    s += "tap " + kBottom + "BottomBtn/GameObject/ForgeButton 20\nwaitfor " + kForge +
         "PanelFrame/BtnClose 20\n";
    s += "wait 2\nwaitstill " + kCenter + "UIForge 10\n";
    s += "tap " + kForge + "Tabs/GodCast 10\nwaitfor " + kGodCast + "Material/Icon 20\nsettle 1\n";
    s += "dump " + dir + "forge.json\n";
    s += "tap " + kForge + "Tabs/Smriti 10\nwaitfor " + kSmriti + "BeforeWord 20\nsettle 1\n";
    s += "dump " + dir + "smriti.json\ntap " + kForge + "PanelFrame/BtnClose 10\nwait 1\n";
    // The mailbox: the sample mails of a new role.
    s += "tapif " + kBottom + "BottomBtn/Close\nwait 0.5\ntap " + kBottom + "HpMp/back 10\nwait 0.5\n";
    s +=
        "tap " + kBottom + "BottomBtn/GameObject/SocialButton 20\nwaitfor " + kSocial + "Frame/BtnClose 20\n";
    s += "wait 2\nwaitstill " + kCenter + "UISocial 10\n";
    s += "tap " + kSocial + "Tabs/MailTab 10\nwaitfor " + kSocial + "Mail/Information/Title 20\nsettle 1\n";
    s += "dump " + dir + "mail.json\ntap " + kSocial + "Frame/BtnClose 10\nwait 1\n";
    // The map of the town.
    s += "tap " + kUiAnchors + "Anchor(TopRight)/Map/Map 20\nwaitfor " + kMap + "Close 20\nwait 2\n";
    s += "waitstill " + kCenter + "UIMap 10\nsettle 1\n";
    s += "dump " + dir + "map.json\ntap " + kMap + "Close 10\nwait 1\n";
    // The chat's settings, 世界 turned off.
    s += "tap " + kUiAnchors + "Anchor(TopLeft)/MinChat/ChatBtn 20\nwaitfor " + kLeft +
         "UIChat/UIChat(Clone)/Chat/Exit 20\nwait 2\nwaitstill " + kLeft + "UIChat 10\n";
    // The settings button stands on the 世界 channel's page.
    s += "tap " + kLeft + "UIChat/UIChat(Clone)/Chat/Channels/World 10\nwait 1\n";
    s += "tap " + kLeft + "UIChat/UIChat(Clone)/Chat/InputArea/MiniSet 20\nwaitfor " + kChatMin + "Exit 20\n";
    s += "wait 0.5\ntap " + kChatMin + "Channels/World 10\nwait 0.5\ndump " + dir + "chat.json\nquit\n";
    // With WALK_PICTURES set, a picture of each page is left there as the player saw it.
    std::vector<std::string> extra = BackToBack();
    if (const char* pictures = std::getenv("WALK_PICTURES")) {
        const std::string at = std::string(pictures) + "/words-";
        for (const char* page : {"forge", "smriti", "mail", "map", "chat"}) {
            const std::string line = "dump " + dir + page + ".json\n";
            const std::size_t where = s.find(line);
            if (where != std::string::npos)
                s.insert(where + line.size(), "picture " + at + page + ".png\n");
        }
        extra.insert(extra.end(), {"--screenshot", at + "end.png"});
    }
    const ClientRun run = road.Run("words", s, 20000, 240000, extra);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    auto read = [&](const std::string& name) {
        std::ifstream in(dir + name);
        return nlohmann::json::parse(in, nullptr, false);
    };

    // 神铸: the material's icon reads its name, beside what the bag holds and the next level takes.
    const nlohmann::json forge = read("forge.json");
    ASSERT_FALSE(forge.is_discarded()) << run.output;
    EXPECT_EQ(Caption(forge, kGodCast + "Material/Icon"), "神铸石");
    EXPECT_EQ(Text(forge, kGodCast + "OwnCaption"), "拥有:");
    EXPECT_EQ(Text(forge, kGodCast + "Own"), "0");
    EXPECT_EQ(Text(forge, kGodCast + "NeedCaption"), "消耗:");
    EXPECT_EQ(Text(forge, kGodCast + "Need"), "1");
    // The line the next god-cast raises is marked with words, not a bare glyph.
    EXPECT_EQ(Text(forge, kGodCast + "Lines/Line1/Arrow"), "下次神铸提升");
    // 传承: each slot says whether it gives its strengthening or receives it.
    const nlohmann::json smriti = read("smriti.json");
    ASSERT_FALSE(smriti.is_discarded()) << run.output;
    EXPECT_EQ(Text(smriti, kSmriti + "BeforeWord"), "源装备（传出强化）");
    EXPECT_EQ(Text(smriti, kSmriti + "AfterWord"), "目标装备（接受强化）");

    // The mailbox: every row's letter says whether it was read, and the gift's row marks its items.
    const nlohmann::json mail = read("mail.json");
    ASSERT_FALSE(mail.is_discarded()) << run.output;
    std::multiset<std::string> letters;
    for (const auto* e : ShownBelow(mail, kSocial + "Mail/Scroll/Grid/", "/State"))
        letters.insert(e->value("caption", std::string("(blank)")));
    EXPECT_EQ(letters.size(), 3u) << testing::PrintToString(letters);
    for (const std::string& l : letters)
        EXPECT_TRUE(l == "未读" || l == "已读") << l;
    const auto marks = ShownBelow(mail, kSocial + "Mail/Scroll/Grid/", "/Attachment");
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_EQ(marks[0]->value("caption", std::string()), "附件");

    // The map: the town's NPCs by name, none over another name.
    const nlohmann::json map = read("map.json");
    ASSERT_FALSE(map.is_discarded()) << run.output;
    std::set<std::string> names, monsters;
    std::vector<std::pair<std::string, Rect>> boxes;
    for (const auto& e : map["objects"]) {
        const std::string path = e.value("path", "");
        if (path.rfind(kMap + "CurrentMapObj/Map/", 0) != 0 || !Shown(e) || !e.contains("label") ||
            e.value("label", "").empty())
            continue;
        if (path.find("/Npc") != std::string::npos)
            names.insert(e.value("label", ""));
        if (path.find("/Monster") != std::string::npos)
            monsters.insert(e.value("label", ""));
        Rect r;
        if (RectOf(e, r))
            boxes.emplace_back(path, r);
    }
    EXPECT_TRUE(names.count(NpcName(10001))) << testing::PrintToString(names);
    EXPECT_GE(names.size(), 6u) << testing::PrintToString(names);
    // The town's one monster spawn, by its name.
    EXPECT_EQ(monsters.size(), 1u) << testing::PrintToString(monsters);
    for (std::size_t i = 0; i < boxes.size(); ++i)
        for (std::size_t j = i + 1; j < boxes.size(); ++j) {
            const Rect& a = boxes[i].second;
            const Rect& b = boxes[j].second;
            EXPECT_FALSE(a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1)
                << boxes[i].first << " and " << boxes[j].first;
        }

    // The chat's settings: 世界 turned off is painted apart from 队伍, left on.
    const nlohmann::json chat = read("chat.json");
    ASSERT_FALSE(chat.is_discarded()) << run.output;
    const nlohmann::json* off = Entry(chat, kChatMin + "Channels/World");
    const nlohmann::json* on = Entry(chat, kChatMin + "Channels/Team");
    ASSERT_NE(off, nullptr);
    ASSERT_NE(on, nullptr);
    EXPECT_EQ(off->value("sprite", ""), "btn_grey");
    EXPECT_EQ(on->value("sprite", ""), "btn_green");
    // A channel on wears its tick, one off none; the guild channel says 行会 as the chat's tab does.
    const auto ticked = [&](const std::string& path) {
        const nlohmann::json* e = Entry(chat, path + "/Tick");
        return e && e->value("activeInHierarchy", false);
    };
    EXPECT_TRUE(ticked(kChatMin + "Channels/Team"));
    EXPECT_TRUE(ticked(kChatMin + "Voice/World"));
    EXPECT_FALSE(ticked(kChatMin + "Channels/World"));
    const nlohmann::json* guild = Entry(chat, kChatMin + "Channels/Faction/Caption");
    ASSERT_NE(guild, nullptr);
    EXPECT_EQ(guild->value("label", ""), "行会");
    const std::uint32_t offRgb = PaintedRgb(chat, kChatMin + "Channels/World");
    const std::uint32_t onRgb = PaintedRgb(chat, kChatMin + "Channels/Team");
    EXPECT_GE(Contrast(offRgb, onRgb), 1.5) << std::hex << offRgb << " " << onRgb;
    // Each still reads its word in white.
    EXPECT_GE(Contrast(offRgb, 0xFFFFFF), 4.5) << std::hex << offRgb;
    EXPECT_GE(Contrast(onRgb, 0xFFFFFF), 4.5) << std::hex << onRgb;
    EXPECT_EQ(ComplaintsSince(run.output, "tap " + kChatMin + "Channels/World"), std::vector<std::string>{});
}

}  // namespace
