/*
 * Shows the latest chat messages in a small box on the main view and slides that box off to the
 * left and back. A message arrives through the chat broadcast hub, is kept if its channel is among
 * the chosen ones, and the kept messages are then written again into a fixed set of line items,
 * oldest first. One position tween does the sliding: forward is out, reverse is in. No flag
 * records the side; the sign of the box's local x decides it, so every resting position must keep
 * to its side of zero.
 */
#include "ui/hud/MinChat.h"

#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "helpers/WidgetSet.h"
#include "platform/ClassRegistry.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Markup.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Tween.h"
#include "social/UIChat.h"
#include "ui/framework/UIChatBroadcastEvent.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIRootInstrance.h"
#include "ui/hud/HudScreen.h"

const Engine::ClassInfo<MinChatItem> MinChatItem::s_class =
    Engine::ClassInfo<MinChatItem>("MinChatItem")
        .Field("m_channel", &MinChatItem::m_channel)
        .Field("m_vip", &MinChatItem::m_vip)
        .Field("m_NameLabel", &MinChatItem::m_NameLabel)
        .Field("m_voice", &MinChatItem::m_voice)
        .Field("m_content", &MinChatItem::m_content);

const Engine::ClassInfo<MinChat> MinChat::s_class =
    Engine::ClassInfo<MinChat>("MinChat")
        .Field("m_array", &MinChat::m_array)
        .Field("m_btnChat", &MinChat::m_btnChat)
        .Field("m_Table", &MinChat::m_Table)
        .Field("m_ScrollView", &MinChat::m_ScrollView)
        .Method("ChatOnClick", &MinChat::ChatOnClick)
        .Method("MinChatOnClick", &MinChat::MinChatOnClick)
        .Method("MinChatSetOnClick", &MinChat::MinChatSetOnClick);

namespace {

constexpr int kVipText = 760017;
constexpr int kSelfName = 10014;
// The inner brackets are literal and the outer codes are label mark-up, so a name Abc reads [Abc]
// in yellow, followed by a colon in the label's own colour.
constexpr const char* kNameFormat = "[ffff00][{0}][-]: ";
// The shown positions have a positive x and the slid-out one a negative x, which is what IsIn and
// the slide handlers test. A new position must keep that sign.
const Engine::Vector3 kWidePosition{200, -361, 0};
const Engine::Vector3 kWideSlidOut{-137, -361, 0};
const Engine::Vector3 kPosition{149, -366, 0};
constexpr float kVoiceWidthFactor = 1.2f;
// The slide toggle says what a tap on it does: 收起聊天 while the box shows, 展开聊天 once it is away.
constexpr int kChatFoldWord = 1090305, kChatUnfoldWord = 1090306;

// A widget that is not bound counts as zero wide, so the parts after it close up.
template <class W>
float WidthOf(const Engine::Ref<W>& widget) {
    const W* w = widget.Get();
    return w ? static_cast<float>(w->width()) : 0.0f;
}

using WidgetSet::SetText;

}  // namespace

std::string MinChatItem::ChannelSprite(ChatChannel_Type channel) {
    switch (channel) {
        case ChatChannel_Type::System:
            return "Ui_Main_TalkType_xitiong";
        case ChatChannel_Type::World:
            return "Ui_Main_TalkType_shijie";
        case ChatChannel_Type::Faction:
            return "Ui_Main_TalkType_bangpai";
        case ChatChannel_Type::Private:
            return "Ui_Main_TalkType_siliao";
        case ChatChannel_Type::Team:
            return "Ui_Main_TalkType_duiwu";
        case ChatChannel_Type::Current:
            return "Ui_Main_TalkType_dangqian";
        case ChatChannel_Type::Camp:
            return "Ui_Main_TalkType_camp";
        case ChatChannel_Type::Recruit:
            return "Ui_Main_TalkType_zhaomu";
        default:
            return {};
    }
}

