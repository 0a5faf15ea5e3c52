/*
 * Drives the chat window: it selects a channel, lays out the message rows, takes text with an
 * inserted item or position link, and sends it. ChooseChannel is the hub: the channel buttons, the
 * send selector and Show lead to it, and it calls Init, which rebuilds the list from SMSManager.
 * That store also keeps the channel, the drafts and the links. Send checks the channel's interval,
 * escapes and masks the text and passes it to the map server. Events subscribed in OnCreate must
 * be removed in OnDestroy.
 */
#include "social/Chat.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>
#include <string_view>
#include <vector>

#include "config/FobiddenWordDefManager.h"
#include "config/KeywordDefManager.h"
#include "config/tables/GlobalTunables.h"
#include "config/tables/MapsWorld.h"
#include "core/GameGlobalData.h"
#include "guild/CampManager.h"
#include "guild/GuildInfo.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "items/model/Item.h"
#include "items/windows/UIPackage.h"
#include "login/EnterGameSteps.h"
#include "net/MapServer.h"
#include "platform/BoxCollider.h"
#include "platform/Device.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/Singletons.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/PopupList.h"
#include "platform/ui/Root.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/SpringPosition.h"
#include "platform/ui/Text.h"
#include "platform/ui/Tween.h"
#include "protocol/block_15xxx.pb.h"
#include "protocol/block_22xxx.pb.h"
#include "protocol/block_23xxx.pb.h"
#include "protocol/block_28xxx.pb.h"
#include "protocol/block_29xxx.pb.h"
#include "social/ChatMinWnd.h"
#include "social/SMS.h"
#include "social/SMSManager.h"
#include "social/TeamManager.h"
#include "social/Text.h"
#include "social/UIChat.h"
#include "social/ZRedDotSocialReminders.h"
#include "ui/framework/FloatingText.h"
#include "ui/framework/UIChatBroadcastEvent.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "ui/hud/NewTipsManager.h"
#include "ui/hud/UnlockFunctionManager.h"
#include "ui/reddot/ZRedDotMgr.h"
#include "ui/widgets/PopupMenu.h"
#include "world/player/PlayerData.h"
#include "world/scene/MapData.h"
#include "world/units/GamePlayerInfo.h"

std::map<std::int32_t, float> Chat::m_ChatCDTime;
std::map<std::int32_t, float> Chat::m_LastChatTime;
bool Chat::Inited = false;

namespace {

// Hooks ResetStatics into the reset of the singletons, since the interval maps are static; the
// variable exists only to run this registration at start-up.
const int g_reset = Engine::Singletons::AddReset([] { Chat::ResetStatics(); });

using CT = ChatChannel_Type;

// Paired by index with kChannelOf, so both arrays must keep the same order and length: entry 3 is
// text 10002 and the Team channel.
constexpr int kChannelText[] = {10001, 10005, 10006, 10002, 10003, 10004, 10007, 10008};
constexpr CT kChannelOf[] = {CT::Current, CT::World, CT::Private, CT::Team,
                             CT::Faction, CT::Camp,  CT::System,  CT::Recruit};

// The channels a line can be sent in, by the caption their button and the send selector show.
struct SendChannel {
    CT channel;
    int caption;
};
// Team has a caption of its own here, 1091000, while kChannelText has 10002 for it, so a caption
// from one table cannot be looked up in the other.
constexpr SendChannel kSendChannels[] = {{CT::Current, 10001},
                                         {CT::World, 10005},
                                         {CT::Team, 1091000},
                                         {CT::Faction, 10003},
                                         {CT::Private, 10006}};

using FloatingText::Notice;

// An empty reference is skipped, so callers need not test for widgets the layout lacks.
void Shown(const Chat::ObjRef& obj, bool show) {
    if (Engine::SceneObject* o = obj.Get())
        o->set_active(show);
}

std::string Trim(const std::string& text) {
    // Text made up only of blanks gives an empty string. For two spaces, "hi" and one space, a is
    // 2 and b is 3, so two characters from index 2 are kept.
    const std::size_t a = text.find_first_not_of(" \t\r\n");
    if (a == std::string::npos)
        return {};
    const std::size_t b = text.find_last_not_of(" \t\r\n");
    return text.substr(a, b - a + 1);
}

// What the player typed goes out escaped, so that nobody can forge colours or links; the link
// the client inserts itself stays mark-up.
template <class Link>
std::string Compose(const std::string& text, const std::optional<Link>& link, int channel) {
    // Once the player has edited the text so that the link no longer fits it, the whole text is
    // treated as typed and escaped.
    if (!link || link->isInvalid(text))
        return Engine::UI::EscapeMarkup(text);
    // The link's start counts UTF-16 units while the strings are UTF-8, so the cut is made on
    // UTF-16 copies; byte offsets would go wrong after the first non-ASCII character.
    const std::u16string t = Text::ToUtf16(text), v = Text::ToUtf16(link->value());
    const auto start = static_cast<std::size_t>(link->m_startIndex);
    const std::string before = Engine::UI::EscapeMarkup(Text::FromUtf16(t.substr(0, start)));
    const std::string after = Engine::UI::EscapeMarkup(Text::FromUtf16(t.substr(start + v.size())));
    // Escaping can lengthen the part before the link: if 5 units become 9, the start moves from 5
    // to 9. The change is made on a copy, so the stored link still matches the input field.
    Link moved = *link;
    moved.m_startIndex = Engine::UI::Utf16Length(before);
    return moved.Machining(before + link->value() + after, channel);
}

}  // namespace

