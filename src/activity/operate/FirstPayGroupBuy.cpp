/*
 * Shows the group-purchase rewards of an activity, with one tab per group size and the prizes of
 * the chosen size below. Init stores a copy of the activity, builds the sorted tabs and ends in
 * TabClick, which reads the progress again, picks the group, sorts its prizes by state and fills
 * the rows. The chosen group and its check mark are kept in FirstPayGroupBuyMgr, not in the page:
 * a pressed tab writes them there and raises FirstPayTabClick, which brings control back to
 * TabClick. Tabs and rows find their own widgets by path when they are first filled.
 */
#include "activity/operate/FirstPayGroupBuy.h"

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
#include "ui/framework/UIEventManager.h"

// No fields are bound by name here, since OnCreate looks the widgets up by their paths.
const Engine::ClassInfo<FirstPayGroupBuy> FirstPayGroupBuy::s_class =
    Engine::ClassInfo<FirstPayGroupBuy>("FirstPayGroupBuy")
        .Method("OnClickReCharge", &FirstPayGroupBuy::OnClickReCharge);
const Engine::ClassInfo<FirstPayGroupBuyItem> FirstPayGroupBuyItem::s_class =
    Engine::ClassInfo<FirstPayGroupBuyItem>("FirstPayGroupBuyItem")
        .Method("OnClickGain", &FirstPayGroupBuyItem::OnClickGain)
        .Method("OnClickNo", &FirstPayGroupBuyItem::OnClickNo);
const Engine::ClassInfo<GroupBuyBtn> GroupBuyBtn::s_class = Engine::ClassInfo<GroupBuyBtn>("GroupBuyBtn");

namespace {

using ActivityPanelParts::SetActive;
using ActivityPanelParts::SetText;

// Text keys for GameHelpers::Language; kGroup, kMinimum and kTabCount are formats that take
// values.
constexpr int kGroup = 1011447;
constexpr int kOneYuan = 1011736;
constexpr int kMinimum = 1011737;
constexpr int kTabPrefix = 1011227;
constexpr int kTabCount = 1011643;
constexpr int kNotReached = 1011233;

template <class T>
Engine::Ref<T> Part(const Engine::Component* self, const char* path) {
    return ActivityPanelParts::Part<T>(self, path);
}

// Adds a handler without clearing earlier ones, so binding twice would run the click twice. An
// absent object, or one without a Button, is passed over silently.
void BindClick(const Engine::Ref<Engine::SceneObject>& object, std::function<void()> click) {
    if (Engine::SceneObject* o = object.Get())
        if (auto* button = o->GetComponent<Engine::UI::Button>())
            button->AddOnClick(std::move(click));
}

}  // namespace

void FirstPayGroupBuy::OnCreate() {
    m_activityTimeContent = Part<Engine::UI::Label>(this, "Trans/time");
    m_currentPeopleCount = Part<Engine::UI::Label>(this, "Trans/numbertitle/number");
    m_currentMoney = Part<Engine::UI::Label>(this, "Trans/moneytip/money");
    m_des = Part<Engine::UI::Label>(this, "Trans/destitle/des");
    m_ScrollView = Part<Engine::UI::ScrollView>(this, "PrizePanel");
    m_itemGrid = Part<Engine::UI::Grid>(this, "PrizePanel/Grid");
    // The list starts with the one row found in the layout, and m_btns likewise with one tab. A
    // missing part is left out, and an empty list later skips the Constitute call.
    if (auto row = Part<FirstPayGroupBuyItem>(this, "PrizePanel/Grid/Item"))
        m_prizes.push_back(row);
    m_groupGrid = Part<Engine::UI::Grid>(this, "BtnGrid");
    if (auto btn = Part<GroupBuyBtn>(this, "BtnGrid/Btn"))
        m_btns.push_back(btn);
    m_recharge = ActivityPanelParts::Object(this, "Trans/recharge");
    BindClick(m_recharge, [this] { OnClickReCharge(); });
    UIEventManager& ui = UIEM::instance();
    // Two subscriptions with different keys: this one is removed by owner and &s_class, the one
    // for TabClick by owner and method. OnDestroy has to match both.
    ui.AddEvent<const ProtoNetWorkMessage::operate_activity*>(
        UIEventEnum::FirstPayGroupBuyShow, this, &s_class,
        [this](const ProtoNetWorkMessage::operate_activity* act) { Init(act); });
    ui.AddEvent(UIEventEnum::FirstPayTabClick, this, &FirstPayGroupBuy::TabClick);
}

