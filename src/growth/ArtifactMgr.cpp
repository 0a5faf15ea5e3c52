/*
 * Decides when the artifact feature may ask the server for its data, and answers what the player
 * can do with artifacts now. InitArtifact either sends the request or sets a timer that calls it
 * again after midnight. The three checks only read the bag, the coins and this object's state, and
 * each is false while m_isOpen is false.
 */
#include "growth/ArtifactMgr.h"

#include <charconv>

#include "app/net/MapServer.h"
#include "config/ArtifactDefManager.h"
#include "config/TableHelper.h"
#include "config/eConstDefine.h"
#include "helpers/GameHelpers.h"
#include "protocol/block_321xx.pb.h"
#include "world/player/PlayerData.h"

void ArtifactMgr::InitArtifact() {
    m_need = GameHelpers::GetConstString(eConstDefine::ShenQiNeed);
    m_openDay = GameHelpers::GetConstInt(eConstDefine::ShenQiKaiQiDay);
    // The request goes out a day early: with m_openDay 8 it is sent from open day 7.
    if (GameHelpers::GetServerOpenDays() >= m_openDay - 1) {
        const ProtoNetWorkMessage::c2gs_artifact_info request;
        MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_artifact_info);
        return;
    }
    const DateTime now = GameHelpers::DTServerTime();
    // Seconds left until 23:59:59. At 22:30:00 this is 5399, and the 50 added below makes the
    // timer fire at about 00:00:49, safely into the next day.
    const int leftToday = (23 - now.Hour()) * 3600 + (59 - now.Minute()) * 60 + (59 - now.Second());
    TimeTaskManager& timers = TimeTaskManager::instance();
    // Dropping the previous task first keeps repeated calls from piling up timers.
    timers.RemoveTask(m_dayTask);
    m_dayTask = timers.AddTask([](const std::any&) { ArtifactMgr::instance().InitArtifact(); },
                               static_cast<float>(leftToday + 50));
}

void ArtifactMgr::OnDestory() {
    m_fragments = 0;
    m_isOpen = false;
    if (TimeTaskManager::HasInstance())
        TimeTaskManager::instance().RemoveTask(m_dayTask);
    m_dayTask.reset();
    Destroy();
}

namespace {

// The first "item,count" pair of a cost text.
std::pair<std::int32_t, std::int64_t> FirstPair(std::string_view text) {
    // Only the text before the first ';' counts: "1001,3;1002,5" gives {1001, 3}. Without a ';'
    // the whole text is the pair.
    const auto end = text.find(';');
    const std::string_view pair = text.substr(0, end);
    const auto comma = pair.find(',');
    std::int32_t id = 0;
    std::int64_t count = 0;
    if (comma == std::string_view::npos || !TableHelper::TryParseInt32(pair.substr(0, comma), id))
        return {0, 0};
    const std::string_view number = pair.substr(comma + 1);
    if (std::from_chars(number.data(), number.data() + number.size(), count).ec != std::errc())
        return {0, 0};
    return {id, count};
}

}  // namespace

bool ArtifactMgr::CheckCanHC() const {
    if (!m_isOpen)
        return false;
    const ArtifactDefManager& table = ArtifactDefManagerInstance::instance();
    const ItemManager& bag = GameHelpers::playerData().m_items;
    for (std::int32_t type = 1; type <= 8; ++type)
        for (std::int32_t level = 2; level <= 10; ++level) {
            const ArtifactDef* row = table.GetDataByTypeAndLevel(type, level);
            if (!row)
                continue;
            const auto [id, count] = FirstPair(row->m_compose);
            // The id and count tests reject the {0, 0} of an unreadable cost, which any bag would
            // otherwise cover.
            if (id != 0 && count > 0 && bag.GetPackageIDItemNum(id) >= count)
                return true;
        }
    return false;
}

bool ArtifactMgr::CheckCanLQ() const {
    // Both limits are inclusive, so having exactly the needed amounts is enough.
    return m_isOpen && m_fragments >= m_needFragments &&
           static_cast<std::int64_t>(GameHelpers::playerData().m_bindCoin) >= m_needGold;
}

bool ArtifactMgr::CheckCanSQ() const {
    if (!m_isOpen)
        return false;
    const ArtifactDefManager& table = ArtifactDefManagerInstance::instance();
    for (const auto& [key, item] : GameHelpers::playerData().m_items.PackageItems()) {
        if (!item)
            continue;
        const ArtifactDef* row = table.GetDataByID(item->ItemID());
        if (!row)
            continue;
        const auto worn = m_wornLevels.find(row->m_type);
        // With level 3 worn, a level 4 of the same type counts and another level 3 does not; a
        // type with nothing worn accepts any level.
        if (m_wornLevels.empty() || worn == m_wornLevels.end() || worn->second < row->m_level)
            return true;
    }
    return false;
}
