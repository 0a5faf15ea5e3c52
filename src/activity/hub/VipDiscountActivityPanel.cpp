/*
 * Shows the VIP discount as a scrolling list of packages and lets the player buy one for gold. The
 * panel's Init takes the activity data, sets the labels and calls Refresh, which gives prize i to
 * row i; each row then draws itself from the state of its prize. A click either claims the prize,
 * after a gold check and an optional question, or explains why it can't be bought. Later changes
 * come back to the panel by prize index, and it redraws or informs the matching row.
 */
#include "activity/hub/VipDiscountActivityPanel.h"

#include "activity/hub/ActivityPanelParts.h"
#include "activity/hub/RewardActivityTypes.h"
#include "config/tables/PaymentShops.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "helpers/UICommonMethod.h"
#include "pay/VIPHelper.h"
#include "platform/ClassRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/SpriteArray.h"
#include "ui/widgets/UICommonHint.h"
#include "world/player/PlayerData.h"

using UICommon::UICommonMethod;

const Engine::ClassInfo<VipDiscountActivityPanel> VipDiscountActivityPanel::s_class =
    Engine::ClassInfo<VipDiscountActivityPanel>("VipDiscountActivityPanel").Base<ActivityPanelBase>();
const Engine::ClassInfo<VipDiscountPrizeItem> VipDiscountPrizeItem::s_class =
    Engine::ClassInfo<VipDiscountPrizeItem>("VipDiscountPrizeItem");

namespace {
// Text ids for GameHelpers::Language, except kRecharge, which is handed to
// ActivityPanelParts::Confirm as a number.
constexpr int kNotOpen = 900201;
constexpr int kCountdownTitle = 730004;
constexpr int kStillToPay = 1013219;
constexpr int kConfirmBuy = 30402;
constexpr int kLevelPassed = 30406;
constexpr int kLevelTooLow = 30404;
constexpr int kCancel = 70002;
constexpr int kConfirm = 70001;
constexpr int kRecharge = 70339;
constexpr int kDontAsk = 1011614;
}  // namespace

// --- a package row ---

void VipDiscountPrizeItem::OnCreate() {
    ActivityPanelParts::FindPrizeRowParts(this,
                                          {.icon = &m_icon,
                                           .condition = &m_condition,
                                           .buttonSprite = &m_buttonSprite,
                                           .taken = &m_yetReceive,
                                           .array = &m_array,
                                           .rewards = &m_prop},
                                          [this] { ButtonOnClick(); });
    m_price1 = ActivityPanelParts::Part<Engine::UI::Label>(this, "Price1");
    m_price2 = ActivityPanelParts::Part<Engine::UI::Label>(this, "Price2");
}

