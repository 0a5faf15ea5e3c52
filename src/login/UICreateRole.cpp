/*
 * Runs the role-creation screen: choosing a career and a sex, naming the character and sending the
 * create request. The window raises hub events when it is shown or hidden, the career and sex
 * buttons raise events that carry themselves, and CreateRole listens and holds the current choice.
 * A choice is turned into one model key, career + sex * 10, which picks the model, the drag target
 * and the camera clip, so male master is 12 and female master is 2. A change of choice hides the
 * model of the old key before the new choice is stored, because the old key can only be worked out
 * from the old choice.
 */
#include "login/UICreateRole.h"

#include <chrono>

#include "config/KeywordDefManager.h"
#include "config/RoleCreateNameDefManager.h"
#include "core/TrackEventManager.h"
#include "core/audio/AudioManager.h"
#include "core/states/GameStateMachine.h"
#include "helpers/GameHelpers.h"
#include "helpers/WidgetSet.h"
#include "login/LoginModelManager.h"
#include "login/LoginNet.h"
#include "login/StoreReviewMgr.h"
#include "login/UIChoiceRole.h"
#include "login/UILoginBroadcastEvent.h"
#include "net/NetworkHelper.h"
#include "platform/Animator.h"
#include "platform/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Markup.h"
#include "platform/ui/SpinByDrag.h"
#include "platform/ui/Text.h"
#include "protocol/block_25xxx.pb.h"
#include "ui/framework/StartProblem.h"

const Engine::ClassInfo<UICreateRole> UICreateRole::s_class = Engine::ClassInfo<UICreateRole>("UICreateRole");

const Engine::ClassInfo<CareerItem> CareerItem::s_class =
    Engine::ClassInfo<CareerItem>("CareerItem")
        .Field("m_button", &CareerItem::m_button)
        .Field("m_normal", &CareerItem::m_normal)
        .Field("m_disabled", &CareerItem::m_disabled)
        .Field("m_career", &CareerItem::m_career)
        .Method("ButtonOnClick", &CareerItem::ButtonOnClick);

const Engine::ClassInfo<SexSelection> SexSelection::s_class =
    Engine::ClassInfo<SexSelection>("SexSelection")
        .Field("m_button", &SexSelection::m_button)
        .Field("m_sex", &SexSelection::m_sex)
        .Field("m_selection", &SexSelection::m_selection)
        .Method("ButtonOnClick", &SexSelection::ButtonOnClick);

// m_item, m_select, m_sex and m_cameraAnim are left out of the registration; the code below fills
// them at run time.
const Engine::ClassInfo<CreateRole> CreateRole::s_class =
    Engine::ClassInfo<CreateRole>("CreateRole")
        .Field("m_input", &CreateRole::m_input)
        .Field("m_warrior", &CreateRole::m_warrior)
        .Field("m_master", &CreateRole::m_master)
        .Field("m_taoist", &CreateRole::m_taoist)
        .Field("m_playerDragArea", &CreateRole::m_playerDragArea)
        .Field("m_items", &CreateRole::m_items)
        .Field("m_selections", &CreateRole::m_selections)
        .Method("RandomNameOnClick", &CreateRole::RandomNameOnClick)
        .Method("CreateOnClick", &CreateRole::CreateOnClick)
        .Method("BackOnClick", &CreateRole::BackOnClick);

void UICreateRole::OnStart() {
    sceneObject()->set_name(ResName);
    const std::string layout = StoreReviewMgr::CheckCreateRole(ResName);
    InitResource(layout, StopWithoutLayout(layout, [](bool ok, Engine::SceneObject*) {
                     // Create_Init is raised only once the layout has loaded, since a failed load
                     // leaves nothing to set up.
                     if (ok)
                         UILBE::instance().OnEvent(LoginBroadcast::Create_Init);
                 }));
}

void UICreateRole::Show() {
    UIPanelBase::Show();
    // Showing the window starts the set-up again, so CreateRole::Init has to work on a screen that
    // already holds a choice.
    UILBE::instance().OnEvent(LoginBroadcast::Create_Init);
}

void UICreateRole::Hide() {
    UIPanelBase::Hide();
    UILBE::instance().OnEvent(LoginBroadcast::Create_Hide);
}

