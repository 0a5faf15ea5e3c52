/*
 * Keeps the state of the current challenge level and moves it on from server messages and a
 * repeating timer. InitData replaces the whole level; progress and reward messages then change
 * single entries or the level state, and the red dot is refreshed. When level 1 or 2 is fully
 * claimed or runs out of time, new data is requested, and the answer comes back through InitData.
 * At level 3 the window is closed instead. The checks read the stored states, so these must be
 * updated before a check runs.
 */
#include "tasks/EliteChallengeManager.h"

#include <algorithm>
#include <string_view>

#include "config/CellSplit.h"
#include "config/TableHelper.h"
#include "config/tables/GlobalTunables.h"
#include "config/tables/TasksGuide.h"
#include "core/ServerClock.h"
#include "core/TimeTask.h"
#include "core/TimeTaskManager.h"
#include "helpers/GameHelpers.h"
#include "login/EnterGameSteps.h"
#include "net/MapServer.h"
#include "platform/SceneObject.h"
#include "protocol/MessageId.h"
#include "tasks/TaskHooks.h"
#include "tasks/UIEliteChallenge.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "ui/reddot/ZRedDotMgr.h"

namespace {

// Id of the constants row that lists the level reward boxes, separated by semicolons.
constexpr int kLevelRewardRow = 100;
constexpr int kNextLevelText = 1011242;
constexpr int kAllDoneText = 1011352;
constexpr int kTimeOverText = 1011433;

// Unreadable text becomes 0, so a bad table cell does not stop the loading of the rest.
std::int32_t IntOr0(std::string_view text) {
    std::int32_t value = 0;
    return TableHelper::TryParseInt32(text, value) ? value : 0;
}

void NewMessage(int languageId) {
    UIEM::instance().OnEvent<std::string>(UIEventEnum::NewMessage, GameHelpers::Language(languageId));
}

void UpdateDot() {
    RedDot::ZRedDotMgr::instance().UpdateRedDot(RedDot::ZRedDotEnum::EliteChallenge);
}

}  // namespace

// Joins the server's record with its table row. Without a row the reward and the window to open
// keep their empty defaults. The index is the place in the message, which CompareTo uses to break
// ties.
EliteChallengeMode::EliteChallengeMode(const ProtoNetWorkMessage::elite_task_progress& record, int index)
    : m_index(index) {
    m_eliteChallengeDef = EliteChallengeDefManagerInstance::instance().GetDataByID(record.task_id());
    if (const EliteChallengeDef* row = m_eliteChallengeDef) {
        const std::vector<std::string_view> reward = SplitCell(row->m_taskReward, ',');
        if (!reward.empty()) {
            m_rewardItemId = IntOr0(reward[0]);
            // A cell with an item id but no count gives a count of 0, not 1.
            m_rewardItemCount = reward.size() > 1 ? IntOr0(reward[1]) : 0;
        }
        if (row->m_transType == "1") {
            const std::vector<std::string_view> setting = SplitCell(row->m_transSetting, ',');
            m_openUiName = std::string(setting[0]);
            if (setting.size() > 1)
                m_command = std::string(setting[1]);
        }
    }
    // Must come before set_Mprogress, which leaves Yet alone and otherwise replaces this value
    // with Can or Not.
    m_rewardState = record.is_get() == 1 ? RewardState::Yet : RewardState::Not;
    set_Mprogress(record.progress());
}

void EliteChallengeMode::set_Mprogress(std::int32_t progress) {
    m_progress = progress;
    if (m_rewardState == RewardState::Yet)
        return;
    // With no row the need is 0, so a progress of 0 already gives Can. With a need of 10, progress
    // 9 gives Not and 10 gives Can.
    const std::int32_t need = m_eliteChallengeDef ? m_eliteChallengeDef->m_taskNum : 0;
    m_rewardState = progress >= need ? RewardState::Can : RewardState::Not;
}

int EliteChallengeMode::CompareTo(const EliteChallengeMode& other) const {
    if (m_rewardState == other.m_rewardState)
        return m_index < other.m_index ? -1 : (m_index > other.m_index ? 1 : 0);
    // The enum's own order is Not, Can, Yet, so the states are ranked anew. A Can entry at index 5
    // therefore lists before a Not entry at index 0.
    const auto rank = [](RewardState s) { return s == RewardState::Can ? 0 : s == RewardState::Not ? 1 : 2; };
    return rank(m_rewardState) < rank(other.m_rewardState) ? -1 : 1;
}

