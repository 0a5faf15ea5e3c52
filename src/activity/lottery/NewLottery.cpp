/*
 * Switches a window between a draw page, a warehouse and a credit shop through one routine that
 * hides all three and then shows the chosen page with its tab and label. Clicks arrive through
 * toggle handlers that are bound once, and enabling the window goes to the draw page. The draw
 * page and warehouse show at once, while the credit shop is first requested and appears when
 * CreditLotteryUpdate arrives. Two red dots switch the reminder objects and pass their changes on
 * as LotteryRed events.
 */
#include "activity/lottery/NewLottery.h"

#include "activity/lottery/LotteryManager.h"
#include "activity/lottery/LotteryPanel.h"
#include "activity/lottery/UINewLottery.h"
#include "activity/lottery/ZRedDotLotteryReminders.h"
#include "core/Hooks.h"
#include "helpers/GameHelpers.h"
#include "helpers/UICommonMethod.h"
#include "items/tips/TipsHooks.h"
#include "items/windows/InventoryPanel.h"
#include "platform/SceneObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/Toggle.h"
#include "shop/CreditShopPanel.h"
#include "shop/MallManager.h"
#include "shop/ShopHooks.h"
#include "shop/UIMallControl.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "ui/reddot/ZRedDotMgr.h"
#include "ui/reddot/ZRedDotSingleQuery.h"

// Only close is registered as a method, because BindTabs attaches the tab clicks in code.
const Engine::ClassInfo<NewLottery> NewLottery::s_class =
    Engine::ClassInfo<NewLottery>("NewLottery")
        .Field("m_lotteryTab", &NewLottery::m_lotteryTab)
        .Field("m_lotteryLabel", &NewLottery::m_lotteryLabel)
        .Field("m_inventoryTab", &NewLottery::m_inventoryTab)
        .Field("m_inventoryLabel", &NewLottery::m_inventoryLabel)
        .Field("m_inventoryreminder", &NewLottery::m_inventoryreminder)
        .Field("m_keyreminder", &NewLottery::m_keyreminder)
        .Field("m_CreditShopTab", &NewLottery::m_CreditShopTab)
        .Field("m_CreditShopLabel", &NewLottery::m_CreditShopLabel)
        .Field("m_inventory", &NewLottery::m_inventory)
        .Field("m_lottery", &NewLottery::m_lottery)
        .Field("m_CreditShopPanel", &NewLottery::m_CreditShopPanel)
        .Method("close", &NewLottery::close);

// Fills two hooks: one raises the static flag that OnCreditLotteryUpdate lowers, the other opens
// the window.
ORRIN_REGISTER {
    TipsHooks::AskCreditShopTab().Set([] { NewLottery::IsCreditShopPanel = true; });
    ShopHooks::OpenCreditLottery().Set(
        [] { UIManager::instance().OpenUI<UINewLottery>(ePanelShowStyle::Nomal, EUICameraType::Normal); });
}

namespace {

using UICommon::UICommonMethod;

// A null page is ignored, so callers can pass a panel reference that is not set.
void ShowPage(Engine::Component* page, bool shown) {
    if (page)
        UICommonMethod::SetActive(page->sceneObject(), shown);
}

}  // namespace

void NewLottery::OnCreate() {
    UIEM::instance().AddEvent(UIEventEnum::CreditLotteryUpdate, this, &NewLottery::OnCreditLotteryUpdate);
}

void NewLottery::OnStart() {
    BindTabs();
    Engine::Ref<NewLottery> self(this);
    // Builds a dot's callback from a pointer to member, so both dots share one body and the
    // reminder object is looked up at call time. The callback holds a Ref instead of a raw this
    // and does nothing when the Ref yields null.
    const auto reminder = [self](Engine::Ref<Engine::SceneObject> NewLottery::*dot) {
        return [self, dot](bool show) {
            if (NewLottery* n = self.Get()) {
                UICommonMethod::SetActive((n->*dot).Get(), show);
                // Raised for showing and hiding alike, and after the switch, so listeners find the
                // reminder in its new state.
                UIEM::instance().OnEvent(UIEventEnum::LotteryRed);
            }
        };
    };
    auto& dots = RedDot::ZRedDotMgr::instance();
    auto warehouse = std::make_shared<RedDot::ZRedDotLotteryCangKu>();
    // The key and the callback are set before InitRedDot receives the query, so it is complete
    // when handed over.
    warehouse->mEdot = RedDot::ZRedDotEnum::LotteryCangKu;
    warehouse->ShowHideDot = reminder(&NewLottery::m_inventoryreminder);
    dots.InitRedDot(warehouse, this);
    auto keys = std::make_shared<RedDot::ZRedDotLotteryKeyReminder>();
    keys->mEdot = RedDot::ZRedDotEnum::LotteryKeyReminder;
    keys->ShowHideDot = reminder(&NewLottery::m_keyreminder);
    dots.InitRedDot(keys, this);
}

