#pragma once

#include "platform/Ref.h"
#include "ui/framework/UIPanelBase.h"

namespace Engine {
class SceneObject;
}

// The main HUD window. Only the download button of its top-right buttons is here so far; the HUD
// subsystem completes it.
class UIMain : public UIPanelBase<UIPanelControl, UIDataInfoBase> {
public:
    // Hides the download button when the top-right buttons exist.
    void HideDownBtn();

    // The download button of the top-right buttons; none until they are built.
    Engine::Ref<Engine::SceneObject> m_downBtn;

private:
    static const Engine::ClassInfo<UIMain> s_class;
};
