/*
 * Holds the state of the field and ancient bosses and answers whether some boss can be fought now.
 * The constructor makes one record per table row; server messages later change those records in
 * place, so pointers from GetList and GetData stay good while the manager lives. Refresh times
 * arrive separately and are kept by boss id. The CheckCanPk family reads this state, or for boss
 * copies the state in CopyMapManager, and stops at the first boss that qualifies.
 */
#include "boss/WorldBossManager.h"

#include <string_view>

#include "boss/BossHomeData.h"
#include "boss/BossPages.h"
#include "config/TableHelper.h"
#include "config/eConstDefine.h"
#include "config/tables/Bosses.h"
#include "config/tables/Instances.h"
#include "config/tables/MapsWorld.h"
#include "core/GameGlobalData.h"
#include "core/ServerClock.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "instance/CopyMap.h"
#include "instance/CopyMapManager.h"
#include "login/EnterGameSteps.h"
#include "net/MapServer.h"
#include "pay/VIPCardManager.h"
#include "protocol/block_13xxx.pb.h"
#include "protocol/block_21xxx.pb.h"
#include "ui/reddot/ZRedDotEnum.h"
#include "ui/reddot/ZRedDotMgr.h"
#include "world/player/PlayerData.h"

namespace {

constexpr std::int32_t kPersonBossMap = 20;

template <class T>
std::vector<T*> Pointers(const std::vector<std::unique_ptr<T>>& records) {
    // The pointers are borrowed: the vector's copy may be changed freely, but the records still
    // belong to the manager.
    std::vector<T*> list;
    list.reserve(records.size());
    for (const auto& info : records)
        list.push_back(info.get());
    return list;
}

// 1, 2, 3 ... -> the records' row ids.
template <class T>
std::map<std::int32_t, std::int32_t> Positions(const std::vector<std::unique_ptr<T>>& records) {
    // Records with ids 101 and 205 give {1: 101, 2: 205}. The positions start at 1, as the
    // carousel indices do.
    std::map<std::int32_t, std::int32_t> index;
    std::int32_t k = 0;
    for (const auto& info : records)
        index.emplace(++k, info->m_def->m_id);
    return index;
}

}  // namespace

std::int32_t WorldBossInfo::GetCurrentTime() const {
    if (!m_count)
        return 0;
    return static_cast<std::int32_t>(m_count->GetTimeMinutes());
}

WorldBossManager::WorldBossManager() {
    for (const auto& [id, row] : WorldBossDefManagerInstance::instance().data()) {
        auto info = std::make_unique<WorldBossInfo>();
        info->m_def = &row;
        // The size before push_back is the slot the record is about to take. Records are not
        // removed or reordered afterwards, so the stored slots stay right.
        m_dataIndex.emplace(id, m_data.size());
        m_data.push_back(std::move(info));
    }
    const WorldBossDefManager& world = WorldBossDefManagerInstance::instance();
    for (const auto& [id, row] : WorldBossoldDefManagerInstance::instance().data()) {
        auto info = std::make_unique<OldWorldBossInfo>();
        info->m_def = &row;
        // An ancient boss whose m_worldbossid matches no row keeps an empty name.
        if (const WorldBossDef* boss = world.GetDataByID(row.m_worldbossid))
            info->m_worldBossname = GameHelpers::Language(boss->m_name);
        m_dataOldIndex.emplace(id, m_dataOld.size());
        m_dataOld.push_back(std::move(info));
    }
}

std::vector<WorldBossInfo*> WorldBossManager::GetList() const {
    return Pointers(m_data);
}

std::vector<OldWorldBossInfo*> WorldBossManager::GetOldList() const {
    return Pointers(m_dataOld);
}

WorldBossInfo* WorldBossManager::GetData(std::int32_t id) const {
    const auto it = m_dataIndex.find(id);
    return it == m_dataIndex.end() ? nullptr : m_data[it->second].get();
}

OldWorldBossInfo* WorldBossManager::GetOldData(std::int32_t id) const {
    const auto it = m_dataOldIndex.find(id);
    return it == m_dataOldIndex.end() ? nullptr : m_dataOld[it->second].get();
}

std::map<std::int32_t, std::int32_t> WorldBossManager::GetIndexData() const {
    return Positions(m_data);
}

std::map<std::int32_t, std::int32_t> WorldBossManager::GetIndexOldData() const {
    return Positions(m_dataOld);
}

