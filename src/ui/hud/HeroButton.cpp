/*
 * Draws and drives the main view's hero buttons. HeroButton requests the hero info, places the
 * group and sets its reminder mark, while a HeroButtonItem serves the one hero kind in m_type.
 * CheckBtnState turns HeroManager's data into m_state and m_data; SetBtnSprite (redraw) and
 * SetBtnState (tap) both call it first and then show the sprite for that state. A tap goes on to
 * the hero window or to Revive, which sends the request at once when it is free and otherwise asks
 * first and finishes in CheckBuy.
 */
#include "ui/hud/HeroButton.h"

#include "config/tables/MedalsTreasuresHeroes.h"
#include "growth/hero/HeroManager.h"
#include "growth/hero/UIHero.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "helpers/UIHelper.h"
#include "platform/ClassRegistry.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Sprite.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIRootInstrance.h"
#include "ui/hud/UnlockFunctionManager.h"
#include "ui/widgets/UICommonHint.h"
#include "world/player/PlayerData.h"
#include "world/units/PetBase.h"
#include "world/units/PetManager.h"

const Engine::ClassInfo<HeroButton> HeroButton::s_class =
    Engine::ClassInfo<HeroButton>("HeroButton").Field("heroReminder", &HeroButton::heroReminder);

// The strings are independent of the C++ names: renaming a member does not rename what is
// registered here.
const Engine::ClassInfo<HeroButtonItem> HeroButtonItem::s_class =
    Engine::ClassInfo<HeroButtonItem>("HeroButtonItem")
        .Field("m_gray", &HeroButtonItem::m_gray)
        .Field("m_type", &HeroButtonItem::m_type)
        .Field("m_healthBar", &HeroButtonItem::m_healthBar)
        .Field("m_deadMask", &HeroButtonItem::m_deadMask)
        .Method("OnWarriorClick", &HeroButtonItem::OnWarriorClick)
        .Method("OnMasterClick", &HeroButtonItem::OnMasterClick);

namespace {

// The action code SendRevive passes to SendHeroActionMsg along with the hero id.
constexpr int kRevive = 4;

using HintWindow::CloseHint;

}  // namespace

// --- the group ---

void HeroButton::OnCreate() {
    HeroManager::instance().SendGetHeroInfoMsg();
}

void HeroButton::OnStart() {
    if (UIRootInstrance* root = UIRootInstrance::instance())
        root->JoinPanel(sceneObject(), eAnchorType::Bottom, true);
    // Set after the join, so this offset has the last word on where the group sits; it is applied
    // even when there is no UI root.
    transform()->set_localPosition(Engine::Vector3(174, 78, 0));
}

// The mark shows only when no hero is in combat and HasOutOfCombat holds for the Master kind; the
// Warrior kind is not asked about.
void HeroButton::CheckReminders() {
    Engine::SceneObject* mark = heroReminder.Get();
    if (!mark)
        return;
    const HeroManager& heroes = HeroManager::instance();
    if (heroes.GetCurrentCombatHero()) {
        mark->set_active(false);
        return;
    }
    mark->set_active(heroes.HasOutOfCombat(eHeroType::Master));
}

// --- one button ---

void HeroButtonItem::OnCreate() {
    UIEventManager& hub = UIEM::instance();
    hub.AddEvent(UIEventEnum::ShowHeroButtons, this, &HeroButtonItem::ShowBtns);
    hub.AddEvent(UIEventEnum::UpdateHeroHPBar, this, &HeroButtonItem::UpdateHealthBar);
    hub.AddEvent(UIEventEnum::HideHealthBar, this, &HeroButtonItem::HideHealthBar);
    hub.AddEvent(UIEventEnum::SetBtnState, this, &HeroButtonItem::CheckBtnState);
    hub.AddEvent(UIEventEnum::SetBtnSprite, this, &HeroButtonItem::SetBtnSprite);
    ShowBtns();
    Show(m_healthBar.Get(), false);
}

