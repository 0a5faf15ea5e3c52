/*
 * Shows one hero at a time and lets the player act on it through a single button. Refresh picks
 * the hero and hands it to OnHeroItemClick, which loads a model if the body changed, fills the
 * labels and keeps a copy in curData with its state in curState. OnOperationClick and CheckBuy
 * later work from that copy, not from the manager's list. Actions leave through
 * HeroManager::SendHeroActionMsg, some of them after a hint window is confirmed, and the
 * OpenHeroPanel event runs Refresh again.
 */
#include "growth/hero/HeroPanel.h"

#include "config/tables/MedalsTreasuresHeroes.h"
#include "core/TrackEventManager.h"
#include "core/WrapInt.h"
#include "growth/hero/HeroDisplayWindow.h"
#include "growth/hero/HeroItem.h"
#include "growth/hero/HeroManager.h"
#include "growth/hero/UIHero.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "helpers/UICommonMethod.h"
#include "helpers/UIHelper.h"
#include "items/model/Prop.h"
#include "items/model/PropData.h"
#include "login/sdk/TrackGameSDKManager.h"
#include "platform/ClassRegistry.h"
#include "platform/SceneObject.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "ui/hud/ForecastDataMgr.h"
#include "ui/hud/UnlockFunctionManager.h"
#include "ui/widgets/UICommonHint.h"
#include "ui/widgets/UIModel.h"
#include "world/player/PlayerData.h"

// ShowNextHero is the one method registered by name; the close and operation buttons get their
// listeners in OnCreate.
const Engine::ClassInfo<HeroPanel> HeroPanel::s_class =
    Engine::ClassInfo<HeroPanel>("HeroPanel")
        .Field("titleLab", &HeroPanel::titleLab)
        .Field("items", &HeroPanel::items)
        .Field("itemGrid", &HeroPanel::itemGrid)
        .Field("modelPos", &HeroPanel::modelPos)
        .Field("OperationBtn", &HeroPanel::OperationBtn)
        .Field("OperationName", &HeroPanel::OperationName)
        .Field("OperationReminder", &HeroPanel::OperationReminder)
        .Field("hintText", &HeroPanel::hintText)
        .Field("ZhanDouLi", &HeroPanel::ZhanDouLi)
        .Field("nameSpr", &HeroPanel::nameSpr)
        .Field("levelLab", &HeroPanel::levelLab)
        .Field("hpLab", &HeroPanel::hpLab)
        .Field("attackLab", &HeroPanel::attackLab)
        .Field("phyDefenseLab", &HeroPanel::phyDefenseLab)
        .Field("magicDefenseLab", &HeroPanel::magicDefenseLab)
        .Field("itemSelect", &HeroPanel::itemSelect)
        .Field("m_selectName", &HeroPanel::m_selectName)
        .Field("heroIntro", &HeroPanel::heroIntro)
        .Field("m_nextHeroBtn", &HeroPanel::m_nextHeroBtn)
        .Field("m_nextHeroReminder", &HeroPanel::m_nextHeroReminder)
        .Field("item1", &HeroPanel::item1)
        .Field("item2", &HeroPanel::item2)
        .Field("close", &HeroPanel::close)
        .Field("m_herowindow", &HeroPanel::m_herowindow)
        .Method("ShowNextHero", &HeroPanel::ShowNextHero);

using UICommon::UICommonMethod;

namespace {

using HintWindow::CloseHint;

void CloseHero() {
    UIManager::instance().CloseUI<UIHero>(ePanelShowStyle::Nomal, EUICameraType::Normal);
}

// Picks the button's caption. Inactive has no case of its own and takes the default text.
int OperationText(HeroState state) {
    switch (state) {
        case HeroState::OutOfCombat:
            return 303800003;
        case HeroState::Combat:
            return 303800004;
        case HeroState::Dead:
            return 303800005;
        default:
            return 303800002;
    }
}

}  // namespace

// Constructor and destructor are defined here because the header only forward-declares UIModel,
// and unique_ptr needs the complete type to delete it.
HeroPanel::HeroPanel() : m_uiModel(std::make_unique<UIModel>()) {}
HeroPanel::~HeroPanel() = default;

// Draws once through OnTabClick before the buttons and the event are connected. The 3 overwrites
// whatever an earlier panel left in the static tabType.
void HeroPanel::OnCreate() {
    OnTabClick(3);
    UICommonMethod::SetUiEventListenerClick(close.Get(),
                                            [this](Engine::SceneObject* go) { OnCloseClick(go); });
    UICommonMethod::SetUiEventListenerClick(OperationBtn.Get(),
                                            [this](Engine::SceneObject* go) { OnOperationClick(go); });
    UIEM::instance().AddEvent(UIEventEnum::OpenHeroPanel, this, &HeroPanel::Refresh);
}

void HeroPanel::OnEnable() {
    Refresh();
}

// Must name the same event, object and method as the AddEvent in OnCreate, or the event would keep
// a callback to a destroyed panel.
void HeroPanel::OnDestroy() {
    UIEM::instance().RemoveEvent(UIEventEnum::OpenHeroPanel, this, &HeroPanel::Refresh);
}

