/*
 * Fills a grid with sellable bag items, adds up what the ticked ones fetch and hands them over for
 * sale. A filter change arrives as ShopFlite and refills the cells; a tick on a cell raises
 * ShopSellChoose, which brings the panel back to InitMoney() to rebuild SellList and both totals.
 * Cells are pooled, so m_ListItem may be longer than the list on show, and iCount marks where the
 * live cells end. OnCreate() has to find the template and grid before Fill() can make any cells.
 */
#include "shop/UISellPanel.h"

#include <algorithm>
#include <string>

#include "config/TableHelper.h"
#include "config/tables/Items.h"
#include "core/GameGlobalData.h"
#include "core/audio/AudioManager.h"
#include "helpers/GameHelpers.h"
#include "helpers/UICommonMethod.h"
#include "items/model/Item.h"
#include "platform/Transform.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Toggle.h"
#include "shop/ShopLeft.h"
#include "shop/ShopLists.h"
#include "shop/UIShopData.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/UICommonHint.h"
#include "world/player/PlayerData.h"

const Engine::ClassInfo<SellItemPrefab> SellItemPrefab::s_class =
    Engine::ClassInfo<SellItemPrefab>("SellItemPrefab")
        .Field("m_icon", &SellItemPrefab::m_icon)
        .Field("m_quality", &SellItemPrefab::m_quality)
        .Field("m_lock", &SellItemPrefab::m_lock)
        .Field("m_Toggle", &SellItemPrefab::m_Toggle)
        .Field("m_mask", &SellItemPrefab::m_mask)
        .Field("m_box", &SellItemPrefab::m_box)
        .Field("m_strenLv", &SellItemPrefab::m_strenLv)
        .Field("m_num", &SellItemPrefab::m_num);
// No fields are registered here, unlike the cell above: OnCreate() finds the panel's children by
// path.
const Engine::ClassInfo<UISellPanel> UISellPanel::s_class = Engine::ClassInfo<UISellPanel>("UISellPanel");

using UICommon::UICommonMethod;

// A cell without a toggle counts as not ticked.
bool SellItemPrefab::Toggle() const {
    const Engine::UI::Toggle* t = m_Toggle.Get();
    return t && t->value();
}

void SellItemPrefab::set_Toggle(bool value) {
    if (Engine::UI::Toggle* t = m_Toggle.Get())
        t->Set(value, false);
}

Engine::SceneObject* SellItemPrefab::ToggleGo() const {
    const Engine::UI::Toggle* t = m_Toggle.Get();
    return t ? t->sceneObject() : nullptr;
}

// Cells are reused for different items, so both branches must set each part that the other one
// changes; a part left out would still show the previous item.
void SellItemPrefab::SetData(const std::shared_ptr<Item>& item) {
    if (!item) {
        UICommonMethod::SetActive(m_box.Get(), false);
        UICommonMethod::SetActive(ToggleGo(), false);
        // Without a handler, a click on an empty cell cannot flip its tick.
        Engine::UI::EventListener::Get(sceneObject())->onClick = nullptr;
        m_Item.reset();
        UICommonMethod::SetActive(m_strenLv.Get(), false);
        return;
    }
    UICommonMethod::SetActive(m_box.Get(), true);
    UICommonMethod::SetActive(ToggleGo(), true);
    // The handler holds a Ref and resolves it at click time, so it does nothing if the cell is
    // gone by then.
    const Engine::Ref<SellItemPrefab> self(this);
    Engine::UI::EventListener::Get(sceneObject())->onClick = [self](Engine::SceneObject*) {
        if (SellItemPrefab* cell = self.Get())
            cell->ItemCallBack();
    };
    UICommonMethod::SetSprite(m_icon.Get(), item->Icon());
    UICommonMethod::SetSprite(m_quality.Get(), GameHelpers::instance().GetQualityIconName(item->Quality()));
    UICommonMethod::SetLabel(m_num.Get(), TableHelper::GetNumberString(item->number()));
    m_Item = item;
    UICommonMethod::SetActive(m_lock.Get(), item->Bind() != 0);
    // Level 0 hides the label; level 1 is the first to show, as "+1".
    if (item->iStrongLevel() >= 1) {
        UICommonMethod::SetActive(m_strenLv.Get(), true);
        UICommonMethod::SetLabel(m_strenLv.Get(), "+" + item->StrongLevel());
    } else {
        UICommonMethod::SetActive(m_strenLv.Get(), false);
    }
    // The mask covers items the player cannot use: a level 30 player sees it on an item with
    // UseLevel 40, or on one for another career. UseCareer 0 fits every career. The mask is
    // display only, since Ticked() does not look at it and a masked item can still be sold.
    if (Engine::SceneObject* mask = m_mask.Get()) {
        const PlayerData& player = GameGlobalData::instance().playerData();
        mask->set_active(player.m_info.m_level < item->UseLevel() ||
                         (item->UseCareer() != 0 && item->UseCareer() != player.m_info.m_career));
    }
}

