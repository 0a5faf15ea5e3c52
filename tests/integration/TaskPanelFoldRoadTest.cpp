#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "PrivateLine.h"
#include "ScriptedRoad.h"
#include "WalkJudge.h"
#include "support/LayoutFit.h"
#include "support/LayoutGeometry.h"

namespace task_panel_fold {

namespace fs = std::filesystem;

const std::string kParty = kUiAnchors + "Anchor(TopLeft)/Mission_Party/";
const std::string kChatBox = kUiAnchors + "Anchor(TopLeft)/MinChat/";
const std::string kNotice = kUiAnchors + "Anchor(Center)/UIMain/UIMain(Clone)/NewTips/Icon";
const std::string kChat = kUiAnchors + "Anchor(Left)/UIChat/UIChat(Clone)/Chat/";
const std::string kSocialClose = kUiAnchors + "Anchor(Center)/UISocial/UISocial(Clone)/Frame/BtnClose";

struct Screen {
    int width, height;
};

class TaskPanelFoldRoadTest : public ::testing::TestWithParam<Screen> {};

// The task panel's arrow says what a tap does and reads the right way round: 收起 folds the panel
// away to the screen's left edge, where the arrow, whole, says 展开 and brings it back, the mini
// chat sliding aside and back with it, its 聊天 beside its lines again. A private chat opened from
// the main view's notice and closed again leaves the panel as it was: it folded it, unasked, and
// left it folded.
TEST_P(TaskPanelFoldRoadTest, TheArrowFoldsAndUnfolds_AsItsWordSays_AndAPrivateChatLeavesThePanelAlone) {
    const Screen s = GetParam();
    DevServerProcess server;
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    const fs::path dir = road.client.dataDir();
    const auto page = [&](const char* name) { return (dir / (std::string(name) + ".json")).string(); };
    std::ostringstream script;
    script << "waitfor " << kUiAnchors << "Anchor(Bottom)/HpMp/back 120\nwait 2\nsettle 2\n"
           << "waittextgone 获得 [ 30\ndump " << page("plain")
           << "\n"
           // The chat's slide back waits a moment of the real clock.
           << "tap " << kParty << "OpenBtn\nwait 1.5\nsettle 0.5\ndump " << page("folded") << "\n"
           << "tap " << kParty << "OpenBtn\nwait 1.5\nsettle 0.5\ndump " << page("unfolded")
           << "\n"
           // The private line comes once the panel is back: the notice leads to it, after the
           // mail's notice when that stands before it (the mail page is opened and closed).
           << "waittext 一起打怪吗？ 30\nwait 1\n";
    for (int round = 0; round < 2; ++round)
        script << (round ? "tapif " : "tap ") << kNotice << "\nwait 1.5\ntapif " << kSocialClose
               << "\nwait 1\ntapif " << kChat << "Exit\nwait 1.5\nsettle 0.5\n";
    script << "dump " << page("closed") << "\nquit\n";
    std::atomic<bool> ended{false};
    ClientRun run;
    std::thread player([&] {
        run = road.RunAt("taskfold" + std::to_string(s.width), script.str(), 6000, 180000, s.width, s.height,
                         {"--auto-map", "1001"});
        ended = true;
    });
    if (AwaitFile(page("unfolded"), ended))
        server.Command("push game 15004 " + PrivateLine());
    player.join();
    ASSERT_FALSE(run.timedOut) << run.output;
    EXPECT_TRUE(run.Printed("input script: tap " + kChat + "Exit")) << "the notice opened no private chat";
    ASSERT_TRUE(run.Printed("input script: quit"))
        << run.output.substr(run.output.size() > 4000 ? run.output.size() - 4000 : 0);

    const std::string size = std::to_string(s.width) + "x" + std::to_string(s.height);
    const auto arrow = [&](const DumpTree& t, const char* state, const std::string& word) {
        const nlohmann::json* caption = t.At(kParty + "OpenBtn/Caption");
        ASSERT_TRUE(caption && caption->value("activeInHierarchy", false)) << size << " " << state;
        EXPECT_EQ(caption->value("label", std::string()), word) << size << " " << state;
        EXPECT_FALSE(caption->value("mirrored", false))
            << size << " " << state << ": the arrow's word is painted back to front";
        const std::vector<float> button = t.Rect(kParty + "OpenBtn");
        ASSERT_EQ(button.size(), 4u);
        EXPECT_TRUE(button[0] >= 0 && button[2] <= s.width)
            << size << " " << state << ": the arrow lies past the screen's edge";
        const nlohmann::json* hit = t.At(kParty + "OpenBtn");
        EXPECT_TRUE(hit && hit->value("hit", std::string()) == kParty + "OpenBtn")
            << size << " " << state << ": a tap on the arrow does not reach it";
    };
    const DumpTree plain = road.Page("plain.json"), folded = road.Page("folded.json"),
                   unfolded = road.Page("unfolded.json"), closed = road.Page("closed.json");
    for (const DumpTree* t : {&plain, &folded, &unfolded, &closed})
        ASSERT_FALSE(t->tree.is_discarded()) << run.output;
    const std::vector<float> bg = plain.Rect(kParty + "Bg"), chatButton = plain.Rect(kChatBox + "ChatBtn");
    ASSERT_EQ(bg.size(), 4u);
    ASSERT_EQ(chatButton.size(), 4u);
    EXPECT_GT(bg[0], 0) << size << ": the panel is not in view at the start";
    arrow(plain, "at the start", "收起任务");

    // Folded: the panel has gone past the left edge, and so have the mini chat's lines; its
    // buttons stay in view.
    arrow(folded, "folded", "展开任务");
    // Folded, the panel is put away past the left edge, its parts no longer shown.
    const std::vector<float> away = folded.Rect(kParty + "Bg");
    EXPECT_TRUE(away.empty() || away[2] <= 0) << size << ": the folded panel still shows";
    for (const char* part : {"Task", "TaskBtn", "TeamBtn"})
        EXPECT_FALSE(folded.Shown(kParty + part))
            << size << ": the folded panel's " << part << " stays shown";
    const std::vector<float> chatAway = folded.Rect(kChatBox + "ChatBtn");
    ASSERT_EQ(chatAway.size(), 4u);
    EXPECT_LT(chatAway[0], chatButton[0]) << size << ": the mini chat did not slide aside";
    EXPECT_GE(chatAway[0], 0) << size << ": the mini chat's 聊天 left the screen";
    for (const auto& o : folded.tree["objects"])
        if (o.value("path", "").rfind(kChatBox + "View/", 0) == 0 && o.value("activeInHierarchy", false) &&
            !o.value("label", std::string()).empty())
            ADD_FAILURE() << size << ": folded, a line of the mini chat stands cut at the edge: "
                          << o.value("label", std::string());

    // Unfolded: all back where it was, 聊天 beside the chat's lines.
    arrow(unfolded, "unfolded", "收起任务");
    // Where it stood, give or take the unit the wide screen's slide stands higher.
    const auto back = [&](const DumpTree& t) {
        const std::vector<float> r = t.Rect(kParty + "Bg");
        return r.size() == 4 && r[0] == bg[0] && r[2] == bg[2] && std::abs(r[1] - bg[1]) <= 2 &&
               std::abs(r[3] - bg[3]) <= 2;
    };
    EXPECT_TRUE(back(unfolded)) << size << ": the panel did not come back";
    EXPECT_EQ(unfolded.Rect(kChatBox + "ChatBtn"), chatButton)
        << size << ": 聊天 did not come back beside its lines";

    // The private chat opened from the notice, and closed: the panel stands as before.
    arrow(closed, "after the private chat", "收起任务");
    EXPECT_TRUE(back(closed)) << size << ": the private chat folded the panel";
    EXPECT_EQ(closed.Rect(kChatBox + "ChatBtn"), chatButton) << size;
    // Each state the player made is a page of the main view: it breaks none of the walk's rules
    // (a part left shown past the edge, a caption off its button, a text over another ...).
    const fs::path layouts = fs::path(ORRIN_SOURCE_DIR) / "data" / "UI";
    const auto marks = layout_geometry::Marks::Load(layouts);
    const auto floating = layout_geometry::FloatingLayouts(layouts);
    for (const auto& [state, t] : {std::pair{"folded", &folded}, std::pair{"unfolded", &unfolded},
                                   std::pair{"after the private chat", &closed}})
        for (const auto& [rule, f] : walk::Faults(t->tree, layout_geometry::kHud, marks, floating))
            ADD_FAILURE() << size << " " << state << ": " << rule << ": " << f;
    bool line = false;
    for (const auto& o : closed.tree["objects"])
        line = line || (o.value("path", "").rfind(kChatBox + "View/", 0) == 0 &&
                        o.value("activeInHierarchy", false) &&
                        o.value("label", std::string()).find("一起打怪吗") != std::string::npos);
    EXPECT_TRUE(line) << size << ": the mini chat does not show the private line";
}

INSTANTIATE_TEST_SUITE_P(Screens, TaskPanelFoldRoadTest,
                         ::testing::Values(Screen{1280, 720}, Screen{2340, 1080}), [](const auto& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

}  // namespace task_panel_fold
