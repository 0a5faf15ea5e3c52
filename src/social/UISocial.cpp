/*
 * Runs the social window with its friend and mail tabs. UISocial loads the layout and raises
 * SocialShow and SocialHide; SocialPanel, inside the layout, listens and presses the tab that
 * MailManager::m_SocialType names. A pressed SocialItem resets the tab chosen before it, shows its
 * own page and writes its type back to that shared value, so the next showing opens the same tab.
 * SocialPanel has to subscribe at creation, because the first SocialShow follows directly on the
 * loaded layout. The end of the file registers how a player's view closes and returns to the
 * window it was opened from.
 */
#include "social/UISocial.h"

#include <memory>

#include "guild/UIGuild.h"
#include "helpers/GameHelpers.h"
#include "helpers/UICommonMethod.h"
#include "platform/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "social/FriendManager.h"
#include "social/PlayerViewSources.h"
#include "social/UIPlayerInfo.h"
#include "social/ZRedDotSocialReminders.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "ui/reddot/ZRedDotMgr.h"

using UICommon::UICommonMethod;

std::span<const std::string_view> EnumNames(eSocialType) {
    // Static storage keeps the returned span valid after the call.
    static constexpr std::string_view names[] = {"None", "Friend", "Mail"};
    return names;
}

const Engine::ClassInfo<UISocial> UISocial::s_class = Engine::ClassInfo<UISocial>("UISocial");
const Engine::ClassInfo<SocialPanel> SocialPanel::s_class =
    Engine::ClassInfo<SocialPanel>("SocialPanel")
        .Field("m_items", &SocialPanel::m_items)
        .Field("m_topTitleLabel", &SocialPanel::m_topTitleLabel)
        .Method("ExitOnClick", &SocialPanel::ExitOnClick);
// One class serves both tabs: m_type decides the texts, the reminder source and the title.
const Engine::ClassInfo<SocialItem> SocialItem::s_class =
    Engine::ClassInfo<SocialItem>("SocialItem")
        .Field("m_button", &SocialItem::m_button)
        .Field("m_normal", &SocialItem::m_normal)
        .Field("m_normalText", &SocialItem::m_normalText)
        .Field("m_disabled", &SocialItem::m_disabled)
        .Field("m_disabledText", &SocialItem::m_disabledText)
        .Field("m_controlPanel", &SocialItem::m_controlPanel)
        .Field("m_type", &SocialItem::m_type)
        .Field("m_reminder", &SocialItem::m_reminder)
        .Method("ButtonOnClick", &SocialItem::ButtonOnClick);

namespace {

constexpr int kFriendTitle = 80019;
constexpr int kMailTitle = 80073;
// The friend tab has a text of its own, while the mail tab shares kMailTitle with the window's
// title.
constexpr int kFriendTab = 80072;

}  // namespace

// --- the window ---

void UISocial::OnStart() {
    // Loading may finish after the window is destroyed. The callback therefore holds a Ref, which
    // then gives null, and no event is raised.
    Engine::Ref<UISocial> self(this);
    LoadLayout(Name, Name, [self](bool ok, Engine::SceneObject*) {
        if (ok && self.Get())
            UIEM::instance().OnEvent(UIEventEnum::SocialShow);
    });
}

// The object is made active before the base class shows it, and the event comes last, so the body
// selects its tab in a window that is already showing.
void UISocial::Show() {
    if (Engine::SceneObject* o = sceneObject())
        o->set_active(true);
    UIPanelBase::Show();
    UIEM::instance().OnEvent(UIEventEnum::SocialShow);
}

void UISocial::Hide() {
    UIPanelBase::Hide();
    UIEM::instance().OnEvent(UIEventEnum::SocialHide);
}

// --- the body ---

void SocialPanel::OnCreate() {
    // Every tab starts unselected with its page hidden; the first SocialShow then selects one.
    for (const auto& item : m_items)
        if (SocialItem* tab = item.Get())
            tab->Normal();
    // At creation: the window raises its first showing as soon as the layout is there.
    UIEM::instance().AddEvent(UIEventEnum::SocialShow, this, &SocialPanel::Show);
    UIEM::instance().AddEvent(UIEventEnum::SocialHide, this, &SocialPanel::Hide);
}

void SocialPanel::OnDestroy() {
    UIEM::instance().RemoveEvent(UIEventEnum::SocialShow, this, &SocialPanel::Show);
    UIEM::instance().RemoveEvent(UIEventEnum::SocialHide, this, &SocialPanel::Hide);
}

// Item 0 must be the friend tab and item 1 the mail tab. With fewer than two items nothing is
// selected, and any stored type other than Mail opens the friend tab.
void SocialPanel::Show() {
    if (m_items.size() < 2)
        return;
    if (MailManager::m_SocialType == static_cast<int>(eSocialType::Mail)) {
        if (SocialItem* mail = m_items[1].Get())
            mail->ButtonOnClick();
        // ButtonOnClick sets the title as well; setting it here covers an empty tab reference.
        UICommonMethod::SetLabel(m_topTitleLabel.Get(), GameHelpers::Language(kMailTitle));
    } else {
        if (SocialItem* friends = m_items[0].Get())
            friends->ButtonOnClick();
        UICommonMethod::SetLabel(m_topTitleLabel.Get(), GameHelpers::Language(kFriendTitle));
    }
}

