/*
 * Fills and lays out one row of the chat list and answers the clicks made on it. Init picks the
 * own, other player's or system layout, writes the text, sizes the bubble from the measured label,
 * lets Recruit and Voice adjust the result and then fits the collider around it. A link under the
 * touch is parsed and followed here, while portrait, recruit and voice presses are broadcast with
 * a reference to the row. Link and portrait clicks read m_data, so they act on the message of the
 * last Init.
 */
#include "social/SMS.h"

#include <cmath>
#include <vector>

#include "config/ItemDefManager.h"
#include "config/tables/MapsWorld.h"
#include "core/GameGlobalData.h"
#include "growth/wings/UIWingMgr.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "items/model/Item.h"
#include "items/tips/UIGoodsTips.h"
#include "items/tips/UIWingGoodsTips.h"
#include "net/MapServer.h"
#include "platform/BoxCollider.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventCamera.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "protocol/block_17xxx.pb.h"
#include "social/FriendManager.h"
#include "social/SMSManager.h"
#include "social/Text.h"
#include "social/UIChat.h"
#include "social/UISocial.h"
#include "ui/framework/UIChatBroadcastEvent.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "world/auto/AutoRealize.h"
#include "world/scene/MapData.h"
#include "world/units/GamePlayerInfo.h"

// Binds widget fields and three click methods to names. m_data is absent because Init supplies it;
// VoiceBtnOnClick and SystemKillOnClick are absent because the code attaches them through
// EventListener.
const Engine::ClassInfo<SMS> SMS::s_class = Engine::ClassInfo<SMS>("SMS")
                                                .Field("m_line", &SMS::m_line)
                                                .Field("m_that", &SMS::m_that)
                                                .Field("m_thatChannel", &SMS::m_thatChannel)
                                                .Field("m_thatVip", &SMS::m_thatVip)
                                                .Field("m_thatName", &SMS::m_thatName)
                                                .Field("m_thatCareer", &SMS::m_thatCareer)
                                                .Field("m_thatLevel", &SMS::m_thatLevel)
                                                .Field("m_thatBubble", &SMS::m_thatBubble)
                                                .Field("m_thatLabel", &SMS::m_thatLabel)
                                                .Field("m_thatVoiceTips", &SMS::m_thatVoiceTips)
                                                .Field("m_thatTimeLabel", &SMS::m_thatTimeLabel)
                                                .Field("m_system", &SMS::m_system)
                                                .Field("m_systemLabel", &SMS::m_systemLabel)
                                                .Field("m_this", &SMS::m_this)
                                                .Field("m_thisChannel", &SMS::m_thisChannel)
                                                .Field("m_thisVip", &SMS::m_thisVip)
                                                .Field("m_thisName", &SMS::m_thisName)
                                                .Field("m_thisCareer", &SMS::m_thisCareer)
                                                .Field("m_thisLevel", &SMS::m_thisLevel)
                                                .Field("m_thisBubble", &SMS::m_thisBubble)
                                                .Field("m_thisLabel", &SMS::m_thisLabel)
                                                .Field("m_thisVoiceTips", &SMS::m_thisVoiceTips)
                                                .Field("m_thisTimeLabel", &SMS::m_thisTimeLabel)
                                                .Field("m_collider", &SMS::m_collider)
                                                .Field("m_padding", &SMS::m_padding)
                                                .Field("m_currentChannel", &SMS::m_currentChannel)
                                                .Field("m_teamChannel", &SMS::m_teamChannel)
                                                .Field("m_factionChannel", &SMS::m_factionChannel)
                                                .Field("m_campChannel", &SMS::m_campChannel)
                                                .Field("m_worldChannel", &SMS::m_worldChannel)
                                                .Field("m_privateChannel", &SMS::m_privateChannel)
                                                .Field("m_RecruitChannel", &SMS::m_RecruitChannel)
                                                .Field("m_RecruitBtn", &SMS::m_RecruitBtn)
                                                .Field("m_voiceBtn", &SMS::m_voiceBtn)
                                                .Method("OnClick", &SMS::OnClick)
                                                .Method("PortraitOnClick", &SMS::PortraitOnClick)
                                                .Method("RecruitOnClick", &SMS::RecruitOnClick);