void FirstPayGroupBuy::OnDestroy() {
    UIEventManager& ui = UIEM::instance();
    ui.RemoveEvent<const ProtoNetWorkMessage::operate_activity*>(UIEventEnum::FirstPayGroupBuyShow, this,
                                                                 &s_class);
    ui.RemoveEvent(UIEventEnum::FirstPayTabClick, this, &FirstPayGroupBuy::TabClick);
}

void FirstPayGroupBuy::Init(const ProtoNetWorkMessage::operate_activity* act) {
    if (!act)
        return;
    // Kept by value because TabClick runs again later, from tab presses, and needs the activity
    // each time.
    _act = *act;
    m_hasAct = true;
    _activity_data = OperatePageRules::ProgressRecord(_act);
    m_startTime = OperateActivityMgr::GetDateTimeByInt(_act.start_time());
    m_endTime = OperateActivityMgr::GetDateTimeByInt(_act.end_time());
    SetText(m_activityTimeContent, OperatePageRules::DateRangeText(_act));
    // The progress record carries two counters: value2 is the number of people and value1 the
    // money.
    SetText(m_currentPeopleCount, std::to_string(_activity_data.value2()));
    SetText(m_currentMoney, std::to_string(_activity_data.value1()));
    SetText(m_des, _act.desc1());
    m_GroupList = FirstPayGroupBuyMgr::instance().GetGroup(_act.activity_id());
    // Ascending order puts the smallest group at the front, which TabClick takes when nothing has
    // been chosen.
    std::sort(m_GroupList.begin(), m_GroupList.end());
    if (!m_GroupList.empty() && !m_btns.empty())
        GameHelpers::Constitute(m_btns, static_cast<int>(m_GroupList.size()), false);
    for (std::size_t i = 0; i < m_btns.size(); ++i)
        if (GroupBuyBtn* btn = m_btns[i].Get()) {
            if (i < m_GroupList.size())
                btn->InitData(m_GroupList[i]);
            else
                btn->ResetData();
        }
    if (Engine::UI::Grid* grid = m_groupGrid.Get())
        grid->Reposition();
    // Has to come last, as it relies on the sorted group list and on the tabs set up above.
    TabClick();
}

