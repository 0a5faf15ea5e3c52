#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>

#include "DevServerProcess.h"
#include "ScriptedClient.h"
#include "app/net/NetTestSupport.h"
#include "login/ChoiceRoleData.h"
#include "net/MapServer.h"
#include "protocol/block_12xxx.pb.h"
#include "protocol/block_20xxx.pb.h"
#include "protocol/block_25xxx.pb.h"

// The client's code in this process against the local server's process: a new role of a new
// account logs in, enters the game and then the map, after which the server answers the features'
// requests. A failed step is a fatal failure of the calling test (check HasFatalFailure()).
class InWorldRoadTest : public NetTest {
protected:
    void EnterWorld(DevServerProcess& server, const std::string& account, const std::string& role,
                    int career = 1) {
        ASSERT_GT(server.gamePort(), 0);
        login = DevServer::ScriptedClient::LoginRoad(server.loginPort(), account, "secret");
        ASSERT_EQ(login.retCode, 0);
        roleId = DevServer::ScriptedClient::FirstRole(server.gamePort(), login, role, career);
        ASSERT_NE(roleId, 0);
        NetworkHelper::GameServiceConnection("127.0.0.1", server.gamePort());
        ASSERT_TRUE(FrameUntil([] { return MapServer::instance().IsConnected(); }));
        ProtoNetWorkMessage::c2gs_login gameLogin;
        gameLogin.set_account_id(login.userId);
        gameLogin.set_sign(login.sign);
        MapServer::instance().Send(&gameLogin, ProtoNetWorkMessage::GameCode::cmd_c2gs_login);
        ChoiceRoleData::instance().set_usePlayerId(roleId);
        ProtoNetWorkMessage::c2gs_enter_game enter;
        enter.set_player_id(roleId);
        MapServer::instance().Send(&enter, ProtoNetWorkMessage::GameCode::cmd_c2gs_enter_game);
        ASSERT_TRUE(FrameUntil([] { return ChoiceRoleData::instance().useKey() != -1; }));
        ProtoNetWorkMessage::c2gs_enter_map map;
        MapServer::instance().Send(&map, ProtoNetWorkMessage::GameCode::cmd_c2gs_enter_map);
    }

    // The client's own copy of a table, from the packed data the server reads too.
    template <class Table>
    static void LoadPacked(Table& table) {
        std::ifstream in(std::string(ORRIN_BINARY_DIR) + "/resources/ConfigFiles/" + table.m_fileName,
                         std::ios::binary);
        ASSERT_TRUE(in) << table.m_fileName;
        std::stringstream bytes;
        bytes << in.rdbuf();
        table.LoadBytes(bytes.str());
    }

    DevServer::ScriptedClient::Choice login;
    std::int64_t roleId = 0;
};
