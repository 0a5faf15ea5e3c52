/*
 * Loads the wing window and raises Wing_UI both after loading and on each show, so listeners hear
 * of either.
 */
#include "growth/wings/UIWing.h"

#include <functional>

#include "platform/ClassRegistry.h"
#include "ui/framework/UIEventManager.h"

const Engine::ClassInfo<UIWing> UIWing::s_class = Engine::ClassInfo<UIWing>("UIWing");

void UIWing::OnStart() {
    LoadLayout(Name, Name,
               [](bool, Engine::SceneObject*) { UIEM::instance().OnEvent(UIEventEnum::Wing_UI); });
}

void UIWing::Show() {
    UIPanelBase::Show();
    UIEM::instance().OnEvent(UIEventEnum::Wing_UI);
}

// Both events go out before the base class hides the panel.
void UIWing::Hide() {
    UIEM::instance().OnEvent(UIEventEnum::RemoveWingOneKeyLvUpOn);
    UIEM::instance().OnEvent<bool, std::function<void()>>(UIEventEnum::BottomBtns, true,
                                                          std::function<void()>{});
    UIPanelBase::Hide();
}
