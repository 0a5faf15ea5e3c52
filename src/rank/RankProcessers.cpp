/*
 * Handles the two server replies that fill a leaderboard. The opening reply is stored in
 * RankingListDataManager and then either finishes the board or sends one request for each further
 * page. Each page reply is merged into the same cache, whose NumberMax decides whether to finish.
 */
#include "rank/RankProcessers.h"

#include <algorithm>

#include "core/Finder.h"
#include "net/MapServer.h"
#include "protocol/GameCode.h"
#include "rank/RankingListDataManager.h"
#include "ui/framework/UIRankingListBroadcastEvent.h"

ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_rank_open);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_rank_flip);

namespace NetWorkMessage {

namespace {

void Finish(RankingListDataManager& cache) {
    // Cleared before the event goes out, so a Show listener that calls Enabled sends no new
    // request.
    cache.m_msg = false;
    UIRLBE::instance().OnEvent(RankingListBroadcast::Show);
}

}  // namespace

void Processergs2c_rank_open::process() {
    RankingListDataManager& cache = RankingListDataManager::instance();
    cache.Update(*m_ProtoObj);
    const int count = m_ProtoObj->rank_list_size();
    const int all = m_ProtoObj->all_rank_num();
    if (count >= all) {
        Finish(cache);
        return;
    }
    const int capped = std::min(all, RankingListDataManager::MaxNumber);
    // Rounds up: 45 entries give (45 + 19) / 20 = 3, so pages 2 and 3 are requested; 200 are first
    // capped to 60, which is also 3 pages.
    const int pages =
        (capped + RankingListDataManager::PerPageNumber - 1) / RankingListDataManager::PerPageNumber;
    for (int page = 2; page <= pages; ++page) {
        ProtoNetWorkMessage::c2gs_rank_flip request;
        request.set_type(m_ProtoObj->type());
        request.set_page(page);
        MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_rank_flip);
    }
}

void Processergs2c_rank_flip::process() {
    RankingListDataManager& cache = RankingListDataManager::instance();
    cache.Update(*m_ProtoObj);
    if (cache.NumberMax(static_cast<eRankingListType>(m_ProtoObj->type())))
        Finish(cache);
}

}  // namespace NetWorkMessage
