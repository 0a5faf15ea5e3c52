#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "core/SingleInstance.h"
#include "core/TimeTaskManager.h"
#include "helpers/DateTime.h"

namespace ProtoNetWorkMessage {
class gs2c_abyss_boss_info;
class gs2c_abyss_boss_take_ticket;
}  // namespace ProtoNetWorkMessage

// The abyss boss: the tickets a challenge costs, the three free ticket windows of the day and
// which of them are taken. The server's take state is the truth; the taken list only bridges the
// moment between a take and the next info reply.
class SYBossManager : public SingleInstance::SingleInstance<SYBossManager> {
public:
    static constexpr std::int32_t kCopyId = 9093;

    // A ticket window as a time of day; one that did not parse never opens.
    struct TicketWindow {
        int startHour = 0, startMinute = 0, endHour = 0, endMinute = 0;
        bool valid = false;
        // The window placed on the date of `day`.
        std::pair<DateTime, DateTime> On(const DateTime& day) const;
    };

    SYBossManager();

    std::int32_t CopyId() const { return kCopyId; }
    std::int32_t TicketTtemId() const { return m_ticketTtemId; }
    std::int32_t BossId() const { return m_bossId; }
    std::int32_t SuccessTimes() const { return m_successTimes; }
    const std::vector<std::int32_t>& HadTakeKeyList() const { return m_hadTakeKeyList; }
    const std::vector<std::pair<std::int32_t, TicketWindow>>& TimesDic() const { return m_timesDic; }
    std::array<bool, 3> States() const { return {m_takeState1, m_takeState2, m_takeState3}; }
    bool TakeState3() const { return m_takeState3; }
    // The timer that asks again after the server day changes.
    const TimeTaskManager::TaskPtr& NextDayTask() const { return m_nextDayTimeTask; }
    // The window found open by the last check.
    std::int32_t CurrentKey() const { return m_currentKey; }

    void ReqData();
    void ReqChallenge();
    void ReqTakeTicket();
    void RecData(const ProtoNetWorkMessage::gs2c_abyss_boss_info* msg);
    void RecTakeTicket(const ProtoNetWorkMessage::gs2c_abyss_boss_take_ticket& msg);

    // Tickets per challenge after the successful challenges made; past the list, the last entry.
    std::int32_t GetCostItemCount();
    bool InTakeTicketTime();
    // The first untaken window that starts after the time of the last check, on that date.
    std::optional<std::pair<DateTime, DateTime>> GetNextTicketTime() const;
    bool HaveTicketCanTake();
    bool CanChanllengeBoss();
    // The level of unlock row 40 is reached and a ticket can be taken or a boss challenged.
    bool ShowRedDot();
    void ClearLastDayInfo();
    void OnDestroy();

private:
    void InitDef();
    void ReqNextDayInfoTask();
    void RaiseChanged();
    bool Taken(std::int32_t key) const;

    std::int32_t m_successTimes = 0;
    std::int32_t m_ticketTtemId = 0;
    std::int32_t m_bossId = 0;
    std::vector<std::int32_t> m_costItemCounts;
    std::vector<std::int32_t> m_hadTakeKeyList;
    DateTime m_serverTime;
    TimeTaskManager::TaskPtr m_timeTask;
    TimeTaskManager::TaskPtr m_nextDayTimeTask;
    std::vector<std::pair<std::int32_t, TicketWindow>> m_timesDic;
    std::int32_t m_currentKey = 0;
    std::int32_t m_state = 0;
    bool m_takeState1 = false;
    bool m_takeState2 = false;
    bool m_takeState3 = false;
};
