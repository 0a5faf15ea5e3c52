/*
 * Runs the page of the channel's cumulative recharge: a scrolling strip of tiers and the awards of
 * the selected one. InitData keeps the activity and calls FreshData, which works out the tiers'
 * states, sorts them, fills the rows and places the strip. A selection goes through the row's
 * click handler, which sends its tier back to the page as an event; FreshBottomAward then shows
 * the awards and remembers the tier for a claim. Arrow clicks set a target, and OnUpdate slides
 * the strip there frame by frame.
 */
#include "activity/operate/QuDaoLeiChongPanel.h"

#include <algorithm>
#include <cmath>

#include "activity/hub/ActivityPanelParts.h"
#include "activity/operate/OperatePageRules.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "helpers/WidgetSet.h"
#include "items/model/Prop.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/ProgressBar.h"
#include "ui/framework/UIEventManager.h"

const Engine::ClassInfo<QuDaoLeiChongPanel> QuDaoLeiChongPanel::s_class =
    Engine::ClassInfo<QuDaoLeiChongPanel>("QuDaoLeiChongPanel")
        .Field("m_alltime", &QuDaoLeiChongPanel::m_alltime)
        .Field("m_des", &QuDaoLeiChongPanel::m_des)
        .Field("m_allMoney", &QuDaoLeiChongPanel::m_allMoney)
        .Field("m_qdallMoney", &QuDaoLeiChongPanel::m_qdallMoney)
        .Field("m_bottomTip", &QuDaoLeiChongPanel::m_bottomTip)
        .Field("m_rewardGrid", &QuDaoLeiChongPanel::m_rewardGrid)
        .Field("m_bottomGrid", &QuDaoLeiChongPanel::m_bottomGrid)
        .Field("m_rewardBar", &QuDaoLeiChongPanel::m_rewardBar)
        .Field("m_rightBtn", &QuDaoLeiChongPanel::m_rightBtn)
        .Field("m_leftBtn", &QuDaoLeiChongPanel::m_leftBtn)
        .Field("m_gainObj", &QuDaoLeiChongPanel::m_gainObj)
        .Field("m_doneObj", &QuDaoLeiChongPanel::m_doneObj)
        .Field("m_noObj", &QuDaoLeiChongPanel::m_noObj)
        .Method("ClickGainBtn", &QuDaoLeiChongPanel::ClickGainBtn)
        .Method("ClickRecharge", &QuDaoLeiChongPanel::ClickRecharge)
        .Method("ClickLeft", &QuDaoLeiChongPanel::ClickLeft)
        .Method("ClickRight", &QuDaoLeiChongPanel::ClickRight);
const Engine::ClassInfo<QuDaoLeiChongItem> QuDaoLeiChongItem::s_class =
    Engine::ClassInfo<QuDaoLeiChongItem>("QuDaoLeiChongItem")
        .Field("m_prop", &QuDaoLeiChongItem::m_prop)
        .Field("m_name", &QuDaoLeiChongItem::m_name)
        .Field("m_progress", &QuDaoLeiChongItem::m_progress)
        .Field("m_effect", &QuDaoLeiChongItem::m_effect)
        .Field("m_selectObj", &QuDaoLeiChongItem::m_selectObj)
        .Method("OnClickItem", &QuDaoLeiChongItem::OnClickItem);

namespace {

// Tiers visible at once; n tiers leave n - 5 places to scroll, and the steps and arrows below
// depend on that.
constexpr int kInView = 5;

using WidgetSet::SetText;

using WidgetSet::SetActive;

void Reposition(const Engine::Ref<Engine::SceneObject>& object) {
    if (Engine::SceneObject* o = object.Get())
        if (auto* grid = o->GetComponent<Engine::UI::Grid>())
            grid->Reposition();
}

std::vector<PropData> Props(const std::vector<ProtoNetWorkMessage::activity_item>& items) {
    std::vector<PropData> props;
    for (const auto& item : items)
        props.emplace_back(item.item_id(), item.item_num(), item.item_bind() == 1);
    return props;
}

}  // namespace