namespace {

constexpr int kVipText = 760017;
constexpr int kOwnName = 10018;
constexpr int kOtherName = 10017;
constexpr int kOwnPrivate = 1011203;
constexpr int kOtherMap = 1011609;
// Positions a link may route to: the wire's own bound for world coordinates.
constexpr std::int64_t kMaxCoordinate = 1000000;

void Shown(const SMS::ObjRef& obj, bool show) {
    if (Engine::SceneObject* o = obj.Get())
        o->set_active(show);
}

void SetText(const SMS::LabelRef& label, const std::string& text) {
    if (Engine::UI::Label* l = label.Get())
        l->set_text(text);
}

// A known channel is a single set bit from 1 to 256: 64 & 63 is 0 and passes, 6 & 5 is 4 and
// fails. The range test is needed too, because 0 & -1 is also 0.
bool KnownChannel(std::int64_t c) {
    return c > 0 && c <= 256 && (c & (c - 1)) == 0;
}

}  // namespace

// The voice click is attached here and not in Init, because VoiceBtnOnClick reads m_data at the
// time of the click.
void SMS::OnCreate() {
    FitCollider();
    if (Engine::SceneObject* voice = m_voiceBtn.Get())
        Engine::UI::EventListener::Get(voice)->onClick = [this](Engine::SceneObject* o) {
            VoiceBtnOnClick(o);
        };
}

Engine::BoxCollider* SMS::collider() const {
    return m_collider.Get();
}

// The values must follow the member order of Side. Vip and name have the same type, so swapping
// them would compile and put text into the wrong widget.
SMS::Side SMS::ThisSide() const {
    return {m_this,      m_thisChannel, m_thisVip,   m_thisName,      m_thisCareer,
            m_thisLevel, m_thisBubble,  m_thisLabel, m_thisVoiceTips, m_thisTimeLabel};
}

SMS::Side SMS::ThatSide() const {
    return {m_that,      m_thatChannel, m_thatVip,   m_thatName,      m_thatCareer,
            m_thatLevel, m_thatBubble,  m_thatLabel, m_thatVoiceTips, m_thatTimeLabel};
}

// With null data only the two buttons are hidden and the former layout stays as it was. Otherwise
// the row can be filled again at will, since each call sets anew which layout is on.
void SMS::Init(std::shared_ptr<SMSData> data, bool line) {
    m_data = std::move(data);
    // Both buttons start hidden because the row may have held a recruit or voice message before;
    // Recruit and Voice turn them back on where the new message calls for it.
    if (Engine::UI::Button* recruit = m_RecruitBtn.Get())
        recruit->sceneObject()->set_active(false);
    Shown(m_voiceBtn, false);
    if (!m_data)
        return;
    sceneObject()->set_active(true);
    if (Engine::UI::Sprite* sep = m_line.Get()) {
        Engine::Color c = sep->color();
        c.a = line ? 1.0f : 0.0f;
        sep->set_color(c);
    }
    // m_self is tested before the channel, so an own message in the System channel would still
    // take the own layout. OnClick uses the same order to find the label.
    if (m_data->m_self) {
        const Side side = ThisSide();
        Common(side, true);
        if (Engine::UI::Label* label = side.label.Get()) {
            // What a player typed shows as typed; only the client's own link forms stay links.
            const std::string text = Text::SafeChatText(m_data->m_text, false);
            // With a receiver set, as for private messages, the wording takes the receiver's name
            // first and the text second.
            label->set_text(m_data->m_recver.empty()
                                ? text
                                : Format(GameHelpers::Language(kOwnPrivate),
                                         Engine::UI::EscapeMarkup(m_data->m_recver), text));
            // One line means taller than the font size but under twice it: with a font of 20, a
            // height of 24 counts and 48 does not. The text must be set before this is measured.
            const int font = label->fontSize();
            const bool oneLine = label->height() > font && label->height() < 2 * font;
            const float padX = std::trunc(m_padding.x), padY = std::trunc(m_padding.y);
            float width = 0;
            if (oneLine) {
                label->set_alignment(Engine::UI::Label::Alignment::Right);
                // A short line gets a bubble as wide as its print: 100.4 becomes 101, and 10 on
                // each side makes 121. A print of 35.2 comes to 56 and is raised to 70.
                width = std::max(kMinBubbleWidth, std::ceil(label->printedSize().x) + 2 * padX);
            } else {
                label->set_alignment(Engine::UI::Label::Alignment::Left);
                width = std::max(kMinBubbleWidth, static_cast<float>(label->width()) + 2 * padX);
            }
            if (Engine::UI::Sprite* bubble = side.bubble.Get()) {
                bubble->set_width(static_cast<int>(width));
                bubble->set_height(static_cast<int>(label->height() + 2 * padY));
            }
            // Its top corner beside the portrait, the bubble grown from the same corner.
            label->transform()->set_localPosition({135, -30, 0});
        }
        // Recruit follows the sizing because it copies the bubble's width, and Voice follows the
        // placing because it moves the label again.
        Recruit(side);
        Voice(side, 125);
    } else if (m_data->m_channel == ChatChannel_Type::System) {
        LayoutSystem();
    } else {
        const Side side = ThatSide();
        Common(side, false);
        if (Engine::UI::Label* label = side.label.Get()) {
            label->set_text(Text::SafeChatText(m_data->m_text, false));
            label->transform()->set_localPosition({-135, -30, 0});
            const float padX = std::trunc(m_padding.x), padY = std::trunc(m_padding.y);
            if (Engine::UI::Sprite* bubble = side.bubble.Get()) {
                // The printed width is used here for wrapped text too, where an own message takes
                // the label's full width.
                bubble->set_width(static_cast<int>(
                    std::max(kMinBubbleWidth, std::ceil(label->printedSize().x) + 2 * padX)));
                bubble->set_height(static_cast<int>(label->height() + 2 * padY));
            }
        }
        Recruit(side);
        Voice(side, -125);
    }
    // Comes last, because the bounds are taken from widgets that the steps above resize and move.
    FitCollider();
}

