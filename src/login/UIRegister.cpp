/*
 * Runs the account registration window: three inputs for name, password and repeated password,
 * checked at each change and sent to the login server on Register. Each RegisterInputControl turns
 * changes of its field into kept texts and then calls back its owner, UIRegisterControl, which
 * reruns the matching check and stores the result in a flag. Register reads just those flags, so
 * they must follow each change of the inputs. Opening the window raises Register_UIOpen, which
 * clears inputs, marks and flags together.
 */
#include "login/UIRegister.h"

#include "helpers/GameHelpers.h"
#include "helpers/UIHelper.h"
#include "login/LoginData.h"
#include "login/LoginNet.h"
#include "net/NetworkHelper.h"
#include "platform/Device.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"

const Engine::ClassInfo<UIRegister> UIRegister::s_class = Engine::ClassInfo<UIRegister>("UIRegister");

const Engine::ClassInfo<RegisterInputControl> RegisterInputControl::s_class =
    Engine::ClassInfo<RegisterInputControl>("RegisterInputControl")
        .Field("m_gou", &RegisterInputControl::m_gou)
        .Field("m_text", &RegisterInputControl::m_text)
        .Field("m_lang", &RegisterInputControl::m_lang)
        .Field("m_maxLength", &RegisterInputControl::m_maxLength)
        .Field("m_empty", &RegisterInputControl::m_empty)
        .Field("m_have", &RegisterInputControl::m_have)
        .Field("m_input", &RegisterInputControl::m_input)
        .Field("m_str", &RegisterInputControl::m_str)
        .Method("Change", &RegisterInputControl::Change)
        .Method("Submit", &RegisterInputControl::Submit);

const Engine::ClassInfo<UIRegisterControl> UIRegisterControl::s_class =
    Engine::ClassInfo<UIRegisterControl>("UIRegisterControl")
        .Field("m_name", &UIRegisterControl::m_name)
        .Field("m_password", &UIRegisterControl::m_password)
        .Field("m_checkPassword", &UIRegisterControl::m_checkPassword)
        .Method("Register", &UIRegisterControl::Register)
        .Method("Close", &UIRegisterControl::Close);

void UIRegister::OnStart() {
    LoadLayout(ResName, ResName);
}

// Both this and Show raise the event, so the form is cleared when the layout is in place and again
// whenever the window is shown.
void UIRegister::MeshSetOver() {
    UIPanelBase::MeshSetOver();
    UIEM::instance().OnEvent(UIEventEnum::Register_UIOpen);
}

void UIRegister::Show() {
    UIPanelBase::Show();
    UIEM::instance().OnEvent(UIEventEnum::Register_UIOpen);
}

// --- one input ---

namespace {

// Cuts by whole characters, so a character that takes two UTF-16 units is never split. With a
// limit of 3, "ab" followed by such a character gives "ab", as 2 + 2 exceeds 3.
std::string CutUtf16(const std::string& text, int units) {
    std::string out;
    int used = 0;
    for (char32_t c : Engine::UI::DecodeUtf8(text)) {
        const int n = Engine::UI::Utf16Length(c);
        if (used + n > units)
            break;
        used += n;
        Engine::UI::AppendUtf8(out, c);
    }
    return out;
}

}  // namespace

// The placeholder is read before OnStart, whose first Change may already show it.
void RegisterInputControl::OnCreate() {
    m_emptyStr = GameHelpers::Language(m_lang);
}

void RegisterInputControl::OnStart() {
    if (Engine::UI::InputField* input = m_input.Get()) {
        // The handles are kept for OnDestroy: both handlers capture this and must not outlive it.
        m_changeHandle = input->AddOnChange([this](const std::string&) { Change(); });
        m_submitHandle = input->AddOnSubmit([this](const std::string&) { Change(); });
    }
    // This Change sets up placeholder and colours; the kept texts are emptied afterwards, so text
    // that came with the layout does not count as input.
    Change();
    m_info.clear();
    m_PassWards.clear();
}

void RegisterInputControl::OnEnable() {
    ClearInput();
}

void RegisterInputControl::OnDestroy() {
    if (Engine::UI::InputField* input = m_input.Get()) {
        input->RemoveOnChange(m_changeHandle);
        input->RemoveOnSubmit(m_submitHandle);
    }
}

// Empties only the field and its label. m_info and m_PassWards stay, which is why RegisterClear
// empties them itself.
void RegisterInputControl::ClearInput() {
    if (Engine::UI::InputField* input = m_input.Get())
        input->set_value({});
    if (Engine::UI::Label* text = m_text.Get())
        text->set_text({});
}

// Keeps two texts: m_PassWards is the typed value, m_info what the label shows. For a masked
// "secret" these are "secret" and its mask, so password checks must read GetStrPassWord, while the
// name check reads GetInfo. The callback comes last, when both are up to date.
void RegisterInputControl::Change() {
    Engine::UI::InputField* input = m_input.Get();
    m_PassWards = input ? input->value() : std::string();
    std::string shown = m_text.Get() ? m_text->text() : m_PassWards;
    if (shown.empty()) {
        if (Engine::UI::Label* str = m_str.Get()) {
            str->set_text(m_emptyStr);
            str->set_color(m_empty);
        }
    } else {
        if (m_maxLength > 0 && Engine::UI::Utf16Length(m_PassWards) > m_maxLength) {
            // Cut the typed value; for a masked input the shown text is only its mask.
            m_PassWards = CutUtf16(m_PassWards, m_maxLength);
            if (input)
                input->set_value(m_PassWards);
            // Read again because setting the field's value can change the label. If the label is
            // still too long, it is cut separately: at a limit of 12, a 14-unit text ends with 12.
            shown = m_text.Get() ? m_text->text() : m_PassWards;
            if (Engine::UI::Utf16Length(shown) > m_maxLength) {
                shown = CutUtf16(shown, m_maxLength);
                if (m_text.Get())
                    m_text->set_text(shown);
            }
        }
        if (Engine::UI::Label* text = m_text.Get())
            text->set_color(m_have);
        if (Engine::UI::Label* str = m_str.Get())
            str->set_text({});
    }
    m_info = shown;
    if (m_changeCallback)
        m_changeCallback();
}

