/*
 * Shows the targets of one activity as a sorted list of rows with two tabs. The DaBiaoInit event
 * brings the activity to InitData, which stores its parameters in DaBiaoPrizeMgr and calls
 * FreshData; the DaBiaoFresh event runs FreshData again whenever the manager reports a change. A
 * row's claim goes through the manager, and its effect returns by that same event. The selected
 * tab lives in the manager's m_curTab, read by both page and rows. The activity's desc2 is cut at
 * semicolons: entry 0 says where the go button leads, entries 1 and 2 are the title formats of the
 * two tabs.
 */
#include "activity/operate/DaBiaoPrizePanel.h"

#include <algorithm>

#include "activity/hub/ActivityPanelParts.h"
#include "activity/operate/OperatePageRules.h"
#include "activity/operate/ServerNames.h"
#include "activity/operate/UITimeLimitActivity.h"
#include "core/WrapInt.h"
#include "growth/treasure/UICimeliaDataMgr.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "items/model/Prop.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "ui/framework/IUIPanel.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "ui/hud/UnlockFunctionManager.h"

const Engine::ClassInfo<DaBiaoPrizePanel> DaBiaoPrizePanel::s_class =
    Engine::ClassInfo<DaBiaoPrizePanel>("DaBiaoPrizePanel")
        .Field("m_alltime", &DaBiaoPrizePanel::m_alltime)
        .Field("m_des", &DaBiaoPrizePanel::m_des)
        .Field("m_grid", &DaBiaoPrizePanel::m_grid)
        .Field("m_tabCheck1", &DaBiaoPrizePanel::m_tabCheck1)
        .Field("m_tabCheck2", &DaBiaoPrizePanel::m_tabCheck2)
        .Field("m_tab1Red", &DaBiaoPrizePanel::m_tab1Red)
        .Field("m_tab2Red", &DaBiaoPrizePanel::m_tab2Red)
        .Method("OnClickTab1", &DaBiaoPrizePanel::OnClickTab1)
        .Method("OnClickTab2", &DaBiaoPrizePanel::OnClickTab2)
        .Method("OnClickGo", &DaBiaoPrizePanel::OnClickGo);
const Engine::ClassInfo<DaBiaoPrizeItem> DaBiaoPrizeItem::s_class =
    Engine::ClassInfo<DaBiaoPrizeItem>("DaBiaoPrizeItem")
        .Field("m_title", &DaBiaoPrizeItem::m_title)
        .Field("m_gainBtn", &DaBiaoPrizeItem::m_gainBtn)
        .Field("m_doneObj", &DaBiaoPrizeItem::m_doneObj)
        .Field("m_noObj", &DaBiaoPrizeItem::m_noObj)
        .Field("m_grid", &DaBiaoPrizeItem::m_grid)
        .Method("OnClickGainBtn", &DaBiaoPrizeItem::OnClickGainBtn);

namespace {

using ActivityPanelParts::SetActive;
using ActivityPanelParts::SetText;

bool TenLevelGrowth(std::int32_t type) {
    return type >= 3 && type <= 6;
}

// Empty pieces are kept, so positions stay meaningful: "a;;b" gives "a", "" and "b". Even an empty
// text yields one empty piece, so the result has at least one element.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t from = 0;
    for (;;) {
        const std::size_t at = text.find(separator, from);
        parts.push_back(text.substr(from, at == std::string::npos ? std::string::npos : at - from));
        if (at == std::string::npos)
            return parts;
        from = at + 1;
    }
}

// An index past the end gives an empty string, so a desc2 with too few entries leads to an empty
// format instead of an out-of-range read.
std::string Entry(const std::string& text, std::size_t index) {
    const auto parts = Split(text, ';');
    return index < parts.size() ? parts[index] : std::string();
}

}  // namespace

void DaBiaoPrizePanel::OnCreate() {
    if (Engine::SceneObject* grid = m_grid.Get())
        ActivityPanelParts::CollectRows(grid->transform(), m_list);
    UIEventManager& ui = UIEM::instance();
    // The handler is a lambda, which cannot be compared later, so this and the address of s_class
    // identify the subscription. OnDestroy must pass the same pair.
    ui.AddEvent<const ProtoNetWorkMessage::operate_activity*>(
        UIEventEnum::DaBiaoInit, this, &s_class,
        [this](const ProtoNetWorkMessage::operate_activity* act) { InitData(act); });
    ui.AddEvent(UIEventEnum::DaBiaoFresh, this, &DaBiaoPrizePanel::FreshData);
}

// Both handlers hold a raw pointer to this page, so each subscription made in OnCreate has to be
// undone here, or a later event would call into a destroyed object.
void DaBiaoPrizePanel::OnDestroy() {
    UIEventManager& ui = UIEM::instance();
    ui.RemoveEvent<const ProtoNetWorkMessage::operate_activity*>(UIEventEnum::DaBiaoInit, this, &s_class);
    ui.RemoveEvent(UIEventEnum::DaBiaoFresh, this, &DaBiaoPrizePanel::FreshData);
}