// Mirrors OnCreate pair by pair. A subscription added there needs its RemoveEvent here, or it
// stays registered for a button that is gone.
void HeroButtonItem::OnDestroy() {
    UIEventManager& hub = UIEM::instance();
    hub.RemoveEvent(UIEventEnum::ShowHeroButtons, this, &HeroButtonItem::ShowBtns);
    hub.RemoveEvent(UIEventEnum::UpdateHeroHPBar, this, &HeroButtonItem::UpdateHealthBar);
    hub.RemoveEvent(UIEventEnum::HideHealthBar, this, &HeroButtonItem::HideHealthBar);
    hub.RemoveEvent(UIEventEnum::SetBtnState, this, &HeroButtonItem::CheckBtnState);
    hub.RemoveEvent(UIEventEnum::SetBtnSprite, this, &HeroButtonItem::SetBtnSprite);
}

void HeroButtonItem::Show(Engine::UI::Sprite* sprite, bool shown) {
    if (sprite)
        sprite->sceneObject()->set_active(shown);
}

void HeroButtonItem::HideAll() {
    Show(m_healthBar.Get(), false);
    Show(m_deadMask.Get(), false);
    Show(m_gray.Get(), false);
}

void HeroButtonItem::ShowBtns() {
    const bool open = UnlockFunctionManager::IsUnlockByFunctionType(Function_Type::Hero_Fun, false);
    // Read before set_active, because only the change from hidden to shown triggers a redraw; a
    // repeated ShowHeroButtons event on a visible button leaves its sprites alone.
    const bool wasShown = sceneObject()->active();
    sceneObject()->set_active(open);
    if (open && !wasShown) {
        // Both kinds are tried because SetBtnSprite ignores a type other than m_type, so a button
        // of kind 1 or 3 redraws exactly once.
        SetBtnSprite(1);
        SetBtnSprite(3);
    }
}

void HeroButtonItem::HideHealthBar() {
    Show(m_healthBar.Get(), false);
}

// Picks the state in a fixed order: a wholly inactive kind first, then a hero in combat, then a
// dead one, and ToUI for the rest. With one dead hero and another fighting, the result is
// ToSelect, although m_data already holds the dead hero's id.
void HeroButtonItem::CheckBtnState() {
    const HeroManager& heroes = HeroManager::instance();
    const auto kind = static_cast<eHeroType>(m_type);
    if (heroes.IsAllInactive(kind)) {
        m_state = HeroBtnState::ToActivate;
        return;
    }
    // 0 stands for no dead hero of this kind; any other value is the table id kept for Revive.
    const std::int32_t dead = heroes.SortDeadHero(kind);
    if (dead != 0) {
        m_state = HeroBtnState::ToRevive;
        m_data = dead;
    }
    if (heroes.CheckInCombatHero(kind) != 0) {
        m_state = HeroBtnState::ToSelect;
        return;
    }
    if (dead == 0) {
        m_data.reset();
        m_state = HeroBtnState::ToUI;
        return;
    }
    // A dead hero alone is not enough for ToRevive: the hero currently operated for this kind must
    // itself be dead. If it is alive, or there is none, the button leads to the window.
    const auto op = heroes.currentOpHero.find(kind);
    if (op == heroes.currentOpHero.end()) {
        m_data.reset();
        m_state = HeroBtnState::ToUI;
        return;
    }
    const HeroData* current = heroes.GetHeroData(kind, op->second.ConfigId());
    m_state = current && current->state == HeroState::Dead ? HeroBtnState::ToRevive : HeroBtnState::ToUI;
}

// The event reaches the buttons of every kind, so the type check lets only the matching one
// redraw. HideAll comes before the switch so that no sprite from the previous state stays visible.
void HeroButtonItem::SetBtnSprite(int type) {
    if (type != m_type)
        return;
    CheckBtnState();
    HideAll();
    switch (m_state) {
        case HeroBtnState::ToRevive:
            Show(m_deadMask.Get(), true);
            break;
        case HeroBtnState::ToSelect:
            ShowHealthBar();
            break;
        default:
            Show(m_gray.Get(), true);
            break;
    }
}