// Called from both OnStart and OnEnable; whichever runs first does the work. Without the flag a
// further enable would add a second handler, and one click on the warehouse tab would send its
// request twice.
void NewLottery::BindTabs() {
    if (m_bound)
        return;
    m_bound = true;
    Engine::Ref<NewLottery> self(this);
    const auto bind = [&self](Engine::UI::Toggle* tab, void (NewLottery::*click)()) {
        if (!tab)
            return;
        tab->AddOnChange([self, click](bool on) {
            // Only the click that switches a tab on picks it; the others are this controller's own.
            NewLottery* n = self.Get();
            if (n && on && Engine::UI::Toggle::current())
                (n->*click)();
        });
    };
    bind(m_lotteryTab.Get(), &NewLottery::OnClickLottery);
    bind(m_inventoryTab.Get(), &NewLottery::OnClickInventory);
    bind(m_CreditShopTab.Get(), &NewLottery::OnClickCreditShop);
    // Gives the credit shop's button the same effect as a click on the draw tab.
    if (CreditShopPanel* shop = m_CreditShopPanel.Get())
        shop->SetGetCreditBtnClick([self] {
            if (NewLottery* n = self.Get())
                n->OnClickLottery();
        });
}

// Enabling starts on the draw page again, whatever tab was selected before. Binding comes first in
// case this runs ahead of OnStart.
void NewLottery::OnEnable() {
    BindTabs();
    OnClickLottery();
}

void NewLottery::OnDestroy() {
    UIEM::instance().RemoveEvent(UIEventEnum::CreditLotteryUpdate, this, &NewLottery::OnCreditLotteryUpdate);
}

// Leaves no page shown and no tab or label lit, the blank state from which Select turns on one of
// each.
void NewLottery::ClearTabs() {
    ShowPage(m_lottery.Get(), false);
    ShowPage(m_inventory.Get(), false);
    ShowPage(m_CreditShopPanel.Get(), false);
    // Switching a tab off here cannot pick a page, since the bound handler ignores changes to off.
    for (Engine::UI::Toggle* tab : {m_lotteryTab.Get(), m_inventoryTab.Get(), m_CreditShopTab.Get()})
        if (tab)
            tab->Set(false, false);
    const Engine::Color dark = GameHelpers::instance().LeftDarkColor;
    for (Engine::UI::Label* label : {m_lotteryLabel.Get(), m_inventoryLabel.Get(), m_CreditShopLabel.Get()})
        if (label)
            label->set_color(dark);
}

// Clearing has to come first, or it would hide the page just shown. Page, toggle and label are
// checked separately, so one unset reference does not stop the other two.
void NewLottery::Select(Tab tab) {
    ClearTabs();
    m_selected = tab;
    // The casts give the different panel types one common type, as the conditional operator needs.
    // The last branch stands for CreditShop, so a new Tab value would land there until it gets a
    // branch of its own, here and in the two choices below.
    Engine::Component* page = tab == Tab::Lottery ? static_cast<Engine::Component*>(m_lottery.Get())
                              : tab == Tab::Inventory
                                  ? static_cast<Engine::Component*>(m_inventory.Get())
                                  : static_cast<Engine::Component*>(m_CreditShopPanel.Get());
    Engine::UI::Toggle* toggle = tab == Tab::Lottery     ? m_lotteryTab.Get()
                                 : tab == Tab::Inventory ? m_inventoryTab.Get()
                                                         : m_CreditShopTab.Get();
    Engine::UI::Label* label = tab == Tab::Lottery     ? m_lotteryLabel.Get()
                               : tab == Tab::Inventory ? m_inventoryLabel.Get()
                                                       : m_CreditShopLabel.Get();
    ShowPage(page, true);
    if (toggle)
        toggle->Set(true, false);
    if (label)
        label->set_color(GameHelpers::instance().LeftBrightColor);
}

void NewLottery::OnClickLottery() {
    Select(Tab::Lottery);
}

// Requests the warehouse contents on each click and shows the page without waiting for the answer.
void NewLottery::OnClickInventory() {
    LotteryManager::instance().SendInventoryInfoReq();
    Select(Tab::Inventory);
}

// Until the first answer, a click only sends the request and leaves m_selected and the visible
// page alone; OnCreditLotteryUpdate makes the switch. After that, clicks switch directly.
void NewLottery::OnClickCreditShop() {
    if (isGettedShop) {
        Select(Tab::CreditShop);
        return;
    }
    // Set before the request goes out, so the selection is in place when the answer comes.
    UIMallControl::m_currentSelect = MallType::Credit;
    MallManager::SendGetShop(kCreditShop);
}

// Moves to the credit shop from whichever page is open when the event arrives, and lets later
// clicks skip the request.
void NewLottery::OnCreditLotteryUpdate() {
    isGettedShop = true;
    IsCreditShopPanel = false;
    Select(Tab::CreditShop);
}

void NewLottery::close() {
    UIManager::instance().CloseUIPopState<UINewLottery>(ePanelShowStyle::Nomal);
}
