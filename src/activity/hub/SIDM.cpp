/*
 * Keeps the state of the monthly sign-in and ties it to the activity entry and its red dot.
 * InitSignIn() and InitSerialState() unpack bit masks into the day slots and serial rewards, and
 * SetOrder() then opens the current day. Results come in through SignInSuccess() and
 * SerialSignInSuccess(), while ResetByDay() and ResetByMonth() open the next slot. Most changes
 * end in ReminderCheck(), which stores the flag and passes it to the red dot node, if one is
 * registered.
 */
#include "activity/hub/SIDM.h"

#include "activity/hub/ActivityManager.h"
#include "activity/hub/ActivityText.h"
#include "activity/hub/ZRedDotRewardActivityReminder.h"
#include "config/TableHelper.h"
#include "config/tables/Activities.h"
#include "core/WrapInt.h"
#include "login/EnterGameSteps.h"
#include "ui/reddot/ZRedDotMgr.h"

namespace {

// Day n is bit n, so bit 0 belongs to no day: a sign of 6 (binary 110) means days 1 and 2. The
// range check keeps the shift below 32, where it would be undefined, and the unsigned cast keeps
// the sign bit from being smeared.
bool BitOf(std::int32_t sign, std::int32_t day) {
    return day >= 0 && day < 32 && (static_cast<std::uint32_t>(sign) >> day & 1u) != 0;
}

}  // namespace

void SIID::Init(std::int32_t order, eSignInStateType state) {
    m_order = order;
    m_state = state;
    m_data = SignInActivityDefManagerInstance::instance().GetDataByID(order);
    if (!m_data)
        return;
    // The award text is "item,count", so "1001,5" gives 5 of item 1001. Both numbers must parse
    // before m_prop is set.
    const std::vector<std::string_view> parts = SplitText(m_data->m_awardItems.view(), ",");
    std::int32_t item = 0;
    std::int32_t count = 0;
    if (parts.size() >= 2 && TableHelper::TryParseInt32(parts[0], item) &&
        TableHelper::TryParseInt32(parts[1], count))
        m_prop = PropData(item, count, false);
}

SSID::SSID(std::int32_t serialDays, std::string_view award) : m_serialDays(serialDays) {
    const std::vector<std::string_view> parts = SplitText(award, ",");
    std::int32_t item = 0;
    std::int32_t count = 0;
    // A serial award needs at least three parts, though only the first two are read here:
    // "1001,5,1" is taken, while "1001,5" leaves the base PropData as constructed.
    if (parts.size() >= 3 && TableHelper::TryParseInt32(parts[0], item) &&
        TableHelper::TryParseInt32(parts[1], count))
        Set(item, count, false);
    (void)m_sign;
}

void SignInActivityData::Construct(const ActivityDef* def) {
    RewardActivityDataBase::Construct(def);
    m_panelType = eActivityPanelType::SignIn;
    if (def) {
        mname = def->m_des.view();
        m_id = def->m_iD;
    }
    reminder = SIDM::instance().reminder();
    // shared_from_this() needs an object already owned by a shared_ptr, so Construct() cannot be
    // called from a constructor or on a stack object. m_id has to be set by now, because the red
    // dot node copies it.
    if (auto self = std::dynamic_pointer_cast<SignInActivityData>(shared_from_this()))
        RegisterReminder(self, reminder);
}

void SignInActivityData::RegisterReminder(const std::shared_ptr<SignInActivityData>& activity, bool show) {
    auto node = std::make_shared<RedDot::ZRedDotSignInReminder>();
    node->mEdot = RedDot::ZRedDotEnum::SignInReminder;
    // The node holds the activity weakly, so the red dot does not keep it alive; once the activity
    // is gone the callback does nothing.
    std::weak_ptr<SignInActivityData> weak = activity;
    node->ShowHideDot = [weak](bool on) {
        if (const auto held = weak.lock())
            held->SetReminder(on);
    };
    node->m_id = activity->m_id;
    node->m_show = show;
    RedDot::ZRedDotMgr::instance().InitRedDot(node);
}

SIDM::SIDM() {
    m_serial.reserve(4);
    const auto& table = SignInActivityDefManagerInstance::instance();
    // Days are walked upwards, so m_serial is sorted by serialDays, and InitSerialState() depends
    // on that. Days without a row or without a serial award get no entry.
    for (std::int32_t day = 1; day <= kDays; ++day)
        if (const SignInActivityDef* row = table.GetDataByID(day); row && !row->m_c_awardItems.empty())
            m_serial.emplace_back(day, row->m_c_awardItems.view());
}

