// The local server's control lines (its standard input and control port), as a careless script or
// another local program could send them: every input is a run of lines, each run as the server
// runs it, against a login and a game server on the sample data with one role in the world. Every
// line gets its one-line answer; a bad number or an unknown control is answered, never fatal.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "Controls.h"
#include "FrameFeed.h"
#include "GameServer.h"
#include "HttpServer.h"
#include "LoginServer.h"
#include "SampleRealm.h"
#include "Signs.h"
#include "protocol/GameCodeEntries.h"
#include "protocol/block_25xxx.pb.h"

namespace {

using ProtoNetWorkMessage::GameCode;

struct Server {
    DevServer::Realm realm;
    std::unique_ptr<DevServer::GameServer> game;
    std::unique_ptr<DevServer::LoginServer> login;
    std::unique_ptr<DevServer::HttpServer> http;
    std::unique_ptr<DevServer::Controls> controls;
    std::int64_t userId = 0;

    Server() {
        Fuzz::LoadSampleRealm(realm, "fuzz_devserver_controls");
        DevServer::GameServer::Options options;
        options.tickMs = 0;
        game = std::make_unique<DevServer::GameServer>(realm, options, nullptr, nullptr);
        login = std::make_unique<DevServer::LoginServer>(realm, nullptr, nullptr);
        http = std::make_unique<DevServer::HttpServer>(nullptr);
        controls = std::make_unique<DevServer::Controls>(*login, *game, *http);
        realm.store.Login("fuzzer", DevServer::PasswordSign("fuzzer"), userId);
        // One role in the world, so that the controls about players and units find one.
        DevServer::FrameFeed::Open(*game, 1);
        Feed(GameCode::cmd_c2gs_login, [&] {
            ProtoNetWorkMessage::c2gs_login m;
            m.set_account_id(userId);
            m.set_sign(DevServer::ChoiceSign(realm.signKey, userId, 1));
            return m.SerializeAsString();
        }());
        ProtoNetWorkMessage::c2gs_create_player create;
        create.set_name("Fz");
        create.set_career(1);
        create.set_sex(1);
        Feed(GameCode::cmd_c2gs_create_player, create.SerializeAsString());
        const auto roles = realm.store.Roles(userId, 1);
        if (!roles.empty()) {
            ProtoNetWorkMessage::c2gs_enter_game enter;
            enter.set_player_id(roles.front().playerId);
            Feed(GameCode::cmd_c2gs_enter_game, enter.SerializeAsString());
            Feed(GameCode::cmd_c2gs_enter_map, ProtoNetWorkMessage::c2gs_enter_map().SerializeAsString());
        }
    }
    void Feed(GameCode code, const std::string& body) {
        DevServer::FrameFeed::Frame(*game, 1, static_cast<int>(code), body);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Server server;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    for (int n = 0; n < 32 && !text.empty(); ++n) {
        const std::size_t end = text.find('\n');
        const std::string line(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        volatile std::size_t answered = server.controls->Run(line).size();
        (void)answered;
    }
    Engine::Log::Clear();
    return 0;
}
