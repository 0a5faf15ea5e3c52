/*
 * Sets up the daily activity types and keeps their flags and figures in step with opening and
 * closing. Type numbers are tied to classes first; Construct then fixes things like panel and
 * countdown, and KungFu also loads its rates and limits from the global table. The WillOpen, Open
 * and Close overrides run the base step before their own work. Road, ShenLianShenWangDian and
 * SamsaraMJ types work out their reminder flag from the state that step leaves, and the roads,
 * ShenLianShenWangDian and SamsaraMJOne also send it to the UI as events.
 */
#include "activity/hub/DailyActivityTypes.h"

#include <stdexcept>

#include "activity/hub/ActivityHooks.h"
#include "activity/hub/ActivityText.h"
#include "config/tables/GlobalTunables.h"
#include "helpers/GameHelpers.h"
#include "ui/framework/UIEventManager.h"
#include "ui/reddot/ZRedDotMgr.h"

ORRIN_ACTIVITY_CLASS(3, HeavenChestActivityData);
ORRIN_ACTIVITY_CLASS(8, FeastActivityData);
ORRIN_ACTIVITY_CLASS(10, MonsterSiegeActivityData);
ORRIN_ACTIVITY_CLASS(21, DreamlandActivityData);
// The 22 here has to agree with KungFuActivityData::kActivityType, which repeats it as a constant.
ORRIN_ACTIVITY_CLASS(22, KungFuActivityData);
ORRIN_ACTIVITY_CLASS(29, ExorciseDemonsActivityData);
ORRIN_ACTIVITY_CLASS(39, FamTreasureActivityData);
ORRIN_ACTIVITY_CLASS(50, DoubleCarriageActivityData);
ORRIN_ACTIVITY_CLASS(53, PingFanRoadActivityData);
ORRIN_ACTIVITY_CLASS(54, JingJiRoadActivityData);
ORRIN_ACTIVITY_CLASS(55, BaZheRoadActivityData);
ORRIN_ACTIVITY_CLASS(56, ShenLianShenWangDianActivityData);
ORRIN_ACTIVITY_CLASS(57, SamsaraMJOneActivityData);
ORRIN_ACTIVITY_CLASS(58, SamsaraMJTwoActivityData);
ORRIN_ACTIVITY_CLASS(59, SamsaraMJThreeActivityData);
ORRIN_ACTIVITY_CLASS(60, SamsaraMJFourActivityData);
ORRIN_ACTIVITY_CLASS(61, SamsaraMJFiveActivityData);
ORRIN_ACTIVITY_CLASS(62, SamsaraMJSixActivityData);

// The type's own values are set after the base Construct, so they win over whatever the base puts
// in the same fields.
void HeavenChestActivityData::Construct(const ActivityDef* def) {
    DailyActivityDataBase::Construct(def);
    m_panelType = eActivityPanelType::HeavenChest;
    m_isHaveCountdown = true;
}

// The base gets the start and end times before Open runs, so the opening already works with the
// announced window.
void HeavenChestActivityData::WillOpen(std::int32_t startTime, std::int32_t endTime) {
    DailyActivityDataBase::WillOpen(startTime, endTime);
    Open();
}

void DreamlandActivityData::Construct(const ActivityDef* def) {
    DailyActivityDataBase::Construct(def);
    m_panelType = eActivityPanelType::DailyNormal;
}

void MonsterSiegeActivityData::Construct(const ActivityDef* def) {
    DailyUsualActivityDataBase::Construct(def);
    m_isHaveCountdown = true;
}

void DoubleCarriageActivityData::Construct(const ActivityDef* def) {
    DailyUsualActivityDataBase::Construct(def);
    m_isHaveCountdown = true;
}

void FeastActivityData::Construct(const ActivityDef* def) {
    DailyUsualActivityDataBase::Construct(def);
    m_isHaveCountdown = true;
}

// The rates are added without clearing the map first, so this must run once per object: a second
// run would meet its own item ids and throw. Without the global row both maps stay empty, and
// GetRate and GetLimit answer 0.
void KungFuActivityData::Construct(const ActivityDef* def) {
    DailyUsualActivityDataBase::Construct(def);
    m_panelType = eActivityPanelType::DailyNormal;
    m_isHaveCountdown = true;
    const GlobalVariableDef* global = GameHelpers::globalVariable();
    if (!global)
        return;
    if (!global->m_kungFu.empty())
        for (std::string_view entry : SplitText(global->m_kungFu.view(), ";")) {
            // An entry needs exactly three comma-separated parts, of which the first two are used:
            // "101,250,1" gives item 101 the rate 250. Any other number of parts skips the entry,
            // which also covers the empty text after a closing ";".
            const std::vector<std::string_view> parts = SplitText(entry, ",");
            if (parts.size() != 3)
                continue;
            // A repeated item id stops the setup with an exception instead of silently keeping one
            // of the two rates.
            if (!m_itemRateList.emplace(ParseActivityInt(parts[0]), ParseActivityInt(parts[1])).second)
                throw std::invalid_argument("item rated twice: " + std::string(parts[0]));
        }
    if (!global->m_contestAwardTopLimit.empty()) {
        std::int32_t index = 0;
        // Limits are keyed by their position, counted from 0: "10;20;30" stores 20 under index 1.
        for (std::string_view part : SplitText(global->m_contestAwardTopLimit.view(), ";"))
            m_limitList[index++] = ParseActivityInt(part);
    }
}

