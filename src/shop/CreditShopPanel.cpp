/*
 * Shows the goods sold for credit as a grid of cells and opens the purchase panel when one is
 * tapped. OnCreate finds the nodes, and the first OnEnable runs Build, which makes, fills and
 * binds the cells; later enables only subscribe again and refresh the balance, marks and covers. A
 * tap runs OnClickMallItem, which moves the selection and announces the picked row through
 * Mall_ItemSelete. The selection and the purchase panel are static, so a cell reaches them without
 * a pointer to its page.
 */
#include "shop/CreditShopPanel.h"

#include <string>

#include "config/ItemDefManager.h"
#include "helpers/GameHelpers.h"
#include "helpers/UICommonMethod.h"
#include "items/model/Item.h"
#include "items/windows/ItemCellRules.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "shop/MallManager.h"
#include "shop/ShopEquipMark.h"
#include "ui/framework/UIEventManager.h"
#include "world/player/PlayerData.h"

using UICommon::UICommonMethod;

// No fields are bound here; nodes are found by path in OnCreate and in the cell's constructor.
const Engine::ClassInfo<CreditShopPanel> CreditShopPanel::s_class =
    Engine::ClassInfo<CreditShopPanel>("CreditShopPanel");

// --- one cell ---

CreditShopPanel::mClassCreditShopItem::mClassCreditShopItem(Engine::SceneObject* obj) : mObj(obj) {
    // Paths start at the cell's own object, so each copy finds its own nodes. Renaming a node in
    // the layout breaks its lookup.
    mSelectObj = UICommonMethod::FindGameObject(obj, "SelectSprite");
    mIcon = UICommonMethod::FindComponent<Engine::UI::Sprite>(obj, "IconSprite");
    mQua = UICommonMethod::FindComponent<Engine::UI::Sprite>(obj, "IconSprite/qua");
    mark = UICommonMethod::FindComponent<Engine::UI::Sprite>(obj, "IconSprite/mark");
    mask = UICommonMethod::FindComponent<Engine::UI::Sprite>(obj, "IconSprite/mask");
    mLabName = UICommonMethod::FindComponent<Engine::UI::Label>(obj, "NameLabel");
    mCreditLab = UICommonMethod::FindComponent<Engine::UI::Label>(obj, "GoldMode/Label");
}

void CreditShopPanel::mClassCreditShopItem::SetData(const std::shared_ptr<MallData>& row) {
    mData = row;
    // A null row, or one without a definition, leaves the icon, frame and name as they were.
    if (const ItemDef* def = row ? row->m_def : nullptr) {
        GameHelpers& helpers = GameHelpers::instance();
        UICommonMethod::SetSprite(mIcon.Get(), std::string(def->m_bagicon));
        UICommonMethod::SetSprite(mQua.Get(), helpers.GetQualityIconName(def->m_quality));
        UICommonMethod::SetLabel(mLabName.Get(),
                                 helpers.GetStringByQuality(std::string_view(def->m_name), def->m_quality));
    }
    UICommonMethod::SetLabel(mCreditLab.Get(), row ? std::to_string(row->m_price) : std::string());
    UICommonMethod::SetActive(mObj.Get(), true, true);
    // An item made from the ID alone lets the bag's item rules be applied to goods not yet owned.
    // It must be set before the next two calls, which do nothing without it.
    m_item = row ? std::make_shared<Item>(row->m_itemID) : nullptr;
    EquipMark();
    SetMask();
}

void CreditShopPanel::mClassCreditShopItem::Reset() {
    // Only hides the cell; mData and m_item are kept until the next SetData.
    UICommonMethod::SetActive(mObj.Get(), false, true);
}

void CreditShopPanel::mClassCreditShopItem::OnClickMallItem() {
    UICommonMethod::SetActive(mBuyPanel.Get(), true, true);
    // The old selection goes off before the new one comes on. If the same cell is tapped twice
    // both are one object, and the reverse order would leave it unselected.
    if (Engine::SceneObject* previous = mselectObj.Get())
        UICommonMethod::SetActive(previous, false, true);
    mselectObj = mSelectObj;
    UICommonMethod::SetActive(mSelectObj.Get(), true, true);
    UIEM::instance().OnEvent<std::shared_ptr<MallData>>(UIEventEnum::Mall_ItemSelete, mData);
}

void CreditShopPanel::mClassCreditShopItem::EquipMark() {
    Engine::UI::Sprite* sprite = mark.Get();
    if (!m_item || !sprite)
        return;
    if (m_item->ItemType() != eItemType::EQUIP_ITEM || ItemCellRules::NotForPlayer(*m_item)) {
        // Hidden outright and not just skipped, since the sprite may still show an earlier mark.
        sprite->sceneObject()->set_active(false);
        return;
    }
    ShopEquipMark::ShowWornMark(*sprite, *m_item);
}

void CreditShopPanel::mClassCreditShopItem::SetMask() {
    if (!m_item)
        return;
    // Set both ways, so an item that becomes usable loses its cover at the next update.
    if (Engine::UI::Sprite* cover = mask.Get())
        cover->sceneObject()->set_active(ItemCellRules::CannotUse(*m_item));
}

