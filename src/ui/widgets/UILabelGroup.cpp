#include "ui/widgets/UILabelGroup.h"

#include "platform/ClassRegistry.h"
#include "platform/ui/Label.h"

const Engine::ClassInfo<UILabelGroup> UILabelGroup::s_class =
    Engine::ClassInfo<UILabelGroup>("UILabelGroup")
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
