#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/ChatChannelType.h"
#include "core/SingleInstance.h"
#include "social/DisplayGoods.h"
#include "social/PositionInfo.h"

namespace ProtoNetWorkMessage {
class gs2c_chat;
class gs2c_chat_private_to_sender;
class gs2c_chat_private_to_recver;
}  // namespace ProtoNetWorkMessage

enum class SMS_Type : int { none = 0, text = 1, voice = 2 };

enum class SMS_SystemType : int { NONE = 0, SYSTEM = 1, KILL = 2 };

// One chat message; shared by the store's lists and the windows, never changed once filed
// (apart from the few writable properties).
class SMSData {
public:
    SMSData() = default;
    // A public message. Loudspeaker texts carry their channel's prefix.
    SMSData(ChatChannel_Type channel, int vip, std::int64_t id, std::string name, int career, int sex,
            int level, std::string text, std::int64_t teamId, bool self, SMS_Type kind);
    // A private message.
    SMSData(ChatChannel_Type channel, int vip, std::int64_t id, std::string name, std::string recver,
            int career, int sex, int level, std::string text, bool self, SMS_Type kind);
    // A system line.
    SMSData(ChatChannel_Type channel, std::string text, std::string name, SMS_SystemType systemType,
            bool self);
    // A voice message.
    SMSData(ChatChannel_Type channel, int vip, std::int64_t id, std::string name, int career, int sex,
            int level, std::string text, bool self, SMS_Type kind, int duration, std::string voiceId,
            std::uint64_t requestId);

    static constexpr const char* kDaLaBaPrefix = "全服喇叭:";

    bool self() const { return m_self; }
    ChatChannel_Type channel() const { return m_channel; }
    int vip() const { return m_vip; }
    void set_vip(int v) { m_vip = v; }
    std::int64_t id() const { return m_id; }
    const std::string& name() const { return m_name; }
    void set_name(std::string v) { m_name = std::move(v); }
    const std::string& recver() const { return m_recver; }
    int career() const { return m_career; }
    int Sex() const { return m_sex; }
    int level() const { return m_level; }
    void set_level(int v) { m_level = v; }
    const std::string& text() const { return m_text; }
    std::int64_t TeamId() const { return m_teamId; }
    SMS_SystemType SystemType() const { return m_systemType; }
    SMS_Type SmsType() const { return m_smsType; }
    void set_SmsType(SMS_Type v) { m_smsType = v; }
    int Duration() const { return m_duration; }
    void set_Duration(int v) { m_duration = v; }
    const std::string& StrVoiceId() const { return m_strVoiceId; }
    std::uint64_t VoiceRequestID() const { return m_voiceRequestID; }
    void set_VoiceRequestID(std::uint64_t v) { m_voiceRequestID = v; }

    ChatChannel_Type m_channel = ChatChannel_Type::ChatChannel_Type_Zero;
    int m_vip = 0;
    std::int64_t m_id = 0;
    std::string m_name;
    std::string m_recver;
    int m_career = 0;
    int m_sex = 0;
    int m_level = 0;
    std::string m_text;
    bool m_self = false;
    std::int64_t m_teamId = 0;
    SMS_SystemType m_systemType = SMS_SystemType::SYSTEM;
    SMS_Type m_smsType = SMS_Type::text;
    int m_duration = 0;
    std::string m_strVoiceId;
    std::uint64_t m_voiceRequestID = 0;
};

using SMSList = std::vector<std::shared_ptr<SMSData>>;

// The chat store: every message of the run, one list per stored channel, and the chat state the
// chat windows share.
class SMSManager : public SingleInstance::SingleInstance<SMSManager> {
public:
    static constexpr std::size_t kMaxMessages = 50;
    static constexpr int kAllChannels = 255;

    // System, World (with DaLaBa), Faction, Private or Team; null for any other channel.
    SMSList* GetDataByChanel(ChatChannel_Type channel);

    void SetMiniChat();
    void AddDicMini(ChatChannel_Type channel) { m_dicMini.insert(channel); }
    void SetVoiceChat();
    void AddVoiceDicMini(ChatChannel_Type channel) { m_voiceDicMini.insert(channel); }
    std::set<ChatChannel_Type>& dicMini() { return m_dicMini; }
    std::set<ChatChannel_Type>& VoiceDicMini() { return m_voiceDicMini; }

    void Add(std::shared_ptr<SMSData> data);
    void Add(const ProtoNetWorkMessage::gs2c_chat& msg);
    void Add(const ProtoNetWorkMessage::gs2c_chat_private_to_sender& msg);
    void Add(const ProtoNetWorkMessage::gs2c_chat_private_to_recver& msg);
    void Add(ChatChannel_Type channel, const std::string& text, SMS_SystemType systemType);
    // Where a voice engine would attach; nothing in the client calls them.
    void AddVoiceMsg(const ProtoNetWorkMessage::gs2c_chat& msg);
    void AddVoiceMsg(const std::string& msg, const std::string& text, int iDuration,
                     const std::string& RoleId, const std::string& strVoiceId, std::uint64_t voiceRequestID,
                     const std::string& strRoleInfos);
    void Clear();

    // Every bit of the channel is taken in.
    bool Shows(int channel) const { return (channel & showChannel) == channel; }

    const SMSList& data() const { return *m_data; }
    std::optional<DisplayGoods>& display() { return m_display; }
    std::optional<PositionInfo>& PosInfo() { return m_posInfo; }

    SMSList m_system_data, m_world_data, m_hanghui_data, m_private_data, m_team_data;
    int showChannel = kAllChannels;
    ChatChannel_Type sendChannel = ChatChannel_Type::System;
    // The channel chosen in the chat window (a channel value); Current once the window was left.
    int ChatChangeType = static_cast<int>(ChatChannel_Type::System);
    std::string publicChat;
    std::string privateChat;
    std::string privateChatName;
    bool IsUnread = false;
    bool isSelf = false;
    std::optional<DisplayGoods> m_display;
    std::optional<PositionInfo> m_posInfo;
    std::optional<std::string> mySendRoomId;

private:
    SMSList m_emptyData;
    SMSList* m_data = &m_emptyData;
    std::set<ChatChannel_Type> m_dicMini;
    std::set<ChatChannel_Type> m_voiceDicMini;
};
