/*
 * Turns an activity's config row into a list of prizes and tracks their states, the activity's
 * open or closed state and its red dot reminder. Construct parses the text cells, WillOpen fills
 * in the dates, and later state changes go through the RewardStateChange overloads. In the base
 * these set the state, sort the list, recompute the reminder and then raise the UI event, so a
 * listener reads the new order. The time card data keeps figures for up to two cards and computes
 * its reminder from those instead of from prizes.
 */
#include "activity/hub/RewardActivityDataBase.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "activity/hub/ActivityText.h"
#include "activity/hub/ZRedDotRewardActivityReminder.h"
#include "config/ActivityPrizeDefManager.h"
#include "config/tables/Activities.h"
#include "config/tables/GlobalTunables.h"
#include "config/tables/PaymentShops.h"
#include "core/DebugHelper.h"
#include "core/audio/AudioManager.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "ui/framework/UIEventManager.h"
#include "world/player/PlayerData.h"

// Entries are split by ";" and their fields by ",": the first two fields make the PropData, the
// third must be present but is not read, and an optional fourth limits the item to one sex. For
// sex 0, "101,5,0;102,1,0,1" adds only item 101. Items are appended to out, so calls can be
// chained.
void AppendPrizeItems(std::string_view cell, std::int32_t sex, std::vector<PropData>& out) {
    if (cell.empty())
        return;
    for (std::string_view entry : SplitText(cell, ";")) {
        const std::vector<std::string_view> parts = SplitText(entry, ",");
        if (parts.size() < 3)
            continue;
        if (parts.size() > 3) {
            const std::int32_t itemSex = ParseActivityInt(parts[3]);
            // A sex field of 2 fits every player.
            if (itemSex != sex && itemSex != 2)
                continue;
        }
        out.emplace_back(ParseActivityInt(parts[0]), ParseActivityInt(parts[1]), false);
    }
}

namespace {

constexpr int kLevelConditionText = 30048;

// Builds one line from an entry of the form "textId" or "textId,kind". The entry must not be
// empty, as its first field is read unchecked; the constructor below skips empty ones. With more
// than two fields the text is left unformatted.
std::string ConditionText(std::string_view entry, bool isCondition, const ActivityPrizeDef& row) {
    const std::vector<std::string_view> parts = SplitText(entry, ",");
    const std::int32_t languageId = ParseActivityInt(parts[0]);
    std::string text = GameHelpers::Language(languageId);
    if (parts.size() == 1) {
        // Matches the level text by id or by equal wording, and only for the first entry. The
        // level is filled in here, so the Format that follows finds that slot already used.
        if (isCondition &&
            (languageId == kLevelConditionText || text == GameHelpers::Language(kLevelConditionText)))
            text = Format("等级达到:{0}级",
                          GameHelpers::instance().GetTransmigrationLevel(row.m_condition, row.m_param1));
        text = Format(text, row.m_condition);
    } else if (parts.size() == 2) {
        switch (ParseActivityInt(parts[1])) {
            case 3:
                // Here m_param1 fills the first slot and m_condition the second.
                text = Format(text, row.m_param1, row.m_condition);
                break;
            case 2:
                // A condition of 90 is shown as 1.5.
                text = Format(text, static_cast<float>(row.m_condition) / 60.0f);
                break;
            case 1:
                // A condition of 25000 is shown as 2.5.
                text = Format(text, static_cast<float>(row.m_condition) / 10000.0f);
                break;
            default:
                text = Format(text, row.m_condition);
                break;
        }
    }
    return LineBreaks(std::move(text));
}

// Null means the career is unknown and out was not written, so the result must be tested before
// out is used.
const char* CareerItems(const ActivityPrizeDef& row, std::int32_t career, std::string_view& out) {
    switch (career) {
        case 1:
            out = row.m_zhanShiAwardItems.view();
            return "warrior";
        case 2:
            out = row.m_faShiAwardItems.view();
            return "mage";
        case 3:
            out = row.m_daoShiAwardItems.view();
            return "taoist";
        default:
            return nullptr;
    }
}

}  // namespace