const Engine::ClassInfo<Chat> Chat::s_class =
    Engine::ClassInfo<Chat>("Chat")
        .Field("m_currentBtn", &Chat::m_currentBtn)
        .Field("m_teamBtn", &Chat::m_teamBtn)
        .Field("m_factionBtn", &Chat::m_factionBtn)
        .Field("m_worldBtn", &Chat::m_worldBtn)
        .Field("m_privateBtn", &Chat::m_privateBtn)
        .Field("m_systemBtn", &Chat::m_systemBtn)
        .Field("m_recruitBtn", &Chat::m_recruitBtn)
        .Field("m_input", &Chat::m_input)
        .Field("m_receiverInput", &Chat::m_receiverInput)
        .Field("m_panel", &Chat::m_panel)
        .Field("m_scrollView", &Chat::m_scrollView)
        .Field("m_items", &Chat::m_items)
        .Field("m_tipsBtn", &Chat::m_tipsBtn)
        .Field("m_tipsBtnLabel", &Chat::m_tipsBtnLabel)
        .Field("m_inputArea", &Chat::m_inputArea)
        .Field("m_tipsLabel", &Chat::m_tipsLabel)
        .Field("m_emptyHint", &Chat::m_emptyHint)
        .Field("m_colon", &Chat::m_colon)
        .Field("m_exitArrow", &Chat::m_exitArrow)
        .Field("m_redDot", &Chat::m_redDot)
        .Field("m_insertPanel", &Chat::m_insertPanel)
        .Field("m_addPosBtn", &Chat::m_addPosBtn)
        .Field("m_channelPanel", &Chat::m_channelPanel)
        .Field("m_tween", &Chat::m_tween)
        .Field("m_menu", &Chat::m_menu)
        .Field("m_sendMenu", &Chat::m_sendMenu)
        .Field("m_margin", &Chat::m_margin)
        .Method("CurrentChannelOnClick", &Chat::CurrentChannelOnClick)
        .Method("TeamChannelOnClick", &Chat::TeamChannelOnClick)
        .Method("FactionChannelOnClick", &Chat::FactionChannelOnClick)
        .Method("WorldChannelOnClick", &Chat::WorldChannelOnClick)
        .Method("SystemChannelOnClick", &Chat::SystemChannelOnClick)
        .Method("RecruitChannelOnClick", &Chat::RecruitChannelOnClick)
        .Method("PrivateChannelOnClick", &Chat::PrivateChannelOnClick)
        .Method("ExitOnClick", &Chat::ExitOnClick)
        .Method("TweenFinish", &Chat::TweenFinish)
        .Method("OnClickTipsBtn", &Chat::OnClickTipsBtn)
        .Method("OpenInsertMenu", &Chat::OpenInsertMenu)
        .Method("InsertOnClick", &Chat::InsertOnClick)
        .Method("HidePosBtn", &Chat::HidePosBtn)
        .Method("SetMiniChat", &Chat::SetMiniChat)
        .Method("AddPostion", &Chat::AddPostion)
        .Method("InputOnChange", &Chat::InputOnChange)
        .Method("SendOnClick", &Chat::SendOnClick);

// --- intervals ---

void Chat::InitChatTime() {
    // Runs once until ResetStatics clears the flag. A second run would wipe the last send times
    // and cut short the waits in progress.
    if (Inited)
        return;
    Inited = true;
    const GlobalVariableDef* global = GameHelpers::globalVariable();
    // The table holds milliseconds and the maps hold seconds, so 5000 becomes 5.0. Without a
    // global row the interval is 0 and sending is not held back.
    const float world = global ? static_cast<float>(global->m_world_chatCD) / 1000.0f : 0.0f;
    const float team = global ? static_cast<float>(global->m_team_chatCD) / 1000.0f : 0.0f;
    // The keys are integer values of ChatChannel_Type, the form in which Send looks its channel
    // up. One group gets the world interval, the other the team interval.
    for (std::int32_t channel : {32, 2, 128})
        m_ChatCDTime[channel] = world;
    for (std::int32_t channel : {4, 16, 8})
        m_ChatCDTime[channel] = team;
    // No last send yet: right after start-up every channel may send at once.
    for (const auto& [channel, cd] : m_ChatCDTime)
        m_LastChatTime[channel] = -std::numeric_limits<float>::infinity();
}

// The flag has to go with the maps, or InitChatTime would return early and leave them empty.
void Chat::ResetStatics() {
    m_ChatCDTime.clear();
    m_LastChatTime.clear();
    Inited = false;
}

// Gives the whole seconds still to wait, or 0 when sending is allowed, which includes a channel
// with no interval.
int Chat::SecondsLeft(std::int32_t channel, float now) {
    const auto cd = m_ChatCDTime.find(channel);
    const auto last = m_LastChatTime.find(channel);
    if (cd == m_ChatCDTime.end() || last == m_LastChatTime.end())
        return 0;
    const float passed = now - last->second;
    if (passed >= cd->second)
        return 0;
    // Rounds down and adds one, so a wait never shows as 0: with an interval of 10 s and 3.5 s
    // passed, 6.5 s remain and 7 is returned.
    return static_cast<int>(std::trunc(cd->second - passed)) + 1;
}

void Chat::MarkSent(std::int32_t channel, float now) {
    // Channels without an interval are not recorded, as SecondsLeft would not use the time.
    if (m_ChatCDTime.contains(channel))
        m_LastChatTime[channel] = now;
}

// --- word tables ---

namespace {

// The keys that hold the mask's star, in table order, worked out again when the keys change.
const std::vector<std::uint32_t>& StarredKeys(const KeywordDefManager& keys) {
    // Cached across calls and rebuilt only when the matcher's generation number differs from the
    // one seen last.
    static std::uint64_t generation = 0;
    static std::vector<std::uint32_t> starred;
    if (generation != keys.matcher().generation()) {
        generation = keys.matcher().generation();
        starred.clear();
        const char star = Chat::STR[0];
        // Indices are added in rising order, which the set_union in ChatOptimization needs.
        for (std::uint32_t k = 0; k < keys.words().size(); ++k)
            if (keys.words()[k].find(star) != std::string_view::npos)
                starred.push_back(k);
    }
    return starred;
}

}  // namespace

// True means that a forbidden word occurs. Send does not drop such a message but marks the request
// as illegal.
bool Chat::CheckForbiddenWord(const std::string& text) {
    return FobiddenWordDefManagerInstance::instance().matcher().AnyIn(text);
}

