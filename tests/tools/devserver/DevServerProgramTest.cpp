#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ScriptedClient.h"
#include "integration/DevServerProcess.h"
#include "protocol/FrameHeader.h"
#include "protocol/block_10xxx.pb.h"
#include "protocol/block_20xxx.pb.h"
#include "protocol/block_25xxx.pb.h"

namespace {

using DevServer::ScriptedClient;
using ProtoNetWorkMessage::GameCode;

std::filesystem::path TempDir(const std::string& name) {
    const auto dir = std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

std::vector<nlohmann::json> ReadLog(const std::filesystem::path& path) {
    std::vector<nlohmann::json> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);)
        lines.push_back(nlohmann::json::parse(line));
    return lines;
}

// Logs in, creates a role and answers its id (0 on failure).
std::int64_t MakeRole(DevServerProcess& server, const std::string& account, const std::string& name) {
    const auto choice = ScriptedClient::LoginRoad(server.loginPort(), account, "secret");
    ScriptedClient game;
    if (choice.retCode != 0 || !game.Connect(server.gamePort()))
        return 0;
    ProtoNetWorkMessage::c2gs_login login;
    login.set_account_id(choice.userId);
    login.set_sign(choice.sign);
    game.Send(GameCode::cmd_c2gs_login, login);
    ProtoNetWorkMessage::gs2c_login_ret roles;
    if (!game.Receive(GameCode::cmd_gs2c_login_ret, roles) || roles.ret_code() != 0)
        return 0;
    for (const auto& role : roles.player_list())
        if (role.name() == name)
            return role.player_id();
    ProtoNetWorkMessage::c2gs_create_player create;
    create.set_name(name);
    create.set_career(3);
    create.set_sex(0);
    game.Send(GameCode::cmd_c2gs_create_player, create);
    ProtoNetWorkMessage::gs2c_create_player_ret created;
    if (!game.Receive(GameCode::cmd_gs2c_create_player_ret, created) || created.ret_code() != 0)
        return 0;
    return created.player().player_id();
}

TEST(DevServerProgram, FrameLog_OneJsonLinePerFrameWithTheDecodedFields) {
    const auto dir = TempDir("devserver-log");
    const auto log = dir / "frames.jsonl";
    {
        DevServerProcess server({"--log", log.string()});
        ASSERT_GT(server.gamePort(), 0);
        ASSERT_NE(MakeRole(server, "logger01", "Scribe"), 0);
        server.Command("status");
        ASSERT_FALSE(server.WaitFor("ok status", 2000).empty());
    }
    const auto lines = ReadLog(log);
    const nlohmann::json* create = nullptr;
    const nlohmann::json* created = nullptr;
    for (const auto& line : lines) {
        if (line.value("name", "") == "c2gs_create_player" && line["dir"] == "recv")
            create = &line;
        if (line.value("name", "") == "gs2c_create_player_ret" && line["dir"] == "send")
            created = &line;
    }
    // Neither the password sign nor the game server's sign reaches the log.
    for (const auto& line : lines) {
        const std::string name = line.value("name", "");
        if (name == "c2ls_login_test" || name == "ls2c_sel_gameserver_ret" || name == "c2gs_login") {
            EXPECT_EQ(line["fields"]["sign"], "(hidden)") << name;
        }
    }
    ASSERT_NE(create, nullptr);
    EXPECT_EQ((*create)["server"], "game");
    EXPECT_EQ((*create)["id"], 25003);
    EXPECT_EQ((*create)["fields"], nlohmann::json::parse(R"({"name":"Scribe","career":3})"));
    ASSERT_NE(created, nullptr);
    EXPECT_EQ((*created)["fields"]["player"]["name"], "Scribe");
    EXPECT_EQ((*created)["conn"], (*create)["conn"]);
    EXPECT_GT((*created)["ms"].get<std::int64_t>(), 1700000000000);
    std::filesystem::remove_all(dir);
}

TEST(DevServerProgram, DataFolder_TheRoleIsThereInTheNextRun) {
    const auto dir = TempDir("devserver-data");
    std::int64_t first = 0;
    {
        DevServerProcess server({"--data", dir.string()});
        first = MakeRole(server, "keeper01", "Keeper");
        ASSERT_NE(first, 0);
    }
    DevServerProcess server({"--data", dir.string()});
    EXPECT_EQ(MakeRole(server, "keeper01", "Keeper"), first);
    // The other account's password is still checked.
    EXPECT_EQ(ScriptedClient::LoginRoad(server.loginPort(), "keeper01", "wrong").result, -2);
    EXPECT_TRUE(std::filesystem::exists(dir / "frames.jsonl"));
    std::filesystem::remove_all(dir);
}

