#include "login/UIChoiceRole.h"

#include "platform/ClassRegistry.h"

const Engine::ClassInfo<UIChoiceRole> UIChoiceRole::s_class = Engine::ClassInfo<UIChoiceRole>("UIChoiceRole");

void UIChoiceRole::OnStart() {
    LoadLayout(ResName, ResName);
}
