/*
 * Shows the player's own auction listings as rows, each with a button that asks for the listing to
 * be taken down, along with the used and allowed number of listings. ShelfPanel reads
 * RoleAuctionInfoList from UAuctionData when it is shown or when Auction_ShelfGoodShow is raised,
 * and fills one ShelfGoodItem per entry through SetData. Requests go out through
 * SendDownCarriageMsg; nothing here edits the list, so the rows change only when InitGoodsItem
 * runs again.
 */
#include "shop/ShelfPanel.h"

#include <string>

#include "config/TableHelper.h"
#include "config/tables/PaymentShops.h"
#include "helpers/GameHelpers.h"
#include "items/model/Item.h"
#include "items/model/eShowGoodTipsType.h"
#include "items/tips/UIGoodsTips.h"
#include "pay/UIVipPrepaid.h"
#include "pay/VIPHelper.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "shop/AuctionRows.h"
#include "shop/UAuctionData.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "world/player/PlayerData.h"

const Engine::ClassInfo<ShelfGoodItem> ShelfGoodItem::s_class =
    Engine::ClassInfo<ShelfGoodItem>("ShelfGoodItem")
        .Field("m_Icon", &ShelfGoodItem::m_Icon)
        .Field("m_Que", &ShelfGoodItem::m_Que)
        .Field("m_Num", &ShelfGoodItem::m_Num)
        .Field("m_name", &ShelfGoodItem::m_name)
        .Field("m_Total", &ShelfGoodItem::m_Total)
        .Field("m_Time", &ShelfGoodItem::m_Time)
        .Field("m_UnderCarriage", &ShelfGoodItem::m_UnderCarriage)
        .Field("m_CostType", &ShelfGoodItem::m_CostType)
        .Field("m_StrengthLevel", &ShelfGoodItem::m_StrengthLevel)
        .Field("m_StrengthLevelBg", &ShelfGoodItem::m_StrengthLevelBg);

// DownShelfCallBack is registered under its name, which must stay in step with whatever refers to
// it; OnStart attaches a handler to UpVipBtn only.
const Engine::ClassInfo<ShelfPanel> ShelfPanel::s_class =
    Engine::ClassInfo<ShelfPanel>("ShelfPanel")
        .Field("m_GoodItemsGrid", &ShelfPanel::m_GoodItemsGrid)
        .Field("m_GoodNum", &ShelfPanel::m_GoodNum)
        .Field("GoodItem", &ShelfPanel::GoodItem)
        .Field("NoItem", &ShelfPanel::NoItem)
        .Field("UpVipBtn", &ShelfPanel::UpVipBtn)
        .Method("DownShelfCallBack", &ShelfPanel::DownShelfCallBack);

namespace {
constexpr std::int32_t kEquipItem = 3;
}  // namespace

void ShelfGoodItem::OnStart() {
    if (Engine::SceneObject* btn = m_UnderCarriage.Get())
        Engine::UI::EventListener::Get(btn)->onClick = [this](Engine::SceneObject* go) {
            UnderCarriageCallBack(go);
        };
    if (Engine::UI::Sprite* icon = m_Icon.Get())
        Engine::UI::EventListener::Get(icon->sceneObject())->onClick = [this](Engine::SceneObject* go) {
            GoodIconCallBack(go);
        };
}

// The id and unit price kept here are what UnderCarriageCallBack sends, so a row must be filled
// before its button is used. A null item leaves the earlier item, its widgets and its count in
// place, while the prices, id, time and currency icon are still replaced.
void ShelfGoodItem::SetData(std::shared_ptr<Item> item, std::int32_t unit, std::int32_t total,
                            std::int64_t id, std::int32_t time, std::int32_t costtype) {
    m_unit = unit;
    m_total = total;
    if (item) {
        m_CurrentItem = item;
        AuctionRows::ShowItem(*item, m_Icon.Get(), m_Que.Get(), m_name.Get(), m_StrengthLevel.Get(),
                              m_StrengthLevelBg.Get());
        if (Engine::UI::Label* l = m_Num.Get())
            l->set_text(TableHelper::GetNumberString(item->number()));
    }
    if (Engine::UI::Label* l = m_Total.Get())
        l->set_text(std::to_string(total));
    m_id = id;
    if (Engine::UI::Label* l = m_Time.Get())
        l->set_text(GameHelpers::TimeShow(time));
    if (Engine::UI::Sprite* s = m_CostType.Get())
        s->set_spriteName(AuctionRows::CostIcon(costtype));
}

void ShelfGoodItem::UnderCarriageCallBack(Engine::SceneObject* go) {
    (void)go;
    UAuctionData::instance().SendDownCarriageMsg(m_id, m_unit);
}

void ShelfGoodItem::GoodIconCallBack(Engine::SceneObject* go) {
    (void)go;
    // A row that has not been given an item yet has nothing to describe, so the click does
    // nothing.
    if (!m_CurrentItem)
        return;
    const auto type = m_CurrentItem->GetItemType() == kEquipItem ? eShowGoodTipsType::SHOW_NOTHING
                                                                 : eShowGoodTipsType::SHOW_COMPER;
    if (UIGoodsTips* tips = UIManager::instance().OpenUI<UIGoodsTips>())
        tips->ShowGoodsTips(type, m_CurrentItem, false);
}

