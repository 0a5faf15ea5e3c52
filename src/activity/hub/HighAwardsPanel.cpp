/*
 * Runs two panels: the seven-day awards and the gift code entry. The awards panel keeps no states
 * of its own but reads HighAwardsManager, and Init, the refresh event and the day buttons all end
 * in ShowPanel. ShowPanel stores the day on display in willGetDay, which OnClickGet sends and the
 * two reply handlers compare against. The gift code panel trims what was typed, sends it and
 * empties the field.
 */
#include "activity/hub/HighAwardsPanel.h"

#include <string_view>

#include "activity/hub/ActivityPanelParts.h"
#include "activity/hub/HighAwardsManager.h"
#include "activity/hub/RewardActivityTypes.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "helpers/UICommonMethod.h"
#include "net/MapServer.h"
#include "platform/ClassRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Grid.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "protocol/block_27xxx.pb.h"
#include "protocol/block_320xx.pb.h"
#include "ui/framework/UIEventManager.h"

using UICommon::UICommonMethod;

const Engine::ClassInfo<HighAwardsPanel> HighAwardsPanel::s_class =
    Engine::ClassInfo<HighAwardsPanel>("HighAwardsPanel").Base<ActivityPanelBase>();
const Engine::ClassInfo<CDKeyActivityPanel> CDKeyActivityPanel::s_class =
    Engine::ClassInfo<CDKeyActivityPanel>("CDKeyActivityPanel").Base<ActivityPanelBase>();

namespace {

// Index is zero-based, day minus 1. An index outside the list is ignored, so callers may loop by
// day without knowing how many marks the scene has.
void SetAt(const std::vector<Engine::Ref<Engine::SceneObject>>& list, std::int32_t index, bool shown) {
    if (index >= 0 && index < static_cast<std::int32_t>(list.size()))
        UICommonMethod::SetActive(list[static_cast<std::size_t>(index)].Get(), shown);
}

bool InDays(std::int32_t day) {
    return day >= 1 && day <= HighAwardsPanel::kDays;
}

}  // namespace

// --- seven-day awards ---

std::string HighAwardsPanel::DayPicture(std::int32_t day) {
    static constexpr const char* kNames[] = {"qitian_jingli",  "qitian_jinengshu", "qitian_chuizi",
                                             "qitian_longhui", "qitian_shenqi",    "qitian__sijian",
                                             "qitian_dianjin"};
    // Day 3 gives "qitian_chuizi_big". The range test keeps the table from being read out of
    // bounds; a day outside 1 to 7 gives just "_big".
    return Format("{0}_big", InDays(day) ? kNames[day - 1] : "");
}

void HighAwardsPanel::OnCreate() {
    m_activityTimeTitle = ActivityPanelParts::Part<Engine::UI::Label>(this, "TimeTitle");
    m_activityExplainTitle = ActivityPanelParts::Part<Engine::UI::Label>(this, "ExplainTitle");
    m_day = ActivityPanelParts::Part<Engine::UI::Label>(this, "Day");
    m_RewardPic = ActivityPanelParts::Part<Engine::UI::Sprite>(this, "RewardPic");
    m_getDailyBtn = ActivityPanelParts::Object(this, "Get");
    m_gotDailyBtn = ActivityPanelParts::Object(this, "Got");
    m_grid = ActivityPanelParts::Part<Engine::UI::Grid>(this, "Awards");
    ActivityPanelParts::CollectIcons(ActivityPanelParts::Object(this, "Awards").Get(), m_awards);
    // An entry is pushed for every day whatever the lookup finds, so index d - 1 stays day d in
    // all three lists. The click handler captures d by value because the loop variable is gone
    // when it runs.
    for (std::int32_t d = 1; d <= kDays; ++d) {
        const std::string day = Format("Days/Day{0}", d);
        m_daySprites.push_back(ActivityPanelParts::Object(this, (day + "/Reached").c_str()));
        m_done.push_back(ActivityPanelParts::Object(this, (day + "/Done").c_str()));
        m_select.push_back(ActivityPanelParts::Object(this, (day + "/Select").c_str()));
        if (Engine::UI::Button* button =
                ActivityPanelParts::Part<Engine::UI::Button>(this, day.c_str()).Get())
            button->AddOnClick([this, d] { ShowPanel(d); });
    }
    if (Engine::UI::Button* get = ActivityPanelParts::Part<Engine::UI::Button>(this, "Get").Get())
        get->AddOnClick([this] { OnClickGet(); });
    // Init draws the panel by raising the refresh event, so without this subscription it would
    // stay blank.
    auto& ui = UIEM::instance();
    ui.AddEvent(UIEventEnum::HighAwards_RefreshInfo, this, &HighAwardsPanel::SetInfo);
    ui.AddEvent(UIEventEnum::ActivityRewardReceiveSuccess, this, &HighAwardsPanel::OnReceiveSuccess);
    ui.AddEvent(UIEventEnum::ActivityRewardReceiveFail, this, &HighAwardsPanel::OnReceiveFail);
}