EliteChallengeManager::EliteChallengeManager() {
    if (const ConstDefineDef* row = ConstDefineDefManagerInstance::instance().GetDataByID(kLevelRewardRow)) {
        const std::vector<std::string_view> parts = SplitCell(row->m_value_list, ';');
        // Slot i belongs to level i + 1. Surplus values in the cell are ignored, and slots without
        // a value stay 0.
        for (std::size_t i = 0; i < parts.size() && i < m_rewardBoxArray.size(); ++i)
            m_rewardBoxArray[i] = IntOr0(parts[i]);
    }
}

EliteChallengeManager::~EliteChallengeManager() {
    // The timer's callback holds a plain this pointer, so the task must be gone before the object
    // is.
    RemoveTimer();
}

void EliteChallengeManager::RemoveTimer() {
    // HasInstance is asked first so that this call does not go to a timer manager that does not
    // exist. The pointer is dropped in either case.
    if (m_reqNextDataTimeTask && TimeTaskManager::HasInstance())
        TimeTaskManager::instance().RemoveTask(m_reqNextDataTimeTask);
    m_reqNextDataTimeTask.reset();
}

void EliteChallengeManager::RequestEliteChallengeData() {
    const ProtoNetWorkMessage::c2gs_elite_task_info request;
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_elite_task_info);
}

// Changes no state here; the entry or level moves on when ReceiveRewardState gets the answer.
void EliteChallengeManager::RequestTakeReward(int rewardType, int eliteTaskId) {
    ProtoNetWorkMessage::c2gs_elite_task_get_reward request;
    request.set_type(rewardType);
    request.set_task_id(eliteTaskId);
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_elite_task_get_reward);
}

std::int32_t EliteChallengeManager::LvRewardBoxId() const {
    if (m_currentLevel < 1 || m_currentLevel > MAX_LEVEL)
        return 0;
    return m_rewardBoxArray[static_cast<std::size_t>(m_currentLevel - 1)];
}

std::int64_t EliteChallengeManager::RemainingTime() const {
    // The end time is in seconds and the clock in milliseconds: an end of 100 with the clock at
    // 97500 leaves 2500.
    return m_endTime * 1000 - ServerClock::Now();
}

RewardState EliteChallengeManager::LvRewardState() {
    if (m_lvRewardState == RewardState::Yet)
        return m_lvRewardState;
    // Taken entries count as done too: with five entries, two Can and three Yet add up to 5 and
    // give Can. An empty list also gives Can, since 0 >= 0.
    const int done =
        GetEliteChallengeCountByState(RewardState::Can) + GetEliteChallengeCountByState(RewardState::Yet);
    m_lvRewardState =
        done >= static_cast<int>(CurrentLvEliteTaskDataList.size()) ? RewardState::Can : RewardState::Not;
    return m_lvRewardState;
}

int EliteChallengeManager::GetEliteChallengeCountByState(RewardState state) const {
    return static_cast<int>(
        std::count_if(CurrentLvEliteTaskDataList.begin(), CurrentLvEliteTaskDataList.end(),
                      [state](const EliteChallengeMode& e) { return e.m_rewardState == state; }));
}

void EliteChallengeManager::InitTimeTask() {
    // Removing the old task first keeps a repeated info message from leaving two timers running.
    RemoveTimer();
    m_reqNextDataTimeTask =
        TimeTaskManager::instance().AddTask([this](const std::any&) { CheckEnd(); }, 0, 1, {});
}

void EliteChallengeManager::InitData(const ProtoNetWorkMessage::gs2c_elite_task_info* message) {
    if (!message)
        return;
    // Also brings back the timer that CheckEnd removes when it asks for the next level.
    InitTimeTask();
    m_currentLevel = message->cur_id();
    m_endTime = static_cast<std::int64_t>(message->end_time());
    CurrentLvEliteTaskDataList.clear();
    int index = 0;
    for (const auto& record : message->progress_list())
        CurrentLvEliteTaskDataList.emplace_back(record, index++);
    // Can is not decided here; LvRewardState() derives it from the entries when asked.
    m_lvRewardState = message->is_get() != 0 ? RewardState::Yet : RewardState::Not;
    UIEventManager& hub = UIEM::instance();
    hub.OnEvent(UIEventEnum::EliteChallenge);
    // The check runs while the argument is being built, so for a finished challenge the window is
    // closed and the event raised with false before this call raises it again.
    hub.OnEvent<bool>(UIEventEnum::EliteChallengeTimeChange, !CheckFinishAllChallenge());
    UpdateDot();
}