// Picks a text by whole hours, with the fraction cut off: 7199 seconds is 1 hour and gives 300071,
// 7200 is 2 hours and gives 300072. From 49 hours, 176400 seconds, the result is empty.
std::string ShelfGoodItem::TimeShow(std::int32_t time) {
    const std::int32_t h = time / 3600;
    const int id = h <= 1    ? 300071
                   : h <= 6  ? 300072
                   : h <= 12 ? 300073
                   : h <= 24 ? 300074
                   : h <= 48 ? 300075
                             : 0;
    return id == 0 ? std::string() : GameHelpers::Language(id);
}

void ShelfPanel::OnCreate() {
    UIEM::instance().AddEvent<>(UIEventEnum::Auction_ShelfGoodShow, this, nullptr,
                                [this] { InitGoodsItem(); });
}

void ShelfPanel::OnStart() {
    if (Engine::SceneObject* btn = UpVipBtn.Get())
        Engine::UI::EventListener::Get(btn)->onClick = [this](Engine::SceneObject* go) { UpVipCallBack(go); };
}

void ShelfPanel::OnDestroy() {
    // Asking HasInstance first avoids calling on an event manager that is already gone at
    // teardown.
    if (UIEM::HasInstance())
        UIEM::instance().RemoveEvent<>(UIEventEnum::Auction_ShelfGoodShow, this, nullptr);
}

void ShelfPanel::Show() {
    // The rows are filled before the panel is switched on, so it does not open with the listings
    // of its last showing.
    InitGoodsItem();
    sceneObject()->set_active(true);
}

void ShelfPanel::Hide() {
    // Forgetting the chosen row keeps a later DownShelfCallBack from taking down a listing picked
    // before the panel was closed.
    CurrentGoodItem.Reset();
    sceneObject()->set_active(false);
}

void ShelfPanel::Recaver() {
    CurrentGoodItem.Reset();
}

void ShelfPanel::InitGoodsItem() {
    // Rows are reused by position, so hiding them first takes care of the surplus: with five rows
    // and three listings, the last two stay hidden. A row is made only where the list has none or
    // its reference is empty.
    for (const auto& row : GoodItemsList)
        if (ShelfGoodItem* r = row.Get())
            r->sceneObject()->set_active(false);
    const auto& own = UAuctionData::instance().RoleAuctionInfoList;
    Engine::UI::Grid* grid = m_GoodItemsGrid.Get();
    for (std::size_t i = 0; i < own.size(); ++i) {
        const Auction_Info& info = own[i];
        ShelfGoodItem* row = i < GoodItemsList.size() ? GoodItemsList[i].Get() : nullptr;
        if (!row) {
            ShelfGoodItem* templ = GoodItem.Get();
            if (!templ || !grid)
                break;
            Engine::SceneObject* made =
                Engine::SceneObject::Instantiate(*templ->sceneObject(), grid->transform());
            made->transform()->set_localPosition({0, 0, 0});
            made->transform()->set_localScale(Engine::Vector3::One());
            row = made->GetComponent<ShelfGoodItem>();
            if (!row)
                break;
            // An emptied slot is refilled in place. Otherwise i equals the list size, as the loop
            // climbs by one and stops at the first failure, so the appended row lands at index i.
            if (i < GoodItemsList.size())
                GoodItemsList[i] = row;
            else
                GoodItemsList.emplace_back(row);
        }
        row->SetData(info.AuctionItem(), info.Price(), info.TotalPrice(), info.ID(), info.Expire(),
                     info.CostType());
        row->sceneObject()->set_active(true);
    }
    if (grid)
        grid->Reposition();
    if (Engine::SceneObject* o = NoItem.Get())
        o->set_active(own.empty());
    // Starts again from the base value at each refresh, so the VIP extra does not pile up. A base
    // of 10 and an extra of 5 give 15, and three listings then read "3/15". Without a VIP
    // definition the base stands alone.
    maxCount = GameHelpers::GetConstInt(eConstDefine::ActionHouseNum);
    if (const VipDef* vip = VipDefManagerInstance::instance().GetDataByID(
            VIPHelper::GetID(GameHelpers::playerData().m_vipLevel)))
        maxCount += vip->m_auctionExtraNum;
    if (Engine::UI::Label* l = m_GoodNum.Get())
        l->set_text(std::to_string(own.size()) + "/" + std::to_string(maxCount));
}

void ShelfPanel::DownShelfCallBack() {
    // With no row chosen, no request is sent.
    if (const ShelfGoodItem* row = CurrentGoodItem.Get())
        UAuctionData::instance().SendDownCarriageMsg(row->ID(), row->Unit());
}

void ShelfPanel::UpVipCallBack(Engine::SceneObject* go) {
    (void)go;
    // The window has to be open before its privilege page can be chosen, and the page is skipped
    // if opening gave no window.
    if (UIVipPrepaid* vip = UIManager::instance().OpenUIPushState<UIVipPrepaid>(ePanelShowStyle::Nomal))
        vip->ShowVIPPanel(VIPShowType::Privilege);
}