std::string Chat::ChatOptimization(const std::string& text) {
    const KeywordDefManager& keys = KeywordDefManagerInstance::instance();
    // Each key in table order masks what is left after the keys before it. A key found only once
    // earlier masks are in place must take in some of their stars: so besides the keys the text
    // holds, the keys with a star are tried; no other key can be found, and the rest are skipped.
    std::vector<std::uint32_t> found;
    keys.matcher().WordsIn(text, found);
    const std::vector<std::uint32_t>& starred = StarredKeys(keys);
    // With no key in the text and none that could match a mask, the text goes back unchanged.
    if (found.empty() && starred.empty())
        return text;
    std::vector<std::uint32_t> tried;
    tried.reserve(found.size() + starred.size());
    // Needs both lists sorted. It keeps the table order and yields a key that stands in both lists
    // just once.
    std::set_union(found.begin(), found.end(), starred.begin(), starred.end(), std::back_inserter(tried));
    std::string out = text;
    const std::u16string stars = Text::ToUtf16(STR);
    for (const std::uint32_t k : tried) {
        const std::string key(keys.words()[k]);
        // The search is repeated on the current text because an earlier mask may have broken this
        // key up. An empty key is skipped, since it matches at any position and the loop below
        // would never advance.
        if (key.empty() || out.find(key) == std::string::npos)
            continue;
        // Measured in UTF-16 units, not bytes, and capped at 40: a key of two Chinese characters
        // takes 6 bytes in UTF-8 but counts as 2.
        const std::size_t n =
            std::min<std::size_t>(40, static_cast<std::size_t>(Engine::UI::Utf16Length(key)));
        const std::string mask = Text::FromUtf16(stars.substr(0, n));
        std::string next;
        std::size_t from = 0;
        // The result is built in a second string and the search resumes behind each match, so a
        // mask just written is not searched again for the same key.
        for (std::size_t at = out.find(key); at != std::string::npos; at = out.find(key, from)) {
            next.append(out, from, at - from);
            next += mask;
            from = at + key.size();
        }
        next.append(out, from);
        out = std::move(next);
    }
    return out;
}

// --- lifecycle ---

void Chat::OnCreate() {
    Shown(m_tipsBtn, false);
    SMSManager& store = SMSManager::instance();
    // The store remembers the channel, so a newly created window opens on the one chosen last.
    const auto chosen = static_cast<CT>(store.ChatChangeType);
    Engine::UI::Button* chosenBtn = ButtonOf(chosen);
    m_curClickBtn = chosenBtn ? Engine::Ref<Engine::UI::Button>(chosenBtn) : m_currentBtn;
    recount = true;
    isfirst = true;
    // Maps the localised caption back to its channel; PopupMenuOnChange depends on this map.
    for (std::size_t i = 0; i < std::size(kChannelText); ++i)
        m_dic[GameHelpers::Language(kChannelText[i])] = kChannelOf[i];
    // Must be set before ChooseChannel is called below, because that method changes the store's
    // send channel through m_action.
    m_action = [this](const std::string& name) { PopupMenuOnChange(name); };
    if (PopupMenu* selector = m_sendMenu.Get()) {
        const Engine::Ref<Chat> chat(this);
        selector->SetChangeAction([chat](const std::string& caption) {
            if (chat)
                chat->SendMenuOnChange(caption);
        });
    }
    ChooseChannel(chosen, m_curClickBtn.Get());
    // Clears the draft that ChooseChannel has just loaded into the field.
    SetInput({});
    // Filled in after ChooseChannel, which empties the receiver field on channels other than the
    // private one.
    if (Engine::UI::InputField* receiver = m_receiverInput.Get())
        receiver->set_value(store.privateChatName);

    UIChatBroadcastEvent& hub = UICBE::instance();
    // Each subscription needs a RemoveEvent with the same key and handler in OnDestroy.
    hub.AddEvent(ChatBroadcast::Chat_Show, this, &Chat::Show);
    hub.AddEvent(ChatBroadcast::ShwoTipsBtn, this, &Chat::ShowTipBtn);
    hub.AddEvent(ChatBroadcast::Chat_Init, this, &Chat::Init);
    hub.AddEvent(ChatBroadcast::Chat_InsertItem, this, &Chat::InsertItem);
    hub.AddEvent(ChatBroadcast::Chat_LeaveItem, this, &Chat::LeaveItem);
    hub.AddEvent(ChatBroadcast::PortraitOnClick, this, &Chat::PortraitOnClick);
    hub.AddEvent(ChatBroadcast::RecruitOnclick, this, &Chat::RecruitOnClick);
    hub.AddEvent(ChatBroadcast::PrivateOnClick, this, &Chat::EventCallPrivateBtnClick);
    hub.AddEvent(ChatBroadcast::WorldOnclick, this, &Chat::WorldChannelOnClick);
    hub.AddEvent(ChatBroadcast::VoiceOnClick, this, &Chat::VoiceOnClickEvent);
    hub.AddEvent(ChatBroadcast::VoiceSendAudio, this, &Chat::VoiceSendAudio);
    // Cancelling and stopping a recording share one handler.
    hub.AddEvent(ChatBroadcast::VoiceCancleAudio, this, &Chat::VoiceEnd);
    hub.AddEvent(ChatBroadcast::VoiceStopAudio, this, &Chat::VoiceEnd);

    // The callbacks below keep a Ref and test it, so a red-dot update or the end of a drag does
    // nothing once the window is gone.
    Engine::Ref<Chat> self(this);
    RedDot::ZRedDotMgr::instance().InitRedDot(
        std::make_shared<RedDot::ZRedDotPrivateChat>(RedDot::ZRedDotEnum::PrivateChat,
                                                     [self](bool on) {
                                                         if (Chat* chat = self.Get())
                                                             chat->PrivateMsgRefresh(on);
                                                     }),
        this);
    Shown(m_insertPanel, false);
    if (Engine::UI::ScrollView* view = m_scrollView.Get())
        view->onDragFinished = [self] {
            if (Chat* chat = self.Get())
                chat->OnDragFinished();
        };
}

void Chat::OnStart() {
    const Engine::Device& device = Engine::Device::Instance();
    // The raised channel row is meant for a UI root 1080 lines tall; on the reference's 720 it
    // would leave the top of the screen.
    const Engine::UI::Root* root = Engine::UI::Root::Find(transform());
    // The height test also guards the division. A 2400 by 1080 screen has a ratio of 2.22 and gets
    // the raised row; 1920 by 1080 has 1.78 and keeps the layout's position.
    if (device.ScreenHeight() > 0 && root && root->activeHeight() >= 1080 &&
        static_cast<float>(device.ScreenWidth()) / static_cast<float>(device.ScreenHeight()) > 2.1f)
        if (Engine::SceneObject* panel = m_channelPanel.Get()) {
            Engine::Vector3 p = panel->transform()->localPosition();
            p.y = 400;
            panel->transform()->set_localPosition(p);
        }
}

void Chat::OnEnable() {
    RedDot::ZRedDotMgr& dots = RedDot::ZRedDotMgr::instance();
    if (auto* node =
            dynamic_cast<RedDot::ZRedDotPrivateChat*>(dots.GetRedDot(RedDot::ZRedDotEnum::PrivateChat)))
        node->isUnread = SMSManager::instance().IsUnread;
    dots.UpdateRedDot(RedDot::ZRedDotEnum::PrivateChat);
}

