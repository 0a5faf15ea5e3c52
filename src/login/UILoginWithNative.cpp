/*
 * Runs the login and registration form whose work is done by the channel SDK. The inputs are
 * checked here, then account and password go to the current SDK together with a completion action.
 * A mask covers the window from the click until that action runs or MaskSeconds have passed.
 * Registration depends on two flags, which the change callbacks of its inputs keep up to date and
 * the register click reads.
 */
#include "login/UILoginWithNative.h"

#include <filesystem>
#include <system_error>

#include "core/DebugHelper.h"
#include "helpers/GameHelpers.h"
#include "helpers/UIHelper.h"
#include "helpers/WidgetSet.h"
#include "login/LoginNet.h"
#include "login/StoreReviewMgr.h"
#include "login/UIRegister.h"
#include "login/sdk/ZSDKManager.h"
#include "platform/SceneObject.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "ui/framework/StartProblem.h"
#include "ui/framework/UIManager.h"

using Zenfold::SDK::ZSDKManager;

const Engine::ClassInfo<UILoginWithNative> UILoginWithNative::s_class =
    Engine::ClassInfo<UILoginWithNative>("UILoginWithNative");

const Engine::ClassInfo<LoginWithNative> LoginWithNative::s_class =
    Engine::ClassInfo<LoginWithNative>("LoginWithNative")
        .Field("m_LoginAcc", &LoginWithNative::m_LoginAcc)
        .Field("m_LoginPas", &LoginWithNative::m_LoginPas)
        .Field("m_Logo", &LoginWithNative::m_Logo)
        .Field("m_RAcc", &LoginWithNative::m_RAcc)
        .Field("m_RPas", &LoginWithNative::m_RPas)
        .Field("m_RCPas", &LoginWithNative::m_RCPas)
        .Field("m_Mask", &LoginWithNative::m_Mask)
        .Field("m_RegisterObj", &LoginWithNative::m_RegisterObj)
        .Method("OnClickLogin", &LoginWithNative::OnClickLogin)
        .Method("OnClickGoRegister", &LoginWithNative::OnClickGoRegister)
        .Method("OnCancelRegister", &LoginWithNative::OnCancelRegister)
        .Method("OnClickRegister", &LoginWithNative::OnClickRegister)
        .Method("OnLoginAccChange", &LoginWithNative::OnLoginAccChange)
        .Method("OnLoginPasChange", &LoginWithNative::OnLoginPasChange)
        .Method("Clear", &LoginWithNative::Clear);

// CheckLoginUI may give back another layout name, so the window's own name is kept before ResName
// is overwritten. LoadLayout gets both, and the stop action gets the name that is really loaded.
void UILoginWithNative::OnStart() {
    const std::string own = ResName;
    ResName = StoreReviewMgr::CheckLoginUI(ResName);
    LoadLayout(own, ResName, StopWithoutLayout(ResName));
}

void UILoginWithNative::CloseMe() {
    UIManager::instance().CloseUI<UILoginWithNative>();
    UIManager::instance().DelUI<UILoginWithNative>();
}

namespace {

using WidgetSet::SetActive;

// Cuts a value to the input's limit in UTF-16 units; no mark-up is stripped here.
void CutToLimit(Engine::UI::InputField* input) {
    if (!input || input->characterLimit() < 1)
        return;
    const std::string& value = input->value();
    if (Engine::UI::Utf16Length(value) <= input->characterLimit())
        return;
    // Builds the longest run of whole characters that fits. With a limit of 5 and "abcd" plus an
    // emoji of two units, used reaches 4, 4 + 2 is over 5, and "abcd" remains. The loop ends at
    // the first character that does not fit, so a shorter one behind it cannot slip in.
    std::string out;
    int used = 0;
    for (char32_t c : Engine::UI::DecodeUtf8(value)) {
        const int n = Engine::UI::Utf16Length(c);
        if (used + n > input->characterLimit())
            break;
        used += n;
        Engine::UI::AppendUtf8(out, c);
    }
    // Reached only for a value over the limit; one that fits is not written back from within its
    // change handler.
    input->set_value(out);
}

}  // namespace

void LoginWithNative::OnStart() {
    SetLogo();
    std::string account;
    std::string password;
    ZSDKManager::instance().CurrentSDK().UNL_GetLocalAccPas(account, password);
    // Only a complete pair is filled in; with one half missing both inputs stay as the layout has
    // them.
    if (!account.empty() && !password.empty()) {
        if (m_LoginAcc.Get())
            m_LoginAcc->set_value(account);
        if (m_LoginPas.Get())
            m_LoginPas->set_value(password);
    }
    if (m_RAcc.Get())
        m_RAcc->SetCallback([this] { NameChange(); });
    // Both password inputs share one callback, because the check takes the two together and an
    // edit of either can change its result.
    if (m_RPas.Get())
        m_RPas->SetCallback([this] { PasswordChange(); });
    if (m_RCPas.Get())
        m_RCPas->SetCallback([this] { PasswordChange(); });
}

