/*
 * Registers the class and its m_button field by name; there is no other behaviour.
 */
#include "ui/widgets/UISeleteLineButton.h"

#include "platform/ClassRegistry.h"
#include "platform/ui/Button.h"

const Engine::ClassInfo<UISeleteLineButton> UISeleteLineButton::s_class =
    Engine::ClassInfo<UISeleteLineButton>("UISeleteLineButton")
        .Field("m_button", &UISeleteLineButton::m_button);