void Chat::OnUpdate() {
    // Either Enter key acts like the send button, including its unlock and membership checks.
    if (Engine::Input::GetKeyDown(Engine::KeyCode::Return) ||
        Engine::Input::GetKeyDown(Engine::KeyCode::KeypadEnter))
        SendOnClick();
}

void Chat::OnDestroy() {
    // Mirrors the list in OnCreate. The hub was given this object as listener, so an entry left
    // behind would call into a destroyed window.
    UIChatBroadcastEvent& hub = UICBE::instance();
    hub.RemoveEvent(ChatBroadcast::Chat_Show, this, &Chat::Show);
    hub.RemoveEvent(ChatBroadcast::ShwoTipsBtn, this, &Chat::ShowTipBtn);
    hub.RemoveEvent(ChatBroadcast::Chat_Init, this, &Chat::Init);
    hub.RemoveEvent(ChatBroadcast::Chat_InsertItem, this, &Chat::InsertItem);
    hub.RemoveEvent(ChatBroadcast::Chat_LeaveItem, this, &Chat::LeaveItem);
    hub.RemoveEvent(ChatBroadcast::PortraitOnClick, this, &Chat::PortraitOnClick);
    hub.RemoveEvent(ChatBroadcast::RecruitOnclick, this, &Chat::RecruitOnClick);
    hub.RemoveEvent(ChatBroadcast::PrivateOnClick, this, &Chat::EventCallPrivateBtnClick);
    hub.RemoveEvent(ChatBroadcast::WorldOnclick, this, &Chat::WorldChannelOnClick);
    hub.RemoveEvent(ChatBroadcast::VoiceOnClick, this, &Chat::VoiceOnClickEvent);
    hub.RemoveEvent(ChatBroadcast::VoiceSendAudio, this, &Chat::VoiceSendAudio);
    hub.RemoveEvent(ChatBroadcast::VoiceCancleAudio, this, &Chat::VoiceEnd);
    hub.RemoveEvent(ChatBroadcast::VoiceStopAudio, this, &Chat::VoiceEnd);
}

// --- channels ---

Engine::UI::Button* Chat::ButtonOf(ChatChannel_Type channel) const {
    switch (channel) {
        case CT::System:
            return m_systemBtn.Get();
        case CT::World:
            return m_worldBtn.Get();
        case CT::Faction:
            return m_factionBtn.Get();
        case CT::Private:
            return m_privateBtn.Get();
        case CT::Team:
            return m_teamBtn.Get();
        case CT::Recruit:
            return m_recruitBtn.Get();
        // Current lands here, and so does a channel with no button of its own, such as Camp.
        default:
            return m_currentBtn.Get();
    }
}

void Chat::CurrentChannelOnClick() {
    ChooseChannel(CT::Current, m_currentBtn.Get());
}
void Chat::TeamChannelOnClick() {
    ChooseChannel(CT::Team, m_teamBtn.Get());
}
void Chat::FactionChannelOnClick() {
    ChooseChannel(CT::Faction, m_factionBtn.Get());
}
void Chat::WorldChannelOnClick() {
    ChooseChannel(CT::World, m_worldBtn.Get());
}
void Chat::SystemChannelOnClick() {
    ChooseChannel(CT::System, m_systemBtn.Get());
}
void Chat::RecruitChannelOnClick() {
    ChooseChannel(CT::Recruit, m_recruitBtn.Get());
}

// Besides switching, this marks private messages as read, which a plain ChooseChannel call does
// not do.
void Chat::PrivateChannelOnClick() {
    ChooseChannel(CT::Private, m_privateBtn.Get());
    RedDot::ZRedDotMgr& dots = RedDot::ZRedDotMgr::instance();
    if (auto* node =
            dynamic_cast<RedDot::ZRedDotPrivateChat*>(dots.GetRedDot(RedDot::ZRedDotEnum::PrivateChat))) {
        // The store's flag has to be cleared too, because OnEnable copies it into the node and
        // would bring the dot back.
        SMSManager::instance().IsUnread = false;
        node->isUnread = false;
    }
    dots.UpdateRedDot(RedDot::ZRedDotEnum::PrivateChat);
    UIEM::instance().OnEvent(UIEventEnum::RemoveTipsData, NewTipsType::Tips_PrivateChat);
}

// ChooseChannel leaves the new-message button and the count alone when the private channel is
// already selected, so both are reset here first.
void Chat::EventCallPrivateBtnClick() {
    m_first = {};
    m_last = {};
    Shown(m_tipsBtn, false);
    recount = true;
    PrivateChannelOnClick();
}

