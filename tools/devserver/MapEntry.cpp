#include "MapEntry.h"
#include "BossFeatureServer.h"

#include "DailyActivityServer.h"
#include "GameServer.h"

#include <algorithm>
#include <charconv>
#include <set>
#include <string_view>

#include "TableFile.h"
#include "config/ActivityDefManager.h"
#include "config/tables/GuildTeamChat.h"
#include "config/tables/Instances.h"
#include "config/tables/RebirthSamsaraSuits.h"
#include "config/tables/TasksGuide.h"
#include "helpers/MapType.h"
#include "protocol/GameCode.h"
#include "protocol/block_13xxx.pb.h"
#include "protocol/block_15xxx.pb.h"
#include "protocol/block_29xxx.pb.h"
#include "protocol/block_31xxx.pb.h"

namespace DevServer {

MapEntryData::MapEntryData()
    : copies(std::make_unique<Copy_infoDefManager>()),
      activities(std::make_unique<ActivityDefManager>()),
      realms(std::make_unique<SamsaraSecretDefManager>()),
      roads(std::make_unique<BaRoadDefManager>()),
      convoys(std::make_unique<Convoy_rewardDefManager>()),
      towers(std::make_unique<Kilo_towerDefManager>()),
      materials(std::make_unique<MateriaCopyOpenDaysDefManager>()),
      leagues(std::make_unique<LeagueDefManager>()),
      donations(std::make_unique<DonationDefManager>()) {}
MapEntryData::~MapEntryData() = default;

bool MapEntryData::Load(const std::string& resources, std::string* error) {
    std::string reasons;
    const auto one = [&](auto& table) {
        std::string why;
        if (!LoadTable(table, resources, &why))
            reasons += (reasons.empty() ? "" : "; ") + why;
    };
    one(*copies);
    one(*activities);
    one(*realms);
    one(*roads);
    one(*convoys);
    one(*towers);
    one(*materials);
    one(*leagues);
    one(*donations);
    if (error)
        *error = reasons;
    return reasons.empty();
}

bool MapEntryData::IsMaterialCopy(int copyId) const {
    for (const auto& [day, row] : materials->data())
        for (std::string_view rest = row.m_copyID.view(); !rest.empty();) {
            const std::size_t end = std::min(rest.find(';'), rest.size());
            int id = 0;
            std::from_chars(rest.data(), rest.data() + end, id);
            if (id == copyId && id != 0)
                return true;
            rest.remove_prefix(std::min(end + 1, rest.size()));
        }
    return false;
}

namespace {

constexpr int kFloatingLine = 1;
constexpr int kCastleWarNoGuildText = 100501017;
// 活动未开启, 本次沙城争霸已结束.
constexpr int kNotOpenText = 100501011, kCastleWarOverText = 100501007;
// The ghost copy's refusals (system lines): no entry left; a level not the role's own.
constexpr int kGhostEntriesSpentLine = 9775, kGhostOtherLevelLine = 9776;

MapEntryAnswer Onto(const WorldData& world, int mapId) {
    MapEntryAnswer answer;
    const MapInfo* map = world.Map(mapId);
    if (!map) {
        answer.code = MapEntryAnswer::kUnknownMap;
        return answer;
    }
    answer.code = MapEntryAnswer::kGranted;
    answer.mapId = map->id;
    answer.at = map->born;
    return answer;
}

}  // namespace

MapEntryAnswer CopyMapEntry(const MapEntryData& data, const WorldData& world, int copyId) {
    const Copy_infoDef* row = data.copies->GetDataByID(copyId);
    return row ? Onto(world, row->m_mapID) : MapEntryAnswer{};
}

MapEntryAnswer ActivityMapEntry(const MapEntryData& data, const WorldData& world, int activityId) {
    int mapId = 0;
    if (const ActivityDef* row = data.activities->GetDataByID(activityId))
        mapId = row->m_mapId;
    // Some entries ask by the activity's kind (the castle war's 27), not by its row.
    for (const auto& [key, row] : data.activities->data())
        if (mapId == 0 && !data.activities->GetDataByID(activityId) && row.m_detailType == activityId)
            mapId = row.m_mapId;
    for (const auto& [key, realm] : data.realms->data())
        if (mapId == 0 && realm.m_activityId == activityId)
            mapId = realm.m_mapId;
    for (const auto& [key, road] : data.roads->data())
        if (mapId == 0 && road.m_activityId == activityId)
            mapId = road.m_mapId;
    return mapId != 0 ? Onto(world, mapId) : MapEntryAnswer{};
}

MapEntryAnswer GuildCopyEntry(const MapEntryData& data, const WorldData& world, int copyId) {
    const LeagueDef* row = data.leagues->GetDataByID(copyId);
    return row ? Onto(world, row->m_map_data_id) : MapEntryAnswer{};
}

bool GameServer::PreEnterMap(int conn, Session& session, int id, const std::string& body) {
    using ProtoNetWorkMessage::GameCode;
    const auto send = [&](GameCode code, const google::protobuf::Message& m) {
        m_frames->SendFrame(conn, static_cast<int>(code), m.SerializeAsString());
    };
    switch (static_cast<GameCode>(id)) {
        case GameCode::cmd_c2gs_pre_enter_copy_map: {
            ProtoNetWorkMessage::c2gs_pre_enter_copy_map request;
            ProtoNetWorkMessage::gs2c_pre_enter_copy_map reply;
            session.passage.reset();
            const bool parsed = session.inWorld && request.ParseFromString(body);
            MapEntryAnswer answer =
                parsed ? CopyMapEntry(m_realm.mapEntry, m_realm.data, request.copy_id()) : MapEntryAnswer{};
            // A boss bound to a privilege card is for the card's holders only.
            if (const Copy_infoDef* row = m_realm.mapEntry.copies->GetDataByID(request.copy_id());
                answer.code == MapEntryAnswer::kGranted && row && row->m_tequanType != 0) {
                const VipServer::Role vip = m_vip.Of(session.playerId);
                const auto card = vip.cards.find(row->m_tequanType);
                if (card == vip.cards.end() || card->second.endTime <= NowMs() / 1000)
                    answer.code = MapEntryAnswer::kNoCard;
            }
            // The refine copy fights the stage its entry names, and only one open to the role; a
            // refusal is told as a floating line, since the client shows nothing for the code.
            if (parsed && request.copy_id() == MagicRefineServer::kRefineCopy) {
                const Combat::Fighter* fighter = m_combat.FindFighter(session.playerId);
                if (answer.code != MapEntryAnswer::kGranted)
                    m_magicRefine.StageDropped(session.playerId);
                else if (m_magicRefine.StageAsked(
                             session.playerId, request.boss_data_id(), fighter ? fighter->level : 0,
                             [&](int lineId, const google::protobuf::Message& m) {
                                 m_frames->SendFrame(conn, lineId, m.SerializeAsString());
                             }) == 0)
                    answer.code = MapEntryAnswer::kStageClosed;
            }
            // Last, since a material copy's page has its entry bought here: the day's entries.
            if (answer.code == MapEntryAnswer::kGranted &&
                !m_copyRoad.MayEnter(session.playerId, request.copy_id(),
                                     m_realm.mapEntry.IsMaterialCopy(request.copy_id()),
                                     [&](int lineId, const google::protobuf::Message& m) {
                                         m_frames->SendFrame(conn, lineId, m.SerializeAsString());
                                     }))
                answer.code = MapEntryAnswer::kNoEntries;
            // The abyss boss is challenged with the tickets its count of challenges costs.
            if (answer.code == MapEntryAnswer::kGranted &&
                request.copy_id() == BossFeatureServer::kAbyssCopy &&
                !BossFeatureServer::Instance().AbyssChallenge(
                    session.playerId, m_realm.items, [&](int lineId, const google::protobuf::Message& m) {
                        m_frames->SendFrame(conn, lineId, m.SerializeAsString());
                    }))
                answer.code = MapEntryAnswer::kNoEntries;
            // The ghost copy of the role's own level, for one of its entries.
            if (answer.code == MapEntryAnswer::kGranted) {
                const auto ghost = m_ghosts.EnterCopy(session.playerId, request.copy_id());
                if (ghost == GhostServer::Entry::NoEntries || ghost == GhostServer::Entry::OtherLevel) {
                    ProtoNetWorkMessage::gs2c_chat_system refusal;
                    refusal.set_display_type(kFloatingLine);
                    refusal.set_code(ghost == GhostServer::Entry::NoEntries ? kGhostEntriesSpentLine
                                                                            : kGhostOtherLevelLine);
                    send(GameCode::cmd_gs2c_chat_system, refusal);
                    answer.code = ghost == GhostServer::Entry::NoEntries ? MapEntryAnswer::kNoEntries
                                                                         : MapEntryAnswer::kUnknownRow;
                }
            }
            reply.set_copy_id(request.copy_id());
            // 1 grants the entry; a refusal carries why, shifted past it.
            reply.set_ret(answer.code == MapEntryAnswer::kGranted ? 1 : answer.code + 1);
            // Only the entry just granted may beat an armour boss.
            if (parsed)
                m_magicRefine.BossCopyAsked(session.playerId,
                                            answer.code == MapEntryAnswer::kGranted &&
                                                    request.enter_type() == MagicRefineServer::kBossCopyEntry
                                                ? request.boss_data_id()
                                                : 0);
            if (answer.code == MapEntryAnswer::kGranted) {
                m_copyRoad.Asked(session.playerId, request.copy_id());
                session.passage = std::make_pair(answer.mapId, answer.at);
                reply.set_x(ToWire(answer.at.x));
                reply.set_y(ToWire(answer.at.z));
            }
            send(GameCode::cmd_gs2c_pre_enter_copy_map, reply);
            return true;
        }
        case GameCode::cmd_c2gs_pre_enter_map_activity: {
            ProtoNetWorkMessage::c2gs_pre_enter_map_activity request;
            session.passage.reset();
            const bool parsed = session.inWorld && request.ParseFromString(body);
            const MapEntryAnswer answer =
                parsed ? ActivityMapEntry(m_realm.mapEntry, m_realm.data, request.activity_id())
                       : MapEntryAnswer{};
            // The answer has no refusal of its own: an unknown activity is not answered.
            if (answer.code != MapEntryAnswer::kGranted)
                return true;
            // The castle war is a guilds' war: a role outside a guild is told why it stays.
            if (const MapInfo* map = m_realm.data.Map(answer.mapId);
                map && map->kind == static_cast<int>(Map_Type::SandCityWar) &&
                m_guilds.GuildIdOf(session.playerId) == 0) {
                ProtoNetWorkMessage::gs2c_chat_system tip;
                tip.set_display_type(kFloatingLine);
                tip.add_args()->set_language_id(kCastleWarNoGuildText);
                send(GameCode::cmd_gs2c_chat_system, tip);
                return true;
            }
            // The new castle war is a guilds' war too, fought only in its hours.
            if (const MapInfo* map = m_realm.data.Map(answer.mapId);
                map && map->kind == static_cast<int>(Map_Type::NewShaBaKe)) {
                const std::int64_t clockSec = DailyActivityServer::ClockMs(NowMs()) / 1000;
                const std::int64_t openSec = m_activities.OpenServerTime(NowMs());
                int refusal = 0;
                if (m_guilds.GuildIdOf(session.playerId) == 0)
                    refusal = kCastleWarNoGuildText;
                else if (const auto window = m_castle.NewWarWindow(clockSec, openSec);
                         !window || clockSec < window->start)
                    refusal = kNotOpenText;
                else if (clockSec >= window->end)
                    refusal = kCastleWarOverText;
                if (refusal != 0) {
                    ProtoNetWorkMessage::gs2c_chat_system tip;
                    tip.set_display_type(kFloatingLine);
                    tip.add_args()->set_language_id(refusal);
                    send(GameCode::cmd_gs2c_chat_system, tip);
                    return true;
                }
            }
            session.passage = std::make_pair(answer.mapId, answer.at);
            ProtoNetWorkMessage::gs2c_pre_enter_map_activity reply;
            reply.set_map_data_id(answer.mapId);
            reply.set_x(ToWire(answer.at.x));
            reply.set_y(ToWire(answer.at.z));
            send(GameCode::cmd_gs2c_pre_enter_map_activity, reply);
            return true;
        }
        case GameCode::cmd_c2gs_pre_enter_league: {
            // Only an open copy of the role's own guild is entered; any other is answered by the
            // guild with the copy's state.
            ProtoNetWorkMessage::c2gs_pre_enter_league request;
            session.passage.reset();
            if (!session.inWorld || !request.ParseFromString(body) ||
                m_guilds.CopyState(session.playerId, request.id()) != GuildServer::kCopyOpen)
                return false;
            const MapEntryAnswer answer = GuildCopyEntry(m_realm.mapEntry, m_realm.data, request.id());
            if (answer.code != MapEntryAnswer::kGranted)
                return false;
            session.passage = std::make_pair(answer.mapId, answer.at);
            session.leagueCopy = request.id();
            ProtoNetWorkMessage::gs2c_pre_enter_league reply;
            reply.set_map_data_id(answer.mapId);
            reply.set_x(ToWire(answer.at.x));
            reply.set_y(ToWire(answer.at.z));
            send(GameCode::cmd_gs2c_pre_enter_league, reply);
            return true;
        }
        case GameCode::cmd_c2gs_enter_league: {
            // The passage asked last must still be the copy's.
            if (!session.passage || session.leagueCopy == 0 ||
                GuildCopyEntry(m_realm.mapEntry, m_realm.data, session.leagueCopy).mapId !=
                    session.passage->first)
                return false;
            std::optional<std::pair<int, Ground>> from = session.cameFrom;
            if (!from)
                if (const auto here = m_world.PlayerPosition(session.playerId))
                    from = std::make_pair(m_world.PlayerMap(session.playerId), *here);
            Commit(conn, session);
            session.cameFrom = from;
            const LeagueDef* row = m_realm.mapEntry.leagues->GetDataByID(session.leagueCopy);
            m_guilds.LeagueCopyEntered(
                session.playerId, std::exchange(session.leagueCopy, 0),
                row ? ItemCounts(row->m_copy_reward.view()) : std::vector<std::pair<int, int>>{});
            send(GameCode::cmd_gs2c_enter_league, ProtoNetWorkMessage::gs2c_enter_league{});
            return true;
        }
        case GameCode::cmd_c2gs_enter_copy_map:
        case GameCode::cmd_c2gs_enter_map_activity:
            if (session.passage) {
                // A copy entered from another copy still leads back to the world map.
                std::optional<std::pair<int, Ground>> from = session.cameFrom;
                if (!from)
                    if (const auto here = m_world.PlayerPosition(session.playerId))
                        from = std::make_pair(m_world.PlayerMap(session.playerId), *here);
                Commit(conn, session);
                session.cameFrom = from;
                if (static_cast<GameCode>(id) == GameCode::cmd_c2gs_enter_copy_map) {
                    const auto out = [&](int replyId, const google::protobuf::Message& m) {
                        m_frames->SendFrame(conn, replyId, m.SerializeAsString());
                    };
                    // The end of a copy is told only where the client ends the copy by it; elsewhere
                    // it would open the castle war's result.
                    static const std::set<int> kEndedByKills{
                        static_cast<int>(Map_Type::Copy_Map),    static_cast<int>(Map_Type::Tower),
                        static_cast<int>(Map_Type::PersonBoss),  static_cast<int>(Map_Type::GuildPurgatory),
                        static_cast<int>(Map_Type::TalentBoss),  static_cast<int>(Map_Type::HuanJiaBoss),
                        static_cast<int>(Map_Type::SYBoss),      static_cast<int>(Map_Type::TianGuanBoss),
                        static_cast<int>(Map_Type::LiuDaoLunHui)};
                    const MapInfo* map = m_realm.data.Map(m_world.PlayerMap(session.playerId));
                    m_copyRoad.Entered(session.playerId, out, map && kEndedByKills.contains(map->kind),
                                       NowMs());
                    if (const CopyServer::Play* playing = m_copyRoad.Playing(session.playerId);
                        playing && playing->copyId == MagicRefineServer::kRefineCopy)
                        m_copyRoad.Aim(session.playerId, m_magicRefine.StageBoss(session.playerId));
                    // An armour boss's copy fights the boss its entry named.
                    if (const int boss = m_magicRefine.BossCopyEntered(session.playerId); boss != 0)
                        m_copyRoad.Aim(session.playerId, boss);
                    const CopyServer::Play* play = m_copyRoad.Playing(session.playerId);
                    if (play)
                        BringOutBosses(session.playerId, *play);
                    m_guilds.CopyEntered(session.playerId, play ? play->copyId : 0, NowMs(), out);
                }
                // The treasure hunt's panel reads the totals found so far from its arrival on.
                if (const MapInfo* map = m_realm.data.Map(m_world.PlayerMap(session.playerId));
                    map && map->kind == static_cast<int>(Map_Type::FamTreasure))
                    DailyActivityServer::Instance().TreasureEntered(
                        session.playerId, [&](int replyId, const google::protobuf::Message& m) {
                            m_frames->SendFrame(conn, replyId, m.SerializeAsString());
                        });
            } else {
                RefusePassage(conn);
            }
            return true;
        default:
            return false;
    }
}

void GameServer::BringOutBosses(std::int64_t playerId, const CopyServer::Play& play) {
    // The copy's targets (its row's boss list) stand a step or two from the arrival, as many of each
    // as the copy needs, unless the map's own spawns already stand there. The guild purgatory and
    // the samsara bring out their own waves; copies the client does not end by their kills (the
    // boss home's floors, the open-server boss) keep what their maps place. A boss brought out
    // falls once: a passed copy is not farmed.
    static const std::set<int> kBroughtOut{
        static_cast<int>(Map_Type::Copy_Map),    static_cast<int>(Map_Type::Tower),
        static_cast<int>(Map_Type::PersonBoss),  static_cast<int>(Map_Type::TalentBoss),
        static_cast<int>(Map_Type::HuanJiaBoss), static_cast<int>(Map_Type::SYBoss),
        static_cast<int>(Map_Type::TianGuanBoss)};
    const int mapId = m_world.PlayerMap(playerId);
    const MapInfo* map = m_realm.data.Map(mapId);
    const auto at = m_world.PlayerPosition(playerId);
    if (!map || !kBroughtOut.contains(map->kind) || !at)
        return;
    for (std::size_t i = 0; i < play.monsters.size() && i < play.needed.size(); ++i) {
        std::size_t standing = 0;
        if (const std::vector<World::Unit>* units = m_world.Monsters(mapId))
            for (const World::Unit& u : *units)
                standing += u.dataId == play.monsters[i] && !(u.charstate & 128);
        for (int n = static_cast<int>(standing); n < play.needed[i]; ++n)
            m_world.SpawnMonster(mapId, play.monsters[i],
                                 {at->x + 2 + 2 * n, at->z + 2 * static_cast<double>(i)}, 1, NowMs(),
                                 /*once=*/true);
    }
}

}  // namespace DevServer