// Rebuilds the lower part of the page for the current group. It can be called through the event
// before an activity has arrived, and then does nothing.
void FirstPayGroupBuy::TabClick() {
    if (!m_hasAct)
        return;
    _activity_data = OperatePageRules::ProgressRecord(_act);
    FirstPayGroupBuyMgr& mgr = FirstPayGroupBuyMgr::instance();
    m_onetabGroupItems.clear();
    const auto select = [this](std::int32_t count) {
        // Only tabs in use are compared, because ResetData leaves a hidden tab with count 0 and
        // isInit false.
        for (const auto& ref : m_btns)
            if (GroupBuyBtn* btn = ref.Get(); btn && btn->isInit && btn->m_curCount == count) {
                // False keeps the tab from raising FirstPayTabClick, which would call TabClick
                // again from within itself.
                btn->OnClickBtn(false);
                return;
            }
    };
    // 0 means that no group is chosen yet. With groups 2, 5 and 10 the page then opens on 2, and
    // OnClickBtn stores 2 as the chosen group, provided that the first tab exists.
    if (mgr.m_curShowGroupId != 0) {
        m_onetabGroupItems = mgr.GetOneTabGroup(mgr.m_curShowGroupId);
        select(mgr.m_curShowGroupId);
    } else if (!m_GroupList.empty()) {
        m_onetabGroupItems = mgr.GetOneTabGroup(m_GroupList.front());
        if (!m_btns.empty() && m_btns.front())
            m_btns.front()->OnClickBtn(false);
    }
    m_onetabGroupData.clear();
    // The state is worked out once per prize and kept beside it, so the sort and the row use the
    // same answer.
    for (const auto& prize : m_onetabGroupItems)
        m_onetabGroupData.push_back({prize, FirstPayGroupBuyMgr::CheckPrizeState(prize, _activity_data)});
    // State 0, which has the gain button, comes first, then 1, then the rest. Prizes 4 (state 1),
    // 9 (state 0) and 2 (state 1) are listed as 9, 2, 4.
    std::stable_sort(m_onetabGroupData.begin(), m_onetabGroupData.end(),
                     [](const GroupBuyItemData& a, const GroupBuyItemData& b) {
                         if (a.state != b.state)
                             return a.state < b.state;
                         return a._prize.prize_id() < b._prize.prize_id();
                     });
    if (!m_onetabGroupData.empty() && !m_prizes.empty())
        GameHelpers::Constitute(m_prizes, static_cast<int>(m_onetabGroupData.size()), false);
    for (std::size_t i = 0; i < m_prizes.size(); ++i)
        if (FirstPayGroupBuyItem* row = m_prizes[i].Get()) {
            if (i < m_onetabGroupData.size())
                row->Init(m_onetabGroupData[i], _activity_data);
            else
                row->UnInit();
        }
    if (Engine::UI::ScrollView* view = m_ScrollView.Get())
        view->ResetPosition();
    if (Engine::UI::Grid* grid = m_itemGrid.Get())
        grid->Reposition();
    // Done after the selection and for all tabs, since a claim can change the marks of groups
    // other than the one shown.
    for (const auto& ref : m_btns)
        if (GroupBuyBtn* btn = ref.Get())
            btn->ShowOrHideRed(std::find(mgr.m_redCountList.begin(), mgr.m_redCountList.end(),
                                         btn->m_curCount) != mgr.m_redCountList.end());
}

void FirstPayGroupBuy::OnClickReCharge() {
    OperatePageRules::RechargeShortcut();
}

void FirstPayGroupBuyItem::FindParts() {
    m_lbl_1 = Part<Engine::UI::Label>(this, "lbl_1");
    m_lbl_2 = Part<Engine::UI::Label>(this, "lbl_2");
    m_grid = Part<Engine::UI::Grid>(this, "List");
    // The first icon enters the list once, however often the row is emptied and filled.
    if (m_propList.empty())
        if (auto first = Part<Prop>(this, "List/prop"))
            m_propList.push_back(first);
    m_gainbtn = ActivityPanelParts::Object(this, "gain");
    m_nobtn = ActivityPanelParts::Object(this, "no");
    m_donebtn = ActivityPanelParts::Object(this, "done");
    // UnInit clears isInit, so the lookup can run again for the same object. A flag of its own
    // keeps the handlers from being added a second time.
    if (!m_clicksBound) {
        BindClick(m_gainbtn, [this] { OnClickGain(); });
        BindClick(m_nobtn, [this] { OnClickNo(); });
        m_clicksBound = true;
    }
    isInit = true;
}