void QuDaoLeiChongPanel::OnCreate() {
    isFirst = true;
    // The first row found under the grid starts the list; with none, the list stays empty and
    // FreshData fills no rows.
    if (Engine::SceneObject* grid = m_rewardGrid.Get())
        if (auto* first = grid->GetComponentInChildren<QuDaoLeiChongItem>(true))
            m_RewardItemsList.emplace_back(first);
    ActivityPanelParts::CollectIcons(m_bottomGrid.Get(), m_bottomAwards);
    if (Engine::SceneObject* gain = m_gainObj.Get())
        if (auto* button = gain->GetComponent<Engine::UI::Button>())
            button->AddOnClick([this] { ClickGainBtn(); });
    UIEventManager& ui = UIEM::instance();
    ui.AddEvent<const ProtoNetWorkMessage::operate_activity*>(
        UIEventEnum::QuDaoLeiChongInit, this, &s_class,
        [this](const ProtoNetWorkMessage::operate_activity* act) { InitData(act); });
    ui.AddEvent(UIEventEnum::QuDaoLeiChongFresh, this, &QuDaoLeiChongPanel::FreshData);
    ui.AddEvent<QDLCItemData>(UIEventEnum::QuDaoLeiChongItemClick, this, &s_class,
                              [this](const QDLCItemData& data) { FreshBottomAward(data); });
    ui.AddEvent(UIEventEnum::QuDaoLeiChongGainAwardBack, this, &QuDaoLeiChongPanel::ShowNextBottomAward);
}

// Removes the four subscriptions of OnCreate, so that no event reaches the page after it is gone.
void QuDaoLeiChongPanel::OnDestroy() {
    UIEventManager& ui = UIEM::instance();
    ui.RemoveEvent<const ProtoNetWorkMessage::operate_activity*>(UIEventEnum::QuDaoLeiChongInit, this,
                                                                 &s_class);
    ui.RemoveEvent(UIEventEnum::QuDaoLeiChongFresh, this, &QuDaoLeiChongPanel::FreshData);
    ui.RemoveEvent<QDLCItemData>(UIEventEnum::QuDaoLeiChongItemClick, this, &s_class);
    ui.RemoveEvent(UIEventEnum::QuDaoLeiChongGainAwardBack, this, &QuDaoLeiChongPanel::ShowNextBottomAward);
}

void QuDaoLeiChongPanel::InitData(const ProtoNetWorkMessage::operate_activity* act) {
    if (!act)
        return;
    _act = *act;
    SetText(m_alltime, OperatePageRules::DateRangeText(_act));
    SetText(m_des, _act.desc1());
    // Tells the FreshData call below to place the strip at once and pick a tier, instead of
    // sliding.
    isInit = true;
    FreshData();
    // Done once per page object. A negative row index is raised to 0, since the cast would turn it
    // into a huge number.
    if (isFirst) {
        SelectRow(static_cast<std::size_t>(std::max(0, m_curSelectIndex)));
        isFirst = false;
        targetVal = CountCurProcess();
        isCanLerp = true;
    }
}