void HighAwardsPanel::OnDestroy() {
    auto& ui = UIEM::instance();
    ui.RemoveEvent(UIEventEnum::HighAwards_RefreshInfo, this, &HighAwardsPanel::SetInfo);
    ui.RemoveEvent(UIEventEnum::ActivityRewardReceiveSuccess, this, &HighAwardsPanel::OnReceiveSuccess);
    ui.RemoveEvent(UIEventEnum::ActivityRewardReceiveFail, this, &HighAwardsPanel::OnReceiveFail);
}

// Raises the event instead of calling SetInfo, so other listeners are refreshed too. Before the
// server has sent the day this passes -1, which ShowPanel turns away.
void HighAwardsPanel::Init(ActivityDataBase* data) {
    ActivityPanelBase::Init(data);
    UIEM::instance().OnEvent(UIEventEnum::HighAwards_RefreshInfo, HighAwardsManager::instance().m_day);
}

// Marks taken and past days, then shows the given day. Marks are only switched on here, never off.
void HighAwardsPanel::SetInfo(std::int32_t day) {
    const HighAwardsManager& awards = HighAwardsManager::instance();
    curdayprize = day;
    for (std::size_t i = 0; i < awards.stateList.size(); ++i)
        if (awards.stateList[i] == HighAwardState_Type::Yet)
            SetAt(m_done, static_cast<std::int32_t>(i), true);
    // Stops before the current day: with m_day 4 it runs over indices 0 to 2, days 1 to 3. With -1
    // it does not run at all.
    for (std::int32_t i = 0; i <= awards.m_day - 2; ++i)
        SetAt(m_daySprites, i, true);
    ShowPanel(curdayprize);
}

// Shows one day's picture, items and button state, for the current day or one the player clicked.
// A refused day leaves the previous one on display, willGetDay included.
void HighAwardsPanel::ShowPanel(std::int32_t day) {
    const HighAwardsManager& awards = HighAwardsManager::instance();
    // The server's day may be unknown yet (or out of range): nothing to show for it.
    if (!InDays(day) || static_cast<std::size_t>(day) > awards.stateList.size())
        return;
    willGetDay = day;
    UICommonMethod::SetSprite(m_RewardPic.Get(), DayPicture(day));
    const HighAwardState_Type state = awards.stateList[static_cast<std::size_t>(day - 1)];
    if (state == HighAwardState_Type::Can) {
        // One Get button serves all seven days and OnClickGet disables it, so it has to be enabled
        // again when a day that can be taken is shown.
        UICommonMethod::SetActive(m_getDailyBtn.Get(), true);
        SetGetEnabled(true);
        UICommonMethod::SetActive(m_gotDailyBtn.Get(), false);
    } else {
        // Yet shows the taken mark; Cant shows neither the mark nor the button.
        UICommonMethod::SetActive(m_gotDailyBtn.Get(), state == HighAwardState_Type::Yet);
        UICommonMethod::SetActive(m_getDailyBtn.Get(), false);
    }
    for (std::int32_t i = 0; i < static_cast<std::int32_t>(m_select.size()); ++i)
        SetAt(m_select, i, i == day - 1);
    UICommonMethod::SetLabel(m_day.Get(), std::to_string(day));
    const auto found = awards.AllHighAwards().find(day);
    // Points into the manager's map and is not owned, so it must not be used after the manager is
    // destroyed on a role reset.
    m_awardsData = found == awards.AllHighAwards().end() ? nullptr : &found->second;
    // A named empty list lets the choice below bind to a reference without copying; a day with no
    // award then clears the icons.
    static const std::vector<PropData> none;
    ActivityPanelParts::FillIcons(m_awards, m_awardsData ? m_awardsData->props() : none, m_grid.Get());
    UICommonMethod::SetActive(m_grid ? m_grid->sceneObject() : nullptr, true);
}