// The tab only changes the title: type 1 takes the first text and any other value the second, so
// the 3 from OnCreate gives 303800001. Each call also redraws the hero.
void HeroPanel::OnTabClick(int type) {
    tabType = type;
    UICommonMethod::SetLabel(titleLab.Get(), GameHelpers::Language(type == 1 ? 303800000 : 303800001));
    Refresh();
}

// Returns to the default choice: the active hero, or the one from GetMinInActiveHero when none is
// active. If both are null, OnHeroItemClick returns at once and the earlier content stays. A
// display window left open is hidden as well.
void HeroPanel::Refresh() {
    if (HeroDisplayWindow* window = m_herowindow.Get())
        window->sceneObject()->set_active(false);
    HeroManager& heroes = HeroManager::instance();
    const HeroData* current = heroes.GetCurrentActiveHero();
    if (!current)
        current = heroes.GetMinInActiveHero();
    OnHeroItemClick(current);
    UICommonMethod::SetActive(m_nextHeroReminder.Get(), isCheckLevelUp());
}

void HeroPanel::OnHeroItemClick(const HeroData* data) {
    if (!data)
        return;
    // Copied first: the manager's list may be re-sorted under the pointer.
    const HeroData hero = *data;
    // Loads a model only when the body differs from the last one requested, so refreshing the same
    // hero keeps its model. The id is stored before the load ends, which keeps a second refresh
    // from starting the same load again.
    if (hero.BodyId() != m_lastBodyId) {
        m_lastBodyId = hero.BodyId();
        m_uiModel->figureName = hero.Name();
        Engine::Ref<HeroPanel> self(this);
        // The panel may be destroyed before the callback runs, so it is held by Ref and looked up
        // again there.
        m_uiModel->Create(m_lastBodyId, modelPos.Get(), [self](bool complete, Engine::SceneObject* obj) {
            if (HeroPanel* panel = self.Get())
                panel->OnModelCreate(complete, obj);
        });
    }
    SetHeroInfo(hero);
    curData = hero;
    m_hasCurrent = true;
    curState = hero.state;
    // Switched off first and on again just for OutOfCombat, so moving to a hero in another state
    // clears it.
    UICommonMethod::SetActive(OperationReminder.Get(), false);
    UICommonMethod::SetLabel(OperationName.Get(), GameHelpers::Language(OperationText(curState)));
    if (curState == HeroState::OutOfCombat)
        UICommonMethod::SetActive(OperationReminder.Get(), true);
    UICommonMethod::SetLabel(heroIntro.Get(), hero.Intro());
    // True when the table has a row for the id after this hero's. With such a row the button shows
    // unless the hero is Inactive; without one the hint text shows instead.
    const bool hasNext = HeroDefManagerInstance::instance().GetDataByID(StepUp(hero.ConfigId())) != nullptr;
    UICommonMethod::SetActive(m_nextHeroBtn.Get(), hasNext && curState != HeroState::Inactive);
    UICommonMethod::SetActive(hintText.Get(), !hasNext);
}

// Works from its argument alone and leaves curData untouched. Power and level are numbers and need
// to_string; the other figures are appended as they come.
void HeroPanel::SetHeroInfo(const HeroData& data) {
    UICommonMethod::SetLabel(nameSpr.Get(), data.Name());
    // Each figure with its word: the bare numbers read as nothing.
    UICommonMethod::SetLabel(ZhanDouLi.Get(),
                             GameHelpers::Language(1011123) + std::to_string(data.ShowPower()));
    UICommonMethod::SetLabel(levelLab.Get(), GameHelpers::Language(1011170) + std::to_string(data.Level()));
    UICommonMethod::SetLabel(hpLab.Get(), GameHelpers::Language(1011680) + data.Hp());
    UICommonMethod::SetLabel(attackLab.Get(), GameHelpers::Language(1011678) + data.Attack());
    UICommonMethod::SetLabel(phyDefenseLab.Get(), GameHelpers::Language(1011679) + data.PhyDefense());
    UICommonMethod::SetLabel(magicDefenseLab.Get(), GameHelpers::Language(1011682) + data.MagicDefense());
    // A hero without a weapon or armour row shows that cell empty rather than a missing item.
    const auto dress = [](Prop* cell, std::int32_t item) {
        if (!cell)
            return;
        // Zero or less counts as no item. A hero without a def passes 0 for both cells, so they
        // are cleared and don't keep the previous hero's gear.
        if (item > 0) {
            cell->Set(PropData(item, 1, false));
            cell->HideNumber();  // worn gear, not a stack
        } else
            cell->ClearData();
    };
    dress(item1.Get(), data.def ? data.def->m_weapon : 0);
    dress(item2.Get(), data.def ? data.def->m_armo : 0);
}

// Swaps in a newly created model. The old one is destroyed before the new one is placed; if the
// same object comes back it is kept, and a null result leaves the old model standing.
void HeroPanel::OnModelCreate(bool, Engine::SceneObject* obj) {
    if (!obj)
        return;
    if (Engine::SceneObject* old = model.Get(); old && old != obj)
        Engine::DestroyNow(old);
    model = obj;
    HeroDisplayWindow::PlaceModel(obj);
}

