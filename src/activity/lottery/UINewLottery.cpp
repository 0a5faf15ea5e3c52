/*
 * Loads the lottery window's layout and picks out its draw page, inventory and tab component. The
 * draw page is initialised only after all three lookups, and a later Show may switch straight to
 * the credit shop.
 */
#include "activity/lottery/UINewLottery.h"

#include "activity/lottery/LotteryPanel.h"
#include "activity/lottery/NewLottery.h"
#include "items/windows/InventoryPanel.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"

const Engine::ClassInfo<UINewLottery> UINewLottery::s_class = Engine::ClassInfo<UINewLottery>("UINewLottery");

void UINewLottery::OnStart() {
    Engine::Ref<UINewLottery> self(this);
    LoadLayout(Name, Name, [self](bool ok, Engine::SceneObject* layout) {
        if (ok && self.Get())
            self->OnLoaded(layout);
    });
}

void UINewLottery::OnLoaded(Engine::SceneObject* layout) {
    if (!layout)
        return;
    Engine::Transform* root = layout->transform();
    if (Engine::Transform* t = root->Find("RightContent/Lottery"))
        m_lottery = Engine::Ref<LotteryPanel>(t->sceneObject()->GetComponent<LotteryPanel>());
    if (Engine::Transform* t = root->Find("RightContent/Inventory"))
        m_inventory = Engine::Ref<InventoryPanel>(t->sceneObject()->GetComponent<InventoryPanel>());
    m_newLottery = Engine::Ref<NewLottery>(layout->GetComponent<NewLottery>());
    if (LotteryPanel* page = m_lottery.Get())
        page->Init();
}

// The tab switch needs both the class-wide IsCreditShopPanel flag and m_newLottery, which is empty
// until OnLoaded has run; otherwise the window shows as it stands.
void UINewLottery::Show() {
    UIPanelBase::Show();
    if (NewLottery::IsCreditShopPanel)
        if (NewLottery* tabs = m_newLottery.Get())
            tabs->OnClickCreditShop();
}
