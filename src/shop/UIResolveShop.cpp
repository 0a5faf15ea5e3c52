/*
 * Runs the resolve window and its NPC entry point. Show() and the layout callback both end in
 * Shown(), which marks a shop as current and wakes the layout's ResolveShopController; Hide()
 * clears the mark and raises ShopRecaver.
 */
#include "shop/UIResolveShop.h"

#include "helpers/GameHelpers.h"
#include "platform/ClassRegistry.h"
#include "platform/Transform.h"
#include "shop/ResolveShopController.h"
#include "shop/UIShopData.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "world/units/UnitHooks.h"

ORRIN_CLASS(UIResolveShop, "UIResolveShop");

void UIResolveShop::OnStart() {
    Engine::Ref<UIResolveShop> self(this);
    LoadLayout(Name, Name, [self](bool ok, Engine::SceneObject*) {
        if (UIResolveShop* window = self.Get(); ok && window)
            window->Shown();
    });
}

void UIResolveShop::Show() {
    UIPanelBase::Show();
    GameHelpers::instance().IsCurrentShop = true;
    Shown();
}

void UIResolveShop::Hide() {
    UIPanelBase::Hide();
    GameHelpers::instance().IsCurrentShop = false;
    UIEM::instance().OnEvent(UIEventEnum::ShopRecaver);
}

// Does nothing beyond the flag when there is no control or controller; the call from the load
// callback covers a Show() that came before the layout.
void UIResolveShop::Shown() {
    GameHelpers::instance().IsCurrentShop = true;
    if (UIPanelControl* control = MeshController())
        if (auto* resolve = control->sceneObject()->GetComponent<ResolveShopController>())
            resolve->OnShow();
}

ORRIN_REGISTER {
    // The resolve NPC's service opens the shop on its resolve page.
    UnitHooks::NpcService().Set(51, [] {
        // Set before opening because UIShop::CloseShop() reads it: 2 makes it close this window
        // instead of UIShop.
        UIShopData::m_CurrentType = 2;
        UIManager::instance().OpenUI<UIResolveShop>(ePanelShowStyle::Nomal, EUICameraType::Normal);
    });
}