// Only the text label counts: the badge, the name and the icon sit on its first line.
int MinChatItem::height() const {
    const Engine::UI::Label* content = m_content.Get();
    return content ? content->height() : 0;
}

// Fills a line from one message. Lines are reused as messages move up, so each part is written or
// switched off every time, or it would keep the previous message's look.
void MinChatItem::Init(const SMSData* data) {
    if (!data)
        return;
    if (Engine::UI::Sprite* badge = m_channel.Get())
        badge->set_spriteName(ChannelSprite(data->channel()));
    SetText(m_vip, data->vip() < 1 ? std::string() : Format(GameHelpers::Language(kVipText), data->vip()));
    // A line of a role with no VIP level shows no empty VIP mark.
    if (Engine::UI::Label* vip = m_vip.Get())
        vip->sceneObject()->set_active(data->vip() >= 1);
    // Names are typed by players: shown as they are, never as mark-up.
    std::string name;
    // An own private message names the person it went to, as the sender is known. Other own
    // messages take a fixed wording from the language table, and the rest show the sender's name.
    if (data->self() && data->channel() != ChatChannel_Type::Private)
        name = Format(GameHelpers::Language(kSelfName), std::string());
    else if (data->self())
        name = Format(kNameFormat, Engine::UI::EscapeMarkup(data->recver()));
    else
        name = Format(kNameFormat, Engine::UI::EscapeMarkup(data->name()));
    SetText(m_NameLabel, name);

    // Measured after the VIP and name texts are set, since widths read earlier would belong to the
    // previous message.
    const float vipX = m_vip ? m_vip->transform()->localPosition().x : 0.0f;
    const float vipScale = m_vip ? m_vip->transform()->localScale().x : 1.0f;
    const float vipWidth = data->vip() >= 1 ? WidthOf(m_vip) : 0.0f;
    if (Engine::UI::Label* label = m_NameLabel.Get())
        label->transform()->set_localPosition({vipX + vipWidth, 0, 0});
    // Adds up the room taken before the text. A badge of 40, a VIP mark of 30 at scale 1 and a
    // name of 80 give 150; a voice icon of 20 adds 20 * 1.2 = 24, making 174.
    float offset = WidthOf(m_channel) + vipWidth * vipScale + WidthOf(m_NameLabel);
    if (Engine::UI::Sprite* voice = m_voice.Get()) {
        const bool isVoice = data->SmsType() == SMS_Type::voice;
        voice->sceneObject()->set_active(isVoice);
        if (isVoice) {
            const float nameX = m_NameLabel ? m_NameLabel->transform()->localPosition().x : 0.0f;
            voice->transform()->set_localPosition({nameX + WidthOf(m_NameLabel), 0, 0});
            offset += WidthOf(m_voice) * kVoiceWidthFactor;
        }
    }
    if (Engine::UI::Label* content = m_content.Get()) {
        // Only the first line is pushed right by the offset; wrapped lines start at the label's
        // left edge, under the badge.
        content->set_firstLineIndent(static_cast<int>(offset));
        // System lines carry the server's own colours; what players type is shown literally.
        const std::string text = data->channel() == ChatChannel_Type::System
                                     ? data->text()
                                     : Engine::UI::EscapeMarkup(data->text());
        // The text goes in as an argument, not as the format, so braces typed in a message are not
        // taken for placeholders.
        content->set_text(Format("{0}", text));
    }
}

void MinChat::OnCreate() {
    SMSManager& store = SMSManager::instance();
    store.SetMiniChat();
    store.SetVoiceChat();
    UIChatBroadcastEvent& chat = UICBE::instance();
    chat.AddEvent(ChatBroadcast::Chat_MinChat, this, &MinChat::MinChatRefresh);
    chat.AddEvent(ChatBroadcast::Chat_Hide, this, &MinChat::HideMinChatWindow);
    chat.AddEvent(ChatBroadcast::HideChat, this, &MinChat::HideChat);
    chat.AddEvent(ChatBroadcast::ShowChat, this, &MinChat::ShowChat);
    chat.AddEvent(ChatBroadcast::Chat_MiniMove, this, &MinChat::MinChatSetMove);
    m_subscribed = true;
}

