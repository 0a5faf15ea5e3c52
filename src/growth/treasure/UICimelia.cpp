/*
 * Drives the treasure window: UICimelia loads the layout, UICimeliaWindow handles the tabs, the
 * rule box and the level-up page, and UICimeliaPreview leafs through the steps of one type. The
 * parts talk through events on the UIEM hub, so the level-up page can ask for the preview, the
 * rules or a tab refresh without knowing the window. Rows, red flags and the current type come
 * from UICimeliaDataMgr. Show builds the tabs and then selects one through LeftBtnOnClick, which
 * starts the CimeliaItem page. The window must be subscribed before Show runs, because its tab
 * captions and red marks arrive as events.
 */
#include "growth/treasure/UICimelia.h"

#include <charconv>
#include <functional>
#include <string_view>

#include "config/tables/MedalsTreasuresHeroes.h"
#include "core/WrapInt.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "helpers/UICommonMethod.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "ui/hud/ForecastDataMgr.h"
#include "ui/hud/UnlockFunctionManager.h"

const Engine::ClassInfo<UICimelia> UICimelia::s_class = Engine::ClassInfo<UICimelia>("UICimelia");
const Engine::ClassInfo<UICimeliaWindow> UICimeliaWindow::s_class =
    Engine::ClassInfo<UICimeliaWindow>("UICimeliaWindow");
const Engine::ClassInfo<UICimeliaPreview> UICimeliaPreview::s_class =
    Engine::ClassInfo<UICimeliaPreview>("UICimeliaPreview").Field("time", &UICimeliaPreview::time);

namespace {

using UICommon::UICommonMethod;

// Answers an empty Ref for a null root or a missing path, so OnCreate can run through a layout
// that lacks some widgets.
template <class T>
Engine::Ref<T> FindAt(Engine::Transform* root, std::string_view path) {
    Engine::Transform* t = root ? root->Find(path) : nullptr;
    if (!t)
        return {};
    if constexpr (std::is_same_v<T, Engine::SceneObject>)
        return Engine::Ref<Engine::SceneObject>(t->sceneObject());
    else
        return Engine::Ref<T>(t->sceneObject()->GetComponent<T>());
}

// A null object gives null as well, so a lookup such as Child(Tab(type), "Red") needs no check in
// between.
Engine::SceneObject* Child(Engine::SceneObject* obj, std::string_view path) {
    Engine::Transform* t = obj ? obj->transform()->Find(path) : nullptr;
    return t ? t->sceneObject() : nullptr;
}

Engine::UI::Label* ChildLabel(Engine::SceneObject* obj, std::string_view path) {
    Engine::SceneObject* c = Child(obj, path);
    return c ? c->GetComponent<Engine::UI::Label>() : nullptr;
}

// Answers at least one part, even for an empty text, so parts[0] can be read unchecked. Empty
// parts are kept: "3," gives {"3", ""}.
std::vector<std::string> Split(const std::string& text, char sep) {
    std::vector<std::string> parts;
    std::size_t at = 0;
    while (true) {
        const std::size_t next = text.find(sep, at);
        parts.push_back(text.substr(at, next == std::string::npos ? std::string::npos : next - at));
        if (next == std::string::npos)
            return parts;
        at = next + 1;
    }
}

// Leading spaces go first, as from_chars does not skip them. Text without digits and numbers too
// large for 64 bits give 0.
std::int64_t ToInt(std::string_view s) {
    while (!s.empty() && s.front() == ' ')
        s.remove_prefix(1);
    std::int64_t v = 0;
    std::from_chars(s.data(), s.data() + s.size(), v);
    return v;
}

// Uses the same rule as the level-up page, so the tab caption, the page and the preview agree on
// the step. A star count of 0 gives step 0 instead of a division by zero.
std::int32_t StepOf(const CimeliaDef& row) {
    const std::int32_t stars = UICimeliaDataMgr::instance().m_StepsStar;
    return stars > 0 ? StepDown(row.m_level) / stars : 0;
}

}  // namespace

// --- the window ---

void UICimelia::OnStart() {
    // The callback holds a Ref rather than a bare this, and tests it, because the panel may be
    // gone by the time the layout has loaded.
    Engine::Ref<UICimelia> self(this);
    LoadLayout(Name, Name, [self](bool ok, Engine::SceneObject*) {
        if (ok && self.Get())
            UIEM::instance().OnEvent(UIEventEnum::CimeliaShow);
    });
}

