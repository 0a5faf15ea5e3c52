/*
 * Runs the client side of the castle war around one activity object. Init takes that object over
 * from the activity hook and the open and close pushes update it, while a timer posts the main
 * view's notice ahead of the start. Server messages go from the processers to InitMsg, UpdateMsg
 * and UpdateScore, which store the data and then raise UI events. Most methods need the activity
 * from Init and only log or do nothing without it; the score list works on its own.
 */
#include "pvp/SandCityManager.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

#include "activity/hub/ActivityDataBase.h"
#include "activity/hub/ActivityHooks.h"
#include "activity/hub/ActivityManager.h"
#include "config/TableHelper.h"
#include "config/tables/Activities.h"
#include "core/DebugHelper.h"
#include "core/Finder.h"
#include "core/Hooks.h"
#include "guild/GuildInfo.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "helpers/UIHelper.h"
#include "login/EnterGameSteps.h"
#include "net/MapServer.h"
#include "platform/ui/Markup.h"
#include "protocol/block_29xxx.pb.h"
#include "protocol/block_31xxx.pb.h"
#include "pvp/SandCityProcessers.h"
#include "pvp/SandCityWarActivityData.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"

ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_shabake_info);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_update_shabake_info);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_update_shabake_score);

namespace {

constexpr const char* kNoData = "沙城数据为空";
using Score = std::shared_ptr<ProtoNetWorkMessage::shabake_score>;

// True means the caller must return: the activity is absent, and that has been logged.
bool Missing(const std::shared_ptr<SandCityWarActivityData>& data) {
    if (!data)
        DebugHelper::LogError(DebugTypeEnum::SandCity, kNoData);
    return !data;
}

// The constant's text is read as a language id; text that is not a number gives 0.
std::int32_t TextId(eConstDefine row) {
    std::int32_t id = 0;
    return TableHelper::TryParseInt32(GameHelpers::GetConstString(row), id) ? id : 0;
}

}  // namespace

ORRIN_REGISTER {
    ActivityHooks::KeepSandCityWar().Set(
        [](std::shared_ptr<ActivityDataBase> data) { SandCityManager::instance().Init(std::move(data)); });
    ActivityHooks::OpenOrCloseKept().Set(
        [](std::int32_t id, bool open, std::int32_t startTime, std::int32_t endTime) {
            // The hook gets the id of whichever activity opened or closed, so others are dropped
            // here. An id of 0 means that no siege activity has been taken over yet.
            if (!SandCityManager::HasInstance() || SandCityManager::instance().id == 0 ||
                SandCityManager::instance().id != id)
                return;
            if (open)
                SandCityManager::instance().WillOpen(startTime, endTime);
            else
                SandCityManager::instance().Close(startTime, endTime);
        });
}

ORRIN_REGISTER {
    // The castle-war object and its timer are the old role's: the next role's come with its build.
    EnterGameSteps::RoleReset().Register("SandCityManager",
                                         [] { EnterGameSteps::Forget<SandCityManager>(); });
}

// The timer manager may already be gone at shutdown, hence the HasInstance check.
SandCityManager::~SandCityManager() {
    if (timetask && TimeTaskManager::HasInstance())
        TimeTaskManager::instance().RemoveTask(timetask);
}

void SandCityManager::Init(std::shared_ptr<ActivityDataBase> data) {
    // An activity of another type casts to null, which also drops the one held before; id and the
    // score table then keep their old values.
    m_Data = std::dynamic_pointer_cast<SandCityWarActivityData>(data);
    if (Missing(m_Data))
        return;
    id = m_Data->m_id;
    ArmTimer();
    m_WonScore = GameHelpers::GetConstInt(eConstDefine::SandWarWonScore);
    m_MsgScoreDic.clear();
    for (eConstDefine row :
         {eConstDefine::sandWarScorelow, eConstDefine::sandWarScorenormal, eConstDefine::sandWarScorehigh,
          eConstDefine::sandWarScoreAmostWin, eConstDefine::SandWarWonScore}) {
        const std::int32_t threshold = GameHelpers::GetConstInt(row);
        const std::int32_t text = TextId(row);
        // Two rows with the same threshold share one entry: the later row's text wins and the
        // entry keeps its place, so one crossing is not announced twice.
        auto it = std::find_if(m_MsgScoreDic.begin(), m_MsgScoreDic.end(),
                               [threshold](const auto& e) { return e.first == threshold; });
        if (it != m_MsgScoreDic.end())
            it->second = text;
        else
            m_MsgScoreDic.emplace_back(threshold, text);
    }
}

