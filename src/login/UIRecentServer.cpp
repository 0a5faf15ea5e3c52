#include "login/UIRecentServer.h"

#include "platform/ClassRegistry.h"

const Engine::ClassInfo<UIRecentServer> UIRecentServer::s_class =
    Engine::ClassInfo<UIRecentServer>("UIRecentServer");

void UIRecentServer::OnStart() {
    LoadLayout(ResName, ResName);
}
