#pragma once

// The chat channels. Bit flags: a channel mask is their OR.
enum class ChatChannel_Type : int {
    ChatChannel_Type_Zero = 0,
    System = 1,
    World = 2,
    Faction = 4,
    Private = 8,
    Team = 16,
    Current = 32,
    Camp = 64,
    Recruit = 128,
    DaLaBa = 256
};
