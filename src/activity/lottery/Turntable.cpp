/*
 * Keeps the turntable activity's state and runs the panel that spins its wheel. The server's
 * figures reach the data object through SetInfo, and the panel copies them to its labels in Init
 * and OnUpdate. A draw button sends a request and disables both buttons. TurntableSuccess then
 * stores the prizes, Path lays out the slots to visit, Select moves the frame along them and
 * PopProp shows what was won. IKnowButtonOnClick ends the round by running Init again. The panel
 * holds its data as a raw pointer and checks m_keep for expiry before following it.
 */
#include "activity/lottery/Turntable.h"

#include <algorithm>
#include <array>

#include "activity/hub/ActivityPanelParts.h"
#include "activity/hub/UIRewardActivity.h"
#include "activity/hub/ZRedDotRewardActivityReminder.h"
#include "core/audio/AudioManager.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "helpers/UICommonMethod.h"
#include "helpers/UIHelper.h"
#include "items/model/Prop.h"
#include "net/MapServer.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "ui/framework/FloatingText.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/UICommonHint.h"
#include "world/player/PlayerData.h"

const Engine::ClassInfo<TurntableActivityPanel> TurntableActivityPanel::s_class =
    Engine::ClassInfo<TurntableActivityPanel>("TurntableActivityPanel")
        .Base<ActivityPanelBase>()
        .Field("m_noOpent", &TurntableActivityPanel::m_noOpent)
        .Field("m_countdownTitle", &TurntableActivityPanel::m_countdownTitle)
        .Field("m_countdownContent", &TurntableActivityPanel::m_countdownContent)
        .Field("m_freeTimeText", &TurntableActivityPanel::m_freeTimeText)
        .Field("m_onceSpend", &TurntableActivityPanel::m_onceSpend)
        .Field("m_onceButtonText", &TurntableActivityPanel::m_onceButtonText)
        .Field("m_onceButton", &TurntableActivityPanel::m_onceButton)
        .Field("m_tenTimeSpend", &TurntableActivityPanel::m_tenTimeSpend)
        .Field("m_tenTimeButtonText", &TurntableActivityPanel::m_tenTimeButtonText)
        .Field("m_tenTimeButton", &TurntableActivityPanel::m_tenTimeButton)
        .Field("m_select", &TurntableActivityPanel::m_select)
        .Field("m_success", &TurntableActivityPanel::m_success)
        .Field("m_tipsTitle", &TurntableActivityPanel::m_tipsTitle)
        .Field("m_tips", &TurntableActivityPanel::m_tips)
        .Field("m_winning", &TurntableActivityPanel::m_winning)
        .Field("m_prizeGrid", &TurntableActivityPanel::m_prizeGrid)
        .Field("m_prop", &TurntableActivityPanel::m_prop)
        .Field("m_prize", &TurntableActivityPanel::m_prize)
        .Field("m_count", &TurntableActivityPanel::m_count)
        .Method("OnceButtonOnClick", &TurntableActivityPanel::OnceButtonOnClick)
        .Method("TenTimeButtonOnClick", &TurntableActivityPanel::TenTimeButtonOnClick)
        .Method("IKnowButtonOnClick", &TurntableActivityPanel::IKnowButtonOnClick);

namespace {

using ActivityPanelParts::SetText;
using UICommon::UICommonMethod;
// Holding one of these lets a single draw go ahead without the gold test, after a question to the
// player.
constexpr std::int32_t kTicket = 20000204;
// Full turns of the wheel before the final one that stops at the prize.
constexpr int kLaps = 4;

std::string Text(int id) {
    return GameHelpers::Language(id);
}

void Show(const Engine::Ref<Engine::UI::Label>& label, bool on) {
    if (Engine::UI::Label* l = label.Get())
        l->sceneObject()->set_active(on);
}

using HintWindow::CloseHint;

using FloatingText::Floating;

}  // namespace

ORRIN_ACTIVITY_CLASS(25, TurntableRankingActivityData);
ORRIN_ACTIVITY_CLASS(26, TurntableCountActivityData);

// --- TurntableActivityData ---

void TurntableActivityData::Construct(const ActivityDef* def) {
    RewardActivityDataBase::Construct(def);
    m_panelType = eActivityPanelType::Turntable;
    m_props.clear();
    m_isHaveCountdown = true;
}

