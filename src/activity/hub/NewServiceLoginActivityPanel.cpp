/*
 * Shows a list of login-day prizes and lets the player claim a day or pay for a missed one. The
 * panel's Init takes the activity, sets the captions and starts RowRoutine, which gives prize i to
 * row i, waits a frame and then lays the rows out. A row draws itself from its prize's state and
 * the activity's login count, and its button either sends the claim at once or first checks the
 * player's gold and asks. Later changes arrive through PrizeRefresh for a single row or
 * RefreshRows for the whole list.
 */
#include "activity/hub/NewServiceLoginActivityPanel.h"

#include "activity/hub/ActivityPanelParts.h"
#include "activity/hub/RewardActivityTypes.h"
#include "activity/hub/UIRewardActivity.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "helpers/UICommonMethod.h"
#include "helpers/UIHelper.h"
#include "platform/ClassRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "ui/widgets/SpriteArray.h"
#include "world/player/PlayerData.h"

using UICommon::UICommonMethod;

const Engine::ClassInfo<NewServiceLoginActivityPanel> NewServiceLoginActivityPanel::s_class =
    Engine::ClassInfo<NewServiceLoginActivityPanel>("NewServiceLoginActivityPanel").Base<ActivityPanelBase>();
const Engine::ClassInfo<NewServiceLoginPrizeItem> NewServiceLoginPrizeItem::s_class =
    Engine::ClassInfo<NewServiceLoginPrizeItem>("NewServiceLoginPrizeItem");

namespace {
// Ids of language texts. kConfirmMakeUp is a pattern that Format fills with the price, and
// kConfirm is handed to the dialog as an id instead of being looked up here.
constexpr int kNotOpen = 900201;
constexpr int kCountdownTitle = 730004;
constexpr int kClaim = 730009;
constexpr int kNotReached = 730010;
constexpr int kMakeUp = 740001;
constexpr int kConfirmMakeUp = 740002;
constexpr int kConfirm = 70001;
// The make-up button sits beside its price.
constexpr float kOffset = 60;
}  // namespace

// --- a day row ---

void NewServiceLoginPrizeItem::OnCreate() {
    m_layoutOnDisable = true;
    // The addresses are where the found parts are stored, so the part names stay in the helper and
    // the row keeps only the references.
    ActivityPanelParts::FindPrizeRowParts(this,
                                          {.icon = &m_icon,
                                           .condition = &m_condition,
                                           .buttonSprite = &m_buttonSprite,
                                           .buttonLabel = &m_prize,
                                           .effect = true,
                                           .taken = &m_yetReceive,
                                           .array = &m_array,
                                           .rewards = &m_prop},
                                          [this] { ButtonOnClick(); });
    m_numberText = ActivityPanelParts::Part<Engine::UI::Label>(this, "Price");
    if (Engine::UI::Button* button = m_button.Get()) {
        // The resting place is read once, before Init ever moves the button. Init then sets one of
        // two absolute positions, so repeated refreshes don't add up the shift: a button at x 100
        // alternates between 100 and 160.
        m_normalPos = button->transform()->localPosition();
        m_offsetPos = m_normalPos;
        m_offsetPos.x += kOffset;
    }
}