void QuDaoLeiChongPanel::FreshData() {
    _activity_data = OperatePageRules::ProgressRecord(_act);
    SetText(m_allMoney, Format(GameHelpers::Language(1013284), _activity_data.value1()));
    SetText(m_qdallMoney, Format(GameHelpers::Language(1013284), _activity_data.value2()));
    const auto minimum = QuDaoLeiChongMgr::PersonalMinimum(_act);
    // Without a readable minimum the refresh ends here: both sums are new, but tip, rows and strip
    // stay as they were.
    if (!minimum)
        return;
    // The minimum not reached reads in a red light enough for the page's dark frame.
    const std::string colour = _activity_data.value1() >= *minimum ? "[63e74d]" : "[ff8080]";
    SetText(m_bottomTip, Format(GameHelpers::Language(885807), colour + _act.param1() + "[-]"));
    m_curShowData.clear();
    for (const auto& prize : _act.prizes()) {
        QDLCItemData data;
        data._act_prize = prize;
        data._activityId = _act.activity_id();
        data._allserverMoney = _activity_data.value2();
        data._state = QuDaoLeiChongMgr::checkState(prize, _activity_data, _act);
        m_curShowData.push_back(data);
    }
    // Row numbers and the strip position both refer to this order, lowest tier first.
    std::stable_sort(m_curShowData.begin(), m_curShowData.end(),
                     [](const QDLCItemData& a, const QDLCItemData& b) {
                         return a._act_prize.from_value() < b._act_prize.from_value();
                     });
    const int n = static_cast<int>(m_curShowData.size());
    if (!m_RewardItemsList.empty())
        GameHelpers::Constitute(m_RewardItemsList, n, false);
    for (std::size_t i = 0; i < m_RewardItemsList.size(); ++i)
        if (QuDaoLeiChongItem* row = m_RewardItemsList[i].Get()) {
            const bool used = i < m_curShowData.size();
            row->sceneObject()->set_active(used);
            if (used)
                row->InitData(m_curShowData[i], i == 0);
        }
    Reposition(m_rewardGrid);
    // One arrow click moves the strip by one tier: 8 tiers leave 3 places to scroll, so a step is
    // 1/3. With 5 tiers or fewer the step is the full range.
    m_one_progress = n >= kInView + 1 ? 1.0f / static_cast<float>(n - kInView) : 1.0f;
    // If the player has recharged nothing, the strip goes to its start and no row is selected
    // here.
    if (_activity_data.value1() == 0) {
        SetBarValue(0.0f);
    } else if (isInit) {
        // Stops a slide in progress, which would otherwise pull the strip away from the place set
        // next.
        isCanLerp = false;
        SetBarValue(CountCurProcess());
        // A claimable tier is preferred, then the first unreached one; if all are claimed, the
        // selection is left alone.
        for (std::int32_t wanted : {0, 2}) {
            const auto it = std::find_if(m_curShowData.begin(), m_curShowData.end(),
                                         [wanted](const QDLCItemData& d) { return d._state == wanted; });
            if (it != m_curShowData.end()) {
                SelectRow(static_cast<std::size_t>(it - m_curShowData.begin()));
                break;
            }
        }
        isInit = false;
    } else {
        // A refresh while the page is already up slides from the present place rather than
        // jumping.
        targetVal = CountCurProcess();
        isCanLerp = true;
        isInit = false;
    }
    CheckArrow();
}

// Returns the bar value, 0 to 1, that brings the first claimable or else first unreached tier into
// view, and gives its index through selectIndex. If more than five tiers exist and all are
// claimed, the value is 0 and selectIndex keeps its old content.
float QuDaoLeiChongPanel::StripPosition(const std::vector<std::int32_t>& states, std::int32_t& selectIndex) {
    const int n = static_cast<int>(states.size());
    if (n <= kInView) {
        selectIndex = 0;
        return 0.0f;
    }
    auto it = std::find(states.begin(), states.end(), 0);
    if (it == states.end())
        it = std::find(states.begin(), states.end(), 2);
    if (it == states.end())
        return 0.0f;
    const int i = static_cast<int>(it - states.begin());
    selectIndex = i;
    if (i == 0)
        return 0.0f;
    const float step = 1.0f / static_cast<float>(n - kInView);
    // With 8 tiers the step is 1/3. Index 2 gives 2/3; index 6 has only 2 tiers from it to the
    // end, so the value is held at 3/3, the end of the strip.
    return n - i >= kInView ? static_cast<float>(i) * step : static_cast<float>(n - kInView) * step;
}

