// The local server's frame handling, as a hostile client could drive it: every input is a run of
// client requests of any kind the protocol knows, each with a typed random body (every field of
// its class present or not, numbers drawn from small values, the edges of their type and random
// ones, repeated fields of a few entries, nested records), fed to the login server's or the game
// server's handlers by a role that has entered the world on the sample data with every rule table
// loaded and stays there from input to input. The world's clock moves between requests. Nothing may crash,
// overflow, overrun or leak, whatever the numbers say; a refused body is answered, never fatal.
#include <fuzzer/FuzzedDataProvider.h>
#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "FrameFeed.h"
#include "GameServer.h"
#include "LoginServer.h"
#include "Realm.h"
#include "SampleRealm.h"
#include "Signs.h"
#include "TypedBody.h"
#include "platform/Log.h"
#include "protocol/GameCodeEntries.h"
#include "protocol/block_25xxx.pb.h"

namespace {

using google::protobuf::Message;
using ProtoNetWorkMessage::GameCode;

struct Request {
    int id = 0;
    bool login = false;
    const Message* prototype = nullptr;  // null: a request without a body
};

struct Server {
    DevServer::Realm realm;
    std::unique_ptr<DevServer::GameServer> game;
    std::unique_ptr<DevServer::LoginServer> login;
    std::vector<Request> requests;
    std::int64_t userId = 0;
    std::int64_t playerId = 0;
    std::int64_t clockMs = 1'700'000'000'000;
    int nextConn = 1'000'000;
    int roles = 0;

    Server() {
        Fuzz::LoadSampleRealm(realm, "fuzz_devserver_frames");
        DevServer::GameServer::Options options;
        options.tickMs = 0;
        game = std::make_unique<DevServer::GameServer>(realm, options, nullptr, nullptr);
        login = std::make_unique<DevServer::LoginServer>(realm, nullptr, nullptr);
        for (const auto& entry : ProtoNetWorkMessage::GameCodeEntries()) {
            const bool toGame = entry.entry.rfind("cmd_c2gs_", 0) == 0;
            const bool toLogin = entry.entry.rfind("CMD_C2LS_", 0) == 0;
            if (!toGame && !toLogin)
                continue;
            Request request{static_cast<int>(entry.code), toLogin, nullptr};
            if (!entry.className.empty())
                if (const auto* type =
                        google::protobuf::DescriptorPool::generated_pool()->FindMessageTypeByName(
                            "ProtoNetWorkMessage." + std::string(entry.className)))
                    request.prototype =
                        google::protobuf::MessageFactory::generated_factory()->GetPrototype(type);
            requests.push_back(request);
        }
        realm.store.Login("fuzzer", DevServer::PasswordSign("fuzzer"), userId);
        MakeRole();
    }
    // The role is made through the game server's own road (again when a request deleted it).
    void MakeRole() {
        const int conn = nextConn++;
        DevServer::FrameFeed::Open(*game, conn);
        Login(conn);
        ProtoNetWorkMessage::c2gs_create_player create;
        create.set_name("Fz" + std::to_string(++roles));
        create.set_career(1);
        create.set_sex(1);
        Feed(conn, GameCode::cmd_c2gs_create_player, create);
        DevServer::FrameFeed::Close(*game, conn);
        const auto made = realm.store.Roles(userId, 1);
        if (made.empty()) {
            std::fprintf(stderr, "fuzz_devserver_frames: the role cannot be made\n");
            std::abort();
        }
        playerId = made.front().playerId;
    }
    void Feed(int conn, GameCode code, const Message& message) {
        DevServer::FrameFeed::Frame(*game, conn, static_cast<int>(code), message.SerializeAsString());
    }
    void Login(int conn) {
        ProtoNetWorkMessage::c2gs_login login;
        login.set_account_id(userId);
        login.set_sign(DevServer::ChoiceSign(realm.signKey, userId, 1));
        Feed(conn, GameCode::cmd_c2gs_login, login);
    }
    // A new connection whose role enters the world.
    int Enter() {
        if (!realm.store.FindRole(playerId))
            MakeRole();
        const int conn = nextConn++;
        DevServer::FrameFeed::Open(*game, conn);
        Login(conn);
        ProtoNetWorkMessage::c2gs_enter_game enter;
        enter.set_player_id(playerId);
        Feed(conn, GameCode::cmd_c2gs_enter_game, enter);
        Feed(conn, GameCode::cmd_c2gs_enter_map, ProtoNetWorkMessage::c2gs_enter_map());
        return conn;
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Server server;
    // One role stays in the world from input to input, as a long session would; a request that
    // took it out (a logout, a return to role choice, a lost role) is followed by a new entry.
    static int conn = 0;
    if (conn == 0 || !DevServer::FrameFeed::InWorld(*server.game, conn)) {
        if (conn != 0) {
            DevServer::FrameFeed::Close(*server.game, conn);
            DevServer::FrameFeed::Close(*server.login, conn);
        }
        conn = server.Enter();
    }
    FuzzedDataProvider in(data, size);
    for (int n = 0; n < 64 && in.remaining_bytes() > 0; ++n) {
        if (in.ConsumeIntegralInRange(0, 15) == 0) {
            server.clockMs += in.ConsumeIntegralInRange<std::int64_t>(0, 600'000);
            server.game->TickNow(server.clockMs);
            continue;
        }
        const Request& request =
            server.requests[in.ConsumeIntegralInRange<std::size_t>(0, server.requests.size() - 1)];
        std::string body;
        if (request.prototype) {
            std::unique_ptr<Message> message(request.prototype->New());
            Fuzz::Fill(*message, in, 0);
            body = message->SerializeAsString();
        }
        if (request.login)
            DevServer::FrameFeed::Frame(*server.login, conn, request.id, body);
        else
            DevServer::FrameFeed::Frame(*server.game, conn, request.id, body);
    }
    Engine::Log::Clear();
    return 0;
}
