/*
 * Runs the shop window, its top bar, its filter tabs and the shell that holds the sell list. The
 * parts mostly talk through events: a loaded UIShop raises ShopItemChange with the current type,
 * ShopTop adapts its widgets to it, and a click in ShopFlate raises ShopFlite with an item type
 * for the sell panel to filter by. UIShopSell instead switches its UIShopWindow to mode 3
 * directly. Both close buttons lead to UIShop::CloseShop(), which relies on the shared UIShopData
 * and GameHelpers flags to decide what to close and what to reopen.
 */
#include "shop/UIShop.h"

#include <string>

#include "core/GameGlobalData.h"
#include "helpers/GameHelpers.h"
#include "helpers/UICommonMethod.h"
#include "helpers/UIHelper.h"
#include "items/windows/UIBag.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Toggle.h"
#include "shop/UIResolveShop.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "world/combat/CombatHooks.h"
#include "world/player/PlayerData.h"

const Engine::ClassInfo<UIShop> UIShop::s_class = Engine::ClassInfo<UIShop>("UIShop");
// OpenSellList is registered by name as well as the fields, so it can be reached without a C++
// caller.
const Engine::ClassInfo<ShopTop> ShopTop::s_class = Engine::ClassInfo<ShopTop>("ShopTop")
                                                        .Field("m_Close", &ShopTop::m_Close)
                                                        .Field("m_coin", &ShopTop::m_coin)
                                                        .Field("m_gold", &ShopTop::m_gold)
                                                        .Field("m_bindgold", &ShopTop::m_bindgold)
                                                        .Field("m_title", &ShopTop::m_title)
                                                        .Field("BindGoldObj", &ShopTop::BindGoldObj)
                                                        .Field("m_sellList", &ShopTop::m_sellList)
                                                        .Method("OpenSellList", &ShopTop::OpenSellList);
const Engine::ClassInfo<ShopFlate> ShopFlate::s_class =
    Engine::ClassInfo<ShopFlate>("ShopFlate")
        .Field("m_allItemBtn", &ShopFlate::m_allItemBtn)
        .Field("m_materialItemBtn", &ShopFlate::m_materialItemBtn)
        .Field("m_propItemBtn", &ShopFlate::m_propItemBtn)
        .Field("m_equipItemBtn", &ShopFlate::m_equipItemBtn)
        .Field("m_all", &ShopFlate::m_all)
        .Field("m_material", &ShopFlate::m_material)
        .Field("m_prop", &ShopFlate::m_prop)
        .Field("m_equip", &ShopFlate::m_equip);
const Engine::ClassInfo<UIShopSell> UIShopSell::s_class = Engine::ClassInfo<UIShopSell>("UIShopSell");
const Engine::ClassInfo<UIShopWindow> UIShopWindow::s_class = Engine::ClassInfo<UIShopWindow>("UIShopWindow");

using UICommon::UICommonMethod;

void UIShop::OnStart() {
    // Loading finishes through a callback, so the window is held by a Ref and checked again before
    // use.
    const Engine::Ref<UIShop> self(this);
    LoadLayout(Name, Name, [self](bool b, Engine::SceneObject* obj) {
        if (UIShop* window = self.Get())
            window->InitMeshOver(b, obj);
    });
}

void UIShop::InitMeshOver(bool success, Engine::SceneObject* obj) {
    (void)obj;
    if (!success)
        return;
    // The type goes out once the layout has loaded, so that the mode of the top bar follows the
    // page that was asked for. Show() does not repeat this event, only the title one.
    UIEM::instance().OnEvent(UIEventEnum::ShopItemChange, UIShopData::m_CurrentType);
    UIEM::instance().OnEvent(UIEventEnum::ShopChangeTitle);
}

void UIShop::Show() {
    UIPanelBase::Show();
    GameHelpers::instance().IsCurrentShop = true;
    UIEM::instance().OnEvent(UIEventEnum::ShopChangeTitle);
}

void UIShop::Hide() {
    UIPanelBase::Hide();
    // Clears the flag that Show() set, then lets listeners know through ShopRecaver.
    GameHelpers::instance().IsCurrentShop = false;
    UIEM::instance().OnEvent(UIEventEnum::ShopRecaver);
}