float QuDaoLeiChongPanel::CountCurProcess() {
    std::vector<std::int32_t> states;
    for (const auto& data : m_curShowData)
        states.push_back(data._state);
    return StripPosition(states, m_curSelectIndex);
}

void QuDaoLeiChongPanel::FreshBottomAward(const QDLCItemData& data) {
    // Kept for ClickGainBtn, which claims the tier shown last.
    _bottomData = data;
    const auto props = Props(OperatePageRules::FilterAwards(data._act_prize));
    Engine::UI::Grid* grid =
        m_bottomGrid.Get() ? m_bottomGrid.Get()->GetComponent<Engine::UI::Grid>() : nullptr;
    ActivityPanelParts::FillIcons(m_bottomAwards, props, grid);
    SetActive(m_gainObj, data._state == 0);
    SetActive(m_doneObj, data._state == 1);
    SetActive(m_noObj, data._state == 2);
}

// Looks for a claimable tier, then an unreached, then a claimed one, and takes the first in strip
// order, judged by the states of the last FreshData. isCanNext stays true only if no tier with a
// row was found.
void QuDaoLeiChongPanel::ShowNextBottomAward() {
    isCanNext = true;
    for (std::int32_t wanted : {0, 2, 1})
        for (std::size_t i = 0; i < m_curShowData.size() && i < m_RewardItemsList.size(); ++i)
            if (m_curShowData[i]._state == wanted) {
                SelectRow(i);
                isCanNext = false;
                return;
            }
}

// Goes through the row's own click handler, so a selection made in code updates highlight and
// awards just as a tap does. An index past the list or a hidden row is ignored.
void QuDaoLeiChongPanel::SelectRow(std::size_t index) {
    if (index < m_RewardItemsList.size())
        if (QuDaoLeiChongItem* row = m_RewardItemsList[index].Get(); row && row->sceneObject()->active())
            row->OnClickItem();
}

void QuDaoLeiChongPanel::ClickGainBtn() {
    OperatePageRules::Claim(_bottomData._activityId, _bottomData._act_prize.prize_id(), 1);
}

void QuDaoLeiChongPanel::ClickRecharge() {
    OperatePageRules::RechargeShortcut();
}

float QuDaoLeiChongPanel::BarValue() const {
    const Engine::UI::ProgressBar* bar = m_rewardBar.Get();
    return bar ? bar->value() : 0.0f;
}

void QuDaoLeiChongPanel::SetBarValue(float value) {
    if (Engine::UI::ProgressBar* bar = m_rewardBar.Get())
        bar->set_value(value);
}

void QuDaoLeiChongPanel::CheckArrow() {
    // The strip shows five tiers: an arrow shows while tiers lie beyond its side of the view.
    const bool scrolls = m_curShowData.size() > static_cast<std::size_t>(kInView);
    // The small margins absorb the rounding that fractional steps leave near 0 and 1.
    SetActive(m_leftBtn, scrolls && BarValue() > 0.001f);
    SetActive(m_rightBtn, scrolls && BarValue() < 0.999f);
}

void QuDaoLeiChongPanel::ClickRight() {
    // A click during a slide is dropped, because the next target is counted from the bar's present
    // value, which would then lie between two tiers.
    if (isCanLerp)
        return;
    const float next = BarValue() + m_one_progress;
    // Steps of 1/3 may add up to just under 1, so a target near the end is set to 1 exactly.
    targetVal = next >= 0.98f ? 1.0f : next;
    isCanLerp = true;
    const int rows = static_cast<int>(std::min(m_RewardItemsList.size(), m_curShowData.size()));
    // Used only as a fallback, when no row is highlighted.
    int k = breakIndex;
    for (int i = 0; i < rows; ++i)
        if (QuDaoLeiChongItem* row = m_RewardItemsList[static_cast<std::size_t>(i)].Get();
            row && row->m_selectObj.Get() && row->m_selectObj.Get()->activeInHierarchy()) {
            k = i;
            break;
        }
    // The selection moves along with the strip and stops at the last row: with 8 rows, index 7
    // stays 7. With no rows the inner max gives 0.
    breakIndex = std::min(k + 1, std::max(rows - 1, 0));
    SelectRow(static_cast<std::size_t>(breakIndex));
}

