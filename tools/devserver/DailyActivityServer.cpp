#include "DailyActivityServer.h"
#include "GameCodeId.h"
#include "SampleNames.h"

#include <algorithm>

#include "TableFile.h"
#include "config/ActivityDefManager.h"
#include "config/tables/Activities.h"
#include "protocol/MessageId.h"
#include "protocol/block_20xxx.pb.h"
#include "protocol/block_27xxx.pb.h"
#include "protocol/block_31xxx.pb.h"

namespace DevServer {

namespace {

using ProtoNetWorkMessage::GameCode;
// The contest field's board of named players.
constexpr int kContestBoard = 5;

constexpr int kPlayerVariants = 1;
constexpr int kLivenessNow = 68;
constexpr int kLivenessTaken = 69;
constexpr int kDailyTab = 3;
constexpr int kDoneGoal = 5;

}  // namespace

DailyActivityServer::DailyActivityServer()
    : m_activities(std::make_unique<ActivityDefManager>()),
      m_goals(std::make_unique<Daily_goalDefManager>()),
      m_boxes(std::make_unique<Liveness_awardDefManager>()) {}
DailyActivityServer::~DailyActivityServer() = default;

DailyActivityServer& DailyActivityServer::Instance() {
    static DailyActivityServer server;
    return server;
}

bool DailyActivityServer::Load(const std::string& resources, std::string* error) {
    return LoadTable(*m_activities, resources, error) && LoadTable(*m_goals, resources, error) &&
           LoadTable(*m_boxes, resources, error);
}

std::int64_t DailyActivityServer::ClockMs(std::int64_t realMs) {
    return realMs + s_shiftMs.load();
}

void DailyActivityServer::SetClockMs(std::int64_t ms, std::int64_t realMs) {
    s_shiftMs = ms - realMs;
}

void DailyActivityServer::PushLiveness(const Role& role, const Send& send) const {
    ProtoNetWorkMessage::gs2c_variant_data_set player;
    player.set_variant_type(kPlayerVariants);
    auto* now = player.add_variant_list();
    now->set_index(kLivenessNow);
    now->set_value(kLiveness);
    auto* taken = player.add_variant_list();
    taken->set_index(kLivenessTaken);
    taken->set_value(role.livenessTaken);
    send(Id(GameCode::cmd_gs2c_variant_data_set), player);
}

void DailyActivityServer::PushAfterEntry(std::int64_t roleId, std::int64_t realMs, const Send& send) {
    const Role& role = m_roles[roleId];
    const auto now = static_cast<std::int32_t>(ClockMs(realMs) / 1000);

    // Every goal one condition into its first completion; one goal done for the day.
    ProtoNetWorkMessage::gs2c_all_daily_goal_info goals;
    for (const auto& [id, row] : m_goals->data()) {
        const bool done = id == kDoneGoal;
        auto* info = goals.add_goal_infos();
        info->set_goal_id(id);
        info->set_has_condition_cnt(done ? 0 : std::min(1, row.m_goal_condition));
        info->set_done_goal_cnt(done ? row.m_goal_max_cnt : 0);
    }
    send(Id(GameCode::cmd_gs2c_all_daily_goal_info), goals);
    PushLiveness(role, send);

    ProtoNetWorkMessage::gs2c_active_info open;
    open.set_type(1);
    for (const auto& [id, row] : m_activities->data()) {
        if (row.m_type != kDailyTab)
            continue;
        auto* entry = open.add_ids();
        entry->set_id(id);
        entry->set_start_time(now - 60);
        entry->set_end_time(now + 600);
    }
    if (open.ids_size() > 0)
        send(Id(GameCode::cmd_gs2c_active_info), open);
}

bool DailyActivityServer::Handle(std::int64_t roleId, int id, const std::string& body, std::int64_t,
                                 const Send& send) {
    Role& role = m_roles[roleId];
    switch (static_cast<GameCode>(id)) {
        case GameCode::cmd_c2gs_get_liveness_award: {
            ProtoNetWorkMessage::c2gs_get_liveness_award request;
            if (!request.ParseFromString(body))
                return true;
            ProtoNetWorkMessage::gs2c_get_liveness_award reply;
            reply.set_liveness_id(request.liveness_id());
            const Liveness_awardDef* box = m_boxes->GetDataByID(request.liveness_id());
            const std::int32_t bit = box ? 1 << (static_cast<std::uint32_t>(box->m_id) % 32u) : 0;
            const bool ok = box && box->m_liveness <= kLiveness && (role.livenessTaken & bit) == 0;
            if (ok)
                role.livenessTaken |= bit;
            reply.set_ret_code(ok ? 0 : kRefused);
            if (ok)
                PushLiveness(role, send);
            send(Id(GameCode::cmd_gs2c_get_liveness_award), reply);
            return true;
        }
        case GameCode::cmd_c2gs_buy_map_exp: {
            ProtoNetWorkMessage::c2gs_buy_map_exp request;
            if (!request.ParseFromString(body))
                return true;
            ProtoNetWorkMessage::gs2c_buy_map_exp reply;
            const bool ok = role.doubleTimes == 0 && request.times() >= 2;
            if (ok)
                role.doubleTimes = request.times();
            reply.set_ret_code(ok ? 0 : kRefused);
            reply.set_times(role.doubleTimes);
            send(Id(GameCode::cmd_gs2c_buy_map_exp), reply);
            return true;
        }
        case GameCode::cmd_c2gs_enter_map_activity: {
            ProtoNetWorkMessage::gs2c_enter_map_activity feast;
            feast.set_exp(1000);
            feast.set_coin(10);
            feast.set_times(role.doubleTimes);
            send(Id(GameCode::cmd_gs2c_enter_map_activity), feast);
            ProtoNetWorkMessage::gs2c_contest_field_info contest;
            contest.set_kill_score(30);
            contest.set_kill_num(3);
            contest.set_kill_rank(2);
            send(Id(GameCode::cmd_gs2c_contest_field_info), contest);
            ProtoNetWorkMessage::gs2c_contest_killed_name killer;
            // The rival who felled the role last, one of the server's own named players.
            killer.set_kill_name(SampleRankedName(kContestBoard, 0));
            send(Id(GameCode::cmd_gs2c_contest_killed_name), killer);
            ProtoNetWorkMessage::gs2c_exp_coin_map exorcism;
            exorcism.set_type(1);
            exorcism.set_value(2);
            send(Id(GameCode::cmd_gs2c_exp_coin_map), exorcism);
            ProtoNetWorkMessage::gs2c_update_exp_coin_map trials;
            trials.set_type(2);
            trials.set_value(1);
            send(Id(GameCode::cmd_gs2c_update_exp_coin_map), trials);
            // Watched only: the map entry commits the passage.
            return false;
        }
        default:
            return false;
    }
}

}  // namespace DevServer