// Runs again on the same row at each refresh, so every branch must set whatever another branch may
// have changed: colours, sprites and the visibility of the button, the prices and the taken mark.
void VipDiscountPrizeItem::Init(ActivityDataBase* activityData, PrizeData* data) {
    PrizeItem::Init(activityData, data);
    if (m_data) {
        const PlayerData& player = GameHelpers::playerData();
        std::string condition = m_data->conditionDes();
        // Just the row of the next VIP level tells how much is still to pay. At VIP 3 that is the
        // row with condition 4; the rows for 5 and above show their plain condition text.
        if (m_data->condition() == player.m_vipLevel + 1)
            if (const VipDef* vip =
                    VipDefManagerInstance::instance().GetDataByID(VIPHelper::GetID(m_data->condition())))
                condition +=
                    "  " + Format(GameHelpers::Language(kStillToPay),
                                  (static_cast<std::int64_t>(vip->m_money) - player.m_totalGold) / 100);
        UICommonMethod::SetLabel(m_condition.Get(), condition);
        ActivityPanelParts::FillIcons(m_prop, m_data->props(), m_grid.Get());
        const eActivityPrizeStateType state = m_data->prizeState();
        Engine::UI::Button* button = m_button.Get();
        // Yet is the state of a package already taken: the button and both prices give way to the
        // taken mark, while the condition keeps its normal colour.
        if (state == eActivityPrizeStateType::Yet) {
            ActivityPanelParts::SetSprite(m_icon.Get(), m_array.Get(),
                                          UIRewardActivitySprite::PrizeReachIcon);
            if (Engine::UI::Label* label = m_condition.Get())
                label->set_color(m_topNormal);
            for (Engine::Component* part :
                 {static_cast<Engine::Component*>(button), static_cast<Engine::Component*>(m_price1.Get()),
                  static_cast<Engine::Component*>(m_price2.Get())})
                if (part)
                    part->sceneObject()->set_active(false);
            UICommonMethod::SetActive(m_yetReceive.Get(), true);
        } else {
            const bool can = state == eActivityPrizeStateType::Can;
            ActivityPanelParts::SetSprite(
                m_icon.Get(), m_array.Get(),
                can ? UIRewardActivitySprite::PrizeReachIcon : UIRewardActivitySprite::PrizeNotReachedIcon);
            // The table has no gradient or outline here: the condition takes the top colour.
            if (Engine::UI::Label* label = m_condition.Get())
                label->set_color(can ? m_topNormal : m_topDisabled);
            // Switched on again explicitly, because the same row may have hidden them earlier
            // while it showed a taken package.
            for (Engine::Component* part :
                 {static_cast<Engine::Component*>(button), static_cast<Engine::Component*>(m_price1.Get()),
                  static_cast<Engine::Component*>(m_price2.Get())})
                if (part)
                    part->sceneObject()->set_active(true);
            ActivityPanelParts::SetButtonFace(m_array.Get(), button, m_buttonSprite.Get(),
                                              can ? UIRewardActivitySprite::PrizeReachButton
                                                  : UIRewardActivitySprite::PrizeNotReachedButton);
            // The first price is for display only. The second is what is really charged:
            // ButtonOnClick compares it with the player's gold and names it in the question.
            UICommonMethod::SetLabel(m_price1.Get(), std::to_string(m_data->param1()));
            UICommonMethod::SetLabel(m_price2.Get(), std::to_string(m_data->param2()));
            if (Engine::UI::Label* price = m_price2.Get())
                price->set_color(can ? m_normal : m_disabled);
            Normal();
            UICommonMethod::SetActive(m_yetReceive.Get(), false);
        }
    }
    // Reached without data as well, so a row that was hidden before becomes visible in either
    // case.
    sceneObject()->set_active(true);
}