void UICimelia::SetCommand(const std::string& command) {
    // Takes exactly one digit from 0 to 5, so "3" selects type 3 while "6", "12" and an empty
    // command are ignored.
    if (command.size() != 1 || command[0] < '0' || command[0] > '5')
        return;
    // The argument types are spelled out because a bare nullptr would be deduced as nullptr_t and
    // not as the SceneObject pointer that LeftBtnOnClick takes.
    UIEM::instance().OnEvent<eCimeliaType, Engine::SceneObject*>(
        UIEventEnum::CimeliaListBtn, static_cast<eCimeliaType>(command[0] - '0'), nullptr);
}

void UICimelia::Hide() {
    UIPanelBase::Hide();
    // The types are given here too, since the empty braces for the callback have no type of their
    // own.
    UIEM::instance().OnEvent<bool, std::function<void()>>(UIEventEnum::BottomBtns, true, {});
}

// --- the layout's component ---

void UICimeliaWindow::OnCreate() {
    Engine::Transform* t = transform();
    m_CloseBtn = FindAt<Engine::SceneObject>(t, "PanelFrame/BtnClose");
    m_LeftBtnGrid = FindAt<Engine::UI::Grid>(t, "LeftBtnGrid");
    m_BtnItem = FindAt<Engine::SceneObject>(t, "LeftBtnGrid/BtnItem");
    m_CimeliaItem = FindAt<Engine::SceneObject>(t, "CimeliaItem");
    m_UIMedal = FindAt<Engine::SceneObject>(t, "UIMedal");
    m_RuleTips = FindAt<Engine::SceneObject>(t, "RuleTips");
    m_RuleClose = FindAt<Engine::SceneObject>(t, "RuleTips/RuleClose");
    m_RuleText = FindAt<Engine::UI::Label>(t, "RuleTips/Scroll View/Label");
    m_RuleTitle = FindAt<Engine::UI::Label>(t, "RuleTips/TitleLabel");
    m_Preview = FindAt<Engine::SceneObject>(t, "UICimeliaPreview");
    // The tab button is only a template for SetLeftBtn, while the rule box and the preview stay
    // closed until an event opens them.
    UICommonMethod::SetActive(m_BtnItem.Get(), false);
    UICommonMethod::SetActive(m_RuleTips.Get(), false);
    UICommonMethod::SetActive(m_Preview.Get(), false);
}

void UICimeliaWindow::OnStart() {
    UICommonMethod::SetUiEventListenerClick(m_CloseBtn.Get(), [this](Engine::SceneObject*) { CloseWnd(); });
    UIEventManager& hub = UIEM::instance();
    // Each subscription here has its counterpart in OnDestroy. Add or remove them in pairs, or the
    // hub would call into a destroyed window.
    hub.AddEvent(UIEventEnum::CimeliaListBtn, this, &UICimeliaWindow::LeftBtnOnClick);
    hub.AddEvent(UIEventEnum::CimeliaPreview, this, &UICimeliaWindow::PreviewOnClickShow);
    hub.AddEvent(UIEventEnum::CimeliaIntro, this, &UICimeliaWindow::IntroOnClickShow);
    hub.AddEvent(UIEventEnum::CimeliaTypeNameBtnRef, this, &UICimeliaWindow::SetLeftBtnName);
    hub.AddEvent(UIEventEnum::CimeliaTypeBtnRedRef, this, &UICimeliaWindow::SetLeftBtnRedState);
    hub.AddEvent(UIEventEnum::CimeliaShow, this, &UICimeliaWindow::Show);
    UICommonMethod::SetUiEventListenerClick(m_RuleClose.Get(),
                                            [this](Engine::SceneObject*) { CloseRuleWnd(); });
    // Set only after the subscriptions, because OnEnable uses it to tell whether a Show event
    // would be heard and OnDestroy to tell whether there is anything to remove.
    m_started = true;
    // The event sent after loading may have come before this window subscribed, so it asks for its
    // own first Show.
    hub.OnEvent(UIEventEnum::CimeliaShow);
}

void UICimeliaWindow::OnEnable() {
    // Covers later activations; before OnStart has run there is no handler yet.
    if (m_started)
        UIEM::instance().OnEvent(UIEventEnum::CimeliaShow);
}

