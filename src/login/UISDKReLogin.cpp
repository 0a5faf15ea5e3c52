#include "login/UISDKReLogin.h"

#include "platform/ClassRegistry.h"

const Engine::ClassInfo<UISDKReLogin> UISDKReLogin::s_class = Engine::ClassInfo<UISDKReLogin>("UISDKReLogin");

void UISDKReLogin::OnStart() {
    LoadLayout(ResName, ResName);
}
