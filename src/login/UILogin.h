#pragma once

#include <string>

#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/Vector.h"
#include "ui/framework/UIPanelBase.h"

namespace Engine::UI {
class Button;
class InputField;
class Label;
class Sprite;
class Texture;
}  // namespace Engine::UI

// The first window of the login road: it loads its layout "UILogin" when started.
class UILogin : public UIPanelBase<UIPanelControl, UIDataInfoBase> {
public:
    static constexpr const char* ResName = "UILogin";

protected:
    void OnStart() override;

private:
    static const Engine::ClassInfo<UILogin> s_class;
};

// The login window's behaviour: it connects to the login server and then hands the channel SDK's
// login on, or shows the account form.
class Login : public Engine::Behaviour {
public:
    void LoginOnClick() { LoginByAccount(); }
    void LoginByAccount();
    void TouristOnClick();
    void RegisterOnClick();
    void ChangeServerOnClick();
    void Agreement();
    void SetAgreement(bool on);
    void LookAgreement() {}
    void AccountChange();
    void PasswordChange();
    void PlayEffect() {}
    void LoginSuccess();
    void RegisterOver();
    void TouristShow(bool tourist);
    void ShowLoginAsMine();
    // The connecting panel's SDK button: asks the channel SDK to log in (again).
    void LoginBtn_SDK_CallBack(Engine::SceneObject* sender);

    float m_scaleDelay = 1;
    bool bQuickLogin = false;
    Engine::Ref<Engine::UI::Label> m_CurServer;
    Engine::Ref<Engine::UI::Sprite> m_gou;
    Engine::Ref<Engine::UI::Button> m_loginButton;
    Engine::Ref<Engine::SceneObject> m_SelectServer;
    Engine::Ref<Engine::UI::InputField> m_account;
    Engine::Ref<Engine::UI::InputField> m_password;
    Engine::Ref<Engine::UI::Label> m_tips;
    Engine::Ref<Engine::Transform> m_register;
    Engine::Ref<Engine::SceneObject> m_tourist;
    Engine::Vector3 m_postion;
    Engine::Ref<Engine::UI::Label> m_version;
    Engine::Ref<Engine::SceneObject> ServerListLogin;
    Engine::Ref<Engine::SceneObject> MineLogin;
    Engine::Ref<Engine::UI::Texture> logo;
    Engine::Ref<Engine::UI::Texture> logo2;
    Engine::Ref<Engine::SceneObject> m_logoObj;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    // Without a channel SDK the logo holder goes; with one, its logo goes on both textures.
    void SetLogo();
    Engine::Routine LoadLogo(std::string address);
    static const Engine::ClassInfo<Login> s_class;
    // Drops characters from the end while the text without mark-up is over the input's limit.
    static void Trim(Engine::UI::InputField* input);
    int m_accountChange = -1;
    int m_passwordChange = -1;
};