void UICimeliaWindow::OnDestroy() {
    if (!m_started)
        return;
    UIEventManager& hub = UIEM::instance();
    hub.RemoveEvent(UIEventEnum::CimeliaListBtn, this, &UICimeliaWindow::LeftBtnOnClick);
    hub.RemoveEvent(UIEventEnum::CimeliaPreview, this, &UICimeliaWindow::PreviewOnClickShow);
    hub.RemoveEvent(UIEventEnum::CimeliaIntro, this, &UICimeliaWindow::IntroOnClickShow);
    hub.RemoveEvent(UIEventEnum::CimeliaTypeNameBtnRef, this, &UICimeliaWindow::SetLeftBtnName);
    hub.RemoveEvent(UIEventEnum::CimeliaTypeBtnRedRef, this, &UICimeliaWindow::SetLeftBtnRedState);
    hub.RemoveEvent(UIEventEnum::CimeliaShow, this, &UICimeliaWindow::Show);
}

void UICimeliaWindow::Show() {
    UICimeliaDataMgr& mgr = UICimeliaDataMgr::instance();
    // Unless this is suppressed, the first type found with a red mark becomes the current one, so
    // the window opens where a level-up is waiting.
    if (!mgr.CanNotUseForecast)
        for (const auto& [type, red] : mgr.CimeliaLvUpRed)
            if (red) {
                mgr.set_CurCimeliaType(type);
                break;
            }
    // The suppression holds for one opening only.
    mgr.CanNotUseForecast = false;
    // The tabs must exist before the red marks and the selection, as both look them up under the
    // grid.
    SetLeftBtn();
    RedRef();
    // Opened from the function forecast: its last entry names the tab.
    const ForecastDataMgr& forecast = ForecastDataMgr::instance();
    // 0 stands for no tab. Only 1 to 5 override the type chosen above; any other value falls back
    // to the manager's current type.
    const int tab = forecast.IsFromForecast() && forecast.LastData() ? forecast.LastData()->TabIndex() : 0;
    if (tab >= 1 && tab <= 5)
        LeftBtnOnClick(static_cast<eCimeliaType>(tab), nullptr);
    else
        LeftBtnOnClick(mgr.CurCimeliaType(), nullptr);
}

void UICimeliaWindow::SetLeftBtn() {
    Engine::UI::Grid* grid = m_LeftBtnGrid.Get();
    // Asks for five copies of the hidden template, one for each type from 1 to 5.
    GameHelpers::Constitute(m_ListBtn, 5, m_BtnItem.Get(), grid ? grid->transform() : nullptr, true);
    for (int type = 1; type <= 5; ++type) {
        const auto t = static_cast<eCimeliaType>(type);
        // Comes back to this window as SetLeftBtnName, which needs the copies made above to find
        // its label.
        UIEM::instance().OnEvent(UIEventEnum::CimeliaTypeNameBtnRef, t);
        // The list counts from 0 and the types from 1, so type 1 is at [0]. The size check covers
        // a list that came out shorter. The type is captured by value, so each button keeps its
        // own.
        if (static_cast<std::size_t>(type - 1) < m_ListBtn.size())
            UICommonMethod::SetUiEventListenerClick(
                m_ListBtn[static_cast<std::size_t>(type - 1)].Get(), [t](Engine::SceneObject* button) {
                    UIEM::instance().OnEvent<eCimeliaType, Engine::SceneObject*>(UIEventEnum::CimeliaListBtn,
                                                                                 t, button);
                });
    }
    if (grid)
        grid->Reposition();
}

void UICimeliaWindow::RedRef() {
    // Goes through the hub like a refresh after a level-up does, so SetLeftBtnRedState is the one
    // place that sets the mark.
    for (int type = 1; type <= 5; ++type)
        UIEM::instance().OnEvent(UIEventEnum::CimeliaTypeBtnRedRef, static_cast<eCimeliaType>(type));
}

Engine::SceneObject* UICimeliaWindow::Tab(eCimeliaType type) const {
    Engine::UI::Grid* grid = m_LeftBtnGrid.Get();
    // Type and child index match because child 0 is the template: type 1 is child 1. This differs
    // from m_ListBtn, where type 1 sits at [0].
    Engine::Transform* child = grid ? grid->transform()->GetChild(static_cast<int>(type)) : nullptr;
    return child ? child->sceneObject() : nullptr;
}

