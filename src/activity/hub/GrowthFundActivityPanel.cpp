/*
 * Draws one fund's data into the panel: texts, the buy button, the reminder dot and the prize
 * rows. OnCreate finds the scene parts and subscribes to events, so it has to come before Init,
 * whose cast decides m_data. Init and StateChange both pass through ShowBuyState and
 * RefreshPrizes, which read the current m_data again at each redraw. A purchase runs from
 * ButtonOnClick through a confirm window to the server. Nothing here marks the fund as bought; the
 * button gives way to the bought mark at the first redraw after m_data reports it.
 */
#include "activity/hub/GrowthFundActivityPanel.h"

#include <memory>

#include "activity/hub/ActivityPanelParts.h"
#include "activity/hub/RewardActivityTypes.h"
#include "activity/hub/UIRewardActivity.h"
#include "activity/hub/ZRedDotRewardActivityReminder.h"
#include "core/TrackEventManager.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "helpers/UICommonMethod.h"
#include "helpers/UIHelper.h"
#include "login/sdk/TrackGameSDKManager.h"
#include "net/MapServer.h"
#include "platform/ClassRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "protocol/block_28xxx.pb.h"
#include "ui/framework/UIEventManager.h"
#include "ui/reddot/ZRedDotMgr.h"
#include "ui/reddot/ZRedDotSingleQuery.h"
#include "ui/widgets/SpriteArray.h"
#include "world/player/PlayerData.h"

using UICommon::UICommonMethod;

const Engine::ClassInfo<GrowthFundActivityPanel> GrowthFundActivityPanel::s_class =
    Engine::ClassInfo<GrowthFundActivityPanel>("GrowthFundActivityPanel").Base<ActivityPanelBase>();

namespace {
// Text ids. kRecharge and kConfirm are handed to Confirm as numbers; the others are turned into
// text through GameHelpers::Language first.
constexpr int kNotReached = 730010;
constexpr int kBuy = 10030;
constexpr int kVipTooLow = 902153;
constexpr int kConfirmBuy = 902154;
constexpr int kRecharge = 70339;
constexpr int kConfirm = 70001;
constexpr int kFundReason = 1011598;
}  // namespace

void GrowthFundActivityPanel::OnCreate() {
    m_activityTimeTitle = ActivityPanelParts::Part<Engine::UI::Label>(this, "TimeTitle");
    m_activityTimeContent = ActivityPanelParts::Part<Engine::UI::Label>(this, "Time");
    m_activityExplainTitle = ActivityPanelParts::Part<Engine::UI::Label>(this, "ExplainTitle");
    m_activityExplainContent = ActivityPanelParts::Part<Engine::UI::Label>(this, "Explain");
    m_content = ActivityPanelParts::Part<Engine::UI::Label>(this, "Content");
    m_vipTips = ActivityPanelParts::Part<Engine::UI::Label>(this, "VipTips");
    // "Buy" carries both the button and the sprite, and "Prizes" below is likewise both the object
    // hidden during a rebuild and the scroll view, so renaming either object breaks two members.
    m_button = ActivityPanelParts::Part<Engine::UI::Button>(this, "Buy");
    m_buttonSprite = ActivityPanelParts::Part<Engine::UI::Sprite>(this, "Buy");
    m_buttonText = ActivityPanelParts::Part<Engine::UI::Label>(this, "Buy/Label");
    m_growthFundReminder = ActivityPanelParts::Object(this, "Buy/Reminder");
    m_yetBuy = ActivityPanelParts::Object(this, "Bought");
    m_child = ActivityPanelParts::Object(this, "Prizes");
    m_panel = ActivityPanelParts::Part<Engine::UI::ScrollView>(this, "Prizes");
    m_grid = ActivityPanelParts::Part<Engine::UI::Grid>(this, "Prizes/Grid");
    m_array = Engine::Ref<SpriteArray>(sceneObject()->GetComponent<SpriteArray>());
    // Without a grid the row search gets a null parent instead of a call through an empty Ref.
    ActivityPanelParts::CollectRows(m_grid ? m_grid->transform() : nullptr, m_prizes);
    if (Engine::UI::Button* button = m_button.Get())
        button->AddOnClick([this] { ButtonOnClick(); });

    auto& ui = UIEM::instance();
    ui.AddEvent(UIEventEnum::ActivityVipChange, this, &GrowthFundActivityPanel::VipChange);
    ui.AddEvent(UIEventEnum::GrowthFundReminder, this, &GrowthFundActivityPanel::GrowthFundReminder);
    // The red dot manager holds this node apart from the panel. Its callback therefore keeps a Ref
    // and asks it at call time, so a call that finds no panel does nothing.
    auto node = std::make_shared<RedDot::ZRedDotGrowthFundReminder>(
        RedDot::ZRedDotEnum::GrowthFundReminder,
        [ref = Engine::Ref<GrowthFundActivityPanel>(this)](bool show) {
            if (GrowthFundActivityPanel* panel = ref.Get())
                panel->GrowthFundReminder(show);
        });
    RedDot::ZRedDotMgr::instance().InitRedDot(node, this);
}

