/*
 * Draws a recharge activity as a list of total-days rows, a strip of day boxes and a pop-up for
 * one box. The init event stores the activity and leads to FreshData, which the fresh event also
 * calls; it sorts the prizes into two lists and passes each entry to a row or box. A clicked box
 * sends itself through the event manager to ShowPopPanel, which remembers it for the claim button.
 * Prize states come from XSLeichongMgr, whose copy of the activity must be set before the boxes
 * are filled, since they count days from it.
 */
#include "activity/operate/XSLeichong.h"

#include <algorithm>

#include "activity/hub/ActivityPanelParts.h"
#include "activity/operate/OperateActivityMgr.h"
#include "activity/operate/OperatePageRules.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "items/model/Prop.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "ui/framework/UIEventManager.h"

const Engine::ClassInfo<XSLeichong> XSLeichong::s_class =
    Engine::ClassInfo<XSLeichong>("XSLeichong")
        .Field("m_alltime", &XSLeichong::m_alltime)
        .Field("m_des", &XSLeichong::m_des)
        .Field("m_rewardScroll", &XSLeichong::m_rewardScroll)
        .Field("m_rewardGrid", &XSLeichong::m_rewardGrid)
        .Field("m_dayGrid", &XSLeichong::m_dayGrid)
        .Field("m_popPanel", &XSLeichong::m_popPanel)
        .Field("m_popGrid", &XSLeichong::m_popGrid)
        .Field("m_popTitle", &XSLeichong::m_popTitle)
        .Field("m_popdoneObj", &XSLeichong::m_popdoneObj)
        .Field("m_popnoObj", &XSLeichong::m_popnoObj)
        .Field("m_popgainObj", &XSLeichong::m_popgainObj)
        .Method("ClickRechargeBtn", &XSLeichong::ClickRechargeBtn)
        .Method("OnclickPopGain", &XSLeichong::OnclickPopGain)
        .Method("OnClickPopClose", &XSLeichong::OnClickPopClose);
const Engine::ClassInfo<XSLeichongItem> XSLeichongItem::s_class =
    Engine::ClassInfo<XSLeichongItem>("XSLeichongItem")
        .Field("m_level", &XSLeichongItem::m_level)
        .Field("m_state", &XSLeichongItem::m_state)
        .Field("m_grid", &XSLeichongItem::m_grid)
        .Field("m_doneObj", &XSLeichongItem::m_doneObj)
        .Field("m_noObj", &XSLeichongItem::m_noObj)
        .Field("m_gainObj", &XSLeichongItem::m_gainObj)
        .Method("OnClickGain", &XSLeichongItem::OnClickGain);
const Engine::ClassInfo<XSLeichongDayItem> XSLeichongDayItem::s_class =
    Engine::ClassInfo<XSLeichongDayItem>("XSLeichongDayItem")
        .Field("m_day", &XSLeichongDayItem::m_day)
        .Field("m_light", &XSLeichongDayItem::m_light)
        .Field("m_box", &XSLeichongDayItem::m_box)
        .Field("m_progress", &XSLeichongDayItem::m_progress)
        .Field("m_effect", &XSLeichongDayItem::m_effect)
        .Field("m_guoqi", &XSLeichongDayItem::m_guoqi)
        .Field("m_done", &XSLeichongDayItem::m_done)
        .Method("OnClickBox", &XSLeichongDayItem::OnClickBox);

namespace {

using ActivityPanelParts::SetActive;
using ActivityPanelParts::SetText;

// Text ids for GameHelpers::Language; each text is a format that takes the prize's day number as
// worded by GetNumChinese.
constexpr int kTotalDays = 1011405;
constexpr int kDay = 30047;
constexpr int kPopTitle = 1011545;

// Turns the prizes that pass FilterAwards into icon data; an item counts as bound only when
// item_bind is exactly 1.
std::vector<PropData> Awards(const ProtoNetWorkMessage::operate_activity_prize& prize) {
    std::vector<PropData> props;
    for (const auto& item : OperatePageRules::FilterAwards(prize))
        props.emplace_back(item.item_id(), item.item_num(), item.item_bind() == 1);
    return props;
}

}  // namespace

