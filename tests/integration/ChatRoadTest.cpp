#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "FrameLogFile.h"
#include "ScriptedRoad.h"
#include "protocol/MessageId.h"
#include "support/ShippedText.h"

namespace {

const std::string kChatWindow = kUiAnchors + "Anchor(Left)/UIChat/UIChat(Clone)";
const std::string kChat = kChatWindow + "/Chat/";
const std::string kBag = kUiAnchors + "Anchor(Center)/UIPackage/UIPackage(Clone)";
const std::string kTips = kUiAnchors + "Anchor(Center)/UIGoodsTips/UIGoodsTips(Clone)";
// No broad glyphs (m, w): the link stays where the tap below finds it.
const std::string kMessage = "see you at the gate";
// The new role's first bag cell.
const std::string kPotionName = "金创药";

// The real client, on a wide phone's screen (2340x1080), opens the chat window from the mini chat's
// button, picks the world channel, taps
// the input field and types a line, inserts the first bag item through the insert panel and the bag
// opened for chat, and sends. The local server hands the line back to the channel, sender
// included, and the window shows it as the player's own row with the item's link. A tap on the link
// inside the row's text asks the server for the item and opens its tips. The window's face runs
// from the screen's top to its bottom, the channel buttons, the list and the input on it.
TEST(ChatRoadTest, ALineWithAnItemLinkGoesToTheServerAndComesBackAsOwnRow) {
    DevServerProcess server;
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    const std::string bottom = kUiAnchors + "Anchor(Bottom)/";
    std::ostringstream script;
    script << "waitfor " << bottom << "HpMp/back 120\n"
           << "wait 2\n"
           << "tap " << kUiAnchors << "Anchor(TopLeft)/MinChat/ChatBtn 10\n"
           << "waitfor " << kChat << "Channels/World 30\n"
           << "wait 1\n"
           << "tap " << kChat << "Channels/World\n"
           << "wait 1\n"
           << "tap " << kChat << "InputArea/Input\n"
           << "wait 0.5\n"
           << "type " << kMessage << "\n"
           << "tap " << kChat << "InputArea/Insert\n"
           << "tap " << kChat << "InsertPanel/AddItem 5\n"
           << "tap " << kBag << "/PackagePanel/Scroll/Grid/Box_1/PackageItem_0/Icon 20\n"
           << "waitgone " << kBag << " 10\n"
           << "tap " << kChat << "InputArea/Send\n"
           << "wait 0.5\n"
           << "waittext " << kMessage << " 20\n"
           << "wait 1\n"
           // The typed text takes 190 of the label's 280 units at font size 20 and the link's name
           // follows its bracket, 60 to 120 right of the centre; the list clips the label at 85.
           << "tapat " << kChat << "List/Rows/Row/This/Label 70 0\n"
           << "waitfor " << kTips << " 20\n"
           << "wait 1\nquit\n";
    const ClientRun run = road.Run("chat", script.str(), 6000, 240000,
                                   {"--set", "screenWidth=2340", "--set", "screenHeight=1080"});
    ASSERT_FALSE(run.timedOut) << run.output;
    const nlohmann::json tree = road.ReadDump();
    ASSERT_FALSE(tree.is_discarded()) << run.output;
    std::map<std::string, nlohmann::json> objects;
    for (const auto& e : tree["objects"])
        objects[e.value("path", "")] = e;
    const auto shown = [&objects](const std::string& under) {
        std::string out;
        for (const auto& [path, e] : objects)
            if (path.rfind(under, 0) == 0 && e.value("activeInHierarchy", false))
                out += path + " = " + e.value("label", std::string()) + "\n";
        return out;
    };
    EXPECT_EQ(server.WaitForCount("recv game 15001", 1, 2000), 1) << run.output;
    EXPECT_EQ(server.WaitForCount("recv game 17007", 1, 2000), 1) << run.output;
    ASSERT_TRUE(run.Printed("input script: text shown")) << run.output << shown(kBag) << shown(kChatWindow);
    ASSERT_TRUE(run.Printed("input script: quit")) << run.output << shown(kChatWindow);
    EXPECT_TRUE(objects.contains(kTips)) << "the link opens the item's tips";
    // The sent line, as the window shows it: in one of the player's own rows, with the link.
    std::string row;
    for (const auto& [path, e] : objects)
        if (path.rfind(kChat + "List/Rows/", 0) == 0 && path.ends_with("/This/Label") &&
            e.value("activeInHierarchy", false) &&
            e.value("label", std::string()).find(kMessage) != std::string::npos)
            row = e.value("label", std::string());
    ASSERT_FALSE(row.empty()) << shown(kChatWindow);
    EXPECT_NE(row.find("[url="), std::string::npos) << row;
    EXPECT_NE(row.find(kPotionName), std::string::npos) << row;
    // The face, as painted: the whole height of the screen, and what the window shows inside it.
    const DumpTree painted{tree};
    ASSERT_EQ(tree["screen"][1].get<int>(), 1080);
    const std::vector<float> face = painted.Rect(kChat + "Back");
    ASSERT_EQ(face.size(), 4u) << shown(kChatWindow);
    EXPECT_LE(face[1], 1.0f) << "the face's bottom lies above the screen's";
    EXPECT_GE(face[3], 1079.0f) << "the face's top lies below the screen's";
    EXPECT_NEAR(face[0], 0, 1.0f);
    for (const char* part : {"Channels/Current", "Channels/Recruit", "InputArea/Send", "InputArea/Insert"}) {
        const std::vector<float> r = painted.Rect(kChat + part);
        ASSERT_EQ(r.size(), 4u) << part;
        EXPECT_TRUE(r[0] >= face[0] && r[1] >= face[1] && r[2] <= face[2] && r[3] <= face[3])
            << part << " lies off the face";
    }
    const auto input = objects.find(kChat + "InputArea/Input/Label");
    ASSERT_NE(input, objects.end());
    EXPECT_EQ(input->second.value("label", std::string()), "点此输入")
        << "the input is emptied by the send and shows what it takes";
}

// The send selector by the message input, at both screens: it names the channel the last channel
// button chose, opens its list upwards over the messages, and a channel picked there is the one the
// channel buttons show chosen and the one the line is sent in; a tap beside the open list closes it.
TEST(ChatRoadTest, TheSendSelector_ChoosesTheChannelTheLineGoesTo_AndAgreesWithTheButtons) {
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{2340, 1080}}) {
        const std::string size = std::to_string(width) + "x" + std::to_string(height);
        ClientProcess probe;
        FrameLogFile log(probe.dataDir());
        DevServerProcess server(log.ServerArgs());
        ASSERT_GT(server.httpPort(), 0);
        ScriptedRoad road{server, {}};
        const auto dumps = road.client.dataDir();
        const std::string menu = kChat + "InputArea/SendMenu/";
        const std::string line = "over the bridge";
        const char* pictures = std::getenv("WALK_PICTURES");
        const auto picture = [&](const std::string& page) {
            return pictures ? "picture " +
                                  (std::filesystem::path(pictures) / ("UIChat-" + page + "-" + size + ".png"))
                                      .string() +
                                  "\n"
                            : std::string();
        };
        std::ostringstream script;
        script << "waitfor " << kUiAnchors << "Anchor(Bottom)/HpMp/back 120\nwait 2\n"
               << "tap " << kUiAnchors << "Anchor(TopLeft)/MinChat/ChatBtn 10\n"
               << "waitfor " << kChat << "Channels/Current 30\nwait 1\n"
               << "tap " << kChat << "Channels/Current\nwait 1\n"
               << "dump " << (dumps / "button.json").string() << "\n"
               << "tap " << menu << "Opener\nwait 1\n"
               << "dump " << (dumps / "open.json").string() << "\n"
               << picture("send-channels") << "tap " << menu << "List/World\nwait 1\n"
               << "dump " << (dumps / "picked.json").string() << "\n"
               << picture("send-world") << "tap " << kChat << "InputArea/Input\nwait 0.5\n"
               << "type " << line << "\n"
               << "tap " << kChat << "InputArea/Send\nwait 0.5\n"
               << "waittext " << line << " 20\nwait 1\n"
               << "tap " << menu << "Opener\nwait 1\n"
               << "tap " << kChat << "InputArea/Input\nwait 1\n"
               << "dump " << (dumps / "closed.json").string() << "\nquit\n";
        // Pictures are drawn only where the run draws at all.
        std::vector<std::string> extra;
        if (pictures)
            extra = {"--screenshot", (dumps / "end.png").string()};
        const ClientRun run = road.RunAt("chatsend", script.str(), 6000, 240000, width, height, extra);
        ASSERT_TRUE(PlayedThrough(run)) << size;
        const DumpTree button = road.Page("button.json"), open = road.Page("open.json"),
                       picked = road.Page("picked.json"), closed = road.Page("closed.json");
        EXPECT_EQ(button.Text(menu + "Opener/Chosen"), "当前") << size << ": the selector follows the button";
        EXPECT_FALSE(button.Shown(menu + "List")) << size;
        ASSERT_TRUE(open.Shown(menu + "List")) << size;
        for (const auto& [option, name] :
             {std::pair{"Current", "当前"}, std::pair{"World", "世界"}, std::pair{"Team", "队伍"},
              std::pair{"Faction", "行会"}, std::pair{"Private", "私聊"}})
            EXPECT_EQ(open.Text(menu + "List/" + option), name) << size;
        // The open list lies over the messages and each of its channels takes its own tap.
        for (const char* option : {"Current", "World", "Private"}) {
            const auto* entry = open.At(menu + "List/" + option);
            ASSERT_NE(entry, nullptr) << option;
            EXPECT_EQ(entry->value("hit", std::string()), menu + "List/" + option) << size;
        }
        EXPECT_FALSE(picked.Shown(menu + "List")) << size << ": a choice closes the list";
        EXPECT_EQ(picked.Text(menu + "Opener/Chosen"), "世界") << size;
        EXPECT_EQ(picked.Sprite(kChat + "Channels/World"), "btn_green")
            << size << ": its button shows chosen";
        EXPECT_EQ(picked.Sprite(kChat + "Channels/Current"), "btn_grey") << size;
        EXPECT_FALSE(closed.Shown(menu + "List")) << size << ": a tap beside the list closes it";
        const auto sent = log.Of("recv", static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_c2gs_chat));
        ASSERT_EQ(sent.size(), 1u) << size << OutputTail(run);
        EXPECT_EQ(FrameLogFile::Int(sent[0], "channel_id"), 2) << size << ": the line goes to the world";
        EXPECT_EQ(sent[0].value("msg", std::string()), line) << size;
        log.Finish(HasFailure());
    }
}

