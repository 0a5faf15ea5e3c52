/*
 * Defines the static class info that ties UIHero to its name.
 */
#include "growth/UIHero.h"

#include "platform/ClassRegistry.h"

const Engine::ClassInfo<UIHero> UIHero::s_class = Engine::ClassInfo<UIHero>("UIHero");
