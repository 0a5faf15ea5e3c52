/*
 * Runs one window that both picks an existing role and creates a new one. On start it links the
 * slots to the window, then enters select mode if there are roles and create mode if there are
 * none. Slot clicks all pass through Choose, where a slot holding role data selects that role and
 * an empty one either opens create mode or sets the new role's career. The enter button uses the
 * selected copy, while the create button sends the name, career and sex gathered so far.
 */
#include "login/ReviewChoiceRole.h"

#include <random>
#include <string>

#include "config/RoleCreateNameDefManager.h"
#include "helpers/WidgetSet.h"
#include "login/ChoiceRoleData.h"
#include "login/StoreReviewMgr.h"
#include "login/UIChoiceRole.h"
#include "net/MapServer.h"
#include "net/NetworkHelper.h"
#include "platform/SceneObject.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Markup.h"
#include "platform/ui/Text.h"
#include "ui/framework/UIManager.h"

const Engine::ClassInfo<ReviewSelectRoleItem> ReviewSelectRoleItem::s_class =
    Engine::ClassInfo<ReviewSelectRoleItem>("ReviewSelectRoleItem")
        .Field("m_Items", &ReviewSelectRoleItem::m_Items)
        .Field("m_career", &ReviewSelectRoleItem::m_career)
        .Field("mR", &ReviewSelectRoleItem::mR)
        .Method("OnClick", &ReviewSelectRoleItem::OnClick);

const Engine::ClassInfo<ReviewChoiceRole> ReviewChoiceRole::s_class =
    Engine::ClassInfo<ReviewChoiceRole>("ReviewChoiceRole")
        .Field("Roles", &ReviewChoiceRole::Roles)
        .Field("Back", &ReviewChoiceRole::Back)
        .Field("Into", &ReviewChoiceRole::Into)
        .Field("Create", &ReviewChoiceRole::Create)
        .Field("Random", &ReviewChoiceRole::Random)
        .Field("Input", &ReviewChoiceRole::Input)
        .Field("SexNan", &ReviewChoiceRole::SexNan)
        .Field("SexNv", &ReviewChoiceRole::SexNv)
        .Field("SexNanOn", &ReviewChoiceRole::SexNanOn)
        .Field("SexNvOn", &ReviewChoiceRole::SexNvOn)
        .Method("OnClickInto", &ReviewChoiceRole::OnClickInto)
        .Method("OnClickCreate", &ReviewChoiceRole::OnClickCreate)
        .Method("OnClickRandom", &ReviewChoiceRole::OnClickRandom)
        .Method("OnClickSexNan", &ReviewChoiceRole::OnClickSexNan)
        .Method("OnClickSexNv", &ReviewChoiceRole::OnClickSexNv)
        .Method("OnClickInput", &ReviewChoiceRole::OnClickInput)
        .Method("OnClickBack", &ReviewChoiceRole::OnClickBack);