TEST(DevServerProgram, HostileClient_ItsConnectionGoesTheServerStays) {
    DevServerProcess server;
    for (const std::string& bytes : {std::string("\x02\x00\x1d\x4e", 4), std::string("\x00\x00\x00\x00", 4),
                                     std::string("\xff\xff\x1d\x4e", 4),
                                     // a login whose body is no message (a field of wire type 7)
                                     std::string("\x06\x00\xa9\x61\x0f\x00", 6)}) {
        ScriptedClient bad;
        ASSERT_TRUE(bad.Connect(server.gamePort()));
        ScriptedClient good;
        ASSERT_TRUE(good.Connect(server.gamePort()));
        bad.SendRaw(bytes);
        EXPECT_TRUE(bad.ClosedByServer(2000));
        good.Send(GameCode::cmd_c2gs_heart_beat, ProtoNetWorkMessage::c2gs_heart_beat());
        ProtoNetWorkMessage::gs2c_servertime time;
        EXPECT_TRUE(good.Receive(GameCode::cmd_gs2c_servertime, time));
    }
}

TEST(DevServerProgram, HostileControls_TheBytesTheClientsHardeningMeets) {
    DevServerProcess server;
    const std::size_t flood = 100000 * ProtoNetWorkMessage::FrameHeader::kSize;
    struct Case {
        const char* control;
        std::string start;  // the bytes the client gets first
        std::size_t size;
        bool closed;
    } cases[] = {
        {"frame-zero", std::string("\x00\x00", 2), 4, false},
        {"frame-short", std::string("\x03\x00", 2), 4, false},
        {"frame-huge", std::string("\xff\xff", 2), 64, false},
        {"frame-cut", std::string("\x68\x00\x6a\x4e", 4), 14, true},
        {"flood", std::string("\x04\x00\x6a\x4e\x04\x00", 6), flood, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control);
        ScriptedClient client;
        ASSERT_TRUE(client.Connect(server.gamePort()));
        // The controls act on the latest client: once this one is answered and the server holds
        // one client, it is this one.
        client.Send(GameCode::cmd_c2gs_heart_beat, ProtoNetWorkMessage::c2gs_heart_beat());
        ProtoNetWorkMessage::gs2c_servertime time;
        ASSERT_TRUE(client.Receive(GameCode::cmd_gs2c_servertime, time));
        bool alone = false;
        for (int i = 0; i < 200 && !alone; ++i) {
            server.Command("status");
            alone = server.WaitFor("ok status clients ", 2000).rfind("ok status clients 1 ", 0) == 0;
            if (!alone)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        ASSERT_TRUE(alone);
        server.Command(std::string(c.control) + " game");
        const std::string bytes = client.ReadBytes(c.size, 5000);
        EXPECT_EQ(bytes.size(), c.size);
        EXPECT_EQ(bytes.substr(0, c.start.size()), c.start);
        EXPECT_EQ(client.ReadBytes(1, c.closed ? 2000 : 100).empty() && client.closed(), c.closed);
        EXPECT_FALSE(server.WaitFor(std::string("ok ") + c.control, 5000).empty());
    }
}

TEST(DevServerProgram, EndlessListBody_AndTheEmptyBulletin) {
    DevServerProcess server({"--empty-bulletin"});
    auto get = [&](const std::string& target, std::size_t most) {
        ScriptedClient http;
        if (!http.Connect(server.httpPort()))
            return std::string();
        http.SendRaw("GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n");
        return http.ReadBytes(most, 2000);
    };
    const std::string list = get("/world/worldInfo.php?ver=1&channel=100", 65536);
    const auto body = nlohmann::json::parse(list.substr(list.find("\r\n\r\n") + 4));
    EXPECT_EQ(body.at("bulletin"), "");
    server.Command("http-endless on");
    ASSERT_FALSE(server.WaitFor("ok http-endless", 2000).empty());
    // Far more than any list: the body goes on until the reader stops.
    EXPECT_EQ(get("/world/worldInfo.php?ver=1&channel=100", 1 << 20).size(), std::size_t{1} << 20);
}

TEST(DevServerProgram, ListOptions_ReviewTrackAndABadRecord_TwoRegions) {
    DevServerProcess server;
    auto list = [&] {
        ScriptedClient http;
        if (!http.Connect(server.httpPort()))
            return nlohmann::json();
        http.SendRaw(
            "GET /world/worldInfo.php?ver=1&channel=100 HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: "
            "close\r\n\r\n");
        const std::string reply = http.ReadBytes(65536, 2000);
        return nlohmann::json::parse(reply.substr(reply.find("\r\n\r\n") + 4));
    };
    const auto plain = list();
    EXPECT_EQ(plain.at("review"), 0);
    EXPECT_EQ(plain.at("track"), 0);
    EXPECT_TRUE(plain.at("ui_review").empty());
    for (const char* control : {"list-review 1", "list-track 1", "list bad"}) {
        server.Command(control);
        ASSERT_FALSE(
            server
                .WaitFor(std::string("ok ") + std::string(control).substr(0, std::string(control).find(' ')),
                         2000)
                .empty());
    }
    const auto changed = list();
    EXPECT_EQ(changed.at("review"), 1);
    EXPECT_EQ(changed.at("track"), 1);
    EXPECT_EQ(changed.at("ui_review").at("recent_server"), "UIRecentServer_1");
    EXPECT_EQ(changed.at("ip"), "127.0.0.1:" + changed.at("port").get<std::string>());

    // Two regions on the list: the second server in another block of ten.
    ScriptedClient login;
    ASSERT_TRUE(login.Connect(server.loginPort()));
    ProtoNetWorkMessage::c2ls_login_test request;
    request.set_account("regions");
    request.set_sign(DevServer::PasswordSign("secret"));
    login.Send(ProtoNetWorkMessage::GameCode::CMD_C2LS_Login_Test, request);
    ProtoNetWorkMessage::ls2c_login_ret reply;
    ASSERT_TRUE(login.Receive(ProtoNetWorkMessage::GameCode::CMD_LS2C_Login_Ret, reply));
    EXPECT_EQ(reply.first_login(), 1);
    login.Send(ProtoNetWorkMessage::GameCode::CMD_C2LS_RequestGameServerList,
               ProtoNetWorkMessage::c2ls_request_game_server_list{});
    ProtoNetWorkMessage::ls2c_gameserverlist_ret servers;
    ASSERT_TRUE(login.Receive(ProtoNetWorkMessage::GameCode::CMD_LS2C_GameServerList_Ret, servers));
    std::set<std::string> regions;
    for (const auto& s : servers.game_servers())
        regions.insert(s.region_name());
    EXPECT_EQ(regions, (std::set<std::string>{"1", "11"}));
}

TEST(DevServerProgram, ControlPort_AnswersEachLine_QuitEndsTheProgram) {
    DevServerProcess server;
    const std::string line = server.WaitFor("control-port ", 2000);
    ASSERT_FALSE(line.empty());
    ScriptedClient control;
    ASSERT_TRUE(control.Connect(std::atoi(line.c_str() + 13)));
    // A flood count that would ask for gigabytes is refused, and the server goes on.
    control.SendRaw("add-player Roamer\nstatus\nsideways\nflood game 2147483647\n");
    std::string answers;
    while (std::count(answers.begin(), answers.end(), '\n') < 4) {
        const std::string more = control.ReadBytes(256, 2000);
        if (more.empty())
            break;
        answers += more;
    }
    EXPECT_EQ(answers.rfind("ok add-player ", 0), 0u) << answers;
    EXPECT_NE(answers.find("\nok status clients 0 players 1 monsters "), std::string::npos) << answers;
    EXPECT_NE(answers.find("\nunknown sideways\n"), std::string::npos) << answers;
    EXPECT_NE(answers.find("\nbad flood 2147483647 "), std::string::npos) << answers;
    control.SendRaw("quit\n");
    EXPECT_TRUE(control.ClosedByServer(3000));
}

TEST(DevServerProgram, Help_ListsEveryOptionAndControl) {
    const std::string program = std::string(ORRIN_BINARY_DIR) + "/bin/orrin-devserver --help";
    std::FILE* pipe = ::popen(program.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string text;
    char buffer[4096];
    while (const std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe))
        text.append(buffer, n);
    EXPECT_EQ(::pclose(pipe), 0);
    for (const char* word : {"--login-port",
                             "--game-port",
                             "--http-port",
                             "--control-port",
                             "--list-mode",
                             "--maintenance-text",
                             "--empty-bulletin",
                             "--data",
                             "--log",
                             "--resources",
                             "--view-radius",
                             "--tick-ms",
                             "--seed",
                             "--sign-key",
                             "--help",
                             "  list ",
                             "  http-endless ",
                             "  http-silent ",
                             "  push ",
                             "  drop ",
                             "  refuse ",
                             "  heartbeat ",
                             "  reconnect-code ",
                             "  login-code ",
                             "  queue ",
                             "  hide ",
                             "  create-code ",
                             "  list-review ",
                             "  list-track ",
                             "  rolestate ",
                             "  kick ",
                             "  add-player ",
                             "  spawn ",
                             "  status ",
                             "  malformed ",
                             "  frame-zero ",
                             "  frame-short ",
                             "  frame-huge ",
                             "  frame-cut ",
                             "  flood ",
                             "  quit"})
        EXPECT_NE(text.find(word), std::string::npos) << word;
}

}  // namespace