// Two world lines typed one after the other: the second, inside the world's ten seconds, is held
// back with the seconds left and stays in the input; the same text then goes to the current
// channel at once, whose interval counts from its own last line, and the mini chat shows it.
TEST(ChatRoadTest, ASecondWorldLineInsideItsInterval_IsHeldWithTheSecondsLeft_TheCurrentChannelTakesIt) {
    ClientProcess probe;
    FrameLogFile log(probe.dataDir());
    DevServerProcess server(log.ServerArgs());
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    const auto dir = road.client.dataDir();
    std::ostringstream script;
    script << "waitfor " << kUiAnchors << "Anchor(Bottom)/HpMp/back 120\nwait 2\n"
           << "tap " << kUiAnchors << "Anchor(TopLeft)/MinChat/ChatBtn 10\n"
           << "waitfor " << kChat << "Channels/World 30\nwait 1\n"
           << "tap " << kChat << "Channels/World\nwait 1\n"
           << "tap " << kChat << "InputArea/Input\nwait 0.5\ntype first line\n"
           << "tap " << kChat << "InputArea/Send\nwaittext first line 20\nwait 1\n"
           << "tap " << kChat << "InputArea/Input\nwait 0.5\ntype again\n"
           << "tap " << kChat << "InputArea/Send\nwait 0.3\n"
           << "dump " << (dir / "held.json").string() << "\n"
           << "tap " << kChat << "Channels/Current\nwait 1\n"
           << "tap " << kChat << "InputArea/Send\nwait 2\n"
           << "tap " << kChat << "Exit\nwait 2\n"
           << "dump " << (dir / "sent.json").string() << "\nquit\n";
    const ClientRun run = road.Run(
        "chatinterval", script.str(), 6000, 240000,
        {"--set", "autoPlay=false", "--set", "autoLogin=true", "--screenshot", (dir / "end.png").string()});
    ASSERT_TRUE(PlayedThrough(run));
    const DumpTree held = road.Page("held.json");
    ASSERT_FALSE(held.tree.is_discarded());
    std::string floating;
    for (const auto& e : held.tree["objects"])
        if (e.value("path", "").find("/UIMessage/") != std::string::npos &&
            e.value("activeInHierarchy", false) && !e.value("label", std::string()).empty())
            floating = e.value("label", std::string());
    // 70033 names the seconds left: at most the world's ten, at least one.
    const std::string shipped = ShippedText(70033);
    const std::string before = shipped.substr(0, shipped.find("{0}")),
                      after = shipped.substr(shipped.find("{0}") + 3);
    ASSERT_TRUE(floating.starts_with(before) && floating.ends_with(after)) << floating;
    const int left = std::stoi(floating.substr(before.size()));
    EXPECT_GE(left, 1);
    EXPECT_LE(left, 10);
    EXPECT_EQ(held.Text(kChat + "InputArea/Input/Label"), "again") << "the held line stays to be sent";
    // The current channel keeps no list of its own: its line is read in the main view's mini chat.
    std::string rows;
    const DumpTree sentPage = road.Page("sent.json");
    const std::string mini = kUiAnchors + "Anchor(TopLeft)/MinChat/View/Table/";
    for (const auto& e : sentPage.tree["objects"])
        if (e.value("path", "").rfind(mini, 0) == 0 && e.value("path", "").ends_with("/Content") &&
            e.value("activeInHierarchy", false))
            rows += e.value("label", std::string()) + "\n";
    EXPECT_NE(rows.find("again"), std::string::npos) << "the mini chat shows the current line\n" << rows;
    const auto sent = log.Of("recv", static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_c2gs_chat));
    ASSERT_EQ(sent.size(), 2u) << OutputTail(run);
    EXPECT_EQ(FrameLogFile::Int(sent[0], "channel_id"), 2);
    EXPECT_EQ(sent[1].value("msg", std::string()), "again");
    EXPECT_EQ(FrameLogFile::Int(sent[1], "channel_id"), 32);
    log.Finish(HasFailure());
}