void SandCityManager::WillOpen(std::int32_t startTime, std::int32_t endTime) {
    if (Missing(m_Data))
        return;
    // The activity is updated first, then the window is stored here, and only then is the timer
    // armed, because ArmTimer reads both times.
    m_Data->WillOpen(startTime, endTime);
    sandcityStartTime = GameHelpers::GetDateTime(startTime);
    sandcityEndTime = GameHelpers::GetDateTime(endTime);
    ArmTimer();
}

void SandCityManager::Close(std::int32_t startTime, std::int32_t endTime) {
    if (Missing(m_Data))
        return;
    m_Data->settime(startTime, endTime);
    m_Data->Close();
}

// Replaces any pending notice timer with one for the current window, so at most one is held. A
// window that has already ended gets none.
void SandCityManager::ArmTimer() {
    if (timetask) {
        TimeTaskManager::instance().RemoveTask(timetask);
        timetask.reset();
    }
    const DateTime now = GameHelpers::DTServerTime();
    if (sandcityEndTime.milliseconds() - now.milliseconds() <= 0)
        return;
    // With the start 600 s away the delay is 600 - 180 = 420 s. With the start 60 s away, or
    // already past, the result is negative and the notice comes after 0.1 s instead.
    float delay =
        static_cast<float>(sandcityStartTime.milliseconds() - now.milliseconds()) / 1000.0f - kNoticeLead;
    if (delay < 0)
        delay = 0.1f;
    timetask = TimeTaskManager::instance().AddTask(
        [](const std::any&) { SandCityManager::instance().SandCityTimeUpdate(); }, delay);
}

void SandCityManager::SandCityTimeUpdate() {
    // The task has fired, so its handle is dropped before anything can return; ArmTimer would
    // otherwise try to remove it again.
    timetask.reset();
    const std::int64_t now = GameHelpers::DTServerTime().milliseconds();
    const std::int64_t toStart = sandcityStartTime.milliseconds() - now;
    const std::int64_t toEnd = sandcityEndTime.milliseconds() - now;
    // The window may have moved since the timer was armed, so it is checked again: no notice more
    // than 180 s before the start or once the end is reached.
    if (!m_Data || toStart > 180 * 1000 || toEnd <= 0)
        return;
    const ActivityDef* def = m_Data->activityDef();
    // Without a table row the task gets an empty day list, not a null one.
    auto days = std::make_shared<const std::vector<std::int32_t>>(
        def ? TableHelper::GetIntArray(def->m_days.view()) : std::vector<std::int32_t>{});
    auto task = std::make_shared<TimingTask>(id, sandcityStartTime, sandcityEndTime, std::move(days));
    ActivityManager& activities = ActivityManager::instance();
    // The task is handed over before the events go out, so listeners that ask the activity manager
    // find it.
    activities.m_LastTimingTask = task;
    activities.SetCurTimingTask(task);
    UIEventManager& ui = UIEM::instance();
    ui.OnEvent(UIEventEnum::ActivityTimingTaskWillOpen, true);
    ui.OnEvent(UIEventEnum::ActivityTimingTaskWillOpenLabel);
}

void SandCityManager::InitMsg(const ProtoNetWorkMessage::gs2c_shabake_info& msg) {
    if (Missing(m_Data))
        return;
    m_Data->InitMsg(msg);
    // The full message covers all the statues, so each gets its own event; UpdateMsg raises one
    // for the changed statue alone.
    for (std::int32_t statue : kStatues)
        UIEM::instance().OnEvent(UIEventEnum::SandCityWarUpdateInfo, statue);
}

void SandCityManager::UpdateMsg(const ProtoNetWorkMessage::gs2c_update_shabake_info& msg) {
    if (Missing(m_Data))
        return;
    m_Data->UpdateMsg(msg);
    UIEM::instance().OnEvent(UIEventEnum::SandCityWarUpdateInfo, msg.id());
}