// The tap path. It works out the state afresh instead of relying on the last redraw, and a dead
// hero returns after Revive, so the hero window does not open in that case.
void HeroButtonItem::SetBtnState(int type) {
    if (type != m_type)
        return;
    CheckBtnState();
    HideAll();
    switch (m_state) {
        case HeroBtnState::ToRevive:
            Show(m_deadMask.Get(), true);
            Revive();
            return;
        case HeroBtnState::ToSelect:
            ShowHealthBar();
            break;
        default:
            Show(m_gray.Get(), true);
            break;
    }
    OpenHeroWindow(type);
}

void HeroButtonItem::OpenHeroWindow(int type) {
    if (UIHero* window = UIManager::instance().OpenUI<UIHero>(ePanelShowStyle::Nomal, EUICameraType::Normal))
        window->SetCommand(std::to_string(type));
    UIEM::instance().OnEvent(UIEventEnum::OpenHeroPanel);
}

void HeroButtonItem::ShowHealthBar() {
    Show(m_healthBar.Get(), true);
    UpdateHealthBar();
}

// Sets only the fill, never the visibility. Heroes of other kinds are skipped, as is a unit that
// cannot be found. With 250 of 1000 HP the fill is 0.25; 1200 of 1000 is clamped to 1. A maximum
// of 0 or less keeps the previous fill, which avoids a division by zero.
void HeroButtonItem::UpdateHealthBar() {
    for (const auto& [heroId, unitId] : HeroManager::instance().currentHeroInCombat) {
        const HeroDef* row = HeroDefManagerInstance::instance().GetDataByID(heroId);
        if (!row || row->m_type != m_type)
            continue;
        m_hero = PetManager::instance().Find(unitId);
        PetBase* hero = m_hero.Get();
        Engine::UI::Sprite* bar = m_healthBar.Get();
        if (!hero || !bar)
            continue;
        const GameCharacterInfo& info = hero->Info();
        if (info.m_maxHP > 0)
            bar->set_fillAmount(
                std::clamp(static_cast<float>(info.m_HP) / static_cast<float>(info.m_maxHP), 0.0f, 1.0f));
    }
}

void HeroButtonItem::SendRevive(std::int32_t heroId) {
    HeroManager::instance().SendHeroActionMsg(heroId, kRevive);
}

// A cost below 1 means no question: the request goes out at once, provided the hero is still
// listed as dead. Otherwise a hint names the price and the hero, and only its confirm button leads
// to CheckBuy.
void HeroButtonItem::Revive() {
    const HeroManager& heroes = HeroManager::instance();
    if (heroes.ReviveCost() < 1) {
        // The button's own dead hero, whatever its kind.
        if (!m_data)
            return;
        const HeroData* hero = heroes.GetHeroData(static_cast<eHeroType>(m_type), *m_data);
        if (hero && hero->state == HeroState::Dead)
            SendRevive(*m_data);
        return;
    }
    if (!m_data)
        return;
    const HeroDef* row = HeroDefManagerInstance::instance().GetDataByID(*m_data);
    UICommonHint* hint =
        UIManager::instance().OpenUI<UICommonHint>(ePanelShowStyle::Nomal, EUICameraType::Normal);
    if (!hint)
        return;
    // The hint can outlast this button, so the callback holds a Ref and looks it up when pressed;
    // if the button is gone, the hint just closes.
    Engine::Ref<HeroButtonItem> self(this);
    hint->SetHint(
        HintType::Both | HintType::Text,
        Format(GameHelpers::Language(303801002), heroes.ReviveCost(),
               row ? GameHelpers::Language(row->m_name) : std::string()),
        GameHelpers::Language(70002), [] { CloseHint(); }, GameHelpers::Language(70001),
        [self] {
            if (HeroButtonItem* button = self.Get())
                button->CheckBuy();
            else
                CloseHint();
        });
}

// Cost and gold are read again here because either may have changed while the hint was open. Gold
// equal to the cost is enough: 100 gold pays a cost of 100, 99 brings up the no-gold notice.
void HeroButtonItem::CheckBuy() {
    CloseHint();
    const std::int32_t cost = HeroManager::instance().ReviveCost();
    if (GameHelpers::playerData().m_gold < cost) {
        UIHelper::ShowNoGold();
        return;
    }
    if (m_data)
        SendRevive(*m_data);
}