// Static, so it has no window of its own and picks the one to close from m_CurrentType: 2 means
// the resolve window, anything else UIShop. Set that type before opening either window, or the
// wrong one is closed.
void UIShop::CloseShop() {
    UIManager& ui = UIManager::instance();
    if (UIShopData::m_CurrentType == 2)
        ui.CloseUIPopState<UIResolveShop>(ePanelShowStyle::Nomal);
    else
        ui.CloseUIPopState<UIShop>(ePanelShowStyle::Nomal);
    // Back to NONE so that the next shop opened without an NPC gets the general title in
    // ShopTop::OnEnable().
    UIShopData::m_NpcServericeType = eNpcServicesType::NONE;
    GameHelpers& helpers = GameHelpers::instance();
    helpers.IsOpenBookShop = false;
    if (helpers.IsOpenBagShop) {
        ui.OpenUI<UIBag>(ePanelShowStyle::Nomal, EUICameraType::Normal);
        // Cleared after reopening the bag, so the bag returns once per visit and not after every
        // later close.
        helpers.IsOpenBagShop = false;
    }
}

void ShopTop::OnStart() {
    // These two registrations are undone in OnDestroy(), guarded by m_subscribed so that a bar
    // which was never started removes nothing.
    UIEM::instance().AddEvent(UIEventEnum::MainPlayerMoneyChange, this, &ShopTop::InitData);
    UIEM::instance().AddEvent(UIEventEnum::ShopItemChange, this, &ShopTop::SetShowData);
    m_subscribed = true;
    const Engine::Ref<ShopTop> self(this);
    UICommonMethod::SetUiEventListenerClick(m_Close.Get(), [self](Engine::SceneObject*) {
        if (ShopTop* top = self.Get())
            top->CloseCallBack();
    });
    // Paints the first values at once, since the event only comes with the next change of money.
    // Null is fine because the argument is ignored.
    InitData(nullptr);
}

void ShopTop::OnDestroy() {
    if (!m_subscribed)
        return;
    m_subscribed = false;
    UIEM::instance().RemoveEvent(UIEventEnum::MainPlayerMoneyChange, this, &ShopTop::InitData);
    UIEM::instance().RemoveEvent(UIEventEnum::ShopItemChange, this, &ShopTop::SetShowData);
}

// Picks the title from the NPC service that opened the shop, so m_NpcServericeType must be set
// before this bar is enabled.
void ShopTop::OnEnable() {
    std::int32_t title = 0;
    switch (UIShopData::m_NpcServericeType) {
        case eNpcServicesType::NONE:
            title = 303201001;
            break;
        case eNpcServicesType::Npc_Drug:
            title = 303201002;
            break;
        case eNpcServicesType::Npc_Equip:
            title = 303201003;
            break;
        case eNpcServicesType::Npc_Weapon:
            title = 303201004;
            break;
        default:
            return;  // the title the label had before stays
    }
    UICommonMethod::SetLabel(m_title.Get(), GameHelpers::Language(title));
}

void ShopTop::InitData(PlayerData* player) {
    (void)player;  // the values come from the global player data
    UICommonMethod::SetLabel(m_coin.Get(), UIHelper::GetBindCoin(false));
    UICommonMethod::SetLabel(m_gold.Get(), UIHelper::GetGold(false));
    UICommonMethod::SetLabel(m_bindgold.Get(), UIHelper::GetBindGold(false));
}

// Mode 1 shows the bound gold and hides m_sellList, mode 2 hides both, and mode 3 hides the bound
// gold and shows m_sellList. Any other value, such as 0 or 4, changes nothing.
void ShopTop::SetShowData(std::uint8_t mode) {
    if (mode == 1)
        UICommonMethod::SetActive(BindGoldObj.Get(), true);
    else if (mode == 2 || mode == 3)
        UICommonMethod::SetActive(BindGoldObj.Get(), false);
    if (mode >= 1 && mode <= 3)
        UICommonMethod::SetActive(m_sellList.Get(), mode == 3);
}

void ShopTop::OpenSellList() {
    UIManager::instance().OpenUI<UIShopSell>(ePanelShowStyle::Nomal, EUICameraType::Normal);
}

void UIShopSell::OnStart() {
    // Captures nothing and works only on the loaded object, so it does not depend on the window
    // still being there.
    LoadLayout(Name, Name, [](bool success, Engine::SceneObject* obj) {
        if (!success || !obj)
            return;
        if (UIShopWindow* shell = obj->GetComponentInChildren<UIShopWindow>(true))
            shell->SetShowData(3);
    });
}

void ShopTop::CloseCallBack() {
    UIShop::CloseShop();
}

