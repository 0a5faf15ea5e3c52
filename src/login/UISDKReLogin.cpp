#include "login/UISDKReLogin.h"

#include "login/StoreReviewMgr.h"
#include "platform/ClassRegistry.h"

const Engine::ClassInfo<UISDKReLogin> UISDKReLogin::s_class = Engine::ClassInfo<UISDKReLogin>("UISDKReLogin");

void UISDKReLogin::OnStart() {
    // In store-review mode the re-login window takes the review layout of the recent servers.
    LoadLayout(ResName, StoreReviewMgr::CheckRecentServer(ResName));
}