SIID* SIDM::Get(std::int32_t order) {
    if (order < 1 || order > kDays)
        return nullptr;
    return &m_data[static_cast<std::size_t>(order - 1)];
}

SSID* SIDM::GetSerial(std::int32_t index) {
    if (index < 0 || index >= static_cast<std::int32_t>(m_serial.size()))
        return nullptr;
    return &m_serial[static_cast<std::size_t>(index)];
}

// Counts slots already signed; the day that is open for signing is not included.
std::int32_t SIDM::SignInDay() const {
    std::int32_t days = 0;
    for (const SIID& slot : m_data)
        days += slot.state() == eSignInStateType::YetSignIn ? 1 : 0;
    return days;
}

// Leaves no slot in CanSignIn. SetOrder() has to follow to open the current day; run in the other
// order, this would close it again.
void SIDM::InitSignIn(std::int32_t sign) {
    for (std::int32_t day = 1; day <= kDays; ++day)
        Get(day)->Init(day, BitOf(sign, day) ? eSignInStateType::YetSignIn : eSignInStateType::NotCanSignIn);
}

void SIDM::SetOrder(std::int32_t order) {
    m_order = order;
    // A day already signed keeps its state, so the same order can be set again without offering
    // the reward twice. The flag is set before AddSignInAct() because a SignInActivityData copies
    // reminder() when it is constructed.
    if (SIID* slot = Get(order); slot && slot->state() == eSignInStateType::NotCanSignIn) {
        slot->SetState(eSignInStateType::CanSignIn);
        m_reminder = true;
    }
    ActivityManager::instance().AddSignInAct();
}

// Walks the days and m_serial side by side, which works because both ascend. With rewards at days
// 7 and 14 and a sign of 128 (bit 7), the first becomes YetSignIn and the second NotCanSignIn.
void SIDM::InitSerialState(std::int32_t sign) {
    std::size_t cursor = 0;
    for (std::int32_t day = 1; day <= kDays && cursor < m_serial.size(); ++day)
        if (m_serial[cursor].serialDays() == day) {
            m_serial[cursor].SetState(BitOf(sign, day) ? eSignInStateType::YetSignIn
                                                       : eSignInStateType::NotCanSignIn);
            ++cursor;
        }
}

void SIDM::ResetByDay() {
    SIID* today = Get(m_order);
    // A day that was not signed stays the current one, so missed days do not skip a slot. After
    // signing slot 5, the next reset opens slot 6.
    if (!today || today->state() != eSignInStateType::YetSignIn)
        return;
    if (m_order > 0 && m_order < kDays)
        ++m_order;
    if (SIID* slot = Get(m_order))
        slot->SetState(eSignInStateType::CanSignIn);
    ReminderCheck(true);
}

void SIDM::ResetByMonth() {
    m_order = 1;
    for (std::int32_t day = 1; day <= kDays; ++day)
        Get(day)->Init(day, eSignInStateType::NotCanSignIn);
    // Must come after the loop, whose Init() closes every slot.
    Get(1)->SetState(eSignInStateType::CanSignIn);
    m_serialSignIn = 0;
    for (SSID& serial : m_serial)
        serial.SetState(eSignInStateType::NotCanSignIn);
    ReminderCheck(true);
}

// Marks the slot but leaves m_order alone; ResetByDay() is what moves on to the next day. Serial
// rewards are marked separately by SerialSignInSuccess().
void SIDM::SignInSuccess(std::int32_t order) {
    m_serialSignIn = StepUp(m_serialSignIn);
    if (SIID* slot = Get(order))
        slot->SetState(eSignInStateType::YetSignIn);
    ReminderCheck(false);
}

// The argument is the reward's day count, not its index in m_serial. A count that matches no
// reward changes nothing.
void SIDM::SerialSignInSuccess(std::int32_t days) {
    for (SSID& serial : m_serial)
        if (serial.serialDays() == days) {
            serial.SetState(eSignInStateType::YetSignIn);
            return;
        }
}

void SIDM::ReminderCheck(bool reminder) {
    m_reminder = reminder;
    // The node may not be registered yet, and the cast then gives null. The flag is still stored,
    // and Construct() reads it when the entry is created.
    if (auto* node = dynamic_cast<RedDot::ZRedDotSignInReminder*>(
            RedDot::ZRedDotMgr::instance().GetRedDot(RedDot::ZRedDotEnum::SignInReminder)))
        node->ChangeStateReminder(m_reminder);
}

// Ties the singleton to the role reset, so that the slots, order and reminder of one role do not
// carry over to the next.
ORRIN_REGISTER {
    EnterGameSteps::RoleReset().Register("SIDM", [] { EnterGameSteps::Forget<SIDM>(); });
}
