#pragma once

#include <array>
#include <string>

#include "core/EventControler.h"
#include "core/SingleInstance.h"

// Keys of the chat windows' hub.
enum class ChatBroadcast : int {
    Chat_Show = 0,
    Chat_Init = 1,
    Chat_InsertItem = 2,
    Chat_LeaveItem = 3,
    PortraitOnClick = 4,
    RecruitOnclick = 5,
    Chat_MinChat = 6,
    Chat_MiniSet = 7,
    Chat_MiniMove = 8,
    PrivateOnClick = 9,
    WorldOnclick = 10,
    VoiceOnClick = 11,
    VoiceRoomIDRefesh = 12,
    LoginVoiceServer = 13,
    InitVoiceChat = 14,
    LeaveVoiceRoom = 15,
    LogoutVoiceChat = 16,
    VoiceSendAudio = 17,
    VoiceCancleAudio = 18,
    VoiceStopAudio = 19,
    voiceStopMusic = 20,
    HideAddPosBtn = 21,
    Chat_Hide = 22,
    HideChat = 23,
    ShowChat = 24,
    ShwoTipsBtn = 25,
};

inline std::string ToString(ChatBroadcast key) {
    static constexpr std::array<const char*, 26> kNames = {
        "Chat_Show",      "Chat_Init",       "Chat_InsertItem",   "Chat_LeaveItem",   "PortraitOnClick",
        "RecruitOnclick", "Chat_MinChat",    "Chat_MiniSet",      "Chat_MiniMove",    "PrivateOnClick",
        "WorldOnclick",   "VoiceOnClick",    "VoiceRoomIDRefesh", "LoginVoiceServer", "InitVoiceChat",
        "LeaveVoiceRoom", "LogoutVoiceChat", "VoiceSendAudio",    "VoiceCancleAudio", "VoiceStopAudio",
        "voiceStopMusic", "HideAddPosBtn",   "Chat_Hide",         "HideChat",         "ShowChat",
        "ShwoTipsBtn",
    };
    const int v = static_cast<int>(key);
    return v >= 0 && v < static_cast<int>(kNames.size()) ? kNames[static_cast<std::size_t>(v)]
                                                         : std::to_string(v);
}

class UIChatBroadcastEvent : public OrrinCommon::EventControler<ChatBroadcast> {};

// The short name of the hub's singleton: UICBE::instance() is
// SingleInstance<UIChatBroadcastEvent>::instance().
class UICBE : public SingleInstance::SingleInstance<UIChatBroadcastEvent> {};
