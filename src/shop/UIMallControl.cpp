/*
 * Keeps the mall's tabs, money blocks and goods page in step with one mall type. Mall_Open runs
 * Open, which requests goods, decides which tabs show and presses one; the pressed tab's type then
 * arrives through Mall_SeleteButtonClick and runs Ref, which fills the page. Both hand the type to
 * MallManager, whose m_MallType InitData reads to choose the money block, so the type has to be
 * set before InitData runs. While IsInReview holds, both replace the requested type with Gold.
 */
#include "shop/UIMallControl.h"

#include <string>

#include "core/Hooks.h"
#include "core/audio/AudioManager.h"
#include "helpers/GameHelpers.h"
#include "helpers/UICommonMethod.h"
#include "helpers/UIHelper.h"
#include "login/StoreReviewMgr.h"
#include "pay/UIVipPrepaid.h"
#include "platform/SceneObject.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Toggle.h"
#include "shop/MallManager.h"
#include "shop/MallTabButtons.h"
#include "shop/ShopHooks.h"
#include "shop/UIMall.h"
#include "shop/UIMallNode.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "world/player/PlayerData.h"

using UICommon::UICommonMethod;

// Every caller gets a reference to the same hook, built on the first call, so a handler set
// elsewhere is the one CZBtnClick runs.
Hooks::Hook<void()>& ShopHooks::OpenCreditLottery() {
    static Hooks::Hook<void()> hook;
    return hook;
}

// The names are plain strings: renaming a member in C++ does not change the name it is registered
// under, odd spellings such as m_btnLebel included.
const Engine::ClassInfo<UIMallControl> UIMallControl::s_class =
    Engine::ClassInfo<UIMallControl>("UIMallControl")
        .Field("m_day", &UIMallControl::m_day)
        .Field("m_gold", &UIMallControl::m_gold)
        .Field("m_other", &UIMallControl::m_other)
        .Field("m_dayButton", &UIMallControl::m_dayButton)
        .Field("m_goldButton", &UIMallControl::m_goldButton)
        .Field("m_pointButton", &UIMallControl::m_pointButton)
        .Field("m_drugButton", &UIMallControl::m_drugButton)
        .Field("m_gemsButton", &UIMallControl::m_gemsButton)
        .Field("m_creditButton", &UIMallControl::m_creditButton)
        .Field("m_creditGO", &UIMallControl::m_creditGO)
        .Field("m_creditNum", &UIMallControl::m_creditNum)
        .Field("m_goldGO", &UIMallControl::m_goldGO)
        .Field("m_goldNum", &UIMallControl::m_goldNum)
        .Field("m_bindGoldGO", &UIMallControl::m_bindGoldGO)
        .Field("m_bindGoldNum", &UIMallControl::m_bindGoldNum)
        .Field("m_bindCoinGO", &UIMallControl::m_bindCoinGO)
        .Field("m_bindCoinNum", &UIMallControl::m_bindCoinNum)
        .Field("m_buyPanel", &UIMallControl::m_buyPanel)
        .Field("m_btnLebel", &UIMallControl::m_btnLebel)
        .Field("m_grid", &UIMallControl::m_grid)
        .Field("m_NodeScrollview", &UIMallControl::m_NodeScrollview)
        .Method("CZBtnClick", &UIMallControl::CZBtnClick)
        .Method("Close", &UIMallControl::Close);

namespace {

bool HasRows(const std::optional<MallManager::MallList>& list) {
    return list && !list->empty();
}

void ShowIf(Engine::Component* button, bool shown) {
    if (button)
        UICommonMethod::SetActive(button->sceneObject(), shown, true);
}

bool ActiveObject(const Engine::Component* button) {
    return button && button->sceneObject() && button->sceneObject()->active();
}

// A dynamic_cast of a null pointer gives null, so a missing tab and a component that is not a
// MallTabButton are both ignored.
void Press(Engine::Component* button) {
    if (auto* tab = dynamic_cast<MallTabButton*>(button))
        tab->Click();
}

void PreSelect(Engine::Component* button, bool on) {
    if (!button)
        return;
    if (auto* toggle = button->sceneObject()->GetComponent<Engine::UI::Toggle>())
        toggle->set_value(on);
}

}  // namespace

