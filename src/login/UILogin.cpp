/*
 * Loads the login window and runs its form. On start it shows the panel for connecting, fills the
 * inputs from the locally saved record and asks LoginServerMgr to connect. The action handed to
 * ActionList then either swaps in the account form or passes the SDK's login result on as a
 * VerifyLogin event. Account and tourist logins go out through LoginData and LoginNet, and the
 * success comes back as an event subscribed to in OnCreate. bQuickLogin carries the kind of the
 * last login from the click to LoginSuccess, which decides by it whether the typed account is
 * saved.
 */
#include "login/UILogin.h"

#include "core/ActionList.h"
#include "core/AppEntry.h"
#include "core/DebugHelper.h"
#include "core/GameEventManager.h"
#include "core/audio/AudioManager.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "helpers/LocallySaveFile.h"
#include "helpers/UICommonMethod.h"
#include "helpers/WebPicture.h"
#include "helpers/WidgetSet.h"
#include "login/LoginData.h"
#include "login/LoginNet.h"
#include "login/LoginServerMgr.h"
#include "login/UILoginBroadcastEvent.h"
#include "login/UIRegister.h"
#include "login/sdk/ZSDKManager.h"
#include "net/NetworkHelper.h"
#include "platform/Device.h"
#include "platform/Transform.h"
#include "platform/WebRequest.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/Markup.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "ui/framework/StartProblem.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/ChangeScale.h"
#include "ui/widgets/UIMessage.h"
#include "ui/widgets/UIPopup.h"

using GameSpace::GameEventEnum;
using UICommon::UICommonMethod;
using Zenfold::SDK::ZSDKManager;

const Engine::ClassInfo<UILogin> UILogin::s_class = Engine::ClassInfo<UILogin>("UILogin");

const Engine::ClassInfo<Login> Login::s_class =
    Engine::ClassInfo<Login>("Login")
        .Field("m_scaleDelay", &Login::m_scaleDelay)
        .Field("m_CurServer", &Login::m_CurServer)
        .Field("m_gou", &Login::m_gou)
        .Field("m_loginButton", &Login::m_loginButton)
        .Field("m_SelectServer", &Login::m_SelectServer)
        .Field("m_account", &Login::m_account)
        .Field("m_password", &Login::m_password)
        .Field("m_tips", &Login::m_tips)
        .Field("m_register", &Login::m_register)
        .Field("m_tourist", &Login::m_tourist)
        .Field("m_version", &Login::m_version)
        .Field("ServerListLogin", &Login::ServerListLogin)
        .Field("MineLogin", &Login::MineLogin)
        .Field("logo", &Login::logo)
        .Field("logo2", &Login::logo2)
        .Field("m_logoObj", &Login::m_logoObj)
        .Method("LoginOnClick", &Login::LoginOnClick)
        .Method("TouristOnClick", &Login::TouristOnClick)
        .Method("RegisterOnClick", &Login::RegisterOnClick)
        .Method("ChangeServerOnClick", &Login::ChangeServerOnClick)
        .Method("Agreement", &Login::Agreement)
        .Method("LookAgreement", &Login::LookAgreement)
        .Method("PlayEffect", &Login::PlayEffect);

void UILogin::OnStart() {
    // The layout callback can run after this window is gone, so it holds a Ref and checks Get()
    // rather than capturing this. The stop action runs on both outcomes; the scaling is added only
    // when the layout loaded and the window still exists.
    Engine::Ref<UILogin> self(this);
    LoadLayout(ResName, ResName,
               [self, stop = StopWithoutLayout(ResName)](bool ok, Engine::SceneObject* layout) {
                   stop(ok, layout);
                   // The window keeps to a narrower screen than the one it was laid out for.
                   if (UILogin* window = self.Get(); ok && window)
                       window->sceneObject()->AddComponent<ChangeScale>();
               });
}

namespace {

// ShowLoginAsMine and LoginSuccess both ask this, and have to agree: where the account form is
// never shown, its inputs must not be saved as a login either.
bool SdkOwnsTheLogin() {
    ZSDKManager& sdk = ZSDKManager::instance();
    return sdk.UseSdk() && !ZSDKManager::UseGameLogin();
}

using WidgetSet::SetActive;

constexpr int kClickSound = 4001;
// "The accounts saved on this device were damaged and set aside; enter your account again."
constexpr int kLostStoreText = 1013590;
// "The saved record of account {0} on this device was damaged and set aside; enter it again."
constexpr int kDamagedAccountText = 1013591;

// The search goes on behind the inserted text, so a replacement that contains the searched text is
// not replaced again. With "a/nb" the match is at 1, the text becomes a, line break, b, and the
// search resumes at 2. The searched text must not be empty: an empty match is found at every
// position and the loop would not end.
std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

}  // namespace