// Sends the action for the stored hero, numbered as the state's value plus one. Depending on
// state, id and price it first asks for confirmation or sends directly.
void HeroPanel::OnOperationClick(Engine::SceneObject*) {
    if (!m_hasCurrent)
        return;
    HeroManager& heroes = HeroManager::instance();
    const std::int32_t id = curData.ConfigId();
    const HeroState state = curState;
    const std::int32_t code = static_cast<std::int32_t>(state) + 1;
    // With a price of 1 or more both states ask first; at 0 they fall through to the direct send
    // at the end.
    if ((state == HeroState::OutOfCombat || state == HeroState::Dead) && heroes.ReviveCost() >= 1) {
        UICommonHint* hint =
            UIManager::instance().OpenUI<UICommonHint>(ePanelShowStyle::Nomal, EUICameraType::Normal);
        if (!hint)
            return;
        Engine::Ref<HeroPanel> self(this);
        hint->SetHint(
            HintType::Both | HintType::Text,
            Format(GameHelpers::Language(303801002), heroes.ReviveCost(), curData.Name()),
            GameHelpers::Language(70002), [] { CloseHint(); }, GameHelpers::Language(70001),
            [self] {
                // CheckBuy closes the hint itself, so only the branch without a panel has to do it
                // here.
                if (HeroPanel* panel = self.Get())
                    panel->CheckBuy();
                else
                    CloseHint();
            });
        return;
    }
    // These two ids show their m_cost for confirmation first. The id and code are captured by
    // value, so the request stays tied to the hero shown when the button was pressed, even if the
    // panel changes or closes meanwhile.
    if ((id == 207 || id == 208) && state == HeroState::Inactive) {
        UICommonHint* hint =
            UIManager::instance().OpenUI<UICommonHint>(ePanelShowStyle::Nomal, EUICameraType::Normal);
        if (!hint)
            return;
        const std::int32_t cost = curData.def ? curData.def->m_cost : 0;
        hint->SetHint(
            HintType::Both | HintType::Text, Format(GameHelpers::Language(8808002), cost, curData.Name()),
            GameHelpers::Language(70002), [] { CloseHint(); }, GameHelpers::Language(70001),
            [id, code] {
                CloseHint();
                HeroManager::SendHeroActionMsg(id, code);
            });
        return;
    }
    // The window stays open after an Inactive hero's action and closes after the others.
    HeroManager::SendHeroActionMsg(id, code);
    if (state != HeroState::Inactive)
        CloseHero();
}

// Runs when the paid hint is confirmed. Hero, state and price are read again here, so it acts on
// what the panel holds at that moment. Gold equal to the price is enough: at price 50, 50 gold
// sends the action, while 49 shows the no-gold notice and sends nothing.
void HeroPanel::CheckBuy() {
    CloseHint();
    if (!m_hasCurrent)
        return;
    const std::int32_t price = HeroManager::instance().ReviveCost();
    if (GameHelpers::playerData().m_gold < price) {
        UIHelper::ShowNoGold();
        return;
    }
    HeroManager::SendHeroActionMsg(curData.ConfigId(), static_cast<std::int32_t>(curState) + 1);
    TrackEM::instance().OnEvent(TrackEventEnum::AssetChange, GameHelpers::Language(1011522), std::int32_t{1},
                                static_cast<float>(price), AssetType::Gold);
}

void HeroPanel::OnCloseClick(Engine::SceneObject*) {
    ForecastDataMgr::instance().set_IsFromForecast(false);
    CloseHero();
}

// Decides the next-hero reminder. With an active hero the candidate is the Master hero one
// ConfigId higher, so 203 looks at 204; with none it is the hero Refresh would fall back to. No
// candidate means no reminder.
bool HeroPanel::isCheckLevelUp() {
    HeroManager& heroes = HeroManager::instance();
    const HeroData* candidate = nullptr;
    if (const HeroData* active = heroes.GetCurrentActiveHero())
        candidate = heroes.GetHeroData(eHeroType::Master, active->ConfigId() + 1);
    else
        candidate = heroes.GetMinInActiveHero();
    return candidate && candidate->CanActivite();
}

// Needs a hero already stored by OnHeroItemClick. The window gets the current hero's own ConfigId
// and is filled before it is made visible.
void HeroPanel::ShowNextHero() {
    HeroDisplayWindow* window = m_herowindow.Get();
    if (!window || !m_hasCurrent)
        return;
    window->DisplayHero(curData.ConfigId());
    window->sceneObject()->set_active(true);
}

// Does nothing while Hero_Fun is locked. The strongest hero is looked up once and passed to each
// item; empty Refs are skipped.
void HeroPanel::CheckReminders() {
    if (!UnlockFunctionManager::IsUnlockByFunctionType(Function_Type::Hero_Fun, false))
        return;
    const HeroData* strongest = HeroManager::instance().MaxStrongHero();
    for (const Engine::Ref<HeroItem>& ref : items)
        if (HeroItem* item = ref.Get())
            item->CheckReminder(strongest);
}
