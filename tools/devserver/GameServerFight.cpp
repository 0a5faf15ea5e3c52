/*
 * Works out fight power and sends it on when it moves, spawns the transmigration monsters, and
 * lets a caller outside the message flow change the latest connection's role. The power rests on
 * an entry record kept per role: FightRecord copies it, brings it to the current level and adds
 * the worn gear, so the kept record stays as it came. KeepFightBase has to run before a role has
 * any such figure. The calls that pick the latest connection take the lock themselves and answer
 * false when its role is not in the world.
 */
#include "GameCodeId.h"
#include "GameServer.h"

#include "ExpBalls.h"
#include "OperateActivityServer.h"

#include "CombatPower.h"
#include "protocol/GameCode.h"
#include "protocol/block_320xx.pb.h"

namespace DevServer {

using ProtoNetWorkMessage::GameCode;

// FightRecord adds the worn pieces to this entry on each call, so an entry that already held them
// would count them twice.
void GameServer::KeepFightBase(const ProtoNetWorkMessage::gs2c_player_property& entry) {
    m_fightBase[entry.player_id()] = entry;
    const Combat::Fighter* fighter = m_combat.FindFighter(entry.player_id());
    // The fighter's level wins over the entry's, because FightRecord compares against the fighter
    // and would otherwise see a level gain that never happened.
    m_fightBaseLevel[entry.player_id()] = fighter ? fighter->level : entry.level();
    // Comes last, as FightRecord reads both maps filled above. The result is the mark that
    // PushFightIfMoved compares with, so nothing is pushed until the power differs from it.
    m_sentFight[entry.player_id()] = FightRecord(entry.player_id()).fight();
}

// Without a kept entry the result is an empty record whose fight reads 0, which is why the callers
// here look in m_fightBase first.
ProtoNetWorkMessage::gs2c_player_property GameServer::FightRecord(std::int64_t playerId) {
    const auto it = m_fightBase.find(playerId);
    if (it == m_fightBase.end())
        return {};
    ProtoNetWorkMessage::gs2c_player_property p = it->second;
    const Combat::Fighter* fighter = m_combat.FindFighter(playerId);
    // The kept level is not raised afterwards, so this branch runs on each later call too, again
    // from the entry's own values. An entry at level 40 with a fighter at 42 is refilled for 42
    // each time.
    if (fighter && fighter->level != m_fightBaseLevel[playerId]) {
        // A level gained since the entry brings that level's attributes.
        p.set_level(fighter->level);
        for (auto clear : {&ProtoNetWorkMessage::gs2c_player_property::clear_phy_attack_bottom,
                           &ProtoNetWorkMessage::gs2c_player_property::clear_phy_attack_top,
                           &ProtoNetWorkMessage::gs2c_player_property::clear_magic_attack_bottom,
                           &ProtoNetWorkMessage::gs2c_player_property::clear_magic_attack_top,
                           &ProtoNetWorkMessage::gs2c_player_property::clear_dow_attack_bottom,
                           &ProtoNetWorkMessage::gs2c_player_property::clear_dow_attack_top,
                           &ProtoNetWorkMessage::gs2c_player_property::clear_phy_defence,
                           &ProtoNetWorkMessage::gs2c_player_property::clear_magic_defence})
            (p.*clear)();
        CharacterServer::FillProperty(p.career(), fighter->level, p);
        p.set_hp_total(fighter->maxHp);
    }
    const std::map<int, int> worn = m_realm.items.WornBase(playerId);
    // The worn pieces must be in the record before the power is taken from it.
    CombatPower::AddWorn(worn, p);
    p.set_fight(CombatPower::Of(p, worn));
    return p;
}

// A role with a kept entry gets its full figure, and the career and level passed in are ignored;
// they serve only the bare estimate for a role without one.
int GameServer::PowerOf(std::int64_t playerId, int career, int level) {
    if (m_fightBase.count(playerId))
        return FightRecord(playerId).fight();
    return BarePower(career, level);
}

// Power of a role with nothing worn. Where the tables have no maxima, level 10 gets 1000 HP and
// 500 MP, and a level of 0 or less counts as 1 here, giving 100 and 50.
int GameServer::BarePower(int career, int level) const {
    ProtoNetWorkMessage::gs2c_player_property record;
    record.set_career(career);
    record.set_level(level);
    const auto maxima = m_realm.data.RoleMaxima(career, level);
    record.set_hp_total(maxima ? std::max(1, maxima->first) : 100 * std::max(1, level));
    record.set_mp_total(maxima ? std::max(0, maxima->second) : 50 * std::max(1, level));
    CharacterServer::FillProperty(career, level, record);
    return CombatPower::Of(record, {});
}

// With 1200 last sent, another 1200 sends nothing, while 1250 is stored and sent once. A role
// without a kept entry is passed over, which also keeps the lookup below from adding a mark for
// it.
void GameServer::PushFightIfMoved(int conn, std::int64_t playerId) {
    if (!m_fightBase.count(playerId))
        return;
    const ProtoNetWorkMessage::gs2c_player_property now = FightRecord(playerId);
    int& sent = m_sentFight[playerId];
    if (now.fight() == sent)
        return;
    sent = now.fight();
    m_frames->SendFrame(conn, Id(GameCode::cmd_gs2c_player_fight_property),
                        CombatPower::Update(now).SerializeAsString());
}

RoleFacts GameServer::Facts(std::int64_t playerId, bool withPower) {
    RoleFacts facts;
    const Combat::Fighter* fighter = m_combat.FindFighter(playerId);
    const std::optional<Role> role = m_realm.store.FindRole(playerId);
    // The live fighter comes first, as its level may be ahead of the stored one; a role known to
    // neither counts as level 1.
    facts.level = fighter ? fighter->level : role ? role->level : 1;
    facts.createTime = role ? role->createTime : 0;
    if (withPower && m_fightBase.count(playerId))
        facts.power = FightRecord(playerId).fight();
    const PayServer::Account account = m_pay.AccountOf(playerId);
    facts.credits = account.credits;
    facts.standing = m_pay.StandingOf(playerId);
    facts.ingotsSpent = m_realm.items.Of(playerId).ingotsSpent;
    // A pointer to the realm's own store, not a copy: the facts must not outlive the realm, and
    // later changes to the items show through it.
    facts.items = &m_realm.items;
    return facts;
}

void GameServer::PushReachIfMoved(int conn, std::int64_t playerId) {
    // Only the two figures the updates carry: this runs on every tick.
    RoleFacts facts;
    const Combat::Fighter* fighter = m_combat.FindFighter(playerId);
    // The stored level is not used as a fallback here, so a role without a fighter gets no update.
    if (!fighter)
        return;
    facts.level = fighter->level;
    facts.ingotsSpent = m_realm.items.Of(playerId).ingotsSpent;
    OperateActivityServer::Instance().PushReachIfMoved(
        playerId, facts, [this, conn](int id, const google::protobuf::Message& m) {
            m_frames->SendFrame(conn, id, m.SerializeAsString());
        });
}

// Worn pieces count along with the bag, so putting on a wanted piece does not lower the count:
// three in the bag and one worn make 4.
void GameServer::CountCollections(int conn, std::int64_t playerId) {
    const auto held = [this](std::int64_t role, int itemId) {
        int count = m_realm.items.BagCount(role, itemId);
        for (const auto& [part, piece] : m_realm.items.Of(role).worn)
            count += piece.item_id() == itemId ? 1 : 0;
        return count;
    };
    m_realm.tasks.CountHeld(playerId, held, [this, conn](int id, const google::protobuf::Message& m) {
        m_frames->SendFrame(conn, id, m.SerializeAsString());
    });
}

// An id without a definition is refused before the store is touched, and the tasks are recounted
// only after the gain succeeded.
bool GameServer::Give(int itemId, int count) {
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    const auto it = m_sessions.find(m_frames->latest());
    if (it == m_sessions.end() || !it->second.inWorld || count <= 0 || !m_realm.items.Definition(itemId))
        return false;
    const int conn = it->first;
    const bool given = m_realm.items.Gain(it->second.playerId, itemId, count,
                                          [this, conn](int id, const google::protobuf::Message& m) {
                                              m_frames->SendFrame(conn, id, m.SerializeAsString());
                                          });
    if (given)
        CountCollections(conn, it->second.playerId);
    return given;
}

// The loaded flag is tested before the item table is dereferenced below.
bool GameServer::FillBalls(std::int64_t exp) {
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    const auto it = m_sessions.find(m_frames->latest());
    if (it == m_sessions.end() || !it->second.inWorld || exp <= 0 || !m_realm.autoPlay.loaded)
        return false;
    const int conn = it->first;
    return FillExpBall(m_realm.items.Of(it->second.playerId), *m_realm.autoPlay.items, exp,
                       [this, conn](int id, const google::protobuf::Message& m) {
                           m_frames->SendFrame(conn, id, m.SerializeAsString());
                       });
}

// Accepts from 1 second up to 86400, one full day, in a single call.
bool GameServer::AddOnlineTime(std::int32_t seconds) {
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    const auto it = m_sessions.find(m_frames->latest());
    if (it == m_sessions.end() || !it->second.inWorld || seconds <= 0 || seconds > 86400)
        return false;
    const int conn = it->first;
    m_activities.AddOnline(it->second.playerId, seconds, NowMs(),
                           [this, conn](int id, const google::protobuf::Message& m) {
                               m_frames->SendFrame(conn, id, m.SerializeAsString());
                           });
    m_records.Touch(it->second.playerId);
    return true;
}

bool GameServer::SpendIngots(std::int64_t ingots) {
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    const auto it = m_sessions.find(m_frames->latest());
    if (it == m_sessions.end() || !it->second.inWorld || ingots <= 0)
        return false;
    const int conn = it->first;
    return m_realm.items.Charge(it->second.playerId, ItemStore::kIngots, ingots, 0,
                                [this, conn](int id, const google::protobuf::Message& m) {
                                    m_frames->SendFrame(conn, id, m.SerializeAsString());
                                });
}

// Unlike Give, an id without a definition is not turned away here but goes on to the store.
bool GameServer::Take(int itemId, int count) {
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    const auto it = m_sessions.find(m_frames->latest());
    if (it == m_sessions.end() || !it->second.inWorld || count <= 0)
        return false;
    const int conn = it->first;
    return m_realm.items.Take(it->second.playerId, itemId, count,
                              [this, conn](int id, const google::protobuf::Message& m) {
                                  m_frames->SendFrame(conn, id, m.SerializeAsString());
                              });
}

void GameServer::StartTransmigration(int conn, const Session& session) {
    const Combat::Fighter* fighter = m_combat.FindFighter(session.playerId);
    const auto wave = m_realm.transmigration.Start(session.playerId, fighter ? fighter->level : 1, NowMs(),
                                                   [this, conn](int id, const google::protobuf::Message& m) {
                                                       m_frames->SendFrame(conn, id, m.SerializeAsString());
                                                   });
    if (!wave)
        return;
    // The wave appears from 4 ahead of the role on the z axis and the guarded monster 2 behind,
    // which leaves the role between them.
    BringOut(session.playerId, *wave);
    // The guarded monster stands a step behind the role, where the waves come at it.
    if (const auto at = m_world.PlayerPosition(session.playerId))
        m_world.SpawnMonster(m_world.PlayerMap(session.playerId), TransmigrationRounds::kGuard,
                             {at->x, at->z - 2}, 0.5, NowMs(), /*once=*/true);
}

void GameServer::BringOut(std::int64_t playerId, const TransmigrationRounds::Wave& wave) {
    const auto at = m_world.PlayerPosition(playerId);
    if (!at)
        return;
    const int mapId = m_world.PlayerMap(playerId);
    // In a ring a few steps from the role, so that each is seen coming.
    int n = 0;
    // The counter n runs on across the kinds of monster, so a second kind takes the next free
    // places instead of standing on the first.
    for (const auto& [monsterId, count] : wave.monsters)
        for (int i = 0; i < count; ++i, ++n) {
            // Three to a row, 3 apart, with each further row 2 deeper. For n of 0, 1 and 2 the
            // offsets are (-3, 4), (0, 4) and (3, 4); n of 3 starts the next row at (-3, 6).
            const double dx = (n % 3 - 1) * 3.0, dz = 4.0 + (n / 3) * 2.0;
            m_world.SpawnMonster(mapId, monsterId, {at->x + dx, at->z + dz}, 2, NowMs());
        }
}

}  // namespace DevServer
