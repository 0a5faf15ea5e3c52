/*
 * Holds the player's copy records, the per-type lists pointing into them, and the state of the
 * copy being played. Init builds records from the table and lays the server's counts over them
 * through Ref, which also serves later updates. InitCurCopyMap loads kill targets, lucky rewards
 * and the end time for a scene map, and getCurKillStr formats the kill progress. Purchases queue
 * their copy id on sending, and TakeBuyRequest hands the ids back oldest first.
 */
#include "instance/CopyMapManager.h"

#include <numeric>
#include <set>

#include "config/tables/Instances.h"
#include "config/tables/MapsWorld.h"
#include "core/DebugHelper.h"
#include "core/ServerClock.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "net/MapServer.h"
#include "protocol/block_13xxx.pb.h"
#include "ui/framework/UIEventManager.h"
#include "ui/reddot/ZRedDotMgr.h"
#include "world/scene/SceneHelper.h"

namespace {

constexpr std::int32_t kKillText = 304505036;
// Copies of this list type share their entry counts through their cool-down id.
constexpr std::int32_t kSharedCdList = 3;

void Malformed(std::int32_t row, const char* field, std::string_view entry) {
    if (DebugHelper::m_debugError)
        DebugHelper::LogError(DebugTypeEnum::OtherLog, "Copy_infoDef " + std::to_string(row) + " " + field +
                                                           ": not a number in \"" + std::string(entry) +
                                                           "\"");
}

// m_canBuyCount is left alone: it comes from the VIP list, not from this message.
void Apply(CopyMap& copy, const ProtoNetWorkMessage::player_copy_cd_info& info) {
    copy.m_enterCount = info.enter_cnt();
    copy.m_remainCount = info.remain_cnt();
    copy.m_buyCount = info.bought_cd_cnt();
}

}  // namespace

void CopyMapManager::Init(const std::vector<const ProtoNetWorkMessage::player_copy_cd_info*>& infos) {
    std::map<std::int32_t, CopyList> types;
    std::set<std::int32_t> kept;
    for (const auto& [key, row] : Copy_infoDefManagerInstance::instance().data()) {
        if (row.m_type != 1)
            continue;
        // An existing record is overwritten in place, so a pointer such as m_curItem stays valid
        // across a repeated Init. The assignment resets its counts, with m_remainCount starting at
        // the row's free count.
        CopyMap& copy = m_dic[row.m_id];
        copy = CopyMap(row.m_id, row.m_free_cd, row.m_vip_BuyCount);
        kept.insert(row.m_id);
        types[row.m_mapType].push_back(&copy);
    }
    for (auto it = m_dic.begin(); it != m_dic.end();) {
        if (kept.contains(it->first)) {
            ++it;
            continue;
        }
        // Cleared before the erase, which would otherwise leave m_curItem dangling.
        if (m_curItem == &it->second)
            m_curItem = nullptr;
        it = m_dic.erase(it);
    }
    // The previous lists may still point at records just erased, so they are replaced before Ref
    // reads them through GetList.
    m_typeDic = std::move(types);
    for (const auto* info : infos)
        if (info)
            Ref(*info);
}

// For list type 3 the message's id is matched against m_cdID: an info for 500 updates every copy
// in that list whose m_cdID is 500. For other types it names a single copy, and an id without a
// record is ignored.
void CopyMapManager::Ref(const ProtoNetWorkMessage::player_copy_cd_info& info) {
    const Copy_infoDef* row = Copy_infoDefManagerInstance::instance().GetDataByID(info.copy_id());
    if (row && row->m_mapType == kSharedCdList) {
        for (CopyMap* copy : GetList(kSharedCdList))
            if (copy->m_cdID == info.copy_id())
                Apply(*copy, info);
        return;
    }
    if (CopyMap* copy = Get(info.copy_id()))
        Apply(*copy, info);
}

// Falls back in steps: the list asked for, then list 1, then a shared empty list, which is also
// the answer before Init. A caller can therefore receive copies of another type than it asked for.
const CopyMapManager::CopyList& CopyMapManager::GetList(std::int16_t type) const {
    static const CopyList none;
    if (!m_typeDic)
        return none;
    if (const auto it = m_typeDic->find(type); it != m_typeDic->end())
        return it->second;
    const auto first = m_typeDic->find(1);
    return first == m_typeDic->end() ? none : first->second;
}

// The argument is ignored; GetVipData reads the level from the player data, which must already
// hold the new one. Copies without a VIP list keep their value.
void CopyMapManager::VipLevelUp(std::int32_t) {
    for (auto& [id, copy] : m_dic)
        if (copy.m_vipData)
            copy.m_canBuyCount = copy.GetVipData();
}

