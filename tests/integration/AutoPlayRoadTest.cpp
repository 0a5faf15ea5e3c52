/*
 * Plays the client program twice under one account against a single local server and judges both
 * runs by the frames that server logged. The fixture names the log, Play runs the client until it
 * returns, and Frames turns the log's lines back into records that First and Count search. The
 * first run must create a role and enter it; the second must enter that same role without creating
 * one. Both runs append to one log, so the line count taken between them is what separates their
 * frames.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ClientProcess.h"
#include "DevServerProcess.h"

namespace {

// One frame of the local server's frame log.
struct LoggedFrame {
    std::string dir;  // "recv" or "send"
    int id = 0;
    nlohmann::json fields;
};

// int64 fields may be logged as numbers or as texts.
long long Int(const nlohmann::json& v) {
    // Text that does not start with a number makes stoll throw. A value that is neither text nor
    // number reads as 0, the same as the default callers pass for a missing field.
    if (v.is_string())
        return std::stoll(v.get<std::string>());
    return v.is_number() ? v.get<long long>() : 0;
}

// The client program playing by itself against the local server, from the announcement to the
// world, as the demo runs it; what it said is read back from the server's frame log.
class AutoPlayRoadTest : public ::testing::Test {
protected:
    AutoPlayRoadTest() {
        // The log lies beside the data folder and not in it: a folder /tmp/c1 gives
        // /tmp/c1-frames.jsonl. Removing an old one first keeps its frames out of the searches and
        // the line counts.
        m_log = client.dataDir().parent_path() / (client.dataDir().filename().string() + "-frames.jsonl");
        std::filesystem::remove(m_log);
    }
    ~AutoPlayRoadTest() override {
        // The error_code form of remove reports failure without throwing, which a destructor must
        // not do.
        std::error_code ec;
        std::filesystem::remove(m_log, ec);
    }

    ClientRun Play(DevServerProcess& server, const std::string& account) {
        return client.Run({"--server-list", server.HttpBase() + "/world/worldInfo.php", "--set",
                           "getOutIpAddr=" + server.HttpBase() + "/service/getIpInfo.php?ip=myip", "--auto",
                           "--account", account, "--until-state", "Game_Play", "--frames", "1800"},
                          120000);
    }
    // The frames of the log from line `from` on (recv: what the client sent).
    std::vector<LoggedFrame> Frames(std::size_t from = 0) const {
        std::vector<LoggedFrame> out;
        std::ifstream in(m_log);
        std::string line;
        // n counts raw lines, including those skipped below, so `from` matches what Lines returns
        // and is no index into the result. With 40 lines logged earlier, Frames(40) starts at the
        // 41st.
        for (std::size_t n = 0; std::getline(in, line); ++n) {
            if (n < from)
                continue;
            // With exceptions turned off, a line that is not whole JSON, such as one still being
            // written, comes back discarded and is skipped instead of ending the test.
            const auto j = nlohmann::json::parse(line, nullptr, false);
            if (j.is_discarded() || !j.contains("id") || !j.contains("dir"))
                continue;
            out.push_back(
                {j.value("dir", ""), j.value("id", 0), j.value("fields", nlohmann::json::object())});
        }
        return out;
    }
    std::size_t Lines() const {
        std::ifstream in(m_log);
        std::size_t n = 0;
        for (std::string line; std::getline(in, line);)
            ++n;
        return n;
    }
    // The pointer leads into the caller's vector, so that vector must be a named local that stays
    // unchanged while the frame is read; a temporary would leave it dangling.
    static const LoggedFrame* First(const std::vector<LoggedFrame>& frames, const char* dir, int id) {
        for (const auto& f : frames)
            if (f.dir == dir && f.id == id)
                return &f;
        return nullptr;
    }
    static int Count(const std::vector<LoggedFrame>& frames, const char* dir, int id) {
        int n = 0;
        for (const auto& f : frames)
            n += f.dir == dir && f.id == id ? 1 : 0;
        return n;
    }

    ClientProcess client;
    std::filesystem::path m_log;
};

TEST_F(AutoPlayRoadTest, FreshAccount_CreatesARoleAndEntersIt_ThenPicksItAgain) {
    // This server stays up for both runs, so the role made in the first is there to be listed in
    // the second.
    DevServerProcess server({"--log", m_log.string()});
    ASSERT_GT(server.httpPort(), 0);
    // The process id and a clock remainder below 1000000 make a name unlikely to have been used
    // before: id 4321 and remainder 57 give auto432157. A known account would fail the first_login
    // and role creation checks.
    const std::string account =
        "auto" + std::to_string(::getpid()) +
        std::to_string(std::chrono::system_clock::now().time_since_epoch().count() % 1000000);

    const ClientRun first = Play(server, account);
    ASSERT_FALSE(first.timedOut) << first.output;
    EXPECT_EQ(first.exitCode, 0) << first.output;
    EXPECT_TRUE(first.Printed("orrin-client: reached the game state Game_Play")) << first.output;
    // Its own data folder keeps its own protected-storage key.
    const auto key = client.dataDir() / ".engine" / "keys" / "protected-storage.key";
    EXPECT_TRUE(std::filesystem::exists(key)) << first.output;
    // The client can be gone before the server has noted its last frame, so the log is read only
    // after the world entry was seen or the wait ran out.
    server.WaitForCount("recv game 25005", 1, 2000);
    const auto frames = Frames();
    ASSERT_NE(First(frames, "recv", 10016), nullptr) << first.output;
    const LoggedFrame* login = First(frames, "recv", 10001);
    ASSERT_NE(login, nullptr) << first.output;
    EXPECT_EQ(Int(login->fields.value("platform_id", nlohmann::json(0))), 364);
    EXPECT_EQ(login->fields.value("account", ""), account);
    EXPECT_FALSE(login->fields.value("screen_size", "").empty()) << "the session id";
    EXPECT_FALSE(login->fields.contains("channel_id"));
    const LoggedFrame* loginRet = First(frames, "send", 10002);
    ASSERT_NE(loginRet, nullptr);
    EXPECT_EQ(Int(loginRet->fields.value("result", nlohmann::json(0))), 0);
    EXPECT_EQ(Int(loginRet->fields.value("first_login", nlohmann::json(0))), 1);
    EXPECT_NE(First(frames, "recv", 10004), nullptr);
    EXPECT_NE(First(frames, "recv", 10007), nullptr);
    const LoggedFrame* choice = First(frames, "send", 10008);
    ASSERT_NE(choice, nullptr);
    const LoggedFrame* gameLogin = First(frames, "recv", 25001);
    ASSERT_NE(gameLogin, nullptr);
    // The log hides signs; the game server accepting the login shows the client carried the
    // choice's sign for its own user id.
    EXPECT_TRUE(choice->fields.contains("sign"));
    EXPECT_TRUE(gameLogin->fields.contains("sign"));
    // The user id handed out by the login server must be the account id presented to the game
    // server, which ties the two connections together.
    EXPECT_EQ(Int(gameLogin->fields.value("account_id", nlohmann::json(0))),
              Int(loginRet->fields.value("user_id", nlohmann::json(0))));
    const LoggedFrame* roles = First(frames, "send", 25002);
    ASSERT_NE(roles, nullptr);
    EXPECT_EQ(Int(roles->fields.value("ret_code", nlohmann::json(0))), 0);
    EXPECT_EQ(gameLogin->fields.value("version", ""), "090");
    // Counted, because First would be content with a repeated creation request.
    EXPECT_EQ(Count(frames, "recv", 25003), 1);
    const LoggedFrame* created = First(frames, "send", 25004);
    ASSERT_NE(created, nullptr);
    const long long roleId = Int(created->fields["player"].value("player_id", nlohmann::json(0)));
    // A missing player_id reads as 0, and without this check two missing ids would pass as equal
    // below.
    EXPECT_NE(roleId, 0);
    const LoggedFrame* enter = First(frames, "recv", 25005);
    ASSERT_NE(enter, nullptr);
    EXPECT_EQ(Int(enter->fields.value("player_id", nlohmann::json(0))), roleId);

    // The same account again: its role is listed, so role choice enters it without creating one.
    const std::size_t seen = Lines();
    const ClientRun second = Play(server, account);
    ASSERT_FALSE(second.timedOut) << second.output;
    EXPECT_EQ(second.exitCode, 0) << second.output;
    // The server's count runs on from the first entry, so the second one is number 2.
    server.WaitForCount("recv game 25005", 2, 2000);
    const auto again = Frames(seen);
    const LoggedFrame* relogin = First(again, "send", 10002);
    ASSERT_NE(relogin, nullptr);
    EXPECT_EQ(Int(relogin->fields.value("first_login", nlohmann::json(0))), 0);
    // This count covers only lines after `seen`; over the whole log the first run's creation would
    // be found.
    EXPECT_EQ(Count(again, "recv", 25003), 0) << second.output;
    const LoggedFrame* reenter = First(again, "recv", 25005);
    ASSERT_NE(reenter, nullptr) << second.output;
    EXPECT_EQ(Int(reenter->fields.value("player_id", nlohmann::json(0))), roleId);
}

}  // namespace