// Returns the first row of the group in table order, the same one SearchTypeBoss keeps for its
// card, or null for an unknown group. The result is also left in _def, which is why the method is
// not const.
const WorldBossDef* WorldBossManager::GetBossDefByGroupId(std::int32_t groupId) {
    _def = nullptr;
    for (const auto& info : m_data)
        if (info->m_def->m_groupid == groupId) {
            _def = info->m_def;
            break;
        }
    return _def;
}

void WorldBossManager::ChangeBossState(const ProtoNetWorkMessage::boss_info& info) {
    WorldBossInfo* boss = GetData(info.monster_data_id());
    // An id without a table row is ignored; no record is made for it.
    if (!boss)
        return;
    // State 1 means alive, and any other value is treated as dead. Coming alive clears both forms
    // of the refresh time, while dying leaves m_line as it was.
    if (info.state() == 1) {
        boss->m_bAlive = true;
        boss->m_count.reset();
        boss->m_line = info.line_id();
        boss->m_cd = 0;
        BossHomeData::instance().AddLiveMonster(boss->m_def->m_id);
    } else {
        boss->m_bAlive = false;
        boss->m_count.emplace(info.next_time());
        boss->m_cd = static_cast<std::int64_t>(info.next_time());
        BossHomeData::instance().RemoveLiveMonster(boss->m_def->m_id);
    }
    // Runs after the record and BossHomeData have both changed, so the red dot is worked out from
    // the new state.
    RedDot::ZRedDotMgr::instance().UpdateRedDot(RedDot::ZRedDotEnum::WorldBoss);
}

void WorldBossManager::ChangeOldBossState(const ProtoNetWorkMessage::old_boss_info& info) {
    OldWorldBossInfo* boss = GetOldData(info.monster_data_id());
    if (!boss)
        return;
    if (info.state() == 1) {
        boss->m_bAlive = true;
        boss->m_count.reset();
        boss->m_line = info.line_id();
    } else {
        boss->m_bAlive = false;
    }
    boss->percent = info.finish_percent();
    boss->mapIdx = info.mapidxid();
    // Progress and position index are taken over in either state. Index 0 reports no position, and
    // mapid, x and y then keep their earlier values.
    if (boss->mapIdx == 0)
        return;
    const std::vector<OldBossPos>& positions = GetOldBossRandomRefreshPosition();
    // The index counts from 1, so 3 reads positions[2]. An index past the configured list changes
    // no coordinates.
    if (boss->mapIdx < 1 || boss->mapIdx > static_cast<std::int32_t>(positions.size()))
        return;
    const OldBossPos& pos = positions[static_cast<std::size_t>(boss->mapIdx - 1)];
    boss->mapid = pos.mapid;
    boss->x = pos.x;
    boss->y = pos.y;
}

void WorldBossManager::SetOpenTime(const ProtoNetWorkMessage::boss_config& config) {
    // Replaces the boss's earlier moments instead of adding to them, and keeps the message's
    // order, which UIWorldBossNode's search for the next moment depends on.
    m_BossOpenTime[config.monster_data_id()] =
        std::vector<std::int32_t>(config.refresh_time_list().begin(), config.refresh_time_list().end());
}

void WorldBossManager::GetAllEssenceBossInfo(const ProtoNetWorkMessage::gs2c_get_essence_refresh_info& msg) {
    // This message is the full set, so entries it does not name are dropped. UpdateEssenceBossInfo
    // changes a single entry and leaves the others.
    m_EssenceBossInfo.clear();
    for (const auto& record : msg.essence_boss_infos())
        m_EssenceBossInfo[record.monster_data_id()] =
            EssenceBossInfo{record.monster_data_id(), GameHelpers::GetDateTime(record.remain_time())};
}

void WorldBossManager::UpdateEssenceBossInfo(
    const ProtoNetWorkMessage::gs2c_update_essence_refresh_info& msg) {
    if (!msg.has_essence_boss_info())
        return;
    const auto& record = msg.essence_boss_info();
    // Creates the entry when the boss was not in the full set, which is why ID is written as well.
    EssenceBossInfo& entry = m_EssenceBossInfo[record.monster_data_id()];
    entry.ID = record.monster_data_id();
    entry.m_Refreshtime = GameHelpers::GetDateTime(record.remain_time());
}

const std::vector<WorldBossManager::OldBossPos>& WorldBossManager::GetOldBossRandomRefreshPosition() {
    GetMapOldBossPos();
    return OldBossRandomRefreshPosition;
}