void UICimeliaWindow::LeftBtnOnClick(eCimeliaType type, Engine::SceneObject* obj) {
    (void)obj;
    // Checked before anything changes, so a locked type leaves the old tab and page as they were.
    if (!UnlockFunctionManager::IsUnlockByFunctionType(UICimeliaDataMgr::GetOpenTips(type), true))
        return;
    SetLeftBtnState(type);
    UICommonMethod::SetActive(m_UIMedal.Get(), false);
    UICommonMethod::SetActive(m_CimeliaItem.Get(), true);
    // Init loads the row and redraws the page, also when the same tab is clicked again.
    if (Engine::SceneObject* cell = m_CimeliaItem.Get())
        if (CimeliaItem* item = cell->GetComponent<CimeliaItem>())
            item->Init(type);
}

void UICimeliaWindow::SetLeftBtnState(eCimeliaType type) {
    Engine::UI::Grid* grid = m_LeftBtnGrid.Get();
    if (!grid)
        return;
    GameHelpers& helpers = GameHelpers::instance();
    // Stops at 1 to leave the template alone. All tabs are darkened first and the chosen one is
    // lit afterwards, so no earlier selection has to be remembered.
    for (int i = grid->transform()->childCount() - 1; i >= 1; --i) {
        Engine::SceneObject* tab = grid->transform()->GetChild(i)->sceneObject();
        UICommonMethod::SetActive(Child(tab, "SelectSprite"), false);
        if (Engine::UI::Label* label = ChildLabel(tab, "Label"))
            label->set_color(helpers.LeftDarkColor);
    }
    Engine::SceneObject* tab = Tab(type);
    UICommonMethod::SetActive(Child(tab, "SelectSprite"), true);
    if (Engine::UI::Label* label = ChildLabel(tab, "Label"))
        label->set_color(helpers.LeftBrightColor);
}

void UICimeliaWindow::SetLeftBtnRedState(eCimeliaType type) {
    const auto& flags = UICimeliaDataMgr::instance().CimeliaLvUpRed;
    const auto it = flags.find(type);
    // A type without an entry in the map counts as not red.
    UICommonMethod::SetActive(Child(Tab(type), "Red"), it != flags.end() && it->second);
}

void UICimeliaWindow::SetLeftBtnName(eCimeliaType type) {
    const CimeliaDef* row = UICimeliaDataMgr::instance().CurRow(type);
    // Without a row there is no step to print, so the caption stays as it is.
    if (!row)
        return;
    UICommonMethod::SetLabel(
        ChildLabel(Tab(type), "Label"),
        Format(GameHelpers::Language(302101005), UICimeliaDataMgr::GetName(type), StepOf(*row)));
}

void UICimeliaWindow::PreviewOnClickShow(eCimeliaType type) {
    // The preview object is reused: it is switched on here, hidden again by its own close button,
    // and Init points it at the new type each time.
    UICommonMethod::SetActive(m_Preview.Get(), true);
    if (Engine::SceneObject* preview = m_Preview.Get())
        if (UICimeliaPreview* page = preview->GetComponent<UICimeliaPreview>())
            page->Init(type);
}

void UICimeliaWindow::IntroOnClickShow(eCimeliaType type) {
    UICommonMethod::SetActive(m_RuleTips.Get(), true);
    UICommonMethod::SetLabel(m_RuleTitle.Get(),
                             Format(GameHelpers::Language(302102001), UICimeliaDataMgr::GetName(type)));
    // Title and text are set on each opening, since the one box serves every type.
    UICommonMethod::SetLabel(m_RuleText.Get(), UICimeliaDataMgr::GetRule(type));
}

void UICimeliaWindow::CloseWnd() {
    ForecastDataMgr& forecast = ForecastDataMgr::instance();
    // Cleared on closing, otherwise the next ordinary opening would jump to the forecast's tab
    // again.
    if (forecast.IsFromForecast())
        forecast.set_IsFromForecast(false);
    // Closes the UICimelia panel that loaded this layout, not just this component.
    UIManager::instance().CloseUIPopState<UICimelia>(ePanelShowStyle::Nomal);
}

void UICimeliaWindow::CloseRuleWnd() {
    UICommonMethod::SetActive(m_RuleTips.Get(), false);
}

// --- the step preview ---