int XSLeichong::StepWidth(int days) {
    // Boxes stand at both ends of the strip, so seven days have six gaps of 720 / 6 = 120. The
    // test also keeps zero and one day from dividing by zero or less. Division drops the
    // remainder: eight days give 102.
    return days > 1 ? kStripWidth / (days - 1) : kStripWidth;
}

// Collects the widgets before subscribing, so that an event finds the lists ready.
void XSLeichong::OnCreate() {
    if (Engine::UI::Grid* grid = m_rewardGrid.Get())
        ActivityPanelParts::CollectRows(grid->transform(), m_rewardList);
    if (Engine::UI::Grid* grid = m_dayGrid.Get())
        ActivityPanelParts::CollectRows(grid->transform(), m_dayList);
    if (Engine::UI::Grid* grid = m_popGrid.Get())
        ActivityPanelParts::CollectIcons(grid->sceneObject(), m_popList);
    UIEventManager& ui = UIEM::instance();
    ui.AddEvent<const ProtoNetWorkMessage::operate_activity*>(
        UIEventEnum::XSLeiChongInit, this, &s_class,
        [this](const ProtoNetWorkMessage::operate_activity* act) { InitData(act); });
    ui.AddEvent(UIEventEnum::XSLeiChongFresh, this, &XSLeichong::FreshData);
    ui.AddEvent<XSLeichongDayItem*>(UIEventEnum::XSLeichongShow, this, &s_class,
                                    [this](XSLeichongDayItem* box) { ShowPopPanel(box); });
}

// Each removal must name the same event, argument type and owner as its AddEvent, because the
// handlers hold this page's pointer and must not outlive it.
void XSLeichong::OnDestroy() {
    UIEventManager& ui = UIEM::instance();
    ui.RemoveEvent<const ProtoNetWorkMessage::operate_activity*>(UIEventEnum::XSLeiChongInit, this, &s_class);
    ui.RemoveEvent(UIEventEnum::XSLeiChongFresh, this, &XSLeichong::FreshData);
    ui.RemoveEvent<XSLeichongDayItem*>(UIEventEnum::XSLeichongShow, this, &s_class);
}

void XSLeichong::InitData(const ProtoNetWorkMessage::operate_activity* act) {
    if (!act)
        return;
    // Keeps a copy, since later refreshes arrive without an activity and work from this one.
    _act = *act;
    m_hasAct = true;
    XSLeichongMgr& mgr = XSLeichongMgr::instance();
    mgr.m_startTime = OperateActivityMgr::GetDateTimeByInt(_act.start_time());
    // Must come before FreshData: XSLeichongDayItem::SetData reads the manager's activity to work
    // out the current day.
    mgr._act = _act;
    SetText(m_alltime, OperatePageRules::DateRangeText(_act));
    SetText(m_des, _act.desc1());
    // The scroll goes back to its start only for a new activity; a plain refresh leaves the
    // player's position alone.
    if (Engine::UI::ScrollView* view = m_rewardScroll.Get())
        view->ResetPosition();
    FreshData();
}

