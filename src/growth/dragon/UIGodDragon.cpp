/*
 * Raises GodDragonShow from two places, because a Show that comes before the layout has loaded
 * finds no page on it to draw.
 */
#include "growth/dragon/UIGodDragon.h"

#include "platform/ClassRegistry.h"
#include "ui/framework/UIEventManager.h"

const Engine::ClassInfo<UIGodDragon> UIGodDragon::s_class = Engine::ClassInfo<UIGodDragon>("UIGodDragon");

void UIGodDragon::OnStart() {
    LoadLayout(Name, Name, [](bool loaded, Engine::SceneObject*) {
        if (loaded)
            UIEM::instance().OnEvent(UIEventEnum::GodDragonShow);
    });
}

void UIGodDragon::Show() {
    UIPanelBase::Show();
    UIEM::instance().OnEvent(UIEventEnum::GodDragonShow);
}
