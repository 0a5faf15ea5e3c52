/*
 * Fills the ranking page and its prize rows. An event hands over the activity, InitData keeps a
 * copy, and FreshData loads the player's progress, publishes both to QuDaoCPMgr, sorts the prizes
 * by rank and fills the rows. A new ranking reply runs FreshData again. The rows read the holders,
 * the activity name and the claim state from the manager, so the manager has to be set before they
 * are filled.
 */
#include "activity/operate/QuDaoChongPaiPanel.h"

#include <algorithm>

#include "activity/hub/ActivityPanelParts.h"
#include "activity/operate/OperatePageRules.h"
#include "core/GameGlobalData.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "items/model/Prop.h"
#include "login/ServerDataManager.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Markup.h"
#include "ui/framework/UIEventManager.h"
#include "world/player/PlayerData.h"

// Members are registered under text names, odd spellings included; renaming a C++ member does not
// change its string.
const Engine::ClassInfo<QuDaoChongPaiPanel> QuDaoChongPaiPanel::s_class =
    Engine::ClassInfo<QuDaoChongPaiPanel>("QuDaoChongPaiPanel")
        .Field("m_title", &QuDaoChongPaiPanel::m_title)
        .Field("m_alltime", &QuDaoChongPaiPanel::m_alltime)
        .Field("m_des", &QuDaoChongPaiPanel::m_des)
        .Field("m_grid", &QuDaoChongPaiPanel::m_grid)
        .Field("m_desObj", &QuDaoChongPaiPanel::m_desObj)
        .Field("m_curRank", &QuDaoChongPaiPanel::m_curRank)
        .Field("m_curMoney", &QuDaoChongPaiPanel::m_curMoney)
        .Method("OnClickReCharge", &QuDaoChongPaiPanel::OnClickReCharge)
        .Method("OnClickDesBtn", &QuDaoChongPaiPanel::OnClickDesBtn)
        .Method("OnCLickDesCloseBtn", &QuDaoChongPaiPanel::OnCLickDesCloseBtn);
const Engine::ClassInfo<QuDaoCPItem> QuDaoCPItem::s_class =
    Engine::ClassInfo<QuDaoCPItem>("QuDaoCPItem")
        .Field("m_title", &QuDaoCPItem::m_title)
        .Field("m_owenerName", &QuDaoCPItem::m_owenerName)
        .Field("m_cost", &QuDaoCPItem::m_cost)
        .Field("m_grid", &QuDaoCPItem::m_grid)
        .Field("m_gainObj", &QuDaoCPItem::m_gainObj)
        .Field("m_doneObj", &QuDaoCPItem::m_doneObj)
        .Field("m_noObj", &QuDaoCPItem::m_noObj)
        .Method("OnClickGainBtn", &QuDaoCPItem::OnClickGainBtn);

namespace {

using ActivityPanelParts::SetActive;
using ActivityPanelParts::SetText;

constexpr int kMoney = 1013284;
constexpr int kCost = 884810;
constexpr int kVacant = 303902012;
constexpr int kRankPrefix = 1011548;
constexpr int kTitle = 884809;
constexpr int kOwnRank = 1013220;
constexpr int kNotRanked = 100501009;

}  // namespace

void QuDaoChongPaiPanel::OnCreate() {
    if (Engine::UI::Grid* grid = m_grid.Get())
        ActivityPanelParts::CollectRows(grid->transform(), m_list);
    UIEventManager& ui = UIEM::instance();
    ui.AddEvent<const ProtoNetWorkMessage::operate_activity*>(
        UIEventEnum::QuDaoRankInit, this, &s_class,
        [this](const ProtoNetWorkMessage::operate_activity* act) { InitData(act); });
    ui.AddEvent(UIEventEnum::QuDaoFresh, this, &QuDaoChongPaiPanel::FreshData);
}

// Takes back both subscriptions with the same keys OnCreate used; a handler left behind would call
// into a destroyed page.
void QuDaoChongPaiPanel::OnDestroy() {
    UIEventManager& ui = UIEM::instance();
    ui.RemoveEvent<const ProtoNetWorkMessage::operate_activity*>(UIEventEnum::QuDaoRankInit, this, &s_class);
    ui.RemoveEvent(UIEventEnum::QuDaoFresh, this, &QuDaoChongPaiPanel::FreshData);
}

void QuDaoChongPaiPanel::InitData(const ProtoNetWorkMessage::operate_activity* act) {
    if (!act)
        return;
    // Copied, because FreshData runs again on later events, when the sender's pointer may no
    // longer be valid.
    _act = *act;
    m_hasAct = true;
    // The ending notice only on the receive day itself, not on that day of every month.
    SetText(m_alltime, QuDaoCPMgr::TimeText(_act));
    SetText(m_des, _act.desc1());
    SetText(m_title, _act.name());
    FreshData();
}