// The activity is copied, so the page does not depend on how long the sender's object lives. A
// null activity is ignored and the page keeps what it had.
void DaBiaoPrizePanel::InitData(const ProtoNetWorkMessage::operate_activity* act) {
    if (!act)
        return;
    _act = *act;
    m_hasAct = true;
    SetText(m_alltime, OperatePageRules::DateRangeText(_act));
    SetText(m_des, _act.desc1());
    const auto params = GameHelpers::NormalDecodeToInt(_act.param1());
    DaBiaoPrizeMgr& mgr = DaBiaoPrizeMgr::instance();
    // A missing parameter becomes 0. Both values must be in the manager before FreshData, because
    // the growth type decides how progress and targets are scaled.
    mgr.m_curGrowthType = params.size() > 0 ? params[0] : 0;
    mgr.m_curConsumeId = params.size() > 1 ? params[1] : 0;
    FreshData();
}

void DaBiaoPrizePanel::FreshData() {
    if (!m_hasAct)
        return;
    DaBiaoPrizeMgr& mgr = DaBiaoPrizeMgr::instance();
    const std::int32_t actId = _act.activity_id();
    const auto* info = mgr.Info(actId);
    // A copy for CheckTabReminder, while the pointer itself serves the loop below. No info yet
    // leaves it empty, and each target then counts as not met.
    m_reach_info = info ? std::optional(*info) : std::nullopt;
    m_curShowData.clear();
    const auto configs = mgr.m_daBiaoActPrizeDic.find(actId);
    if (configs == mgr.m_daBiaoActPrizeDic.end() || configs->second.empty())
        return;
    for (const auto& config : configs->second) {
        // With no tab chosen yet, the first pass selects growth, so that the type filter below has
        // something to match. Later passes find m_curTab set and skip this.
        if (mgr.m_curTab == 0) {
            SetActive(m_tabCheck1, true);
            SetActive(m_tabCheck2, false);
            mgr.m_curTab = 1;
        }
        if (config.type() != mgr.m_curTab)
            continue;
        DaBiaoItemData data;
        data._activity = _act;
        data._act_prize = config;
        data._state = mgr.checkState(config, info, data);
        m_curShowData.push_back(data);
    }
    // States ascend as -1, 0, 1, which puts claimable rows first, unmet ones next and claimed ones
    // last; within a state the smaller target leads. A claimed 10, a claimable 20 and an unmet 30
    // come out as 20, 30, 10.
    std::stable_sort(m_curShowData.begin(), m_curShowData.end(),
                     [](const DaBiaoItemData& a, const DaBiaoItemData& b) {
                         if (a._state != b._state)
                             return a._state < b._state;
                         return a._act_prize.target() < b._act_prize.target();
                     });
    if (!m_list.empty())
        GameHelpers::Constitute(m_list, static_cast<int>(m_curShowData.size()), false);
    // Rows are reused between refreshes: one beyond the data is switched off here, and its
    // InitData switches it on again when it is needed.
    for (std::size_t i = 0; i < m_list.size(); ++i)
        if (DaBiaoPrizeItem* row = m_list[i].Get()) {
            if (i < m_curShowData.size())
                row->InitData(m_curShowData[i]);
            else
                row->sceneObject()->set_active(false);
        }
    if (Engine::SceneObject* grid = m_grid.Get())
        if (auto* layout = grid->GetComponent<Engine::UI::Grid>())
            layout->Reposition();
    // Gets the targets of both tabs, not the filtered rows, so the mark on the other tab is
    // updated too.
    CheckTabReminder(configs->second);
}

// Both marks are cleared first and then only switched on, so one claimable target is enough and
// later targets cannot undo it.
void DaBiaoPrizePanel::CheckTabReminder(const std::vector<ProtoNetWorkMessage::reach_config>& _tempprizes) {
    SetActive(m_tab1Red, false);
    SetActive(m_tab2Red, false);
    const auto* info = m_reach_info ? &*m_reach_info : nullptr;
    for (const auto& config : _tempprizes) {
        if (config.type() == 1 && DaBiaoPrizeMgr::checkTabState(config, info, 1) == -1)
            SetActive(m_tab1Red, true);
        if (config.type() == 2 && DaBiaoPrizeMgr::checkTabState(config, info, 2) == -1)
            SetActive(m_tab2Red, true);
    }
}

// The check marks are set here because FreshData touches them only while no tab is chosen.
// m_curTab has to be stored before FreshData, which filters by it.
void DaBiaoPrizePanel::SelectTab(std::int32_t tab) {
    SetActive(m_tabCheck1, tab == 1);
    SetActive(m_tabCheck2, tab == 2);
    DaBiaoPrizeMgr::instance().m_curTab = tab;
    FreshData();
}

void DaBiaoPrizePanel::OnClickTab1() {
    SelectTab(1);
}

void DaBiaoPrizePanel::OnClickTab2() {
    SelectTab(2);
}