void VipDiscountPrizeItem::ButtonOnClick() {
    if (!m_data)
        return;
    const PlayerData& player = GameHelpers::playerData();
    const std::int32_t condition = m_data->condition();
    // The hint's callbacks can run long after this method has returned. They hold this Ref instead
    // of a bare pointer, ask it for the row on each call and do nothing when it gives null.
    Engine::Ref<VipDiscountPrizeItem> self(this);
    if (m_data->prizeState() == eActivityPrizeStateType::Can) {
        // Gold equal to the price is enough: for a price of 300, a player with 299 is sent to the
        // recharge offer and one with 300 goes on.
        if (player.m_gold < m_data->param2()) {
            ActivityPanelParts::GoldShortage([] { ActivityPanelParts::OpenPrepaid(); });
            return;
        }
        // With the question switched off, one click buys at once, so the gold check has to stand
        // before this point.
        if (UIManager::instance().DontShowAgain(m_dontShowName)) {
            TakeReward();
            return;
        }
        UICommonHint* hint =
            UIManager::instance().OpenUI<UICommonHint>(ePanelShowStyle::Nomal, EUICameraType::Normal);
        if (!hint)
            return;
        const auto toggle = [self](bool on) {
            if (VipDiscountPrizeItem* row = self.Get())
                row->ToggleAction(on);
        };
        // The tick box stores its choice at the moment it is toggled, not on confirm. Cancel
        // therefore calls toggle(false) as well: ticking the box and then cancelling doesn't
        // silence the next question. Confirm leaves the choice as the box last set it.
        hint->SetHint(
            HintType::Both | HintType::Remember | HintType::Text,
            Format(GameHelpers::Language(kConfirmBuy), m_data->param2(), condition),
            GameHelpers::Language(kCancel),
            [toggle] {
                ActivityPanelParts::CloseConfirm();
                toggle(false);
            },
            GameHelpers::Language(kConfirm),
            [self] {
                if (VipDiscountPrizeItem* row = self.Get())
                    row->TakeReward();
            },
            false, GameHelpers::Language(kDontAsk), toggle);
        return;
    }
    // A package already taken ends here without a message.
    if (m_data->prizeState() != eActivityPrizeStateType::Not)
        return;
    // Not covers two cases. At VIP 5, the row for level 3 reports that its level is passed, while
    // the row for level 7 names the level needed and offers a recharge. A row for exactly level 5
    // that is still in this state shows nothing.
    if (condition < player.m_vipLevel) {
        if (UICommonHint* hint =
                UIManager::instance().OpenUI<UICommonHint>(ePanelShowStyle::Nomal, EUICameraType::Normal))
            hint->SetHint(HintType::Center | HintType::Text, GameHelpers::Language(kLevelPassed),
                          GameHelpers::Language(kConfirm), [] { ActivityPanelParts::CloseConfirm(); });
    } else if (player.m_vipLevel < condition) {
        ActivityPanelParts::Confirm(Format(GameHelpers::Language(kLevelTooLow), condition), kRecharge,
                                    [] { ActivityPanelParts::OpenPrepaid(); });
    }
}

// Called from the hint's confirm button and directly from ButtonOnClick, so closing the
// confirmation must also work out when no question was opened. If ClaimPrize returns false, the
// activity isn't told of a purchase.
void VipDiscountPrizeItem::TakeReward() {
    ActivityPanelParts::CloseConfirm();
    if (!ClaimPrize())
        return;
    // The gold is spent only when the server says so: the reply raises the analytics event.
    if (auto* activity = dynamic_cast<VipDiscountActivityData*>(m_activityData))
        activity->PurchaseSent(prizeIndex());
}

void VipDiscountPrizeItem::ToggleAction(bool state) {
    if (state)
        UIManager::instance().AddKeyToDontShowAgain(m_dontShowName);
    else
        UIManager::instance().RemoveDontShowAgain(m_dontShowName);
}

// --- the panel ---

void VipDiscountActivityPanel::OnCreate() {
    // FindPanelParts fills the listed references, and its result goes straight into CollectRows
    // together with m_prizes, the list Refresh works on.
    ActivityPanelParts::CollectRows(
        ActivityPanelParts::FindPanelParts(this, {.notOpen = &m_noOpent,
                                                  .countdown = &m_countdownObj,
                                                  .countdownTitle = &m_countdownTitle,
                                                  .countdownTime = &m_countdownContent,
                                                  .prizeView = &m_scrollview,
                                                  .grid = &m_grid}),
        m_prizes);
}

void VipDiscountActivityPanel::OnStart() {
    ActivityPanelBase::OnStart();
    UICommonMethod::SetLabel(m_noOpent.Get(), GameHelpers::Language(kNotOpen));
    UICommonMethod::SetLabel(m_countdownTitle.Get(), GameHelpers::Language(kCountdownTitle));
    if (Engine::UI::Label* title = m_countdownTitle.Get())
        if (Engine::UI::Label* content = m_countdownContent.Get()) {
            // Puts the time right behind its title: a title at x -200 with width 120 places the
            // time at -80, at the same height. It comes after the title's text is set, because the
            // width belongs to that text. Both positions are local, so the two labels need parents
            // that share one coordinate space.
            Engine::Vector3 at = title->transform()->localPosition();
            at.x += static_cast<float>(title->width());
            content->transform()->set_localPosition(at);
        }
}