void CopyMapManager::InitCurCopyMap(std::int32_t mapID) {
    using CopyLists::Split;
    using CopyLists::Strict;
    // Several copies may play on one scene map (the personal bosses do): the one asked for is
    // the one loaded, not whichever row comes last.
    const Copy_infoDef* asked =
        m_curItem && m_curItem->m_info && m_curItem->m_info->m_mapID == mapID ? m_curItem->m_info : nullptr;
    const Copy_infoDef* loaded = nullptr;
    for (const auto& [key, row] : Copy_infoDefManagerInstance::instance().data()) {
        // With a copy asked for, only its own row passes. Otherwise each row on the map is loaded
        // in turn and later ones overwrite earlier ones.
        if (row.m_mapID != mapID || (asked && row.m_id != asked->m_id))
            continue;
        loaded = &row;
        if (!row.m_boss_id.empty()) {
            const auto entries = Split(row.m_boss_id, ';');
            // Sized for all entries but filled from the front: "101,3;bad;102,5" gives monsters
            // 101, 102, 0 and counts 3, 5, 0. The spare zeros add nothing to the sums in
            // getCurKillStr. Kill counts restart at zero.
            m_Number.assign(entries.size(), 0);
            m_monsterID.assign(entries.size(), 0);
            m_NumberNow.assign(entries.size(), 0);
            std::size_t at = 0;
            for (std::string_view entry : entries) {
                const auto parts = Split(entry, ',');
                if (parts.size() != 2)
                    continue;
                const auto monster = Strict(parts[0]);
                const auto count = Strict(parts[1]);
                if (!monster || !count) {
                    Malformed(row.m_id, "m_boss_id", entry);
                    continue;
                }
                m_monsterID[at] = *monster;
                m_Number[at] = *count;
                ++at;
            }
        }
        if (!row.m_lucky_items.empty()) {
            const auto entries = Split(row.m_lucky_items, ';');
            m_rewardType.assign(entries.size(), 0);
            m_rewardNumber.assign(entries.size(), 0);
            // Unlike the monsters, rewards keep their entry's index, so a skipped entry leaves a
            // 0, 0 gap. Of the three parts only the first two are read.
            for (std::size_t i = 0; i < entries.size(); ++i) {
                const auto parts = Split(entries[i], ',');
                if (parts.size() != 3)
                    continue;
                const auto item = Strict(parts[0]);
                const auto count = Strict(parts[1]);
                if (!item || !count) {
                    Malformed(row.m_id, "m_lucky_items", entries[i]);
                    continue;
                }
                m_rewardType[i] = *item;
                m_rewardNumber[i] = *count;
            }
        }
        m_copyMapName = GameHelpers::Language(row.m_name);
    }
    // 0 means no time limit, either because the row has no positive duration or because no row
    // matched. The event follows once all fields are set.
    m_copyEndTime = loaded && loaded->m_duration > 0 ? ServerClock::Now() + loaded->m_duration : 0;
    UIEM::instance().OnEvent(UIEventEnum::CopyMap_RefreshNumber);
}

std::string CopyMapManager::getCurKillStr() const {
    // The 64-bit start value makes accumulate add in 64 bits, so the int32 counts cannot overflow
    // the sum. Kills of 3 out of 8 give "3/8" with the ff0000 tag, 8 out of 8 give "8/8" with
    // 00ff00.
    const std::int64_t now = std::accumulate(m_NumberNow.begin(), m_NumberNow.end(), std::int64_t{0});
    const std::int64_t need = std::accumulate(m_Number.begin(), m_Number.end(), std::int64_t{0});
    const std::string text = GameHelpers::Language(kKillText);
    if (now == need)
        return Format(text, "[00ff00]", std::to_string(now) + "/" + std::to_string(now));
    return Format(text, "[ff0000]", std::to_string(now) + "/" + std::to_string(need));
}

void CopyMapManager::SetOpenTime(const ProtoNetWorkMessage::gs2c_get_privateboss_cd& msg) {
    // Cleared first so that a boss absent from this message keeps no old time. The red dot is
    // updated only after the new times are stored.
    m_BossOpenTime.clear();
    for (const auto& entry : msg.cd_list())
        m_BossOpenTime[entry.mapid()] = entry.time();
    RedDot::ZRedDotMgr::instance().UpdateRedDot(RedDot::ZRedDotEnum::WorldBoss);
}

void CopyMapManager::ReqBuyCopyMapCd(std::int32_t copyId) {
    ProtoNetWorkMessage::c2gs_buy_copy_map_cd request;
    request.set_copy_id(copyId);
    // Queued before sending, so the id is in place by the time an answer can arrive. A 17th
    // waiting id pushes out the oldest.
    m_pendingBuys.push_back(copyId);
    // Answers come in order; a long queue means answers were lost (a reconnect), keep it short.
    while (m_pendingBuys.size() > 16)
        m_pendingBuys.pop_front();
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_buy_copy_map_cd);
}

// Each call uses up one id, so taking twice for one answer would shift all later answers. Nothing
// waiting gives nullopt.
std::optional<std::int32_t> CopyMapManager::TakeBuyRequest() {
    if (m_pendingBuys.empty())
        return std::nullopt;
    const std::int32_t id = m_pendingBuys.front();
    m_pendingBuys.pop_front();
    return id;
}

// Goes from the copy's row to its map's row; if either is missing the answer is false.
bool CopyMapManager::IsTowerCopy(std::int32_t copyId) {
    const Copy_infoDef* row = Copy_infoDefManagerInstance::instance().GetDataByID(copyId);
    const MapDef* map = row ? MapDefManagerInstance::instance().GetDataByID(row->m_mapID) : nullptr;
    return map && map->m_type == static_cast<std::int32_t>(Map_Type::Tower);
}
