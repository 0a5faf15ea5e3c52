/*
 * Filters the player's worn and carried pieces, lays them into a pool of cells, and announces the
 * first one through two events: the piece, then the cell showing it. The second event comes back
 * to this class, which moves the choose mark onto that cell. EquipUpStartRecaver rebuilds the list
 * and picks the first piece again, while EquipUpStartRef only refills it. The coin and gold labels
 * are polled separately.
 */
#include "equip/upstar/EquipUpStartRight.h"

#include <string>

#include "helpers/GameHelpers.h"
#include "items/model/Item.h"
#include "platform/ClassRegistry.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollView.h"
#include "ui/framework/UIEventManager.h"
#include "world/player/PlayerData.h"

const Engine::ClassInfo<EquipUpStartRight> EquipUpStartRight::s_class =
    Engine::ClassInfo<EquipUpStartRight>("EquipUpStartRight")
        .Field("mGrid", &EquipUpStartRight::mGrid)
        .Field("mStartItem", &EquipUpStartRight::mStartItem)
        .Field("mCoin", &EquipUpStartRight::mCoin)
        .Field("mGold", &EquipUpStartRight::mGold)
        .Field("mChoose", &EquipUpStartRight::mChoose)
        .Field("BoxInitNum", &EquipUpStartRight::BoxInitNum);

bool EquipUpStartRight::KeepWorn(const Item& item) {
    // Differs from KeepCarried below quality 1: a worn piece of quality 0 passes here, a carried
    // one does not.
    return item.UseLevel() >= kMinUseLevel && item.Quality() != 1 && item.Quality() != 2;
}

bool EquipUpStartRight::KeepCarried(const Item& item) {
    return item.UseLevel() >= kMinUseLevel && item.Quality() >= 3;
}

void EquipUpStartRight::OnCreate() {
    // Subscribed ahead of OnStart, because ShowEquipList there already sends this event to place
    // the mark.
    UIEM::instance().AddEvent(UIEventEnum::EquipUpStartChooseChange, this,
                              &EquipUpStartRight::EquipBaptizeChooseChange);
    m_subscribedChoose = true;
}

void EquipUpStartRight::OnStart() {
    ForgeEquipmentList::RememberScroll(mGrid.Get(), mPanelSet, mOffSet);
    InitBox();
    UIEventManager& ui = UIEM::instance();
    ui.AddEvent(UIEventEnum::EquipUpStartRecaver, this, &EquipUpStartRight::Recaver);
    ui.AddEvent(UIEventEnum::EquipUpStartRef, this, &EquipUpStartRight::Ref);
    m_shown = true;
    ShowEquipList();
}

void EquipUpStartRight::OnDestroy() {
    UIEventManager& ui = UIEM::instance();
    // The two flags are separate because OnCreate and OnStart subscribe to different events, so an
    // object destroyed before its OnStart removes only what it added.
    if (m_subscribedChoose)
        ui.RemoveEvent(UIEventEnum::EquipUpStartChooseChange, this,
                       &EquipUpStartRight::EquipBaptizeChooseChange);
    if (m_shown) {
        ui.RemoveEvent(UIEventEnum::EquipUpStartRecaver, this, &EquipUpStartRight::Recaver);
        ui.RemoveEvent(UIEventEnum::EquipUpStartRef, this, &EquipUpStartRight::Ref);
    }
    m_subscribedChoose = m_shown = false;
}

void EquipUpStartRight::InitBox() {
    // Both OnStart and Build call this, so a filled pool is left as it is.
    if (mList.size() > 0 || !mStartItem)
        return;
    mList.Init(mStartItem.Get(), mGrid.Get(), BoxInitNum,
               [](EquipUpStartItem& cell, const ForgeEquipmentList::ItemPtr& item, bool worn) {
                   cell.SetData(item, worn);
               });
}

void EquipUpStartRight::Build() {
    InitBox();
    mList.Fill(ForgeEquipmentList::Candidates(GameHelpers::playerData(), KeepWorn, KeepCarried));
}

void EquipUpStartRight::ShowEquipList() {
    Build();
    EquipUpStartItem* first = mList.at(0);
    UIEventManager& ui = UIEM::instance();
    if (first && first->m_item) {
        // The local copy keeps the piece alive even if a handler refills the cell during the
        // event.
        const std::shared_ptr<Item> item = first->m_item;
        ui.OnEvent(UIEventEnum::EquipUpStartItemChange, item);
        ui.OnEvent<Engine::SceneObject*>(UIEventEnum::EquipUpStartChooseChange, first->sceneObject());
        return;
    }
    // With nothing to show, a null piece and a null cell are still sent; the null cell hides the
    // mark.
    ui.OnEvent(UIEventEnum::EquipUpStartItemChange, std::shared_ptr<Item>());
    ui.OnEvent<Engine::SceneObject*>(UIEventEnum::EquipUpStartChooseChange, nullptr);
}

void EquipUpStartRight::Ref() {
    // No selection event follows, so a refill does not jump back to the first piece.
    Build();
}

void EquipUpStartRight::Recaver() {
    ForgeEquipmentList::RestoreScroll(mGrid.Get(), mPanelSet, mOffSet);
    ShowEquipList();
}

void EquipUpStartRight::EquipBaptizeChooseChange(Engine::SceneObject* cell) {
    Engine::SceneObject* choose = mChoose.Get();
    if (!choose)
        return;
    EquipUpStartItem* item = cell ? cell->GetComponent<EquipUpStartItem>() : nullptr;
    if (!item || !item->m_item) {
        choose->set_active(false);
        return;
    }
    choose->set_active(true);
    choose->transform()->SetParent(cell->transform(), false);
    // Zeroing the local position puts the mark at the new cell's origin, whatever offset it had
    // under the previous one.
    choose->transform()->set_localPosition({0, 0, 0});
}

void EquipUpStartRight::OnFixedUpdate() {
    Engine::UI::Label* coin = mCoin.Get();
    Engine::UI::Label* gold = mGold.Get();
    if (!coin || !gold)
        return;
    const PlayerData& player = GameHelpers::playerData();
    coin->set_text(std::to_string(player.m_bindCoin));
    gold->set_text(std::to_string(player.m_gold));
}
