/*
 * Turns chat from the server, voice messages and lines raised elsewhere in the game into SMSData
 * and keeps them in lists by channel. The overloads and AddVoiceMsg build a message and hand it to
 * the one Add that stores it, drops the oldest past the limit and tells the small chat and an
 * active chat window. The registrations at the end let other code add kill, system and faction
 * lines through hooks.
 */
#include "social/SMSManager.h"

#include <charconv>

#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "helpers/HelperHooks.h"
#include "login/EnterGameSteps.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/ui/Markup.h"
#include "protocol/block_15xxx.pb.h"
#include "social/Text.h"
#include "social/UIChat.h"
#include "ui/framework/UIChatBroadcastEvent.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "ui/hud/MarqueeData.h"
#include "ui/hud/NewTipsManager.h"
#include "ui/hud/UIMarquee.h"
#include "ui/reddot/ZRedDotMgr.h"
#include "world/player/PlayerData.h"
#include "world/player/PlayerHooks.h"
#include "world/units/GamePlayerInfo.h"

namespace {

constexpr int kSystemName = 10007;

// Only the constructor that takes a team id calls this, so the prefix is in the stored text but
// not in the banner, which is built from the raw message.
std::string WithPrefix(ChatChannel_Type channel, std::string text) {
    return channel == ChatChannel_Type::DaLaBa ? SMSData::kDaLaBaPrefix + text : text;
}

// Accepts text only when all of it is a number: -5 reads, while an empty string, 12a and +5 do
// not. out may already hold 12 when 12a fails, so use it only after a true result.
bool Decimal(std::string_view text, std::int64_t& out) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return !text.empty() && ec == std::errc() && end == text.data() + text.size();
}

// Empty parts are kept: a__b gives three parts and an empty text gives one.
std::vector<std::string> SplitAt(const std::string& text, char sep) {
    std::vector<std::string> parts;
    std::size_t from = 0;
    while (true) {
        const std::size_t at = text.find(sep, from);
        parts.push_back(text.substr(from, at == std::string::npos ? std::string::npos : at - from));
        if (at == std::string::npos)
            return parts;
        from = at + 1;
    }
}

}  // namespace

SMSData::SMSData(ChatChannel_Type channel, int vip, std::int64_t id, std::string name, int career, int sex,
                 int level, std::string text, std::int64_t teamId, bool self, SMS_Type kind)
    : m_channel(channel),
      m_vip(vip),
      m_id(id),
      m_name(std::move(name)),
      m_career(career),
      m_sex(sex),
      m_level(level),
      m_text(WithPrefix(channel, std::move(text))),
      m_self(self),
      m_teamId(teamId),
      m_smsType(kind) {}

// Used for private messages: keeps the receiver's name, which an own row puts into its wording,
// and adds no prefix.
SMSData::SMSData(ChatChannel_Type channel, int vip, std::int64_t id, std::string name, std::string recver,
                 int career, int sex, int level, std::string text, bool self, SMS_Type kind)
    : m_channel(channel),
      m_vip(vip),
      m_id(id),
      m_name(std::move(name)),
      m_recver(std::move(recver)),
      m_career(career),
      m_sex(sex),
      m_level(level),
      m_text(std::move(text)),
      m_self(self),
      m_smsType(kind) {}

// Used for lines that no player sent: there is a name, but id, career and level keep their
// defaults.
SMSData::SMSData(ChatChannel_Type channel, std::string text, std::string name, SMS_SystemType systemType,
                 bool self)
    : m_channel(channel),
      m_name(std::move(name)),
      m_sex(1),
      m_text(std::move(text)),
      m_self(self),
      m_systemType(systemType),
      m_smsType(SMS_Type::text) {}