// Reads the button's place before any slide can run, because ParkButton puts it back there later.
// The box's own position is written after JoinPanel so that these constants have the last word; z
// is kept as it was.
void MinChat::OnStart() {
    tp = sceneObject()->GetComponent<Engine::UI::TweenPosition>();
    if (Engine::SceneObject* button = m_btnChat.Get())
        m_buttonHome = button->transform()->localPosition();
    if (UIRootInstrance* root = UIRootInstrance::instance())
        root->JoinPanel(sceneObject(), eAnchorType::TopLeft, true);
    const float z = transform()->localPosition().z;
    if (HudWideScreen()) {
        transform()->set_localPosition({kWidePosition.x, kWidePosition.y, z});
        // A wide screen replaces both ends of the tween. Otherwise the ends set in the layout stay
        // in force.
        if (Engine::UI::TweenPosition* tween = tp.Get()) {
            tween->from = kWidePosition;
            tween->to = kWideSlidOut;
        }
    } else {
        transform()->set_localPosition({kPosition.x, kPosition.y, z});
    }
    // The lines start hidden and MinChatRefresh turns on as many as there are messages.
    for (const Engine::Ref<MinChatItem>& line : m_array)
        if (MinChatItem* item = line.Get())
            item->sceneObject()->set_active(false);
    if (Engine::UI::TweenPosition* tween = tp.Get()) {
        Engine::Ref<MinChat> self(this);
        tween->AddOnFinished([self] {
            if (MinChat* box = self.Get())
                box->OnSlideFinished();
        });
    }
}

// Checks that the hub still exists, since it may go before the box does at shutdown, and that
// OnCreate has subscribed.
void MinChat::OnDestroy() {
    if (!m_subscribed || !UICBE::HasInstance())
        return;
    UIChatBroadcastEvent& chat = UICBE::instance();
    chat.RemoveEvent(ChatBroadcast::Chat_MinChat, this, &MinChat::MinChatRefresh);
    chat.RemoveEvent(ChatBroadcast::Chat_Hide, this, &MinChat::HideMinChatWindow);
    chat.RemoveEvent(ChatBroadcast::HideChat, this, &MinChat::HideChat);
    chat.RemoveEvent(ChatBroadcast::ShowChat, this, &MinChat::ShowChat);
    chat.RemoveEvent(ChatBroadcast::Chat_MiniMove, this, &MinChat::MinChatSetMove);
    m_subscribed = false;
}

// Also answers in mid-slide, by the side the box is on at that moment. At exactly 0 the box is
// neither in nor out, and the slide handlers do nothing.
bool MinChat::IsIn() const {
    return transform()->localPosition().x > 0;
}

void MinChat::ParkButton() {
    if (Engine::SceneObject* button = m_btnChat.Get())
        button->transform()->set_localPosition(m_buttonHome);
}

// Clears the delay that an earlier SlideIn left on the same tween, so going out starts at once.
void MinChat::SlideOut() {
    if (Engine::UI::TweenPosition* tween = tp.Get()) {
        tween->set_delay(0);
        tween->PlayForward();
    }
}

// Slid away, only the box's buttons stay in view: the ends of its lines and its glass would
// stand cut at the screen's edge.
void MinChat::ShowLines(bool show) {
    if (Engine::UI::ScrollView* view = m_ScrollView.Get())
        view->sceneObject()->set_active(show);
    if (Engine::Transform* glass = transform()->Find("Back"))
        glass->sceneObject()->set_active(show);
}

void MinChat::SayToggle(bool in) {
    if (Engine::Transform* caption = transform()->Find("SetBtn/Caption"))
        if (auto* label = caption->sceneObject()->GetComponent<Engine::UI::Label>())
            label->set_text(GameHelpers::Language(in ? kChatFoldWord : kChatUnfoldWord));
}

