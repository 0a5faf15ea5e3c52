#pragma once

#include <cstdint>
#include <map>

// The chat channels' send rules. Only the send cool-downs are here so far; the social subsystem
// completes it.
class Chat {
public:
    // Once per run: the cool-down in seconds and the last send time (0) of every channel that has
    // one; world, trade and cross-server share the world chat's, the rest the team chat's.
    static void InitChatTime();
    static void ResetStatics();

    static std::map<std::int32_t, float> s_sendCD;
    static std::map<std::int32_t, float> s_lastSend;
    static bool s_chatTimeInited;
};
