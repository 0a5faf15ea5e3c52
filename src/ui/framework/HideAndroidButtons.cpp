/*
 * Registers the component under its class name, with no fields listed.
 */
#include "ui/framework/HideAndroidButtons.h"

#include "platform/ClassRegistry.h"

const Engine::ClassInfo<HideAndroidButtons> HideAndroidButtons::s_class =
    Engine::ClassInfo<HideAndroidButtons>("HideAndroidButtons");