// The loudspeaker used from the bag: its line goes to the whole server and spends one loudspeaker;
// with the last one gone from the bag while the window is open, the line is refused in the game's
// words and nobody hears it.
TEST(ChatRoadTest, ALoudspeakerLineSpendsOneLoudspeaker_WithoutOneItIsRefused) {
    constexpr int kLoudspeaker = 4040102;
    struct Case {
        const char* name;
        bool takenAway;
    };
    for (const Case c : {Case{"spent", false}, Case{"none", true}}) {
        ClientProcess probe;
        FrameLogFile log(probe.dataDir());
        std::vector<std::string> args = log.ServerArgs();
        args.insert(args.end(), {"--start-items", std::to_string(kLoudspeaker) + ",2"});
        DevServerProcess server(args);
        ASSERT_GT(server.httpPort(), 0);
        ScriptedRoad road{server, {}};
        const auto dir = road.client.dataDir();
        const std::string bag = kUiAnchors + "Anchor(Center)/UIBagPanel/UIBagPanel(Clone)/";
        const std::string tips = kUiAnchors + "Anchor(Center)/UIGoodsTips/UIGoodsTips(Clone)/OtherGoodsTips/";
        const std::string form = kUiAnchors + "Anchor(Center)/UIDaLaBa/UIDaLaBa(Clone)/Form/";
        const std::string cell = bag + "PackagePanel/Scroll/Grid/Box_1/PackageItem_1/";
        std::ostringstream script;
        script << "waitfor " << kUiAnchors << "Anchor(Bottom)/HpMp/back 120\nwait 2\n"
               << "tap " << kUiAnchors << "Anchor(Bottom)/HpMp/Bag 10\nwaitfor " << bag
               << "Top/Close 20\nwait 1\n"
               << "dump " << (dir / "bag.json").string() << "\n"
               << "tap " << cell << "Icon\nwaitfor " << tips << "Btn3 10\nwait 0.5\ntap " << tips << "Btn3\n"
               << "waitfor " << form << "Sure 10\nwait 1\n"
               << "tap " << form << "Input\nwait 0.5\ntype hello all\n"
               << "dump " << (dir / "typed.json").string() << "\nwait 2\n"
               << "tap " << form << "Sure\nwait 0.5\n"
               << "dump " << (dir / "after.json").string() << "\n"
               << "picture " << (dir / "after.png").string() << "\nwait 1\nquit\n";
        ClientRun run;
        std::atomic<bool> ended{false};
        std::thread player([&] {
            run = road.Run("loudspeaker", script.str(), 6000, 240000,
                           {"--set", "autoPlay=false", "--set", "autoLogin=true", "--screenshot",
                            (dir / "end.png").string()});
            ended = true;
        });
        if (c.takenAway && AwaitFile(dir / "typed.json", ended))
            server.Command("take " + std::to_string(kLoudspeaker) + " 2");
        player.join();
        ASSERT_TRUE(PlayedThrough(run)) << c.name;
        EXPECT_EQ(road.Page("bag.json").Text(cell + "Num"), "2") << c.name << ": the bag holds two";
        const auto sent = log.Of("recv", static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_c2gs_chat));
        ASSERT_EQ(sent.size(), 1u) << c.name << OutputTail(run);
        EXPECT_EQ(FrameLogFile::Int(sent[0], "channel_id"), 256) << c.name;
        EXPECT_EQ(sent[0].value("msg", std::string()), "helloall") << c.name << ": the blanks are dropped";
        const auto heard = log.Of("send", static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_chat));
        bool refused = false;
        for (const auto& line :
             log.Of("send", static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_chat_system)))
            refused = refused || FrameLogFile::Int(line, "code") == 9771;
        const DumpTree after = road.Page("after.json");
        std::string floating;
        for (const auto& e : after.tree["objects"])
            if (e.value("activeInHierarchy", false) &&
                e.value("label", std::string()) == ShippedText(1090207))
                floating = e.value("path", std::string());
        if (c.takenAway) {
            EXPECT_TRUE(heard.empty()) << "nobody hears a line not paid for";
            EXPECT_TRUE(refused);
            EXPECT_FALSE(floating.empty()) << "the refusal's words are shown";
        } else {
            ASSERT_EQ(heard.size(), 1u);
            EXPECT_EQ(FrameLogFile::Int(heard[0], "channel_id"), 256);
            EXPECT_FALSE(refused);
            // One of the two spent: the cell holds one, and one stack shows no count.
            EXPECT_EQ(after.Text(cell + "Num"), "") << "one loudspeaker left";
            EXPECT_TRUE(after.Shown(cell + "Icon"));
        }
        log.Finish(HasFailure());
    }
}

}  // namespace
