#include "ui/hud/UIMain.h"

#include "platform/ClassRegistry.h"
#include "platform/SceneObject.h"

const Engine::ClassInfo<UIMain> UIMain::s_class = Engine::ClassInfo<UIMain>("UIMain");

void UIMain::HideDownBtn() {
    if (Engine::SceneObject* button = m_downBtn.Get())
        button->set_active(false);
}