namespace {

constexpr std::int32_t kMale = 1;
constexpr int kEmpty = 0;
constexpr int kHighlight = 7;

// The picture of a career and sex: warrior 1/2, taoist 3/4, mage 5/6, male first.
int Picture(std::int32_t career, std::int32_t sex) {
    // Career numbers and picture order differ: mage is career 2 but starts at picture 5, taoist is
    // career 3 but starts at 3. A female mage thus gets 5 + 1 = 6, and an unknown career gets the
    // empty picture.
    const int first = career == 1 ? 1 : career == 3 ? 3 : career == 2 ? 5 : kEmpty;
    if (first == kEmpty)
        return kEmpty;
    return sex == kMale ? first : first + 1;
}

using WidgetSet::Show;

std::string Trim(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return {};
    // Must find something, since a non-blank character exists by now. For "  Ann " first is 2 and
    // last is 4, so three characters are kept.
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

// Drops the last whole UTF-8 character.
void DropLastCharacter(std::string& text) {
    if (text.empty())
        return;
    std::size_t at = text.size() - 1;
    // UTF-8 continuation bytes have the form 10xxxxxx. For a three-byte character the loop steps
    // back twice to its lead byte, so the erase leaves no broken sequence.
    while (at > 0 && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80)
        --at;
    text.erase(at);
}

}  // namespace

// --- a slot ---

void ReviewSelectRoleItem::ShowOnly(int picture) {
    for (std::size_t i = 0; i < m_Items.size(); ++i)
        if (i != static_cast<std::size_t>(kHighlight))
            Show(m_Items[i], static_cast<int>(i) == picture);
}

void ReviewSelectRoleItem::SetHighlight(bool on) {
    if (m_Items.size() > static_cast<std::size_t>(kHighlight))
        Show(m_Items[kHighlight], on);
}

void ReviewSelectRoleItem::Init(const ProtoNetWorkMessage::user_player_data* role) {
    if (role) {
        // The slot keeps its own copy, and whether it holds one is what Choose goes by.
        mData = *role;
        ShowOnly(Picture(role->career(), role->sex()));
    } else {
        mData.reset();
        ShowOnly(kEmpty);
    }
    SetHighlight(false);
}

void ReviewSelectRoleItem::Reset() {
    mData.reset();
    SetHighlight(false);
    // Falls back to male when the slot has no window yet.
    ShowCreate(mR ? mR->m_sex : kMale);
}

void ReviewSelectRoleItem::ShowCreate(std::int32_t sex) {
    ShowOnly(Picture(m_career, sex));
}

void ReviewSelectRoleItem::OnClick() {
    if (ReviewChoiceRole* window = mR.Get())
        window->Choose(*this);
}

// --- the window ---

void ReviewChoiceRole::OnStart() {
    // Must come before either mode is entered: a slot's click reaches the window only through this
    // reference, and would otherwise do nothing.
    for (const auto& slot : Roles)
        if (ReviewSelectRoleItem* s = slot.Get())
            s->mR = this;
    ChoiceRoleData& data = ChoiceRoleData::instance();
    if (data.m_data.empty()) {
        InToCreateMode();
        return;
    }
    InToSelectMode();
    const std::size_t count = std::min(data.m_data.size(), Roles.size());
    if (count == 0)
        return;
    // After a creation the last shown role is preselected, otherwise the first: with three roles
    // and enough slots that is index 2 or 0.
    const std::size_t chosen = data.IsCreate() ? count - 1 : 0;
    if (ReviewSelectRoleItem* slot = Roles[chosen].Get())
        slot->OnClick();
}

void ReviewChoiceRole::HideHighlights() {
    for (const auto& slot : Roles)
        if (ReviewSelectRoleItem* s = slot.Get())
            s->SetHighlight(false);
}

void ReviewChoiceRole::InToSelectMode() {
    InCreate = false;
    if (Engine::UI::InputField* input = Input.Get())
        input->set_isSelected(false);
    Show(Into, true);
    Show(Create, false);
    Show(Random, false);
    Show(SexNan, false);
    Show(SexNv, false);
    const auto& roles = ChoiceRoleData::instance().m_data;
    // Slots beyond the last role are given null and become empty; roles beyond the last slot are
    // not shown.
    for (std::size_t i = 0; i < Roles.size(); ++i)
        if (ReviewSelectRoleItem* slot = Roles[i].Get())
            slot->Init(i < roles.size() ? &roles[i].m_msg : nullptr);
}

void ReviewChoiceRole::InToCreateMode() {
    // Set before the click below, because Choose would otherwise see an empty slot in select mode
    // and call this method again without end.
    InCreate = true;
    Show(Into, false);
    Show(Create, true);
    Show(Random, true);
    Show(SexNan, true);
    Show(SexNv, true);
    // With no selection left, the enter button does nothing.
    m_SelectData.reset();
    for (const auto& slot : Roles)
        if (ReviewSelectRoleItem* s = slot.Get())
            s->Reset();
    // Preselects the first warrior slot. Its role data was cleared just above, so the click lands
    // in the create branch of Choose and sets the career.
    for (const auto& slot : Roles)
        if (ReviewSelectRoleItem* s = slot.Get(); s && s->m_career == 1) {
            s->OnClick();
            break;
        }
    OnClickRandom();
    SetSex(kMale);
}

void ReviewChoiceRole::Choose(ReviewSelectRoleItem& slot) {
    if (slot.mData) {
        m_SelectData = slot.mData;
        if (Engine::UI::InputField* input = Input.Get())
            input->set_value(slot.mData->name());
        StoreReviewMgr::TR_RV_ChoiceRole();
        HideHighlights();
        slot.SetHighlight(true);
        return;
    }
    // This click only changes the mode; create mode then selects the warrior slot itself,
    // whichever slot was clicked.
    if (!InCreate) {
        InToCreateMode();
        return;
    }
    slot.ShowCreate(m_sex);
    m_career = slot.m_career;
    HideHighlights();
    slot.SetHighlight(true);
    // Remembered so that SetSex can put the highlight back after clearing them all.
    cur = &slot;
}

void ReviewChoiceRole::OnClickInto() {
    if (!m_SelectData)
        return;
    ChoiceRoleData::instance().PlayerIntoGame(m_SelectData->player_id());
    UIManager::instance().CloseUI<UIChoiceRole>(ePanelShowStyle::Nomal, EUICameraType::Normal);
}

void ReviewChoiceRole::OnClickCreate() {
    StoreReviewMgr::TR_RV_CreateRole();
    ProtoNetWorkMessage::c2gs_create_player request;
    request.set_name(Trim(Input ? Input->value() : std::string()));
    request.set_career(m_career);
    request.set_sex(m_sex);
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_create_player);
    NetworkHelper::OpenHoldOn();
}