// The lines come back before the tween plays, so the box arrives with its content. Going out is
// the reverse: OnSlideFinished hides them only at the end.
void MinChat::SlideIn(float delay) {
    ParkButton();
    ShowLines(true);
    SayToggle(true);
    if (Engine::UI::TweenPosition* tween = tp.Get()) {
        tween->set_delay(delay);
        tween->PlayReverse();
    }
}

// The tween reports its finish in both directions, and the sign of x tells them apart. After a
// slide in there is nothing left to do, as SlideIn has already set everything.
void MinChat::OnSlideFinished() {
    if (transform()->localPosition().x >= 0)
        return;
    ParkButton();
    ShowLines(false);
    SayToggle(false);
}

void MinChat::ChatOnClick() {
    UIManager::instance().OpenUI<UIChat>(ePanelShowStyle::Nomal);
}

void MinChat::MinChatOnClick() {
    ChatOnClick();
    UIEM::instance().OnEvent(UIEventEnum::PlayMainleftTween, false);
    UIEM::instance().OnEvent(UIEventEnum::HideTargetleft, false);
}

void MinChat::MinChatSetOnClick() {
    if (IsIn())
        SlideOut();
    else if (transform()->localPosition().x < 0)
        SlideIn(kMoveDelay);
}

// A request for the side the box is already on is ignored, unlike the tap above, which switches
// sides.
void MinChat::MinChatSetMove(bool show) {
    const float x = transform()->localPosition().x;
    if (x > 0 && !show)
        SlideOut();
    else if (x < 0 && show)
        SlideIn(kMoveDelay);
}

// Moves the box by the side the given object is on: an object right of zero sends a shown box out,
// one left of zero brings a hidden box in. Other pairings leave it alone.
void MinChat::HideMinChatWindow(Engine::SceneObject* obj) {
    if (!obj)
        return;
    const float objX = obj->transform()->localPosition().x;
    const float x = transform()->localPosition().x;
    if (objX > 0 && x > 0)
        SlideOut();
    else if (objX < 0 && x < 0)
        SlideIn(kHideDelay);
}

void MinChat::HideChat() {
    sceneObject()->set_active(false);
}

void MinChat::ShowChat() {
    sceneObject()->set_active(true);
}

void MinChat::MinChatRefresh(const std::shared_ptr<SMSData>& data) {
    if (!data)
        return;
    // A message from a channel that was not chosen is not stored, though the lines are still
    // redrawn below. One push can exceed the line count by one at most, so one erase restores the
    // cap: with 5 lines the sixth message drops the first.
    if (SMSManager::instance().dicMini().contains(data->channel())) {
        m_minChat.push_back(data);
        if (m_minChat.size() > m_array.size())
            m_minChat.erase(m_minChat.begin());
    }
    for (std::size_t i = 0; i < m_minChat.size() && i < m_array.size(); ++i) {
        MinChatItem* item = m_array[i].Get();
        if (!item)
            continue;
        item->sceneObject()->set_active(true);
        item->Init(m_minChat[i].get());
    }
    // Laid out after the texts are set, since a line's height depends on how its text wraps.
    if (Engine::UI::Table* table = m_Table.Get())
        table->Reposition();
    Engine::UI::ScrollView* view = m_ScrollView.Get();
    if (view)
        view->ResetPosition();
    allwidth = 0;
    // Inactive lines are left out because they still hold a height but take no room in the table.
    for (const Engine::Ref<MinChatItem>& line : m_array)
        if (const MinChatItem* item = line.Get(); item && item->sceneObject()->activeInHierarchy())
            allwidth += static_cast<float>(item->height());
    // Jumps to the newest line only when the lines fill the view. Three lines of 24 make 72 and
    // jump to the end; two make 48 and stay at the top.
    if (allwidth >= kScrollHeight && view)
        view->SetDragAmount(0, 1, false);
}
