/*
 * Lets the player type a short message, checks it and sends it on the loudspeaker channel.
 * NameChange cuts the text while it is edited, and SureOnClick repeats the length check before it
 * tests for empty text and listed keywords. A failed check shows a message and leaves the panel
 * open; a text that passes is sent to the map server and the panel closes.
 */
#include "social/UIDaLaBa.h"

#include <algorithm>

#include "config/KeywordDefManager.h"
#include "helpers/GameHelpers.h"
#include "net/MapServer.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Markup.h"
#include "platform/ui/Text.h"
#include "protocol/block_15xxx.pb.h"
#include "social/SMSManager.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/UICommonHint.h"

const Engine::ClassInfo<DaLaBa> DaLaBa::s_class = Engine::ClassInfo<DaLaBa>("DaLaBa")
                                                      .Field("m_input", &DaLaBa::m_input)
                                                      .Method("NameChange", &DaLaBa::NameChange)
                                                      .Method("OnClickClear", &DaLaBa::OnClickClear)
                                                      .Method("CancelOnClick", &DaLaBa::CancelOnClick)
                                                      .Method("SureOnClick", &DaLaBa::SureOnClick);
const Engine::ClassInfo<UIDaLaBa> UIDaLaBa::s_class = Engine::ClassInfo<UIDaLaBa>("UIDaLaBa");

namespace {

// Measures in UTF-16 units after markup is removed, so tags cost nothing and a character outside
// the basic plane, such as most emoji, counts as two.
int Visible(const std::string& text) {
    return Engine::UI::Utf16Length(Engine::UI::StripMarkup(text));
}

void Dialog(int textId) {
    // The result may be null, in which case no message appears and the caller still returns
    // without sending.
    if (UICommonHint* hint =
            UIManager::instance().OpenUI<UICommonHint>(ePanelShowStyle::Nomal, EUICameraType::Normal))
        hint->SetHint(HintType::Center | HintType::Text, GameHelpers::Language(textId),
                      GameHelpers::Language(70001), [] {
                          // Closing needs the same panel style and camera type that were used for
                          // opening.
                          UIManager::instance().CloseUI<UICommonHint>(ePanelShowStyle::Nomal,
                                                                      EUICameraType::Normal);
                      });
}

// The text with its last character (a whole code point) dropped.
std::string DropLast(const std::string& text) {
    std::size_t end = text.size();
    while (end > 0) {
        --end;
        // UTF-8 continuation bytes look like 10xxxxxx, so the walk back stops at a lead byte or a
        // plain ASCII byte. For 61 C3 A9 ("aé"), end goes from 3 to 2, skips A9, stops at 1 on C3,
        // and "a" remains.
        if ((static_cast<unsigned char>(text[end]) & 0xC0) != 0x80)
            break;
    }
    return text.substr(0, end);
}

}  // namespace

void UIDaLaBa::OnStart() {
    LoadLayout(Name, Name);
}

void DaLaBa::NameChange() {
    Engine::UI::InputField* input = m_input.Get();
    // A field without a positive character limit is left uncut here; the check in SureOnClick
    // still applies to it.
    if (!input || input->characterLimit() <= 0)
        return;
    std::string text = input->value();
    // Characters are dropped from the raw text but counted without markup, so the count is taken
    // again after every cut. With 42 plain letters the loop runs twice and leaves 40.
    while (!text.empty() && Visible(text) > kMaxVisible)
        text = DropLast(text);
    if (text != input->value())
        input->set_value(text);
}

void DaLaBa::OnClickClear() {
    if (Engine::UI::InputField* input = m_input.Get())
        input->set_value({});
}

void DaLaBa::CancelOnClick() {
    UIManager::instance().CloseUI<UIDaLaBa>(ePanelShowStyle::Nomal, EUICameraType::Normal);
}

void DaLaBa::SureOnClick() {
    Engine::UI::InputField* input = m_input.Get();
    if (!input)
        return;
    std::string text = input->value();
    // Removes the plain space everywhere, not just at the ends, so "a b" becomes "ab" and a text
    // of spaces alone fails the empty check below. Tabs and line breaks stay.
    std::erase(text, ' ');
    input->set_value(text);
    if (Visible(text) > kMaxVisible) {
        UIEM::instance().OnEvent(UIEventEnum::NewMessage, GameHelpers::Language(1013229));
        return;
    }
    if (text.empty()) {
        Dialog(1011361);
        return;
    }
    // The search compares bytes and is case-sensitive. It runs after the spaces are gone, so a
    // keyword spread out with spaces is still found.
    for (const auto& [id, row] : KeywordDefManagerInstance::instance().data())
        if (text.find(std::string_view(row.m_key)) != std::string::npos) {
            Dialog(1011360);
            return;
        }
    const std::size_t a = text.find_first_not_of(" \t\r\n");
    const std::size_t b = text.find_last_not_of(" \t\r\n");
    ProtoNetWorkMessage::c2gs_chat request;
    request.set_msg(text.substr(a, b - a + 1));
    request.set_channel_id(static_cast<int>(ChatChannel_Type::DaLaBa));
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_chat);
    UIManager::instance().CloseUI<UIDaLaBa>(ePanelShowStyle::Nomal, EUICameraType::Normal);
}
