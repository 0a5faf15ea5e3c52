#pragma once

#include <string>

#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "ui/framework/UIPanelBase.h"

namespace Engine::UI {
class InputField;
class Texture;
}  // namespace Engine::UI

class RegisterInputControl;

// The own-account login of a channel SDK that brings its own account system: the SDK does the
// login or registration and only tells when it is over.
class UILoginWithNative : public UIPanelBase<UIPanelControl, UIDataInfoBase> {
public:
    std::string ResName = "UILoginWithNative";
    static void CloseMe();

protected:
    void OnStart() override;

private:
    static const Engine::ClassInfo<UILoginWithNative> s_class;
};

class LoginWithNative : public Engine::Behaviour {
public:
    static constexpr float MaskSeconds = 8.0f;

    void OnClickLogin();
    void OnClickGoRegister();
    void OnCancelRegister();
    void OnClickRegister();
    void OnLoginAccChange();
    void OnLoginPasChange();
    void Clear();
    void NameChange();
    void PasswordChange();
    // The SDK's completion action: the mask goes at once.
    void OnOver();

    Engine::Ref<Engine::UI::InputField> m_LoginAcc;
    Engine::Ref<Engine::UI::InputField> m_LoginPas;
    Engine::Ref<Engine::UI::Texture> m_Logo;
    Engine::Ref<RegisterInputControl> m_RAcc;
    Engine::Ref<RegisterInputControl> m_RPas;
    Engine::Ref<RegisterInputControl> m_RCPas;
    Engine::Ref<Engine::SceneObject> m_Mask;
    Engine::Ref<Engine::SceneObject> m_RegisterObj;
    bool m_bNameIsOK = false;
    bool m_bPassword = false;

protected:
    void OnStart() override;

private:
    static const Engine::ClassInfo<LoginWithNative> s_class;
    void ShowMask();
    void SetLogo();
    Engine::Routine HideMaskLater();
    // The SDK may call back after the window is gone.
    std::function<void()> OverAction();
};
