#pragma once

#include <span>
#include <string_view>

#include "protocol/GameCode.h"

namespace ProtoNetWorkMessage {

// One row per GameCode entry, in value order. `className` is empty for the entries that name no
// class; for CMD_GameServerInfo it is the record the entry is named after.
struct GameCodeEntry {
    GameCode code;
    std::string_view entry;
    std::string_view className;
};

std::span<const GameCodeEntry> GameCodeEntries();

// nullptr for a value that GameCode does not hold.
const GameCodeEntry* FindGameCodeEntry(GameCode code);

}  // namespace ProtoNetWorkMessage