// Shows or hides the buttons, the receiver field, the input area and the hint for the channel,
// then loads its draft and its messages. The button may be null, in which case none is set to
// Normal.
void Chat::ChooseChannel(ChatChannel_Type type, Engine::UI::Button* button) {
    SMSManager& store = SMSManager::instance();
    // With both rows forgotten, Init takes the list as newly opened and scrolls to its end instead
    // of counting new messages.
    m_first = {};
    m_last = {};
    // Choosing the same channel again keeps the running count of unseen messages.
    if (static_cast<int>(type) != store.ChatChangeType) {
        Shown(m_tipsBtn, false);
        recount = true;
    }
    store.ChatChangeType = static_cast<int>(type);
    Engine::UI::InputField* receiver = m_receiverInput.Get();
    if (receiver)
        receiver->sceneObject()->set_active(false);
    // All start out shown and Disabled, which also brings back a button that an earlier choice
    // hid; the chosen one is set to Normal further down.
    for (Engine::UI::Button* b : {m_currentBtn.Get(), m_teamBtn.Get(), m_factionBtn.Get(), m_worldBtn.Get(),
                                  m_privateBtn.Get(), m_systemBtn.Get(), m_recruitBtn.Get()})
        if (b) {
            b->sceneObject()->set_active(true);
            b->SetState(Engine::UI::Button::State::Disabled);
        }
    Shown(m_colon, false);

    // Text 10001 stands for Current, so a channel without a case below is passed to m_action as
    // Current.
    int nameId = 10001;
    bool inputShown = true;
    std::string tips;
    switch (type) {
        case CT::System:
            nameId = 10007;
            inputShown = false;
            break;
        case CT::World:
            nameId = 10005;
            break;
        case CT::Faction:
            nameId = 10003;
            // Without a guild the message list is still loaded, but the input area is hidden and
            // the hint 760014 appears. Team does the same with 760015.
            inputShown = GuildInfo::instance().m_haveGuild;
            if (!inputShown)
                tips = GameHelpers::Language(760014);
            if (!inputShown && m_factionBtn)
                m_factionBtn->sceneObject()->set_active(false);
            break;
        case CT::Private:
            nameId = 10006;
            break;
        case CT::Team:
            nameId = 10002;
            inputShown = TeamManager::instance().HaveTeam();
            if (!inputShown)
                tips = GameHelpers::Language(760015);
            if (!inputShown && m_teamBtn)
                m_teamBtn->sceneObject()->set_active(false);
            break;
        case CT::Recruit:
            nameId = 10008;
            if (m_recruitBtn)
                m_recruitBtn->sceneObject()->set_active(false);
            break;
        default:
            break;
    }
    if (receiver) {
        // The receiver field belongs to the private channel; leaving that channel empties it.
        if (type == CT::Private) {
            receiver->sceneObject()->set_active(true);
            Shown(m_colon, !receiver->value().empty());
        } else {
            receiver->set_value({});
        }
    }
    // Comes after the switch, so a button passed in ends up shown even if its case has just hidden
    // it.
    if (button) {
        button->sceneObject()->set_active(true);
        button->SetState(Engine::UI::Button::State::Normal);
    }
    // Shown only where a channel says why it takes no input.
    if (Engine::UI::Label* label = m_tipsLabel.Get()) {
        label->set_text(tips);
        label->sceneObject()->set_active(!tips.empty());
    }
    Shown(m_inputArea, inputShown);
    // Remembered for Show, which passes it on when the window comes back.
    if (Engine::UI::Button* own = ButtonOf(type))
        m_curClickBtn = Engine::Ref<Engine::UI::Button>(own);
    // System and Recruit are not in kSendChannels, so for them the selector keeps its previous
    // caption.
    if (PopupMenu* selector = m_sendMenu.Get())
        for (const SendChannel& c : kSendChannels)
            if (c.channel == type)
                selector->SetMenu(GameHelpers::Language(c.caption), false);
    // Has to come before Init: it ends in PopupMenuOnChange, which writes the send channel that
    // Init reads to find the messages.
    if (m_action)
        m_action(GameHelpers::Language(nameId));
    if (Engine::UI::ScrollView* view = m_scrollView.Get())
        view->ResetPosition();
    Init();
    // Acts as a release of the voice button: it clears the room id and, unless a drag is under
    // way, stops the voice audio.
    VoIPOnClick(nullptr, false);
}

// Turns a localised caption into the send channel and loads the matching draft. An unknown caption
// changes nothing.
void Chat::PopupMenuOnChange(const std::string& name) {
    SMSManager& store = SMSManager::instance();
    const auto it = m_dic.find(name);
    if (it == m_dic.end())
        return;
    store.sendChannel = it->second;
    // The private channel has its own draft and the others share one, so text typed for World is
    // still there after a change to Team, but not after a change to Private.
    if (it->second != CT::Private) {
        SetInput(store.publicChat);
    } else {
        SetInput(store.privateChat);
        if (Engine::UI::InputField* receiver = m_receiverInput.Get())
            receiver->set_value(store.privateChatName);
    }
}

void Chat::SendMenuOnChange(const std::string& caption) {
    for (const SendChannel& c : kSendChannels) {
        if (GameHelpers::Language(c.caption) != caption)
            continue;
        // Goes through the button's handler so that the unread mark is cleared as well.
        if (c.channel == CT::Private)
            PrivateChannelOnClick();
        else
            ChooseChannel(c.channel, ButtonOf(c.channel));
        return;
    }
}

void Chat::Show() {
    if (Engine::UI::PopupList* menu = m_menu.Get())
        menu->Close();
    // Cleared before the tween starts, because TweenFinish closes the window whenever this is set.
    m_exitState = false;
    if (Engine::UI::TweenPosition* tween = m_tween.Get())
        tween->PlayForward();
    if (Engine::SceneObject* arrow = m_exitArrow.Get())
        arrow->transform()->set_localRotation(Engine::Quaternion::Euler(0, 180, 0));
    // Uses the send channel and not ChatChangeType, which ExitOnClick has set back to Current.
    ChooseChannel(SMSManager::instance().sendChannel, m_curClickBtn.Get());
}

void Chat::ExitOnClick() {
    SMSManager::instance().ChatChangeType = static_cast<int>(CT::Current);
    // Set before either path below reaches TweenFinish, which does nothing without it.
    m_exitState = true;
    if (Engine::SceneObject* arrow = m_exitArrow.Get())
        arrow->transform()->set_localRotation(Engine::Quaternion::Identity());
    GameHelpers::instance().CURRENT_PACKAGELEFT = ePackageLeftMenu::Menu_Character;
    UIEM::instance().OnEvent(UIEventEnum::PlayMainleftTween, true);
    UIEM::instance().OnEvent(UIEventEnum::HideTargetleft, true);
    // With a tween the window closes when the reverse run ends; without one it closes at once.
    if (Engine::UI::TweenPosition* tween = m_tween.Get())
        tween->PlayReverse();
    else
        TweenFinish();
}

void Chat::TweenFinish() {
    // Does nothing when the opening run ends, since m_exitState is false then.
    if (m_exitState)
        UIManager::instance().CloseUI<UIChat>(ePanelShowStyle::Nomal, EUICameraType::Normal);
}

// --- the list ---

bool Chat::InView(const SMS* row) const {
    // Tests the row's position only, not its full height. A missing row or panel counts as out of
    // view.
    const Engine::UI::Panel* panel = m_panel.Get();
    return row && panel && panel->IsVisible(row->transform()->position());
}

// Moves the content up by the height that does not fit, which brings the last row to the bottom of
// the view.
void Chat::ScrollToEnd(float overflow) {
    if (Engine::UI::ScrollView* view = m_scrollView.Get())
        Engine::UI::SpringPosition::Begin(view->sceneObject(), Engine::Vector3{0, overflow, 0}, 13);
}

