/*
 * Recolours a list of labels together, with the list and both methods registered by name. The
 * codec at the end turns each entry's text into a target and up to two colours. Normal and
 * Disabled then walk the list and skip entries whose label reference gives null.
 */
#include "ui/widgets/UILabelGroup.h"

#include "platform/ClassRegistry.h"
#include "platform/ui/Label.h"

const Engine::ClassInfo<UILabelGroup> UILabelGroup::s_class =
    Engine::ClassInfo<UILabelGroup>("UILabelGroup")
        .Field("m_group", &UILabelGroup::m_group)
        .Method("Normal", &UILabelGroup::Normal)
        .Method("Disabled", &UILabelGroup::Disabled);

void UILabelGroup::Normal() {
    for (const LabelGroup& g : m_group)
        if (Engine::UI::Label* l = g.m_target.Get())
            l->set_color(g.m_normalColor);
}

void UILabelGroup::Disabled() {
    for (const LabelGroup& g : m_group)
        if (Engine::UI::Label* l = g.m_target.Get())
            l->set_color(g.m_disabledColor);
}

bool Engine::FieldCodec<UILabelGroup::LabelGroup>::Parse(std::string_view s, UILabelGroup::LabelGroup& out,
                                                         const BindContext& ctx, std::string& error) {
    const std::vector<std::string_view> parts = text::Split(s, '|');
    // "a|b|c|d" has four parts and is refused; "a" alone passes this check and leaves both colours
    // as they were, white in a new entry.
    if (parts.empty() || parts.size() > 3) {
        error = text::Quoted(s) + " is not target[|normal colour|disabled colour]";
        return false;
    }
    // Read without a scene (a layout checked on its own), the target's path waits for the binding.
    bool ok = !ctx.root || FieldCodec<Ref<Engine::UI::Label>>::Parse(parts[0], out.m_target, ctx, error);
    if (parts.size() > 1)
        ok = FieldCodec<Color>::Parse(parts[1], out.m_normalColor, ctx, error) && ok;
    if (parts.size() > 2)
        ok = FieldCodec<Color>::Parse(parts[2], out.m_disabledColor, ctx, error) && ok;
    return ok;
}

void Engine::FieldCodec<UILabelGroup::LabelGroup>::Copy(UILabelGroup::LabelGroup& target,
                                                        const UILabelGroup::LabelGroup& source,
                                                        const BindContext& ctx) {
    target = source;
    // The assignment copies the source's own label reference, so the label codec then handles
    // m_target again with the context.
    FieldCodec<Ref<Engine::UI::Label>>::Copy(target.m_target, source.m_target, ctx);
}
