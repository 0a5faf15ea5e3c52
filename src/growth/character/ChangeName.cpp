/*
 * Runs the rename window, from typing to the logout that follows a new name. UIChangeName loads
 * the layout, while ChangeName cleans the input in NameChange, checks it once more in SureOnClick
 * and sends the rename request. The ChangeName event then starts ReLogin, which shows a message,
 * waits and logs out. Both input paths strip spaces and measure with ShownLength against
 * kMaxLength, so a change to either rule must suit both.
 */
#include "growth/character/ChangeName.h"

#include "config/KeywordDefManager.h"
#include "core/AppEntry.h"
#include "core/GameEventManager.h"
#include "helpers/GameHelpers.h"
#include "login/sdk/ZSDKManager.h"
#include "net/MapServer.h"
#include "net/NetworkHelper.h"
#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Markup.h"
#include "platform/ui/Text.h"
#include "protocol/block_12xxx.pb.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/UICommonHint.h"

using GameSpace::GameEventEnum;
using Zenfold::SDK::ZSDKManager;

const Engine::ClassInfo<UIChangeName> UIChangeName::s_class = Engine::ClassInfo<UIChangeName>("UIChangeName");

const Engine::ClassInfo<ChangeName> ChangeName::s_class =
    Engine::ClassInfo<ChangeName>("ChangeName")
        .Field("m_input", &ChangeName::m_input)
        .Method("NameChange", &ChangeName::NameChange)
        .Method("SureOnClick", &ChangeName::SureOnClick)
        .Method("CancelOnClick", &ChangeName::CancelOnClick);

void UIChangeName::OnStart() {
    LoadLayout(Name, Name);
}

namespace {

// Dropping single bytes is harmless to UTF-8 text, since no byte of a multi-byte character equals
// a plain space. Tabs and other white space stay in.
std::string WithoutSpaces(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        if (c != ' ')
            out.push_back(c);
    return out;
}

std::string TrimWhiteSpace(const std::string& text) {
    constexpr const char* kWhite = " \t\r\n\v\f";
    const auto first = text.find_first_not_of(kWhite);
    if (first == std::string::npos)
        return {};
    const auto last = text.find_last_not_of(kWhite);
    return text.substr(first, last - first + 1);
}

}  // namespace

// Counts UTF-16 units without markup, not bytes: a common Chinese character is three bytes but
// counts 1, and an emoji outside the basic plane counts 2.
int ChangeName::ShownLength(const std::string& text) {
    return Engine::UI::Utf16Length(Engine::UI::StripMarkup(text));
}

std::string ChangeName::Filter(const std::string& text, bool trim) {
    std::string name = WithoutSpaces(text);
    if (!trim || ShownLength(name) <= kMaxLength)
        return name;
    // Cut whole code points: dropping half of a surrogate pair would leave a broken character.
    std::u32string chars = Engine::UI::DecodeUtf8(name);
    // The length is measured again after each cut because one code point need not be one unit.
    while (!chars.empty() && ShownLength(Engine::UI::EncodeUtf8(chars)) > kMaxLength)
        chars.pop_back();
    return Engine::UI::EncodeUtf8(chars);
}

// A keyword anywhere inside the name is enough, and the match is exact, including upper and lower
// case.
bool ChangeName::HasForbiddenWord(const std::string& text) {
    for (const auto& entry : KeywordDefManagerInstance::instance().data()) {
        const std::string& word = entry.second.m_key;
        // An empty row would forbid every name.
        if (!word.empty() && text.find(word) != std::string::npos)
            return true;
    }
    return false;
}

void ChangeName::OnCreate() {
    UIEM::instance().AddEvent(UIEventEnum::ChangeName, this, &ChangeName::OnChangeName);
}

void ChangeName::OnDestroy() {
    UIEM::instance().RemoveEvent(UIEventEnum::ChangeName, this, &ChangeName::OnChangeName);
}

void ChangeName::NameChange() {
    Engine::UI::InputField* input = m_input.Get();
    if (!input)
        return;
    // The input's own limit just decides whether to cut at all; the cut itself goes by kMaxLength.
    const std::string filtered = Filter(input->value(), input->characterLimit() > 0);
    // The text is written back just when it differs. Filtering a filtered text changes nothing, so
    // repeated calls settle.
    if (filtered != input->value())
        input->set_value(filtered);
}

void ChangeName::Hint(int text) {
    // The action captures nothing and is built once, so it does not depend on this component still
    // being there when the hint closes.
    static const UICommonHint::Action close = [] {
        UIManager::instance().CloseUI<UICommonHint>(ePanelShowStyle::Nomal, EUICameraType::Normal);
    };
    if (UICommonHint* hint =
            UIManager::instance().OpenUI<UICommonHint>(ePanelShowStyle::Nomal, EUICameraType::Normal))
        hint->SetHint(HintType::Center | HintType::Text, GameHelpers::Language(text),
                      GameHelpers::Language(70001), close);
}

// The first check that fails shows its hint and ends the click with nothing sent. Unlike
// NameChange, a text that is too long is refused here, not cut.
void ChangeName::SureOnClick() {
    Engine::UI::InputField* input = m_input.Get();
    if (!input)
        return;
    const std::string text = WithoutSpaces(input->value());
    if (text != input->value())
        input->set_value(text);
    if (ShownLength(text) > kMaxLength) {
        Hint(1011453);
        return;
    }
    if (text.empty()) {
        Hint(10119);
        return;
    }
    if (HasForbiddenWord(text)) {
        Hint(10110);
        return;
    }
    ProtoNetWorkMessage::c2gs_rename request;
    request.set_new_name(TrimWhiteSpace(text));
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_rename);
    NetworkHelper::OpenHoldOn();
}

void ChangeName::CancelOnClick() {
    UIManager& ui = UIManager::instance();
    ui.CloseUI<UIChangeName>(ePanelShowStyle::Nomal, EUICameraType::Normal);
    ui.DelUI<UIChangeName>();
}

void ChangeName::OnChangeName() {
    // On the entry object when there is one, so that closing the window does not stop the logout.
    Engine::Behaviour* runner = AppEntry::Runner()();
    if (!runner || !runner->isActiveAndEnabled())
        runner = this;
    (void)runner->StartRoutine(ReLogin());
}

Engine::Routine ChangeName::ReLogin() {
    // Static: it may outlive the component.
    UIEM::instance().OnEvent(UIEventEnum::NewMessage, GameHelpers::GetLanguageString(1011509));
    // The wait leaves the message on screen for a moment before the logout.
    co_await Engine::Seconds{1.0f};
    co_await Engine::NextFrame{};
    ZSDKManager& sdk = ZSDKManager::instance();
    // The SDK logs out just when it is in use, supports logout and the game's own login is not
    // used; otherwise the game's logout event does it.
    if (sdk.UseSdk() && sdk.SupportLogout() && !ZSDKManager::UseGameLogin())
        sdk.Logout();
    else
        GEM::instance().OnEvent(GameEventEnum::Game_Logout);
}