void XSLeichong::FreshData() {
    // A fresh event can come before the first InitData, when there is nothing to draw.
    if (!m_hasAct)
        return;
    XSLeichongMgr& mgr = XSLeichongMgr::instance();
    _activity_data = OperatePageRules::ProgressRecord(_act);
    m_curtopShowData.clear();
    m_curbottomShowData.clear();
    for (const auto& prize : _act.prizes()) {
        // Each prize becomes one entry: param1 "2" sends it to the rows above, any other value to
        // the day boxes. _chargeDay is the same for all of them, as it comes from the activity's
        // progress record.
        XSData data;
        data._activityId = _act.activity_id();
        data._act_prize = prize;
        data._state = mgr.checkState(prize, _activity_data, _act);
        data._canGain = XSLeichongMgr::checkValue(prize, _activity_data);
        data._day = prize.from_value();
        data._chargeDay = _activity_data.value1();
        (prize.param1() == "2" ? m_curtopShowData : m_curbottomShowData).push_back(data);
    }
    if (!m_rewardList.empty())
        GameHelpers::Constitute(m_rewardList, static_cast<int>(m_curtopShowData.size()), false);
    // State numbers double as the sort order: claimable 1, unreached 2, claimed 3, then fewer days
    // first. Rows for 3 days claimed, 5 days claimable and 7 days unreached come out as 5, 7, 3.
    // Renumbering the states would reorder the list.
    std::stable_sort(m_curtopShowData.begin(), m_curtopShowData.end(), [](const XSData& a, const XSData& b) {
        if (a._state != b._state)
            return a._state < b._state;
        return a._act_prize.from_value() < b._act_prize.from_value();
    });
    // Rows beyond the data are reset, which hides them and drops their old prize.
    for (std::size_t i = 0; i < m_rewardList.size(); ++i)
        if (XSLeichongItem* row = m_rewardList[i].Get()) {
            if (i < m_curtopShowData.size())
                row->SetData(m_curtopShowData[i]);
            else
                row->Reset();
        }
    if (Engine::UI::Grid* grid = m_rewardGrid.Get())
        grid->Reposition();
    // Boxes are ordered by day alone, so claiming one never moves it along the strip.
    std::stable_sort(m_curbottomShowData.begin(), m_curbottomShowData.end(),
                     [](const XSData& a, const XSData& b) {
                         return a._act_prize.from_value() < b._act_prize.from_value();
                     });
    const int days = static_cast<int>(m_curbottomShowData.size());
    // Unlike the rows, the boxes are not resized here: the layout must hold one for each daily
    // prize.
    for (std::size_t i = 0; i < m_dayList.size(); ++i)
        if (XSLeichongDayItem* box = m_dayList[i].Get()) {
            if (i < m_curbottomShowData.size())
                box->SetData(m_curbottomShowData[i], days);
            else
                box->Reset();
        }
    if (Engine::UI::Grid* grid = m_dayGrid.Get()) {
        // Uses the same StepWidth as the progress segments in the boxes, so that a segment spans
        // exactly one cell.
        grid->set_cellWidth(static_cast<float>(StepWidth(days)));
        grid->Reposition();
    }
}

void XSLeichong::ShowPopPanel(XSLeichongDayItem* box) {
    // A reset box has no prize to show, so the pop-up stays as it was.
    if (!box || !box->m_hasData)
        return;
    // All three marks go off first, because the branches below switch on at most one and the
    // pop-up is reused from box to box.
    SetActive(m_popdoneObj, false);
    SetActive(m_popnoObj, false);
    SetActive(m_popgainObj, false);
    m_popShowItem = Engine::Ref<XSLeichongDayItem>(box);
    SetActive(m_popPanel, true);
    const XSData& data = box->_curData;
    SetText(m_popTitle, Format(GameHelpers::Language(kPopTitle),
                               GameHelpers::GetNumChinese(data._act_prize.from_value())));
    ActivityPanelParts::FillIcons(m_popList, Awards(data._act_prize), m_popGrid.Get());
    // The box's glow decides whether the claim mark shows, so box and pop-up agree. Without the
    // glow, a nonzero _canGain shows the done mark only in state 3, and a zero one shows the "no"
    // mark. A day with _canGain set that is still ahead thus shows none.
    if (box->m_effect.Get() && box->m_effect.Get()->activeInHierarchy())
        SetActive(m_popgainObj, true);
    else if (data._canGain != 0)
        SetActive(m_popdoneObj, data._state == 3);
    else
        SetActive(m_popnoObj, true);
}

void XSLeichong::ClickRechargeBtn() {
    OperatePageRules::RechargeShortcut();
}

void XSLeichong::OnclickPopGain() {
    // The box may have been reset or destroyed since the pop-up opened; then nothing is claimed
    // and the panel just closes.
    if (XSLeichongDayItem* box = m_popShowItem.Get(); box && box->m_hasData)
        OperatePageRules::Claim(box->_curData._activityId, box->_curData._act_prize.prize_id());
    SetActive(m_popPanel, false);
}

void XSLeichong::OnClickPopClose() {
    SetActive(m_popPanel, false);
}

void XSLeichongItem::OnCreate() {
    if (Engine::UI::Grid* grid = m_grid.Get())
        ActivityPanelParts::CollectIcons(grid->sceneObject(), m_awardList);
    if (Engine::SceneObject* gain = m_gainObj.Get())
        if (auto* button = gain->GetComponent<Engine::UI::Button>())
            button->AddOnClick([this] { OnClickGain(); });
}

