#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "ClientProcess.h"
#include "DevServerProcess.h"

namespace {

const std::string kAnchors = "UIRootInstrance/UI Root/Camera/Anchor/Panel/";
const std::string kChatWindow = kAnchors + "Anchor(Left)/UIChat/UIChat(Clone)";
const std::string kChat = kChatWindow + "/Chat/";
const std::string kBag = kAnchors + "Anchor(Center)/UIPackage/UIPackage(Clone)";
const std::string kMessage = "meet me at the gate";
// The new role's first bag cell.
const std::string kPotionName = "金创药";

// The real client opens the chat window from the mini chat's button, picks the world channel, taps
// the input field and types a line, inserts the first bag item through the insert panel and the bag
// opened for chat, and sends. The local server hands the line back to the channel, sender
// included, and the window shows it as the player's own row with the item's link.
TEST(ChatRoadTest, ALineWithAnItemLinkGoesToTheServerAndComesBackAsOwnRow) {
    DevServerProcess server;
    ASSERT_GT(server.httpPort(), 0);
    ClientProcess client;
    const std::string account = "chat" + std::to_string(::getpid());
    const auto script = client.dataDir() / "script.txt";
    const auto dump = client.dataDir() / "ui.json";
    const std::string bottom = kAnchors + "Anchor(Bottom)/";
    std::ofstream(script) << "waitfor " << bottom << "HpMp/back 120\n"
                          << "wait 2\n"
                          << "tap " << kAnchors << "Anchor(TopLeft)/MinChat/ChatBtn 10\n"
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
                          << "wait 1\nquit\n";
    ClientRun run;
    std::thread player([&] {
        run = client.Run(
            {"--server-list", server.HttpBase() + "/world/worldInfo.php", "--set",
             "getOutIpAddr=" + server.HttpBase() + "/service/getIpInfo.php?ip=myip", "--auto", "--account",
             account, "--input-script", script.string(), "--ui-dump", dump.string(), "--frames", "6000"},
            240000);
    });
    player.join();
    ASSERT_FALSE(run.timedOut) << run.output;
    std::ifstream in(dump);
    const nlohmann::json tree = nlohmann::json::parse(in, nullptr, false);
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
    ASSERT_TRUE(run.Printed("input script: text shown")) << run.output << shown(kBag) << shown(kChatWindow);
    ASSERT_TRUE(run.Printed("input script: quit")) << run.output;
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
    const auto input = objects.find(kChat + "InputArea/Input/Label");
    ASSERT_NE(input, objects.end());
    EXPECT_EQ(input->second.value("label", std::string()), "") << "the input is emptied by the send";
}

}  // namespace