// Ties each toggle to its icon, its on and off sprite names and its item type. The table is
// rebuilt on each call and holds raw pointers that may be null, so use it at once and do not store
// it.
std::array<ShopFlate::Tab, 4> ShopFlate::Tabs() const {
    return {
        {{m_allItemBtn.Get(), m_all.Get(), STRING_All, STRING_All1, eItemType::ALL_ITEM},
         {m_equipItemBtn.Get(), m_equip.Get(), STRING_Equip, STRING_Equip1, eItemType::EQUIP_ITEM},
         {m_propItemBtn.Get(), m_prop.Get(), STRING_Prop, STRING_Prop1, eItemType::GEM_ITEM},
         {m_materialItemBtn.Get(), m_material.Get(), STRING_Mater, STRING_Mater1, eItemType::EXPEND_ITEM}}};
}

void ShopFlate::OnStart() {
    const Engine::Ref<ShopFlate> self(this);
    for (const Tab& tab : Tabs()) {
        if (!tab.toggle)
            continue;
        // The handler keeps a Ref instead of the table's raw pointer, which might no longer be
        // valid when the click comes.
        Engine::Ref<Engine::UI::Toggle> toggle(tab.toggle);
        UICommonMethod::SetUiEventListenerClick(tab.toggle->sceneObject(),
                                                [self, toggle](Engine::SceneObject*) {
                                                    if (ShopFlate* flate = self.Get())
                                                        flate->TabClick(toggle.Get());
                                                });
    }
}

// Lights the "all" tab without raising ShopFlite. This agrees with the sell panel, which loads
// ALL_ITEM when it is enabled.
void ShopFlate::OnEnable() {
    SetToggleLabel(m_allItemBtn.Get());
}

// Turns every tab off before lighting one, so at most one is lit; a null tab leaves them all off.
void ShopFlate::SetToggleLabel(Engine::UI::Toggle* tab) {
    const auto tabs = Tabs();
    for (const Tab& t : tabs) {
        if (t.toggle)
            t.toggle->Set(false, false);
        if (t.icon)
            t.icon->set_spriteName(t.off);
    }
    if (!tab)
        return;
    // Matches by object name, so the four tabs need different names: with two alike, the first in
    // the table would light up.
    for (const Tab& t : tabs)
        if (t.toggle && t.toggle->sceneObject()->name() == tab->sceneObject()->name()) {
            t.toggle->Set(true, false);
            if (t.icon)
                t.icon->set_spriteName(t.on);
            return;
        }
}

// Updates the look first and then sends the type. For the equip tab, listeners such as
// UISellPanel::SetShowData() receive EQUIP_ITEM.
void ShopFlate::TabClick(Engine::UI::Toggle* tab) {
    if (!tab)
        return;
    SetToggleLabel(tab);
    for (const Tab& t : Tabs())
        if (t.toggle == tab) {
            UIEM::instance().OnEvent(UIEventEnum::ShopFlite, t.type);
            return;
        }
}

void UIShopWindow::OnCreate() {
    m_CloseBtn = UICommonMethod::FindGameObject(sceneObject(), "CloseBtn");
    m_ShopPanel = UICommonMethod::FindGameObject(sceneObject(), "ShopPanel");
    m_SellPanel = UICommonMethod::FindGameObject(sceneObject(), "SellPanel");
    // The shell is a shop window: its close is the shop's, and takes the shell's window with it.
    UICommonMethod::SetUiEventListenerClick(m_CloseBtn.Get(), [](Engine::SceneObject*) {
        // The shell's window is closed by name here because CloseShop() itself closes only UIShop
        // or UIResolveShop.
        UIManager::instance().CloseUI<UIShopSell>();
        UIShop::CloseShop();
    });
}

// Enabling the shell brings up the sell panel by default; a later SetShowData() can still change
// that.
void UIShopWindow::OnEnable() {
    UICommonMethod::SetActive(m_SellPanel.Get(), true);
}

// Hides both panels first, so a mode other than 1 or 3 leaves neither on show.
void UIShopWindow::SetShowData(std::uint8_t mode) {
    UICommonMethod::SetActive(m_ShopPanel.Get(), false);
    UICommonMethod::SetActive(m_SellPanel.Get(), false);
    if (mode == 3)
        UICommonMethod::SetActive(m_SellPanel.Get(), true);
    else if (mode == 1)
        UICommonMethod::SetActive(m_ShopPanel.Get(), true);
}

// Stores the opening call in a hook, so the combat side can return to the shop without knowing the
// window's type.
ORRIN_REGISTER {
    CombatHooks::BackToBookShop().Set(
        [] { UIManager::instance().OpenUI<UIShop>(ePanelShowStyle::Nomal, EUICameraType::Normal); });
}
