/*
 * Shows the guild announcement and lets the leader edit it, and fills in the guild's base facts
 * beside it. The notice button works as a two-step switch whose state is its own label text: the
 * first click marks an edit as begun, the second submits it. Submitting cuts the text, masks
 * forbidden words, stores the result in GuildInfo and sends it to the map server. Guild_Ref_Info
 * and each enabling load the field from GuildInfo again, which replaces whatever was typed but not
 * sent.
 */
#include "guild/UIGuildInfo.h"

#include <algorithm>

#include "config/KeywordDefManager.h"
#include "guild/GuildInfo.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "helpers/UICommonMethod.h"
#include "net/MapServer.h"
#include "platform/SceneObject.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/Markup.h"
#include "platform/ui/Text.h"
#include "protocol/block_29xxx.pb.h"
#include "ui/framework/UIEventManager.h"

using UICommon::UICommonMethod;

const Engine::ClassInfo<UIGuildInfo> UIGuildInfo::s_class = Engine::ClassInfo<UIGuildInfo>("UIGuildInfo")
                                                                .Field("m_input", &UIGuildInfo::m_input)
                                                                .Method("Change", &UIGuildInfo::Change)
                                                                .Method("OnClick", &UIGuildInfo::OnClick)
                                                                .Method("Submit", &UIGuildInfo::Submit);

namespace {

// The first `units` UTF-16 code units of the text, never splitting a character.
std::string CutUtf16(const std::string& text, int units) {
    if (Engine::UI::Utf16Length(text) <= units)
        return text;
    std::string out;
    int used = 0;
    for (char32_t c : Engine::UI::DecodeUtf8(text)) {
        used += Engine::UI::Utf16Length(c);
        // The count is tested before appending, so the result can end one unit short: 39 units
        // followed by a two-unit character would make 41, and the cut leaves 39.
        if (used > units)
            break;
        Engine::UI::AppendUtf8(out, c);
    }
    return out;
}

// A missing field reads as an empty text, which lets callers measure and compare without a null
// check.
std::string InputText(const Engine::UI::InputField* input) {
    return input ? input->value() : std::string();
}

}  // namespace

void UIGuildInfo::OnCreate() {
    UIEM::instance().AddEvent(UIEventEnum::Guild_Ref_Info, this, &UIGuildInfo::RefInfo);
    m_subscribed = true;
    // The button and its label are looked up by their path in the scene, unlike m_input, which is
    // a registered field. Renaming those scene objects breaks the lookup.
    m_Btn = UICommonMethod::FindGameObject(sceneObject(), "NoticeBtn");
    m_Lab = UICommonMethod::FindComponent<Engine::UI::Label>(sceneObject(), "NoticeBtn/Label");
    UICommonMethod::SetUiEventListenerClick(m_Btn.Get(), [this](Engine::SceneObject*) { OnClick(); });
    // The label carries the editing state: it starts as "not editing".
    UICommonMethod::SetLabel(m_Lab.Get(), GameHelpers::Language(302400004));
}

void UIGuildInfo::OnDestroy() {
    if (m_subscribed && UIEM::HasInstance())
        UIEM::instance().RemoveEvent(UIEventEnum::Guild_Ref_Info, this, &UIGuildInfo::RefInfo);
}

void UIGuildInfo::OnEnable() {
    m_outStr.clear();
    const GuildInfo& guild = GuildInfo::instance();
    // Two separate conditions apply: being the leader shows the button, while
    // CanChangeAnnouncement decides whether the field takes input.
    UICommonMethod::SetActive(m_Btn.Get(), guild.checkLeagueLeader());
    RefInfo();
    if (Engine::UI::InputField* input = m_input.Get())
        input->set_enabled(GuildInfo::CanChangeAnnouncement());
}

void UIGuildInfo::RefInfo() {
    if (Engine::UI::InputField* input = m_input.Get())
        input->set_value(GuildInfo::instance().Announcement());
}

void UIGuildInfo::Change() {
    Engine::UI::InputField* input = m_input.Get();
    std::string text = InputText(input);
    if (Engine::UI::Utf16Length(text) > MAX_GUILD_INFO_LENGTH) {
        text = CutUtf16(text, MAX_GUILD_INFO_LENGTH);
        // The field cannot be null here: without one the text is empty and the length test fails.
        input->set_value(text);
    }
    m_outStr = text;
}

