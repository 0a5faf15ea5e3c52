/*
 * Decides whether the daily-activities button shows its red dot, and does the same for each
 * play-type tab of the list window. The button's answer comes from CheckDotState, which joins
 * several checks over DailyManager's data. Tabs are registered with AddBtnRedDot; their state then
 * travels through OnChildShow to the callback stored for the tab. KeyOf and CheckOf translate a
 * play type into its dot key and its check.
 */
#include "activity/hub/ZRedDotAllPlayActivityReminder.h"

#include "activity/hub/ActivityHooks.h"
#include "activity/hub/DailyManager.h"
#include "config/tables/Activities.h"
#include "helpers/GameHelpers.h"
#include "ui/hud/UnlockFunctionManager.h"

namespace RedDot {

namespace {

// A play missing from the map counts as one that cannot be done (and as done).
bool CanDo(std::int32_t id) {
    const DailyInfoData* play = DailyManager::instance().Find(id);
    return play && play->canDo() && !play->IsDone();
}

bool Done(std::int32_t id) {
    const DailyInfoData* play = DailyManager::instance().Find(id);
    return !play || play->IsDone();
}

}  // namespace

ZRedDotAllPlayActivityReminder::ZRedDotAllPlayActivityReminder(std::function<void(bool)> back)
    : ZRedDot(ZRedDotEnum::AllPlayActivity, std::move(back)) {}

// Stops at the first check that is true. CheckHonerPlay isn't among them: it lights its own tab
// through CheckOf, not this button.
bool ZRedDotAllPlayActivityReminder::CheckDotState() {
    return CheckDailyPlayReminder() || CheckActiveSliderReminder() || CheckDailyPlay() || CheckStrengthPlay();
}

bool ZRedDotAllPlayActivityReminder::CheckDailyPlayReminder() const {
    for (const AllPlayActivity::PlayActInfo& play : DailyManager::instance().PlayActInfoList) {
        // The play with id 10 never lights the dot, whatever its ShowRedDot says.
        if (play.Id == 10)
            continue;
        if (play.ShowRedDot)
            return true;
    }
    return false;
}

bool ZRedDotAllPlayActivityReminder::CheckActiveSliderReminder() const {
    const DailyManager& daily = DailyManager::instance();
    for (const auto& [id, box] : daily.m_livenessList) {
        const Liveness_awardDef* reward = box.m_def;
        if (!reward)
            continue;
        // The row id's bit of the taken mask; shift counts run modulo 32.
        const int bit = reward->m_id & 31;
        // A set bit means the box was already taken. Row id 3 tests bit 3, so a mask of 8 skips
        // it; row id 33 tests bit 1. The mask is made unsigned so that bit 31 shifts down as a
        // plain bit.
        if ((static_cast<std::uint32_t>(daily.m_livenessAward) >> bit) & 1u)
            continue;
        if (reward->m_liveness <= daily.m_livenessNow)
            return true;
    }
    return false;
}

bool ZRedDotAllPlayActivityReminder::CheckDailyPlay() const {
    // Plays 4 and 5 count as soon as they can be done, while play 16 must also be inside its
    // opening time.
    if (CanDo(5) || CanDo(4))
        return true;
    if (!CanDo(16))
        return false;
    const DailyInfoData* play = DailyManager::instance().Find(16);
    // Find can't give null here, because CanDo(16) has just found the same entry.
    return DailyManager::CheckActivityIsOpen(FormatTime(*play->m_def));
}

bool ZRedDotAllPlayActivityReminder::CheckStrengthPlay() const {
    for (std::int32_t id : {20, 7, 21, 9, 11})
        if (CanDo(id))
            return true;
    return false;
}

// canDo() isn't asked here, so play 18 counts until it is done, even while it can't be played.
// Without an entry the answer is false.
bool ZRedDotAllPlayActivityReminder::CheckHonerPlay() const {
    return DailyManager::instance().Find(18) && !Done(18);
}

// True while one of the plays 1 to 3 is in the map and not done. With none of them in the map the
// answer is false.
bool ZRedDotAllPlayActivityReminder::CheckSingleCopyPlay() const {
    return !(Done(1) && Done(2) && Done(3));
}

bool ZRedDotAllPlayActivityReminder::CheckEndlessPurgatory() const {
    // The unlock test comes first, so the hook isn't run for a locked tower. The first pair of
    // brackets fetches the hook and the second calls it.
    return UnlockFunctionManager::IsUnlockByFunctionType(Function_Type::Tower_Fun, false) &&
           ActivityHooks::EndlessTowerTriesLeft()() > 0;
}

std::string ZRedDotAllPlayActivityReminder::FormatTime(const Daily_goalDef& def) {
    // A time text id of 0 falls back to text 30088.
    return GameHelpers::Language(def.m_time != 0 ? def.m_time : 30088);
}

ZRedDotEnum ZRedDotAllPlayActivityReminder::KeyOf(eAllPlayActivityType type) const {
    switch (type) {
        case eAllPlayActivityType::SetTimePlay:
            return ZRedDotEnum::SetTimePlay;
        case eAllPlayActivityType::DailyPlay:
            return ZRedDotEnum::DailyPlay;
        case eAllPlayActivityType::StrengthPlay:
            return ZRedDotEnum::StrengthPlay;
        case eAllPlayActivityType::HonerPlay:
            return ZRedDotEnum::HonerPlay;
        default:
            return ZRedDotEnum::NONE;
    }
}

// Must cover the same types as KeyOf: a type with a key but no case here would get a tab that
// stays dark.
bool ZRedDotAllPlayActivityReminder::CheckOf(eAllPlayActivityType type) const {
    switch (type) {
        case eAllPlayActivityType::SetTimePlay:
            return CheckDailyPlayReminder();
        case eAllPlayActivityType::DailyPlay:
            return CheckDailyPlay();
        case eAllPlayActivityType::StrengthPlay:
            return CheckStrengthPlay();
        case eAllPlayActivityType::HonerPlay:
            return CheckHonerPlay();
        default:
            return false;
    }
}

void ZRedDotAllPlayActivityReminder::AddBtnRedDot(const AllPlayActivity::PlayAct& act, TabCallback callback) {
    // The first registration of a type wins, and a later callback for the same type is dropped.
    for (const PlayActReminder& record : m_PlayActReminderList)
        if (record.type == act.mType)
            return;
    const ZRedDotEnum edot = KeyOf(act.mType);
    if (edot == ZRedDotEnum::NONE)
        return;
    // Stored before OnChildShow runs, because that method finds the callback through this list.
    m_PlayActReminderList.push_back({edot, act.mType, std::move(callback)});
    OnChildShow(edot, CheckOf(act.mType));
}

void ZRedDotAllPlayActivityReminder::OnChildShow(ZRedDotEnum edot, bool show) {
    if (edot != ZRedDotEnum::SetTimePlay && edot != ZRedDotEnum::DailyPlay &&
        edot != ZRedDotEnum::StrengthPlay && edot != ZRedDotEnum::HonerPlay)
        return;
    for (const PlayActReminder& record : m_PlayActReminderList)
        if (record.edot == edot) {
            if (record.showHideDot) {
                // Copied because the callback may change the list, which would destroy the stored
                // function while it runs. The return below keeps the loop from going on over a
                // changed list.
                const TabCallback callback = record.showHideDot;
                callback(record.type, show);
            }
            return;
        }
}

void ZRedDotAllPlayActivityReminder::UpdateChildShow() {
    // Works on a copy of keys and types, since callbacks may add or clear records. A tab removed
    // meanwhile is simply not found by OnChildShow.
    std::vector<std::pair<ZRedDotEnum, eAllPlayActivityType>> tabs;
    for (const PlayActReminder& record : m_PlayActReminderList)
        tabs.emplace_back(record.edot, record.type);
    for (const auto& [edot, type] : tabs)
        if (KeyOf(type) != ZRedDotEnum::NONE)
            OnChildShow(edot, CheckOf(type));
}

}  // namespace RedDot
