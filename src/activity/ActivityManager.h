#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "activity/ActivityDataBase.h"
#include "core/SingleInstance.h"
#include "helpers/DateTime.h"

namespace ProtoNetWorkMessage {
class gs2c_open_title;
class gs2c_get_title;
}  // namespace ProtoNetWorkMessage

// A daily activity with a time window (feast, siege, guild boss, ...), on the server clock.
struct TimingTask {
    std::int32_t m_Id = 0;
    DateTime m_StartTime;
    DateTime m_EndTime;
};

// The activity hub. Only the server's open and merge times and the announced activity's
// countdown are here so far; the activity subsystem completes it.
class ActivityManager : public SingleInstance::SingleInstance<ActivityManager> {
public:
    // Server seconds since 1970-01-01 UTC at which the game server opened; 0 until set.
    std::int32_t openServerTime = 0;
    // Server seconds of the last merge; 0 when never merged.
    std::int32_t mergeServerTime = 0;
    std::int32_t MergerServerTimes = 0;

    // The announced activity: its text, and the Unix second it starts at (0: no countdown).
    bool m_hasNotice = false;
    std::string m_noticeText;
    std::int64_t m_noticeStart = 0;

    // The timed activity the main view announces, or none.
    std::shared_ptr<TimingTask> CurTimingTask;

    // Once a second: refreshes the announced activity's text, counting down in minutes and
    // seconds until it starts.
    void OnSecondTick();
    // The table-driven activities in the order they were built, one per id.
    std::vector<std::shared_ptr<ActivityDataBase>> data;

    // The activity with that id, or null.
    ActivityDataBase* GetActivity(std::int32_t id) const;
    // The activity of that detail type, or null.
    ActivityDataBase* GetActivity(eActivityType type) const;
    // True for 0; otherwise whether the activity exists and runs now.
    bool IsOpenActivity(std::int32_t activityId) const;
    // Jumps to the daily-activity page of `activity`; the page shows the one asked for last.
    void SkipToDailyActivity(ActivityDataBase* activity) { m_skipToDaily = activity; }
    ActivityDataBase* m_skipToDaily = nullptr;
    // The activities of a tab that are listed or open, in build order.
    std::vector<ActivityDataBase*> GetTabActivity(eActivityTabType tabType) const;
    // One of the open-server ranking activities (15, 16, 45) has something to take.
    bool HaveOpenServerRewardActivity() const;

    // The level the level-up reward and the growth fund were last judged at.
    std::int32_t m_checkedLevel = 0;
    // Re-judges the level-up reward activity and the growth fund after a level change.
    void CheckByUpgrade(std::int32_t level) { m_checkedLevel = level; }

    // The wing quality the wing reward activity was last judged at.
    std::int32_t m_checkedWingQuality = 0;
    // Re-judges the wing reward activity with the quality of wing row `wing`; an id without a row
    // changes nothing.
    void CheckByWing(std::int32_t wing);

    // A bag count changed by `number` (negative for removals): the exchange activity (type 28)
    // recounts its prizes when it is held and shown.
    void CheckByItem(std::int32_t itemId, std::int32_t number);

    // The title activity: the last title list, and the titles gained since whose prize is marked
    // as earned; the reward-activity red dot is judged again on each gain.
    void SetTitleState(const ProtoNetWorkMessage::gs2c_open_title& msg);
    void SetTitleState(const ProtoNetWorkMessage::gs2c_get_title& msg);
    std::shared_ptr<const ProtoNetWorkMessage::gs2c_open_title> m_titleState;
    std::vector<std::int32_t> m_gainedTitles;

    // Ends the table-driven activities (none are held yet) and forgets the manager.
    void OnDestroy() { Destroy(); }
};
