/*
 * Loads the war-soul window's layout by the panel's own name when it starts.
 */
#include "growth/warsoul/UIFightSoul.h"

#include "platform/ClassRegistry.h"

const Engine::ClassInfo<UIFightSoul> UIFightSoul::s_class = Engine::ClassInfo<UIFightSoul>("UIFightSoul");

void UIFightSoul::OnStart() {
    LoadLayout(Name, Name, [](bool, Engine::SceneObject*) {});
}