// Each subscription here has its counterpart in OnDestroy with the same hub, key and method. A new
// one needs both: Login_Success and Login_Tourist go through UILBE, RegisterOver through UIEM.
void Login::OnCreate() {
    UILBE::instance().AddEvent(LoginBroadcast::Login_Success, this, &Login::LoginSuccess);
    UIEM::instance().AddEvent(UIEventEnum::RegisterOver, this, &Login::RegisterOver);
    UILBE::instance().AddEvent(LoginBroadcast::Login_Tourist, this, &Login::TouristShow);
    // SetAgreement writes the same value back, so at this point it only brings the buttons and
    // m_gou in line with the stored choice.
    SetAgreement(LocallySaveFile::instance().m_bAgreement);
    const std::string version = AppEntry::Version()();
    if (Engine::UI::Label* label = m_version.Get())
        label->set_text(GameHelpers::Language(1011582) + version);
}

// Runs on each enabling, so the label follows a server chosen in the meantime. Without a current
// server it keeps the text it has.
void Login::OnEnable() {
    if (const auto& server = LoginServerMgr::instance().CurrentServer(); server && m_CurServer.Get())
        m_CurServer->set_text(server->info);
}

void Login::OnDestroy() {
    UILBE::instance().RemoveEvent(LoginBroadcast::Login_Success, this, &Login::LoginSuccess);
    UIEM::instance().RemoveEvent(UIEventEnum::RegisterOver, this, &Login::RegisterOver);
    UILBE::instance().RemoveEvent(LoginBroadcast::Login_Tourist, this, &Login::TouristShow);
    // The change listeners added in OnStart capture a bare this, so they have to come off before
    // the behaviour goes. The ids are still -1 if OnStart did not add them.
    if (m_account.Get())
        m_account->RemoveOnChange(m_accountChange);
    if (m_password.Get())
        m_password->RemoveOnChange(m_passwordChange);
}

void Login::SetLogo() {
    ZSDKManager& sdk = ZSDKManager::instance();
    if (!sdk.UseSdk()) {
        SetActive(m_logoObj.Get(), false);
        return;
    }
    // Both textures stay hidden until the picture has been fetched; the callback in LoadLogo shows
    // them again.
    for (Engine::UI::Texture* texture : {logo.Get(), logo2.Get()})
        if (texture)
            texture->sceneObject()->set_active(false);
    StartRoutine(LoadLogo(sdk.GetLogoResName()));
}

Engine::Routine Login::LoadLogo(std::string address) {
    return FetchWebPicture(std::move(address), [this](const std::string& loaded) {
        for (Engine::UI::Texture* texture : {logo.Get(), logo2.Get()})
            if (texture) {
                // The texture's own width and height are passed back in, so the picture takes the
                // size set in the layout.
                texture->set_mainTexture(loaded, texture->width(), texture->height());
                texture->sceneObject()->set_active(true);
            }
    });
}

void Login::LoginBtn_SDK_CallBack(Engine::SceneObject*) {
    DebugHelper::Log(DebugTypeEnum::OtherLog, "LoginBtn CallBack");
    if (ZSDKManager::instance().UseSdk())
        ZSDKManager::instance().Login();
}