// Sets what both player layouts share and leaves only one of the three roots on. Voice tips are
// turned off here and on again by Voice, so this has to run before it.
void SMS::Common(const Side& side, bool own) {
    Shown(m_this, own);
    Shown(m_that, !own);
    Shown(m_system, false);
    Shown(side.voiceTips, false);
    if (Engine::UI::Sprite* channel = side.channel.Get())
        channel->set_spriteName(ChannelSprite(m_data->m_channel));
    if (Engine::UI::Label* vip = side.vip.Get()) {
        vip->sceneObject()->set_active(m_data->m_vip >= 1);
        if (m_data->m_vip >= 1)
            vip->set_text(Format(GameHelpers::Language(kVipText), m_data->m_vip));
    }
    // Names are escaped so that brackets in them show as text and do not act as colour or link
    // codes.
    SetText(side.name, Format(GameHelpers::Language(own ? kOwnName : kOtherName),
                              Engine::UI::EscapeMarkup(m_data->m_name)));
    if (Engine::UI::Sprite* career = side.career.Get())
        career->set_spriteName(GameHelpers::CarrerSprite(m_data->m_career, m_data->m_sex));
    SetText(side.level, GameHelpers::instance().GetTransmigrationLevel(m_data->m_level, true));
}

// Acts on a Recruit message or on one with a team id above 0, and gives the button's sprite the
// size of the bubble. For other messages the button stays hidden, as Init left it.
void SMS::Recruit(const Side& side) {
    Engine::UI::Button* recruit = m_RecruitBtn.Get();
    if (!recruit || !(m_data->m_channel == ChatChannel_Type::Recruit || m_data->m_teamId > 0))
        return;
    recruit->sceneObject()->set_active(true);
    Engine::UI::Label* label = side.label.Get();
    Engine::UI::Sprite* bubble = side.bubble.Get();
    if (auto* sprite = recruit->GetComponent<Engine::UI::Sprite>()) {
        sprite->set_spriteName("");
        if (label)
            sprite->set_height(static_cast<int>(label->height() + 2 * std::trunc(m_padding.y)));
        if (bubble)
            sprite->set_width(bubble->width());
    }
}

// Does nothing unless the message is a voice one. x is 125 for an own message and -125 for another
// player's, and the label goes down from -30 to -57.
void SMS::Voice(const Side& side, float x) {
    if (m_data->m_smsType != SMS_Type::voice)
        return;
    Engine::UI::Label* label = side.label.Get();
    if (label)
        label->transform()->set_localPosition({x, -57, 0});
    Shown(side.voiceTips, true);
    SetText(side.timeLabel, std::to_string(m_data->m_duration));
    if (Engine::SceneObject* voice = m_voiceBtn.Get()) {
        voice->set_active(true);
        if (auto* w = voice->GetComponent<Engine::UI::Widget>(); w && label)
            w->set_height(static_cast<int>(label->height() + 2 * std::trunc(m_padding.y)));
    }
}