void Chat::Init() {
    Shown(m_insertPanel, false);
    // The first row must exist: its parent is the container whose children are counted below, and
    // it is the row kept for an empty list.
    if (m_items.empty() || !m_items.front())
        return;
    Engine::Transform* parent = m_items.front()->transform()->parent();
    auto activeRows = [parent] {
        int n = 0;
        if (parent)
            for (int i = 0; i < parent->childCount(); ++i)
                if (parent->GetChild(i)->sceneObject()->active())
                    ++n;
        return n;
    };
    // The baseline must be taken before Constitute changes the rows. While recount is false the
    // old baseline stays, so the number of new messages keeps adding up.
    if (recount)
        startcount = activeRows();
    SMSManager& store = SMSManager::instance();
    // Static, so that the reference below stays valid when the channel has no list.
    static const SMSList kNone;
    const SMSList* list = store.GetDataByChanel(store.sendChannel);
    const SMSList& messages = list ? *list : kNone;
    const int n = static_cast<int>(messages.size());
    GameHelpers::Constitute<SMS>(m_items, n, nullptr, nullptr, true);
    // The first row is hidden here, so that an empty channel does not show an old message.
    if (n == 0)
        m_items.front()->sceneObject()->set_active(false);
    Shown(m_emptyHint, n == 0);
    canShowTips = false;
    for (int i = 0; i < n && i < static_cast<int>(m_items.size()); ++i) {
        SMS* row = m_items[static_cast<std::size_t>(i)].Get();
        if (!row)
            continue;
        row->Init(messages[static_cast<std::size_t>(i)], i != 0);
        // Stacks downwards from the previous row: at y -100 with height 60 and margin 10, the next
        // row goes to -170. Rows must be filled in order, since the height of the one above is
        // read here.
        if (i >= 1)
            if (SMS* prev = m_items[static_cast<std::size_t>(i - 1)].Get()) {
                const float h = prev->collider() ? prev->collider()->size().y : 0;
                Engine::Vector3 p = prev->transform()->localPosition();
                p.y -= h + m_margin;
                row->transform()->set_localPosition(p);
            }
    }
    // The last row in use; with no messages the index is held at 0.
    SMS* last =
        m_items[static_cast<std::size_t>(std::max(0, std::min(n, static_cast<int>(m_items.size())) - 1))]
            .Get();
    const Engine::UI::Panel* panel = m_panel.Get();
    const float height = panel ? panel->GetViewSize().y : 0;
    const float lastHeight = last && last->collider() ? last->collider()->size().y : 0;
    // The height that does not fit. With the last row at y -900, 60 high, and a view of 600, it is
    // 960 - 588 = 372. Zero or less means that the list fits and no scrolling is needed.
    const float d = last ? (lastHeight - last->transform()->localPosition().y) - 0.98f * height : 0;
    if (d > 0) {
        // The player's own message scrolls to the end wherever the list stands; the flag counts
        // for one rebuild only.
        if (store.isSelf) {
            store.isSelf = false;
            ScrollToEnd(d);
        } else if (m_first && m_last) {
            // m_last is still the last row of an earlier rebuild. If it is in view, the player was
            // at the end and the list follows.
            if (InView(m_last.Get())) {
                ScrollToEnd(d);
            } else {
                // The player is reading further up, so the position is left alone and the new
                // messages are counted for the button.
                canShowTips = true;
                m_newSMScount = 0;
                if (isfirst)
                    isfirst = false;
                else
                    recount = false;
                // With 20 rows at the baseline and 23 now, the button reports 3.
                m_newSMScount = activeRows() - startcount;
                // Leaves before m_last is updated, so the next rebuild still tests the row that
                // was last when the player was at the end.
                return;
            }
        } else if (!m_first && !m_last) {
            ScrollToEnd(d);
        }
    }
    m_first = m_items.front();
    m_last = last ? Engine::Ref<SMS>(last) : Engine::Ref<SMS>();
}

// Relies on Init having run for the new message, since the permission and the count come from
// there.
void Chat::ShowTipBtn() {
    if (!canShowTips || m_newSMScount <= 0)
        return;
    Shown(m_tipsBtn, true);
    if (Engine::UI::Label* label = m_tipsBtnLabel.Get())
        label->set_text(GameHelpers::Language(1011172) + std::to_string(m_newSMScount));
}

void Chat::OnClickTipsBtn() {
    Shown(m_tipsBtn, false);
    recount = true;
    // Borrows the path for the player's own messages, which makes Init scroll to the end.
    SMSManager::instance().isSelf = true;
    Init();
}

void Chat::OnDragFinished() {
    SMS* last = nullptr;
    // Hidden rows can follow the ones in use, so the last active row is searched for instead of
    // taking the final element.
    for (const Engine::Ref<SMS>& row : m_items)
        if (row && row->sceneObject()->active())
            last = row.Get();
    // Dragging back to the end counts as having read the new messages, so the button goes and the
    // next rebuild takes a new baseline.
    if (InView(last)) {
        Shown(m_tipsBtn, false);
        recount = true;
    }
}

// --- portrait menu ---

void Chat::PortraitOnClick(Engine::Ref<SMS> row) {
    SMS* sms = row.Get();
    if (!sms || !sms->data())
        return;
    Engine::UI::PopupList* menu = m_menu.Get();
    if (!menu)
        return;
    // Kept apart from the row, so the menu still acts on the right player if the row is filled
    // with another message while the menu is open.
    const std::shared_ptr<SMSData> data = sms->data();
    menu->ClearItems();
    std::vector<int> ids{10124, 10125, 10126, 10127};
    // The league invitation is offered only to a league leader.
    if (GuildInfo::instance().checkLeagueLeader())
        ids.push_back(400005012);
    for (int id : ids)
        menu->AddItem(GameHelpers::Language(id));
    // The previous handler must go first; otherwise one choice would also act on the players whose
    // menus were opened earlier.
    menu->RemoveOnChange(m_menuHandle);
    Engine::Ref<Chat> self(this);
    m_menuHandle = menu->AddOnChange([self, data](const std::string& choice) {
        Chat* chat = self.Get();
        if (!chat)
            return;
        // Choices are recognised by their localised text, so the captions in the menu must differ
        // from each other.
        if (choice == GameHelpers::Language(10124))
            chat->Private(data->m_name);
        else if (choice == GameHelpers::Language(10125))
            chat->See(data->m_id);
        else if (choice == GameHelpers::Language(10126))
            chat->AddFriend(data->m_id);
        else if (choice == GameHelpers::Language(10127))
            chat->Team(data->m_id);
        else if (choice == GameHelpers::Language(400005012))
            chat->League(data->m_id);
    });
    menu->transform()->set_position(sms->transform()->position());
    menu->Show();
}