SMSData::SMSData(ChatChannel_Type channel, int vip, std::int64_t id, std::string name, int career, int sex,
                 int level, std::string text, bool self, SMS_Type kind, int duration, std::string voiceId,
                 std::uint64_t requestId)
    : m_channel(channel),
      m_vip(vip),
      m_id(id),
      m_name(std::move(name)),
      m_career(career),
      m_sex(sex),
      m_level(level),
      m_text(std::move(text)),
      m_self(self),
      m_smsType(kind),
      m_duration(duration),
      m_strVoiceId(std::move(voiceId)),
      m_voiceRequestID(requestId) {}

// Null means the channel has no list here. Current, Camp and Recruit messages are therefore
// broadcast but not stored, while DaLaBa is led to the world list by Add.
SMSList* SMSManager::GetDataByChanel(ChatChannel_Type channel) {
    switch (channel) {
        case ChatChannel_Type::System:
            return &m_system_data;
        case ChatChannel_Type::World:
            return &m_world_data;
        case ChatChannel_Type::Faction:
            return &m_hanghui_data;
        case ChatChannel_Type::Private:
            return &m_private_data;
        case ChatChannel_Type::Team:
            return &m_team_data;
        default:
            return nullptr;
    }
}

void SMSManager::SetMiniChat() {
    for (ChatChannel_Type c : {ChatChannel_Type::Current, ChatChannel_Type::World, ChatChannel_Type::Private,
                               ChatChannel_Type::Team, ChatChannel_Type::Faction, ChatChannel_Type::Camp,
                               ChatChannel_Type::System, ChatChannel_Type::Recruit, ChatChannel_Type::DaLaBa})
        AddDicMini(c);
}

void SMSManager::SetVoiceChat() {
    for (ChatChannel_Type c : {ChatChannel_Type::Current, ChatChannel_Type::World, ChatChannel_Type::Team,
                               ChatChannel_Type::Faction})
        AddVoiceDicMini(c);
}

void SMSManager::Add(std::shared_ptr<SMSData> data) {
    if (!data)
        return;
    // DaLaBa lines are kept among the world ones and count towards the same limit.
    SMSList* list =
        data->m_channel == ChatChannel_Type::DaLaBa ? &m_world_data : GetDataByChanel(data->m_channel);
    if (list) {
        list->push_back(data);
        // m_data moves to whichever list received a message last.
        m_data = list;
        // One message comes in per call, so dropping one from the front is enough to hold the
        // limit.
        if (m_data->size() > kMaxMessages)
            m_data->erase(m_data->begin());
    }
    // An own private message is kept out of the small chat; own messages in other channels still
    // go to it.
    if (!(data->m_self && data->m_channel == ChatChannel_Type::Private))
        UICBE::instance().OnEvent(ChatBroadcast::Chat_MinChat, data);
    UIChat* window = UIManager::instance().GetUI<UIChat>();
    // The window can exist while hidden, so its activity is tested as well. isSelf is set before
    // Chat_Init is raised, so that listeners can already read it.
    if (window && window->sceneObject()->activeInHierarchy()) {
        if (data->m_id == GameHelpers::playerInfo().m_ID)
            isSelf = true;
        UICBE::instance().OnEvent(ChatBroadcast::Chat_Init);
        // Compares the message's own channel, so a DaLaBa line does not raise this while World is
        // selected, though it is stored there.
        if (ChatChangeType == static_cast<int>(data->m_channel))
            UICBE::instance().OnEvent(ChatBroadcast::ShwoTipsBtn);
    }
}