void UICimeliaPreview::OnCreate() {
    Engine::Transform* t = transform();
    m_TitleLab = FindAt<Engine::UI::Label>(t, "TitleLab");
    m_CloseBtn = FindAt<Engine::SceneObject>(t, "CloseBtn");
    m_LastBtn = FindAt<Engine::SceneObject>(t, "RightInfos/LastBtn");
    m_NextBtn = FindAt<Engine::SceneObject>(t, "RightInfos/NextBtn");
    m_Name = FindAt<Engine::UI::Label>(t, "RightInfos/Name");
    m_StepsSpr = FindAt<Engine::UI::Sprite>(t, "RightInfos/StepsSpr");
    m_Tex = FindAt<Engine::UI::Texture>(t, "RightInfos/Tex");
    m_TypeText = FindAt<Engine::UI::Label>(t, "LeftInfos/TypeLabel/TypeText");
    m_CareerText = FindAt<Engine::UI::Label>(t, "LeftInfos/CareerLabel/CareerText");
    m_AttributeInfo = FindAt<Engine::SceneObject>(t, "LeftInfos/AttributeInfo");
    m_BaseAttributeGrid = FindAt<Engine::UI::Grid>(t, "LeftInfos/BaseAttributeGrid");
    // Hidden because CompareAttribute copies it for its lines.
    UICommonMethod::SetActive(m_AttributeInfo.Get(), false);
}

void UICimeliaPreview::OnStart() {
    UICommonMethod::SetUiEventListenerClick(m_CloseBtn.Get(),
                                            [this](Engine::SceneObject*) { CloseOnClick(); });
    UICommonMethod::SetUiEventListenerClick(m_LastBtn.Get(), [this](Engine::SceneObject*) { LastOnClick(); });
    UICommonMethod::SetUiEventListenerClick(m_NextBtn.Get(), [this](Engine::SceneObject*) { NextOnClick(); });
}

std::size_t UICimeliaPreview::StepCount() const {
    const auto& steps = UICimeliaDataMgr::instance().CimeliaStepsDef;
    const auto it = steps.find(m_CimeliaType);
    // find is used rather than [], so asking for an unknown type does not add an empty entry; it
    // simply has 0 steps.
    return it == steps.end() ? 0 : it->second.size();
}

void UICimeliaPreview::Init(eCimeliaType type) {
    m_CimeliaType = type;
    const CimeliaDef* row = UICimeliaDataMgr::instance().CurRow(type);
    if (!row)
        return;
    // curDef stays on the player's own row while iSteps moves, so each step viewed is compared
    // with the current level.
    curDef = row;
    iSteps = StepOf(*row);
    InitData();
}

void UICimeliaPreview::InitData() {
    const auto& steps = UICimeliaDataMgr::instance().CimeliaStepsDef;
    const auto it = steps.find(m_CimeliaType);
    // The sign is tested before the cast, since a negative step would turn into a huge index. On
    // failure the page keeps its last content.
    if (it == steps.end() || iSteps < 0 || static_cast<std::size_t>(iSteps) >= it->second.size())
        return;
    const CimeliaDef* step = it->second[static_cast<std::size_t>(iSteps)];
    UICommonMethod::SetLabel(
        m_TitleLab.Get(), Format(GameHelpers::Language(302102006), UICimeliaDataMgr::GetName(m_CimeliaType)));
    UICommonMethod::SetLabel(m_Name.Get(), GameHelpers::Language(step->m_name));
    // Picture sets count from 1, so step 0 borrows the first set; the name and step mark still use
    // the real step.
    currentLevel = std::max(1, iSteps);
    loop = true;
    UICommonMethod::SetSprite(m_StepsSpr.Get(), UICimeliaDataMgr::SetStepsName(iSteps));
    UICommonMethod::SetLabel(m_TypeText.Get(),
                             UICimeliaDataMgr::GetName(static_cast<eCimeliaType>(step->m_type)));
    static constexpr int kCareerTexts[] = {20011, 20012, 20013};
    // Career 2 reads index 1, which is text 20012. A career outside 1 to 3 leaves the label
    // unchanged, as the table has no entry for it.
    if (step->m_career >= 1 && step->m_career <= 3)
        UICommonMethod::SetLabel(m_CareerText.Get(), GameHelpers::Language(kCareerTexts[step->m_career - 1]));
    // The lines are rebuilt for every step, since the number of attributes may differ between
    // rows.
    CompareAttribute(step->m_id);
    SetBtnShow();
}

