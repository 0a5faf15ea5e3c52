/*
 * Draws the exchange activity: a panel with its time, explanation and state, and a list of prize
 * rows that show costs, rewards and the times exchanged. Init stores the activity data and starts
 * a routine that fills one row per frame, which spreads the cost of a long list. Opening, closing
 * and a successful claim run the whole Init again, a state change restarts just the rows, and
 * PrizeRefresh redraws a single row in place. m_data is shared by all these paths and is null
 * until an ExchangeActivityData has been given, so they test it before use.
 */
#include "activity/hub/ExchangeActivityPanel.h"

#include "activity/hub/ActivityPanelParts.h"
#include "activity/hub/RewardActivityTypes.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "helpers/UICommonMethod.h"
#include "items/model/Prop.h"
#include "platform/ClassRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "ui/widgets/SpriteArray.h"

using UICommon::UICommonMethod;

const Engine::ClassInfo<ExchangeActivityPanel> ExchangeActivityPanel::s_class =
    Engine::ClassInfo<ExchangeActivityPanel>("ExchangeActivityPanel").Base<ActivityPanelBase>();
const Engine::ClassInfo<ExchangePrizeItem> ExchangePrizeItem::s_class =
    Engine::ClassInfo<ExchangePrizeItem>("ExchangePrizeItem");

namespace {
constexpr int kNotOpen = 900201;
constexpr int kCountdownTitle = 730004;
constexpr int kExchange = 901313;
constexpr int kNotReached = 730010;
}  // namespace

// --- the row ---

void ExchangePrizeItem::OnCreate() {
    // Parts are looked up by child name, so "Count" and "Costs" below must match the names in the
    // row's layout.
    ActivityPanelParts::FindPrizeRowParts(this,
                                          {.buttonSprite = &m_buttonSprite,
                                           .buttonLabel = &m_buttonText,
                                           .taken = &m_yetReceive,
                                           .array = &m_array,
                                           .rewards = &m_prop},
                                          [this] { ButtonOnClick(); });
    m_label = ActivityPanelParts::Part<Engine::UI::Label>(this, "Count");
    m_costGrid = ActivityPanelParts::Part<Engine::UI::Grid>(this, "Costs");
    ActivityPanelParts::CollectIcons(ActivityPanelParts::Object(this, "Costs").Get(), m_exchangeProp);
}

// Colours are inline label tags. 3 held of 5 needed gives a white 3 and a red 5; 5 of 5 gives both
// numbers in green, since equality counts as enough.
std::string ExchangePrizeItem::CostText(std::int32_t held, std::int32_t needed) {
    return Format(held < needed ? "[ffffff]{0}[-]/[ff0000]{1}[-]" : "[00ff00]{0}[-]/[00ff00]{1}[-]", held,
                  needed);
}

// 2 of 5 gives a white "2/5"; 0 of 5 gives a red "0/5".
std::string ExchangePrizeItem::CounterText(std::int32_t current, std::int32_t count) {
    return current != 0 ? Format("[ffffff]{0}/{1}[-]", current, count)
                        : Format("[ff0000]{0}/{1}[-]", 0, count);
}

// Redraws the row fully from the prize data. Rows are reused for different prizes and states, so
// every state below sets both the button's visibility and the taken mark, and nothing remains from
// an earlier draw.
void ExchangePrizeItem::Init(ActivityDataBase* activityData, PrizeData* data) {
    PrizeItem::Init(activityData, data);
    if (m_data) {
        const auto& costs = m_data->exchange();
        ActivityPanelParts::FillIcons(m_exchangeProp, costs, m_costGrid.Get());
        // Bounded by both lists: with three costs and two icons, the third cost gets no count
        // text. It runs after FillIcons so that the held/needed text is the last number set on the
        // icon.
        for (std::size_t i = 0; i < costs.size() && i < m_exchangeProp.size(); ++i)
            if (Prop* icon = m_exchangeProp[i].Get())
                icon->SetNumber(CostText(costs[i].number0(), costs[i].number()));
        ActivityPanelParts::FillIcons(m_prop, m_data->props(), m_grid.Get());
        Engine::UI::Button* button = m_button.Get();
        switch (m_data->prizeState()) {
            case eActivityPrizeStateType::Can:
                if (button)
                    button->sceneObject()->set_active(true);
                ActivityPanelParts::SetButtonFace(m_array.Get(), button, m_buttonSprite.Get(),
                                                  UIRewardActivitySprite::PrizeReachButton);
                UICommonMethod::SetLabel(m_buttonText.Get(), GameHelpers::Language(kExchange));
                Normal();
                UICommonMethod::SetActive(m_yetReceive.Get(), false);
                break;
            // The button is hidden here, so its face and text are left as they are until another
            // state sets them.
            case eActivityPrizeStateType::Yet:
                if (button)
                    button->sceneObject()->set_active(false);
                UICommonMethod::SetActive(m_yetReceive.Get(), true);
                break;
            // The button stays visible but disabled, with the text for a prize not yet reached.
            case eActivityPrizeStateType::Not:
                if (button)
                    button->sceneObject()->set_active(true);
                ActivityPanelParts::SetButtonFace(m_array.Get(), button, m_buttonSprite.Get(),
                                                  UIRewardActivitySprite::PrizeNotReachedButton);
                UICommonMethod::SetLabel(m_buttonText.Get(), GameHelpers::Language(kNotReached));
                Disabled();
                UICommonMethod::SetActive(m_yetReceive.Get(), false);
                break;
        }
        UICommonMethod::SetLabel(m_label.Get(), CounterText(m_data->current(), m_data->count()));
    }
    // The row may have been hidden while it was spare, so it is shown again here.
    sceneObject()->set_active(true);
}

