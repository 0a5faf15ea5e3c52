/*
 * Runs the settings for the small chat window: which channels it shows, which voice channels are
 * on, and whether a notice is blocked. The channel choices live in two sets held by SMSManager,
 * dicMini for text and VoiceDicMini for voice. A tap toggles the channel in its set and then
 * redraws that button through Look. Init marks the stored choices on the buttons and runs on each
 * Chat_MiniSet broadcast, for which the object is registered between OnCreate and OnDestroy.
 */
#include "social/UIChatMin.h"

#include <functional>
#include <set>

#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Sprite.h"
#include "social/ChatMinWnd.h"
#include "social/SMSManager.h"
#include "ui/framework/UIChatBroadcastEvent.h"
#include "ui/framework/UIManager.h"

// Lists the text channel clicks and the check box click as methods. The voice and exit clicks are
// absent because OnCreate binds them in code.
const Engine::ClassInfo<UIChatMin> UIChatMin::s_class =
    Engine::ClassInfo<UIChatMin>("UIChatMin")
        .Field("m_currentButton", &UIChatMin::m_currentButton)
        .Field("m_teamButton", &UIChatMin::m_teamButton)
        .Field("m_factionButton", &UIChatMin::m_factionButton)
        .Field("m_worldButton", &UIChatMin::m_worldButton)
        .Field("m_privateButton", &UIChatMin::m_privateButton)
        .Field("m_systemButton", &UIChatMin::m_systemButton)
        .Field("m_recruitButton", &UIChatMin::m_recruitButton)
        .Field("m_pingbiCheck", &UIChatMin::m_pingbiCheck)
        .Field("m_spriteNoSelect", &UIChatMin::m_spriteNoSelect)
        .Field("m_spriteSelect", &UIChatMin::m_spriteSelect)
        .Field("m_ExitButton", &UIChatMin::m_ExitButton)
        .Field("m_voiceCurrentBtn", &UIChatMin::m_voiceCurrentBtn)
        .Field("m_voiceTeamBtn", &UIChatMin::m_voiceTeamBtn)
        .Field("m_voiceFactionBtn", &UIChatMin::m_voiceFactionBtn)
        .Field("m_voiceWorldBtn", &UIChatMin::m_voiceWorldBtn)
        .Method("CurrentChannelOnClick", &UIChatMin::CurrentChannelOnClick)
        .Method("TeamChannelOnClick", &UIChatMin::TeamChannelOnClick)
        .Method("FactionChannelOnClick", &UIChatMin::FactionChannelOnClick)
        .Method("WorldChannelOnClick", &UIChatMin::WorldChannelOnClick)
        .Method("PrivateChannelOnClick", &UIChatMin::PrivateChannelOnClick)
        .Method("SystemChannelOnClick", &UIChatMin::SystemChannelOnClick)
        .Method("RecruitChannelOnClick", &UIChatMin::RecruitChannelOnClick)
        .Method("PingBiCunQuOnClick", &UIChatMin::PingBiCunQuOnClick);

namespace {

using CT = ChatChannel_Type;
// A name that no atlas holds: the unchosen look.
constexpr const char* kNoSprite = " ";

// A button missing from the layout is skipped. The handler is assigned, so it replaces the one set
// before, and it drops the clicked object because the bound methods take no argument.
void Bind(const UIChatMin::ButtonRef& button, std::function<void()> fn) {
    if (Engine::UI::Button* b = button.Get())
        Engine::UI::EventListener::Get(b->sceneObject())->onClick =
            [fn = std::move(fn)](Engine::SceneObject*) { fn(); };
}

}  // namespace

void UIChatMin::OnCreate() {
    if (Engine::SceneObject* exit = m_ExitButton.Get())
        Engine::UI::EventListener::Get(exit)->onClick = [this](Engine::SceneObject* o) { ExitOnClick(o); };
    // The captured `this` must not outlive the object, so OnDestroy has to undo this registration
    // with the same event, object and method.
    UICBE::instance().AddEvent(ChatBroadcast::Chat_MiniSet, this, &UIChatMin::Init);
    Bind(m_voiceCurrentBtn, [this] { CurrentVoiceOnClick(); });
    Bind(m_voiceTeamBtn, [this] { TeamVoiceOnClick(); });
    Bind(m_voiceFactionBtn, [this] { FactionVoiceOnClick(); });
    Bind(m_voiceWorldBtn, [this] { WorldVoiceOnClick(); });
    // The check mark is drawn from the block as it stands; opening the settings changes nothing.
    if (Engine::SceneObject* check = m_pingbiCheck.Get())
        check->set_active(UIManager::instance().DontShowAgain(m_dontShowName));
}

void UIChatMin::OnDestroy() {
    // Must name the same arguments as AddEvent in OnCreate; a registration left behind could call
    // Init on a destroyed object.
    UICBE::instance().RemoveEvent(ChatBroadcast::Chat_MiniSet, this, &UIChatMin::Init);
}

// An unchosen channel wears the unchosen template's look: with no sprite at all it would show a bare
// word that still takes taps, hard to tell from a chosen one.
std::string UIChatMin::Unselected() const {
    const Engine::UI::Sprite* s = m_spriteNoSelect.Get();
    // A missing template and one without a sprite name both fall back to kNoSprite, so the
    // returned name is not empty.
    return s && !s->spriteName().empty() ? s->spriteName() : std::string(kNoSprite);
}