void WorldBossManager::GetMapOldBossPos() {
    // The constant is parsed only while the list is empty, so a list given through the setter is
    // kept. If parsing yields nothing, the next call tries again.
    if (!OldBossRandomRefreshPosition.empty())
        return;
    const auto entries = GameHelpers::GetConstStringArray(eConstDefine::OldBossRandomRefreshPosition);
    if (!entries)
        return;
    for (const std::string& entry : *entries) {
        const std::vector<std::int32_t> numbers = TableHelper::GetIntArray(entry, ",");
        // An entry such as "12,340,560" becomes map 12 at 340, 560. One with fewer than three
        // numbers is left out, so mapIdx counts the kept entries; numbers after the third are
        // ignored.
        if (numbers.size() < 3)
            continue;
        OldBossRandomRefreshPosition.push_back({numbers[0], numbers[1], numbers[2]});
    }
}

bool WorldBossManager::CheckCanPkOldBoss() const {
    for (const auto& boss : m_dataOld)
        if (boss->m_bAlive)
            return true;
    return false;
}

// Looks for one boss copy that passes every test: map type, card, remaining count, refresh wait
// and entry level. A failed test only moves on to the next copy.
bool WorldBossManager::CheckCanPk(bool vipCards) const {
    const CopyMapManager& copies = CopyMapManager::instance();
    const std::int32_t level = GameHelpers::level();
    const std::int32_t zsLevel = GameGlobalData::instance().playerData().m_zsLevel;
    for (const CopyMap* copy : copies.GetList(1)) {
        if (!copy || !copy->m_info)
            continue;
        const Copy_infoDef& row = *copy->m_info;
        const MapDef* map = MapDefManagerInstance::instance().GetDataByID(row.m_mapID);
        if (!map || map->m_type != kPersonBossMap)
            continue;
        // The two modes split the copies between them: a non-zero m_tequanType counts only for the
        // VIP check and needs a bought card, zero only for the personal check.
        if (vipCards) {
            if (row.m_tequanType == 0)
                continue;
            const VIPCardMode* card = VIPCardManager::instance().GetVIPCardById(row.m_tequanType);
            if (!card || !card->m_isBuy)
                continue;
        } else if (row.m_tequanType != 0) {
            continue;
        }
        if (copy->m_remainCount <= 0)
            continue;
        // A non-empty text means the boss is still waiting. A copy with no reported time is not
        // held back by this test.
        if (copies.m_BossOpenTime.contains(row.m_mapID) && !GetNextRefreshTimeSer(*copy).empty())
            continue;
        // Only one of the two conditions applies. With m_enterZhuansheng 0 and m_enterLevel 80 the
        // player needs level 80; with m_enterZhuansheng 2 only m_zsLevel is compared and
        // m_enterLevel is ignored.
        if (row.m_enterZhuansheng < 1 ? level >= row.m_enterLevel : zsLevel >= row.m_enterZhuansheng)
            return true;
    }
    return false;
}

bool WorldBossManager::CheckCanPkPersonBoss() const {
    return CheckCanPk(false);
}

bool WorldBossManager::CheckCanPkVIPCardBoss() const {
    return CheckCanPk(true);
}

std::string WorldBossManager::GetNextRefreshTimeSer(const CopyMap& copymap) {
    if (!copymap.m_info)
        return {};
    const auto& openTimes = CopyMapManager::instance().m_BossOpenTime;
    const auto entry = openTimes.find(copymap.m_info->m_mapID);
    if (entry == openTimes.end())
        return {};
    // Works in milliseconds, so the stored seconds are multiplied first. A stored 1000, a refresh
    // time of 300000 and a clock at 1100000 leave 200000, shown as 3 minutes and 20 seconds.
    const std::int64_t wait = entry->second * 1000 + copymap.m_info->m_refresh_time - ServerClock::Now();
    // Less than a whole second counts as back, so the text does not show a wait of zero. Minutes
    // are not wrapped into hours: two hours are passed on as 120.
    if (wait < 1000)
        return {};
    return "[F7CE96FF]" +
           Format(GameHelpers::Language(300402002), BossPages::TwoDigits(wait / 60000),
                  BossPages::TwoDigits(wait / 1000 % 60)) +
           "[-]";
}

void WorldBossManager::GetPersonBossCd() {
    const ProtoNetWorkMessage::c2gs_get_privateboss_cd request;
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_get_privateboss_cd);
}

// A role reset forgets the manager, so one role's boss states and selection do not carry over to
// the next. Record pointers must not be kept across it.
ORRIN_REGISTER {
    EnterGameSteps::RoleReset().Register("WorldBossManager",
                                         [] { EnterGameSteps::Forget<WorldBossManager>(); });
}