void SocialPanel::ExitOnClick() {
    // Closing with this button resets both stored choices, so the next opening starts on the
    // friend page. UISocial::Hide alone leaves them as they were.
    MailManager::m_SocialType = static_cast<int>(eSocialType::Friend);
    FriendManager::m_FriendOption = static_cast<int>(eFriendOptionType::Friend);
    UIManager::instance().Close<UISocial>(ePanelShowStyle::CenterScaleBigNomal);
}

// --- one tab ---

void SocialItem::OnCreate() {
    const int text = m_type == eSocialType::Mail ? kMailTitle : kFriendTab;
    UICommonMethod::SetLabel(m_normalText.Get(), GameHelpers::Language(text));
    UICommonMethod::SetLabel(m_disabledText.Get(), GameHelpers::Language(text));
    if (m_type == eSocialType::Friend) {
        UIEM::instance().AddEvent(UIEventEnum::FriendReminder, this, &SocialItem::FriendReminder);
        // Remembers that the event was added, so OnDestroy removes exactly what was subscribed,
        // whatever m_type holds by then.
        m_listening = true;
    }
}

// The mail tab gets its reminder from the red-dot manager, while the friend tab gets it from the
// FriendReminder event.
void SocialItem::OnStart() {
    if (m_type != eSocialType::Mail)
        return;
    Engine::Ref<SocialItem> self(this);
    RedDot::ZRedDotMgr::instance().InitRedDot(
        std::make_shared<RedDot::ZRedDotMail>(RedDot::ZRedDotEnum::Mail,
                                              [self](bool show) {
                                                  // The red dot may call back after the tab is gone;
                                                  // the Ref then gives null and the call does nothing.
                                                  if (SocialItem* tab = self.Get())
                                                      tab->SetReminder(show);
                                              }),
        this);
}

void SocialItem::OnDestroy() {
    if (m_listening)
        UIEM::instance().RemoveEvent(UIEventEnum::FriendReminder, this, &SocialItem::FriendReminder);
}

void SocialItem::SetReminder(bool show) {
    if (Engine::SceneObject* mark = m_reminder.Get())
        if (mark->active() != show)
            mark->set_active(show);
}

// The event carries no state, so the current answer is read from FriendManager each time.
void SocialItem::FriendReminder() {
    SetReminder(FriendManager::instance().isExistNewValidate());
}

// The unselected state: the button can be pressed, the normal look shows and the page is hidden.
void SocialItem::Normal() {
    if (Engine::UI::Button* b = m_button.Get())
        b->set_isEnabled(true);
    UICommonMethod::SetActive(m_normal.Get(), true);
    UICommonMethod::SetActive(m_disabled.Get(), false);
    if (PanelBase* page = m_controlPanel.Get())
        page->Hide();
}

void SocialItem::ButtonOnClick() {
    // This must come before the new state is set. When the window shows again, the previous tab
    // can be this same one: Normal hides its page and the lines below show it again. In the other
    // order the page would end up hidden.
    if (SocialItem* previous = s_selected.Get())
        previous->Normal();
    // Kept as a Ref, so a tab destroyed with an earlier window reads as null on the next press.
    s_selected = Engine::Ref<SocialItem>(this);
    // The selected tab's button is disabled, so it cannot be pressed again until another tab's
    // press calls Normal on it.
    if (Engine::UI::Button* b = m_button.Get())
        b->set_isEnabled(false);
    UICommonMethod::SetActive(m_disabled.Get(), true);
    UICommonMethod::SetActive(m_normal.Get(), false);
    if (PanelBase* page = m_controlPanel.Get())
        page->Show();
    MailManager::m_SocialType = static_cast<int>(m_type);
    // The window's title names the page shown, also when a tap switches it.
    if (SocialPanel* body = sceneObject()->GetComponentInParent<SocialPanel>(true))
        UICommonMethod::SetLabel(
            body->m_topTitleLabel.Get(),
            GameHelpers::Language(m_type == eSocialType::Mail ? kMailTitle : kFriendTitle));
}

// The player's view reaches these windows through actions keyed by where it was opened, so a new
// source needs a Close and a ReturnTo entry. The lambdas fetch UIManager when they are called, not
// when they are registered.
ORRIN_REGISTER {
    PlayerViewSources::Close().Set(eBeforeSeeType::Social_See,
                                   [] { UIManager::instance().CloseUI<UISocial>(); });
    PlayerViewSources::ReturnTo().Set(eBeforeSeeType::Social_See,
                                      [] { UIManager::instance().PushRelevan<UIPlayerInfo, UISocial>(); });
}

// The guild's member list opens a player's view too; the view goes back to it.
ORRIN_REGISTER {
    PlayerViewSources::Close().Set(eBeforeSeeType::Guild_See,
                                   [] { UIManager::instance().CloseUI<UIGuild>(); });
    PlayerViewSources::ReturnTo().Set(eBeforeSeeType::Guild_See,
                                      [] { UIManager::instance().PushRelevan<UIPlayerInfo, UIGuild>(); });
}
