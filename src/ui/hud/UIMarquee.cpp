#include "ui/hud/UIMarquee.h"

#include "platform/ClassRegistry.h"

const Engine::ClassInfo<UIMarquee> UIMarquee::s_class = Engine::ClassInfo<UIMarquee>("UIMarquee");