void FirstPayGroupBuyItem::Init(const GroupBuyItemData& data,
                                const ProtoNetWorkMessage::operate_activity_data& record) {
    m_data = data;
    m_processData = record;
    sceneObject()->set_active(true);
    if (!isInit)
        FindParts();
    // All three are switched off first because a reused row may still show the button of its
    // former prize; the last line switches on exactly one.
    SetActive(m_gainbtn, false);
    SetActive(m_nobtn, false);
    SetActive(m_donebtn, false);
    const auto& prize = data._prize;
    // With 4 people of the 10 needed, the second value passed to the format is "(4/10)".
    SetText(m_lbl_1,
            Format(GameHelpers::Language(kGroup), prize.to_value(),
                   "(" + std::to_string(record.value2()) + "/" + std::to_string(prize.to_value()) + ")"));
    // A from_value of 0 gives an empty text, 1 has a text of its own, and a larger one such as 30
    // is put into the kMinimum text.
    if (prize.from_value() == 0)
        SetText(m_lbl_2, {});
    else if (prize.from_value() == 1)
        SetText(m_lbl_2, GameHelpers::Language(kOneYuan));
    else
        SetText(m_lbl_2, Format(GameHelpers::Language(kMinimum), prize.from_value()));
    // A tier that asks no least payment has no line for it.
    if (Engine::UI::Label* least = m_lbl_2.Get())
        least->sceneObject()->set_active(prize.from_value() != 0);
    // Built from the labels after both have their final text; a label that was not found adds
    // nothing. OnClickGain passes the result on with the claim.
    m_eventName = (m_lbl_1 ? m_lbl_1->text() : std::string()) + (m_lbl_2 ? m_lbl_2->text() : std::string());
    std::vector<PropData> props;
    for (const auto& item : prize.award_items())
        props.emplace_back(item.item_id(), item.item_num(), item.item_bind() == 1);
    ActivityPanelParts::FillIcons(m_propList, props, m_grid.Get());
    // State 0 shows the gain button, 1 the one that answers with a message, and other values the
    // done mark.
    SetActive(data.state == 0 ? m_gainbtn : data.state == 1 ? m_nobtn : m_donebtn, true);
}

void FirstPayGroupBuyItem::OnClickGain() {
    // The analytics event is raised when the server grants the claim.
    FirstPayGroupBuyMgr::instance().Claim(m_processData.activity_id(), m_data._prize.prize_id(), m_eventName);
}

void FirstPayGroupBuyItem::OnClickNo() {
    UIEM::instance().OnEvent(UIEventEnum::NewMessage, GameHelpers::Language(kNotReached));
}

// Hides the row and drops its prize and record. Clearing isInit makes the next Init look the
// widgets up again.
void FirstPayGroupBuyItem::UnInit() {
    isInit = false;
    sceneObject()->set_active(false);
    m_data = GroupBuyItemData();
    m_processData.Clear();
}

void GroupBuyBtn::InitData(std::int32_t count) {
    sceneObject()->set_active(true);
    // A tab that is already set up is only shown again; its count and label stay until ResetData
    // clears isInit.
    if (isInit)
        return;
    isInit = true;
    m_curCount = count;
    m_name = Part<Engine::UI::Label>(this, "Label");
    m_reminder = ActivityPanelParts::Object(this, "reminder");
    m_check = ActivityPanelParts::Object(this, "check");
    // Separate from isInit, which ResetData clears: the handler stays on the button, and a second
    // one would raise the event twice for one press.
    if (!m_clickBound)
        if (auto* button = sceneObject()->GetComponent<Engine::UI::Button>()) {
            button->AddOnClick([this] { OnClickBtn(true); });
            m_clickBound = true;
        }
    SetText(m_name, GameHelpers::Language(kTabPrefix) + Format(GameHelpers::Language(kTabCount), count));
}

// Makes this tab the chosen one. The argument is true for a real press, which raises the event
// that refreshes the page, and false when TabClick is already doing that.
void GroupBuyBtn::OnClickBtn(bool click) {
    FirstPayGroupBuyMgr& mgr = FirstPayGroupBuyMgr::instance();
    // The old mark goes off before the new one goes on. When the same tab is chosen again both are
    // one object, and the other order would leave it without a mark.
    if (Engine::SceneObject* previous = mgr.m_preCheckObj.Get())
        previous->set_active(false);
    SetActive(m_check, true);
    mgr.m_preCheckObj = m_check;
    // Stored before the event is raised, since TabClick reads it to decide which prizes to show.
    mgr.m_curShowGroupId = m_curCount;
    if (click)
        UIEM::instance().OnEvent(UIEventEnum::FirstPayTabClick);
}

void GroupBuyBtn::ResetData() {
    sceneObject()->set_active(false);
    isInit = false;
    m_curCount = 0;
}

void GroupBuyBtn::ShowOrHideRed(bool show) {
    SetActive(m_reminder, show);
}
