#include "shop/UIResolveShop.h"

#include "helpers/GameHelpers.h"
#include "platform/ClassRegistry.h"
#include "platform/Transform.h"
#include "shop/ResolveShopController.h"
#include "ui/framework/UIEventManager.h"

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

void UIResolveShop::Shown() {
    GameHelpers::instance().IsCurrentShop = true;
    if (UIPanelControl* control = MeshController())
        if (auto* resolve = control->sceneObject()->GetComponent<ResolveShopController>())
            resolve->OnShow();
}
