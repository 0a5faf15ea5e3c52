#include "pvp/SandCityManager.h"

#include "activity/hub/ActivityDataBase.h"
#include "activity/hub/ActivityManager.h"
#include "config/TableHelper.h"
#include "config/tables/Activities.h"
#include "core/DebugHelper.h"
#include "core/Finder.h"
#include "guild/GuildInfo.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "platform/ui/Markup.h"
#include "protocol/block_29xxx.pb.h"
#include "pvp/SandCityProcessers.h"
#include "ui/framework/UIEventManager.h"

ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_shabake_info);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_update_shabake_info);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_update_shabake_score);

namespace {

constexpr const char* kNoData = "沙城数据为空";
using Score = std::shared_ptr<ProtoNetWorkMessage::shabake_score>;

bool Missing(const std::shared_ptr<ActivityDataBase>& data) {
    if (!data)
        DebugHelper::LogError(DebugTypeEnum::SandCity, kNoData);
    return !data;
}

std::int32_t TextId(eConstDefine row) {
    std::int32_t id = 0;
    return TableHelper::TryParseInt32(GameHelpers::GetConstString(row), id) ? id : 0;
}

}  // namespace

void SandCityManager::Init(std::shared_ptr<ActivityDataBase> data) {
    m_Data = std::move(data);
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
    m_Data->WillOpen(startTime, endTime);
    sandcityStartTime = GameHelpers::GetDateTime(startTime);
    sandcityEndTime = GameHelpers::GetDateTime(endTime);
    ArmTimer();
}

void SandCityManager::Close(std::int32_t, std::int32_t) {
    if (Missing(m_Data))
        return;
    m_Data->Close();
}

void SandCityManager::ArmTimer() {
    if (timetask) {
        TimeTaskManager::instance().RemoveTask(timetask);
        timetask.reset();
    }
    const DateTime now = GameHelpers::DTServerTime();
    if (sandcityEndTime.milliseconds() - now.milliseconds() <= 0)
        return;
    float delay =
        static_cast<float>(sandcityStartTime.milliseconds() - now.milliseconds()) / 1000.0f - kNoticeLead;
    if (delay < 0)
        delay = 0.1f;
    timetask = TimeTaskManager::instance().AddTask(
        [](const std::any&) { SandCityManager::instance().SandCityTimeUpdate(); }, delay);
}

void SandCityManager::SandCityTimeUpdate() {
    timetask.reset();
    const std::int64_t now = GameHelpers::DTServerTime().milliseconds();
    const std::int64_t toStart = sandcityStartTime.milliseconds() - now;
    const std::int64_t toEnd = sandcityEndTime.milliseconds() - now;
    if (!m_Data || toStart > 180 * 1000 || toEnd <= 0)
        return;
    const ActivityDef* def = m_Data->activityDef();
    auto days = std::make_shared<const std::vector<std::int32_t>>(
        def ? TableHelper::GetIntArray(def->m_days.view()) : std::vector<std::int32_t>{});
    auto task = std::make_shared<TimingTask>(id, sandcityStartTime, sandcityEndTime, std::move(days));
    ActivityManager& activities = ActivityManager::instance();
    activities.m_LastTimingTask = task;
    activities.SetCurTimingTask(task);
    UIEventManager& ui = UIEM::instance();
    ui.OnEvent(UIEventEnum::ActivityTimingTaskWillOpen, true);
    ui.OnEvent(UIEventEnum::ActivityTimingTaskWillOpenLabel);
}

void SandCityManager::InitMsg(const ProtoNetWorkMessage::gs2c_shabake_info& msg) {
    if (Missing(m_Data))
        return;
    m_league_names[0] = msg.league_name1();
    m_league_names[1] = msg.league_name2();
    m_league_names[2] = msg.league_name3();
    for (std::int32_t statue : kStatues)
        UIEM::instance().OnEvent(UIEventEnum::SandCityWarUpdateInfo, statue);
}

void SandCityManager::UpdateMsg(const ProtoNetWorkMessage::gs2c_update_shabake_info& msg) {
    if (Missing(m_Data))
        return;
    for (std::size_t slot = 0; slot < 3; ++slot)
        if (kStatues[slot] == msg.id())
            m_league_names[slot] = msg.league_name();
    UIEM::instance().OnEvent(UIEventEnum::SandCityWarUpdateInfo, msg.id());
}

void SandCityManager::UpdateScore(const ProtoNetWorkMessage::gs2c_update_shabake_score& msg) {
    for (const auto& next : msg.info()) {
        const auto old = std::find_if(mscoreInfo.begin(), mscoreInfo.end(), [&next](const Score& s) {
            return s && s->league_id() == next.league_id();
        });
        if (old == mscoreInfo.end())
            continue;
        for (const auto& [threshold, text] : m_MsgScoreDic) {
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
    for (const auto& next : msg.info())
        mscoreInfo.push_back(std::make_shared<ProtoNetWorkMessage::shabake_score>(next));
    UIEM::instance().OnEvent(UIEventEnum::SandCityScore, mscoreInfo, GuildInfo::instance().Leagueid());
}

bool SandCityManager::isWinner(std::int64_t leagueID) const {
    return std::any_of(mscoreInfo.begin(), mscoreInfo.end(), [leagueID](const Score& s) {
        return s && s->rank() == 1 && s->league_id() == leagueID;
    });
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
