#include "login/UICreateRole.h"

#include "platform/ClassRegistry.h"

const Engine::ClassInfo<UICreateRole> UICreateRole::s_class = Engine::ClassInfo<UICreateRole>("UICreateRole");

void UICreateRole::OnStart() {
    LoadLayout(ResName, ResName);
}