std::int32_t VipDiscountActivityPanel::activityId() const {
    return m_data ? m_data->m_id : 0;
}

// The text is renewed on each update while the activity is open. In other states it keeps its last
// value.
void VipDiscountActivityPanel::OnUpdate() {
    if (m_data && m_data->state == eActivityStateType::Open)
        UICommonMethod::SetLabel(m_countdownContent.Get(), ActivityPanelParts::Countdown(m_data->endTime()));
}

void VipDiscountActivityPanel::Init(ActivityDataBase* data) {
    ActivityPanelBase::Init(data);
    // Null data or data of another type leaves m_data null. The remaining methods test for that
    // and return early, so the panel then keeps whatever it showed last.
    m_data = dynamic_cast<VipDiscountActivityData*>(data);
    if (!m_data)
        return;
    UICommonMethod::SetLabel(m_activityTimeContent.Get(), m_data->activityTime());
    UICommonMethod::SetLabel(m_activityExplainContent.Get(), m_data->content());
    UICommonMethod::SetActive(m_countdownObj.Get(), m_data->isHaveCountdown());
    const bool open = m_data->state == eActivityStateType::Open;
    // In a state other than Open or Close these three labels stay as they were.
    if (open || m_data->state == eActivityStateType::Close) {
        UICommonMethod::SetActive(m_noOpent.Get(), !open);
        UICommonMethod::SetActive(m_countdownTitle.Get(), open);
        UICommonMethod::SetActive(m_countdownContent.Get(), open);
    }
    Refresh();
    if (Engine::UI::ScrollView* view = m_scrollview.Get())
        view->ResetPosition();
}

// Open and Close both run Init again on the data already held. The difference between them comes
// from the activity's state, which Init reads afresh.
void VipDiscountActivityPanel::Open() {
    Init(m_data);
}

void VipDiscountActivityPanel::Close() {
    Init(m_data);
}

void VipDiscountActivityPanel::Refresh() {
    if (!m_data)
        return;
    const auto& prizes = m_data->prize();
    GameHelpers::Constitute(m_prizes, static_cast<int>(prizes.size()), false);
    // Row i shows prize i, and PrizeRefresh relies on that pairing. With 5 rows and 3 prizes, rows
    // 0 to 2 are filled and rows 3 and 4 are released with UnInit but stay in the list for a
    // later, longer one.
    for (std::size_t i = 0; i < m_prizes.size(); ++i)
        if (VipDiscountPrizeItem* row = m_prizes[i].Get()) {
            if (i < prizes.size())
                row->Init(m_data, prizes[i].get());
            else
                row->UnInit();
        }
    if (Engine::UI::ScrollView* view = m_scrollview.Get())
        view->ResetPosition();
    if (Engine::UI::Grid* grid = m_grid.Get())
        grid->Reposition();
}

void VipDiscountActivityPanel::ReceivePrizeFail(std::int32_t prizeIndex) {
    for (const auto& ref : m_prizes)
        if (VipDiscountPrizeItem* row = ref.Get(); row && row->prizeIndex() == prizeIndex)
            row->ReceivePrizeFail();
}

// Does nothing while the panel is inactive in the scene. The prize index picks the row, but the
// data is taken by the row's position, since Refresh paired them that way. The first matching row
// ends the search.
void VipDiscountActivityPanel::PrizeRefresh(std::int32_t prizeIndex) {
    if (!m_data || !sceneObject()->activeInHierarchy())
        return;
    const auto& prizes = m_data->prize();
    for (std::size_t i = 0; i < m_prizes.size(); ++i)
        if (VipDiscountPrizeItem* row = m_prizes[i].Get(); row && row->prizeIndex() == prizeIndex) {
            if (i < prizes.size())
                row->Init(m_data, prizes[i].get());
            return;
        }
}
