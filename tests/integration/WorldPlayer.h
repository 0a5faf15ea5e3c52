#pragma once

#include <cstdint>
#include <string>

#include "DevServerProcess.h"
#include "ScriptedClient.h"
#include "protocol/MessageId.h"
#include "protocol/block_25xxx.pb.h"
#include "protocol/block_29xxx.pb.h"

// A second player of the local server, played by the test over the protocol beside the real
// client: its own account and role (a mage unless named otherwise), in the world, where what other
// players do reaches it.
struct WorldPlayer {
    DevServer::ScriptedClient game;
    std::int64_t role = 0;

    bool Enter(const DevServerProcess& server, const std::string& account, const std::string& name,
               int career = 2, int sex = 0) {
        namespace P = ProtoNetWorkMessage;
        using P::GameCode;
        const auto choice = DevServer::ScriptedClient::LoginRoad(server.loginPort(), account, "secret");
        if (choice.retCode != 0 || !game.Connect(server.gamePort()))
            return false;
        P::c2gs_login login;
        login.set_account_id(choice.userId);
        login.set_sign(choice.sign);
        game.Send(GameCode::cmd_c2gs_login, login);
        P::gs2c_login_ret roles;
        if (!game.Receive(GameCode::cmd_gs2c_login_ret, roles) || roles.ret_code() != 0)
            return false;
        P::c2gs_create_player create;
        create.set_name(name);
        create.set_career(career);
        create.set_sex(sex);
        game.Send(GameCode::cmd_c2gs_create_player, create);
        P::gs2c_create_player_ret created;
        if (!game.Receive(GameCode::cmd_gs2c_create_player_ret, created) || created.ret_code() != 0)
            return false;
        role = created.player().player_id();
        P::c2gs_enter_game enter;
        enter.set_player_id(role);
        game.Send(GameCode::cmd_c2gs_enter_game, enter);
        if (!game.Take(static_cast<int>(GameCode::cmd_gs2c_reconnect_key), 10000))
            return false;
        game.Send(GameCode::cmd_c2gs_enter_map, P::c2gs_enter_map());
        return game.Take(static_cast<int>(GameCode::cmd_gs2c_change_map), 10000).has_value();
    }
    // A guild founded by this player, which it leads.
    bool Found(const std::string& guild) {
        namespace P = ProtoNetWorkMessage;
        P::c2gs_create_league found;
        found.set_name(guild);
        game.Send(P::GameCode::cmd_c2gs_create_league, found);
        P::gs2c_create_league founded;
        return game.Receive(P::GameCode::cmd_gs2c_create_league, founded, 10000) &&
               founded.league().league_id() != 0;
    }
};
