#include "equip/UIForge.h"

#include "login/StoreReviewMgr.h"
#include "platform/ClassRegistry.h"

const Engine::ClassInfo<UIForge> UIForge::s_class = Engine::ClassInfo<UIForge>("UIForge");

void UIForge::OnStart() {
    LoadLayout(ResName, StoreReviewMgr::CheckUIForge(ResName));
}