// System text goes to the label with its markup as written, which is how item links in it can
// reach OnClick and FollowUrl.
void SMS::LayoutSystem() {
    Shown(m_system, true);
    Shown(m_this, false);
    Shown(m_that, false);
    Engine::UI::Label* label = m_systemLabel.Get();
    if (!label)
        return;
    label->set_text(m_data->m_text);
    // The label's own collider is enabled for kill lines only, so a handler left from an earlier
    // kill line in this row gets no clicks.
    if (auto* box = label->GetComponent<Engine::BoxCollider>()) {
        const bool kill = m_data->m_systemType == SMS_SystemType::KILL;
        box->set_enabled(kill);
        if (kill)
            Engine::UI::EventListener::Get(label->sceneObject())->onClick = [this](Engine::SceneObject* o) {
                SystemKillOnClick(o);
            };
    }
}

// Takes the name from a template sprite set on the row, so a channel's picture is changed there
// and not in code. Channels without a template, DaLaBa among them, give an empty name, as does an
// unset template.
std::string SMS::ChannelSprite(ChatChannel_Type channel) const {
    const SpriteRef* templ = nullptr;
    switch (channel) {
        case ChatChannel_Type::World:
            templ = &m_worldChannel;
            break;
        case ChatChannel_Type::Faction:
            templ = &m_factionChannel;
            break;
        case ChatChannel_Type::Private:
            templ = &m_privateChannel;
            break;
        case ChatChannel_Type::Team:
            templ = &m_teamChannel;
            break;
        case ChatChannel_Type::Current:
            templ = &m_currentChannel;
            break;
        case ChatChannel_Type::Camp:
            templ = &m_campChannel;
            break;
        case ChatChannel_Type::Recruit:
            templ = &m_RecruitChannel;
            break;
        default:
            return {};
    }
    const Engine::UI::Sprite* sprite = templ->Get();
    return sprite ? sprite->spriteName() : std::string();
}

// Measures the widgets in the row's own space and applies its scale: bounds from -100 to 300 at
// scale 2 give corners at -200 and 600, so a centre of 200 and a size of 800. Call it again after
// a layout change, as the box keeps its last size.
void SMS::FitCollider() {
    Engine::BoxCollider* box = m_collider.Get();
    if (!box)
        return;
    Engine::UI::Bounds b = Engine::UI::Widget::CalculateRelativeWidgetBounds(transform(), transform());
    const Engine::Vector3 s = transform()->localScale();
    const Engine::Vector3 lo{b.min.x * s.x, b.min.y * s.y, b.min.z * s.z};
    const Engine::Vector3 hi{b.max.x * s.x, b.max.y * s.y, b.max.z * s.z};
    box->set_center((lo + hi) * 0.5f);
    box->set_size(hi - lo);
}

// Casts from the last event position to find the touched point, which the label then maps to a
// link. No label or no hit gives an empty string, which FollowUrl ignores.
std::string SMS::UrlUnderTouch(Engine::UI::Label* label) const {
    if (!label)
        return {};
    Engine::Vector3 hit;
    if (!Engine::UI::EventCamera::Raycast(Engine::UI::EventCamera::lastEventPosition(), &hit))
        return {};
    return label->GetUrlAtPosition(hit);
}

void SMS::OnClick() {
    if (!m_data)
        return;
    const bool system = !m_data->m_self && m_data->m_channel == ChatChannel_Type::System;
    Engine::UI::Label* label =
        system ? m_systemLabel.Get() : (m_data->m_self ? m_thisLabel.Get() : m_thatLabel.Get());
    FollowUrl(UrlUnderTouch(label), system);
}

