#include "ui/widgets/UISpriteGroup.h"

#include "platform/ClassRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Sprite.h"

const Engine::ClassInfo<UISpriteGroup> UISpriteGroup::s_class =
    Engine::ClassInfo<UISpriteGroup>("UISpriteGroup")
        .Field("m_button", &UISpriteGroup::m_button)
        .Method("Normal", &UISpriteGroup::Normal)
        .Method("Disabled", &UISpriteGroup::Disabled);

void UISpriteGroup::Normal() {
    if (Engine::UI::Button* b = m_button.Get())
        b->set_isEnabled(true);
    for (const SpriteGroup& g : m_group)
        if (Engine::UI::Sprite* s = g.m_target.Get()) {
            s->set_spriteName(g.m_normal);
            s->set_color(g.m_normalColor);
        }
}

void UISpriteGroup::Disabled() {
    if (Engine::UI::Button* b = m_button.Get())
        b->set_isEnabled(false);
    for (const SpriteGroup& g : m_group)
        if (Engine::UI::Sprite* s = g.m_target.Get()) {
            s->set_spriteName(g.m_disabled);
            s->set_color(g.m_disabledColor);
        }
}
