/*
 * Answers a client's login and game-entry frames with ready-made protobuf replies, so a client can
 * be taken from the announcement to the map. A FrameServer hands each received frame to OnFrame,
 * which reports it to the observer, picks a case by id and sends the answer back through the same
 * FrameServer. The two servers meet in the server choice: the login side hands out the game port
 * it was given at Start. Apart from that port, the state is two atomic settings that steer the
 * heartbeat and reconnect answers.
 */
#include "DevServers.h"

#include <chrono>

#include "protocol/Decode.h"
#include "protocol/GameCode.h"
#include "protocol/block_10xxx.pb.h"
#include "protocol/block_13xxx.pb.h"
#include "protocol/block_20xxx.pb.h"
#include "protocol/block_25xxx.pb.h"
#include "protocol/records.pb.h"

namespace DevServer {

using ProtoNetWorkMessage::GameCode;

namespace {

int Id(GameCode code) {
    return static_cast<int>(code);
}

template <class M>
void Reply(FrameServer& server, GameCode code, const M& message) {
    server.SendFrame(Id(code), message.SerializeAsString());
}

}  // namespace

// The frame callback captures this, so the object must stay where it is while m_frames lives.
// m_frames is the last member declared: the observer is ready before it is built and outlives it
// on destruction.
LoginServer::LoginServer(Observer observer)
    : m_observer(std::move(observer)),
      m_frames(std::make_unique<FrameServer>(
          "login", [this](int id, const std::string& body) { OnFrame(id, body); })) {}

bool LoginServer::Start(int port, int gamePort) {
    // Stored before the frame server starts, because a frame may ask for the port as soon as it
    // listens.
    m_gamePort = gamePort;
    return m_frames->Start(port);
}

void LoginServer::OnFrame(int id, const std::string& body) {
    // Told before the switch, so ids that get no answer are reported too. The test is needed
    // because calling an empty std::function throws.
    if (m_observer)
        m_observer("login", id, body.size());
    switch (static_cast<GameCode>(id)) {
        case GameCode::CMD_C2LS_Announcement: {
            ProtoNetWorkMessage::ls2c_announcement reply;
            auto* info = reply.add_announcement_list();
            info->set_type(1);
            info->set_title("Welcome");
            info->set_announcement("The local server is up.");
            Reply(*m_frames, GameCode::CMD_LS2C_Announcement, reply);
            break;
        }
        case GameCode::CMD_C2LS_Login_Test: {
            ProtoNetWorkMessage::ls2c_login_ret reply;
            reply.set_result(0);
            reply.set_user_id(1001);
            Reply(*m_frames, GameCode::CMD_LS2C_Login_Ret, reply);
            break;
        }
        case GameCode::CMD_C2LS_RequestGameServerList: {
            ProtoNetWorkMessage::ls2c_gameserverlist_ret reply;
            reply.set_region_cnt(1);
            auto* server = reply.add_game_servers();
            server->set_id(1);
            server->set_name("Local");
            server->set_status(1);
            server->set_region_name("Local");
            reply.set_last_game_server(1);
            Reply(*m_frames, GameCode::CMD_LS2C_GameServerList_Ret, reply);
            break;
        }
        case GameCode::CMD_C2LS_RequestSelGameServer: {
            ProtoNetWorkMessage::ls2c_sel_gameserver_ret reply;
            reply.set_ret_code(0);
            reply.set_ip("127.0.0.1");
            reply.set_port(m_gamePort);
            reply.set_sign("devsign");
            Reply(*m_frames, GameCode::CMD_LS2C_SelGameServer_Ret, reply);
            break;
        }
        default:
            break;
    }
}

GameServer::GameServer(Observer observer)
    : m_observer(std::move(observer)),
      m_frames(std::make_unique<FrameServer>(
          "game", [this](int id, const std::string& body) { OnFrame(id, body); })) {}

bool GameServer::Start(int port) {
    return m_frames->Start(port);
}

void GameServer::OnFrame(int id, const std::string& body) {
    if (m_observer)
        m_observer("game", id, body.size());
    switch (static_cast<GameCode>(id)) {
        case GameCode::cmd_c2gs_login: {
            ProtoNetWorkMessage::gs2c_login_ret reply;
            reply.set_ret_code(0);
            // Adds one role entry with its fields left at their defaults; the cast keeps the
            // unused pointer from raising a warning.
            auto* role = reply.add_player_list();
            (void)role;
            Reply(*m_frames, GameCode::cmd_gs2c_login_ret, reply);
            break;
        }
        case GameCode::cmd_c2gs_enter_game: {
            ProtoNetWorkMessage::gs2c_enter_game_ret reply;
            reply.set_server_id(1);
            reply.set_map_data_id(1);
            Reply(*m_frames, GameCode::cmd_gs2c_enter_game_ret, reply);
            // Follows the entry reply as a second frame: the client has to return this key in its
            // reconnect request to be recognised.
            ProtoNetWorkMessage::gs2c_reconnect_key key;
            key.set_key(kReconnectKey);
            Reply(*m_frames, GameCode::cmd_gs2c_reconnect_key, key);
            break;
        }
        case GameCode::cmd_c2gs_enter_map: {
            ProtoNetWorkMessage::gs2c_change_map reply;
            reply.set_map_id(1);
            reply.set_line_id(1);
            Reply(*m_frames, GameCode::cmd_gs2c_change_map, reply);
            break;
        }
        case GameCode::cmd_c2gs_heart_beat: {
            // With answers switched off the heartbeat is still observed, but the client gets no
            // server time.
            if (!m_answerHeartbeats)
                break;
            ProtoNetWorkMessage::gs2c_servertime reply;
            // Milliseconds since the system clock's epoch, so one and a half seconds past it goes
            // out as 1500.
            reply.set_servertime(std::chrono::duration_cast<std::chrono::milliseconds>(
                                     std::chrono::system_clock::now().time_since_epoch())
                                     .count());
            Reply(*m_frames, GameCode::cmd_gs2c_servertime, reply);
            break;
        }
        case GameCode::cmd_c2gs_reconnect: {
            ProtoNetWorkMessage::c2gs_reconnect request;
            ProtoNetWorkMessage::gs2c_reconnect reply;
            const bool known = ProtoNetWorkMessage::Decode(request, body.data(), body.size()) &&
                               request.key() == kReconnectKey;
            // An unreadable body or a wrong key gives 1 whatever the setting; the right key gives
            // the configured code, 0 until SetReconnectCode changes it. With the setting at 5, key
            // 777 gets 5 and key 778 gets 1.
            reply.set_ret_code(known ? m_reconnectCode.load() : 1);
            Reply(*m_frames, GameCode::cmd_gs2c_reconnect, reply);
            break;
        }
        default:
            break;
    }
}

}  // namespace DevServer
