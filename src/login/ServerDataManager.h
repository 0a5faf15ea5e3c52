#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/SingleInstance.h"
#include "protocol/block_10xxx.pb.h"

// A game server of the login server's list.
struct ServerData {
    std::int32_t id = 0;
    std::string name;
};

// The game-server choice. Only what the connections and the game states read is here so far; the
// login subsystem completes it.
class ServerDataManager : public SingleInstance::SingleInstance<ServerDataManager> {
public:
    // The reply to the game-server choice (address, port, sign); none before a server was chosen.
    std::shared_ptr<ProtoNetWorkMessage::ls2c_sel_gameserver_ret> ipPort;
    // The chosen game server, none before one is chosen.
    std::shared_ptr<ServerData> choiceServer;
    // Told of every change of the chosen server.
    std::function<void(const ServerData&)> OnChangeServer;
};