void TurntableCountActivityData::Construct(const ActivityDef* def) {
    RewardUsualActivityDataBase::Construct(def);
    m_isHaveCountdown = true;
}

void TurntableRankingActivityData::Construct(const ActivityDef* def) {
    RewardUsualActivityDataBase::Construct(def);
    m_isHaveCountdown = true;
}

void TurntableActivityData::WillOpen(std::int32_t startTime, std::int32_t endTime) {
    RewardActivityDataBase::WillOpen(startTime, endTime);
    m_startTime = startTime;
    m_endTime = endTime;
    Open();
}

void TurntableActivityData::Open() {
    RewardActivityDataBase::Open();
    // Reminder reads state, so it runs after the base class has handled the opening. Close keeps
    // the same order.
    Reminder();
}

void TurntableActivityData::Close() {
    RewardActivityDataBase::Close();
    Reminder();
}

void TurntableActivityData::Reminder() {
    const bool wanted = state == eActivityStateType::Open && m_freeTime > 0;
    // The red dot is notified on a change and not on each message: free draws going from 2 to 1
    // send nothing, from 1 to 0 they do. Closing the activity with free draws left counts as a
    // change too.
    if (wanted == reminder)
        return;
    reminder = wanted;
    if (RedDot::ZRedDotRewardActivityReminder* node = RedDot::ZRedDotRewardActivityReminder::Get())
        node->OnActivityReminder(m_id, true);
}

void TurntableActivityData::SetInfo(const ProtoNetWorkMessage::gs2c_lucky_turntable_info& message) {
    m_props.clear();
    for (const auto& item : message.turntable_items())
        m_props.emplace_back(item.item_data_id(), item.cnt(), false);
    // In these three fields -1 means unchanged, so a message can update one figure and leave the
    // others as they were. The prize list has no such marker and is replaced each time, even by an
    // empty one.
    if (message.left_free_cnt() != -1) {
        m_freeTime = message.left_free_cnt();
        Reminder();
    }
    if (message.cost_one_time() != -1)
        m_onceSpend = message.cost_one_time();
    if (message.cost_ten_time() != -1)
        m_tenTimeSpend = message.cost_ten_time();
}

// --- TurntableActivityPanel ---

std::int32_t TurntableActivityPanel::activityId() const {
    // m_data is a raw pointer and says nothing about the object's life. m_keep watches that
    // without prolonging it, so both are tested before m_data is followed.
    return m_data && !m_keep.expired() ? m_data->m_id : 0;
}

void TurntableActivityPanel::OnCreate() {
    // The time and explanation lines every panel shows, found as the other panels find them.
    m_activityTimeTitle = ActivityPanelParts::Part<Engine::UI::Label>(this, "TimeTitle");
    m_activityTimeContent = ActivityPanelParts::Part<Engine::UI::Label>(this, "Time");
    m_activityExplainTitle = ActivityPanelParts::Part<Engine::UI::Label>(this, "ExplainTitle");
    m_activityExplainContent = ActivityPanelParts::Part<Engine::UI::Label>(this, "Explain");
    UIEventManager& ui = UIEM::instance();
    ui.AddEvent(UIEventEnum::TurntableSuccess, this, &TurntableActivityPanel::TurntableSuccess);
    ui.AddEvent(UIEventEnum::TurntableFail, this, &TurntableActivityPanel::TurntableFail);
    ui.AddEvent(UIEventEnum::TurntableCountOrRankingChange, this,
                &TurntableActivityPanel::TurntableCountOrRankingChange);
}

void TurntableActivityPanel::OnDestroy() {
    // Asked first so that a panel destroyed after the event manager has gone does not call
    // instance() on it.
    if (!UIEM::HasInstance())
        return;
    UIEventManager& ui = UIEM::instance();
    ui.RemoveEvent(UIEventEnum::TurntableSuccess, this, &TurntableActivityPanel::TurntableSuccess);
    ui.RemoveEvent(UIEventEnum::TurntableFail, this, &TurntableActivityPanel::TurntableFail);
    ui.RemoveEvent(UIEventEnum::TurntableCountOrRankingChange, this,
                   &TurntableActivityPanel::TurntableCountOrRankingChange);
}