namespace {

using WidgetSet::SetActive;

std::string Trim(const std::string& s) {
    const char* ws = " \t\r\n\v\f";
    const auto first = s.find_first_not_of(ws);
    if (first == std::string::npos)
        return {};
    // A first non-blank character was found, so the search for the last one succeeds too and the
    // length is at least 1. For a tab, "ab" and a newline, first is 1, last is 2 and the length is
    // 2.
    return s.substr(first, s.find_last_not_of(ws) - first + 1);
}

}  // namespace

// --- items ---

void CareerItem::Normal() {
    SetActive(m_normal.Get(), true);
    SetActive(m_disabled.Get(), false);
    if (m_button.Get())
        m_button->set_isEnabled(true);
}

// Marks the chosen career: its button is switched off until another choice calls Normal on it.
void CareerItem::Disabled() {
    SetActive(m_normal.Get(), false);
    SetActive(m_disabled.Get(), true);
    if (m_button.Get())
        m_button->set_isEnabled(false);
}

void CareerItem::OnStart() {
    if (m_button.Get())
        m_button->AddOnClick([this] { ButtonOnClick(); });
}

void CareerItem::ButtonOnClick() {
    // The button passes itself, and ChoieCareer reads the career from it. Init calls this directly
    // to choose a career as a press would.
    UILBE::instance().OnEvent(LoginBroadcast::Create_Career, this);
}

void SexSelection::Unselected() {
    SetActive(m_selection.Get(), false);
}

void SexSelection::Selected() {
    SetActive(m_selection.Get(), true);
}

void SexSelection::OnStart() {
    if (m_button.Get())
        m_button->AddOnClick([this] { ButtonOnClick(); });
}

void SexSelection::ButtonOnClick() {
    UILBE::instance().OnEvent(LoginBroadcast::Choose_Sex, this);
}

// --- names ---

std::string CreateRole::RandomName(int sex, std::mt19937& random) {
    const RoleCreateNameDefManager& names = RoleCreateNameDefManagerInstance::instance();
    // Row ids are drawn from 1 to count inclusive. The distribution needs count to be at least 1,
    // which is why the counts are tested before a draw.
    auto draw = [&random](int count) { return std::uniform_int_distribution<int>(1, count)(random); };
    auto row = [&names](int id) { return names.GetDataByID(id); };
    std::string name;
    if (names.SurnameCount() > 0)
        if (const auto* r = row(draw(names.SurnameCount())))
            name = r->m_surname;
    // Any sex other than 0 or 1 leaves the surname alone.
    if (sex == 1 && names.MaleNameCount() > 0) {
        if (const auto* r = row(draw(names.MaleNameCount())))
            name += r->m_forenameMale;
    } else if (sex == 0 && names.FemaleNameCount() > 0) {
        if (const auto* r = row(draw(names.FemaleNameCount())))
            name += r->m_forenameFemale;
    }
    return name;
}

std::string CreateRole::FilterName(const std::string& value, int characterLimit) {
    std::string name;
    // Comparing bytes is enough in UTF-8, because the space byte never occurs inside a longer
    // character. Tabs and full-width spaces stay.
    for (char c : value)
        if (c != ' ')
            name.push_back(c);
    // The limit only switches the cut on or off; its value does not set the length.
    if (characterLimit <= 0)
        return name;
    std::u32string chars = Engine::UI::DecodeUtf8(name);
    bool cut = false;
    // Whole code points are dropped from the end, so no character is split, and mark-up is
    // stripped anew each round because a drop may break a tag. Length counts UTF-16 units:
    // "abcdefgh" becomes "abcdef", while a character outside the basic plane counts as two.
    while (!chars.empty() &&
           Engine::UI::Utf16Length(Engine::UI::StripMarkup(Engine::UI::EncodeUtf8(chars))) > 6) {
        chars.pop_back();
        cut = true;
    }
    // An uncut name is returned with its own bytes rather than re-encoded, so NameChange sees no
    // difference where nothing was cut.
    return cut ? Engine::UI::EncodeUtf8(chars) : name;
}

bool CreateRole::HasForbiddenWord(const std::string& name) {
    for (const auto& entry : KeywordDefManagerInstance::instance().data()) {
        const std::string& word = entry.second.m_key;
        // An empty key is skipped because find reports an empty string in any name, which would
        // forbid them all. The match is an exact, case-sensitive substring.
        if (!word.empty() && name.find(word) != std::string::npos)
            return true;
    }
    return false;
}

