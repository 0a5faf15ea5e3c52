#include "login/UIChoiceServer.h"

#include "platform/ClassRegistry.h"

const Engine::ClassInfo<UIChoiceServer> UIChoiceServer::s_class =
    Engine::ClassInfo<UIChoiceServer>("UIChoiceServer");

void UIChoiceServer::OnStart() {
    LoadLayout(ResName, ResName);
}
