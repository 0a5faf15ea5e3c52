/*
 * Loads the bag window's layout, with the layout name answered by StoreReviewMgr::CheckBagUI.
 */
#include "items/UIBag.h"

#include "login/StoreReviewMgr.h"
#include "platform/ClassRegistry.h"

const Engine::ClassInfo<UIBag> UIBag::s_class = Engine::ClassInfo<UIBag>("UIBag");

void UIBag::OnStart() {
    LoadLayout(ResName, StoreReviewMgr::CheckBagUI(ResName));
}