void Login::OnStart() {
    SetLogo();
    if (Engine::Transform* sdkButton =
            ServerListLogin.Get() ? ServerListLogin->transform()->Find("SdkLogin") : nullptr)
        UICommonMethod::SetUiEventListenerClick(
            sdkButton->sceneObject(), [self = Engine::Ref<Login>(this)](Engine::SceneObject* sender) {
                if (Login* login = self.Get())
                    login->LoginBtn_SDK_CallBack(sender);
            });
    // These windows are opened ahead of the NewMessage events raised just below; keep that order.
    UIManager::instance().OpenUI<UIMessage>();
    UIManager::instance().OpenUI<UIPopup>();
    if (LocallySaveFile::instance().TakeLostStoreNotice())
        UIEM::instance().OnEvent(UIEventEnum::NewMessage, GameHelpers::Language(kLostStoreText));
    // All damaged accounts go into one message. The separator is put in only once a name is there,
    // so amy and bob give "amy、bob".
    if (const auto damaged = LocallySaveFile::instance().TakeDamagedAccounts(); !damaged.empty()) {
        std::string names;
        for (const std::string& name : damaged)
            names += (names.empty() ? "" : "、") + name;
        UIEM::instance().OnEvent(UIEventEnum::NewMessage,
                                 Format(GameHelpers::Language(kDamagedAccountText), names));
    }
    // The connecting panel comes first; ShowLoginAsMine swaps the two once the login server action
    // runs.
    SetActive(MineLogin.Get(), false);
    SetActive(ServerListLogin.Get(), true);

    // The placeholder texts stay placeholders: never a value that a login would send as the
    // account.
    const AccountData* record = LocallySaveFile::instance().m_data;
    if (Engine::UI::InputField* account = m_account.Get()) {
        if (!record || record->m_account.empty()) {
            account->set_value({});
            account->set_defaultText(GameHelpers::Language(1013588));
        } else {
            account->set_value(record->m_account);
        }
        // Added after the value is set, so filling in the saved account cannot run AccountChange
        // with its click sound.
        m_accountChange = account->AddOnChange([this](const std::string&) { AccountChange(); });
    }
    if (Engine::UI::InputField* password = m_password.Get()) {
        if (!record || record->m_account.empty()) {
            password->set_value({});
            if (Engine::Transform* label = password->transform()->Find("Label"))
                if (auto* text = label->sceneObject()->GetComponent<Engine::UI::Label>())
                    text->set_text(GameHelpers::Language(1013587));
        } else {
            // The saved password can be missing even when the account is there. The input is then
            // empty, and LoginByAccount refuses with a hint until one is typed.
            password->set_value(LocallySaveFile::instance().password().value_or(std::string()));
        }
        m_passwordChange = password->AddOnChange([this](const std::string&) { PasswordChange(); });
    }
    // The language text marks its line breaks with a slash and an n, which the label needs as real
    // line breaks.
    if (Engine::UI::Label* tips = m_tips.Get())
        tips->set_text(ReplaceAll(GameHelpers::Language(1030), "/n", "\n"));
    // Has to be read before TouristShow below, which moves the button to m_postion when it shows
    // it; otherwise the button would land on the unset position.
    if (Engine::SceneObject* tourist = m_tourist.Get())
        m_postion = tourist->transform()->localPosition();
    TouristShow(LoginData::instance().tourist());
    // Set before ConnectServer, so the action is in place however soon the connection stands.
    // ActionList may keep it longer than this window lives, hence the Ref.
    ActionList::instance().SetLoginServer([self = Engine::Ref<Login>(this)] {
        if (Login* login = self.Get())
            login->ShowLoginAsMine();
    });
    LoginServerMgr::instance().ConnectServer();
}

// With an SDK login the panels are left as they are and the form stays hidden. If the SDK has no
// login result, nothing is sent and the player can use the connecting panel's SDK button again.
void Login::ShowLoginAsMine() {
    if (!SdkOwnsTheLogin()) {
        SetActive(MineLogin.Get(), true);
        SetActive(ServerListLogin.Get(), false);
        return;
    }
    ZSDKManager& sdk = ZSDKManager::instance();
    if (const auto& info = sdk.LoginInfo())
        GEM::instance().OnEvent(GameEventEnum::VerifyLogin, *info, sdk.channelType(), sdk.channelType());
    else
        DebugHelper::LogError(DebugTypeEnum::NetWorkLog, "SDK login result missing at the login server");
}

// Works on the inputs' present values, not on the copies in LoginData. An empty account is
// reported before an empty password, and in both cases nothing is sent and bQuickLogin keeps its
// value.
void Login::LoginByAccount() {
    AudioPlayHelper::PlaySFX(kClickSound);
    const std::string account = m_account.Get() ? m_account->value() : std::string();
    const std::string password = m_password.Get() ? m_password->value() : std::string();
    if (account.empty()) {
        LoginNet::OpenTextHint(10117);
        return;
    }
    if (password.empty()) {
        LoginNet::OpenTextHint(10118);
        return;
    }
    LoginData::SendAccountLogin(account, password);
    // Clears what an earlier tourist click left, so that LoginSuccess saves the typed account.
    bQuickLogin = false;
    NetworkHelper::OpenHoldOn();
}