// Here the SDK's logo name is used as a local file path, not fetched as in the login window.
// Without an SDK, a name or a file, the logo is hidden.
void LoginWithNative::SetLogo() {
    Engine::UI::Texture* logo = m_Logo.Get();
    if (!logo)
        return;
    ZSDKManager& sdk = ZSDKManager::instance();
    const std::string path = sdk.UseSdk() ? sdk.GetLogoResName() : std::string();
    if (path.empty()) {
        logo->sceneObject()->set_active(false);
        return;
    }
    // The error_code form does not throw on a failed lookup. For a path that exists but is no
    // regular file, such as a directory, ec stays clear, so the log needs a text of its own.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        DebugHelper::LogError(
            DebugTypeEnum::PathLog,
            "Init steam error" + (ec ? ec.message() : std::string("no such file")) + "  path is : " + path);
        logo->sceneObject()->set_active(false);
        return;
    }
    logo->set_mainTexture(path, logo->width(), logo->height());
    logo->sceneObject()->set_active(true);
}

void LoginWithNative::OnClickLogin() {
    const std::string account = m_LoginAcc.Get() ? m_LoginAcc->value() : std::string();
    const std::string password = m_LoginPas.Get() ? m_LoginPas->value() : std::string();
    if (account.empty()) {
        LoginNet::OpenTextHint(10117);
        return;
    }
    if (password.empty()) {
        LoginNet::OpenTextHint(10118);
        return;
    }
    // The mask goes up before the SDK is called: if the SDK finished within the call, a mask shown
    // afterwards would stay until its timer ran out.
    ShowMask();
    ZSDKManager::instance().CurrentSDK().UNL_Login(account, password, OverAction());
}

void LoginWithNative::OnClickGoRegister() {
    SetActive(m_RegisterObj.Get(), true);
}

void LoginWithNative::OnCancelRegister() {
    SetActive(m_RegisterObj.Get(), false);
}

// The name is judged before the password, so with both wrong only the name hint appears.
// NameChange and PasswordChange can set the flags only when their inputs exist, which is why the
// inputs are used below without another check.
void LoginWithNative::OnClickRegister() {
    // Unlike the registration window, a refusal keeps what was typed.
    if (!m_bNameIsOK) {
        UIHelper::ShowHintOnlyOK(GameHelpers::Language(902391));
        return;
    }
    if (!m_bPassword) {
        UIHelper::ShowHintOnlyOK(GameHelpers::Language(902392));
        return;
    }
    ShowMask();
    ZSDKManager::instance().CurrentSDK().UNL_Register(m_RAcc->GetInfo(), m_RPas->GetStrPassWord(),
                                                      OverAction());
}

void LoginWithNative::OnLoginAccChange() {
    CutToLimit(m_LoginAcc.Get());
}

void LoginWithNative::OnLoginPasChange() {
    CutToLimit(m_LoginPas.Get());
}

// The flags are reset after the inputs, so they end up false even if clearing runs the change
// callbacks. Registering is then refused until both checks pass again.
void LoginWithNative::Clear() {
    RegisterClear({m_RAcc.Get(), m_RPas.Get(), m_RCPas.Get()});
    m_bNameIsOK = false;
    m_bPassword = false;
}

void LoginWithNative::NameChange() {
    if (m_RAcc.Get())
        m_bNameIsOK = RegisterNameChange(m_RAcc.Get());
}

void LoginWithNative::PasswordChange() {
    if (m_RPas.Get() && m_RCPas.Get())
        m_bPassword = RegisterPasswordChange(m_RPas.Get(), m_RCPas.Get());
}

// Stopping the routines ends the timer of an earlier mask. Without it, a second click 5 seconds
// after the first would lose its mask at the first one's 8 seconds, after only 3.
void LoginWithNative::ShowMask() {
    StopAllRoutines();
    SetActive(m_Mask.Get(), true);
    StartRoutine(HideMaskLater());
}

// The way out when the SDK does not call back: the player gets the window back after MaskSeconds.
Engine::Routine LoginWithNative::HideMaskLater() {
    co_await Engine::Seconds{MaskSeconds};
    SetActive(m_Mask.Get(), false);
}

void LoginWithNative::OnOver() {
    StopAllRoutines();
    SetActive(m_Mask.Get(), false);
}

// The action takes no argument, so the window learns that the attempt is over but not how it
// ended.
std::function<void()> LoginWithNative::OverAction() {
    return [self = Engine::Ref<LoginWithNative>(this)] {
        if (LoginWithNative* window = self.Get())
            window->OnOver();
    };
}