// True means the checks passed and the request was passed on, not that the server has created the
// role.
bool CreateRole::SendCreate(const std::string& value, int career, int sex) {
    if (value.empty()) {
        LoginNet::OpenTextHint(10119);
        return false;
    }
    if (HasForbiddenWord(value)) {
        LoginNet::OpenTextHint(10110);
        return false;
    }
    ProtoNetWorkMessage::c2gs_create_player create;
    create.set_name(Trim(value));
    create.set_career(career);
    create.set_sex(sex);
    LoginNet::ToGame(create, ProtoNetWorkMessage::GameCode::cmd_c2gs_create_player);
    NetworkHelper::OpenHoldOn();
    TrackEM::instance().OnEvent(TrackEventEnum::TrackCustomEvent1, std::string("点击事件"),
                                std::string("创建角色"), GameHelpers::playerInfo().m_ID);
    return true;
}

// --- the screen ---

void CreateRole::OnCreate() {
    // The hub is given this object's address, so each AddEvent here needs its matching RemoveEvent
    // in OnDestroy.
    UILoginBroadcastEvent& hub = UILBE::instance();
    hub.AddEvent(LoginBroadcast::Create_Init, this, &CreateRole::Init);
    hub.AddEvent(LoginBroadcast::Create_Career, this, &CreateRole::ChoieCareer);
    hub.AddEvent(LoginBroadcast::Create_Hide, this, &CreateRole::Hide);
    hub.AddEvent(LoginBroadcast::Choose_Sex, this, &CreateRole::ChooseSex);
    // The camera's animator is looked up once. Without a main camera or an animator the reference
    // stays empty and the camera calls do nothing.
    if (Engine::Camera* camera = Engine::Camera::main())
        m_cameraAnim = Engine::Ref<Engine::Animator>(camera->sceneObject()->GetComponent<Engine::Animator>());
}

void CreateRole::OnStart() {
    if (Engine::UI::InputField* input = m_input.Get())
        m_inputChange = input->AddOnChange([this](const std::string&) { NameChange(); });
}

void CreateRole::OnDestroy() {
    UILoginBroadcastEvent& hub = UILBE::instance();
    hub.RemoveEvent(LoginBroadcast::Create_Init, this, &CreateRole::Init);
    hub.RemoveEvent(LoginBroadcast::Create_Career, this, &CreateRole::ChoieCareer);
    hub.RemoveEvent(LoginBroadcast::Create_Hide, this, &CreateRole::Hide);
    hub.RemoveEvent(LoginBroadcast::Choose_Sex, this, &CreateRole::ChooseSex);
    if (m_input.Get())
        m_input->RemoveOnChange(m_inputChange);
    // Takes the model of the last choice off the stage along with the screen.
    Hide();
}

int CreateRole::CareerOf(const Engine::Ref<CareerItem>& item) const {
    return item.Get() ? item->career() : 0;
}

int CreateRole::SexOf(const Engine::Ref<SexSelection>& s) const {
    // With no button chosen the stored sex is used, as 0 would mean female.
    return s.Get() ? s->sex() : m_sex;
}

void CreateRole::Init() {
    LoginModelManager::instance().SetAllInactive();
    for (auto& item : m_items)
        if (item.Get())
            item->Init();
    for (auto& s : m_selections)
        if (s.Get())
            s->Init();
    std::mt19937 random(static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count()));
    const int r = std::uniform_int_distribution<int>(1, 3)(random);
    // The draw of 1 to 3 maps to indexes 0 to 2, so fewer than three buttons leave m_item as it
    // was.
    if (m_items.size() >= 3)
        m_item = m_items[static_cast<std::size_t>(r - 1)];
    if (m_selections.size() >= 2)
        m_select = m_selections[1];
    // m_select is set before this call, so m_sex and the chosen button agree from here on. The
    // call also draws a new name, replacing any typed one.
    set_Sex(SexOf(m_select));
    // Raises Create_Career with the item already in m_item: ChoieCareer first resets it and hides
    // its model, then disables it and shows the model again.
    if (CareerItem* item = m_item.Get())
        item->ButtonOnClick();
    if (SexSelection* s = m_select.Get())
        s->Selected();
    PlayCameraAnim(SexOf(m_select), CareerOf(m_item));
    if (m_input.Get() && m_input->value().empty())
        RandomNameOnClick();
}

void CreateRole::set_Sex(int sex) {
    m_sex = sex;
    OnChoseChange(CareerOf(m_item), sex);
    RandomNameOnClick();
}

