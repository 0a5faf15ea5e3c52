/*
 * On start the window loads its layout, giving LoadLayout both its own name and the store-review
 * check's answer for that name.
 */
#include "growth/UIMainCharacter.h"

#include "login/StoreReviewMgr.h"
#include "platform/ClassRegistry.h"

const Engine::ClassInfo<UIMainCharacter> UIMainCharacter::s_class =
    Engine::ClassInfo<UIMainCharacter>("UIMainCharacter");

void UIMainCharacter::OnStart() {
    LoadLayout(ResName, StoreReviewMgr::CheckCharUI(ResName));
}