// The table holds whole thousandths, so a stored 250 comes back as 0.25.
float KungFuActivityData::GetRate(std::int32_t itemId) const {
    const auto found = m_itemRateList.find(itemId);
    return found == m_itemRateList.end() ? 0.0f : static_cast<float>(found->second) / 1000.0f;
}

// An index past the end of the list gives 0, which a caller cannot tell from a configured limit of
// 0.
std::int32_t KungFuActivityData::GetLimit(std::int32_t index) const {
    const auto found = m_limitList.find(index);
    return found == m_limitList.end() ? 0 : found->second;
}

void ExorciseDemonsActivityData::Construct(const ActivityDef* def) {
    DailyUsualActivityDataBase::Construct(def);
    m_panelType = eActivityPanelType::DailyNormal;
    m_isHaveCountdown = true;
}

void FamTreasureActivityData::Construct(const ActivityDef* def) {
    DailyUsualActivityDataBase::Construct(def);
    m_panelType = eActivityPanelType::DailyNormal;
    m_isHaveCountdown = true;
}

// Clears the counts of the previous run but keeps the items themselves, since UpdateAwardNumber
// can only find items already in m_props.
void FamTreasureActivityData::WillOpen(std::int32_t startTime, std::int32_t endTime) {
    DailyUsualActivityDataBase::WillOpen(startTime, endTime);
    for (PropData& item : m_props)
        item.set_number(0);
}

// The number replaces the old count and is not added to it. The search stops at the first matching
// item, and an id that is not in m_props changes nothing.
void FamTreasureActivityData::UpdateAwardNumber(std::int32_t itemId, std::int32_t number) {
    for (PropData& item : m_props)
        if (item.id() == itemId) {
            item.set_number(number);
            return;
        }
}

void RoadActivityData::Open() {
    DailyUsualActivityDataBase::Open();
    Reminder();
}

void RoadActivityData::Close() {
    DailyUsualActivityDataBase::Close();
    Reminder();
}

// The flag is set before the events because the first one carries only the activity id; a listener
// that looks the activity up then finds the new value.
void RoadActivityData::Reminder() {
    reminder = state == eActivityStateType::Open;
    UIEM::instance().OnEvent(UIEventEnum::BaEquuipRoadRedTips, m_id);
    UIEM::instance().OnEvent(UIEventEnum::BaEquipRoadOpen, reminder);
}

void ShenLianShenWangDianActivityData::Construct(const ActivityDef* def) {
    DailyUsualActivityDataBase::Construct(def);
    m_isHaveCountdown = false;
}

void ShenLianShenWangDianActivityData::Open() {
    DailyUsualActivityDataBase::Open();
    // The flag follows state and not the mere fact that Open was called, so it stays false if the
    // base step did not reach the Open state.
    reminder = state == eActivityStateType::Open;
    UIEM::instance().OnEvent(UIEventEnum::SL_UpdateRed, reminder);
}

void ShenLianShenWangDianActivityData::Close() {
    DailyUsualActivityDataBase::Close();
    reminder = state == eActivityStateType::Open;
    UIEM::instance().OnEvent(UIEventEnum::SL_UpdateRed, reminder);
}

void SamsaraMJActivityData::Open() {
    DailyUsualActivityDataBase::Open();
    Reminder();
}

void SamsaraMJActivityData::Close() {
    DailyUsualActivityDataBase::Close();
    Reminder();
}

void SamsaraMJActivityData::Reminder() {
    reminder = state == eActivityStateType::Open;
}

// Calls the usual base Close directly, not SamsaraMJActivityData::Close. That one would run the
// virtual Reminder itself, so the events would go out before the hook and then a second time.
void SamsaraMJOneActivityData::Close() {
    DailyUsualActivityDataBase::Close();
    ActivityHooks::SamsaraMazeClosed()();
    Reminder();
}

// The parent call comes first because it computes the flag that the first event passes on. The red
// dot is updated last, with the flag already current.
void SamsaraMJOneActivityData::Reminder() {
    SamsaraMJActivityData::Reminder();
    UIEM::instance().OnEvent(UIEventEnum::SamsaraMjEffectTips, reminder);
    UIEM::instance().OnEvent(UIEventEnum::SamsaraMjItemStateFresn);
    RedDot::ZRedDotMgr::instance().UpdateRedDot(RedDot::ZRedDotEnum::SamasaraMJ);
}