void ReviewChoiceRole::OnClickRandom() {
    const RoleCreateNameDefManager& names = RoleCreateNameDefManagerInstance::instance();
    std::mt19937 random{std::random_device{}()};
    auto draw = [&random](std::int32_t count) {
        // IDs run from 1 to count inclusive. An empty table draws 0, since the distribution needs
        // its lower bound not to exceed the upper.
        return count < 1 ? 0 : std::uniform_int_distribution<std::int32_t>(1, count)(random);
    };
    std::string name;
    // A missing row leaves its part out, so the name may be a surname alone, a forename alone or
    // empty.
    if (const RoleCreateNameDef* row = names.GetDataByID(draw(names.SurnameCount())))
        name = row->m_surname;
    if (m_sex == kMale) {
        if (const RoleCreateNameDef* row = names.GetDataByID(draw(names.MaleNameCount())))
            name += row->m_forenameMale;
    } else if (const RoleCreateNameDef* row = names.GetDataByID(draw(names.FemaleNameCount()))) {
        name += row->m_forenameFemale;
    }
    if (Engine::UI::InputField* input = Input.Get())
        input->set_value(name);
}

void ReviewChoiceRole::SetSex(std::int32_t sex) {
    m_sex = sex;
    Show(SexNanOn, sex == kMale);
    Show(SexNvOn, sex != kMale);
    // Every slot is repainted, not just the chosen one, so all careers show the same sex.
    for (const auto& slot : Roles)
        if (ReviewSelectRoleItem* s = slot.Get())
            s->ShowCreate(m_sex);
    HideHighlights();
    if (ReviewSelectRoleItem* chosen = cur.Get())
        chosen->SetHighlight(true);
}

void ReviewChoiceRole::OnClickSexNan() {
    SetSex(kMale);
}

void ReviewChoiceRole::OnClickSexNv() {
    SetSex(0);
}

void ReviewChoiceRole::OnClickInput() {
    Engine::UI::InputField* input = Input.Get();
    if (!input)
        return;
    std::string text = input->value();
    std::erase(text, ' ');
    // Counts UTF-16 units without markup, so a character outside the basic plane counts as two.
    // "ab cdefgh" first loses its space, then h and g, leaving the six of "abcdef". A limit of
    // zero or less turns the trimming off.
    while (input->characterLimit() > 0 && Engine::UI::Utf16Length(Engine::UI::StripMarkup(text)) >= 7)
        DropLastCharacter(text);
    input->set_value(text);
}
