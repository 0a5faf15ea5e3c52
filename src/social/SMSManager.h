#pragma once

#include <set>
#include <string>
#include <vector>

#include "core/SingleInstance.h"

enum class ChatChannel_Type : int {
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

enum class SMS_Type : int { text = 1, voice = 2 };

// One chat message as the chat store keeps it.
struct SMSData {
    ChatChannel_Type channel = ChatChannel_Type::System;
    int vip = 0;
    std::string name;    // sender
    std::string recver;  // receiver of a private message
    bool self = false;   // the player's own message
    SMS_Type SmsType = SMS_Type::text;
    std::string text;
};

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

    // The channels the main view's mini chat shows: all of them.
    void SetMiniChat() {
        dicMini = {ChatChannel_Type::Current, ChatChannel_Type::World,   ChatChannel_Type::Private,
                   ChatChannel_Type::Team,    ChatChannel_Type::Faction, ChatChannel_Type::Camp,
                   ChatChannel_Type::System,  ChatChannel_Type::Recruit, ChatChannel_Type::DaLaBa};
    }
    // The channels whose voice messages the mini chat plays.
    void SetVoiceChat() {
        dicVoiceMini = {ChatChannel_Type::Current, ChatChannel_Type::World, ChatChannel_Type::Team,
                        ChatChannel_Type::Faction};
    }

    std::vector<LocalLine> m_localLines;
    std::set<ChatChannel_Type> dicMini;
    std::set<ChatChannel_Type> dicVoiceMini;
    // An unread private message waits.
    bool IsUnread = false;
    // The channel the next message goes to, the private chat partner and the channel the chat
    // window opens on.
    ChatChannel_Type sendChannel = ChatChannel_Type::System;
    std::string privateChatName;
    int ChatChangeType = 0;
};