void RegisterInputControl::Gou(bool on) {
    if (Engine::UI::Sprite* gou = m_gou.Get())
        gou->sceneObject()->set_active(on);
}

// --- the window's control ---

bool IsRegisterAccountName(const std::string& text) {
    if (Engine::UI::Utf16Length(text) < 6)
        return false;
    // Going byte by byte is enough: every byte of a multi-byte UTF-8 character lies outside these
    // ranges and is refused. "abc123" passes, "abc12" is too short and "abc_12" fails at the
    // underscore.
    for (char c : text) {
        const bool ok = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (!ok)
            return false;
    }
    return true;
}

void UIRegisterControl::OnCreate() {
    UIEM::instance().AddEvent(UIEventEnum::Register_UIOpen, this, &UIRegisterControl::Clear);
}

// Both password inputs share one callback, since editing either can make or break the match.
void UIRegisterControl::OnStart() {
    if (m_name.Get())
        m_name->SetCallback([this] { NameChange(); });
    if (m_password.Get())
        m_password->SetCallback([this] { PasswordChange(); });
    if (m_checkPassword.Get())
        m_checkPassword->SetCallback([this] { PasswordChange(); });
}

void UIRegisterControl::OnDestroy() {
    UIEM::instance().RemoveEvent(UIEventEnum::Register_UIOpen, this, &UIRegisterControl::Clear);
}

bool RegisterNameChange(RegisterInputControl* name) {
    if (!name)
        return false;
    const std::string& text = name->GetInfo();
    if (Engine::UI::Utf16Length(text) < 6) {
        name->Gou(false);
        return false;
    }
    const bool ok = IsRegisterAccountName(text);
    name->Gou(ok);
    return ok;
}

// Length is checked on the first password only, as a match gives the second the same length.
// "abc123" against "abc12" clears both marks; they are always set alike.
bool RegisterPasswordChange(RegisterInputControl* password, RegisterInputControl* check) {
    if (!password || !check)
        return false;
    const std::string& pwd = password->GetStrPassWord();
    if (Engine::UI::Utf16Length(pwd) < 6) {
        password->Gou(false);
        check->Gou(false);
        return false;
    }
    const bool same = pwd == check->GetStrPassWord();
    password->Gou(same);
    check->Gou(same);
    return same;
}

void RegisterClear(std::initializer_list<RegisterInputControl*> inputs) {
    for (RegisterInputControl* input : inputs) {
        if (!input)
            continue;
        input->Gou(false);
        input->ClearInput();
        input->m_info.clear();
        input->m_PassWards.clear();
    }
}

// The flags are reset after the inputs, so a check run by a change during the clearing cannot
// leave one set.
void UIRegisterControl::Clear() {
    RegisterClear({m_name.Get(), m_password.Get(), m_checkPassword.Get()});
    m_bNameIsOK = false;
    m_bPassword = false;
}

void UIRegisterControl::NameChange() {
    if (m_name.Get())
        m_bNameIsOK = RegisterNameChange(m_name.Get());
}

void UIRegisterControl::PasswordChange() {
    if (m_password.Get() && m_checkPassword.Get())
        m_bPassword = RegisterPasswordChange(m_password.Get(), m_checkPassword.Get());
}

// A failed check shows its hint and clears the whole form, not just the wrong input. Past both
// checks m_name and m_password are used without a null check, because the flags become true only
// through checks that had those inputs.
void UIRegisterControl::Register() {
    if (!m_bNameIsOK) {
        UIHelper::ShowHintOnlyOK(GameHelpers::Language(902391));
        Clear();
        return;
    }
    if (!m_bPassword) {
        UIHelper::ShowHintOnlyOK(GameHelpers::Language(902392));
        Clear();
        return;
    }
    NetworkHelper::OpenHoldOn();
    ProtoNetWorkMessage::c2ls_register_test reg;
    const std::string device = Engine::Device::Instance().DeviceUniqueIdentifier();
    reg.set_device_imei(device);
    reg.set_account(m_name->GetInfo());
    // The message carries the result of PasswordSign, not the typed password.
    reg.set_sign(LoginData::PasswordSign(m_password->GetStrPassWord()));
    LoginNet::ToLogin(reg, ProtoNetWorkMessage::GameCode::CMD_C2LS_Register_Test);
    LoginData& data = LoginData::instance();
    // Copied into LoginData because the inputs themselves are emptied the next time the window
    // opens.
    data.m_registerAccount = m_name->GetInfo();
    data.m_registerPassword = m_password->GetStrPassWord();
}

void UIRegisterControl::Close() {
    UIManager::instance().CloseUI<UIRegister>();
}