// Entry 0 of desc2 is a window name with an optional argument after a comma: "UICimelia,2" splits
// into "UICimelia" and "2". The unlock checks come before the current window is closed, so a
// refusal leaves the player on this page.
void DaBiaoPrizePanel::OnClickGo() {
    const std::string target = Entry(_act.desc2(), 0);
    const auto parts = Split(target, ',');
    const std::string& window = parts[0];
    // The name comes from the server: only a plain name of a window of ours is followed.
    if (!ServerNames::IsWindowName(window)) {
        ServerNames::OpenWindow(window, ePanelShowStyle::CenterScaleBigNomal);
        return;
    }
    const std::string& desc2 = _act.desc2();
    if (desc2.find("UIWing") != std::string::npos &&
        !UnlockFunctionManager::IsUnlockByFunctionType(Function_Type::Wing_Fun, true))
        return;
    if (desc2.find("UIForge") != std::string::npos &&
        !UnlockFunctionManager::IsUnlockByFunctionType(Function_Type::Turnintogold_Fun, true))
        return;
    if (desc2.find("UICimelia") != std::string::npos) {
        // The kind is the first number of the argument; a missing argument or one without numbers
        // means kind 0.
        std::int32_t kind = 0;
        if (parts.size() > 1)
            kind = GameHelpers::NormalDecodeToInt(parts[1]).empty()
                       ? 0
                       : GameHelpers::NormalDecodeToInt(parts[1])[0];
        const auto type = static_cast<eCimeliaType>(kind);
        if (!UnlockFunctionManager::IsUnlockByFunctionType(UICimeliaDataMgr::GetOpenTips(type), true))
            return;
        // The chosen type is handed over before the window is opened below, so it is already in
        // place when the window comes up.
        UICimeliaDataMgr& cimelia = UICimeliaDataMgr::instance();
        cimelia.CanNotUseForecast = true;
        cimelia.set_CurCimeliaType(type);
    }
    UIManager::instance().CloseUI<UITimeLimitActivity>(ePanelShowStyle::Nomal, EUICameraType::Normal);
    IUIPanel* opened = ServerNames::OpenWindow(window, ePanelShowStyle::CenterScaleBigNomal);
    // The argument is passed on only when there are exactly two parts; a name with two or more
    // arguments opens without a command.
    if (opened && parts.size() == 2)
        opened->SetCommand(parts[1]);
}

void DaBiaoPrizeItem::OnCreate() {
    if (Engine::SceneObject* grid = m_grid.Get())
        ActivityPanelParts::CollectIcons(grid, m_awards);
    if (Engine::SceneObject* gain = m_gainBtn.Get())
        if (auto* button = gain->GetComponent<Engine::UI::Button>())
            button->AddOnClick([this] { OnClickGainBtn(); });
}

void DaBiaoPrizeItem::InitData(const DaBiaoItemData& _data) {
    sceneObject()->set_active(true);
    m_data = _data;
    m_prizedata = _data._act_prize;
    m_activity = _data._activity;
    const std::int32_t sex = GameHelpers::Sex();
    std::vector<PropData> props;
    // An award with sex 2 is given to every player, others only to the matching sex. Filtering
    // before the slots are filled keeps the shown awards free of gaps.
    for (const auto& item : m_prizedata.award())
        if (item.item_sex() == 2 || item.item_sex() == sex)
            props.emplace_back(item.item_id(), item.item_num(), item.item_bind() == 1);
    Engine::UI::Grid* grid = m_grid.Get() ? m_grid.Get()->GetComponent<Engine::UI::Grid>() : nullptr;
    // Slots without an award are reset, because a reused row may still show those of its former
    // target. Awards beyond the number of slots are not shown.
    for (std::size_t i = 0; i < m_awards.size(); ++i)
        if (Prop* prop = m_awards[i].Get()) {
            if (i < props.size())
                prop->Set(props[i]);
            else
                prop->Reset();
        }
    if (grid)
        grid->Reposition();
    const DaBiaoPrizeMgr& mgr = DaBiaoPrizeMgr::instance();
    std::int32_t shown = m_prizedata.target();
    // The target is put on the tens scale only on the growth tab and for the same growth types as
    // in ShownGrowth, so that both numbers in the title are comparable.
    if (mgr.m_curTab == 1 && TenLevelGrowth(mgr.m_curGrowthType))
        shown = StepDown(m_prizedata.target()) > 9 ? StepDown(m_prizedata.target()) / 10 : 0;
    // The tab number doubles as the index into desc2, entry 0 being taken by the go button. The
    // max keeps a negative tab from turning into a huge index.
    const std::string format = Entry(m_activity.desc2(), static_cast<std::size_t>(std::max(mgr.m_curTab, 0)));
    SetText(m_title, Format(format, shown) + (_data._progress < shown ? "[ff8080](" : "[63e74d](") +
                         std::to_string(_data._progress) + "/" + std::to_string(shown) + ")[-]");
    // The state is -1, 0 or 1, so exactly one of the three objects is visible.
    SetActive(m_gainBtn, _data._state == -1);
    SetActive(m_doneObj, _data._state == 1);
    SetActive(m_noObj, _data._state == 0);
}

// Nothing in the row changes on the click; the claimed look comes with the refresh after the
// server's reply.
void DaBiaoPrizeItem::OnClickGainBtn() {
    DaBiaoPrizeMgr::instance().ReqDaBiaoReward(m_activity.activity_id(), m_prizedata.id());
}