void CreateRole::OnChoseChange(int career, int sex) {
    const int key = career + sex * 10;
    LoginModelManager::instance().SetShow(key);
    LoginModelManager::instance().SetActive(key);
    PlayCameraAnim(sex, career);
    Introduction(career, sex);
}

// Going from career 1 to 3 as male hides key 11 and shows key 13. The sex and the typed name stay.
void CreateRole::ChoieCareer(CareerItem* item) {
    LoginModelManager& models = LoginModelManager::instance();
    if (CareerItem* old = m_item.Get()) {
        old->Normal();
        const int key = old->career() + SexOf(m_select) * 10;
        models.SetHide(key);
        models.SetInactive(key);
    }
    m_item = Engine::Ref<CareerItem>(item);
    if (item) {
        item->Disabled();
        OnChoseChange(item->career(), m_sex);
    }
}

void CreateRole::ChooseSex(SexSelection* selection) {
    LoginModelManager& models = LoginModelManager::instance();
    // The old button is cleared before the new one is marked, so pressing the chosen sex again
    // still ends with it selected.
    if (SexSelection* old = m_select.Get()) {
        old->Unselected();
        const int key = CareerOf(m_item) + old->sex() * 10;
        models.SetHide(key);
        models.SetInactive(key);
    }
    m_select = Engine::Ref<SexSelection>(selection);
    if (selection) {
        // m_item is unchanged here, so only the sex part of the key moves: for career 2, male to
        // female hides 12 and shows 2. A new name is drawn to fit the sex.
        set_Sex(selection->sex());
        selection->Selected();
    }
}

void CreateRole::Hide() {
    const int key = CareerOf(m_item) + SexOf(m_select) * 10;
    LoginModelManager::instance().SetHide(key);
    LoginModelManager::instance().SetInactive(key);
}

// Takes sex before career, the reverse of OnChoseChange and Introduction; both are int, so the
// compiler will not catch a swap.
void CreateRole::PlayCameraAnim(int sex, int career) {
    Engine::Animator* anim = m_cameraAnim.Get();
    if (!anim)
        return;
    const std::string clip = RoleCameraClip(career + sex * 10);
    if (clip.empty())
        anim->Stop();
    else
        anim->CrossFade(clip);
}

void CreateRole::Introduction(int career, int sex) {
    // All three panels go off first, so at most one is on afterwards and an unknown career, such
    // as 0 for no item, shows none.
    SetActive(m_warrior.Get(), false);
    SetActive(m_master.Get(), false);
    SetActive(m_taoist.Get(), false);
    // When no transform is found, the drag area keeps its previous target.
    if (Engine::Transform* t = LoginModelManager::instance().GetCurrentDragCareer(career + sex * 10);
        t && m_playerDragArea.Get())
        m_playerDragArea->target = Engine::Ref<Engine::Transform>(t);
    switch (career) {
        case 3:
            SetActive(m_taoist.Get(), true);
            AudioPlayHelper::PlaySFX(40010);
            break;
        case 2:
            SetActive(m_master.Get(), true);
            AudioPlayHelper::PlaySFX(4009);
            break;
        case 1:
            SetActive(m_warrior.Get(), true);
            AudioPlayHelper::PlaySFX(4008);
            break;
        default:
            break;
    }
}

void CreateRole::RandomNameOnClick() {
    std::mt19937 random(static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count()));
    if (Engine::UI::InputField* input = m_input.Get())
        input->set_value(RandomName(m_sex, random));
}

void CreateRole::NameChange() {
    Engine::UI::InputField* input = m_input.Get();
    if (!input || m_filtering)
        return;
    const std::string filtered = FilterName(input->value(), input->characterLimit());
    if (filtered != input->value()) {
        // The flag stops set_value from filtering again if it raises the change event that led
        // here.
        m_filtering = true;
        input->set_value(filtered);
        m_filtering = false;
    }
}

void CreateRole::CreateOnClick() {
    // A missing input gives an empty name, which SendCreate turns down with a hint.
    SendCreate(m_input.Get() ? m_input->value() : std::string(), CareerOf(m_item), m_sex);
}

void CreateRole::BackOnClick() {
    LoginModelManager::instance().HideAll();
    GameStateMachine::instance().NextState(GameStateEnum::Choice_Role);
    if (Engine::Animator* anim = m_cameraAnim.Get())
        anim->Stop();
}