// One message can have three effects: a stored line, a ChatQiPao event and, for DaLaBa, a banner.
// DaLaBa gets through whatever Shows answers.
void SMSManager::Add(const ProtoNetWorkMessage::gs2c_chat& msg) {
    const int c = msg.channel_id();
    const auto channel = static_cast<ChatChannel_Type>(c);
    if (channel == ChatChannel_Type::DaLaBa || Shows(c)) {
        const bool self = msg.sender_id() == GameHelpers::playerInfo().m_ID;
        Add(std::make_shared<SMSData>(channel, msg.vip(), msg.sender_id(), msg.sender_name(), msg.career(),
                                      msg.sex(), msg.level(), msg.msg(), msg.team_id(), self,
                                      SMS_Type::text));
        if (channel == ChatChannel_Type::World || channel == ChatChannel_Type::Faction ||
            channel == ChatChannel_Type::Team || channel == ChatChannel_Type::DaLaBa)
            UIEM::instance().OnEvent(UIEventEnum::ChatQiPao, std::int32_t{c}, std::string(msg.msg()),
                                     std::int64_t{msg.sender_id()});
    }
    if (channel == ChatChannel_Type::DaLaBa) {
        // What a player wrote shows as written: no colour or link of theirs reaches the banner.
        MarqueeData::instance().PushDalaba(Format("[00ff00]{0}[-]:{1}",
                                                  Engine::UI::EscapeMarkup(msg.sender_name()),
                                                  Text::SafeChatText(msg.msg(), false)));
        // The text is queued before the window is asked for, and a window that already exists is
        // used again. The event comes last, after both steps.
        if (!UIManager::instance().GetUI<UIMarqueeDaLaBa>())
            UIManager::instance().OpenUI<UIMarqueeDaLaBa>(ePanelShowStyle::Nomal, EUICameraType::Normal);
        UIEM::instance().OnEvent(UIEventEnum::BLL_UI_HornFlush);
    }
}

void SMSManager::Add(ChatChannel_Type channel, const std::string& text, SMS_SystemType systemType) {
    if (!Shows(static_cast<int>(channel)))
        return;
    Add(std::make_shared<SMSData>(channel, text, GameHelpers::Language(kSystemName), systemType, false));
}

// The sender's vip, id, name, career, sex and level come from the player's local data; only the
// receiver's name and the text are read from the message. It is marked as own.
void SMSManager::Add(const ProtoNetWorkMessage::gs2c_chat_private_to_sender& msg) {
    if (!Shows(static_cast<int>(ChatChannel_Type::Private)))
        return;
    const GamePlayerInfo& me = GameHelpers::playerInfo();
    Add(std::make_shared<SMSData>(ChatChannel_Type::Private, GameHelpers::playerData().m_vipLevel, me.m_ID,
                                  me.m_name, msg.recver_name(), me.m_career, me.m_sex, GameHelpers::level(),
                                  msg.msg(), true, SMS_Type::text));
}

// When Shows refuses the Private channel, the message is not stored and neither the red dot nor
// the tip is raised.
void SMSManager::Add(const ProtoNetWorkMessage::gs2c_chat_private_to_recver& msg) {
    if (!Shows(static_cast<int>(ChatChannel_Type::Private)))
        return;
    Add(std::make_shared<SMSData>(ChatChannel_Type::Private, msg.vip(), msg.sender_id(), msg.sender_name(),
                                  GameHelpers::playerInfo().m_name, msg.career(), msg.sex(), msg.level(),
                                  msg.msg(), false, SMS_Type::text));
    // Set before the red dot is updated, so that an update reading the flag sees the new value.
    IsUnread = true;
    RedDot::ZRedDotMgr::instance().UpdateRedDot(RedDot::ZRedDotEnum::PrivateChat);
    if (ChatChangeType != static_cast<int>(ChatChannel_Type::Private))
        UIEM::instance().OnEvent(UIEventEnum::AddNewTips,
                                 std::make_shared<NewTipsData>(NewTipsType::Tips_PrivateChat, 1,
                                                               NewTipsKey(std::string(msg.sender_name()))));
}

// Stores the message as plain text and tells an own one by the sender's name, not the id. Unlike
// Add, it raises no ChatQiPao event or banner.
void SMSManager::AddVoiceMsg(const ProtoNetWorkMessage::gs2c_chat& msg) {
    if (!Shows(msg.channel_id()))
        return;
    const bool self = msg.sender_name() == GameHelpers::playerInfo().m_name;
    Add(std::make_shared<SMSData>(static_cast<ChatChannel_Type>(msg.channel_id()), msg.vip(), msg.sender_id(),
                                  msg.sender_name(), msg.career(), msg.sex(), msg.level(), msg.msg(),
                                  msg.team_id(), self, SMS_Type::text));
}