void UICimeliaPreview::CompareAttribute(std::int32_t id) {
    std::vector<std::string> a;
    std::vector<std::string> b;
    UICimeliaDataMgr::GetListBaseAttribute(m_CimeliaType, id, a);
    // Without a current row, b stays empty and no line gets an arrow.
    if (curDef)
        UICimeliaDataMgr::GetListBaseAttribute(m_CimeliaType, curDef->m_id, b);
    Engine::UI::Grid* grid = m_BaseAttributeGrid.Get();
    GameHelpers::Constitute(m_ListBaseAtr, static_cast<int>(a.size()), m_AttributeInfo.Get(),
                            grid ? grid->transform() : nullptr, true);
    // Bounded by both sizes, in case fewer objects than lines were made.
    for (std::size_t i = 0; i < a.size() && i < m_ListBaseAtr.size(); ++i) {
        Engine::SceneObject* line = m_ListBaseAtr[i].Get();
        if (!line)
            continue;
        const std::vector<std::string> parts = Split(a[i], ',');
        const std::int32_t attr = static_cast<std::int32_t>(ToInt(parts[0]));
        UICommonMethod::SetLabel(
            line->GetComponent<Engine::UI::Label>(),
            Format(GameHelpers::Language(302102012), GameHelpers::instance().GetAttributeStringByType(attr)));
        if (parts.size() == 3)
            UICommonMethod::SetLabel(ChildLabel(line, "value"),
                                     Format(GameHelpers::Language(302102011), parts[1], parts[2]));
        else if (parts.size() == 2)
            UICommonMethod::SetLabel(ChildLabel(line, "value"), CimeliaValueText(attr, parts[1]));
        Engine::SceneObject* arrow = Child(line, "TipsSprite");
        // The current level may have fewer lines: nothing to compare with shows no arrow.
        const std::vector<std::string> other = i < b.size() ? Split(b[i], ',') : std::vector<std::string>{};
        // A comparison needs a value on both sides. The arrow is switched off explicitly, because
        // the line object may still show one from the step viewed before.
        if (parts.size() < 2 || other.size() < 2) {
            UICommonMethod::SetActive(arrow, false);
            continue;
        }
        // Compares the first value of each line as numbers, since as text "90" would rank above
        // "100". Equal values show no arrow.
        const std::int64_t mine = ToInt(parts[1]);
        const std::int64_t current = ToInt(other[1]);
        if (mine == current) {
            UICommonMethod::SetActive(arrow, false);
        } else {
            UICommonMethod::SetActive(arrow, true);
            UICommonMethod::SetSprite(arrow, mine > current ? "Price_Down" : "Price_Up");
        }
    }
    if (grid)
        grid->Reposition();
}

void UICimeliaPreview::SetBtnShow() {
    UICommonMethod::SetActive(m_LastBtn.Get(), iSteps >= 1);
    // Signed arithmetic matters here: with 0 steps an unsigned count minus 1 would wrap to a huge
    // number and show the button. With 11 steps it shows at step 9 and is hidden at step 10.
    UICommonMethod::SetActive(m_NextBtn.Get(),
                              static_cast<std::int64_t>(iSteps) < static_cast<std::int64_t>(StepCount()) - 1);
}

void UICimeliaPreview::LastOnClick() {
    // Keeps the step at 0 or above even if the click arrives while the button should be hidden.
    if (iSteps > 0)
        --iSteps;
    InitData();
}

void UICimeliaPreview::NextOnClick() {
    // Adds to the step instead of subtracting from the count, so a count of 0 cannot wrap. With 11
    // steps, 9 moves on to 10 and 10 stays.
    if (static_cast<std::size_t>(iSteps) + 1 < StepCount())
        ++iSteps;
    InitData();
}

void UICimeliaPreview::CloseOnClick() {
    // Only hides the page; its widgets and loaded textures stay for the next Init.
    UICommonMethod::SetActive(sceneObject(), false);
}

void UICimeliaPreview::OnUpdate() {
    // Set by InitData once a valid step has been shown, so nothing is animated before there is a
    // set to play.
    if (!loop)
        return;
    std::string path;
    if (m_picture.Step(Engine::Time::unscaledDelta(), time, m_CimeliaType, currentLevel, path))
        m_picture.Show(m_Tex.Get(), path);
}
