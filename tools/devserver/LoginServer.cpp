/*
 * Takes a client from its first connection to the choice of a game server. FrameServer passes each
 * frame to OnFrame, which checks the body, takes m_lock and answers from the connection's session
 * and the realm's account store. An accepted login writes the user id into the session; the server
 * list uses it to show roles, and the choice of a server needs it. A successful choice ends with
 * the game port and a sign for the user and server.
 */
#include "LoginServer.h"
#include "GameCodeId.h"

#include <cctype>

#include "FrameLog.h"
#include "Signs.h"
#include "protocol/Decode.h"
#include "protocol/GameCode.h"
#include "protocol/block_10xxx.pb.h"

namespace DevServer {

using ProtoNetWorkMessage::GameCode;

namespace {

// Registered names: letters and digits, 6 to 32 of them (the client's registration window asks
// for at least 6).
bool RegistrableName(const std::string& name) {
    if (name.size() < 6 || name.size() > 32)
        return false;
    // The cast matters: isalnum is undefined for a negative char, which bytes above 0x7F can be.
    for (const char c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            return false;
    return true;
}

// Login names: anything printable up to 64 bytes (SDK roads hand over their own user ids).
bool LoginName(const std::string& name) {
    if (name.empty() || name.size() > 64)
        return false;
    // Works on bytes and refuses only control characters, so the bytes of a UTF-8 name, 0x80 and
    // above, pass.
    for (const char c : name)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            return false;
    return true;
}

// Channel accounts live apart from the own-account names, so that neither road can log in as an
// account of the other.
constexpr std::string_view kChannelPrefix = "channel:";

// Searching from position 0 backwards tests the start of the name alone. Registration cannot make
// such a name either, because RegistrableName refuses the colon.
bool IsChannelName(const std::string& name) {
    return name.rfind(kChannelPrefix, 0) == 0;
}

}  // namespace

// The callbacks hold `this` and the plain `log` pointer, so the log must outlive the frame server.
// A null log just leaves the traffic unrecorded.
LoginServer::LoginServer(Realm& realm, Observer observer, FrameLog* log)
    : m_realm(realm),
      m_observer(std::move(observer)),
      m_frames(std::make_unique<FrameServer>(
          "login", [this](int conn, int id, const std::string& body) { OnFrame(conn, id, body); })) {
    if (log)
        m_frames->SetTraffic([log](const std::string& what, int conn, int id, const std::string& body) {
            // The meaning of the arguments depends on `what`: for "raw" the id is a number of
            // bytes, and for the remaining events the body is the text to log.
            if (what == "send" || what == "recv")
                log->Frame("login", what, conn, id, body);
            else if (what == "raw")
                log->Raw("login", conn, "bytes", static_cast<std::size_t>(id));
            else
                log->Event("login", what, conn, body);
        });
    // A new connection starts with a blank session, so a connection number used again does not
    // inherit the login of the one before. The lock is the one OnFrame holds while it uses a
    // session.
    m_frames->SetConnectionHandler([this](int conn, bool opened) {
        std::lock_guard<std::mutex> lock(m_lock);
        if (opened)
            m_sessions[conn] = {};
        else
            m_sessions.erase(conn);
    });
}

bool LoginServer::Start(int port, int gamePort) {
    // Set before the frames start, since a client may ask for a server as soon as the port is
    // open.
    m_gamePort = gamePort;
    return m_frames->Start(port);
}

template <class M>
void LoginServer::Reply(int conn, int id, const M& message) {
    m_frames->SendFrame(conn, id, message.SerializeAsString());
}

bool LoginServer::PushHide(int hide) {
    ProtoNetWorkMessage::ls2c_hide push;
    push.set_hide(hide);
    return m_frames->SendFrame(Id(GameCode::CMD_LS2C_Hide), push.SerializeAsString());
}

// While on, OnFrame queues login requests instead of answering them; switching off answers the
// queue at once. Other requests are not held.
void LoginServer::SetHoldLogin(bool on) {
    std::lock_guard<std::mutex> lock(m_lock);
    m_holdLogin = on;
    if (on)
        return;
    // The exchange empties the queue and leaves the loop its own list, worked in order of arrival.
    // A connection that closed while waiting has no session any more and is skipped.
    for (const auto& [conn, body] : std::exchange(m_heldLogins, {}))
        if (auto session = m_sessions.find(conn); session != m_sessions.end())
            AnswerLogin(conn, session->second, body);
}

// Call with m_lock held, as both callers do. The checks run from cheap to costly: the form of the
// name, the preset result code, the channel token, then the store. Each path sets one result, and
// the reply goes out at the end.
void LoginServer::AnswerLogin(int conn, Session& session, const std::string& body) {
    ProtoNetWorkMessage::c2ls_login_test request;
    ProtoNetWorkMessage::ls2c_login_ret reply;
    const bool decoded = ProtoNetWorkMessage::Decode(request, body.data(), body.size());
    // A channel login uses the request's fields differently: screen_size carries the session id
    // and sign carries the token.
    const bool channel = decoded && request.platform_id() == kChannelPlatform;
    // An own-account login as "channel:42" is refused here, because that is the name under which
    // channel user 42 is stored further down.
    if (!decoded || !LoginName(request.account()) || (!channel && IsChannelName(request.account()))) {
        reply.set_result(kLoginBadAccount);
    } else if (m_loginCode != 0) {
        // A nonzero m_loginCode answers every well-formed login, before token or password is
        // looked at, so the store is not touched and no account is created.
        reply.set_result(m_loginCode);
    } else if (channel && (request.screen_size().empty() ||
                           !Engine::Sdk::VerifyChannelToken(m_channelSecret, request.account(),
                                                            request.screen_size(), request.sign()))) {
        // The token binds the user id to the session id; nothing else proves the login.
        reply.set_result(kLoginWrongPassword);
    } else {
        std::int64_t userId = 0;
        // A channel account has no password: the token was its proof, so the store keeps a
        // fixed sign for it.
        const std::string account =
            channel ? std::string(kChannelPrefix) + request.account() : request.account();
        const std::string sign = channel ? std::string("channel") : request.sign();
        switch (m_realm.store.Login(account, sign, userId)) {
            case AccountStore::LoginResult::Created:
                // A new account differs only in this flag; it then falls through and is logged in
                // like a known one.
                reply.set_first_login(1);
                [[fallthrough]];
            case AccountStore::LoginResult::Accepted:
                reply.set_result(0);
                reply.set_user_id(userId);
                session.userId = userId;
                break;
            case AccountStore::LoginResult::WrongSign:
                reply.set_result(kLoginWrongPassword);
                break;
        }
    }
    Reply(conn, Id(GameCode::CMD_LS2C_Login_Ret), reply);
}

// The observer sees every frame, even one whose body is then rejected. The body is checked before
// the lock is taken, so a malformed frame neither waits for it nor reaches a session.
void LoginServer::OnFrame(int conn, int id, const std::string& body) {
    if (m_observer)
        m_observer("login", id, body.size());
    std::string error;
    if (!BodyDecodes(id, body, &error)) {
        m_frames->Reject(conn, error);
        return;
    }
    // Held until the reply is sent. The session reference below depends on it, as the connection
    // handler could otherwise erase the session during use.
    std::lock_guard<std::mutex> lock(m_lock);
    Session& session = m_sessions[conn];
    switch (static_cast<GameCode>(id)) {
        case GameCode::CMD_C2LS_Announcement: {
            ProtoNetWorkMessage::ls2c_announcement reply;
            auto* info = reply.add_announcement_list();
            info->set_type(1);
            // The same words as the bulletin the client fetches: a newcomer reads the game's language.
            info->set_title("欢迎");
            info->set_announcement("本地服务器已开启，祝你游戏愉快。");
            Reply(conn, Id(GameCode::CMD_LS2C_Announcement), reply);
            break;
        }
        case GameCode::CMD_C2LS_Login_Test:
            if (m_holdLogin)
                m_heldLogins.emplace_back(conn, body);
            else
                AnswerLogin(conn, session, body);
            break;
        // Registering does not log the connection in: the user id the store gives is not put into
        // the session, and the client still has to send a login.
        case GameCode::CMD_C2LS_Register_Test: {
            ProtoNetWorkMessage::c2ls_register_test request;
            ProtoNetWorkMessage::ls2c_register_ret reply;
            const bool decoded = ProtoNetWorkMessage::Decode(request, body.data(), body.size());
            reply.set_type(request.type());
            std::int64_t userId = 0;
            if (decoded && request.type() == 1) {
                // A quick registration: the server makes the account and its password.
                std::string account;
                std::string sign;
                // A drawn name may already be taken, so name and sign are drawn again until the
                // store accepts them.
                do {
                    account = "guest" + RandomHex(4);
                    sign = PasswordSign(RandomHex(4));
                } while (!m_realm.store.Register(account, sign, userId));
                reply.set_result(0);
                reply.set_account(account);
                // The drawn password itself is kept nowhere; this sign is what the client needs
                // for later logins.
                reply.set_sign(sign);
            } else if (!decoded || !RegistrableName(request.account()) || request.sign().empty()) {
                reply.set_result(kRegisterInvalid);
            } else if (!m_realm.store.Register(request.account(), request.sign(), userId)) {
                reply.set_result(kRegisterTaken);
            } else {
                reply.set_result(0);
                reply.set_account(request.account());
                reply.set_sign(request.sign());
            }
            Reply(conn, Id(GameCode::CMD_LS2C_Register_Ret), reply);
            break;
        }
        case GameCode::CMD_C2LS_RequestGameServerList: {
            ProtoNetWorkMessage::ls2c_gameserverlist_ret reply;
            reply.set_region_cnt(1);
            for (const auto& listed : m_realm.servers) {
                auto* server = reply.add_game_servers();
                server->set_id(listed.id);
                server->set_name(listed.name);
                server->set_status(listed.status);
                server->set_region_name(listed.region);
                // Without a login the server is still listed, only without a role.
                if (session.userId == 0)
                    continue;
                const auto roles = m_realm.store.Roles(session.userId, listed.id);
                // The search for the highest role starts from the first one and so needs at least
                // one.
                if (roles.empty())
                    continue;
                // The role shown for a server is the account's highest.
                const Role* best = &roles.front();
                // Only a higher level replaces the choice, so the earlier role wins a tie: of
                // levels 10, 30 and 30 the second is shown.
                for (const auto& role : roles)
                    if (role.level > best->level)
                        best = &role;
                server->set_is_exist(1);
                server->set_career(best->career);
                server->set_sex(best->sex);
                server->set_level(best->level);
                server->set_player_name(best->name);
            }
            if (session.userId != 0)
                reply.set_last_game_server(m_realm.store.LastServer(session.userId));
            Reply(conn, Id(GameCode::CMD_LS2C_GameServerList_Ret), reply);
            break;
        }
        case GameCode::CMD_C2LS_RequestSelGameServer: {
            ProtoNetWorkMessage::c2ls_request_sel_gameserver request;
            ProtoNetWorkMessage::ls2c_sel_gameserver_ret reply;
            const bool decoded = ProtoNetWorkMessage::Decode(request, body.data(), body.size());
            // The login is checked first, then the server id, then the queue, so a client is
            // queued only for a server that exists.
            if (session.userId == 0) {
                reply.set_ret_code(kChoiceNotLoggedIn);
            } else if (!decoded || !m_realm.Server(request.server_id())) {
                reply.set_ret_code(kChoiceUnknownServer);
            } else if (m_queue) {
                // A queued client gets its rank and waiting time but neither port nor sign, so it
                // has to ask again to get in.
                reply.set_ret_code(1);
                reply.set_queue_rank(m_queueRank);
                reply.set_queue_time(m_queueSeconds);
            } else {
                reply.set_ret_code(0);
                // The loopback address: the client must run on the same machine. The port is the
                // same for every listed server, so the sign, made with the chosen server's id, is
                // what tells the choices apart.
                reply.set_ip("127.0.0.1");
                reply.set_port(m_gamePort);
                reply.set_sign(ChoiceSign(m_realm.signKey, session.userId, request.server_id()));
            }
            Reply(conn, Id(GameCode::CMD_LS2C_SelGameServer_Ret), reply);
            break;
        }
        // Other ids get no answer, and the connection stays open.
        default:
            break;
    }
}

}  // namespace DevServer