void QuDaoChongPaiPanel::FreshData() {
    // A ranking reply can arrive before any activity was handed over; there is nothing to fill
    // yet.
    if (!m_hasAct)
        return;
    QuDaoCPMgr& mgr = QuDaoCPMgr::instance();
    _activity_data = OperatePageRules::ProgressRecord(_act);
    // The rows read these manager fields in their own InitData, so they are set before the loop
    // below.
    mgr._activity_data = _activity_data;
    mgr._act = _act;
    SetText(m_curMoney, std::to_string(_activity_data.value1()));
    mgr.m_canGain = QuDaoCPMgr::ReceiveBegun(_act);
    m_prizeList.assign(_act.prizes().begin(), _act.prizes().end());
    // For rank prizes from_value is the rank, so rank 1 comes first; prizes of equal rank keep
    // their incoming order.
    std::stable_sort(m_prizeList.begin(), m_prizeList.end(),
                     [](const auto& a, const auto& b) { return a.from_value() < b.from_value(); });
    if (!m_list.empty())
        GameHelpers::Constitute(m_list, static_cast<int>(m_prizeList.size()), false);
    // Rows beyond the prize count are hidden, so those of a longer earlier list do not stay on
    // screen.
    for (std::size_t i = 0; i < m_list.size(); ++i)
        if (QuDaoCPItem* row = m_list[i].Get()) {
            if (i < m_prizeList.size())
                row->InitData(m_prizeList[i]);
            else
                row->sceneObject()->set_active(false);
        }
    if (Engine::UI::Grid* grid = m_grid.Get())
        grid->Reposition();
    const std::int32_t rank = _activity_data.value2();
    // Ranks 1 to 10 are spelled out; 0 and anything from 11 up read as not ranked.
    SetText(m_curRank, rank != 0 && rank < 11
                           ? Format(GameHelpers::Language(kOwnRank), GameHelpers::GetNumChinese(rank))
                           : GameHelpers::Language(kNotRanked));
}

void QuDaoChongPaiPanel::OnClickReCharge() {
    OperatePageRules::RechargeShortcut();
}

void QuDaoChongPaiPanel::OnClickDesBtn() {
    SetActive(m_desObj, true);
}

void QuDaoChongPaiPanel::OnCLickDesCloseBtn() {
    SetActive(m_desObj, false);
}

const char* QuDaoCPItem::RankColour(std::int32_t rank) {
    if (rank == 1)
        return m_col[0];
    if (rank == 2)
        return m_col[1];
    return m_col[2];
}

void QuDaoCPItem::OnCreate() {
    if (Engine::UI::Grid* grid = m_grid.Get())
        ActivityPanelParts::CollectIcons(grid->sceneObject(), m_awardList);
    if (Engine::SceneObject* gain = m_gainObj.Get())
        if (auto* button = gain->GetComponent<Engine::UI::Button>())
            button->AddOnClick([this] { OnClickGainBtn(); });
}

// Relies on the manager's activity, progress, claim flag and ranking reply. The row ends in one of
// three ways: a vacant rank, the player's own prize with a claim or done mark, or the holder's
// name and server.
void QuDaoCPItem::InitData(const ProtoNetWorkMessage::operate_activity_prize& prize) {
    const std::string c = RankColour(prize.from_value());
    sceneObject()->set_active(true);
    m_prizedata = prize;
    // Works from the inside out: the sum becomes a money text, the rank's colour wraps it, and the
    // cost sentence takes the result. For rank 2 the wrapped part is "[ffdc19]", the money text
    // and "[-]".
    SetText(m_cost, Format(GameHelpers::Language(kCost),
                           Format(c, Format(GameHelpers::Language(kMoney), prize.to_value()))));
    std::vector<PropData> props;
    for (const auto& item : OperatePageRules::FilterAwards(prize))
        props.emplace_back(item.item_id(), item.item_num(), item.item_bind() == 1);
    ActivityPanelParts::FillIcons(m_awardList, props, m_grid.Get());
    // Rows are filled again on each refresh, so the marks and owner name of the last fill are
    // cleared before a case is chosen.
    SetActive(m_gainObj, false);
    SetActive(m_doneObj, false);
    SetActive(m_noObj, false);
    SetText(m_owenerName, {});
    const QuDaoCPMgr& mgr = QuDaoCPMgr::instance();
    const auto* holder = mgr.GetQuDaoCPRankDataInfo(prize.from_value());
    const std::string numeral = GameHelpers::GetNumChinese(prize.from_value());
    if (!holder) {
        _rankData.Clear();
        const std::string vacant = Format(c, GameHelpers::Language(kVacant));
        SetText(m_owenerName, vacant);
        // A rank no one holds is still worded as a rank: "第三名", not "三名".
        rankstr = Format(c, GameHelpers::Language(kRankPrefix) + numeral);
        heroStr = vacant;
        serverStr.clear();
    } else {
        _rankData = *holder;
        const std::int64_t self = GameGlobalData::instance().playerData().m_info.m_ID;
        // The name is another player's: no mark-up of theirs reaches the label.
        const std::string name = Format(c, Engine::UI::EscapeMarkup(holder->name()));
        rankstr = Format(c, GameHelpers::Language(kRankPrefix) + numeral);
        heroStr = name;
        // The claim case needs the player's own rank, a begun claim time, a progress record and
        // enough recharged. Short of one of these, the player's own row shows name and server like
        // another player's.
        if (holder->player_id() == self && mgr.m_canGain && mgr._activity_data &&
            mgr._activity_data->value1() >= prize.to_value()) {
            // The owner label stays empty in both cases, and one of the two marks is shown.
            SetActive(mgr.CheckeIsGain(prize.prize_id()) ? m_doneObj : m_gainObj, true);
        } else {
            serverStr =
                Format(c, "(" + ServerDataManager::instance().getServerNameById(holder->server_id()) + ")");
            SetText(m_owenerName, name + "\n" + serverStr);
        }
    }
    // Built last, since rankstr and heroStr are set in the branches above.
    SetText(m_title,
            mgr._act.name() + Format(GameHelpers::Language(kTitle), rankstr, heroStr, std::string()));
}

void QuDaoCPItem::OnClickGainBtn() {
    // The count of this claim carries the rank.
    QuDaoCPMgr::instance().ClaimRankPrize(m_prizedata);
}
