/*
 * Normal and Disabled walk the same list and give each target the sprite name and colour stored
 * for that look, after switching the button to match. The codec below fills the list's entries
 * from text and copies them between objects.
 */
#include "ui/widgets/UISpriteGroup.h"

#include "platform/ClassRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Sprite.h"

const Engine::ClassInfo<UISpriteGroup> UISpriteGroup::s_class =
    Engine::ClassInfo<UISpriteGroup>("UISpriteGroup")
        .Field("m_button", &UISpriteGroup::m_button)
        .Field("m_group", &UISpriteGroup::m_group)
        .Method("Normal", &UISpriteGroup::Normal)
        .Method("Disabled", &UISpriteGroup::Disabled);

void UISpriteGroup::Normal() {
    // The button is optional, and an entry whose target is gone is skipped without stopping the
    // others.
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

bool Engine::FieldCodec<UISpriteGroup::SpriteGroup>::Parse(std::string_view s,
                                                           UISpriteGroup::SpriteGroup& out,
                                                           const BindContext& ctx, std::string& error) {
    const std::vector<std::string_view> parts = text::Split(s, '|');
    // "Icon|on|off" gives three parts and is accepted. A fourth part sets the normal colour alone,
    // and the disabled colour then keeps the value it had in the entry.
    if (parts.size() < 3 || parts.size() > 5) {
        error = text::Quoted(s) + " is not target|normal|disabled[|normal colour|disabled colour]";
        return false;
    }
    // A failure here does not stop the parsing: the remaining parts are still stored, and the
    // result is false at the end.
    bool ok = FieldCodec<Ref<Engine::UI::Sprite>>::Parse(parts[0], out.m_target, ctx, error);
    // The parts are views into the input text, so the names are copied into the entry's own
    // strings.
    out.m_normal.assign(parts[1]);
    out.m_disabled.assign(parts[2]);
    // The colour is parsed before ok is tested; with ok first, an earlier failure would skip the
    // call.
    if (parts.size() > 3)
        ok = FieldCodec<Color>::Parse(parts[3], out.m_normalColor, ctx, error) && ok;
    if (parts.size() > 4)
        ok = FieldCodec<Color>::Parse(parts[4], out.m_disabledColor, ctx, error) && ok;
    return ok;
}

void Engine::FieldCodec<UISpriteGroup::SpriteGroup>::Copy(UISpriteGroup::SpriteGroup& target,
                                                          const UISpriteGroup::SpriteGroup& source,
                                                          const BindContext& ctx) {
    // The whole-entry assignment comes first because it also overwrites m_target, which the next
    // line then sets again through the reference codec with the binding context.
    target = source;
    FieldCodec<Ref<Engine::UI::Sprite>>::Copy(target.m_target, source.m_target, ctx);
}