// Undoes OnCreate: each event is removed with the same method it was added with, and the red dot
// manager is touched only if it still exists.
void GrowthFundActivityPanel::OnDestroy() {
    auto& ui = UIEM::instance();
    ui.RemoveEvent(UIEventEnum::ActivityVipChange, this, &GrowthFundActivityPanel::VipChange);
    ui.RemoveEvent(UIEventEnum::GrowthFundReminder, this, &GrowthFundActivityPanel::GrowthFundReminder);
    if (RedDot::ZRedDotMgr::HasInstance())
        RedDot::ZRedDotMgr::instance().RemoveRedDot(RedDot::ZRedDotEnum::GrowthFundReminder);
}

std::int32_t GrowthFundActivityPanel::activityId() const {
    return m_data ? m_data->m_id : 0;
}

ActivityDataBase* GrowthFundActivityPanel::ActivityDataBaseOf() const {
    return m_data;
}

// Reads m_data unchecked, so callers must test it first, as Init and VipChange do. The level
// needed is inclusive: with 3 required, a player at 3 gets the buy face and one at 2 the
// not-reached face. The button and the bought mark are never shown together.
void GrowthFundActivityPanel::ShowBuyState(std::int32_t vipLevel) {
    const bool reached = vipLevel >= m_data->vipLevel();
    ActivityPanelParts::SetButtonFace(
        m_array.Get(), m_button.Get(), m_buttonSprite.Get(),
        reached ? UIRewardActivitySprite::PrizeReachButton : UIRewardActivitySprite::PrizeNotReachedButton);
    UICommonMethod::SetLabel(m_buttonText.Get(), GameHelpers::Language(reached ? kBuy : kNotReached));
    if (Engine::UI::Button* button = m_button.Get())
        button->sceneObject()->set_active(!m_data->isBuy());
    UICommonMethod::SetActive(m_yetBuy.Get(), m_data->isBuy());
}

// Also serves as the full redraw, since Open and Close call it with the data already held. Null or
// data of another type leaves m_data null and the old texts in place, because the method returns
// before writing them.
void GrowthFundActivityPanel::Init(ActivityDataBase* data) {
    ActivityPanelBase::Init(data);
    m_data = dynamic_cast<GrowthFundActivityData*>(data);
    if (!m_data)
        return;
    UICommonMethod::SetLabel(m_activityTimeContent.Get(), m_data->activityTime());
    UICommonMethod::SetLabel(m_content.Get(), Format(m_data->content(), m_data->m_price, m_data->m_gold));
    UICommonMethod::SetLabel(m_vipTips.Get(), Format(m_data->details(), m_data->vipLevel()));
    const std::int32_t vip = GameHelpers::playerData().m_vipLevel;
    ShowBuyState(vip);
    // The dot means the fund can be bought now: the VIP level suffices and it is not bought yet.
    // Gold is not considered.
    GrowthFundReminder(vip >= m_data->vipLevel() && !m_data->isBuy());
    RefreshPrizes();
    if (Engine::UI::ScrollView* view = m_panel.Get())
        view->ResetPosition();
    RedDot::ZRedDotMgr::instance().UpdateRedDot(RedDot::ZRedDotEnum::RewardActivityReminder);
}

// Hides the list, binds row i to prize i, and leaves PrizeRoutine to show it again. The loop goes
// over the rows, not the prizes, so surplus rows are emptied: with 5 rows and 3 prizes, rows 3 and
// 4 get UnInit.
void GrowthFundActivityPanel::RefreshPrizes() {
    if (!m_data)
        return;
    UICommonMethod::SetActive(m_child.Get(), false);
    const auto& prizes = m_data->prize();
    GameHelpers::Constitute(m_prizes, static_cast<int>(prizes.size()), false);
    for (std::size_t i = 0; i < m_prizes.size(); ++i)
        if (ActivityPrizeItem* row = m_prizes[i].Get()) {
            if (i < prizes.size())
                row->Init(m_data, prizes[i].get());
            else
                row->UnInit();
        }
    (void)StartRoutine(PrizeRoutine());
}