void TurntableActivityPanel::OnStart() {
    ActivityPanelBase::OnStart();
    SetText(m_noOpent, Text(900201));
    SetText(m_countdownTitle, Text(730004));
    // Puts the countdown right behind its title: a title at x 100 with a width of 80 moves the
    // content to x 180. The title's text is set above, before its width is read.
    if (Engine::UI::Label* title = m_countdownTitle.Get())
        if (Engine::UI::Label* content = m_countdownContent.Get()) {
            Engine::Vector3 at = title->transform()->localPosition();
            at.x += static_cast<float>(title->width());
            content->transform()->set_localPosition(at);
        }
    SetText(m_tenTimeButtonText, Text(10079));
    SetText(m_tipsTitle, Text(900286));
    SetText(m_tips, Text(10095));
    SetText(m_winning, Text(900287));
}

void TurntableActivityPanel::OnUpdate() {
    if (!m_data || m_keep.expired())
        return;
    if (m_data->state == eActivityStateType::Open)
        SetText(m_countdownContent, countdown());
    // The free draws and the prices move when the server says, at the prize's taking as the
    // draw count does, not only at the next fill.
    if (m_shownDraws != std::array{m_data->m_freeTime, m_data->m_onceSpend, m_data->m_tenTimeSpend})
        ShowDraws();
}

void TurntableActivityPanel::OnDisable() {
    if (!m_isNeedReceivePrize)
        return;
    // Closing the panel in mid-spin still sends the None request that PopProp would have sent at
    // the end. Clearing the flag keeps PopProp from sending it a second time.
    m_isNeedReceivePrize = false;
    SendTurntable(eTurntableType::None);
}

std::string TurntableActivityPanel::countdown() const {
    // Widened to 64 bits before the subtraction, and held at 0 once the end has passed. 93784
    // seconds left read as 1 day, 2 hours, 3 minutes and 4 seconds.
    std::int64_t r =
        m_data && !m_keep.expired() ? std::int64_t{m_data->m_endTime} - GameHelpers::serverTime() : 0;
    if (r < 0)
        r = 0;
    return Format(Text(730005), r / 86400, r % 86400 / 3600, r % 3600 / 60, r % 60);
}

void TurntableActivityPanel::EnableButtons(bool on) {
    for (const auto* b : {&m_onceButton, &m_tenTimeButton})
        if (Engine::UI::Button* button = b->Get())
            button->set_isEnabled(on);
}

void TurntableActivityPanel::Init(ActivityDataBase* data) {
    ActivityPanelBase::Init(data);
    auto* turntable = dynamic_cast<TurntableActivityData*>(data);
    // A null pointer and data of another type both end here. The old pointer is dropped, so the
    // methods that test m_data do nothing until a fitting Init.
    if (!turntable) {
        m_data = nullptr;
        m_keep.reset();
        return;
    }
    m_data = turntable;
    m_keep = turntable->shared_from_this();
    // The draw buttons have been off since the last request. After a successful draw, this is
    // where they come back.
    EnableButtons(true);
    SetText(m_activityTimeContent, turntable->activityTime());
    SetText(m_activityExplainContent, turntable->content());
    const bool open = turntable->state == eActivityStateType::Open;
    Show(m_noOpent, !open);
    Show(m_countdownTitle, open);
    Show(m_countdownContent, open);
    ShowDraws();
    for (std::size_t i = 0; i < m_prop.size(); ++i)
        if (Prop* p = m_prop[i].Get()) {
            if (i < turntable->m_props.size())
                p->Set(turntable->m_props[i]);
            else
                p->Reset();
        }
    UICommonMethod::SetActive(m_select.Get(), false);
    UICommonMethod::SetActive(m_success.Get(), false);
    TurntableCountOrRankingChange();
}

void TurntableActivityPanel::ShowDraws() {
    if (!m_data || m_keep.expired())
        return;
    const TurntableActivityData& turntable = *m_data;
    m_shownDraws = {turntable.m_freeTime, turntable.m_onceSpend, turntable.m_tenTimeSpend};
    // The single draw shows either its free count or its price, and the button text changes with
    // it. The ten-draw has no free form, so its price is set in both cases.
    if (turntable.m_freeTime < 1) {
        Show(m_freeTimeText, false);
        Show(m_onceSpend, true);
        SetText(m_onceSpend, std::to_string(turntable.m_onceSpend));
        SetText(m_onceButtonText, Text(10078));
    } else {
        Show(m_freeTimeText, true);
        SetText(m_freeTimeText, Format(Text(10080), turntable.m_freeTime));
        Show(m_onceSpend, false);
        SetText(m_onceButtonText, Text(10077));
    }
    SetText(m_tenTimeSpend, std::to_string(turntable.m_tenTimeSpend));
}

