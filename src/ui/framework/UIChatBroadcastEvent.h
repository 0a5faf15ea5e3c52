/*
 * Defines the chat windows' event hub: a list of keys, the enum and name table made from it, and a
 * singleton that sends events under those keys. Senders and listeners meet at UICBE::instance(),
 * so neither needs to know the other.
 */
#pragma once

#include <string>

#include "core/EventControler.h"
#include "core/EventKeys.h"
#include "core/SingleInstance.h"

// Keys of the chat windows' hub.
#define CHAT_BROADCAST_KEYS(KEY) \
    KEY(Chat_Show)               \
    KEY(Chat_Init)               \
    KEY(Chat_InsertItem)         \
    KEY(Chat_LeaveItem)          \
    KEY(PortraitOnClick)         \
    KEY(RecruitOnclick)          \
    KEY(Chat_MinChat)            \
    KEY(Chat_MiniSet)            \
    KEY(Chat_MiniMove)           \
    KEY(PrivateOnClick)          \
    KEY(WorldOnclick)            \
    KEY(VoiceOnClick)            \
    KEY(VoiceRoomIDRefesh)       \
    KEY(LoginVoiceServer)        \
    KEY(InitVoiceChat)           \
    KEY(LeaveVoiceRoom)          \
    KEY(LogoutVoiceChat)         \
    KEY(VoiceSendAudio)          \
    KEY(VoiceCancleAudio)        \
    KEY(VoiceStopAudio)          \
    KEY(voiceStopMusic)          \
    KEY(HideAddPosBtn)           \
    KEY(Chat_Hide)               \
    KEY(HideChat)                \
    KEY(ShowChat)                \
    KEY(ShwoTipsBtn)

enum class ChatBroadcast : int { CHAT_BROADCAST_KEYS(ORRIN_EVENT_KEY_ENUMERATOR) };

inline std::string ToString(ChatBroadcast key) {
    // Expanded from the same list as the enum, so names and values stay in step when a key is
    // added; the key's value is the index into this table.
    static constexpr const char* kNames[] = {CHAT_BROADCAST_KEYS(ORRIN_EVENT_KEY_NAME)};
    return OrrinCommon::EventKeyName(kNames, static_cast<int>(key));
}

// A type of its own, so that its singleton stays separate from that of another hub.
class UIChatBroadcastEvent : public OrrinCommon::EventControler<ChatBroadcast> {};

// The short name of the hub's singleton: UICBE::instance() is
// SingleInstance<UIChatBroadcastEvent>::instance().
class UICBE : public SingleInstance::SingleInstance<UIChatBroadcastEvent> {};