void Chat::Private(const std::string& name) {
    if (SMSManager::instance().sendChannel != CT::Private) {
        SMSManager::instance().sendChannel = CT::Private;
        ChooseChannel(CT::Private, m_privateBtn.Get());
    }
    // Set last, because switching to the private channel puts the stored name into this field.
    if (Engine::UI::InputField* receiver = m_receiverInput.Get())
        receiver->set_value(name);
}

void Chat::See(std::int64_t id) {
    if (Engine::UI::InputField* receiver = m_receiverInput.Get())
        receiver->set_value({});
    // Set before the request goes out, so that it is in place when the answer arrives.
    GameHelpers::instance().set_SeeType(eBeforeSeeType::Chat_See);
    ProtoNetWorkMessage::c2gs_rank_look request;
    request.set_player_id(id);
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_rank_look);
}

void Chat::AddFriend(std::int64_t id) {
    // A request to oneself is refused here with a notice and never sent.
    if (id == GameHelpers::playerInfo().m_ID) {
        Notice(760042);
        return;
    }
    ProtoNetWorkMessage::c2gs_add_friend request;
    request.set_player_id(id);
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_add_friend);
}

void Chat::Team(std::int64_t id) {
    ProtoNetWorkMessage::c2gs_invite_team request;
    request.set_invitee_id(id);
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_invite_team);
}

void Chat::League(std::int64_t id) {
    ProtoNetWorkMessage::c2gs_league_invite request;
    request.set_player_id(id);
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_league_invite);
    // Tells the player that the request went out; it does not wait for the server's answer.
    Notice(400005013);
}

void Chat::RecruitOnClick(Engine::Ref<SMS> row) {
    SMS* sms = row.Get();
    if (!sms || !sms->data())
        return;
    // Asking to join a listed team.
    ProtoNetWorkMessage::c2gs_team_apply request;
    request.set_team_leader_id(sms->data()->m_teamId);
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_team_apply);
}

// --- insert panel and voice ---

void Chat::OpenInsertMenu() {
    if (Engine::SceneObject* panel = m_insertPanel.Get())
        panel->set_active(!panel->active());
    // Opening or closing the insert panel also ends voice input.
    VoIPOnClick(nullptr, false);
}

void Chat::InsertOnClick() {
    if (UIPackage* bag =
            UIManager::instance().OpenUI<UIPackage>(ePanelShowStyle::Nomal, EUICameraType::Normal))
        bag->ShowPackage(ePackageLeftMenu::Menu_Chat);
}

void Chat::HidePosBtn() {
    Shown(m_addPosBtn, false);
}

void Chat::SetMiniChat() {
    VoIPOnClick(nullptr, false);
    UIManager::instance().Open<ChatMinWnd, UIChat>(false, false, ePanelShowStyle::Nomal);
}

void Chat::PrivateMsgRefresh(bool show) {
    Shown(m_redDot, show);
}

// Also called with a null object by ChooseChannel, OpenInsertMenu and SetMiniChat to end voice
// input; the object is not used.
void Chat::VoIPOnClick(Engine::SceneObject* obj, bool pressed) {
    (void)obj;
    SMSManager::instance().mySendRoomId.reset();
    // After a drag the cancel event has already been raised, so no stop event follows.
    if (!pressed && !isDrag)
        UICBE::instance().OnEvent(ChatBroadcast::VoiceStopAudio);
}

void Chat::VoIPOnDrag(Engine::SceneObject* obj, float dx, float dy) {
    (void)obj;
    // The cancel event is raised once per drag; the flag stays set until VoiceSendAudio clears it.
    if (isDrag)
        return;
    // Each axis is tested on its own and in both directions, so a slanted move counts only when
    // one of its parts passes the limit.
    if (dx > iMoveDistance || dx < -iMoveDistance || dy > iMoveDistance || dy < -iMoveDistance) {
        isDrag = true;
        UICBE::instance().OnEvent(ChatBroadcast::VoiceCancleAudio);
    }
}

void Chat::VoiceSendAudio() {
    isDrag = false;
}

void Chat::VoiceEnd() {
    UICBE::instance().OnEvent(ChatBroadcast::voiceStopMusic, false);
}

void Chat::VoiceOnClickEvent(Engine::Ref<SMS> row) {
    if (SMS* sms = row.Get(); sms && sms->data())
        UICBE::instance().OnEvent(ChatBroadcast::voiceStopMusic, true);
}

// --- input and sending ---

std::string Chat::InputText() const {
    const Engine::UI::InputField* input = m_input.Get();
    return input ? input->value() : std::string();
}

void Chat::SetInput(const std::string& text) {
    if (Engine::UI::InputField* input = m_input.Get())
        input->set_value(text);
}

// Saves what is in the fields as the draft that PopupMenuOnChange loads again. The send channel
// decides which draft is written, so it must already match the text.
void Chat::InputOnChange() {
    SMSManager& store = SMSManager::instance();
    if (store.sendChannel == CT::Private) {
        store.privateChat = InputText();
        if (const Engine::UI::InputField* receiver = m_receiverInput.Get())
            store.privateChatName = receiver->value();
    } else {
        store.publicChat = InputText();
    }
}

void Chat::InsertItem(std::shared_ptr<Item> item) {
    if (!item)
        return;
    SMSManager& store = SMSManager::instance();
    const std::string text = InputText();
    // A message holds one item link. As long as the earlier one still fits the text a second is
    // refused; a link the player has edited away is replaced.
    if (store.m_display && !store.m_display->isInvalid(text)) {
        Notice(10123);
        return;
    }
    // The token is appended, so it starts where the text ends, counted in UTF-16 units as Compose
    // expects.
    const int length = Engine::UI::Utf16Length(text);
    store.m_display.emplace(length, item->Name(), item->ID(), item->Quality());
    const Engine::UI::InputField* input = m_input.Get();
    const int limit = input ? input->characterLimit() : 0;
    const std::string token = store.m_display->value();
    // A limit of 0 means no limit. With a limit of 40 and 35 units typed, a token of 5 is inserted
    // and one of 6 is not.
    if (limit <= 0 || limit >= length + Engine::UI::Utf16Length(token))
        SetInput(text + token);
}