void TurntableActivityPanel::TurntableCountOrRankingChange() {
    if (!sceneObject()->activeInHierarchy() || !m_data || m_keep.expired())
        return;
    SetText(m_count, Format(Text(901117), m_data->count));
}

// Free, Once and TenTime ask for a draw. None closes a successful one: it goes out when the wheel
// stops, when the panel is disabled during the spin, or at once when the panel was hidden as the
// answer came.
void TurntableActivityPanel::SendTurntable(eTurntableType type) {
    ProtoNetWorkMessage::c2gs_lucky_turntable request;
    request.set_type(static_cast<std::int32_t>(type));
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_lucky_turntable);
}

void TurntableActivityPanel::AskForIngots() {
    UICommonHint* hint =
        UIManager::instance().OpenUI<UICommonHint>(ePanelShowStyle::Nomal, EUICameraType::Normal);
    if (!hint)
        return;
    hint->SetHint(
        HintType::Both | HintType::Text, Text(100016), Text(70002), [] { CloseHint(); }, Text(70339),
        [] {
            CloseHint();
            UIHelper::OpenRechargeWnd<UIRewardActivity>(true);
        });
}

void TurntableActivityPanel::OnceButtonOnClick() {
    if (!m_data || m_keep.expired() || m_data->state != eActivityStateType::Open) {
        Floating(Text(70352));
        return;
    }
    // Means of payment are tried in a fixed order: a free draw, then a ticket, then gold. The
    // ticket and the gold draw send the same Once request, so the type alone does not tell the
    // server which of them the player saw. The buttons go off when a request is sent, so
    // cancelling the ticket question leaves them on.
    if (m_data->m_freeTime >= 1) {
        SendTurntable(eTurntableType::Free);
        EnableButtons(false);
        return;
    }
    if (UIHelper::GetItemNumber(kTicket) >= 1) {
        UICommonHint* hint =
            UIManager::instance().OpenUI<UICommonHint>(ePanelShowStyle::Nomal, EUICameraType::Normal);
        if (!hint)
            return;
        Engine::Ref<TurntableActivityPanel> self(this);
        hint->SetHint(
            HintType::Both | HintType::Text, Text(40048), Text(70002), [] { CloseHint(); }, Text(70001),
            [self] {
                CloseHint();
                if (TurntableActivityPanel* panel = self.Get()) {
                    panel->SendTurntable(eTurntableType::Once);
                    panel->EnableButtons(false);
                }
            });
        return;
    }
    if (GameHelpers::playerData().m_gold < m_data->m_onceSpend) {
        AskForIngots();
        return;
    }
    SendTurntable(eTurntableType::Once);
    EnableButtons(false);
}

void TurntableActivityPanel::TenTimeButtonOnClick() {
    if (!m_data || m_keep.expired() || m_data->state != eActivityStateType::Open) {
        Floating(Text(70352));
        return;
    }
    // Neither free draws nor tickets count here. Gold equal to the price is enough.
    if (GameHelpers::playerData().m_gold >= m_data->m_tenTimeSpend) {
        SendTurntable(eTurntableType::TenTime);
        EnableButtons(false);
        return;
    }
    AskForIngots();
}

// Lists the slots the frame visits: four full laps, then one more that ends at the first slot
// matching the prize in both id and count. With 8 slots and the prize at index 2 that is 32 + 3 =
// 35 steps, the last one on index 2. Without a match the final lap runs to the last slot. No slots
// give an empty path, and Select then goes straight to PopProp.
std::vector<std::size_t> TurntableActivityPanel::Path(
    const std::vector<PropData>& slots, const ProtoNetWorkMessage::lucky_turntable_item& first) {
    std::vector<std::size_t> path;
    for (int lap = 0; lap < kLaps; ++lap)
        for (std::size_t i = 0; i < slots.size(); ++i)
            path.push_back(i);
    for (std::size_t i = 0; i < slots.size(); ++i) {
        path.push_back(i);
        if (slots[i].id() == first.item_data_id() && slots[i].number() == first.cnt())
            break;
    }
    return path;
}