void QuDaoLeiChongPanel::ClickLeft() {
    if (isCanLerp)
        return;
    const float next = BarValue() - m_one_progress;
    // A step back from 1/3 may leave a tiny remainder or fall below 0, so the target is held at 0.
    targetVal = next <= 0.001f ? 0.0f : next;
    isCanLerp = true;
    const int rows = static_cast<int>(std::min(m_RewardItemsList.size(), m_curShowData.size()));
    int k = breakIndex;
    for (int i = 0; i < rows; ++i)
        if (QuDaoLeiChongItem* row = m_RewardItemsList[static_cast<std::size_t>(i)].Get();
            row && row->m_selectObj.Get() && row->m_selectObj.Get()->activeInHierarchy()) {
            k = i;
            break;
        }
    breakIndex = std::max(k - 1, 0);
    SelectRow(static_cast<std::size_t>(breakIndex));
}

void QuDaoLeiChongPanel::OnUpdate() {
    if (!isCanLerp)
        return;
    // Capped at 1 so that a long frame lands on the target instead of overshooting: a delta of
    // 0.02 closes 0.32 of the gap, while 0.1 would give 1.6.
    const float t = std::min(1.0f, Engine::Time::delta() * 16.0f);
    const float value = BarValue() + (targetVal - BarValue()) * t;
    SetBarValue(value);
    // Each frame closes only a share of the gap, so the last 0.001 is jumped. Clearing isCanLerp
    // lets the arrows take clicks again.
    if (std::fabs(value - targetVal) < 0.001f) {
        SetBarValue(targetVal);
        isCanLerp = false;
        CheckArrow();
    }
}

void QuDaoLeiChongItem::OnCreate() {
    if (auto* button = sceneObject()->GetComponent<Engine::UI::Button>())
        button->AddOnClick([this] { OnClickItem(); });
}

void QuDaoLeiChongItem::InitData(const QDLCItemData& data, bool isFirstOne) {
    m_data = data;
    const auto awards = OperatePageRules::FilterAwards(data._act_prize);
    SetActive(m_progress, false);
    const std::int32_t need = data._act_prize.from_value();
    // The wording depends on the channel's total alone; the player's personal minimum counts only
    // in the state.
    if (need > data._allserverMoney) {
        SetText(m_name, Format(GameHelpers::Language(885809), need));
    } else {
        SetText(m_name, Format(GameHelpers::Language(885808), need));
        SetActive(m_progress, !isFirstOne);
    }
    if (Prop* prop = m_prop.Get()) {
        // back() needs at least one item, and the filter may leave none for the player's sex.
        if (awards.empty())
            prop->Reset();
        else
            prop->Set(
                PropData(awards.back().item_id(), awards.back().item_num(), awards.back().item_bind() == 1));
    }
    SetActive(m_effect, data._state == 0);
    // Must follow the threshold text, which it replaces for a claimed tier.
    if (data._state == 1)
        SetText(m_name, "[63e74d]" + GameHelpers::Language(301701004) + "[-]");
}

void QuDaoLeiChongItem::OnClickItem() {
    UIEM::instance().OnEvent(UIEventEnum::QuDaoLeiChongItemClick, m_data);
    QuDaoLeiChongMgr& mgr = QuDaoLeiChongMgr::instance();
    // The old highlight goes off before the new one comes on, so clicking the selected row again
    // leaves it lit.
    if (Engine::SceneObject* previous = mgr.m_preSelectObj.Get())
        previous->set_active(false);
    mgr.m_preSelectObj = m_selectObj;
    SetActive(m_selectObj, true);
}
