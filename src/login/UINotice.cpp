#include "login/UINotice.h"

#include "platform/ClassRegistry.h"

const Engine::ClassInfo<UINotice> UINotice::s_class = Engine::ClassInfo<UINotice>("UINotice");

void UINotice::OnStart() {
    LoadLayout(ResName, ResName);
}