PrizeData::PrizeData(std::int32_t id, std::int32_t prizeIndex) : m_prizeIndex(prizeIndex) {
    m_def = ActivityPrizeDefManagerInstance::instance().GetDataByID(id);
    // A prize with no config row still exists, but carries only its index; its getters for
    // condition and parameters then return 0.
    if (!m_def)
        return;
    m_id = m_def->m_id;
    bool first = true;
    for (std::string_view entry : SplitText(m_def->m_conditionDes.view(), ";")) {
        if (entry.empty())
            continue;
        std::string text = ConditionText(entry, first, *m_def);
        // The first non-empty entry becomes the condition and each later one overwrites m_des, so
        // "a;b;c" leaves a and c.
        if (first)
            m_conditionDes = std::move(text);
        else
            m_des = std::move(text);
        first = false;
    }
    const GamePlayerInfo& info = GameHelpers::playerData().m_info;
    std::string_view careerItems;
    // Career items go in ahead of the shared ones. Career and sex are read at construction, so a
    // prize built earlier does not follow a later change.
    if (CareerItems(*m_def, info.m_career, careerItems))
        AppendPrizeItems(careerItems, info.m_sex, m_props);
    AppendPrizeItems(m_def->m_awardItems.view(), info.m_sex, m_props);
}

std::int32_t PrizeData::condition() const {
    return m_def ? m_def->m_condition : 0;
}
std::int32_t PrizeData::param1() const {
    return m_def ? m_def->m_param1 : 0;
}
std::int32_t PrizeData::param2() const {
    return m_def ? m_def->m_param2 : 0;
}

void PrizeData::ResetProp() {
    // Replaces whatever was there with five blank entries.
    m_props.assign(5, PropData(0, 0, false));
}

ExchangePrizeData::ExchangePrizeData(std::int32_t id, std::int32_t prizeIndex) : PrizeData(id, prizeIndex) {
    // Unlike the base class, an exchange cannot do without its row, so whoever creates one must be
    // ready for the exception.
    if (!m_def)
        throw std::invalid_argument("exchange prize " + std::to_string(id) + " has no prize row");
    AppendPrizeItems(m_def->m_srcItems.view(), GameHelpers::playerData().m_info.m_sex, m_exchange);
    // number0 holds what the player has and number what the exchange asks for; isCanGet compares
    // the two.
    for (PropData& item : m_exchange)
        item.UpdateNumber0(GameHelpers::GetPileNumber(item.id()));
    m_count = m_def->m_totalLimit;
}

bool ExchangePrizeData::isCanGet() const {
    // An exchange with no listed cost counts as not available, not as free.
    if (m_exchange.empty())
        return false;
    for (const PropData& item : m_exchange)
        if (item.number0() < item.number())
            return false;
    return true;
}

// The number is a change, not a new total: 3 held and +2 gives 5. The loop runs on after a match
// because an item may be listed twice, and the result tells whether this exchange uses the item at
// all.
bool ExchangePrizeData::UpdateNumber(std::int32_t itemId, std::int32_t number) {
    bool used = false;
    for (PropData& item : m_exchange)
        if (item.id() == itemId) {
            item.UpdateNumber0(item.number0() + number);
            used = true;
        }
    return used;
}

// --- the reward base ---

void RewardActivityDataBase::Construct(const ActivityDef* def) {
    ActivityDataBase::Construct(def);
    if (!def)
        return;
    if (!m_activityTime.empty() && !def->m_times.empty()) {
        const std::vector<std::string_view> parts = SplitText(def->m_times.view(), ",;");
        // Any other number of fields leaves the text unfilled. WillOpen later replaces this text
        // with one built from the real start and end.
        if (parts.size() == 6)
            m_activityTime =
                Format(m_activityTime, parts[0], parts[1], parts[2], parts[3], parts[4], parts[5]);
    }
    BuildPrizes();
}

void RewardActivityDataBase::BuildPrizes() {
    // Clearing comes first, so an activity without rewards ends up with an empty list. Pointers
    // obtained from GetActivityPrizeData before a rebuild must not be kept.
    m_prize.clear();
    if (!m_def || m_def->m_reward.empty())
        return;
    std::int32_t index = 1;
    // Indexes start at 1 in cell order, so "501;502" gives prizes 1 and 2. A prize keeps its index
    // when the list is sorted, and one without a config row still takes up a number.
    for (std::string_view part : SplitText(m_def->m_reward.view(), ";"))
        m_prize.push_back(std::make_shared<PrizeData>(ParseActivityInt(part), index++));
}

