/*
 * Draws a ranking activity as a column of prize rows under a countdown, with each row's button
 * dressed by its prize state. Init alternates between two paths: one call sends a request for the
 * rank holders and returns with the rows untouched, the next fills the rows from the data already
 * held. Rows are also refilled through RefreshPrizes when the activity's state changes. They are
 * reused by position, so a row has to undo whatever its last prize left behind.
 */
#include "activity/hub/RankingActivityPanel.h"

#include "activity/hub/ActivityPanelParts.h"
#include "activity/hub/ActivityText.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "helpers/UICommonMethod.h"
#include "net/MapServer.h"
#include "platform/ClassRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "protocol/block_28xxx.pb.h"
#include "ui/widgets/SpriteArray.h"

using UICommon::UICommonMethod;

const Engine::ClassInfo<RankingActivityPanel> RankingActivityPanel::s_class =
    Engine::ClassInfo<RankingActivityPanel>("RankingActivityPanel").Base<ActivityPanelBase>();
const Engine::ClassInfo<RankingPrizeItem> RankingPrizeItem::s_class =
    Engine::ClassInfo<RankingPrizeItem>("RankingPrizeItem");

namespace {
// These are language table ids, looked up through GameHelpers::Language; the kHolder text is a
// template that takes the holder's name.
constexpr int kNotOpen = 900201;
constexpr int kCountdownTitle = 730004;
constexpr int kClaim = 730009;
constexpr int kNotReached = 730010;
constexpr int kNoHolder = 901916;
constexpr int kHolder = 901910;
}  // namespace

// --- the row ---

std::string RankingPrizeItem::HolderText(std::int32_t prizeIndex, const std::string& holder) {
    // An empty first rank says so too, not a blank line where its holder's name goes.
    if (holder.empty())
        return GameHelpers::Language(kNoHolder);
    if (prizeIndex == 1)
        return holder;
    // LineBreaks runs over the finished text, holder included, while rank 1 skips both the
    // template and this pass.
    return LineBreaks(Format(GameHelpers::Language(kHolder), holder));
}

void RankingPrizeItem::OnCreate() {
    // The finder writes through these member addresses, and the click callback captures this, so
    // it must not be called after the row is gone.
    ActivityPanelParts::FindPrizeRowParts(this,
                                          {.icon = &m_icon,
                                           .condition = &m_condition,
                                           .buttonSprite = &m_buttonSprite,
                                           .buttonLabel = &m_prize,
                                           .taken = &m_yetReceive,
                                           .array = &m_array,
                                           .rewards = &m_prop},
                                          [this] { ButtonOnClick(); });
    m_des = ActivityPanelParts::Part<Engine::UI::Label>(this, "Des");
}

void RankingPrizeItem::Init(ActivityDataBase* activityData, PrizeData* data) {
    PrizeItem::Init(activityData, data);
    // Without prize data the row keeps its former texts and sprites, yet is still switched on at
    // the end.
    if (m_data) {
        UICommonMethod::SetLabel(m_condition.Get(), m_data->conditionDes());
        UICommonMethod::SetLabel(m_des.Get(), HolderText(m_data->prizeIndex(), m_data->des()));
        ActivityPanelParts::FillIcons(m_prop, m_data->props(), m_grid.Get());
        Engine::UI::Button* button = m_button.Get();
        switch (m_data->prizeState()) {
            case eActivityPrizeStateType::Can:
                ActivityPanelParts::SetSprite(m_icon.Get(), m_array.Get(),
                                              UIRewardActivitySprite::PrizeReachIcon);
                // A reused row may have had its button hidden by the Yet case, so both states that
                // show a button switch it on again.
                if (button)
                    button->sceneObject()->set_active(true);
                ActivityPanelParts::SetButtonFace(m_array.Get(), button, m_buttonSprite.Get(),
                                                  UIRewardActivitySprite::PrizeReachButton);
                UICommonMethod::SetLabel(m_prize.Get(), GameHelpers::Language(kClaim));
                // Pairs with Disabled in the Not case: each of the two sets the button's condition
                // anew instead of relying on what the row showed before.
                Normal();
                UICommonMethod::SetActive(m_yetReceive.Get(), false);
                break;
            case eActivityPrizeStateType::Yet:
                ActivityPanelParts::SetSprite(m_icon.Get(), m_array.Get(),
                                              UIRewardActivitySprite::PrizeReachIcon);
                // A taken prize hides the button and shows the taken mark, so the button's face
                // and label need no update here.
                if (button)
                    button->sceneObject()->set_active(false);
                UICommonMethod::SetActive(m_yetReceive.Get(), true);
                break;
            case eActivityPrizeStateType::Not:
                ActivityPanelParts::SetSprite(m_icon.Get(), m_array.Get(),
                                              UIRewardActivitySprite::PrizeNotReachedIcon);
                if (button)
                    button->sceneObject()->set_active(true);
                ActivityPanelParts::SetButtonFace(m_array.Get(), button, m_buttonSprite.Get(),
                                                  UIRewardActivitySprite::PrizeNotReachedButton);
                UICommonMethod::SetLabel(m_prize.Get(), GameHelpers::Language(kNotReached));
                Disabled();
                UICommonMethod::SetActive(m_yetReceive.Get(), false);
                break;
        }
    }
    sceneObject()->set_active(true);
}

// --- the panel ---