void EliteChallengeManager::UpdateEliteChallengeProgress(
    const ProtoNetWorkMessage::gs2c_update_elite_task_progress& message) {
    for (EliteChallengeMode& entry : CurrentLvEliteTaskDataList)
        if (entry.m_eliteChallengeDef && entry.m_eliteChallengeDef->m_iD == message.task_id()) {
            entry.set_Mprogress(message.progress());
            UIEM::instance().OnEvent(UIEventEnum::EliteChallenge);
            break;
        }
    UpdateDot();
}

void EliteChallengeManager::ReceiveRewardState(
    const ProtoNetWorkMessage::gs2c_elite_task_get_reward& message) {
    if (message.type() == 1) {
        for (EliteChallengeMode& entry : CurrentLvEliteTaskDataList)
            if (entry.m_eliteChallengeDef && entry.m_eliteChallengeDef->m_iD == message.task_id()) {
                switch (message.ret_code()) {
                    // Codes 0 and 2 both end with the reward marked as taken; a code not listed
                    // leaves the entry as it was.
                    case 0:
                    case 2:
                        entry.m_rewardState = RewardState::Yet;
                        break;
                    case 1:
                        entry.m_rewardState = RewardState::Not;
                        break;
                    default:
                        break;
                }
                break;
            }
    } else if (message.type() == 2) {
        // The Not stored after a refusal is provisional: the next LvRewardState() call works out
        // Can or Not again.
        m_lvRewardState = message.ret_code() == 0 ? RewardState::Yet : RewardState::Not;
    }
    UIEM::instance().OnEvent(UIEventEnum::EliteChallenge);
    UpdateDot();
    // Both checks read the states written above, so they have to come after them.
    CheckRequestNextData();
    CheckFinishAllChallenge();
}

void EliteChallengeManager::CheckRequestNextData() {
    // Entry rewards and the level reward may be claimed in any order, as whichever comes last
    // makes this true. Level 3 has no successor and is left to CheckFinishAllChallenge.
    if (m_lvRewardState == RewardState::Yet && m_currentLevel <= 2 &&
        GetEliteChallengeCountByState(RewardState::Yet) ==
            static_cast<int>(CurrentLvEliteTaskDataList.size())) {
        RequestEliteChallengeData();
        NewMessage(kNextLevelText);
    }
}

void EliteChallengeManager::CloseWindowWith(int languageId) {
    UIManager& ui = UIManager::instance();
    UIEliteChallenge* window = ui.GetUI<UIEliteChallenge>();
    // The message belongs to the closing: with no active window, neither happens.
    if (!window || !window->sceneObject()->activeInHierarchy())
        return;
    TaskHooks::CloseItemTips()();
    ui.CloseUI<UIEliteChallenge>(ePanelShowStyle::Nomal);
    NewMessage(languageId);
}

bool EliteChallengeManager::CheckFinishAllChallenge() {
    // Reads the stored level state rather than LvRewardState(), so nothing is recalculated here.
    // The flag is set anew at each call and falls back to false when an unfinished level arrives.
    finishAll = m_currentLevel == MAX_LEVEL && m_lvRewardState == RewardState::Yet &&
                GetEliteChallengeCountByState(RewardState::Yet) ==
                    static_cast<int>(CurrentLvEliteTaskDataList.size());
    if (finishAll) {
        UIEM::instance().OnEvent<bool>(UIEventEnum::EliteChallengeTimeChange, false);
        CloseWindowWith(kAllDoneText);
    }
    return finishAll;
}

void EliteChallengeManager::CheckEnd() {
    // An end time of 0 means none has been received; without this test, 0 minus the clock would be
    // negative and look like a finished level.
    if (m_endTime == 0 || RemainingTime() >= 0)
        return;
    if (m_currentLevel == 1 || m_currentLevel == 2) {
        RequestEliteChallengeData();
        // Stops the ticks so that the request goes out once and not at every tick until the answer
        // arrives.
        RemoveTimer();
    } else if (m_currentLevel == MAX_LEVEL) {
        UIEM::instance().OnEvent<bool>(UIEventEnum::EliteChallengeTimeChange, false);
        // The timer keeps running at this level, so a window opened after the end is closed at a
        // later tick.
        CloseWindowWith(kTimeOverText);
    }
}

ORRIN_REGISTER {
    EnterGameSteps::RoleReset().Register("EliteChallengeManager",
                                         [] { EnterGameSteps::Forget<EliteChallengeManager>(); });
    EnterGameSteps::FirstRequests().Register("EliteChallengeManager.RequestEliteChallengeData", [] {
        // Loads the level without the player having to open the window first.
        EliteChallengeManager::instance().RequestEliteChallengeData();
    });
}
