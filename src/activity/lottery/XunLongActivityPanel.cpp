/*
 * Draws one dragon hunt activity and lets the player claim its tiers. OnCreate collects the rows
 * and listens for the XunLong event, so Init runs again whenever the manager announces hunt data.
 * Init gives each row one tier from XunLongMgr, already sorted, and hides the rows left over. A
 * click on a row sends the claim and disables the button; the row's claim state is drawn afresh by
 * the next Init.
 */
#include "activity/lottery/XunLongActivityPanel.h"

#include <string>

#include "activity/hub/ActivityPanelParts.h"
#include "activity/lottery/UINewLottery.h"
#include "activity/operate/OperateActivityMgr.h"
#include "activity/operate/OperatePageRules.h"
#include "activity/operate/UITimeLimitActivity.h"
#include "core/audio/AudioManager.h"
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
#include "ui/framework/UIManager.h"
#include "ui/widgets/SpriteArray.h"

const Engine::ClassInfo<XunLongActivityPanel> XunLongActivityPanel::s_class =
    Engine::ClassInfo<XunLongActivityPanel>("XunLongActivityPanel")
        .Field("m_countLabel", &XunLongActivityPanel::m_countLabel)
        .Field("m_activityTimeContent", &XunLongActivityPanel::m_activityTimeContent)
        .Field("m_ScrollView", &XunLongActivityPanel::m_ScrollView)
        .Field("m_grid", &XunLongActivityPanel::m_grid)
        .Field("m_des", &XunLongActivityPanel::m_des)
        .Method("GoToXunLongPanel", &XunLongActivityPanel::GoToXunLongPanel);
const Engine::ClassInfo<XunLongPrizeItem> XunLongPrizeItem::s_class =
    Engine::ClassInfo<XunLongPrizeItem>("XunLongPrizeItem")
        .Field("m_condition", &XunLongPrizeItem::m_condition)
        .Field("m_button", &XunLongPrizeItem::m_button)
        .Field("m_buttonSprite", &XunLongPrizeItem::m_buttonSprite)
        .Field("m_prize", &XunLongPrizeItem::m_prize)
        .Field("m_yetReceive", &XunLongPrizeItem::m_yetReceive)
        .Field("m_array", &XunLongPrizeItem::m_array)
        .Field("m_grid", &XunLongPrizeItem::m_grid)
        .Field("m_BtnEffect", &XunLongPrizeItem::m_BtnEffect)
        .Method("ButtonOnClick", &XunLongPrizeItem::ButtonOnClick);

namespace {

using ActivityPanelParts::SetText;

constexpr int kCondition = 1011162;

}  // namespace

void XunLongActivityPanel::OnCreate() {
    if (Engine::UI::Grid* grid = m_grid.Get())
        ActivityPanelParts::CollectRows(grid->transform(), m_prizes);
    // The callback captures this, so OnDestroy has to remove it under the same event, owner and
    // class; otherwise a later event would run Init on a destroyed panel.
    UIEM::instance().AddEvent<const ProtoNetWorkMessage::operate_activity*>(
        UIEventEnum::XunLong, this, &s_class,
        [this](const ProtoNetWorkMessage::operate_activity* act) { Init(act); });
}

// Resets the view each time the page is enabled, even when no new hunt data arrives to trigger
// Init.
void XunLongActivityPanel::OnEnable() {
    ResetView();
}

void XunLongActivityPanel::OnDestroy() {
    UIEM::instance().RemoveEvent<const ProtoNetWorkMessage::operate_activity*>(UIEventEnum::XunLong, this,
                                                                               &s_class);
}

void XunLongActivityPanel::ResetView() {
    if (Engine::UI::ScrollView* view = m_ScrollView.Get())
        view->ResetPosition();
    if (Engine::UI::Grid* grid = m_grid.Get())
        grid->Reposition();
}

