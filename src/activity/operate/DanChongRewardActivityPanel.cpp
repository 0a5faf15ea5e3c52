/*
 * Fills a page of recharge reward rows from an activity message and sends the player's claims. The
 * page subscribes to the DanChong event in OnCreate; when the event comes, Init writes the dates
 * and the description, asks DanChongMgr for the entries of that activity and hands them to the row
 * objects in order, hiding the rows left over. A row keeps a copy of its entry in m_data, and its
 * button claims through DanChongMgr without going back to the page. OnCreate has to collect the
 * rows before Init can fill them.
 */
#include "activity/operate/DanChongRewardActivityPanel.h"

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
#include "ui/widgets/SpriteArray.h"

// m_prizes is not bound by name here because OnCreate gathers the rows from under m_grid.
const Engine::ClassInfo<DanChongRewardActivityPanel> DanChongRewardActivityPanel::s_class =
    Engine::ClassInfo<DanChongRewardActivityPanel>("DanChongRewardActivityPanel")
        .Field("m_activityTimeContent", &DanChongRewardActivityPanel::m_activityTimeContent)
        .Field("m_ScrollView", &DanChongRewardActivityPanel::m_ScrollView)
        .Field("m_grid", &DanChongRewardActivityPanel::m_grid)
        .Field("m_des", &DanChongRewardActivityPanel::m_des)
        .Method("GoToRecharge", &DanChongRewardActivityPanel::GoToRecharge);
const Engine::ClassInfo<DanChongPrizeItem> DanChongPrizeItem::s_class =
    Engine::ClassInfo<DanChongPrizeItem>("DanChongPrizeItem")
        .Field("m_condition", &DanChongPrizeItem::m_condition)
        .Field("m_progressLabel", &DanChongPrizeItem::m_progressLabel)
        .Field("m_button", &DanChongPrizeItem::m_button)
        .Field("m_buttonSprite", &DanChongPrizeItem::m_buttonSprite)
        .Field("m_prize", &DanChongPrizeItem::m_prize)
        .Field("m_yetReceive", &DanChongPrizeItem::m_yetReceive)
        .Field("m_array", &DanChongPrizeItem::m_array)
        .Field("m_grid", &DanChongPrizeItem::m_grid)
        .Field("m_BtnEffect", &DanChongPrizeItem::m_BtnEffect)
        .Method("ButtonOnClick", &DanChongPrizeItem::ButtonOnClick);

namespace {

using ActivityPanelParts::SetText;

// Text keys for GameHelpers::Language. The kCondition text is a format that takes the tier's
// from_value, and the kEventName text is a prefix to which the same value is appended.
constexpr int kCondition = 900329;
constexpr int kNotOpen = 1011474;
constexpr int kEventName = 1011586;

}  // namespace

void DanChongRewardActivityPanel::OnCreate() {
    if (Engine::UI::Grid* grid = m_grid.Get())
        ActivityPanelParts::CollectRows(grid->transform(), m_prizes);
    // The handler captures this, so OnDestroy has to take it off again, with the same event, owner
    // and &s_class that are given here.
    UIEM::instance().AddEvent<const ProtoNetWorkMessage::operate_activity*>(
        UIEventEnum::DanChong, this, &s_class,
        [this](const ProtoNetWorkMessage::operate_activity* act) { Init(act); });
}

void DanChongRewardActivityPanel::OnEnable() {
    ResetView();
}

void DanChongRewardActivityPanel::OnDestroy() {
    UIEM::instance().RemoveEvent<const ProtoNetWorkMessage::operate_activity*>(UIEventEnum::DanChong, this,
                                                                               &s_class);
}

void DanChongRewardActivityPanel::ResetView() {
    if (Engine::UI::ScrollView* view = m_ScrollView.Get())
        view->ResetPosition();
    if (Engine::UI::Grid* grid = m_grid.Get())
        grid->Reposition();
}