// A link is a list of numbers. In a system row the second is an item's table id. In a player's row
// the first is a channel and the count decides the rest: four mean channel, map, x and y, two mean
// channel and item, and other counts do nothing.
void SMS::FollowUrl(const std::string& url, bool systemRow) {
    if (url.empty())
        return;
    std::vector<std::int64_t> parts;
    if (!Text::ParseUrl(url, parts)) {
        Engine::Log::Warning("chat link: a part of \"" + url + "\" is not a number");
        return;
    }
    if (systemRow) {
        if (parts.size() < 2)
            return;
        // The range is tested before the cast, since 4294967297 would narrow to 1 and be looked up
        // as item 1.
        if (parts[1] < INT32_MIN || parts[1] > INT32_MAX ||
            !ItemDefManagerInstance::instance().GetDataByID(static_cast<std::int32_t>(parts[1])))
            return;
        auto item = std::make_shared<Item>(static_cast<std::int32_t>(parts[1]));
        if (item->ItemType() == eItemType::WING_SUIT) {
            // The wing tips get their item through UIWingMgr, so it is stored before the window
            // opens; UIGoodsTips is handed its item afterwards.
            UIWingMgr::instance().m_curShowItem = item;
            if (auto* tips = UIManager::instance().OpenUI<UIWingGoodsTips>(ePanelShowStyle::Nomal,
                                                                           EUICameraType::Normal))
                tips->SetCommand("4");
        } else if (auto* tips = UIManager::instance().OpenUI<UIGoodsTips>(ePanelShowStyle::Nomal,
                                                                          EUICameraType::Normal)) {
            tips->ShowGoodsTips(eShowGoodTipsType::SHOW_COMPER, item, false);
        }
        return;
    }
    // Links come from other players: only well-formed ones are followed.
    if (!KnownChannel(parts[0]))
        return;
    // The form that PositionInfo writes: 2,101,30,45 is channel 2, map 101, x 30 and y 45. A map
    // missing from the table or a coordinate beyond 1000000 either way makes the click do nothing.
    if (parts.size() == 4) {
        const std::int64_t map = parts[1], x = parts[2], y = parts[3];
        if (std::llabs(x) > kMaxCoordinate || std::llabs(y) > kMaxCoordinate || map <= 0 || map > INT32_MAX ||
            !MapDefManagerInstance::instance().GetDataByID(static_cast<std::int32_t>(map)))
            return;
        // Walking starts only inside the current map; for another one the player gets a message.
        // The link's y becomes the target's z, and the target's own y is 0.
        if (map == GameGlobalData::instance().mapData().m_mapID) {
            AutoRealize& autoRealize = AutoRealize::instance();
            autoRealize.set_AutoMoveState(true);
            autoRealize.BeginFindWay(
                AutoTarget(static_cast<std::int32_t>(map),
                           Engine::Vector3{static_cast<float>(x), 0, static_cast<float>(y)}));
        } else {
            UIEM::instance().OnEvent(UIEventEnum::NewMessage, GameHelpers::Language(kOtherMap));
        }
    } else if (parts.size() == 2) {
        if (parts[1] <= 0)
            return;
        // Unlike the id in a system row, this one is not looked up locally but sent to the server
        // as a 64-bit number along with the channel.
        ProtoNetWorkMessage::c2gs_get_item_info request;
        request.set_channel_id(static_cast<std::int32_t>(parts[0]));
        request.set_item_id(parts[1]);
        MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_get_item_info);
    }
}

// Ignores the player's own messages, told by sender id and not by m_self.
void SMS::PortraitOnClick() {
    if (m_data && m_data->m_id != GameHelpers::playerInfo().m_ID)
        UICBE::instance().OnEvent(ChatBroadcast::PortraitOnClick, Engine::Ref<SMS>(this));
}

void SMS::RecruitOnClick() {
    UICBE::instance().OnEvent(ChatBroadcast::RecruitOnclick, Engine::Ref<SMS>(this));
}

void SMS::VoiceBtnOnClick(Engine::SceneObject* obj) {
    (void)obj;
    if (m_data && m_data->m_smsType == SMS_Type::voice)
        UICBE::instance().OnEvent(ChatBroadcast::VoiceOnClick, Engine::Ref<SMS>(this));
}

// Leads from a kill line to the enemy list. The option is set before UISocial opens, so that it is
// already in place when the window starts.
void SMS::SystemKillOnClick(Engine::SceneObject* obj) {
    (void)obj;
    UIManager::instance().CloseUI<UIChat>(ePanelShowStyle::Nomal, EUICameraType::Normal);
    FriendManager::m_FriendOption = static_cast<int>(eFriendOptionType::Enemy);
    UIManager::instance().OpenUI<UISocial>(ePanelShowStyle::CenterScaleBigNomal, EUICameraType::Normal);
    UIManager::instance().PushRelevan<UISocial, UIChat>();
}