void XunLongActivityPanel::Init(const ProtoNetWorkMessage::operate_activity* act) {
    XunLongMgr& mgr = XunLongMgr::instance();
    // Null means that no activity is shown. The manager's choice is cleared as well, while the
    // labels and rows keep what they last displayed.
    if (!act) {
        m_currentAct.reset();
        mgr.set_CurrentShowAct(nullptr);
        return;
    }
    // The argument may be the manager's own copy, which set_CurrentShowAct replaces.
    const ProtoNetWorkMessage::operate_activity shown = *act;
    m_currentAct = shown;
    // The manager passes this activity back to Init with its next XunLong event, so a refresh
    // stays on the same page. It stores a copy, which is why the address of a local is enough.
    mgr.set_CurrentShowAct(&shown);
    m_startTime = OperateActivityMgr::GetDateTimeByInt(shown.start_time());
    m_endTime = OperateActivityMgr::GetDateTimeByInt(shown.end_time());
    SetText(m_activityTimeContent, OperatePageRules::DateRangeText(shown));
    SetText(m_des, shown.desc1());
    // A missing progress record is shown as 0 hunts; the tiers treat the same case as not reached.
    const auto* progress = mgr.GetXunLongProgressById(shown.activity_id());
    SetText(m_countLabel, std::to_string(progress ? progress->num() : 0));
    // An unknown activity yields no list and counts as zero tiers, so the loop below clears and
    // hides every row.
    const auto tiers = mgr.GetModeDataByActId(shown.activity_id());
    const std::size_t count = tiers ? tiers->size() : 0;
    if (count > 0 && !m_prizes.empty())
        GameHelpers::Constitute(m_prizes, static_cast<int>(count), false);
    // The row count is read here, after Constitute has run. With 3 tiers and 5 rows, rows 0 to 2
    // are filled and rows 3 and 4 are cleared and hidden.
    for (std::size_t i = 0; i < m_prizes.size(); ++i)
        if (XunLongPrizeItem* row = m_prizes[i].Get()) {
            if (i < count)
                row->Init((*tiers)[i]);
            else
                row->UnInit();
        }
    // Comes last because the grid has to be laid out again once the rows have been shown or
    // hidden.
    ResetView();
}

void XunLongActivityPanel::Hide() {
    sceneObject()->set_active(false);
}

void XunLongActivityPanel::GoToXunLongPanel() {
    UIManager& ui = UIManager::instance();
    ui.ClearState();
    ui.CloseUI<UITimeLimitActivity>(ePanelShowStyle::Nomal, EUICameraType::Normal);
    AudioPlayHelper::PlaySFX("SFX_OpenUI");
    ui.OpenUI<UINewLottery>(ePanelShowStyle::Nomal, EUICameraType::Normal);
}

void XunLongPrizeItem::OnCreate() {
    if (Engine::UI::Grid* grid = m_grid.Get())
        ActivityPanelParts::CollectIcons(grid->sceneObject(), m_prop);
    if (Engine::UI::Button* button = m_button.Get()) {
        // Existing handlers are dropped first, since a second copy of this one would send the
        // claim twice for one click.
        button->ClearOnClick();
        button->AddOnClick([this] { ButtonOnClick(); });
    }
}

// Fills the row from one tier and shows it. The tier is copied because the panel's list lives only
// as long as its Init call, while a click can come much later.
void XunLongPrizeItem::Init(const XunLongDataMode& data) {
    m_data = data;
    SetText(m_condition, Format(GameHelpers::Language(kCondition), data.m_prizeDef.from_value()));
    ActivityPanelParts::FillIcons(m_prop, data.m_props, m_grid.Get());
    using ActivityPanelParts::ClaimFace;
    const eActivityPrizeStateType state = data.m_takeRewardState();
    // Yet means already claimed and Not means below the threshold; the remaining state, Can, is
    // drawn as claimable.
    const ClaimFace face = state == eActivityPrizeStateType::Yet   ? ClaimFace::Taken
                           : state == eActivityPrizeStateType::Not ? ClaimFace::NotReached
                                                                   : ClaimFace::Claimable;
    ActivityPanelParts::ShowClaimFace(face, m_array.Get(), m_button.Get(), m_buttonSprite.Get(), m_prize,
                                      m_yetReceive, m_BtnEffect);
    sceneObject()->set_active(true);
}

void XunLongPrizeItem::ButtonOnClick() {
    // The row holds no tier before its first Init and after UnInit.
    if (!m_data)
        return;
    // The activity can end while the page stays open, so the opening is tested again at the click;
    // the player then gets a notice and no request is sent.
    if (!XunLongMgr::instance().IsOpen()) {
        UIEM::instance().OnEvent(UIEventEnum::NewMessage, GameHelpers::Language(XunLongMgr::kNotOpen));
        return;
    }
    OperateActivityMgr::instance().ReqTakeReward(m_data->m_activityDef.activity_id(),
                                                 m_data->m_prizeDef.prize_id(), 1);
    // Holds back a second claim of the same tier while the answer is on its way. Fresh hunt info
    // or a refusal makes the panel redraw the row.
    Disabled();
}

void XunLongPrizeItem::Normal() {
    if (Engine::UI::Button* button = m_button.Get())
        button->set_isEnabled(true);
}

void XunLongPrizeItem::Disabled() {
    if (Engine::UI::Button* button = m_button.Get())
        button->set_isEnabled(false);
}

void XunLongPrizeItem::ReceivePrizeFail() {
    Normal();
}

// Forgets the tier as well as hiding the row, so ButtonOnClick has nothing left to claim until the
// next Init.
void XunLongPrizeItem::UnInit() {
    m_data.reset();
    sceneObject()->set_active(false);
}