// --- the panel ---

void ExchangeActivityPanel::OnCreate() {
    ActivityPanelParts::CollectRows(
        ActivityPanelParts::FindPanelParts(this, {.notOpen = &m_noOpent,
                                                  .countdownTitle = &m_countdownTitle,
                                                  .countdownTime = &m_countdownContent,
                                                  .prizes = &m_child,
                                                  .prizeView = &m_panel,
                                                  .grid = &m_grid}),
        m_prizes);
}

// These two texts do not depend on the activity, so setting them once is enough.
void ExchangeActivityPanel::OnStart() {
    ActivityPanelBase::OnStart();
    UICommonMethod::SetLabel(m_noOpent.Get(), GameHelpers::Language(kNotOpen));
    UICommonMethod::SetLabel(m_countdownTitle.Get(), GameHelpers::Language(kCountdownTitle));
}

std::int32_t ExchangeActivityPanel::activityId() const {
    return m_data ? m_data->m_id : 0;
}

std::string ExchangeActivityPanel::countdown() const {
    return m_data ? ActivityPanelParts::Countdown(m_data->endTime()) : std::string();
}

// Rewrites the remaining time every frame, but only while the activity is open.
void ExchangeActivityPanel::OnUpdate() {
    if (m_data && m_data->state == eActivityStateType::Open)
        UICommonMethod::SetLabel(m_countdownContent.Get(), countdown());
}

void ExchangeActivityPanel::Init(ActivityDataBase* data) {
    ActivityPanelBase::Init(data);
    // Data of another kind gives null. The method then ends before the labels are touched, and a
    // row routine still running stops at its next check of m_data.
    m_data = dynamic_cast<ExchangeActivityData*>(data);
    if (!m_data)
        return;
    UICommonMethod::SetLabel(m_activityTimeContent.Get(), m_data->activityTime());
    UICommonMethod::SetLabel(m_activityExplainContent.Get(), m_data->content());
    // A state other than Close or Open leaves the notice as it was.
    if (m_data->state == eActivityStateType::Close)
        UICommonMethod::SetActive(m_noOpent.Get(), true);
    else if (m_data->state == eActivityStateType::Open)
        UICommonMethod::SetActive(m_noOpent.Get(), false);
    UICommonMethod::SetActive(m_countdownTitle.Get(), false);
    UICommonMethod::SetActive(m_countdownContent.Get(), false);
    RefreshRows();
}

// Open and Close do the same work, since Init reads the state from the data and sets the notice by
// it.
void ExchangeActivityPanel::Open() {
    Init(m_data);
}

void ExchangeActivityPanel::Close() {
    Init(m_data);
}

void ExchangeActivityPanel::RefreshRows() {
    if (!m_data)
        return;
    // Without the stop, two routines would fill the same rows in turn, the older one perhaps after
    // the newer had finished.
    if (m_rows.running())
        StopRoutine(m_rows);
    m_rows = StartRoutine(RowRoutine());
}

// Hides the list, fills it over several frames and shows it when complete, so half-filled rows are
// not seen. m_data must be set at the start; RefreshRows sees to that.
Engine::Routine ExchangeActivityPanel::RowRoutine() {
    UICommonMethod::SetActive(m_child.Get(), false);
    GameHelpers::Constitute(m_prizes, static_cast<int>(m_data->prize().size()), false);
    for (std::size_t i = 0; i < m_prizes.size(); ++i) {
        co_await Engine::NextFrame{};
        // Init may have replaced or cleared m_data during the wait. That is why it is tested again
        // and the prize list is fetched anew on every pass, not held across the co_await.
        if (!m_data)
            co_return;
        const auto& prizes = m_data->prize();
        if (ExchangePrizeItem* row = m_prizes[i].Get()) {
            // With eight rows and five prizes, rows 0 to 4 are filled and rows 5 to 7 are
            // released.
            if (i < prizes.size())
                row->Init(m_data, prizes[i].get());
            else
                row->UnInit();
        }
    }
    // Laid out after the last row is settled, because which rows are in use is known only then.
    if (Engine::UI::Grid* grid = m_grid.Get())
        grid->Reposition();
    UICommonMethod::SetActive(m_child.Get(), true);
    if (Engine::UI::ScrollView* view = m_panel.Get())
        view->ResetPosition();
}

void ExchangeActivityPanel::ReceivePrizeSuccess(std::int32_t) {
    Init(m_data);
}

// The list itself has not changed, so just the row with that prize index is told.
void ExchangeActivityPanel::ReceivePrizeFail(std::int32_t prizeIndex) {
    for (const auto& ref : m_prizes)
        if (ExchangePrizeItem* row = ref.Get(); row && row->prizeIndex() == prizeIndex)
            row->ReceivePrizeFail();
}

void ExchangeActivityPanel::PrizeRefresh(std::int32_t prizeIndex) {
    // A hidden panel is skipped; Open draws everything again from the data.
    if (!m_data || !sceneObject()->activeInHierarchy())
        return;
    const auto& prizes = m_data->prize();
    for (std::size_t i = 0; i < m_prizes.size(); ++i)
        if (ExchangePrizeItem* row = m_prizes[i].Get(); row && row->prizeIndex() == prizeIndex) {
            // Row i shows prize i, the same pairing as in RowRoutine, and the list may have become
            // shorter than the rows.
            if (i < prizes.size())
                row->Init(m_data, prizes[i].get());
            return;
        }
}