void SellItemPrefab::ItemCallBack() {
    // Flips the tick from code, then raises the event itself so that the totals are counted after
    // the new value is in place.
    set_Toggle(!Toggle());
    // The totals follow a tick made anywhere on the cell.
    UIEM::instance().OnEvent(UIEventEnum::ShopSellChoose);
}

void UISellPanel::OnCreate() {
    Engine::SceneObject* o = sceneObject();
    m_ItemPanel = UICommonMethod::FindComponent<Engine::UI::ScrollView>(o, "ItemPanel");
    m_Itemgrid = UICommonMethod::FindComponent<Engine::UI::Grid>(o, "ItemPanel/Itemgrid");
    m_ItemPrefeb = UICommonMethod::FindGameObject(o, "SellItem");
    m_CoinLabel = UICommonMethod::FindComponent<Engine::UI::Label>(o, "Bottom/coin/value");
    m_GoldLabel = UICommonMethod::FindComponent<Engine::UI::Label>(o, "Bottom/gold/value");
    m_BatchSellBtn = UICommonMethod::FindGameObject(o, "BatchSellBtn");
    const Engine::Ref<UISellPanel> self(this);
    UICommonMethod::SetUiEventListenerClick(m_BatchSellBtn.Get(), [self](Engine::SceneObject*) {
        if (UISellPanel* panel = self.Get())
            panel->BatchSellBtnCallBack();
    });
    // Both handlers are bound to this object, so OnDestroy() must remove the same pairs;
    // m_subscribed records that there is something to remove.
    UIEM::instance().AddEvent(UIEventEnum::ShopFlite, this, &UISellPanel::SetShowData);
    UIEM::instance().AddEvent(UIEventEnum::ShopSellChoose, this, &UISellPanel::InitMoney);
    m_subscribed = true;
}

// Each time the panel is enabled it starts again from the full item list, not from the last
// filter. InitMoney() comes second because it reads the ticks that InitData() has just set.
void UISellPanel::OnEnable() {
    InitData();
    InitMoney();
}

void UISellPanel::OnDestroy() {
    if (!m_subscribed)
        return;
    m_subscribed = false;
    UIEM::instance().RemoveEvent(UIEventEnum::ShopFlite, this, &UISellPanel::SetShowData);
    UIEM::instance().RemoveEvent(UIEventEnum::ShopSellChoose, this, &UISellPanel::InitMoney);
}

// Grows the pool to fit, then fills the first cells and hides the rest. With 2 cells and 5 items
// it makes 3 more; with 5 cells and 3 items it sets iCount to 3 and hides cells 3 and 4. It does
// not lay out the grid, so callers follow it with Reset().
void UISellPanel::Fill(const std::vector<std::shared_ptr<Item>>& items) {
    Engine::SceneObject* templ = m_ItemPrefeb.Get();
    Engine::UI::Grid* grid = m_Itemgrid.Get();
    while (templ && grid && m_ListItem.size() < items.size()) {
        Engine::SceneObject* o = Engine::SceneObject::Instantiate(*templ, grid->transform());
        o->transform()->set_localPosition({0, 0, 0});
        o->transform()->set_localScale({1, 1, 1});
        SellItemPrefab* cell = o->GetComponent<SellItemPrefab>();
        // The change handler is attached once, when the cell is made. Attaching it on each refill
        // would raise the event several times per tick.
        if (Engine::UI::Toggle* t = cell ? cell->m_Toggle.Get() : nullptr)
            t->AddOnChange([](bool) { UIEM::instance().OnEvent(UIEventEnum::ShopSellChoose); });
        // Added even when the component is missing, so the loop still ends; later loops skip the
        // null entry.
        m_ListItem.emplace_back(cell);
    }
    // Without a template or grid the pool cannot grow, so the count is capped at the cells that
    // exist and items beyond it are not shown.
    iCount = static_cast<std::int32_t>(std::min(items.size(), m_ListItem.size()));
    for (std::size_t i = 0; i < m_ListItem.size(); ++i) {
        SellItemPrefab* cell = m_ListItem[i].Get();
        if (!cell)
            continue;
        const bool used = i < static_cast<std::size_t>(iCount);
        cell->sceneObject()->set_active(used);
        if (!used)
            continue;
        cell->SetData(items[i]);
        const ItemDef* def = items[i]->info();
        // Sets the tick either way, because a reused cell still carries the tick of its previous
        // item.
        cell->set_Toggle(def && def->m_autoSelect == 1);
    }
}

