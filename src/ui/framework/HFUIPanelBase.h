#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/module/Host.h"
#include "ui/framework/UIDataInfoBase.h"
#include "ui/framework/UIPanelBase.h"
#include "ui/framework/UIPanelControl.h"

namespace Engine {
class SceneObject;
}

// A window whose behaviour is a module class: the window manager sets PanelName (also the name of
// its layout) and UIClassName, and makes the module object; the window base does the rest and the
// module object hears each step it has a method for.
class HFUIPanelBase : public UIPanelBase<UIPanelControl, UIDataInfoBase> {
public:
    std::string PanelName;
    std::string UIClassName;
    std::optional<Engine::Module::ModuleObject> mHFInstance;

    // Makes the module object of UIClassName; a class the module lacks is logged.
    void InitHFInstance();
    void InstantiateComplete(bool state, Engine::SceneObject* obj);

    void Show() override;
    void Hide() override;
    // The module object's answers; a window without them shields and joins the depth bookkeeping.
    bool IsShield() override;
    bool misJoinDepthManage() override;

protected:
    void OnStart() override;

private:
    void CallScript(std::string_view method);
    bool AskScript(std::string_view method);
};