void XSLeichongItem::SetData(const XSData& data) {
    _curData = data;
    m_hasData = true;
    sceneObject()->set_active(true);
    SetActive(m_doneObj, false);
    SetActive(m_noObj, false);
    SetActive(m_gainObj, false);
    SetText(m_level, Format(GameHelpers::Language(kTotalDays),
                            GameHelpers::GetNumChinese(data._act_prize.from_value())));
    // Written in the green format first and overwritten in red for state 2: 3 of 5 days reads
    // (3/5) in red, 5 of 5 stays green.
    SetText(m_state, Format(canCol, data._chargeDay, data._day));
    if (data._state == 1) {
        SetActive(m_gainObj, true);
    } else if (data._state == 2) {
        SetText(m_state, Format(noCol, data._chargeDay, data._day));
        SetActive(m_noObj, true);
    } else if (data._state == 3) {
        SetActive(m_doneObj, true);
    }
    ActivityPanelParts::FillIcons(m_awardList, Awards(data._act_prize), m_grid.Get());
}

// Clearing m_hasData is what stops OnClickGain from claiming with the old prize.
void XSLeichongItem::Reset() {
    m_hasData = false;
    _curData = XSData();
    sceneObject()->set_active(false);
}

void XSLeichongItem::OnClickGain() {
    if (m_hasData)
        OperatePageRules::Claim(_curData._activityId, _curData._act_prize.prize_id());
}

void XSLeichongDayItem::OnCreate() {
    if (auto* button = sceneObject()->GetComponent<Engine::UI::Button>())
        button->AddOnClick([this] { OnClickBox(); });
}

// Takes the number of days in the whole strip, not this box's own day, because the segment's width
// depends on it.
void XSLeichongDayItem::SetData(const XSData& data, int days) {
    sceneObject()->set_active(true);
    if (Engine::UI::Sprite* progress = m_progress.Get())
        progress->sceneObject()->set_active(false);
    const std::int32_t day = data._act_prize.from_value();
    SetText(m_day, Format(GameHelpers::Language(kDay), GameHelpers::GetNumChinese(day)));
    _curData = data;
    m_hasData = true;
    SetActive(m_effect, false);
    SetActive(m_light, false);
    SetActive(m_guoqi, false);
    SetActive(m_done, false);
    // Box pictures are numbered no higher than 6, so day 9 uses the picture of day 6.
    nameIndex = std::min(day, 6);
    // Counted from this activity's own first day.
    goneDay = XSLeichongMgr::DayCount(XSLeichongMgr::instance()._act);
    if (Engine::UI::Sprite* progress = m_progress.Get()) {
        const int width = XSLeichong::StepWidth(days);
        progress->set_width(width);
        // The segment runs back from this box to the one before it.
        Engine::Vector3 at = progress->transform()->localPosition();
        // Half a step to the left: with a width of 120 the segment sits at x = -60, between the
        // two boxes.
        at.x = -width / 2.0f;
        progress->transform()->set_localPosition(at);
        // Day 1 has no box before it, so it never gets a segment; the others show theirs once that
        // day has come.
        progress->sceneObject()->set_active(goneDay >= day && day != 1);
    }
    SetActive(m_light, goneDay == day);
    // The suffix k picks the picture: 2 for claimed, 3 for a past day with no _canGain, 1 for the
    // rest. On day 4, an unclaimed day 2 with _canGain 0 gives Box_2_3 and the m_guoqi mark, while
    // a claimable day 4 gives Box_4_1 with both light and glow.
    int k = 1;
    if (data._state == 3) {
        k = 2;
        SetActive(m_light, true);
        SetActive(m_done, true);
    } else if (data._canGain == 0) {
        k = day < goneDay ? 3 : 1;
        SetActive(m_guoqi, day < goneDay);
    } else {
        // ShowPopPanel reads this glow to offer the claim, so changing the condition changes the
        // pop-up too.
        SetActive(m_effect, goneDay >= day && data._state == 1);
    }
    if (Engine::UI::Sprite* box = m_box.Get())
        box->set_spriteName("Box_" + std::to_string(nameIndex) + "_" + std::to_string(k));
}

void XSLeichongDayItem::Reset() {
    m_hasData = false;
    _curData = XSData();
    sceneObject()->set_active(false);
}

void XSLeichongDayItem::OnClickBox() {
    if (m_hasData)
        UIEM::instance().OnEvent(UIEventEnum::XSLeichongShow, this);
}