// Draws the row from its prize. Rows are reused for other prizes and states, so each state sets
// the price label, the button's place and visibility and the taken mark again, whatever the
// previous state left behind.
void NewServiceLoginPrizeItem::Init(ActivityDataBase* activityData, PrizeData* data) {
    PrizeItem::Init(activityData, data);
    if (m_data) {
        UICommonMethod::SetLabel(m_condition.Get(), m_data->conditionDes());
        ActivityPanelParts::FillIcons(m_prop, m_data->props(), m_grid.Get());
        Engine::UI::Button* button = m_button.Get();
        // Position and visibility are set together, so no state can change one and forget the
        // other; a row without a button skips both.
        const auto place = [button](Engine::Vector3 at, bool shown) {
            if (button) {
                button->transform()->set_localPosition(at);
                button->sceneObject()->set_active(shown);
            }
        };
        // Without activity data the count is 0, which puts every unclaimed prize with a condition
        // of 0 or more in the not-reached case below.
        const std::int32_t loginNum = m_activityData ? m_activityData->loginNum() : 0;
        switch (m_data->prizeState()) {
            case eActivityPrizeStateType::Can:
                ActivityPanelParts::SetSprite(m_icon.Get(), m_array.Get(),
                                              UIRewardActivitySprite::PrizeReachIcon);
                UICommonMethod::SetActive(m_numberText.Get(), false);
                place(m_normalPos, true);
                ActivityPanelParts::SetButtonFace(m_array.Get(), button, m_buttonSprite.Get(),
                                                  UIRewardActivitySprite::PrizeReachButton);
                UICommonMethod::SetLabel(m_prize.Get(), GameHelpers::Language(kClaim));
                Normal();
                UICommonMethod::SetActive(m_BtnEffect.Get(), true);
                UICommonMethod::SetActive(m_yetReceive.Get(), false);
                break;
            case eActivityPrizeStateType::Not:
                // Not covers two cases, told apart by the login count. With a count of 3, the days
                // with condition 3 and 5 show as not reached, while the day with condition 2
                // counts as missed and gets a price.
                if (m_data->condition() >= loginNum) {
                    ActivityPanelParts::SetSprite(m_icon.Get(), m_array.Get(),
                                                  UIRewardActivitySprite::PrizeNotReachedIcon);
                    UICommonMethod::SetActive(m_numberText.Get(), false);
                    place(m_normalPos, true);
                    ActivityPanelParts::SetButtonFace(m_array.Get(), button, m_buttonSprite.Get(),
                                                      UIRewardActivitySprite::PrizeNotReachedButton);
                    UICommonMethod::SetLabel(m_prize.Get(), GameHelpers::Language(kNotReached));
                    Disabled();
                } else {
                    // A missed day: made up for gold.
                    ActivityPanelParts::SetSprite(m_icon.Get(), m_array.Get(),
                                                  UIRewardActivitySprite::PrizeReachIcon);
                    UICommonMethod::SetActive(m_numberText.Get(), true);
                    // The same GetGold lookup is used in ButtonOnClick, so the price shown and the
                    // price checked come from one source.
                    UICommonMethod::SetLabel(
                        m_numberText.Get(),
                        std::to_string(m_activityData ? m_activityData->GetGold(prizeIndex()) : 0));
                    place(m_offsetPos, true);
                    ActivityPanelParts::SetButtonFace(m_array.Get(), button, m_buttonSprite.Get(),
                                                      UIRewardActivitySprite::PrizeReachButton);
                    UICommonMethod::SetLabel(m_prize.Get(), GameHelpers::Language(kMakeUp));
                    Normal();
                }
                UICommonMethod::SetActive(m_yetReceive.Get(), false);
                break;
            case eActivityPrizeStateType::Yet:
                ActivityPanelParts::SetSprite(m_icon.Get(), m_array.Get(),
                                              UIRewardActivitySprite::PrizeReachIcon);
                UICommonMethod::SetActive(m_numberText.Get(), false);
                // The taken mark replaces the button here. The button still goes back to its
                // normal place, so no shift from a make-up offer is left over.
                place(m_normalPos, false);
                UICommonMethod::SetActive(m_yetReceive.Get(), true);
                break;
        }
    }
    // Turned on last, after the content is set, and whether or not there is a prize.
    sceneObject()->set_active(true);
}

// A full bag stops the free claim and the make-up alike, before any gold check or request. After
// that Can sends at once, Not goes on to the price, and any other state does nothing.
void NewServiceLoginPrizeItem::ButtonOnClick() {
    if (!m_data || GameHelpers::BagIsFull(m_data->props(), true))
        return;
    if (m_data->prizeState() == eActivityPrizeStateType::Can) {
        SendClaim();
        return;
    }
    if (m_data->prizeState() != eActivityPrizeStateType::Not)
        return;
    const std::int32_t price = m_activityData ? m_activityData->GetGold(prizeIndex()) : 0;
    // Having exactly the price is enough: at a price of 50, a player with 50 gold gets the
    // question and one with 49 gets the shortage prompt, which leads to the recharge window.
    if (GameHelpers::playerData().m_gold < price) {
        ActivityPanelParts::GoldShortage([] { UIHelper::OpenRechargeWnd<UIRewardActivity>(false); });
        return;
    }
    // The answer comes later, when the row may be gone, so the callback holds a Ref and checks it
    // instead of keeping a bare this. It sends the same claim as a free day; the price serves just
    // the check and the question here.
    ActivityPanelParts::Confirm(Format(GameHelpers::Language(kConfirmMakeUp), price), kConfirm,
                                [self = Engine::Ref<NewServiceLoginPrizeItem>(this)] {
                                    if (NewServiceLoginPrizeItem* row = self.Get())
                                        row->SendClaim();
                                });
}

// --- the panel ---

void NewServiceLoginActivityPanel::OnCreate() {
    // FindPanelParts fills the fields whose addresses it gets, and CollectRows turns its result
    // into the row list in m_prizes.
    ActivityPanelParts::CollectRows(
        ActivityPanelParts::FindPanelParts(this, {.notOpen = &m_noOpent,
                                                  .countdown = &m_countdownObj,
                                                  .countdownTitle = &m_countdownTitle,
                                                  .countdownTime = &m_countdownContent,
                                                  .prizes = &m_child,
                                                  .prizeView = &m_panel,
                                                  .grid = &m_grid}),
        m_prizes);
}