void RewardActivityDataBase::WillOpen(std::int32_t startTime, std::int32_t endTime) {
    // Starts from the raw template again, because a text already filled with dates has no slots
    // left.
    m_activityTime = m_def ? GameHelpers::Language(m_def->m_time) : std::string();
    if (m_activityTime.empty())
        return;
    try {
        const GlobalVariableDef* global = GameHelpers::globalVariable();
        const std::int32_t zone = global ? global->m_timeZone : 0;
        if (zone < 0 || zone > 23)
            throw std::out_of_range("time zone hour " + std::to_string(zone));
        // The zone is used as the starting hour of 1 January 1970, which shifts all dates by that
        // much: with zone 8, a startTime of 57600 falls on 2 January at 00:00.
        const DateTime origin = DateTime::FromParts(1970, 1, 1, zone);
        const DateTime start = origin.AddSeconds(startTime);
        const DateTime end = origin.AddSeconds(endTime);
        m_activityTime = Format(m_activityTime, start.Year(), start.Month(), start.Day(), end.Year(),
                                end.Month(), end.Day());
    } catch (const std::exception& e) {
        // A bad zone or date is logged and goes no further, leaving the unfilled template in
        // place, so opening can carry on.
        DebugHelper::LogError(DebugTypeEnum::OtherLog, std::string("活动时间格式配置出错：") + e.what());
    }
}

void RewardActivityDataBase::Open() {
    m_isShow = true;
    state = eActivityStateType::Open;
    // Sent after the flags are set, so a handler finds the activity shown and open.
    UIEM::instance().OnEvent(UIEventEnum::ActivityRewardOpen, m_id);
}

void RewardActivityDataBase::Close() {
    for (const auto& prize : m_prize)
        prize->set_prizeState(eActivityPrizeStateType::Not);
    // The prizes are reset and sorted before the first event. That event goes out while state
    // still has its old value; only the second one follows the change to Close.
    Sort();
    reminder = false;
    TellRewardReminder(false);
    UIEM::instance().OnEvent(UIEventEnum::ActivityRewardStateChange, m_id);
    m_isShow = false;
    state = eActivityStateType::Close;
    UIEM::instance().OnEvent(UIEventEnum::ActivityRewardClose, m_id);
}

void RewardActivityDataBase::RewardStateChange(std::int32_t prizeIndex, eActivityPrizeStateType prizeState,
                                               bool isRefreshPanel) {
    // An unknown index gives null here, which the other overload ignores.
    RewardStateChange(GetActivityPrizeData(prizeIndex), prizeState, isRefreshPanel);
}

void RewardActivityDataBase::RewardStateChange(PrizeData* prize, eActivityPrizeStateType prizeState,
                                               bool isRefreshPanel) {
    if (!prize)
        return;
    if (prize->prizeState() == prizeState) {
        if (DebugHelper::m_debug)
            DebugHelper::Log(DebugTypeEnum::OtherLog,
                             Format("ChangeState: prizeIndex={0} org={1} des={2}", prize->prizeIndex(),
                                    static_cast<int>(prize->prizeState()), static_cast<int>(prizeState)));
        // Setting the same state again does no sorting and raises no event.
        return;
    }
    prize->set_prizeState(prizeState);
    Sort();
    RewardStateChange();
    if (isRefreshPanel)
        UIEM::instance().OnEvent(UIEventEnum::ActivityRewardStateChange, m_id);
}

void RewardActivityDataBase::RewardStateChange() {
    bool can = false;
    for (const auto& prize : m_prize)
        can = can || prize->prizeState() == eActivityPrizeStateType::Can;
    // A hidden activity counts as having nothing to claim. The reminder is told only when the
    // answer flips: taking one of two claimable prizes sends nothing.
    const bool now = can && isShow();
    if (now == reminder)
        return;
    reminder = now;
    TellRewardReminder(true);
}

void RewardActivityDataBase::TellRewardReminder(bool change) const {
    // Without a reminder node the message is dropped, though the reminder flag keeps its new
    // value.
    if (RedDot::ZRedDotRewardActivityReminder* node = RedDot::ZRedDotRewardActivityReminder::Get())
        node->OnActivityReminder(m_id, change);
}

PrizeData* RewardActivityDataBase::GetActivityPrizeData(std::int32_t prizeIndex) const {
    // Searches by index because sorting breaks the link between index and position. The list keeps
    // ownership of the result.
    for (const auto& prize : m_prize)
        if (prize->prizeIndex() == prizeIndex)
            return prize.get();
    return nullptr;
}

void RewardActivityDataBase::FreshRewardData() {
    // Prize states are lost with the old objects, and no event or reminder follows from here;
    // RefreshStateChange does that part.
    BuildPrizes();
}

void RewardActivityDataBase::RefreshStateChange() {
    // Serves states that were set directly on the prizes, and raises the event even if nothing
    // changed.
    Sort();
    RewardStateChange();
    UIEM::instance().OnEvent(UIEventEnum::ActivityRewardStateChange, m_id);
}

