#include "login/UILogin.h"

#include "platform/ClassRegistry.h"

const Engine::ClassInfo<UILogin> UILogin::s_class = Engine::ClassInfo<UILogin>("UILogin");

void UILogin::OnStart() {
    LoadLayout(ResName, ResName);
}
