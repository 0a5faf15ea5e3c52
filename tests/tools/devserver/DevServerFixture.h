#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FrameLog.h"
#include "GameServer.h"
#include "LoginServer.h"
#include "Realm.h"
#include "ScriptedClient.h"
#include "protocol/block_25xxx.pb.h"

// The login and game servers in the test's own process, on the packed sample data, with the
// world's clock in the test's hands (TickNow) instead of its own thread.
class DevServerFixture : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(realm.data.Load(std::string(ORRIN_BINARY_DIR) + "/resources", &error)) << error;
        ASSERT_TRUE(realm.store.Open("", &error)) << error;
        realm.signKey = "test-key";
        DevServer::GameServer::Options options;
        options.tickMs = 0;
        options.world.viewRadius = viewRadius;
        options.world.playerSpeed = playerSpeed;
        options.slowTickMs = slowTickMs;
        options.log = [this](const std::string& line) { logLines.push_back(line); };
        game = std::make_unique<DevServer::GameServer>(realm, options, nullptr, &log);
        login = std::make_unique<DevServer::LoginServer>(realm, nullptr, &log);
        ASSERT_TRUE(game->Start(0));
        ASSERT_TRUE(login->Start(0, game->frames().port()));
    }
    void TearDown() override {
        if (login)
            login->frames().Stop();
        if (game)
            game->Stop();
    }

    // A game-server client logged in with the sign of a login-road choice; its role list.
    bool GameLogin(DevServer::ScriptedClient& client, const DevServer::ScriptedClient::Choice& choice,
                   ProtoNetWorkMessage::gs2c_login_ret* roles = nullptr) {
        if (!client.Connect(game->frames().port()))
            return false;
        ProtoNetWorkMessage::c2gs_login request;
        request.set_account_id(choice.userId);
        request.set_sign(choice.sign);
        client.Send(ProtoNetWorkMessage::GameCode::cmd_c2gs_login, request);
        ProtoNetWorkMessage::gs2c_login_ret reply;
        if (!client.Receive(ProtoNetWorkMessage::GameCode::cmd_gs2c_login_ret, reply))
            return false;
        if (roles)
            *roles = reply;
        return reply.ret_code() == 0;
    }
    int Create(DevServer::ScriptedClient& client, const std::string& name, int career = 1, int sex = 1,
               std::int64_t* playerId = nullptr) {
        ProtoNetWorkMessage::c2gs_create_player create;
        create.set_name(name);
        create.set_career(career);
        create.set_sex(sex);
        client.Send(ProtoNetWorkMessage::GameCode::cmd_c2gs_create_player, create);
        ProtoNetWorkMessage::gs2c_create_player_ret reply;
        if (!client.Receive(ProtoNetWorkMessage::GameCode::cmd_gs2c_create_player_ret, reply))
            return -100;
        if (playerId)
            *playerId = reply.player().player_id();
        return reply.ret_code();
    }
    DevServer::ScriptedClient::Choice Road(const std::string& account, const std::string& password = "secret",
                                           int serverId = 1) {
        return DevServer::ScriptedClient::LoginRoad(login->frames().port(), account, password, serverId);
    }

    double viewRadius = 30;
    double playerSpeed = 6;
    // Ticks longer than this write their account to logLines (the test drives the ticks).
    double slowTickMs = 0;
    std::vector<std::string> logLines;
    DevServer::Realm realm;
    DevServer::FrameLog log;
    std::unique_ptr<DevServer::GameServer> game;
    std::unique_ptr<DevServer::LoginServer> login;
};