void UISellPanel::Reset() {
    if (Engine::UI::ScrollView* view = m_ItemPanel.Get())
        view->ResetPosition();
    if (Engine::UI::Grid* grid = m_Itemgrid.Get())
        grid->set_repositionNow(true);
}

void UISellPanel::InitData() {
    // No result is treated as an empty list here, which hides all cells.
    Fill(ShopLists::SellableItems(eItemType::ALL_ITEM).value_or(std::vector<std::shared_ptr<Item>>{}));
    Reset();
}

// Stops at iCount because hidden cells further on keep their old item and tick, and would
// otherwise be sold along with the visible ones.
std::vector<std::shared_ptr<Item>> UISellPanel::Ticked() const {
    std::vector<std::shared_ptr<Item>> out;
    for (std::size_t i = 0; i < m_ListItem.size() && i < static_cast<std::size_t>(iCount); ++i)
        if (const SellItemPrefab* cell = m_ListItem[i].Get(); cell && cell->Toggle() && cell->m_Item)
            out.push_back(cell->m_Item);
    return out;
}

// Rebuilds the selection and both totals from zero, so repeated calls cannot count an item twice.
void UISellPanel::InitMoney() {
    SellList = Ticked();
    m_coinTotal = 0;
    m_goldTotal = 0;
    for (const auto& item : SellList) {
        // Widened before multiplying: 1,000 pieces at 3,000,000 make 3,000,000,000, which does not
        // fit in 32 bits.
        const std::int64_t value = static_cast<std::int64_t>(item->number()) * item->SellValue();
        // Sell types 1 and 3 are both coin.
        if (ShopLists::IsCoin(item->SellType()))
            m_coinTotal += value;
        else if (item->SellType() == 2)
            m_goldTotal += value;
    }
    UICommonMethod::SetLabel(m_CoinLabel.Get(), std::to_string(m_coinTotal));
    UICommonMethod::SetLabel(m_GoldLabel.Get(), std::to_string(m_goldTotal));
}

void UISellPanel::SetShowData(eItemType type) {
    UIShopData::m_CurrentItemType = type;
    // Unlike InitData(), no result leaves the present cells and their items as they are.
    if (const auto items = ShopLists::SellableItems(type))
        Fill(*items);
    for (std::size_t i = 0; i < m_ListItem.size() && i < static_cast<std::size_t>(iCount); ++i)
        if (SellItemPrefab* cell = m_ListItem[i].Get();
            cell && cell->m_Item && cell->m_Item->info() && cell->m_Item->info()->m_autoSelect == 1)
            cell->set_Toggle(true);
    InitMoney();
    Reset();
    UIEM::instance().OnEvent(UIEventEnum::ShopSellChoose);
}

void UISellPanel::BatchSellBtnCallBack() {
    const Engine::Ref<UISellPanel> self(this);
    // The list is read from the ticks when the callback is invoked, not when the button is
    // pressed, so ticks changed in between count. If the panel is gone by then, it returns an
    // empty list.
    ShopLists::AskBatchSale([self] {
        UISellPanel* panel = self.Get();
        if (!panel)
            return std::vector<std::shared_ptr<Item>>{};
        panel->SellList = panel->Ticked();
        return panel->SellList;
    });
}

void UISellPanel::SellItemVoid() {
    // Sells the list as last gathered by InitMoney() or the batch callback, without reading the
    // ticks again.
    ShopLists::SellAll(SellList);
}