bool RewardActivityDataBase::Comparison(const PrizeData& a, const PrizeData& b) {
    // The order follows the numeric values of the state enum, so renumbering it would reorder the
    // rows. Ties go to the lower index, and equal prizes give false, as sorting requires.
    if (a.prizeState() != b.prizeState())
        return static_cast<int>(a.prizeState()) < static_cast<int>(b.prizeState());
    return a.prizeIndex() < b.prizeIndex();
}

// --- the usual and ranking bases ---

void RewardUsualActivityDataBase::Construct(const ActivityDef* def) {
    RewardActivityDataBase::Construct(def);
    // Set after the base Construct so this value stands; the ranking class overrides it again in
    // the same way.
    m_panelType = eActivityPanelType::RewardUsual;
}

void RewardUsualActivityDataBase::WillOpen(std::int32_t startTime, std::int32_t endTime) {
    RewardActivityDataBase::WillOpen(startTime, endTime);
    // The times are stored before Open, whose event may lead a panel to read them.
    m_startTime = startTime;
    m_endTime = endTime;
    Open();
}

void RewardUsualActivityDataBase::Sort() {
    std::stable_sort(m_prize.begin(), m_prize.end(),
                     [](const auto& a, const auto& b) { return Comparison(*a, *b); });
}

void RankingActivityDataBase::Construct(const ActivityDef* def) {
    RewardUsualActivityDataBase::Construct(def);
    m_panelType = eActivityPanelType::Ranking;
    m_isHaveCountdown = true;
}

// --- the time cards ---

void PointCardActivityDataBase::Construct(const ActivityDef* def) {
    RewardActivityDataBase::Construct(def);
    m_panelType = eActivityPanelType::PointCard;
    if (!def || def->m_args.empty())
        return;
    const std::vector<std::string_view> parts = SplitText(def->m_args.view(), ",;");
    const auto& pays = PayDefManagerInstance::instance();
    const std::int32_t first = ParseActivityInt(parts[0]);
    if (const PayDef* pay = pays.GetDataByID(first)) {
        m_gold = pay->m_realMoney;
        m_buyReward = pay->m_gameMoney;
        m_evedayReward = pay->m_extraAward;
    } else {
        DebugHelper::LogError(DebugTypeEnum::OtherLog,
                              Format("活动id={0} arg={1} art2={2}", m_id, def->m_args.view(), first));
    }
    // The second card is optional; without it the second set of figures keeps its defaults. It is
    // looked up even if the first id was unknown.
    if (parts.size() > 1) {
        if (const PayDef* pay = pays.GetDataByID(ParseActivityInt(parts[1]))) {
            m_gold2 = pay->m_realMoney;
            m_buyReward2 = pay->m_gameMoney;
            m_evedayReward2 = pay->m_extraAward;
        } else {
            DebugHelper::LogError(DebugTypeEnum::OtherLog,
                                  Format("活动id={0} arg={1}", m_id, def->m_args.view()));
        }
    }
}

void PointCardActivityDataBase::SetInfo(std::int32_t type, std::int32_t surplusDays) {
    // Type 3 counts as bought even with 0 days left; other types need at least one day.
    const bool bought = surplusDays > 0 || type == 3;
    if (type == m_cardType) {
        m_surplusDays = surplusDays;
        m_isBuy = bought;
    } else if (type == m_cardType2) {
        m_surplusDays2 = surplusDays;
        m_isBuy2 = bought;
    }
    ReminderCheck();
}

void PointCardActivityDataBase::SetReceiveState(std::int32_t type, bool isCanReceive) {
    // A type that matches neither card changes nothing, and the reminder check still runs.
    bool* received = type == m_cardType ? &m_isReceive : type == m_cardType2 ? &m_isReceive2 : nullptr;
    if (received) {
        if (*received && !isCanReceive)
            AudioPlayHelper::PlaySFX(4022);
        *received = !isCanReceive;
    }
    ReminderCheck();
}

void PointCardActivityDataBase::ReminderCheck() {
    bool now = false;
    // One untaken card is enough. If the first is bought and already taken, the second decides; if
    // neither is bought, the reminder goes off.
    if (m_isBuy && !m_isReceive)
        now = true;
    else if (m_isBuy2)
        now = !m_isReceive2;
    if (now == reminder)
        return;
    reminder = now;
    TellRewardReminder(true);
}

void OtherActivityDataBase::RewardStateChange(std::int32_t prizeIndex, eActivityPrizeStateType prizeState,
                                              bool) {
    PrizeData* prize = GetActivityPrizeData(prizeIndex);
    if (!prize || prize->prizeState() == prizeState)
        return;
    // Sets the state and updates the reminder without sorting or raising the state change event;
    // the refresh argument is ignored.
    prize->set_prizeState(prizeState);
    RewardStateChange();
}