void UIMallControl::OnCreate() {
    if (Engine::UI::Grid* grid = m_grid.Get())
        grid->set_hideInactive(true);
    // An empty map is what marks the first Open, the one that asks for every shop.
    m_isInitData.clear();
    UIEventManager& hub = UIEM::instance();
    hub.AddEvent<MallType>(UIEventEnum::Mall_Open, this, nullptr, [this](MallType type) { Open(type); });
    hub.AddEvent<std::int32_t>(UIEventEnum::Mall_SeleteButtonClick, this, nullptr,
                               [this](std::int32_t type) { Ref(type); });
    // The event's PlayerData is ignored; InitData reads the player through GameHelpers, so the
    // same method serves the first fill and later changes.
    hub.AddEvent<PlayerData*>(UIEventEnum::MainPlayerMoneyChange, this, nullptr,
                              [this](PlayerData*) { InitData(); });
    // Lets OnDestroy remove handlers only when they were added.
    m_subscribed = true;
    InitData();
    if (Engine::UI::ScrollView* view = m_NodeScrollview.Get())
        view->ResetPosition();
}

void UIMallControl::OnEnable() {
    // The remembered tab is static and outlives the window, so without this reset a new window
    // would start from the last one's choice.
    m_currentSelect = MallType::Gold;
}

void UIMallControl::OnDestroy() {
    // The event manager may already be gone at shutdown; calling instance() is avoided then.
    if (m_subscribed && UIEM::HasInstance()) {
        UIEventManager& hub = UIEM::instance();
        hub.RemoveEvent<MallType>(UIEventEnum::Mall_Open, this, nullptr);
        hub.RemoveEvent<std::int32_t>(UIEventEnum::Mall_SeleteButtonClick, this, nullptr);
        hub.RemoveEvent<PlayerData*>(UIEventEnum::MainPlayerMoneyChange, this, nullptr);
    }
    m_isInitData.clear();
}