void Chat::AddPostion() {
    SMSManager& store = SMSManager::instance();
    const std::string text = InputText();
    // A position that is still intact in the text is not added twice; this time there is no
    // notice.
    if (store.m_posInfo && !store.m_posInfo->isInvalid(text))
        return;
    const int mapId = GameGlobalData::instance().mapData().m_mapID;
    const MapDef* map = MapDefManagerInstance::instance().GetDataByID(mapId);
    const std::string name = map ? GameHelpers::Language(map->m_mapName) : std::string();
    const Engine::Vector3 pos = GameHelpers::playerInfo().m_pos;
    const int length = Engine::UI::Utf16Length(text);
    // Fractions are cut towards zero: 12.9 becomes 12 and -3.7 becomes -3. The two ground axes x
    // and z are used.
    store.m_posInfo.emplace(length, name, mapId, static_cast<int>(std::trunc(pos.x)),
                            static_cast<int>(std::trunc(pos.z)));
    const Engine::UI::InputField* input = m_input.Get();
    const int limit = input ? input->characterLimit() : 0;
    const std::string token = store.m_posInfo->value();
    // The same length test as for items, but here the player is told that the token does not fit.
    if (limit > 0 && limit < length + Engine::UI::Utf16Length(token)) {
        Notice(1013227);
        return;
    }
    SetInput(text + token);
}

void Chat::SendOnClick() {
    // The private channel depends on its own unlock, the others on the one for current chat.
    // Faction, Team and Camp also need membership, and a channel without a case, such as System,
    // sends nothing.
    const CT c = SMSManager::instance().sendChannel;
    if (c == CT::Private) {
        if (UnlockFunctionManager::IsUnlockByFunctionType(Function_Type::Private_Chat, true))
            Send(CT::Private);
        return;
    }
    if (!UnlockFunctionManager::IsUnlockByFunctionType(Function_Type::Current_Chat, true))
        return;
    switch (c) {
        case CT::World:
            Send(CT::World);
            break;
        case CT::Faction:
            if (GuildInfo::instance().m_haveGuild)
                Send(CT::Faction);
            else
                Notice(760014);
            break;
        case CT::Team:
            if (TeamManager::instance().HaveTeam())
                Send(CT::Team);
            else
                Notice(760015);
            break;
        case CT::Current:
            if (UnlockFunctionManager::IsUnlockByFunctionType(Function_Type::Current_Chat, true))
                Send(CT::Current);
            break;
        case CT::Camp:
            if (CampManager::instance().m_campID > 0)
                Send(CT::Camp);
            else
                Notice(760013);
            break;
        default:
            break;
    }
}

// Works in a fixed order: trim, interval, empty checks, then marking the time, composing and
// filtering. A message refused by a check stays in the input field, so the player can correct it.
void Chat::Send(ChatChannel_Type channelType) {
    SMSManager& store = SMSManager::instance();
    const std::string t = Trim(InputText());
    SetInput(t);
    const float now = GameHelpers::time();
    const auto channel = static_cast<std::int32_t>(channelType);
    if (const int left = SecondsLeft(channel, now); left > 0) {
        UIEM::instance().OnEvent(UIEventEnum::NewMessage, Format(GameHelpers::Language(70033), left));
        return;
    }
    const int send = static_cast<int>(store.sendChannel);
    const GamePlayerInfo& me = GameHelpers::playerInfo();
    const int vip = GameHelpers::playerData().m_vipLevel;
    if (channelType == CT::Private) {
        const std::string receiver = m_receiverInput ? m_receiverInput->value() : std::string();
        if (receiver.empty()) {
            Notice(760008);
            return;
        }
        if (t.empty()) {
            Notice(760009);
            return;
        }
        if (receiver == me.m_name) {
            Notice(760016);
            return;
        }
        // Marked only after the checks, so a refused message does not start the interval.
        MarkSent(channel, now);
        ProtoNetWorkMessage::c2gs_chat_private_by_name request;
        if (store.m_display)
            request.set_item_id(store.m_display->id());
        request.set_recver_name(receiver);
        const std::string m = Compose(t, store.m_display, send);
        // A forbidden word does not stop the request: the player sees a masked line of their own,
        // and the server gets the composed text with the illegal flag set to 1.
        if (CheckForbiddenWord(t)) {
            store.Add(std::make_shared<SMSData>(CT::Private, vip, me.m_ID, me.m_name, me.m_career, me.m_sex,
                                                GameHelpers::level(), ChatOptimization(m), 0, true,
                                                SMS_Type::text));
            SetInput({});
            request.set_msg(m);
            request.set_illegal(1);
        } else {
            // An accepted message goes out masked and adds no line here.
            request.set_msg(ChatOptimization(m));
            request.set_illegal(0);
            SetInput({});
            // The item link has been used, so the next message can carry a new one.
            store.m_display.reset();
        }
        MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_chat_private_by_name);
        // The field is empty by now, so this stores an empty draft and the sent text does not
        // return on a channel change.
        InputOnChange();
        return;
    }
    if (t.empty()) {
        Notice(760010);
        return;
    }
    MarkSent(channel, now);
    ProtoNetWorkMessage::c2gs_chat request;
    std::string m;
    // An item link takes precedence over a position. With both present, only the item stays
    // mark-up and the position is escaped as plain text.
    if (store.m_display) {
        request.set_item_id(store.m_display->id());
        m = Compose(t, store.m_display, send);
    } else if (store.m_posInfo) {
        m = Compose(t, store.m_posInfo, send);
    } else {
        m = Engine::UI::EscapeMarkup(t);
    }
    request.set_channel_id(send);
    if (CheckForbiddenWord(m)) {
        // A store that still has the zero channel shows the line under World.
        const CT shown = store.sendChannel == CT::ChatChannel_Type_Zero ? CT::World : store.sendChannel;
        store.Add(std::make_shared<SMSData>(shown, vip, me.m_ID, me.m_name, me.m_career, me.m_sex,
                                            GameHelpers::level(), m, 0, true, SMS_Type::text));
        SetInput({});
        request.set_msg(m);
        request.set_illegal(1);
    } else {
        request.set_msg(ChatOptimization(m));
        request.set_illegal(0);
        SetInput({});
        store.m_display.reset();
    }
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_chat);
    InputOnChange();
}

// Runs InitChatTime among the first requests on entering the game. Until then SecondsLeft finds no
// interval and returns 0.
ORRIN_REGISTER {
    EnterGameSteps::FirstRequests().Register("Chat.InitChatTime", [] { Chat::InitChatTime(); });
}