// --- the page ---

void CreditShopPanel::OnCreate() {
    Engine::SceneObject* self = sceneObject();
    m_ListItemGrid = UICommonMethod::FindComponent<Engine::UI::Grid>(self, "List/Grid");
    mClassCreditShopItemList.clear();
    // Only the layout's one cell is listed here; Build uses it for the first goods and copies it
    // for the rest.
    if (Engine::SceneObject* node = UICommonMethod::FindGameObject(self, "List/Grid/Node"))
        mClassCreditShopItemList.emplace_back(node);
    mLabelMyCredit = UICommonMethod::FindComponent<Engine::UI::Label>(self, "credit/value");
    FindGetCreditBtn();
    mBuyPanel = UICommonMethod::FindGameObject(self, "BuyPanel");
    UICommonMethod::SetActive(mBuyPanel.Get(), false, true);
}

void CreditShopPanel::FindGetCreditBtn() {
    // Only a successful search is remembered, so a failed one is tried again. SetGetCreditBtnClick
    // searches too and so does not depend on OnCreate having run.
    if (m_found)
        return;
    mObjGetCreditBtn = UICommonMethod::FindGameObject(sceneObject(), "RechargeBtn");
    m_found = mObjGetCreditBtn.Get() != nullptr;
}

void CreditShopPanel::SetGetCreditBtnClick(std::function<void()> click) {
    FindGetCreditBtn();
    // The callback is copied into the handler, so the caller need not keep it; an empty one makes
    // the tap do nothing.
    UICommonMethod::SetUiEventListenerClick(mObjGetCreditBtn.Get(), [click](Engine::SceneObject*) {
        if (click)
            click();
    });
}

void CreditShopPanel::OnEnable() {
    if (!m_built) {
        m_built = true;
        Build();
    }
    UIEM::instance().AddEvent<PlayerData*>(UIEventEnum::MainPlayerMoneyChange, this, nullptr,
                                           [this](PlayerData*) { InitData(); });
    m_subscribed = true;
    // Money changes are not heard while the page is disabled, so the balance is read afresh here.
    InitData();
    UpdateEquipsMarkState();
}

void CreditShopPanel::OnDisable() {
    if (m_subscribed && UIEM::HasInstance())
        UIEM::instance().RemoveEvent<PlayerData*>(UIEventEnum::MainPlayerMoneyChange, this, nullptr);
    m_subscribed = false;
}

void CreditShopPanel::Build() {
    MallManager::MallList rows =
        MallManager::instance().GetMallItem(MallType::Credit).value_or(MallManager::MallList{});
    // The copying below takes the front cell as its template, so at least one must exist.
    if (mClassCreditShopItemList.empty())
        return;
    // The layout's cell is only a template: with no goods it shows nothing rather than a blank row.
    for (mClassCreditShopItem& cell : mClassCreditShopItemList)
        cell.Reset();
    if (rows.empty())
        return;
    GameHelpers& helpers = GameHelpers::instance();
    const std::int32_t career = GameHelpers::playerData().m_info.m_career;
    const std::int32_t sex = helpers.GetSexByCareer(career);
    // Filtering comes before the loop, so cell i always matches rows[i] with no gaps. If nothing
    // is left, the cells stay hidden.
    std::erase_if(
        rows, [career, sex](const std::shared_ptr<MallData>& row) { return !row->ForPlayer(career, sex); });
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // With one layout cell and 4 goods, cell 0 is reused and three copies are appended.
        if (i >= mClassCreditShopItemList.size())
            mClassCreditShopItemList.emplace_back(
                UICommonMethod::CreateNewObj(mClassCreditShopItemList.front().mObj.Get()));
        mClassCreditShopItemList[i].SetData(rows[i]);
        // The handler keeps the index and not a reference to the cell, because the vector may move
        // its cells as it grows. The page is looked up again at each tap.
        Engine::Ref<CreditShopPanel> self(this);
        UICommonMethod::SetUiEventListenerClick(
            mClassCreditShopItemList[i].mObj.Get(), [self, i](Engine::SceneObject*) {
                if (CreditShopPanel* page = self.Get(); page && i < page->mClassCreditShopItemList.size())
                    page->mClassCreditShopItemList[i].OnClickMallItem();
            });
    }
    if (Engine::UI::Grid* grid = m_ListItemGrid.Get())
        grid->Reposition();
    UpdateEquipsMarkState();
}

void CreditShopPanel::InitData() {
    // Reads the player data and not the event's argument, so it can be called without an event.
    UICommonMethod::SetLabel(mLabelMyCredit.Get(), std::to_string(GameHelpers::playerData().m_credit));
}

void CreditShopPanel::UpdateEquipsMarkState() {
    // A cell that was never filled has no m_item, and both calls leave it alone.
    for (mClassCreditShopItem& cell : mClassCreditShopItemList) {
        cell.EquipMark();
        cell.SetMask();
    }
}