void RankingActivityPanel::OnCreate() {
    // FindPanelParts fills the named members, and what it returns is handed on to CollectRows to
    // gather the rows into m_prizes.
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

void RankingActivityPanel::OnStart() {
    ActivityPanelBase::OnStart();
    UICommonMethod::SetLabel(m_noOpent.Get(), GameHelpers::Language(kNotOpen));
    UICommonMethod::SetLabel(m_countdownTitle.Get(), GameHelpers::Language(kCountdownTitle));
    // Sets the time right behind its title: a title at x = -200 that is 120 wide puts the content
    // at x = -80, with the title's own y and z. The title's text is set first, because the width
    // is read afterwards. Local positions only line up if both labels share a parent.
    if (Engine::UI::Label* title = m_countdownTitle.Get())
        if (Engine::UI::Label* content = m_countdownContent.Get()) {
            Engine::Vector3 at = title->transform()->localPosition();
            at.x += static_cast<float>(title->width());
            content->transform()->set_localPosition(at);
        }
}

std::int32_t RankingActivityPanel::activityId() const {
    return m_data ? m_data->m_id : 0;
}

std::string RankingActivityPanel::countdown() const {
    // Worked out afresh from the end time on each call; empty while no ranking activity is bound.
    return m_data ? ActivityPanelParts::Countdown(m_data->endTime()) : std::string();
}

void RankingActivityPanel::OnUpdate() {
    // The time text is rewritten on every update, but only while the activity is open.
    if (m_data && m_data->state == eActivityStateType::Open)
        UICommonMethod::SetLabel(m_countdownContent.Get(), countdown());
}

void RankingActivityPanel::Init(ActivityDataBase* data) {
    ActivityPanelBase::Init(data);
    // The cast gives null for any other kind of activity; the panel then reports id 0 and draws
    // nothing more.
    m_data = dynamic_cast<RankingActivityDataBase*>(data);
    if (!m_data)
        return;
    UICommonMethod::SetLabel(m_activityTimeContent.Get(), m_data->activityTime());
    UICommonMethod::SetLabel(m_activityExplainContent.Get(), m_data->content());
    UICommonMethod::SetActive(m_countdownObj.Get(), m_data->isHaveCountdown());
    const bool open = m_data->state == eActivityStateType::Open;
    // Only Open and Close touch these three; in another state they stay as they were.
    if (open || m_data->state == eActivityStateType::Close) {
        UICommonMethod::SetActive(m_noOpent.Get(), !open);
        UICommonMethod::SetActive(m_countdownTitle.Get(), open);
        UICommonMethod::SetActive(m_countdownContent.Get(), open);
    }
    // Every other showing asks the server for the rank holders; the reply's state change redraws.
    m_data->set_update(!m_data->update());
    if (m_data->update()) {
        ProtoNetWorkMessage::c2gs_rank_reward_info request;
        request.set_id(m_data->m_id);
        MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_rank_reward_info);
        // Leaves before the rows and the scroll position are touched; StateChange fills the rows
        // later.
        return;
    }
    RefreshPrizes();
    // Scrolling back to the start belongs to this path alone, so a refresh through StateChange
    // does not move the list.
    if (Engine::UI::ScrollView* view = m_panel.Get())
        view->ResetPosition();
}

void RankingActivityPanel::Open() {
    // Hands the bound data back to Init to redraw for the new state, which also flips the request
    // flag once more; Close does the same.
    Init(m_data);
}

void RankingActivityPanel::Close() {
    Init(m_data);
}

void RankingActivityPanel::RefreshPrizes() {
    if (!m_data)
        return;
    const auto& prizes = m_data->prize();
    GameHelpers::Constitute(m_prizes, static_cast<int>(prizes.size()), false);
    // Walks the rows, not the prizes, since there may be more rows: with 5 rows and 3 prizes, rows
    // 0 to 2 are filled and rows 3 and 4 are cleared.
    for (std::size_t i = 0; i < m_prizes.size(); ++i)
        if (RankingPrizeItem* row = m_prizes[i].Get()) {
            if (i < prizes.size())
                row->Init(m_data, prizes[i].get());
            else
                row->UnInit();
        }
    (void)StartRoutine(RepositionNextFrame());
}

Engine::Routine RankingActivityPanel::RepositionNextFrame() {
    co_await Engine::NextFrame{};
    // The grid is looked up after the wait, as it may have gone during that frame.
    if (Engine::UI::Grid* grid = m_grid.Get())
        grid->Reposition();
}

void RankingActivityPanel::ReceivePrizeFail(std::int32_t prizeIndex) {
    for (const auto& ref : m_prizes)
        if (RankingPrizeItem* row = ref.Get(); row && row->prizeIndex() == prizeIndex)
            row->ReceivePrizeFail();
}

void RankingActivityPanel::PrizeRefresh(std::int32_t prizeIndex) {
    // A panel that is not visible is left alone.
    if (!m_data || !sceneObject()->activeInHierarchy())
        return;
    const auto& prizes = m_data->prize();
    for (std::size_t i = 0; i < m_prizes.size(); ++i)
        if (RankingPrizeItem* row = m_prizes[i].Get(); row && row->prizeIndex() == prizeIndex) {
            if (i < prizes.size())
                row->Init(m_data, prizes[i].get());
            // Stops at the first row with this index, whereas ReceivePrizeFail tells every
            // matching row.
            return;
        }
}