// Registers the device itself as an account: its identifier serves as both account and imei. Each
// click makes a new password, which stays in m_registerPassword while the message carries only its
// sign.
void Login::TouristOnClick() {
    AudioPlayHelper::PlaySFX(kClickSound);
    const std::string device = Engine::Device::Instance().DeviceUniqueIdentifier();
    LoginData& data = LoginData::instance();
    data.m_registerPassword = LoginData::NewTouristPassword();
    ProtoNetWorkMessage::c2ls_register_test reg;
    reg.set_account(device);
    reg.set_device_imei(device);
    reg.set_sign(LoginData::PasswordSign(data.m_registerPassword));
    reg.set_type(1);
    LoginNet::ToLogin(reg, ProtoNetWorkMessage::GameCode::CMD_C2LS_Register_Test);
    // This login did not use the form, so LoginSuccess must not save what happens to stand in the
    // inputs.
    bQuickLogin = true;
}

void Login::RegisterOnClick() {
    AudioPlayHelper::PlaySFX(kClickSound);
    UIManager::instance().OpenUI<UIRegister>();
}

void Login::ChangeServerOnClick() {
    SetActive(m_SelectServer.Get(), true);
}

// Flips the stored choice: if m_bAgreement is true, SetAgreement gets false, hides m_gou and
// disables the buttons.
void Login::Agreement() {
    SetAgreement(!LocallySaveFile::instance().m_bAgreement);
}

// The one place that changes m_gou, the register, login and tourist buttons and the stored flag
// together, so they cannot drift apart. Widgets that are unset or have no Button are passed over,
// while the flag is written in any case.
void Login::SetAgreement(bool on) {
    if (Engine::UI::Sprite* gou = m_gou.Get())
        gou->sceneObject()->set_active(on);
    auto enable = [on](Engine::SceneObject* obj) {
        if (!obj)
            return;
        if (auto* button = obj->GetComponent<Engine::UI::Button>()) {
            button->set_isEnabled(on);
            button->SetState(on ? Engine::UI::Button::State::Normal : Engine::UI::Button::State::Disabled);
        }
    };
    enable(m_register.Get() ? m_register->sceneObject() : nullptr);
    enable(m_loginButton.Get() ? m_loginButton->sceneObject() : nullptr);
    enable(m_tourist.Get());
    LocallySaveFile::instance().m_bAgreement = on;
}

// The length counts UTF-16 units but whole characters are dropped, so a surrogate pair is never
// split. With a limit of 5, "abcd" plus an emoji of two units measures 6; the emoji goes and
// "abcd" stays. A limit of 0 or less means no limit. The text is measured anew after each drop,
// since losing a character can change what counts as mark-up.
void Login::Trim(Engine::UI::InputField* input) {
    if (!input || input->characterLimit() <= 0)
        return;
    std::u32string chars = Engine::UI::DecodeUtf8(input->value());
    bool cut = false;
    while (!chars.empty() && Engine::UI::Utf16Length(Engine::UI::StripMarkup(Engine::UI::EncodeUtf8(chars))) >
                                 input->characterLimit()) {
        chars.pop_back();
        cut = true;
    }
    // Written back only after a cut: this runs inside the input's own change listener, and a value
    // that fits must not set off another change.
    if (cut)
        input->set_value(Engine::UI::EncodeUtf8(chars));
}

// Trims first, so LoginData gets the shortened account and not the one that was typed.
void Login::AccountChange() {
    AudioPlayHelper::PlaySFX(kClickSound);
    Trim(m_account.Get());
    LoginData::instance().set_account(m_account.Get() ? m_account->value() : std::string());
}

void Login::PasswordChange() {
    AudioPlayHelper::PlaySFX(kClickSound);
    Trim(m_password.Get());
    LoginData::instance().set_password(m_password.Get() ? m_password->value() : std::string());
}

// Saves the form only for a login made with it; after a tourist or SDK login the inputs say
// nothing about the account in use.
void Login::LoginSuccess() {
    if (bQuickLogin || SdkOwnsTheLogin())
        return;
    LocallySaveFile::instance().SetLoginData(m_account.Get() ? m_account->value() : std::string(),
                                             m_password.Get() ? m_password->value() : std::string());
}

// Puts the freshly registered account into the form but does not log in; that still takes a click
// on the login button.
void Login::RegisterOver() {
    const LoginData& data = LoginData::instance();
    if (m_account.Get())
        m_account->set_value(data.m_registerAccount);
    if (m_password.Get())
        m_password->set_value(data.m_registerPassword);
}

// Called from OnStart with the present state and later through Login_Tourist. The position is
// restored only when the button is shown, as a hidden one needs none.
void Login::TouristShow(bool tourist) {
    Engine::SceneObject* button = m_tourist.Get();
    if (!button)
        return;
    if (tourist)
        button->transform()->set_localPosition(m_postion);
    button->set_active(tourist);
}
