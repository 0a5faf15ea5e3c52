/*
 * Answers claims for a forecast's reward and keeps, per role, the ids already taken. Load fills
 * the table that Claim looks rows up in; until it succeeds, claims are refused. Claim tests type,
 * trigger, level and earlier claims, hands the joined reward cells to the grant set with SetGrant,
 * then replies, and after a success PushClaimed sends the role's whole list of taken ids.
 */
#include "ForecastServer.h"

#include <charconv>
#include <string>

#include "TableFile.h"
#include "config/TableHelper.h"
#include "config/tables/TasksGuide.h"
#include "protocol/MessageId.h"
#include "protocol/block_321xx.pb.h"

namespace DevServer {

using ProtoNetWorkMessage::GameCode;

// Defined here because the header only forward-declares the table type, and deleting it through
// unique_ptr needs the complete type.
ForecastServer::ForecastServer() = default;
ForecastServer::~ForecastServer() = default;

bool ForecastServer::Load(const std::string& resources, std::string* error) {
    auto rows = std::make_unique<ForecastRewardDefManager>();
    if (!LoadTable(*rows, resources, error))
        return false;
    m_rows = std::move(rows);
    return true;
}

namespace {

// Every level entry of a completion cell ("kind,value;..." or a bare number) is met; entries of
// other kinds (a hero) are not the level's to judge and do not hold it back.
bool LevelMet(std::string_view cell, int level) {
    // With "1,50;2,3" level 49 fails on the first entry; level 50 passes it and the second is
    // skipped.
    for (const auto& entry : TableHelper::GetListIntArray(cell))
        if (entry.size() >= 2 && entry[0] == ForecastServer::kLevelCondition && level < entry[1])
            return false;
    return true;
}

}  // namespace

void ForecastServer::Claim(std::int64_t role, int level, int career, const std::string& body,
                           const Send& send) {
    ProtoNetWorkMessage::c2gs_get_foreshow_award request;
    ProtoNetWorkMessage::gs2c_get_foreshow_award reply;
    const bool parsed = request.ParseFromString(body);
    reply.set_foreshow_id(request.foreshow_id());
    reply.set_ret_code(kRefused);
    const ForecastRewardDef* row = parsed && m_rows ? m_rows->GetDataByID(request.foreshow_id()) : nullptr;
    bool claimed = false;
    {
        // Held from the taken check to the insert, so two simultaneous claims of one id cannot
        // both be granted.
        std::lock_guard<std::mutex> lock(m_lock);
        auto& taken = m_taken[role];
        const bool triggered = row && (row->m_tri_cond_type != kLevelCondition || level >= row->m_tri_cond);
        if (row && row->m_forecast_type == kRewardForecast && triggered &&
            LevelMet(row->m_comp_cond.view(), level) && !taken.count(row->m_id)) {
            std::string rewards(row->m_awardItems.view());
            const std::string_view own = career == 1   ? row->m_zhanShiRandAwardItems.view()
                                         : career == 2 ? row->m_faShiRandAwardItems.view()
                                         : career == 3 ? row->m_daoShiRandAwardItems.view()
                                                       : std::string_view();
            if (!own.empty())
                rewards += (rewards.empty() ? "" : ";") + std::string(own);
            if (!ItemCounts(rewards).empty() && m_grant && m_grant(role, rewards, send)) {
                // Recorded only once the grant succeeds, so a refused grant leaves the reward open
                // to a later claim.
                taken.insert(row->m_id);
                reply.set_ret_code(kClaimed);
                claimed = true;
            }
        }
    }
    send(static_cast<int>(GameCode::cmd_gs2c_get_foreshow_award), reply);
    // PushClaimed locks m_lock itself, so it must run after the block above has released it.
    if (claimed)
        PushClaimed(role, send);
}

void ForecastServer::PushClaimed(std::int64_t role, const Send& send) {
    ProtoNetWorkMessage::gs2c_get_foreshow_info info;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        for (const int id : m_taken[role])
            info.add_foreshow_ids(id);
    }
    send(static_cast<int>(GameCode::cmd_gs2c_get_foreshow_info), info);
}

}  // namespace DevServer
