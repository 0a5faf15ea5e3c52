/*
 * Loads the bag's layout on start and, on each Show, sets the shared package menu to the
 * character's and plays a sound.
 */
#include "items/windows/UIBag.h"

#include "core/audio/AudioManager.h"
#include "helpers/GameHelpers.h"
#include "login/StoreReviewMgr.h"
#include "platform/ClassRegistry.h"

const Engine::ClassInfo<UIBag> UIBag::s_class = Engine::ClassInfo<UIBag>("UIBag");

void UIBag::OnStart() {
    // Named before ResName may change, so the object is called "UIBagPanel" in either mode.
    sceneObject()->set_name(ResName);
    ResName = StoreReviewMgr::CheckBagUI("UIBagPanel");
    InitResource(ResName, {});
}

void UIBag::Show() {
    UIPanelBase<UIPanelControl, UIDataInfoBase>::Show();
    GameHelpers::instance().CURRENT_PACKAGELEFT = ePackageLeftMenu::Menu_Character;
    AudioPlayHelper::PlaySFX(4001);
}

void UIBag::Hide() {
    UIPanelBase<UIPanelControl, UIDataInfoBase>::Hide();
}