void DanChongRewardActivityPanel::Init(const ProtoNetWorkMessage::operate_activity* act) {
    if (!act)
        return;
    const ProtoNetWorkMessage::operate_activity shown = *act;
    DanChongMgr& mgr = DanChongMgr::instance();
    mgr.set_CurrentShowAct(&shown);
    m_startTime = OperateActivityMgr::GetDateTimeByInt(shown.start_time());
    m_endTime = OperateActivityMgr::GetDateTimeByInt(shown.end_time());
    SetText(m_activityTimeContent, OperatePageRules::DateRangeText(shown));
    SetText(m_des, shown.desc1());
    const auto rows = mgr.GetRuntimePlatformDataById(shown.activity_id());
    // A missing result counts as zero entries, so the loop below never dereferences rows when it
    // is null and every row is emptied instead.
    const std::size_t count = rows ? rows->size() : 0;
    if (count > 0 && !m_prizes.empty())
        GameHelpers::Constitute(m_prizes, static_cast<int>(count), false);
    for (std::size_t i = 0; i < m_prizes.size(); ++i)
        if (DanChongPrizeItem* row = m_prizes[i].Get()) {
            if (i < count)
                row->Init((*rows)[i]);
            else
                row->UnInit();
        }
    // Comes after the loop so that the grid is laid out with the rows already switched on or off.
    ResetView();
}

void DanChongRewardActivityPanel::Hide() {
    sceneObject()->set_active(false);
}

void DanChongRewardActivityPanel::GoToRecharge() {
    OperatePageRules::RechargeShortcut();
}

void DanChongPrizeItem::OnCreate() {
    if (Engine::UI::Grid* grid = m_grid.Get())
        ActivityPanelParts::CollectIcons(grid->sceneObject(), m_prop);
    if (Engine::UI::Button* button = m_button.Get()) {
        // Clearing first leaves this handler as the single one on the button, so one press makes
        // one ButtonOnClick call.
        button->ClearOnClick();
        button->AddOnClick([this] { ButtonOnClick(); });
    }
}

// Redraws the whole row from one entry. The entry is copied into m_data because ButtonOnClick
// needs it later, when the caller's list may be gone.
void DanChongPrizeItem::Init(const SinglePayMode& data) {
    m_data = data;
    const auto& prize = data.m_prizeDef;
    SetText(m_condition, Format(GameHelpers::Language(kCondition), prize.from_value()));
    const auto* record = data.m_payInfo();
    // No payment record yet counts as zero claims: with a limit of 5 the label reads "(0/5)", and
    // after two claims "(2/5)".
    SetText(m_progressLabel, Format(m_progressFomart, record ? record->get_times() : 0, prize.limit()));
    ActivityPanelParts::FillIcons(m_prop, data.m_props, m_grid.Get());
    using ActivityPanelParts::ClaimFace;
    const int state = data.m_takeRewardState();
    // State 3 is shown as taken and 0 as claimable; whatever else comes, such as 1, falls to not
    // reached.
    const ClaimFace face = state == 3   ? ClaimFace::Taken
                           : state == 0 ? ClaimFace::Claimable
                                        : ClaimFace::NotReached;
    ActivityPanelParts::ShowClaimFace(face, m_array.Get(), m_button.Get(), m_buttonSprite.Get(), m_prize,
                                      m_yetReceive, m_BtnEffect);
    sceneObject()->set_active(true);
}

void DanChongPrizeItem::UnInit() {
    // Without an entry ButtonOnClick returns at once, so an emptied row cannot claim the tier it
    // showed before.
    m_data.reset();
    sceneObject()->set_active(false);
}

void DanChongPrizeItem::Normal() {
    if (Engine::UI::Button* button = m_button.Get())
        button->set_isEnabled(true);
}

void DanChongPrizeItem::Disabled() {
    if (Engine::UI::Button* button = m_button.Get())
        button->set_isEnabled(false);
}

// Claims the tier of this row. A closed activity gives a message and leaves the button enabled;
// when the claim goes out, the button is disabled straight after, so that a second press does not
// send the same claim again.
void DanChongPrizeItem::ButtonOnClick() {
    if (!m_data)
        return;
    DanChongMgr& mgr = DanChongMgr::instance();
    if (!mgr.IsOpen()) {
        UIEM::instance().OnEvent(UIEventEnum::NewMessage, GameHelpers::Language(kNotOpen));
        return;
    }
    const auto& prize = m_data->m_prizeDef;
    // The claim's analytics event is raised when the server grants it.
    mgr.Claim(m_data->m_activityDef.activity_id(), prize.prize_id(),
              GameHelpers::Language(kEventName) + std::to_string(prize.from_value()));
    Disabled();
}
