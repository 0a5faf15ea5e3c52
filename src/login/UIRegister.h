#pragma once

#include <functional>
#include <initializer_list>
#include <string>

#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Color.h"
#include "platform/Ref.h"
#include "ui/framework/UIPanelBase.h"

namespace Engine::UI {
class InputField;
class Label;
class Sprite;
}  // namespace Engine::UI

// The registration window of the own-account road; every showing starts clean.
class UIRegister : public UIPanelBase<UIPanelControl, UIDataInfoBase> {
public:
    static constexpr const char* ResName = "UIRegister";
    void MeshSetOver() override;
    void Show() override;
    bool IsShield() override { return true; }
    bool misJoinDepthManage() override { return true; }

protected:
    void OnStart() override;

private:
    static const Engine::ClassInfo<UIRegister> s_class;
};

// One registration input: its shown text, placeholder, check mark and most characters. The shown
// text of a masked input is its mask; the typed value is kept apart.
class RegisterInputControl : public Engine::Behaviour {
public:
    void Change();
    void Submit() { Change(); }
    void Gou(bool on);
    const std::string& GetInfo() const { return m_info; }
    const std::string& GetStrPassWord() const { return m_PassWards; }
    void SetCallback(std::function<void()> action) { m_changeCallback = std::move(action); }
    // Value and shown text emptied.
    void ClearInput();

    Engine::Ref<Engine::UI::Sprite> m_gou;
    Engine::Ref<Engine::UI::Label> m_text;
    int m_lang = 0;
    int m_maxLength = 0;
    Engine::Color m_empty = Engine::Color(0.5f, 0.5f, 0.5f, 1);
    Engine::Color m_have = Engine::Color(1, 1, 1, 1);
    Engine::Ref<Engine::UI::InputField> m_input;
    Engine::Ref<Engine::UI::Label> m_str;
    std::string m_info;
    std::function<void()> m_changeCallback;
    std::string m_emptyStr;
    std::string m_PassWards;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    static const Engine::ClassInfo<RegisterInputControl> s_class;
    int m_changeHandle = -1;
    int m_submitHandle = -1;
};

// The account check of a registration: at least 6 characters, digits and Latin letters only.
bool IsRegisterAccountName(const std::string& text);

// The checks both registration forms run on their inputs. Each answers the new flag and sets the
// check marks; a missing input answers false.
bool RegisterNameChange(RegisterInputControl* name);
bool RegisterPasswordChange(RegisterInputControl* password, RegisterInputControl* check);
// Hides the marks and empties value, shown text and the kept texts of each input.
void RegisterClear(std::initializer_list<RegisterInputControl*> inputs);

class UIRegisterControl : public Engine::Behaviour {
public:
    void Register();
    void Close();
    void NameChange();
    void PasswordChange();
    void Clear();

    Engine::Ref<RegisterInputControl> m_name;
    Engine::Ref<RegisterInputControl> m_password;
    Engine::Ref<RegisterInputControl> m_checkPassword;
    bool m_bNameIsOK = false;
    bool m_bPassword = false;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    static const Engine::ClassInfo<UIRegisterControl> s_class;
};
