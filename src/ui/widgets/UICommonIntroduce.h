#pragma once

#include <string>

#include "platform/Ref.h"
#include "ui/framework/UIPanelBase.h"

namespace Engine::UI {
class Label;
}

// One description text, closed by its exit button or a tap on its foreground.
class UICommonIntroduce : public UIPanelBase<UIPanelControl, UIDataInfoBase> {
public:
    bool IsShield() override { return true; }
    bool misJoinDepthManage() override { return true; }

    // Shown at once when the layout is there, else once it is.
    void SetLabelIntro(const std::string& text);
    void Close(Engine::SceneObject* sender);

    Engine::Ref<Engine::SceneObject> mObj;
    Engine::Ref<Engine::SceneObject> mCloseBtn;
    Engine::Ref<Engine::SceneObject> mCloseBtn2;
    Engine::Ref<Engine::UI::Label> mIntroduceLab;
    std::string mtext;

protected:
    void OnStart() override;

private:
    static const Engine::ClassInfo<UICommonIntroduce> s_class;
    void InstantiateComplete(bool ok, Engine::SceneObject* obj);
};
