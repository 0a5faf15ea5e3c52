/*
 * Pushes a server message to a running client and checks in the UI dump which dialog came up, with
 * what text and under which camera. Play does the work for all three tests: it starts a server,
 * runs the client on a second thread, pushes once the map is entered, joins, and indexes the dump
 * by path. The tests then read the Result through ShownAt and LabelAt, after first asserting that
 * the client entered.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "ClientProcess.h"
#include "DevServerProcess.h"
#include "protocol/block_22xxx.pb.h"
#include "protocol/block_23xxx.pb.h"
#include "support/ShippedText.h"

namespace {

// The window's holder, with the dialog's layout instantiated under it.
const std::string kCenter =
    "UIRootInstrance/UI Root/Camera/Anchor/Panel/Anchor(Center)/UICommonHint/UICommonHint(Clone)";

std::string Language(int id) {
    return ShippedText(id);
}

// The real client playing the road in by itself on the local server, which pushes a message
// once the client has entered the map; an input script waits on (and taps) the dialog and ends
// the run, and the UI tree it leaves is read back.
class WorldDialogRunTest : public ::testing::Test {
protected:
    // A default Result stands for a run that never started: entered is false and objects is empty.
    struct Result {
        ClientRun run;
        bool entered = false;
        std::map<std::string, nlohmann::json> objects;  // by path

        const nlohmann::json* At(const std::string& path) const {
            const auto it = objects.find(path);
            return it == objects.end() ? nullptr : &it->second;
        }
    };

    // The client runs on its own thread because this one has to wait for the map entry and push
    // the message meanwhile. The thread writes r.run by reference, so nothing may read it or
    // return before the join.
    Result Play(const std::string& script, int id, const google::protobuf::MessageLite& message) {
        DevServerProcess server;
        Result r;
        if (server.httpPort() <= 0)
            return r;
        const auto scriptFile = client.dataDir() / "script.txt";
        const auto dump = client.dataDir() / "ui.json";
        // The temporary stream is closed at the end of this statement, so the script is complete
        // on disk before the client starts.
        std::ofstream(scriptFile) << script;
        const std::string account = "dialog" + std::to_string(::getpid()) + "x" + std::to_string(++m_runs);
        std::thread player([&] {
            r.run = client.Run({"--server-list", server.HttpBase() + "/world/worldInfo.php", "--set",
                                "getOutIpAddr=" + server.HttpBase() + "/service/getIpInfo.php?ip=myip",
                                "--auto", "--account", account, "--input-script", scriptFile.string(),
                                "--ui-dump", dump.string(), "--frames", "1800"},
                               90000);
        });
        // Without the entry nothing is pushed, but the client is still joined, so its output is
        // there for the failure message.
        r.entered = server.WaitForCount("recv game 25007", 1, 60000) == 1;
        if (r.entered)
            server.PushGame(id, message);
        player.join();
        std::ifstream in(dump);
        // Parsing without exceptions turns a missing or broken dump into a discarded value, which
        // leaves objects empty.
        const nlohmann::json tree = nlohmann::json::parse(in, nullptr, false);
        if (!tree.is_discarded() && tree.contains("objects"))
            for (const auto& e : tree["objects"])
                r.objects[e.value("path", "")] = e;
        return r;
    }
    // False for an absent object as well as an inactive one, so a test expecting false must also
    // make sure that the dump was read.
    static bool ShownAt(const Result& r, const std::string& path) {
        const auto* o = r.At(path);
        return o && o->value("activeInHierarchy", false);
    }
    static std::string LabelAt(const Result& r, const std::string& path) {
        const auto* o = r.At(path);
        return o ? o->value("label", std::string()) : std::string();
    }
    ProtoNetWorkMessage::gs2c_team_invite Invite() const {
        ProtoNetWorkMessage::gs2c_team_invite invite;
        invite.set_inviter_id(4242);
        invite.set_inviter_name("[ff0000]Rival[-]");
        return invite;
    }

    ClientProcess client;
    // Raised before use, so the first account ends in x1. GoogleTest builds a new fixture for each
    // test, which restarts the count.
    int m_runs = 0;
};

TEST_F(WorldDialogRunTest, PushedInvitation_DumpShowsTheConfirmDialogWithTheNameLiterally) {
    const Result r = Play("waitfor " + kCenter + "/Text 60\nquit\n", 23003, Invite());
    ASSERT_TRUE(r.entered) << r.run.output;
    EXPECT_FALSE(r.run.timedOut);
    EXPECT_EQ(r.run.exitCode, 0) << r.run.output;
    ASSERT_TRUE(ShownAt(r, kCenter)) << r.run.output;
    // The name as sent, its brackets escaped so that it cannot colour or link the text.
    std::string expected = Language(70007);
    ASSERT_NE(expected.find("{0}"), std::string::npos);
    // Only the opening brackets are wrapped, "[" becoming "[[]": "[ff0000]Rival[-]" turns into
    // "[[]ff0000]Rival[[]-]". The 3 is the length of "{0}".
    expected.replace(expected.find("{0}"), 3, "[[]ff0000]Rival[[]-]");
    EXPECT_EQ(LabelAt(r, kCenter + "/Text"), expected);
    EXPECT_TRUE(ShownAt(r, kCenter + "/Left"));
    EXPECT_TRUE(ShownAt(r, kCenter + "/Right"));
    // The buttons carry the dialog's own sprites.
    EXPECT_FALSE(r.At(kCenter + "/Left")->value("sprite", std::string()).empty());
}

TEST_F(WorldDialogRunTest, PushedInvitation_CancelTapped_DumpShowsTheDialogClosed) {
    const Result r = Play("tap " + kCenter + "/Left 60\nwaitgone " + kCenter + " 5\nquit\n", 23003, Invite());
    ASSERT_TRUE(r.entered) << r.run.output;
    EXPECT_EQ(r.run.exitCode, 0) << r.run.output;
    // Shows that the tap was played, so the dialog's absence below is not that of one that never
    // opened.
    EXPECT_TRUE(r.run.Printed("input script: tap " + kCenter + "/Left")) << r.run.output;
    // An empty map would make the next check pass without a dump.
    ASSERT_FALSE(r.objects.empty()) << r.run.output;
    EXPECT_FALSE(ShownAt(r, kCenter)) << r.run.output;
    EXPECT_FALSE(r.run.Printed("did not go")) << r.run.output;
}

// The same layout is expected under Camera2 here, so the test also checks that the centre holder
// stays hidden. The refusal code -3 is expected to bring up text 760003.
TEST_F(WorldDialogRunTest, PushedFriendRefusal_DumpShowsItsTextOnTheHighCamera) {
    ProtoNetWorkMessage::gs2c_add_friend refusal;
    refusal.set_player_id(4242);
    refusal.set_ret_code(-3);
    const std::string high = "UIRootInstrance/UI Root/Camera2";
    const Result r =
        Play("waitfor " + high + "/UICommonHint/UICommonHint(Clone)/Text 60\nquit\n", 22002, refusal);
    ASSERT_TRUE(r.entered) << r.run.output;
    EXPECT_EQ(r.run.exitCode, 0) << r.run.output;
    const std::string dialog = high + "/UICommonHint/UICommonHint(Clone)";
    EXPECT_TRUE(ShownAt(r, dialog)) << r.run.output;
    EXPECT_FALSE(ShownAt(r, kCenter));
    EXPECT_TRUE(ShownAt(r, high));
    EXPECT_TRUE(ShownAt(r, dialog + "/Text"));
    EXPECT_EQ(LabelAt(r, dialog + "/Text"), Language(760003));
}

}  // namespace