// The chosen face alone reads as one more button: the corner tick says the channel is on.
void UIChatMin::Look(Engine::UI::Button* button, bool chosen) const {
    // Callers pass Get() results straight in, and Init passes null for a channel without a button.
    if (!button)
        return;
    button->set_normalSprite(chosen ? Selected() : Unselected());
    // The tick is optional: a button without a child of that name changes only its sprite.
    if (Engine::Transform* tick = button->transform()->Find("Tick"))
        tick->sceneObject()->set_active(chosen);
}

std::string UIChatMin::Selected() const {
    const Engine::UI::Sprite* s = m_spriteSelect.Get();
    return s ? s->spriteName() : std::string();
}

// Marks only the channels found in the sets. Buttons of other channels are not touched, so their
// look comes from the layout or from an earlier tap.
void UIChatMin::Init() {
    SMSManager& store = SMSManager::instance();
    for (CT c : store.dicMini()) {
        // Stays null for a channel with no button here, which Look then ignores.
        Engine::UI::Button* b = nullptr;
        switch (c) {
            case CT::System:
                b = m_systemButton.Get();
                break;
            case CT::World:
                b = m_worldButton.Get();
                break;
            case CT::Faction:
                b = m_factionButton.Get();
                break;
            case CT::Private:
                b = m_privateButton.Get();
                break;
            case CT::Team:
                b = m_teamButton.Get();
                break;
            case CT::Current:
                b = m_currentButton.Get();
                break;
            case CT::Recruit:
                b = m_recruitButton.Get();
                break;
            default:
                break;
        }
        Look(b, true);
    }
    // The same for voice, where only World, Faction, Team and Current have a button.
    for (CT c : store.VoiceDicMini()) {
        Engine::UI::Button* b = nullptr;
        switch (c) {
            case CT::World:
                b = m_voiceWorldBtn.Get();
                break;
            case CT::Faction:
                b = m_voiceFactionBtn.Get();
                break;
            case CT::Team:
                b = m_voiceTeamBtn.Get();
                break;
            case CT::Current:
                b = m_voiceCurrentBtn.Get();
                break;
            default:
                break;
        }
        Look(b, true);
    }
}

// This and the next six methods only pair a channel with its own button; ChannelOnClick does the
// toggling for all of them.
void UIChatMin::CurrentChannelOnClick() {
    ChannelOnClick(CT::Current, m_currentButton.Get());
}
void UIChatMin::TeamChannelOnClick() {
    ChannelOnClick(CT::Team, m_teamButton.Get());
}
void UIChatMin::FactionChannelOnClick() {
    ChannelOnClick(CT::Faction, m_factionButton.Get());
}
void UIChatMin::WorldChannelOnClick() {
    ChannelOnClick(CT::World, m_worldButton.Get());
}
void UIChatMin::PrivateChannelOnClick() {
    ChannelOnClick(CT::Private, m_privateButton.Get());
}
void UIChatMin::SystemChannelOnClick() {
    ChannelOnClick(CT::System, m_systemButton.Get());
}
void UIChatMin::RecruitChannelOnClick() {
    ChannelOnClick(CT::Recruit, m_recruitButton.Get());
}

void UIChatMin::ChannelOnClick(ChatChannel_Type channel, Engine::UI::Button* button) {
    // Has to be a reference: the change must reach the manager's set, not a copy.
    std::set<CT>& set = SMSManager::instance().dicMini();
    // erase returns how many entries it removed, so one call both tests and removes. With World
    // and Team chosen, a tap on World leaves Team and gives the World button the unchosen look;
    // the next tap puts World back.
    const bool had = set.erase(channel) > 0;
    if (!had)
        set.insert(channel);
    Look(button, !had);
}

// The four voice methods work like the channel ones but go through ChannelVoiceOnClick.
void UIChatMin::CurrentVoiceOnClick() {
    ChannelVoiceOnClick(CT::Current, m_voiceCurrentBtn.Get());
}
void UIChatMin::TeamVoiceOnClick() {
    ChannelVoiceOnClick(CT::Team, m_voiceTeamBtn.Get());
}
void UIChatMin::FactionVoiceOnClick() {
    ChannelVoiceOnClick(CT::Faction, m_voiceFactionBtn.Get());
}
void UIChatMin::WorldVoiceOnClick() {
    ChannelVoiceOnClick(CT::World, m_voiceWorldBtn.Get());
}

void UIChatMin::ChannelVoiceOnClick(ChatChannel_Type channel, Engine::UI::Button* button) {
    // A set apart from the text channels, so turning a channel's voice off leaves its text shown.
    std::set<CT>& set = SMSManager::instance().VoiceDicMini();
    const bool had = set.erase(channel) > 0;
    if (!had)
        set.insert(channel);
    Look(button, !had);
}

void UIChatMin::PingBiCunQuOnClick() {
    Engine::SceneObject* check = m_pingbiCheck.Get();
    // The visible mark is taken as the current state, which is why OnCreate has to set it from
    // UIManager first. Mark and stored key are then changed together. activeInHierarchy is also
    // false when a parent is inactive.
    if (check && check->activeInHierarchy()) {
        check->set_active(false);
        UIManager::instance().RemoveDontShowAgain(m_dontShowName);
    } else {
        // Without the mark object there is no state to read, so each tap lands here and adds the
        // key.
        if (check)
            check->set_active(true);
        UIManager::instance().AddKeyToDontShowAgain(m_dontShowName);
    }
}

void UIChatMin::ExitOnClick(Engine::SceneObject* obj) {
    (void)obj;
    // There is nothing to save on leaving, since each tap has already changed the stored sets or
    // the block.
    UIManager::instance().CloseUI<ChatMinWnd>(ePanelShowStyle::Nomal, EUICameraType::Normal);
}