// msg must have at least two parts, of which the first is the channel, and strRoleInfos reads
// level_vip_sex_career_name. Too few parts drop the message quietly; a part that should be a
// number and is not drops it with a logged error.
void SMSManager::AddVoiceMsg(const std::string& msg, const std::string& text, int iDuration,
                             const std::string& RoleId, const std::string& strVoiceId,
                             std::uint64_t voiceRequestID, const std::string& strRoleInfos) {
    const std::vector<std::string> head = SplitAt(msg, '_');
    if (head.size() < 2)
        return;
    const std::vector<std::string> info = SplitAt(strRoleInfos, '_');
    if (info.size() <= 4)
        return;
    std::int64_t channel = 0, level = 0, vip = 0, sex = 0, career = 0, id = 0;
    if (!Decimal(head[0], channel) || !Decimal(info[0], level) || !Decimal(info[1], vip) ||
        !Decimal(info[2], sex) || !Decimal(info[3], career) || !Decimal(RoleId, id)) {
        Engine::Log::Error("SMSManager.AddVoiceMsg: a number of the voice message does not read");
        return;
    }
    // The name is whatever follows the fourth underscore, so it may contain more of them: in
    // 60_3_1_2_Ann_Lee nameAt ends at 9 and the name is Ann_Lee, where the split alone would give
    // Ann. Each find succeeds, as more than four parts mean at least four underscores.
    std::size_t nameAt = 0;
    for (int k = 0; k < 4; ++k)
        nameAt = strRoleInfos.find('_', nameAt) + 1;
    const bool self = RoleId == std::to_string(GameHelpers::playerInfo().m_ID);
    Add(std::make_shared<SMSData>(static_cast<ChatChannel_Type>(channel), static_cast<int>(vip), id,
                                  strRoleInfos.substr(nameAt), static_cast<int>(career),
                                  static_cast<int>(sex), static_cast<int>(level), text, self, SMS_Type::voice,
                                  iDuration, strVoiceId, voiceRequestID));
}

// Empties the lists and puts the chat state back to its starting values. Rows that still show a
// message keep it alive through their own pointer.
void SMSManager::Clear() {
    for (SMSList* list : {&m_system_data, &m_world_data, &m_hanghui_data, &m_private_data, &m_team_data})
        list->clear();
    m_emptyData.clear();
    // Points at an empty list rather than null, so m_data still leads to a list after a reset.
    m_data = &m_emptyData;
    showChannel = 127;
    sendChannel = ChatChannel_Type::System;
    publicChat.clear();
    privateChat.clear();
    m_display.reset();
    m_posInfo.reset();
}

ORRIN_REGISTER {
    EnterGameSteps::RoleReset().Register("SMSManager", [] { EnterGameSteps::Forget<SMSManager>(); });
}

// The KILL type is what makes SMS enable the click that leads to the enemy list.
ORRIN_REGISTER {
    PlayerHooks::KillChatLine().Set([](const std::string& text) {
        SMSManager::instance().Add(ChatChannel_Type::System, text, SMS_SystemType::KILL);
    });
}

ORRIN_REGISTER {
    HelperHooks::SystemLine().Set([](const std::string& str) {
        SMSManager::instance().Add(ChatChannel_Type::System, str, SMS_SystemType::SYSTEM);
    });
    HelperHooks::FactionLine().Set([](const std::string& str) {
        // Nothing when the player has turned guild lines off.
        if (UIManager::instance().DontShowAgain("ChatPingBiCunQu"))
            return;
        // The type is SYSTEM but the channel is Faction, and SMS picks its layout by channel, so
        // the line appears in the other player's layout under the system name.
        SMSManager::instance().Add(ChatChannel_Type::Faction, str, SMS_SystemType::SYSTEM);
    });
}
