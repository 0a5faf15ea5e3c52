/*
 * Starts the local server anew in each test and checks what its HTTP side answers to the client's
 * requests. Each test builds a DevServerProcess, which reads the ports from the server's output.
 * Fetch then steps the world until the transfer finishes, and the test checks the status code or
 * the parsed JSON. Where a test changes the server's mode while it runs, it waits for the
 * acknowledging line before it fetches again.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "DevServerProcess.h"
#include "platform/CurlWebRequest.h"
#include "platform/TestWorld.h"
#include "platform/WebRequest.h"

namespace {

// The local server's HTTP half, fetched through the client's own web service.
class DevServerHttpTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::WebRequest::Install(std::make_unique<Engine::CurlWebRequest>()); }

    // Frames until the transfer is done; bounded by real time.
    std::shared_ptr<Engine::WebTransfer> Fetch(DevServerProcess& server, const std::string& target) {
        // `target` must begin with a slash, since HttpBase() ends at the port number.
        auto transfer = Engine::WebRequest::Instance().Get(server.HttpBase() + target);
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        // Running out of time is not reported here: the transfer comes back unfinished, so a
        // caller that needs to tell the two apart checks isDone() itself.
        while (!transfer->isDone() && std::chrono::steady_clock::now() < end) {
            world.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return transfer;
    }

    Engine::TestWorld world;
};

TEST_F(DevServerHttpTest, ServerList_TheLoginServerRecordOfTheLocalLoginServer) {
    DevServerProcess server;
    // The port stays 0 when the server never printed its "http-port " line, so the test stops
    // here.
    ASSERT_GT(server.httpPort(), 0);
    for (const char* path : {"/world/worldInfo.php", "/world/world_yule.php"}) {
        SCOPED_TRACE(path);
        auto reply = Fetch(server, std::string(path) + "?ver=1000000&channel=100");
        ASSERT_TRUE(reply->isDone());
        ASSERT_EQ(reply->responseCode(), 200) << reply->error();
        const auto record = nlohmann::json::parse(reply->text());
        EXPECT_EQ(record.at("code"), 0);
        EXPECT_EQ(record.at("ip"), "127.0.0.1");
        // Text, as the client reads it.
        EXPECT_EQ(record.at("port"), std::to_string(server.loginPort()));
        // at() throws on a missing key, so this checks that each key is present as well as its
        // type; the values are left open.
        for (const char* key : {"id", "info", "status", "bulletin", "payurl"})
            EXPECT_TRUE(record.at(key).is_string()) << key;
        for (const char* key : {"review", "track", "paystyle"})
            EXPECT_EQ(record.at(key), 0) << key;
        EXPECT_TRUE(record.at("ui_review").is_object());
        // The expected line names channel before ver, though the request sends ver first. WaitFor
        // also consumes the lines up to its match, so the second path is looked for only in later
        // output.
        EXPECT_FALSE(
            server.WaitFor(std::string("http GET ") + path + "?channel=100&ver=1000000 200", 2000).empty());
    }
}

TEST_F(DevServerHttpTest, Announcement_TheBulletinTakesTheClientsQueryAndAnswersItsContent) {
    DevServerProcess server;
    auto list = Fetch(server, "/world/worldInfo.php?ver=1&channel=100");
    ASSERT_EQ(list->responseCode(), 200);
    const std::string bulletin = nlohmann::json::parse(list->text()).at("bulletin");
    // The base must really be a prefix, because the next fetch cuts off that many characters and
    // Fetch puts the base back in front.
    ASSERT_EQ(bulletin.rfind(server.HttpBase(), 0), 0u) << bulletin;
    // The client appends its own query part with "&".
    auto notice = Fetch(server, bulletin.substr(server.HttpBase().size()) + "&ver=1000000&channel=100");
    ASSERT_EQ(notice->responseCode(), 200);
    const auto data = nlohmann::json::parse(notice->text());
    // The code is text here, while the server list gives a number; a JSON string and a number
    // never compare equal.
    EXPECT_EQ(data.at("code"), "0");
    EXPECT_FALSE(data.at("content").get<std::string>().empty());
    EXPECT_TRUE(data.at("title").is_string());
}

TEST_F(DevServerHttpTest, PublicAddressLookup_AnswersTheLoopbackAddress) {
    DevServerProcess server;
    auto reply = Fetch(server, "/service/getIpInfo.php?ip=myip");
    ASSERT_EQ(reply->responseCode(), 200);
    // Comparing parsed values ignores spacing and key order, but an extra key would still fail.
    EXPECT_EQ(nlohmann::json::parse(reply->text()),
              nlohmann::json::parse(R"({"code":0,"data":{"ip":"127.0.0.1"}})"));
    EXPECT_EQ(Fetch(server, "/service/getIpInfo.php?ip=8.8.8.8")->responseCode(), 400);
}

TEST_F(DevServerHttpTest, ServerList_ModesFromTheCommandLineAndTheControls) {
    DevServerProcess server({"--list-mode", "maintenance", "--maintenance-text", "Back at noon."});
    const std::string list = "/world/worldInfo.php?ver=1000000&channel=100";
    auto maintenance = Fetch(server, list);
    ASSERT_EQ(maintenance->responseCode(), 200);
    auto body = nlohmann::json::parse(maintenance->text());
    // Maintenance is told in the body, by a code other than 0, while the HTTP status stays 200.
    EXPECT_NE(body.at("code"), 0);
    EXPECT_EQ(body.at("desc"), "Back at noon.");

    server.Command("list 404");
    // Command only writes to the server's input, so without this wait the next fetch could still
    // meet the old mode. The wait also consumes the line, so a later "ok list" can't be matched by
    // this one.
    ASSERT_FALSE(server.WaitFor("ok list", 2000).empty());
    auto missing = Fetch(server, list);
    EXPECT_EQ(missing->responseCode(), 404);
    EXPECT_TRUE(missing->hasError());
    // A 404 is an error the server answered with, so the transfer must not report it as a network
    // failure.
    EXPECT_FALSE(missing->isNetworkError());

    server.Command("list maintenance Down for an upgrade.");
    ASSERT_FALSE(server.WaitFor("ok list", 2000).empty());
    EXPECT_EQ(nlohmann::json::parse(Fetch(server, list)->text()).at("desc"), "Down for an upgrade.");

    server.Command("list normal");
    ASSERT_FALSE(server.WaitFor("ok list", 2000).empty());
    EXPECT_EQ(nlohmann::json::parse(Fetch(server, list)->text()).at("code"), 0);

    server.Command("list sideways");
    EXPECT_FALSE(server.WaitFor("bad list sideways", 2000).empty());
}

TEST_F(DevServerHttpTest, ServerList_WithoutADecimalVersionAndChannel_IsABadRequest) {
    DevServerProcess server;
    // In order: no query, no channel, a dotted version, and a channel that is not a number. The
    // last fails for its channel alone, as ver=1 is accepted in the announcement test.
    for (const char* query : {"", "?ver=1000000", "?ver=1.0.0&channel=100", "?ver=1&channel=abc"}) {
        SCOPED_TRACE(query);
        EXPECT_EQ(Fetch(server, std::string("/world/worldInfo.php") + query)->responseCode(), 400);
    }
}

}  // namespace