Engine::Routine GrowthFundActivityPanel::PrizeRoutine() {
    // The grid is laid out one frame after the rows were bound, and the list is shown only after
    // that, so the player does not see rows at their old places.
    co_await Engine::NextFrame{};
    if (Engine::UI::Grid* grid = m_grid.Get())
        grid->Reposition();
    UICommonMethod::SetActive(m_child.Get(), true);
}

// Handles the VIP event and is reused by StateChange. The button is redrawn only while the panel
// is visible, but the activity window's reminder is told in either case, since it concerns more
// than this panel.
void GrowthFundActivityPanel::VipChange(std::int32_t vipLevel) {
    if (m_data && sceneObject()->activeInHierarchy())
        ShowBuyState(vipLevel);
    if (!m_data)
        return;
    if (auto* node = dynamic_cast<RedDot::ZRedDotRewardActivityReminder*>(
            RedDot::ZRedDotMgr::instance().GetRedDot(RedDot::ZRedDotEnum::RewardActivityReminder)))
        node->OnActivityReminder(m_data->m_id, true);
}

// Called from Init, the UI event and the red dot node, so it skips the switch when the dot is
// already in the wanted state.
void GrowthFundActivityPanel::GrowthFundReminder(bool show) {
    if (Engine::SceneObject* dot = m_growthFundReminder.Get(); dot && dot->active() != show)
        dot->set_active(show);
}

// VipChange is called with the unchanged level because its ShowBuyState also reads isBuy, which is
// how a finished purchase reaches the button.
void GrowthFundActivityPanel::StateChange() {
    VipChange(GameHelpers::playerData().m_vipLevel);
    RefreshPrizes();
}

void GrowthFundActivityPanel::ReceivePrizeFail(std::int32_t prizeIndex) {
    for (const auto& ref : m_prizes)
        if (ActivityPrizeItem* row = ref.Get(); row && row->prizeIndex() == prizeIndex)
            row->ReceivePrizeFail();
}

// Redraws a single row without hiding the list. The row is found by its prize index but refilled
// by its position, which relies on RefreshPrizes having bound row i to prize i.
void GrowthFundActivityPanel::PrizeRefresh(std::int32_t prizeIndex) {
    if (!m_data || !sceneObject()->activeInHierarchy())
        return;
    const auto& prizes = m_data->prize();
    for (std::size_t i = 0; i < m_prizes.size(); ++i)
        if (ActivityPrizeItem* row = m_prizes[i].Get(); row && row->prizeIndex() == prizeIndex) {
            if (i < prizes.size())
                row->Init(m_data, prizes[i].get());
            return;
        }
}

// Tests the VIP level before the gold, so a player short of both is told about the level first.
// Whether the fund is already bought is not asked here; ShowBuyState hides the button then.
void GrowthFundActivityPanel::ButtonOnClick() {
    if (!m_data)
        return;
    const PlayerData& player = GameHelpers::playerData();
    if (player.m_vipLevel < m_data->vipLevel()) {
        ActivityPanelParts::Confirm(Format(GameHelpers::Language(kVipTooLow), m_data->vipLevel()), kRecharge,
                                    [] { ActivityPanelParts::OpenPrepaid(); });
        return;
    }
    // Copied to a local because the confirm callback runs after this method has returned; it then
    // uses the price the player was shown. Having exactly the price is enough.
    const std::int32_t price = m_data->m_price;
    if (player.m_gold < price) {
        ActivityPanelParts::GoldShortage([] { UIHelper::OpenRechargeWnd<UIRewardActivity>(false); });
        return;
    }
    ActivityPanelParts::Confirm(Format(GameHelpers::Language(kConfirmBuy), price), kConfirm, [price] {
        ProtoNetWorkMessage::c2gs_buy_fund request;
        MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_buy_fund);
        TrackEM::instance().OnEvent(TrackEventEnum::AssetChange, GameHelpers::Language(kFundReason),
                                    std::int32_t{1}, static_cast<float>(price), AssetType::Gold);
    });
}
