#pragma once

#include <memory>

#include "core/SingleInstance.h"
#include "protocol/block_10xxx.pb.h"

// The game-server choice. Only the saved choice reply the connections read is here so far; the
// login subsystem completes it.
class ServerDataManager : public SingleInstance::SingleInstance<ServerDataManager> {
public:
    // The reply to the game-server choice (address, port, sign); none before a server was chosen.
    std::shared_ptr<ProtoNetWorkMessage::ls2c_sel_gameserver_ret> ipPort;
};