void NewServiceLoginActivityPanel::OnStart() {
    ActivityPanelBase::OnStart();
    UICommonMethod::SetLabel(m_noOpent.Get(), GameHelpers::Language(kNotOpen));
    UICommonMethod::SetLabel(m_countdownTitle.Get(), GameHelpers::Language(kCountdownTitle));
    // Puts the time right after its title. The title's text has to be set first, since its width
    // follows from the language: a title at x -100 that is 80 wide puts the time at -20, at the
    // title's own height.
    if (Engine::UI::Label* title = m_countdownTitle.Get())
        if (Engine::UI::Label* content = m_countdownContent.Get()) {
            Engine::Vector3 at = title->transform()->localPosition();
            at.x += static_cast<float>(title->width());
            content->transform()->set_localPosition(at);
        }
}

std::int32_t NewServiceLoginActivityPanel::activityId() const {
    return m_data ? m_data->m_id : 0;
}

// Rewrites the time left on each update, but only while the activity is open; otherwise the label
// keeps its last text.
void NewServiceLoginActivityPanel::OnUpdate() {
    if (m_data && m_data->state == eActivityStateType::Open)
        UICommonMethod::SetLabel(m_countdownContent.Get(), ActivityPanelParts::Countdown(m_data->endTime()));
}

void NewServiceLoginActivityPanel::Init(ActivityDataBase* data) {
    ActivityPanelBase::Init(data);
    // The cast gives null for an activity of another type. The texts then stay as they were, and
    // OnUpdate, RefreshRows and PrizeRefresh do nothing until a matching activity is set.
    m_data = dynamic_cast<RewardUsualActivityDataBase*>(data);
    if (!m_data)
        return;
    UICommonMethod::SetLabel(m_activityTimeContent.Get(), m_data->activityTime());
    UICommonMethod::SetLabel(m_activityExplainContent.Get(), m_data->content());
    UICommonMethod::SetActive(m_countdownObj.Get(), m_data->isHaveCountdown());
    const bool open = m_data->state == eActivityStateType::Open;
    // Open and Close swap the not-open notice with the countdown. Any other state leaves these
    // three labels as they are.
    if (open || m_data->state == eActivityStateType::Close) {
        UICommonMethod::SetActive(m_noOpent.Get(), !open);
        UICommonMethod::SetActive(m_countdownTitle.Get(), open);
        UICommonMethod::SetActive(m_countdownContent.Get(), open);
    }
    RefreshRows();
    if (Engine::UI::ScrollView* view = m_panel.Get())
        view->ResetPosition();
}

// Opening and closing run the same code because Init reads the state from the data, so that state
// has to be updated before either call.
void NewServiceLoginActivityPanel::Open() {
    Init(m_data);
}

void NewServiceLoginActivityPanel::Close() {
    Init(m_data);
}

void NewServiceLoginActivityPanel::RefreshRows() {
    // RowRoutine reads m_data without a check, so this test is what protects it.
    if (m_data)
        (void)StartRoutine(RowRoutine());
}

// Hides the list, fills it, waits one frame, arranges the grid and shows it again, so the player
// doesn't see rows in their old places.
Engine::Routine NewServiceLoginActivityPanel::RowRoutine() {
    UICommonMethod::SetActive(m_child.Get(), false);
    // This reference points into the activity's data and is used only before the wait; nothing
    // after co_await touches m_data.
    const auto& prizes = m_data->prize();
    GameHelpers::Constitute(m_prizes, static_cast<int>(prizes.size()), false);
    // Runs over the rows, not the prizes, because there can be more rows than prizes: with 7 rows
    // and 5 prizes, rows 5 and 6 are cleared by UnInit.
    for (std::size_t i = 0; i < m_prizes.size(); ++i)
        if (NewServiceLoginPrizeItem* row = m_prizes[i].Get()) {
            if (i < prizes.size())
                row->Init(m_data, prizes[i].get());
            else
                row->UnInit();
        }
    // The rows were just filled and switched on or off, and the grid is arranged a frame after
    // that.
    co_await Engine::NextFrame{};
    if (Engine::UI::Grid* grid = m_grid.Get())
        grid->Reposition();
    UICommonMethod::SetActive(m_child.Get(), true);
}

void NewServiceLoginActivityPanel::ReceivePrizeFail(std::int32_t prizeIndex) {
    for (const auto& ref : m_prizes)
        if (NewServiceLoginPrizeItem* row = ref.Get(); row && row->prizeIndex() == prizeIndex)
            row->ReceivePrizeFail();
}

// Redraws one row in place, without hiding or arranging the list. A hidden panel is skipped.
void NewServiceLoginActivityPanel::PrizeRefresh(std::int32_t prizeIndex) {
    if (!m_data || !sceneObject()->activeInHierarchy())
        return;
    const auto& prizes = m_data->prize();
    for (std::size_t i = 0; i < m_prizes.size(); ++i)
        if (NewServiceLoginPrizeItem* row = m_prizes[i].Get(); row && row->prizeIndex() == prizeIndex) {
            // Relies on RowRoutine having put prize i in row i: the row is found by its prize
            // index, but its new data is taken by position.
            if (i < prizes.size())
                row->Init(m_data, prizes[i].get());
            return;
        }
}