// Works in a fixed order: request goods, set the manager's type, show or hide tabs, pick one and
// press it. Tabs are judged by the lists held at this moment, since the replies to requests sent
// here have yet to arrive.
void UIMallControl::Open(MallType type) {
    if (StoreReviewMgr::IsInReview)
        type = MallType::Gold;
    MallManager& mall = MallManager::instance();
    if (m_isInitData.empty()) {
        // The tabs shown are the kinds that have goods, and a tab's tap asks for nothing: the
        // window's first open asks for every shop, so that a road which opened it without asking (a
        // revenge with no token, the flying shoes' offer, the map) shows each kind's goods under its
        // tab. The answer covers the type opened.
        for (MallType asked : {MallType::Day, MallType::Gold, MallType::Drug, MallType::Gems, MallType::Point,
                               MallType::Credit})
            m_isInitData[asked] = true;
        // One request with None stands for all six kinds marked above, so opening any of them
        // later sends nothing more.
        MallManager::SendGetShop(static_cast<std::int32_t>(MallType::None));
    } else if (!m_isInitData[type]) {
        // operator[] adds a missing type as false, so a type outside the six marked above is asked
        // for once and then remembered.
        m_isInitData[type] = true;
        MallManager::SendGetShop(static_cast<std::int32_t>(type));
    }
    mall.SetOpenMallType(type);

    // A tab is found by the goods it shows (the type its tap raises), never by its field's name:
    // the tab classes' names and the types they raise differ.
    MallTabButton* const tabs[] = {m_dayButton.Get(),  m_goldButton.Get(), m_pointButton.Get(),
                                   m_drugButton.Get(), m_gemsButton.Get(), m_creditButton.Get()};
    // Returns null when no bound tab raises the type; ShowIf, ActiveObject, PreSelect and Press
    // all accept that.
    const auto tabOf = [&tabs](MallType shows) -> MallTabButton* {
        for (MallTabButton* tab : tabs)
            if (tab && tab->Raises() == shows)
                return tab;
        return nullptr;
    };

    // Each goods tab shows while its kind has goods; the fallback is the first kind that has.
    ShowIf(tabOf(MallType::Day), false);
    ShowIf(tabOf(MallType::Credit), false);
    // Credit doubles as the "nothing found yet" mark, which is why the loop leaves it out. If no
    // kind has goods, it remains the fallback.
    MallType fallback = MallType::Credit;
    // The order of this list is the order of preference. With Day and Gold empty but Gems and Drug
    // stocked, Gems sets the fallback and Drug no longer matches the Credit test, so Gems stays.
    for (MallType kind : {MallType::Day, MallType::Gold, MallType::Gems, MallType::Drug, MallType::Point}) {
        const bool has = HasRows(mall.GetMallItem(kind));
        if (kind != MallType::Day)
            ShowIf(tabOf(kind), has);
        if (has && fallback == MallType::Credit)
            fallback = kind;
    }
    const auto fallbackTab = [&](MallType c) -> MallTabButton* {
        MallTabButton* tab = tabOf(c);
        return c == MallType::Day && !ActiveObject(tab) ? nullptr : tab;
    };

    MallTabButton* pressed = nullptr;
    switch (type) {
        case MallType::Day:
            pressed = ActiveObject(tabOf(MallType::Day)) ? tabOf(MallType::Day) : fallbackTab(fallback);
            break;
        case MallType::Gold:
        case MallType::Drug:
        case MallType::Gems:
        case MallType::Point:
        case MallType::Credit:
            // No check for goods here: a kind asked for by name is pressed even when its tab was
            // hidden above, as Credit's is.
            pressed = tabOf(type);
            break;
        default:
            pressed = fallbackTab(fallback);
            break;
    }
    // The tab drawn chosen is the one whose goods show; a hidden tab's toggle is out of its group's
    // reach, so each is set on its own.
    for (MallTabButton* tab : tabs)
        if (tab && tab != pressed)
            PreSelect(tab, false);
    PreSelect(pressed, true);
    // Comes after the toggles are set, so the chosen tab is already marked when its click is
    // handled.
    Press(pressed);
    // Closes the purchase panel, which could otherwise still show goods of the tab just left.
    UICommonMethod::SetActive(m_buyPanel.Get(), false, true);
}

// Switches the page to the tapped type. Day goods use their own page, while the five other kinds
// share m_gold, so each branch turns one page on and the other off.
void UIMallControl::Ref(std::int32_t i) {
    if (StoreReviewMgr::IsInReview)
        i = static_cast<std::int32_t>(MallType::Gold);
    MallManager& mall = MallManager::instance();
    const MallType type = static_cast<MallType>(i);
    mall.SetOpenMallType(type);
    // Has to follow SetOpenMallType, because the money block is chosen from the manager's type and
    // not from an argument.
    InitData();
    switch (type) {
        case MallType::Gold:
        case MallType::Drug:
        case MallType::Gems:
        case MallType::Point:
        case MallType::Credit: {
            if (m_day)
                UICommonMethod::SetActive(m_day->sceneObject(), false, true);
            if (m_gold)
                UICommonMethod::SetActive(m_gold->sceneObject(), true, true);
            UICommonMethod::SetActive(m_other.Get(), true, true);
            // value_or returns a copy, so the filter below drops rows from this page alone and
            // leaves the manager's list whole. A kind with no list yet gives an empty page, which
            // clears the cells of the previous tab.
            MallManager::MallList list = mall.GetMallItem(type).value_or(MallManager::MallList{});
            const PlayerData& player = GameHelpers::playerData();
            const std::int32_t career = player.m_info.m_career;
            const std::int32_t sex = player.m_info.m_sex;
            // Removes goods that do not suit the player's career and sex; Day goods below are
            // passed on unfiltered.
            std::erase_if(list, [career, sex](const std::shared_ptr<MallData>& row) {
                return !row->ForPlayer(career, sex);
            });
            if (UIGoldNode* page = m_gold.Get())
                page->SetList(list);
            break;
        }
        case MallType::Day: {
            if (m_day)
                UICommonMethod::SetActive(m_day->sceneObject(), true, true);
            if (m_gold)
                UICommonMethod::SetActive(m_gold->sceneObject(), false, true);
            UICommonMethod::SetActive(m_other.Get(), false, true);
            if (DayNode* page = m_day.Get())
                page->SetMallData(mall.GetMallItem(MallType::Day).value_or(MallManager::MallList{}));
            break;
        }
        default:
            break;
    }
}