void HighAwardsPanel::SetGetEnabled(bool enabled) {
    if (Engine::UI::Button* get = ActivityPanelParts::Part<Engine::UI::Button>(this, "Get").Get())
        get->set_isEnabled(enabled);
}

// Asks for the day on display, not necessarily today. The button stays disabled while the request
// is under way, which stops a second click: success hides it and failure enables it again.
void HighAwardsPanel::OnClickGet() {
    ProtoNetWorkMessage::c2gs_get_active_award request;
    request.set_id(kActivityId);
    request.set_order(willGetDay);
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_get_active_award);
    // Showing the taken mark here kept it when the server refused; the reply sets it.
    SetGetEnabled(false);
}

// The event carries an activity id, so replies for other activities are dropped. The player may
// have moved to another day meanwhile: the done mark goes to the day in the reply, while the
// button changes only if that day is still shown.
void HighAwardsPanel::OnReceiveSuccess(std::int32_t id, std::int32_t order) {
    if (id != kActivityId || !InDays(order))
        return;
    SetAt(m_done, order - 1, true);
    if (order == willGetDay) {
        UICommonMethod::SetActive(m_gotDailyBtn.Get(), true);
        UICommonMethod::SetActive(m_getDailyBtn.Get(), false);
    }
}

// If another day is on display nothing is done, as ShowPanel enables the button when the player
// returns to a day that can be taken.
void HighAwardsPanel::OnReceiveFail(std::int32_t id, std::int32_t order) {
    if (id == kActivityId && order == willGetDay)
        SetGetEnabled(true);
}

// --- gift code ---

void CDKeyActivityPanel::OnCreate() {
    m_activityTimeTitle = ActivityPanelParts::Part<Engine::UI::Label>(this, "TimeTitle");
    m_activityTimeContent = ActivityPanelParts::Part<Engine::UI::Label>(this, "Time");
    m_activityExplainTitle = ActivityPanelParts::Part<Engine::UI::Label>(this, "ExplainTitle");
    m_details = ActivityPanelParts::Part<Engine::UI::Label>(this, "Details");
    m_input = ActivityPanelParts::Part<Engine::UI::InputField>(this, "Input");
    m_inputText = ActivityPanelParts::Part<Engine::UI::Label>(this, "Input/Label");
    m_exchange = ActivityPanelParts::Part<Engine::UI::Label>(this, "Send/Label");
    if (Engine::UI::Button* send = ActivityPanelParts::Part<Engine::UI::Button>(this, "Send").Get())
        send->AddOnClick([this] { ButtonOnClick(); });
}

void CDKeyActivityPanel::OnStart() {
    ActivityPanelBase::OnStart();
    if (Engine::UI::InputField* input = m_input.Get())
        input->set_defaultText(GameHelpers::Language(400030));
    if (Engine::UI::Label* label = m_inputText.Get())
        label->set_supportEncoding(true);
    UICommonMethod::SetLabel(m_exchange.Get(), GameHelpers::Language(400029));
}

std::int32_t CDKeyActivityPanel::activityId() const {
    return m_data ? m_data->m_id : 0;
}

// Data of another type, or null, leaves m_data null, and activityId then reports 0.
void CDKeyActivityPanel::Init(ActivityDataBase* data) {
    ActivityPanelBase::Init(data);
    m_data = dynamic_cast<CDKeyActivityData*>(data);
    if (!m_data)
        return;
    UICommonMethod::SetLabel(m_activityTimeContent.Get(), m_data->activityTime());
    UICommonMethod::SetLabel(m_details.Get(), m_data->details());
}

void CDKeyActivityPanel::ButtonOnClick() {
    Engine::UI::InputField* input = m_input.Get();
    if (!input)
        return;
    // Trims blanks at both ends without copying. For "  AB12 " the first cut starts at 2 and
    // leaves "AB12 "; the last non-blank is then at 3, so 4 characters are kept.
    std::string_view code = input->value();
    const auto first = code.find_first_not_of(" \t\r\n");
    code = first == std::string_view::npos ? std::string_view() : code.substr(first);
    // For blank input the search returns npos, and adding 1 wraps it to 0, so the code is an empty
    // string rather than an error.
    code = code.substr(0, code.find_last_not_of(" \t\r\n") + 1);
    ProtoNetWorkMessage::c2gs_cdk_code request;
    // The code is copied into the request here, before the field it was read from is emptied
    // below.
    request.set_id(std::string(code));
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_cdk_code);
    // Cleared at once, without waiting for the server's answer, so a refused code has to be typed
    // again.
    input->set_value(std::string());
}