// Announces thresholds by comparing the stored list with the new one, so the stored list may be
// replaced only after the loop.
void SandCityManager::UpdateScore(const ProtoNetWorkMessage::gs2c_update_shabake_score& msg) {
    for (const auto& next : msg.info()) {
        const auto old = std::find_if(mscoreInfo.begin(), mscoreInfo.end(), [&next](const Score& s) {
            return s && s->league_id() == next.league_id();
        });
        // A guild without an earlier score has nothing to compare, so the first list announces
        // nothing.
        if (old == mscoreInfo.end())
            continue;
        for (const auto& [threshold, text] : m_MsgScoreDic) {
            // Only a climb across the threshold counts. With thresholds 100 and 200, going from 90
            // to 210 announces both; going on from 210 to 250 announces neither.
            if (!((*old)->score() < threshold && next.score() >= threshold))
                continue;
            // The guild's name is a player's text: no mark-up of its own in the marquee.
            const std::string line =
                Format(GameHelpers::Language(text), Engine::UI::EscapeMarkup((*old)->rankname()));
            GameHelpers::SendMarquee(line);
            GameHelpers::SendSystemMsg(line);
        }
    }
    mscoreInfo.clear();
    // The entries are copied, so the list and those who receive it do not depend on the message's
    // lifetime.
    for (const auto& next : msg.info())
        mscoreInfo.push_back(std::make_shared<ProtoNetWorkMessage::shabake_score>(next));
    UIEM::instance().OnEvent(UIEventEnum::SandCityScore, mscoreInfo, GuildInfo::instance().Leagueid());
}

// Goes by rank 1 in the last score list; before any list arrives nobody is the winner.
bool SandCityManager::isWinner(std::int64_t leagueID) const {
    return std::any_of(mscoreInfo.begin(), mscoreInfo.end(), [leagueID](const Score& s) {
        return s && s->rank() == 1 && s->league_id() == leagueID;
    });
}

const std::string& SandCityManager::LeagueName(int slot) const {
    // The result is a reference, so the empty answer needs a string that outlives the call.
    static const std::string none;
    return m_Data ? m_Data->LeagueName(slot) : none;
}

void SandCityManager::OnClickMainUI() {
    GuildInfo& guild = GuildInfo::instance();
    if (!guild.GetIsUnLock(true))
        return;
    if (!guild.m_haveGuild) {
        OpenGuildSand();
        return;
    }
    const std::int64_t now = GameHelpers::DTServerTime().milliseconds();
    const std::int64_t start = sandcityStartTime.milliseconds();
    const std::int32_t st = guild.m_ActivityState;
    OpenGuildSand();
    // State 0 gets its hint only once the start has passed, and state 1 at any time; other states
    // just open the window.
    if (st == 0 && now > start)
        UIHelper::ShowHintOnlyOK(GameHelpers::Language(100501007));
    else if (st == 1)
        UIHelper::ShowHintOnlyOK(GameHelpers::Language(70396));
}

void SandCityManager::OpenGuildSand() {
    UIManager::instance().ClearState();
    // The guild request is not sent here: it goes along with the event as a callback and is sent
    // when a listener runs it.
    static const std::function<void()> toCastleTab = [] {
        GuildInfo::instance().SendMsgToGetGuildInfo(true, "4");
    };
    UIEM::instance().OnEvent<bool, std::function<void()>>(UIEventEnum::BottomBtns, false, toCastleTab);
}

void SandCityManager::RequestEnterSandCity() {
    UIManager::instance().CloseAllUI();
    ProtoNetWorkMessage::c2gs_pre_enter_map_activity request;
    request.set_activity_id(static_cast<std::int32_t>(eActivityType::SandCityWar));
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_pre_enter_map_activity);
}

namespace NetWorkMessage {

void Processergs2c_shabake_info::process() {
    SandCityManager::instance().InitMsg(*m_ProtoObj);
}

void Processergs2c_update_shabake_info::process() {
    SandCityManager::instance().UpdateMsg(*m_ProtoObj);
}

void Processergs2c_update_shabake_score::process() {
    SandCityManager::instance().UpdateScore(*m_ProtoObj);
}

}  // namespace NetWorkMessage