// Seconds to wait after step i of p. The first six steps speed up from 0.41 through 0.37 down to
// 0.05, the middle keeps the previous time, and the last five slow down from 0.088 to 1.0. With p
// at 35 the slowing starts at i 30, where k is 1, and ends at i 34, where k is 5. Writing i + 6 >
// p and not i > p - 6 keeps the unsigned values from wrapping on a short path.
float TurntableActivityPanel::StepTime(std::size_t i, std::size_t p, float previous) {
    if (i < 6) {
        const float s = i == 0 ? 0.0f : static_cast<float>((i + 1) * (i + 1));
        return (36 - s) * 0.01f + 0.05f;
    }
    if (i + 6 > p) {
        const float k = static_cast<float>(i + 6 - p);
        return k * k * 0.038f + 0.05f;
    }
    return previous;
}

void TurntableActivityPanel::TurntableSuccess(
    const std::vector<ProtoNetWorkMessage::lucky_turntable_item>& items) {
    if (!m_data || m_keep.expired())
        return;
    // Stored before the early returns and the spin, as PopProp reads the prizes from here when the
    // wheel has stopped.
    m_data->itemIds = items;
    if (items.empty())
        return;
    if (!sceneObject()->activeInHierarchy()) {
        SendTurntable(eTurntableType::None);
        return;
    }
    // The wheel's slots show the activity's prizes in order.
    std::vector<PropData> slots(m_data->m_props.begin(),
                                m_data->m_props.begin() + static_cast<std::ptrdiff_t>(std::min(
                                                              m_prop.size(), m_data->m_props.size())));
    // Set before the spin starts, so that OnDisable knows a None request is still owed if the
    // panel closes on the way.
    m_isNeedReceivePrize = true;
    // Ends a spin that is still running, since two routines would both move the frame and both
    // reach PopProp.
    StopRoutine(m_routine);
    m_routine = StartRoutine(Select(Path(slots, items.front())));
}

void TurntableActivityPanel::TurntableFail(std::int32_t code) {
    // The draw buttons were disabled by the request: a refusal brings them back with its reason.
    EnableButtons(true);
    Floating(Format(Text(900262), code));
}

// Takes the path by value because the routine goes on after its caller has returned, when a
// reference to the caller's temporary would dangle.
Engine::Routine TurntableActivityPanel::Select(std::vector<std::size_t> path) {
    UICommonMethod::SetActive(m_select.Get(), true);
    float t = 0.05f;
    for (std::size_t i = 0; i < path.size(); ++i) {
        AudioPlayHelper::PlaySFX(4016);
        // A missing slot leaves the frame where it is, but the step's sound and wait still run, so
        // the rhythm of the spin holds.
        Prop* slot = path[i] < m_prop.size() ? m_prop[path[i]].Get() : nullptr;
        if (Engine::SceneObject* frame = m_select.Get(); frame && slot)
            frame->transform()->set_localPosition(slot->transform()->localPosition());
        t = StepTime(i, path.size(), t);
        co_await Engine::Seconds{t};
    }
    PopProp();
}

void TurntableActivityPanel::PopProp() {
    if (!m_data || m_keep.expired() || m_data->itemIds.empty())
        return;
    // The flag is already clear when OnDisable has sent the request, so each spin sends it once.
    if (m_isNeedReceivePrize) {
        m_isNeedReceivePrize = false;
        SendTurntable(eTurntableType::None);
    }
    const auto& items = m_data->itemIds;
    // The wheel stops at the first prize, while this list shows all of them, as after a ten-draw.
    // Cells left over from a longer list are reset.
    GameHelpers::Constitute(m_prize, static_cast<int>(items.size()), false);
    for (std::size_t i = 0; i < m_prize.size(); ++i)
        if (Prop* p = m_prize[i].Get()) {
            if (i < items.size())
                p->Set(PropData(items[i].item_data_id(), items[i].cnt(), false));
            else
                p->Reset();
        }
    if (Engine::UI::Grid* grid = m_prizeGrid.Get())
        grid->set_repositionNow(true);
    UICommonMethod::SetActive(m_success.Get(), true);
    AudioPlayHelper::PlaySFX(4017);
}

void TurntableActivityPanel::IKnowButtonOnClick() {
    // Init hides the frame and the prize list and enables the buttons for the next draw. When the
    // data has expired it gets null and drops the stale pointer.
    Init(m_keep.expired() ? nullptr : m_data);
}