// Both conditions are checked again at the click, since either may have changed after OnEnable set
// up the button and the field.
void UIGuildInfo::OnClick() {
    if (!GuildInfo::CanChangeAnnouncement()) {
        UIEM::instance().OnEvent(UIEventEnum::NewMessage, GameHelpers::Language(1011427));
        return;
    }
    Engine::UI::InputField* input = m_input.Get();
    if (!GuildInfo::instance().checkLeagueLeader()) {
        UIEM::instance().OnEvent(UIEventEnum::NewMessage, GameHelpers::Language(70153));
        if (input)
            input->set_isSelected(false);
        return;
    }
    Engine::UI::Label* label = m_Lab.Get();
    const std::string state = label ? label->text() : std::string();
    // The state is found by comparing the label with the localised texts, so these two entries
    // must differ in each language, and other code must not write to this label.
    if (state == GameHelpers::Language(302400004)) {
        UICommonMethod::SetLabel(label, GameHelpers::Language(302400005));
    } else if (state == GameHelpers::Language(302400005)) {
        if (input)
            input->set_isSelected(false);
        // Submit may return without sending when nothing has changed; the label goes back to "not
        // editing" in either case.
        Submit();
        UICommonMethod::SetLabel(label, GameHelpers::Language(302400004));
    }
}

std::string UIGuildInfo::Mask(std::string text) {
    static const std::string kStars(MAX_GUILD_INFO_LENGTH, '*');
    for (const auto& [id, row] : KeywordDefManagerInstance::instance().data()) {
        const std::string key(row.m_key.view());
        // An empty key would match at position 0 and be replaced by nothing, so the loop below
        // would never move on.
        if (key.empty())
            continue;
        // The asterisks are counted in UTF-16 units while the replacement works on bytes: a key of
        // three Chinese characters takes 9 bytes and becomes 3 asterisks. The length in units
        // stays the same, so a text cut to the limit still fits after masking.
        const std::string stars = kStars.substr(
            0, static_cast<std::size_t>(std::min(Engine::UI::Utf16Length(key), MAX_GUILD_INFO_LENGTH)));
        // The search resumes behind the asterisks just written, not behind the old key length,
        // because the replaced part may have become shorter.
        for (std::size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + stars.size()))
            text.replace(at, key.size(), stars);
    }
    return text;
}

void UIGuildInfo::Submit() {
    Engine::UI::InputField* input = m_input.Get();
    std::string value = InputText(input);
    GuildInfo& guild = GuildInfo::instance();
    // An unchanged text is not sent. After a submit the field and GuildInfo hold the same masked
    // text, so submitting again straight away ends here.
    if (value == guild.Announcement())
        return;
    // The limit is applied again because Submit is also registered by name and can run without a
    // preceding Change.
    if (Engine::UI::Utf16Length(value) > MAX_GUILD_INFO_LENGTH) {
        value = CutUtf16(value, MAX_GUILD_INFO_LENGTH);
        if (input)
            input->set_value(value);
    }
    value = Mask(std::move(value));
    if (input)
        input->set_value(value);
    m_outStr = value;
    ProtoNetWorkMessage::c2gs_announcement_league request;
    request.set_announcement(m_outStr);
    // The local announcement is updated at once, without waiting for an answer from the server.
    guild.set_Announcement(m_outStr);
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_announcement_league);
}

// --- UIGuildBaseInfo ---

const Engine::ClassInfo<UIGuildBaseInfo> UIGuildBaseInfo::s_class =
    Engine::ClassInfo<UIGuildBaseInfo>("UIGuildBaseInfo")
        .Field("m_guildName", &UIGuildBaseInfo::m_guildName)
        .Field("m_leaderName", &UIGuildBaseInfo::m_leaderName)
        .Field("m_member", &UIGuildBaseInfo::m_member)
        .Field("m_fight", &UIGuildBaseInfo::m_fight)
        .Field("m_ranking", &UIGuildBaseInfo::m_ranking);

void UIGuildBaseInfo::OnEnable() {
    using UICommon::UICommonMethod;
    // The values are read when the tab is enabled; a change while it is open appears at the next
    // enabling.
    const GuildInfo& guild = GuildInfo::instance();
    // The guild and leader names are players' texts: shown without their mark-up.
    UICommonMethod::SetLabel(m_guildName.Get(), Engine::UI::EscapeMarkup(guild.m_name));
    UICommonMethod::SetLabel(m_leaderName.Get(), Engine::UI::EscapeMarkup(guild.m_leaderName));
    UICommonMethod::SetLabel(m_member.Get(), Format("{0}/{1}", guild.m_count, guild.m_maxCount));
    UICommonMethod::SetLabel(m_fight.Get(), std::to_string(guild.m_fight));
    // Ranks count from 1; 0 or less shows a fixed text instead of a number.
    UICommonMethod::SetLabel(
        m_ranking.Get(), guild.m_rank < 1 ? GameHelpers::Language(1010994) : std::to_string(guild.m_rank));
}
