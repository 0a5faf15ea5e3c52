#pragma once

#include <string>
#include <vector>

#include "core/SingleInstance.h"

enum class ChatChannel_Type : int { System = 1, World = 2, Faction = 4, Private = 8, Team = 16 };

enum class SMS_SystemType : int { SYSTEM = 1, KILL = 2 };

// The chat store. Only the local lines the client adds itself are here so far; the chat
// subsystem completes it with the server's messages and the channel windows.
class SMSManager : public SingleInstance::SingleInstance<SMSManager> {
public:
    struct LocalLine {
        ChatChannel_Type channel;
        std::string text;
        SMS_SystemType systemType;
    };

    void Add(ChatChannel_Type channel, const std::string& text, SMS_SystemType systemType) {
        m_localLines.push_back({channel, text, systemType});
    }

    std::vector<LocalLine> m_localLines;
    // An unread private message waits.
    bool IsUnread = false;
    // The channel the next message goes to, the private chat partner and the channel the chat
    // window opens on.
    ChatChannel_Type sendChannel = ChatChannel_Type::System;
    std::string privateChatName;
    int ChatChangeType = 0;
};
