// The role's life on the game server: its HP and MP in the properties, the hurt control, death
// and the revive request.

#include "GameCodeId.h"
#include "GameServer.h"
#include "helpers/MapType.h"
#include "protocol/Decode.h"
#include "protocol/GameCode.h"
#include "protocol/block_12xxx.pb.h"
#include "protocol/block_13xxx.pb.h"
#include "protocol/block_16xxx.pb.h"

namespace DevServer {

using ProtoNetWorkMessage::GameCode;

namespace {

// Serialises one message and sends it to a single connection under its code's number; the
// property, death and revive answers below go out through it.
void Send(FrameServer& frames, int conn, GameCode code, const google::protobuf::Message& message) {
    frames.SendFrame(conn, Id(code), message.SerializeAsString());
}

// Property ids of the single-property message.
constexpr int kPropertyHp = 6;
constexpr int kPropertyState = 9;
// The money change's reason for a revive (the server's own; the client reads none).
constexpr int kMoneyReasonRevive = 0;

}  // namespace

// Works on the session of the connection m_frames->latest() names, as do CastleWarScore,
// MineRoundWaited and Hurt. With no such session it returns false and changes nothing.
bool GameServer::OnhookAway(int level, std::int64_t seconds) {
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    const auto it = m_sessions.find(m_frames->latest());
    return it != m_sessions.end() && m_autoPlay.SetAway(it->second.playerId, level, seconds, NowMs());
}

// The war is advanced before its state is pushed, so what goes out is the state the advance left.
void GameServer::FightCastleWar() {
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    m_castle.FightNow(NowMs());
    m_castle.Advance(NowMs());
    m_castle.PushState([this](int id, const google::protobuf::Message& m) { Broadcast(id, m); });
}

// Needs a session that is in the world. What SetScore sends goes through ToCastleWarMap, so it
// reaches the players on the war's map and not the scorer alone.
bool GameServer::CastleWarScore(int score) {
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    const auto it = m_sessions.find(m_frames->latest());
    return it != m_sessions.end() && it->second.inWorld &&
           m_castle.SetScore(it->second.playerId, score,
                             [this](int id, const google::protobuf::Message& m) { ToCastleWarMap(id, m); });
}

// Recipients are picked by the kind of the map each one stands on, not by a map id. A session
// outside the world, or on a map the data does not hold, is passed over.
void GameServer::ToCastleWarMap(int id, const google::protobuf::Message& message) {
    for (const auto& [conn, session] : m_sessions)
        if (session.inWorld)
            if (const MapInfo* map = m_realm.data.Map(m_world.PlayerMap(session.playerId));
                map && map->kind == static_cast<int>(Map_Type::SandCityWar))
                Reply(conn, id, message);
}

// Goes by map kind NewShaBaKe, while ToCastleWarMap and AnyoneInCastleWar look for SandCityWar:
// the two wars are told apart by that alone.
void GameServer::EndNewCastleWar() {
    // Each fighter still in the war's map is told its guild's result; its result window leads out.
    for (const auto& [conn, session] : m_sessions)
        if (session.inWorld)
            if (const MapInfo* map = m_realm.data.Map(m_world.PlayerMap(session.playerId));
                map && map->kind == static_cast<int>(Map_Type::NewShaBaKe)) {
                const int to = conn;
                const auto send = [&](int id, const google::protobuf::Message& m) { Reply(to, id, m); };
                // The side's reward, as the window's preview shows it; a bag without room loses it.
                // The money push's reason for a guild reward, as the old castle war's.
                constexpr int kReasonGuildReward = 29084;
                // The reward is granted before the result is sent, so its item and money messages
                // go ahead of the result. A fighter with an empty reward still gets the result
                // below.
                if (const auto& reward = m_castle.NewWarReward(session.playerId); !reward.empty())
                    m_realm.items.Grant(session.playerId, reward, kReasonGuildReward, send);
                ProtoNetWorkMessage::gs2c_copy_complete result;
                result.set_sabac_win(m_castle.NewWarWon(session.playerId));
                send(Id(GameCode::cmd_gs2c_copy_complete), result);
            }
}

bool GameServer::AnyoneInCastleWar() const {
    for (const auto& [conn, session] : m_sessions)
        if (session.inWorld)
            if (const MapInfo* map = m_realm.data.Map(m_world.PlayerMap(session.playerId));
                map && map->kind == static_cast<int>(Map_Type::SandCityWar))
                return true;
    return false;
}

bool GameServer::MineRoundWaited() {
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    const auto it = m_sessions.find(m_frames->latest());
    return it != m_sessions.end() && it->second.inWorld && m_mines.RoundWaited(it->second.playerId);
}

// Refuses a negative amount, a session without a role, and a role that has no vitals or is already
// dead. True means the blow was taken, either by m_combat.Finish or by the vitals.
bool GameServer::Hurt(int amount) {
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    const auto it = m_sessions.find(m_frames->latest());
    if (it == m_sessions.end() || it->second.playerId == 0 || amount < 0)
        return false;
    const std::int64_t id = it->second.playerId;
    if (!m_vitals.Find(id) || m_vitals.Dead(id))
        return false;
    // A blow that would empty the HP is offered to combat first: with 300 HP left, 300 goes to
    // Finish and 299 goes straight to the vitals. When Finish accepts, nothing more is sent from
    // here; when it declines, the vitals take the blow below.
    if (amount >= m_vitals.Find(id)->hp && m_combat.Finish(id))
        return true;
    if (!m_vitals.Hurt(id, amount))
        return false;
    // Read after the blow, so v.hp is what is left. Combat is handed the same figure because it is
    // told of HP separately from the vitals.
    const RoleVitals::Vitals& v = *m_vitals.Find(id);
    m_combat.SetHp(id, v.hp);
    ProtoNetWorkMessage::gs2c_player_single_property hp;
    hp.set_type(kPropertyHp);
    hp.set_value(v.hp);
    Send(*m_frames, it->first, GameCode::cmd_gs2c_player_single_property, hp);
    if (v.dead()) {
        ProtoNetWorkMessage::gs2c_player_single_property state;
        state.set_type(kPropertyState);
        state.set_value(RoleVitals::kDeadBit);
        Send(*m_frames, it->first, GameCode::cmd_gs2c_player_single_property, state);
    }
    return true;
}

// Gathers what the VIP, team, guild, fashion, wing and combat servers hold about each role in the
// world and hands it to the world's unit. The values are worked out afresh on each call, so a
// change in one of those servers shows at the next call.
void GameServer::ShowStatusBits() {
    constexpr int kVipState = 8, kTeamLeaderState = 32, kShieldState = 2048;
    for (const auto& [conn, session] : m_sessions) {
        const std::int64_t id = session.playerId;
        const World::Unit* unit = session.inWorld && id != 0 ? m_world.PlayerUnit(id) : nullptr;
        if (!unit)
            continue;
        const Combat::Fighter* fighter = m_combat.FindFighter(id);
        // Of the fighter's flags only the shield bit is kept; the VIP and leader bits come from
        // their own servers. A shielded VIP who leads a team gets 2048 + 8 + 32 = 2088, and a role
        // with none of these gets 0.
        int bits = fighter ? fighter->stateFlag & kShieldState : 0;
        if (m_vip.VipLevel(id) > 0)
            bits |= kVipState;
        if (const TeamServer::Team* team = m_team.TeamOf(id); team && team->leader == id)
            bits |= kTeamLeaderState;
        m_world.SetPlayerState(id, bits);
        m_world.SetPlayerMarks(id, m_vip.VipLevel(id), m_titleFashion.Of(id).worn);
        m_world.SetPlayerGuild(id, m_guilds.Find(m_guilds.GuildIdOf(id)).name);
        World::PlayerLook gear;
        WornGear(id, gear);
        m_world.SetPlayerGear(id, gear.weapon, gear.weaponStrong, gear.coat);
        if (fighter)
            m_world.SetPlayerPk(id, fighter->pkValue, fighter->pkState);
        m_world.SetPlayerWing(id, m_wings.Of(id).wing, m_hotUpdate.WingLook(id));
        std::vector<World::PlayerLook::Fashion> worn;
        // Fashions with part 0 are left out of the look.
        for (const auto& f : m_titleFashion.Of(id).fashions)
            if (f.part() != 0)
                worn.push_back({f.fashion_id(), f.part(), f.show_type()});
        m_world.SetPlayerFashions(id, std::move(worn));
    }
}

// Brings the vitals in line with a death decided elsewhere. A role without vitals or already dead
// returns at once, so the death state and the guild's RunLost do not go out twice for one death.
void GameServer::CombatDeath(std::int64_t playerId) {
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    const RoleVitals::Vitals* v = m_vitals.Find(playerId);
    if (!v || v->dead())
        return;
    // The damage is the whole of the remaining HP, so a role with 120 left is hurt by 120.
    m_vitals.Hurt(playerId, v->hp);
    for (const auto& [conn, session] : m_sessions)
        if (session.playerId == playerId) {
            ProtoNetWorkMessage::gs2c_player_single_property state;
            state.set_type(kPropertyState);
            state.set_value(RoleVitals::kDeadBit);
            Send(*m_frames, conn, GameCode::cmd_gs2c_player_single_property, state);
            m_guilds.RunLost(playerId, [this, c = conn](int id, const google::protobuf::Message& m) {
                m_frames->SendFrame(c, id, m.SerializeAsString());
            });
        }
}

// Reads the two things a revive is paid with: the ingots in the purse and the revive tickets in
// the bag. Recover passes the result to DecideRevive.
RevivePurse GameServer::Purse(std::int64_t playerId) {
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    return {m_realm.items.Money(playerId, ItemStore::kIngots),
            m_realm.items.BagCount(playerId, ItemStore::kReviveTicket)};
}

// Sets both amounts outright instead of adding to them. All tickets held are taken first and the
// new number is gained after: with 3 in the bag and 5 asked, 3 go and 5 come. The quiet sender
// drops the messages, so the client hears nothing of the exchange.
void GameServer::SetPurse(std::int64_t playerId, const RevivePurse& purse) {
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    ItemStore& items = m_realm.items;
    items.SetMoney(playerId, ItemStore::kIngots, purse.gold);
    const auto quiet = [](int, const google::protobuf::Message&) {};
    items.Take(playerId, ItemStore::kReviveTicket, items.BagCount(playerId, ItemStore::kReviveTicket), quiet);
    items.Gain(playerId, ItemStore::kReviveTicket, purse.tickets, quiet);
}

// The order matters: the outcome is decided on the purse as it stands, then the price is taken,
// the paid counts are moved, the role is revived in vitals and combat, the client is told, and
// last comes the way to town.
void GameServer::Recover(int conn, Session& session, const std::string& body) {
    ProtoNetWorkMessage::c2gs_recover_life request;
    if (session.playerId == 0 || !ProtoNetWorkMessage::Decode(request, body.data(), body.size()))
        return;
    // The revive window's prices, which rise with each paid revive until one in town.
    std::pair<int, int>& paid = m_revivesPaid[session.playerId];
    // Past the end of the list the last price holds: with prices 10, 20, 50, count 0 gives 10, and
    // counts 2 and 7 both give 50. An empty list gives 0. The counts themselves stop at 9.
    const auto priceAt = [](const std::vector<int>& prices, int count) {
        return prices.empty() ? 0 : prices[std::min<std::size_t>(count, prices.size() - 1)];
    };
    const ReviveOutcome out = DecideRevive(
        request.recover_type(), m_vitals.Dead(session.playerId), Purse(session.playerId),
        priceAt(m_realm.data.inPlacePrices, paid.first), priceAt(m_realm.data.forcedPrices, paid.second));
    // A negative code gets no answer at all, unlike a refusal, which is answered below.
    if (out.ret < 0)
        return;
    ProtoNetWorkMessage::gs2c_recover_life reply;
    reply.set_ret_code(out.ret);
    // A refusal sends only its code: nothing has been taken yet and the paid counts stay as they
    // were.
    if (!out.revive) {
        Send(*m_frames, conn, GameCode::cmd_gs2c_recover_life, reply);
        return;
    }
    const ItemStore::Send send = [this, conn](int id, const google::protobuf::Message& message) {
        m_frames->SendFrame(conn, id, message.SerializeAsString());
    };
    m_realm.items.Take(session.playerId, ItemStore::kReviveTicket, out.ticketsTaken, send);
    if (out.goldTaken > 0)
        m_realm.items.Charge(session.playerId, ItemStore::kIngots, out.goldTaken, kMoneyReasonRevive, send);
    // As the window counts them: each paid revive raises its own price, a revive in town starts both again.
    if (request.recover_type() == Revive::kGold)
        paid.first = std::min(paid.first + 1, 9);
    else if (request.recover_type() == Revive::kForced)
        paid.second = std::min(paid.second + 1, 9);
    else if (out.toTown)
        paid = {0, 0};
    // The vitals revive first, since combat is then given the HP they hold afterwards.
    m_vitals.Revive(session.playerId);
    const RoleVitals::Vitals& v = *m_vitals.Find(session.playerId);
    m_combat.Revive(session.playerId, v.hp);
    ProtoNetWorkMessage::gs2c_player_single_property state;
    state.set_type(kPropertyState);
    // Zero clears the death bit that Hurt or CombatDeath sent.
    state.set_value(0);
    Send(*m_frames, conn, GameCode::cmd_gs2c_player_single_property, state);
    ProtoNetWorkMessage::gs2c_player_single_property hp;
    hp.set_type(kPropertyHp);
    hp.set_value(v.hp);
    Send(*m_frames, conn, GameCode::cmd_gs2c_player_single_property, hp);
    Send(*m_frames, conn, GameCode::cmd_gs2c_recover_life, reply);
    // In town: the born point of the home map of the map the role died on.
    if (out.toTown && session.inWorld) {
        const MapInfo* here = m_realm.data.Map(m_world.PlayerMap(session.playerId));
        // A home map id of 0 makes the map the role died on its own home. If the map found is
        // null, the role stays where it is, already revived.
        const MapInfo* home = here && here->homeMapId != 0 ? m_realm.data.Map(here->homeMapId) : here;
        if (home) {
            // Set before either branch, because Commit is given only the connection and the
            // session and the destination travels in the session.
            session.passage = std::make_pair(home->id, home->born);
            if (home == here) {
                Commit(conn, session);
            } else {
                // The client changes maps only on a first-phase answer; a bare change-map would
                // leave it on the map it died on while the server has it in town.
                ProtoNetWorkMessage::gs2c_pre_transfer_shoes go;
                go.set_ret_code(0);
                go.set_map_data_id(home->id);
                go.set_x(ToWire(home->born.x));
                go.set_y(ToWire(home->born.z));
                Send(*m_frames, conn, GameCode::cmd_gs2c_pre_transfer_shoes, go);
            }
        }
    }
}

void GameServer::SendDuePayReplies() {
    for (const PayServer::HeldReply& held : m_pay.TakeDueReplies())
        for (const auto& [conn, session] : m_sessions)
            if (session.playerId == held.role && session.inWorld) {
                const int to = conn;
                m_pay.SendReply(held.orderId, m_realm.items,
                                [this, to](int id, const google::protobuf::Message& m) {
                                    m_frames->SendFrame(to, id, m.SerializeAsString());
                                });
                // Ends the search through the sessions, not the replies: one session gets this
                // reply, and the next held reply starts its own search.
                break;
            }
}

// Notifies only while the order's role is in the world. An order whose role is 0 returns false,
// and the check on 0 also keeps it from matching a session that has no role yet.
bool GameServer::PayNotify(std::int64_t orderId) {
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    const std::int64_t role = m_pay.RoleOf(orderId);
    for (const auto& [conn, session] : m_sessions)
        if (role != 0 && session.playerId == role && session.inWorld) {
            const int to = conn;
            return m_pay.Notify(orderId, m_realm.items,
                                [this, to](int id, const google::protobuf::Message& m) {
                                    m_frames->SendFrame(to, id, m.SerializeAsString());
                                });
        }
    return false;
}

}  // namespace DevServer