// Redraws the money blocks and the button text for the current type. Credit shows its own figure
// alone; the other kinds show gold, bound gold and bound coin together.
void UIMallControl::InitData() {
    const PlayerData& player = GameHelpers::playerData();
    const MallType type = MallManager::instance().m_MallType;
    if (type == MallType::Credit) {
        UICommonMethod::SetLabel(m_btnLebel.Get(), GameHelpers::Language(1011468));
        UICommonMethod::SetActive(m_creditGO.Get(), true, true);
        UICommonMethod::SetLabel(m_creditNum.Get(), std::to_string(player.m_credit));
        UICommonMethod::SetActive(m_goldGO.Get(), false, true);
        UICommonMethod::SetActive(m_bindGoldGO.Get(), false, true);
        UICommonMethod::SetActive(m_bindCoinGO.Get(), false, true);
        return;
    }
    // Relies on the order of the enum: a type outside Day to Point leaves the blocks and labels as
    // they were. Credit is dealt with above, before this test.
    if (type < MallType::Day || type > MallType::Point)
        return;
    UICommonMethod::SetActive(m_creditGO.Get(), false, true);
    UICommonMethod::SetActive(m_goldGO.Get(), true, true);
    UICommonMethod::SetActive(m_bindGoldGO.Get(), true, true);
    UICommonMethod::SetActive(m_bindCoinGO.Get(), true, true);
    UICommonMethod::SetLabel(m_goldNum.Get(), UIHelper::GetGold(false));
    UICommonMethod::SetLabel(m_bindGoldNum.Get(), UIHelper::GetBindGold(false));
    UICommonMethod::SetLabel(m_bindCoinNum.Get(), UIHelper::GetBindCoin(false));
    UICommonMethod::SetLabel(m_btnLebel.Get(), GameHelpers::Language(100006));
}

void UIMallControl::CZBtnClick() {
    StoreReviewMgr::TR_RV_ClickBuy();
    UIManager& ui = UIManager::instance();
    ui.ClearState();
    // The mall is closed first, so the rest of the method works through managers and locals and
    // touches no member of this component. The type tested below is still available because
    // MallManager holds it.
    ui.CloseUI<UIMall>(ePanelShowStyle::Nomal, EUICameraType::Normal);
    AudioPlayHelper::PlaySFX("SFX_OpenUI");
    if (MallManager::instance().m_MallType == MallType::Credit) {
        ShopHooks::OpenCreditLottery()();
        return;
    }
    if (UIVipPrepaid* vip = ui.OpenUI<UIVipPrepaid>(ePanelShowStyle::Nomal, EUICameraType::Normal))
        vip->ShowVIPPanel(VIPShowType::Prepaid);
}

void UIMallControl::Close() {
    // Pops the UI state as it closes, whereas CZBtnClick clears the state because it leads on to
    // another window.
    UIManager::instance().CloseUIPopState<UIMall>(ePanelShowStyle::Nomal);
}
