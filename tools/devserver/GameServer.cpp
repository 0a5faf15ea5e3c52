/*
 * Runs the game connection and ties the world, the fights and the feature servers together. The
 * constructor wires callbacks through which one feature pays, grants, looks up or tells by way of
 * another. OnFrame takes a client's frame under m_lock, leads its session from login through Enter
 * to JoinWorld, and offers the remaining requests to one handler after another until one takes it.
 * Tick moves the world, the fights and the timed events under the same lock. The stored position
 * links the stages: whoever moves a role saves it first, and JoinWorld reads it back.
 */
#include "GameServer.h"
#include "GameCodeId.h"
#include "TickAccount.h"

#include "BossFeatureServer.h"
#include "BossServer.h"
#include "DailyActivityServer.h"
#include "HudControls.h"
#include "LotteryServer.h"
#include "MallServer.h"
#include "OpenServerActivityServer.h"
#include "OperateActivityServer.h"
#include "ShopServer.h"

#include <pthread.h>
#include <sched.h>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <ctime>
#include <iostream>
#include <optional>
#include <random>
#include <set>
#include <sstream>

#include "ExpBalls.h"
#include "FrameLog.h"
#include "RankServer.h"
#include "RoleRules.h"
#include "Signs.h"
#include "TableFile.h"
#include "config/ActivityDefManager.h"
#include "config/ItemDefManager.h"
#include "config/SkillDefManager.h"
#include "config/TableHelper.h"
#include "config/tables/Activities.h"
#include "config/tables/GlobalTunables.h"
#include "config/tables/GuildTeamChat.h"
#include "config/tables/Instances.h"
#include "config/tables/Items.h"
#include "config/tables/PaymentShops.h"
#include "helpers/MapType.h"
#include "protocol/Decode.h"
#include "protocol/GameCode.h"
#include "protocol/block_12xxx.pb.h"
#include "protocol/block_13xxx.pb.h"
#include "protocol/block_14xxx.pb.h"
#include "protocol/block_15xxx.pb.h"
#include "protocol/block_16xxx.pb.h"
#include "protocol/block_19xxx.pb.h"
#include "protocol/block_20xxx.pb.h"
#include "protocol/block_25xxx.pb.h"
#include "protocol/block_31xxx.pb.h"
#include "protocol/block_320xx.pb.h"

namespace DevServer {

using ProtoNetWorkMessage::GameCode;

namespace {

// "item,count;..." of a table's list; entries of another form are skipped.
std::vector<std::pair<int, int>> ItemList(std::string_view list) {
    // An entry counts only if it starts with a positive item, a comma and a positive count.
    // "5,10;7;8,0" gives just (5, 10): "7" has no count and "8,0" has a count of zero. Text after
    // the count is not looked at, so "5,10,1" gives (5, 10) as well. An empty list gives no items.
    std::vector<std::pair<int, int>> items;
    std::istringstream entries{std::string(list)};
    for (std::string entry; std::getline(entries, entry, ';');) {
        int item = 0, count = 0;
        char comma = 0;
        std::istringstream in(entry);
        if (in >> item >> comma >> count && comma == ',' && item > 0 && count > 0)
            items.emplace_back(item, count);
    }
    return items;
}

// A line in the chat's system channel (not a marquee) greeting a player on arrival.
constexpr int kChatLine = 4, kSystemChannel = 1, kGreeting = 1092204;
// A floating line; the system text row that reads "the guild's score must reach {0}".
constexpr int kFloatingLine = 1, kLayerNeedLine = 9640;
// The guide group that shows the new-player gift as new goods.
constexpr int kNewGoodsGuide = 2;

template <class M>
bool Parse(M& message, const std::string& body) {
    return ProtoNetWorkMessage::Decode(message, body.data(), body.size());
}

// Wire x and y are the ground plane; wire z is the height, which the world does not keep.
Ground GroundFromWire(int x, int y) {
    // The wire's second coordinate becomes the ground's z. The way back is ToWire(at.x) for x and
    // ToWire(at.z) for y, as the replies below do it.
    return {DevServer::FromWire(x), DevServer::FromWire(y)};
}

// Every map has this many lines, all open.
constexpr int kLines = 3;

// A transfer reel: an expendable item of detail type 2.
constexpr int kReelType = 4;
constexpr int kReelDetail = 2;

// The reason the money push gives for a guild purgatory fight-up.
constexpr int kReasonGuildPurgatory = 29077;
// The reason the money push gives for a guild reward (castle war, red packet, purgatory).
constexpr int kReasonGuildReward = 29084;
constexpr int kReasonGuildDonation = 29020;
// The reason a login, seven-day or sign-in award is paid with.
constexpr int kReasonActivityAward = 27008;
// The reason the money push gives for a task's reward: the hand-in's request.
constexpr int kReasonTaskReward = 19006;
// An achievement's rewards, by the claim that takes them.
constexpr int kReasonAchievement = 32123;
constexpr int kReasonForecast = 32116;
// The money push's reason for a pray: its request.
constexpr int kReasonPray = 32032;
constexpr int kReasonTurntable = 27011;
// The money push's reason for an elite challenge's reward: its claim's request.
constexpr int kReasonEliteReward = 32174;

}  // namespace

// This clock measures spans of time: ticks, channels, respawns. Anything that depends on the date
// goes through DailyActivityServer::ClockMs on top of it, which is what NextDay shifts. Mixing the
// two would break once the day has been moved.
std::int64_t GameServer::NowMs() {
    return FrameLog::NowMs();
}

// Only wires the parts together; Start gives the frame server its port and starts the ticker.
// Nearly all the callbacks capture this and run later from OnFrame or Tick, with m_lock already
// held, so one that takes the lock again relies on the mutex being recursive.
GameServer::GameServer(Realm& realm, Options options, Observer observer, FrameLog* log)
    : m_realm(realm),
      m_options(options),
      m_observer(std::move(observer)),
      m_world(realm.data, options.world),
      m_combat(realm.combat, m_world),
      m_autoPlay(realm.autoPlay, realm.items,
                 [this](std::int64_t playerId, std::int64_t exp) { m_combat.GiveExp(playerId, exp); }),
      m_frames(std::make_unique<FrameServer>(
          "game", [this](int conn, int id, const std::string& body) { OnFrame(conn, id, body); })) {
    m_combat.m_onPlayerDeath = [this](std::int64_t playerId) { CombatDeath(playerId); };
    m_pay.SetStartVip(m_realm.startVip);
    // A recharge of any size on the current day is enough.
    m_heroDragon.SetRechargedToday(
        [this](std::int64_t role) { return m_rechargeAwards.DayTotal(role) >= 1; });
    m_npcs.SetFinish([this](std::int64_t playerId, int type, int copyId, const NpcServer::Send& send) {
        return OneKeyFinish(playerId, type, copyId, send);
    });
    m_npcs.SetPayGuard(
        [this](std::int64_t playerId, int type, std::int64_t exp, const NpcServer::Send& send) {
            // The cost list holds "multiplier,gold" entries; the first option is free at x1.
            constexpr int kGuardExpCost = 68;
            // Types below 2 keep this free single reward. From 2 on, the type picks an entry by
            // position: with "2,50;3,100", type 2 pays 50 for twice the experience and type 3 pays
            // 100 for three times. A type beyond the list is refused rather than paid at the
            // single rate.
            std::int64_t multiplier = 1, gold = 0;
            if (type >= 2) {
                const ConstDefineDef* row =
                    m_realm.autoPlay.consts ? m_realm.autoPlay.consts->GetDataByID(kGuardExpCost) : nullptr;
                const auto options =
                    row ? ItemList(row->m_value_list.view()) : std::vector<std::pair<int, int>>{};
                if (type - 2 >= static_cast<int>(options.size()))
                    return false;
                multiplier = options[type - 2].first;
                gold = options[type - 2].second;
            }
            // The gold is taken before the experience is given, so a role that cannot pay gets
            // nothing.
            if (gold > 0 && !m_realm.items.Charge(playerId, ItemStore::kIngots, gold,
                                                  Id(GameCode::cmd_c2gs_receive_guard_exp), send))
                return false;
            m_combat.GiveExp(playerId, exp * multiplier);
            return true;
        });
    // Recharges and spending are dated by the server's clock, as the activities that count them read it.
    const auto clock = [] { return DailyActivityServer::ClockMs(NowMs()) / 1000; };
    // One clock in whole seconds is shared by the payments, the items, the copies, the ghosts and
    // the fights, so that NextDay moves all of them to the new day together.
    m_pay.SetClock(clock);
    m_realm.items.SetClock(clock);
    m_copyRoad.SetClock(clock);
    m_ghosts.SetClock(clock);
    m_combat.m_clockSeconds = clock;
    // A piece asks for a career, a sex and a level: the role's own, its level as the fights raised it.
    m_realm.items.SetWearer([this](std::int64_t playerId) -> std::optional<ItemStore::Wearer> {
        const std::optional<Role> role = m_realm.store.FindRole(playerId);
        if (!role)
            return std::nullopt;
        // The stored level is the fallback for a role that has no fighter, which is to say one
        // that has not entered the fights.
        const Combat::Fighter* fighter = m_combat.FindFighter(playerId);
        return ItemStore::Wearer{role->career, role->sex, fighter ? fighter->level : role->level};
    });
    m_realm.items.SetBagStepPrice([this](int step) -> std::optional<ItemStore::BagStepPrice> {
        const GlobalVariableDef* row = m_realm.vip.globals ? m_realm.vip.globals->GetDataByID(1) : nullptr;
        if (!row || step < 0)
            return std::nullopt;
        // The two columns run in parallel, one value for each step from 0. With gold "10;20;30"
        // and levels "1;5", step 1 costs 20 at level 5, while step 2 has no level beside its price
        // and so is not for sale.
        const std::vector<int> gold = TableHelper::NormalDecodeToInt(row->m_openGridGold.view(), ';');
        const std::vector<int> levels = TableHelper::NormalDecodeToInt(row->m_openGridlevel.view(), ';');
        const auto at = static_cast<std::size_t>(step);
        if (at >= gold.size() || at >= levels.size())
            return std::nullopt;
        return ItemStore::BagStepPrice{gold[at], levels[at]};
    });
    // A credit may raise the VIP level: the gift states follow it; and the activities that count
    // recharges show the new day and sum: the continuous recharge's days, the operate progress
    // and the merge rebate's total; the daily recharge its day's sum.
    m_pay.SetCreditHook([this](std::int64_t playerId, const PayServer::Send& send) {
        m_vip.PushGifts(playerId, send);
        m_rechargeAwards.PushDayState(playerId, send);
        const RoleFacts facts = Facts(playerId);
        const std::int64_t clockMs = DailyActivityServer::ClockMs(NowMs());
        // Each state is refreshed by playing the client's own info request with an empty body, so
        // the push is built by the same code that answers a page being opened. The facts are read
        // once before the loop and serve all of these calls.
        for (const GameCode asked : {GameCode::cmd_c2gs_continue_pay_info, GameCode::cmd_c2gs_merge_pay_info})
            OpenServerActivityServer::Instance().Handle(playerId, Id(asked), {}, clockMs / 1000, send,
                                                        &m_realm.items, &facts);
        OperateActivityServer::Instance().Handle(playerId, Id(GameCode::cmd_c2gs_operate_activity_data), {},
                                                 clockMs, send, {}, &facts);
        OperateActivityServer::Instance().Handle(playerId, Id(GameCode::cmd_c2gs_single_pay_info), {},
                                                 clockMs, send, {}, &facts);
    });
    // Ingots spent stand on the continuous spending's day by the next tick (the spending may be
    // charged inside the activity's own handler, which cannot be asked again there).
    m_realm.items.SetSpendHook([this](std::int64_t playerId, const ItemStore::Send&) {
        // The set is read and emptied by Tick, which may be on the ticker's thread, so it is
        // filled under the lock. The hook can fire inside a request that already holds it.
        std::lock_guard<std::recursive_mutex> lock(m_lock);
        m_spent.insert(playerId);
    });
    // The guild purgatory's fight-ups are paid in gold.
    m_guilds.SetCharge([this](std::int64_t playerId, std::int64_t cost, const GuildServer::Send& send) {
        return m_realm.items.Charge(playerId, ItemStore::kIngots, cost, kReasonGuildPurgatory, send);
    });
    // A guild donation costs its row's price: coin for the coin row, ingots for the others; a
    // shortfall gives nothing and says which money is short.
    m_guilds.SetDonate([this](std::int64_t playerId, std::int32_t type,
                              const GuildServer::Send& send) -> std::optional<GuildServer::Donated> {
        constexpr int kCoinCost = 1;
        constexpr int kCoinsShort = 70052, kIngotsShort = 70120;
        const DonationDef* row = m_realm.mapEntry.donations->GetDataByID(type);
        if (!row)
            return std::nullopt;
        const bool coin = row->m_costtype == kCoinCost;
        ItemStore& items = m_realm.items;
        // Coin is paid from the bound coin first and the rest from the coin, as the shops take it.
        const std::int64_t bound = coin ? std::min<std::int64_t>(items.Money(playerId, ItemStore::kBindCoins),
                                                                 std::max(0, row->m_cost))
                                        : 0;
        // The whole price is weighed before anything is taken, because a coin donation may need
        // two charges. With a cost of 100 and 30 bound coins, 70 coins must be there too; then 30
        // leave the bound purse and 70 the other. Short of that, neither charge is made. A row
        // with a negative cost is treated as one that cannot be paid.
        const bool canPay =
            row->m_cost >= 0 && (coin ? bound + items.Money(playerId, ItemStore::kCoins) >= row->m_cost
                                      : items.Money(playerId, ItemStore::kIngots) >= row->m_cost);
        if (canPay && coin) {
            if (bound > 0)
                items.Charge(playerId, ItemStore::kBindCoins, bound, kReasonGuildDonation, send);
            if (row->m_cost > bound)
                items.Charge(playerId, ItemStore::kCoins, row->m_cost - bound, kReasonGuildDonation, send);
        } else if (canPay) {
            items.Charge(playerId, ItemStore::kIngots, row->m_cost, kReasonGuildDonation, send);
        }
        // The tip names the purse that was short, coin or ingots, and no value is returned, so the
        // guild records no donation.
        if (!canPay) {
            ProtoNetWorkMessage::gs2c_chat_system tip;
            tip.set_display_type(kFloatingLine);
            tip.add_args()->set_language_id(coin ? kCoinsShort : kIngotsShort);
            send(Id(GameCode::cmd_gs2c_chat_system), tip);
            return std::nullopt;
        }
        return GuildServer::Donated{row->m_get1, row->m_get2};
    });
    // Guild rewards go into the bag; a guild purgatory's wave is put a few steps from the role.
    const auto grant = [this](std::int64_t playerId, const std::vector<std::pair<int, int>>& items,
                              const GuildServer::Send& send) {
        return m_realm.items.Grant(playerId, items, kReasonGuildReward, send);
    };
    // The same function also serves the castle war and the task rewards further down; their goods
    // therefore carry the guild reward's reason in the money push.
    m_guilds.SetGrant(grant);
    // The level gift is judged by the role's level; the growth fund's level prizes too, once bought.
    m_activities.SetCareer([this](std::int64_t playerId) {
        const auto role = m_realm.store.FindRole(playerId);
        return role ? role->career : 0;
    });
    // No value means that the activity is not judged by a figure kept here. The growth fund falls
    // under that until it has been bought, so its level prizes stay closed however high the level
    // is.
    m_activities.SetMeasure([this](std::int64_t playerId, int detailType) -> std::optional<std::int32_t> {
        constexpr int kLevelGift = 2, kGrowthFund = 36, kVipDiscount = 35;
        if (detailType == kVipDiscount)
            return m_vip.VipLevel(playerId);
        if (detailType == kLevelGift || (detailType == kGrowthFund && m_rechargeAwards.FundBought(playerId)))
            return Facts(playerId).level;
        return std::nullopt;
    });
    // The wing ranking ranks the roles the server holds, by their wings.
    m_activities.SetRanking([this](int detailType) {
        constexpr int kWingRanking = 34;
        std::vector<ActivityServer::Ranked> ranked;
        if (detailType != kWingRanking)
            return ranked;
        // The wing server's order is kept. An id without a stored role is left out, as there is no
        // name to show, and those behind it move up.
        for (const std::int64_t id : m_wings.Ranking())
            if (const auto role = m_realm.store.FindRole(id))
                ranked.push_back({id, role->name});
        return ranked;
    });
    // Room is checked before the gold is taken, so goods that would not fit are never paid for.
    // The goods are not given here: the function set by SetGrant does that.
    m_activities.SetCharge([this](std::int64_t playerId, std::int64_t gold,
                                  const std::vector<std::pair<int, int>>& items,
                                  const ActivityServer::Send& send) {
        return m_realm.items.HasRoomForGrant(playerId, items) &&
               m_realm.items.Charge(playerId, ItemStore::kIngots, gold, kReasonActivityAward, send);
    });
    m_activities.SetGrant([this](std::int64_t playerId, const std::vector<std::pair<int, int>>& items,
                                 const ActivityServer::Send& send) {
        return m_realm.items.Grant(playerId, items, kReasonActivityAward, send);
    });
    // Invitations, applications and acceptances reach the other role's client.
    m_guilds.SetTell([this](std::int64_t playerId, int id, const google::protobuf::Message& message) {
        return TellInWorld(playerId, id, message);
    });
    // The guild id is the role's own property and a line under its name for those who see it.
    m_guilds.SetMoved([this](std::int64_t playerId, std::int64_t guild) {
        // The same property goes out in two messages: one to the role itself, which names no
        // player, and one to those who see it, which must say whose property changed.
        constexpr int kLeagueState = 22;
        ProtoNetWorkMessage::gs2c_player_single_property own;
        own.set_type(kLeagueState);
        own.set_value(guild);
        TellInWorld(playerId, Id(GameCode::cmd_gs2c_player_single_property), own);
        m_world.SetPlayerGuild(playerId, m_guilds.Find(guild).name);
        ProtoNetWorkMessage::gs2c_player_single_property_sync seen;
        seen.set_player_id(playerId);
        seen.set_type(kLeagueState);
        seen.set_value(guild);
        m_world.ToViewers(playerId, Id(GameCode::cmd_gs2c_player_single_property_sync), seen, false);
    });
    // An id without a stored role yields no value, and the friend server then shows its sample
    // guild. A stored role always yields a name, the one its guild id leads to.
    m_friends.m_guildOf = [this](std::int64_t id) -> std::optional<std::string> {
        if (!m_realm.store.FindRole(id))
            return std::nullopt;
        return m_guilds.Find(m_guilds.GuildIdOf(id)).name;
    };
    // Friends are found among the roles in the world too, and hear of each other's changes.
    m_friends.m_inWorld = [this](std::int64_t id) -> std::optional<ProtoNetWorkMessage::friend_info> {
        // The session's inWorld flag makes a role count as online, not the mere existence of a
        // connection. JoinWorld and LeaveWorld set it before they call m_friends.Changed, so that
        // this lookup already answers with the new state.
        for (const auto& [conn, session] : m_sessions)
            if (session.inWorld && session.playerId == id)
                if (const auto role = m_realm.store.FindRole(id)) {
                    const Combat::Fighter* fighter = m_combat.FindFighter(id);
                    const int level = fighter ? fighter->level : role->level;
                    ProtoNetWorkMessage::friend_info f;
                    f.set_player_id(id);
                    f.set_name(role->name);
                    f.set_level(level);
                    f.set_career(role->career);
                    f.set_sex(role->sex);
                    f.set_fight(PowerOf(id, role->career, level));
                    f.set_online(1);
                    return f;
                }
        return std::nullopt;
    };
    m_friends.m_inWorldNamed =
        [this](const std::string& name) -> std::optional<ProtoNetWorkMessage::friend_info> {
        for (const auto& [conn, session] : m_sessions)
            if (session.inWorld)
                if (const auto role = m_realm.store.FindRole(session.playerId); role && role->name == name)
                    return m_friends.m_inWorld(session.playerId);
        return std::nullopt;
    };
    m_friends.m_tell = [this](std::int64_t playerId, int id, const google::protobuf::Message& message) {
        return TellInWorld(playerId, id, message);
    };
    m_friends.m_whereIs = [this](std::int64_t id) -> std::optional<FriendServer::Whereabouts> {
        // The line comes from the session, the map and the point from the world. A role the world
        // gives no position for is treated as not there.
        for (const auto& [conn, session] : m_sessions)
            if (session.inWorld && session.playerId == id)
                if (const auto at = m_world.PlayerPosition(id))
                    return FriendServer::Whereabouts{m_world.PlayerMap(id), session.line, at->x, at->z};
        return std::nullopt;
    };
    // The brave trial ranks by the damage done in its map: each blow there moves its ranking, which
    // every role in the map is told of.
    m_combat.m_onDamage = [this](std::int64_t playerId, int damage) {
        // Damage counts only on a map of the brave trial's kind, whichever map row that is. The
        // total goes through BraveDamage, so the first blow of a new day starts from an empty
        // table.
        const int mapId = m_world.PlayerMap(playerId);
        const MapInfo* map = m_realm.data.Map(mapId);
        if (!map || map->kind != static_cast<int>(Map_Type::BraveTrials))
            return;
        BraveDamage()[playerId] += damage;
        ProtoNetWorkMessage::gs2c_brave_update_damage update;
        *update.mutable_brave_damage_info() = BraveEntry(playerId);
        for (const auto& [conn, session] : m_sessions)
            if (session.inWorld && m_world.PlayerMap(session.playerId) == mapId)
                m_frames->SendFrame(conn, Id(GameCode::cmd_gs2c_brave_update_damage),
                                    update.SerializeAsString());
    };
    m_combat.m_teamMates = [this](std::int64_t a, std::int64_t b) {
        // The test for a team is needed: two roles without one would otherwise compare equal, null
        // to null, and count as mates.
        const TeamServer::Team* team = m_team.TeamOf(a);
        return team && team == m_team.TeamOf(b);
    };
    m_combat.m_onPlayerSlain = [this](std::int64_t victim, std::int64_t killer) {
        m_friends.Slain(victim, killer);
    };
    m_castle.SetGrant(grant);
    if (m_realm.activities.activities)
        for (const auto& [id, row] : m_realm.activities.activities->data())
            if (row.m_detailType == kNewCastleWarKind)
                m_castle.SetNewWarRow(row.m_days.view(), row.m_times.view());
    if (m_realm.autoPlay.loaded && m_realm.autoPlay.consts) {
        // The constants' rows of the war's rewards: won as leader, won, lost as leader, lost.
        std::array<CastleWarServer::Items, 4> rewards;
        // The row at offset i fills slot i, so the four rows must follow each other in the table
        // in the order given. A missing row leaves its slot empty.
        for (int i = 0; i < 4; ++i)
            if (const ConstDefineDef* row = m_realm.autoPlay.consts->GetDataByID(kNewCastleWarRewardRow + i))
                rewards[static_cast<std::size_t>(i)] = ItemCounts(row->m_value_list.view());
        m_castle.SetNewWarRewards(std::move(rewards));
    }
    // A task handed in pays what its row lists, each with the push the client shows it by; its
    // coins are the bound coins that the bag shows and most prices take.
    m_realm.tasks.SetPay(
        [this](std::int64_t playerId) {
            // A role that is not stored reads as career 0 and sex 0.
            const std::optional<Role> role = m_realm.store.FindRole(playerId);
            return role ? std::make_pair(role->career, role->sex) : std::make_pair(0, 0);
        },
        [this, grant](std::int64_t playerId, const TaskServer::Reward& reward, const TaskServer::Send& send) {
            // A bought finish takes its gold only where the reward then fits the bag.
            if (reward.gold > 0 &&
                (!m_realm.items.HasRoomForGrant(playerId, reward.items) ||
                 !m_realm.items.Charge(playerId, ItemStore::kIngots, reward.gold, kReasonTaskReward, send)))
                return false;
            // The goods are the part that can fail, so they come before the coins, the experience
            // and the guild's share. When they do not fit, the function stops here and the task is
            // not paid at all.
            if (!grant(playerId, reward.items, send))
                return false;
            if (reward.coins > 0)
                m_realm.items.Pay(playerId, ItemStore::kBindCoins, reward.coins, kReasonTaskReward, send);
            if (reward.exp > 0)
                m_combat.GiveExp(playerId, reward.exp);
            m_guilds.TaskDone(playerId, reward.contribution, reward.fund);
            return true;
        });
    // The guild task's price stands in the global row (m_guildtaskglod); an empty or unreadable
    // cell sells no finish at once.
    m_realm.tasks.SetGuildTaskPrice(
        [this] {
            const GlobalVariableDef* row =
                m_realm.vip.globals ? m_realm.vip.globals->GetDataByID(1) : nullptr;
            std::int32_t price = 0;
            // A price of 0 stands for "not for sale". It covers a missing table, a missing row and
            // a cell that is not a number.
            return row && TableHelper::TryParseInt32(row->m_guildtaskglod.view(), price) ? price : 0;
        },
        [this](std::int64_t playerId) { return m_realm.items.Money(playerId, ItemStore::kIngots); });
    // The gift is the guide's new-goods step (group 2): a role that has finished that step is not
    // shown it, and gets none.
    m_realm.tasks.SetFirstHuntGift([this](std::int64_t playerId, const TaskServer::Send& send) {
        if (!m_realm.guides.Finished(playerId, kNewGoodsGuide))
            m_realm.items.Gain(playerId, ItemStore::kNewPlayerGift, 1, send);
    });
    // A daily task's multiple is paid for first: bound coins (1, 3) or gold (2).
    m_realm.dailyTasks.SetPay([this](std::int64_t playerId, const DailyTaskServer::Reward& reward,
                                     const DailyTaskServer::Send& send) {
        // A multiple that costs something is charged first, and a refused charge ends the hand-in
        // before any experience is given.
        if (reward.cost > 0 && (reward.currency == 1 || reward.currency == 2 || reward.currency == 3)) {
            const int purse = reward.currency == 2 ? ItemStore::kIngots : ItemStore::kBindCoins;
            if (!m_realm.items.Charge(playerId, purse, reward.cost, kReasonTaskReward, send))
                return false;
        }
        if (reward.exp > 0)
            m_combat.GiveExp(playerId, reward.exp);
        return true;
    });
    m_realm.dailyTasks.SetTakeItems(
        [this](std::int64_t playerId, int itemId, int count, const DailyTaskServer::Send& send) {
            return m_realm.items.Take(playerId, itemId, count, send);
        });
    m_realm.elite.SetGive([this](std::int64_t playerId, const std::vector<std::pair<int, int>>& items,
                                 const EliteChallengeServer::Send& send) {
        return m_realm.items.Grant(playerId, items, kReasonEliteReward, send);
    });
    // The price leaves before the yield arrives, so a role that is short gets nothing. Type 2
    // yields bound ingots, the other types bound coins.
    m_drawPray.SetPay([this](std::int64_t playerId, int type, std::int64_t price, std::int64_t yield,
                             const DrawPrayServer::Send& send) {
        if (price > 0 && !m_realm.items.Charge(playerId, ItemStore::kIngots, price, kReasonPray, send))
            return false;
        m_realm.items.Pay(playerId, type == 2 ? ItemStore::kBindIngots : ItemStore::kBindCoins, yield,
                          kReasonPray, send);
        return true;
    });
    // A turntable draw: its price in ingots, then its prizes, money into the purse; nothing when the
    // role is short or the bag lacks room for the goods.
    m_drawPray.SetDraw([this](std::int64_t playerId, std::int64_t price,
                              const std::vector<std::pair<int, int>>& prizes,
                              const DrawPrayServer::Send& send) {
        // Both refusals come before the charge, so nothing has to be paid back. The prizes are
        // only weighed here; they go into the bag later through the function set by SetGive, and a
        // prize not taken in time is handed over at the next entry by GivePending.
        ItemStore& items = m_realm.items;
        if (items.Money(playerId, ItemStore::kIngots) < price)
            return DrawPrayServer::kShort;
        if (!items.HasRoomForGrant(playerId, prizes))
            return DrawPrayServer::kBagFull;
        if (price > 0)
            items.Charge(playerId, ItemStore::kIngots, price, kReasonTurntable, send);
        return 0;
    });
    m_drawPray.SetGive([this](std::int64_t playerId, const std::vector<std::pair<int, int>>& prizes,
                              const DrawPrayServer::Send& send) {
        return m_realm.items.Grant(playerId, prizes, kReasonTurntable, send);
    });
    m_drawPray.SetClock(clock);
    m_realm.dailyTasks.SetVipOf([this](std::int64_t playerId) { return m_pay.AccountOf(playerId).vip; });
    m_guilds.SetSpawn([this](std::int64_t playerId, int monsterDataId, int count) {
        const int mapId = m_world.PlayerMap(playerId);
        const auto at = m_world.PlayerPosition(playerId);
        // Lays the wave out four to a row, starting 8 steps away on both axes. For six monsters
        // the offsets are (8,8), (9,8), (10,8), (11,8), (8,9) and (9,9). A role without a position
        // in the world gets none.
        for (int i = 0; at && i < count; ++i)
            m_world.SpawnMonster(mapId, monsterDataId, {at->x + 8 + i % 4, at->z + 8 + i / 4}, 1, NowMs());
    });
    // Every kill a role makes passes through here, and so do the kills Slay only counts. The
    // guild, the tasks, the copies, the daily goals and the boss pages learn of it in turn. A new
    // feature that counts kills is to be added here rather than in the fight code.
    m_combat.m_onKill = [this](std::int64_t playerId, int monsterDataId, const Combat::Send& send) {
        m_guilds.Killed(playerId, monsterDataId, NowMs(), send);
        BossFeatureServer::Instance().HuntKill(playerId, monsterDataId, send);
        m_realm.tasks.OnKill(playerId, monsterDataId, send);
        m_realm.dailyTasks.OnKill(playerId, monsterDataId, send);
        m_realm.elite.OnKill(playerId, send);
        m_ghosts.Killed(playerId, monsterDataId, send);
        // Whether the copy was already won is read before OnKill, which may end it. The comparison
        // further down then lets only the kill that wins the copy count for the daily goal;
        // monsters felled afterwards in the finished copy do not.
        const CopyServer::Play* before = m_copyRoad.Playing(playerId);
        const bool wasOver = before && before->over;
        m_copyRoad.OnKill(playerId, monsterDataId, send);
        // Asked for again instead of reusing the earlier pointer, because OnKill may have changed
        // or ended the play.
        const CopyServer::Play* play = m_copyRoad.Playing(playerId);
        if (play && play->over && play->copyId == MagicRefineServer::kRefineCopy)
            m_magicRefine.StageWon(playerId, send);
        else if (play && play->over)
            m_magicRefine.BossWon(playerId, send);
        // The daily goals: a copy won, a boss felled, a brave trial's foe beaten. A personal boss's
        // fall counts once, as its copy won.
        const int mapId = m_world.PlayerMap(playerId);
        const MapInfo* map = m_realm.data.Map(mapId);
        const int mapKind = map ? map->kind : 0;
        DailyActivityServer& daily = DailyActivityServer::Instance();
        if (play && play->over && !wasOver)
            daily.CopyWon(playerId, play->copyId, mapKind, mapId, send);
        // While the play is the guard copy, each kill passes on the experience the role's present
        // level earns, so a level gained during the guard is taken into account.
        if (play && play->copyId == DailyActivityServer::kGuardCopy)
            m_npcs.Guarded(playerId, GuardRewardExp(playerId), send);
        // The personal boss is left out because its copy's win has already been counted above;
        // counting the boss as well would give the goal two steps for one fight.
        if (const MonsterType* monster = m_realm.data.Monster(monsterDataId);
            monster && monster->Boss() && mapKind != static_cast<int>(Map_Type::PersonBoss))
            daily.Played(playerId, DailyActivityServer::Play::Boss, send);
        // A secret realm's own boss felled reads dead on the killer's realm page at once.
        if (const MonsterType* monster = m_realm.data.Monster(monsterDataId);
            map && monster && monster->Boss() && mapKind == static_cast<int>(Map_Type::LunHuiMiJing) &&
            std::any_of(map->spawns.begin(), map->spawns.end(),
                        [&](const MonsterSpawn& spawn) { return spawn.monsterId == monsterDataId; }))
            m_samsara.RealmBossDied(playerId, mapId, send);
        if (mapKind == static_cast<int>(Map_Type::BraveTrials))
            daily.Played(playerId, DailyActivityServer::Play::BraveTrial, send);
        // Whatever falls in the treasure hunt's map is one of its chests.
        if (mapKind == static_cast<int>(Map_Type::FamTreasure))
            daily.TreasureOpened(
                playerId,
                [&](int item, int count) { return m_realm.items.Gain(playerId, item, count, send); }, send);
        // A kill that completes a wave returns the next one, which is put on the map at once.
        if (const auto wave = m_realm.transmigration.OnKill(playerId, monsterDataId, send))
            BringOut(playerId, *wave);
        if (monsterDataId == TransmigrationRounds::kGuard)
            m_realm.transmigration.CheckLost(playerId, NowMs(), true, send);
        if (mapKind == static_cast<int>(Map_Type::SandCityWar))
            m_castle.StatueFell(playerId, monsterDataId, [this](int id, const google::protobuf::Message& m) {
                ToCastleWarMap(id, m);
            });
        // Comes last and does not depend on who struck: it looks at the state the world now holds,
        // so the monster must already be marked dead there.
        BossDeath(monsterDataId);
    };
    // A mine comes into view with the ore it has left.
    m_world.SetNpcHp(
        [this](int npcDataId) { return m_world.data().IsMine(npcDataId) ? m_mines.MineHp(npcDataId) : 1; });
    // The ore of a round goes into the digger's bag, with the bag's own pushes; a full bag keeps it.
    m_mines.SetDug([this](std::int64_t playerId, int oreItemId, const MineRounds::Send& send) {
        m_realm.items.Gain(playerId, oreItemId, 1, send);
    });
    // Those who see a digger see its pick and the gold it finds.
    m_mines.SetSeen([this](std::int64_t playerId, int id, const google::protobuf::Message& m) {
        m_world.ToViewers(playerId, id, m, false);
    });
    // Digging is done beside a mine of the role's own map, within the reach a tap on an NPC opens
    // its dialogue at (the server's place of the role may lag a step behind the client's).
    m_mines.SetBeside([this](std::int64_t playerId, int npcId) {
        // The slack is the one the fights allow between the server's place and the client's.
        // Without it, a role that has just walked up could be refused beside the mine.
        constexpr double kNpcReach = 4.0 + Combat::kReachSlack;
        const MapInfo* map = m_realm.data.Map(m_world.PlayerMap(playerId));
        const auto at = m_world.PlayerPosition(playerId);
        if (!map || !at || !m_world.data().IsMine(npcId))
            return false;
        // The same mine may stand at several spots of a map; being within reach of any of them is
        // enough.
        for (const NpcSpot& npc : map->npcs)
            if (npc.npcId == npcId && std::hypot(npc.at.x - at->x, npc.at.z - at->z) <= kNpcReach)
                return true;
        return false;
    });
    WirePurses();
    // Achievements count the level reached and the pieces worn.
    m_realm.achievements.SetCounter([this](std::int64_t playerId, int kind) {
        if (kind == AchievementServer::kLevelKind) {
            // A role without a fighter counts as level 0, so no level achievement is reached by
            // it.
            const Combat::Fighter* fighter = m_combat.FindFighter(playerId);
            return fighter ? fighter->level : 0;
        }
        if (kind == AchievementServer::kWornKind)
            return static_cast<int>(m_realm.items.Of(playerId).worn.size());
        return 0;
    });
    m_realm.forecasts.SetGrant(
        [this](std::int64_t playerId, std::string_view rewards, const ForecastServer::Send& send) {
            return m_realm.items.Grant(playerId, ItemCounts(rewards), kReasonForecast, send);
        });
    m_realm.achievements.SetGrant(
        [this](std::int64_t playerId, std::string_view rewards, const AchievementServer::Send& send) {
            return m_realm.items.Grant(playerId, ItemCounts(rewards), kReasonAchievement, send);
        });
    // The samsara convert and the rebirth exchange pay for their power with the role's experience.
    m_samsara.m_spendExp = [this](std::int64_t playerId, std::int64_t exp, bool apply, bool mayDropLevel) {
        return m_combat.SpendExp(playerId, exp, apply, mayDropLevel);
    };
    // Whole days on the server's date clock: 86,400,000 milliseconds make one day. It therefore
    // moves on together with NextDay.
    m_samsara.m_today = [] { return DailyActivityServer::ClockMs(NowMs()) / 86'400'000; };
    m_samsara.m_levelOf = [this](std::int64_t playerId) {
        // The fighter's level is the newest. The store is asked only when there is no fighter, and
        // level 1 stands for a role that neither knows.
        const Combat::Fighter* fighter = m_combat.FindFighter(playerId);
        const auto role = fighter ? std::nullopt : m_realm.store.FindRole(playerId);
        return fighter ? fighter->level : role ? role->level : 1;
    };
    m_combat.m_onLevel = [this](std::int64_t playerId, int level, const Combat::Send& send) {
        m_titleFashion.Levelled(playerId, level, send);
        m_friends.Changed(playerId);
        // The new level's maxima are the role's, kept for its next entry too.
        if (const Combat::Fighter* fighter = m_combat.FindFighter(playerId))
            m_vitals.Set(playerId, {fighter->hp, fighter->maxHp, fighter->mp, fighter->maxMp});
    };
    m_combat.m_onKillExp = [this](std::int64_t playerId, std::int64_t exp, const Combat::Send& send) {
        // The experience items are looked up in the auto-play tables, so nothing is filled when
        // these were not loaded.
        if (m_realm.autoPlay.loaded)
            FillExpBall(m_realm.items.Of(playerId), *m_realm.autoPlay.items, exp, send);
    };
    if (log)
        m_frames->SetTraffic([log](const std::string& what, int conn, int id, const std::string& body) {
            // For a raw entry the id argument carries the number of bytes, not a message code. The
            // other kinds are events, with their text in the body.
            if (what == "send" || what == "recv")
                log->Frame("game", what, conn, id, body);
            else if (what == "raw")
                log->Raw("game", conn, "bytes", static_cast<std::size_t>(id));
            else
                log->Event("game", what, conn, body);
        });
    m_frames->SetConnectionHandler([this](int conn, bool opened) { OnConnection(conn, opened); });
    // Team invitations, applications and the team joined reach the other role's client.
    m_team.SetTell([this](std::int64_t playerId, int id, const google::protobuf::Message& message) {
        return TellInWorld(playerId, id, message);
    });
    // Team rows and the nearby list read each member's own fighting capacity.
    m_team.SetPower(
        [this](std::int64_t role, int career, int level) { return PowerOf(role, career, level); });
    m_autoPlay.SetPowerOf([this](std::int64_t playerId) {
        // FightRecord needs the properties that KeepFightBase stored at entry. A role that has not
        // entered has none and reads as 0.
        return m_fightBase.count(playerId) ? FightRecord(playerId).fight() : 0;
    });
    m_autoPlay.SetBonusOf([this](std::int64_t playerId) {
        const int vip = m_pay.AccountOf(playerId).vip;
        // The rows are searched by their VIP level, since the row id need not be the same number.
        // A level without a row brings no bonus.
        for (const auto& [id, row] : m_realm.vip.levels->data())
            if (row.m_viplevel == vip)
                return row.m_offline_exp;
        return 0;
    });
    m_autoPlay.SetExpBuffOf(
        [this](std::int64_t playerId) { return m_combat.ExpBuffPercent(playerId, NowMs()); });
    m_autoPlay.SetTrainSkills(
        [this](std::int64_t playerId, std::int64_t amount) { m_combat.TrainOnHook(playerId, amount); });
    m_guilds.SetPower(
        [this](std::int64_t role, int career, int level) { return PowerOf(role, career, level); });
    // The supreme privilege card brings its title for as long as the card runs.
    m_vip.SetCardBought(
        [this](std::int64_t role, int cardId, std::int32_t endTime, const ItemStore::Send& send) {
            if (cardId == kSupremeCard)
                m_titleFashion.GrantTimed(role, kSupremeTitle, endTime, send);
        });
    // Team rows read each member's level and HP where the fight keeps them, then where the role
    // was left; one with no body in the world is whole.
    m_team.SetVitals([this](std::int64_t role, int career, int level) {
        if (const Combat::Fighter* fighter = m_combat.FindFighter(role))
            return TeamServer::Vitals{fighter->level, fighter->hp, fighter->maxHp};
        if (const RoleVitals::Vitals* v = m_vitals.Find(role))
            return TeamServer::Vitals{level, v->hp, v->maxHp};
        const auto maxima = m_realm.data.RoleMaxima(career, level);
        // Keeps the maximum at 1 or more, so that a row never shows an empty bar out of zero.
        // Without a row in the maxima, 100 a level is used: level 3 reads 300 and level 0 still
        // reads 100.
        const int full = maxima ? std::max(1, maxima->first) : 100 * std::max(1, level);
        return TeamServer::Vitals{level, full, full};
    });
    // The nearby list holds the players the role sees.
    m_team.SetNearby([this](std::int64_t role) {
        std::vector<TeamServer::Nearby> out;
        const World& world = m_world;
        // What the world holds as seen is filtered by FindPlayer, so an id it has no player for is
        // left out of the list.
        if (const World::Unit* self = world.FindPlayer(role))
            for (const std::int64_t seen : self->seen)
                if (const World::Unit* other = world.FindPlayer(seen))
                    out.push_back(
                        {seen, other->look.name, other->look.level, other->look.career, other->look.sex});
        return out;
    });
    KeepRecords();
    // Each frame notes what it changed as it ends, and the store is written once for the whole
    // round. Several requests that arrive together thus share one write.
    m_frames->SetRoundEnd([this] { WriteRecords(); });
}

// The ticker is joined and the frame server stopped before the callbacks are emptied, so none of
// them can be running while it is replaced.
GameServer::~GameServer() {
    Stop();
    m_realm.tasks.SetPay({}, {});
    m_realm.dailyTasks.SetPay({});
    m_realm.dailyTasks.SetVipOf({});
    m_realm.elite.SetGive({});
    m_drawPray.SetPay({});
    m_drawPray.SetDraw({});
    m_drawPray.SetGive({});
}

// The port comes first: if it cannot be opened, no ticker is left running. With a tick length of 0
// no thread is started, and time moves only when TickNow is called.
bool GameServer::Start(int port) {
    if (!m_frames->Start(port))
        return false;
    if (m_options.tickMs > 0)
        m_ticker = std::thread([this] { Run(); });
    return true;
}

void GameServer::Stop() {
    {
        // The flag is set under the ticker's own lock. Otherwise it could change between the
        // ticker's test of it and its going to sleep, and the wake-up would be missed until the
        // next tick.
        std::lock_guard<std::mutex> lock(m_tickLock);
        m_stop = true;
    }
    m_tickWake.notify_all();
    // Not joinable means that there was no ticker or that it has been joined already, so Stop may
    // be called a second time, as the destructor does after an explicit stop.
    if (m_ticker.joinable())
        m_ticker.join();
    m_frames->Stop();
}

void GameServer::Run() {
    // Asks for the lowest real-time priority, which already goes ahead of ordinary threads. The
    // system may refuse it for lack of rights; the server then runs on as usual and only says so.
    if (m_options.steadyTick) {
        sched_param param{};
        param.sched_priority = sched_get_priority_min(SCHED_FIFO);
        if (const int rc = pthread_setschedparam(pthread_self(), SCHED_FIFO, &param); rc != 0)
            std::cerr << "orrin-devserver: --steady-tick: the tick keeps its normal priority ("
                      << std::strerror(rc) << ")\n";
    }
    auto next = std::chrono::steady_clock::now();
    std::unique_lock<std::mutex> lock(m_tickLock);
    // A sped clock ticks as often in its own time.
    const auto period = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double, std::milli>(m_options.tickMs / FrameLog::ClockRate()));
    while (!m_stop) {
        // The schedule advances by a fixed step, not from the end of the last tick, so a tick's
        // own length does not add up. With a period of 50 ms, a tick that took 30 is followed by a
        // wait of 20. One that took 70 is followed at once by the next, and the schedule is caught
        // up.
        next += period;
        // A ticker starved of the processor skips the ticks it missed instead of running them
        // back to back: each tick reads the clock itself, so none of the world's time is lost.
        if (const auto now = std::chrono::steady_clock::now(); next < now - period)
            next = now;
        // The wait ends early only for a stop; a spurious wake-up goes back to waiting until the
        // tick is due.
        if (m_tickWake.wait_until(lock, next, [this] { return m_stop; }))
            break;
        // The tick runs without the ticker's lock. Stop can then set its flag during a long tick
        // and has to wait for no more than that tick to end.
        lock.unlock();
        TickNow(NowMs());
        lock.lock();
    }
}

void GameServer::TickNow(std::int64_t nowMs) {
    // Written once the world is free again: the log's file may be slow.
    if (const std::string slow = Tick(nowMs); !slow.empty())
        m_options.log(slow);
}

// One step of the whole server, in a set order: the world moves, the fights act on the new
// positions, then come payments, wars and bosses, then each role's own timers, and last the
// echoes. It returns the line describing a slow tick, or nothing, and leaves the logging to the
// caller, because the lock is still held here.
std::string GameServer::Tick(std::int64_t nowMs) {
    // Taken before the lock, so the line can tell the time spent waiting for it from the time the
    // tick itself took.
    const auto asked = std::chrono::steady_clock::now();
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    const auto start = std::chrono::steady_clock::now();
    const bool account = m_options.slowTickMs > 0;
    TickAccount phases(start, account);
    // Empties the counter of lock waits, so that the reading at the end covers this tick alone.
    FrameServer::TakeLockWaits();
    // What the tick tells every client goes out at its end, one write a client; that write is
    // part of the tick's time.
    std::optional<FrameServer::Batch> batch(std::in_place);
    m_world.Tick(nowMs);
    m_mines.Regrow(nowMs, [this](int id, const google::protobuf::Message& m) { Broadcast(id, m); });
    phases.Mark("world");
    const Combat::TickCounts fights = m_combat.Tick(nowMs);
    phases.Mark("combat");
    SendDuePayReplies();
    phases.Mark("pay");
    if (m_castle.Advance(nowMs))
        m_castle.PushState([this](int id, const google::protobuf::Message& m) { Broadcast(id, m); });
    switch (m_castle.AdvanceNewWar(DailyActivityServer::ClockMs(nowMs) / 1000,
                                   m_activities.OpenServerTime(nowMs))) {
        case CastleWarServer::NewWar::Opened:
            // Only a guild's members may fight it: they are asked whether to go.
            for (const auto& [conn, session] : m_sessions)
                if (session.inWorld && m_guilds.GuildIdOf(session.playerId) != 0)
                    Reply(conn, Id(GameCode::cmd_gs2c_newsabac_has_open),
                          ProtoNetWorkMessage::gs2c_newsabac_has_open{});
            break;
        case CastleWarServer::NewWar::Ended:
            EndNewCastleWar();
            break;
        case CastleWarServer::NewWar::Same:
            break;
    }
    // Team rows and status bits are refreshed at intervals and not each tick. The second test
    // covers a time earlier than the last one, after which the difference would stay too small for
    // a long while.
    if (nowMs - m_teamSyncMs >= kTeamSyncMs || nowMs < m_teamSyncMs) {
        m_teamSyncMs = nowMs;
        m_team.SyncVitals();
        ShowStatusBits();
    }
    m_castle.ScoreStep(nowMs, AnyoneInCastleWar(),
                       [this](int id, const google::protobuf::Message& m) { ToCastleWarMap(id, m); });
    // A fallen ancient boss is told back once the world has brought its monster back.
    if (!BossServer::Instance().DeadAncients().empty())
        CheckAncients();
    phases.Mark("bosses");
    // At midnight a time card's gold may be taken again, a copy's entries are the new day's, the
    // turntable's free draw is back, a signed sign-in moves on to its next slot and the daily
    // recharge starts again from nothing.
    const std::int64_t day = DailyActivityServer::ClockMs(nowMs) / 86'400'000;
    // A negative day stands for "no tick yet": the first tick after a start only notes the day and
    // does not count as a midnight. After that any change counts, including one made by NextDay.
    const bool newDay = m_tickDay >= 0 && day != m_tickDay;
    m_tickDay = day;
    const std::int64_t arenaMs = ArenaSeconds() * 1000;
    for (const auto& [conn, session] : m_sessions) {
        if (!session.inWorld)
            continue;
        // The connection is captured as a copy under a new name, since it comes from a structured
        // binding, which lambdas could not capture directly before C++20.
        const auto send = [this, c = conn](int id, const google::protobuf::Message& m) { Reply(c, id, m); };
        if (newDay) {
            m_activities.NewDay(session.playerId, nowMs, send);
            m_pay.PushTimeCards(session.playerId, send);
            m_copyRoad.PushAfterEntry(session.playerId, send);
            m_drawPray.PushTurntable(session.playerId, send);
            m_rechargeAwards.NewDay(session.playerId, send);
            m_vip.NewDay(session.playerId, NowMs(), send);
        }
        // Deferred from the spend hook. It runs here, outside the activity's own handler, and once
        // for each role however many charges were made since the last tick.
        if (m_spent.count(session.playerId)) {
            const RoleFacts facts = Facts(session.playerId);
            OpenServerActivityServer::Instance().Handle(
                session.playerId, Id(GameCode::cmd_c2gs_continue_cost_info), {},
                DailyActivityServer::ClockMs(nowMs) / 1000, send, &m_realm.items, &facts);
        }
        if (m_guilds.InPurgatory(session.playerId))
            m_guilds.CheckRunTime(session.playerId, nowMs, send);
        const int map = m_world.PlayerMap(session.playerId);
        m_copyRoad.CheckTime(session.playerId, map, nowMs, send);
        // The arena's fight lasts as long as its countdown reads: a mirror not beaten by then wins.
        if (m_arena.TimeUp(session.playerId, nowMs, arenaMs))
            FinishArena(conn, session.playerId, false);
        // The step is called for every role, at the feast or not, so the feast also learns when
        // one is no longer there. The level is looked up only on the feast's map.
        const bool atFeast = map == DailyActivityServer::kFeastMap;
        const Combat::Fighter* feaster = atFeast ? m_combat.FindFighter(session.playerId) : nullptr;
        DailyActivityServer::Instance().FeastStep(
            session.playerId, atFeast, feaster ? feaster->level : 1, nowMs,
            [this, id = session.playerId, &send](std::int64_t exp, std::int64_t coin) {
                m_combat.GiveExp(id, exp);
                m_realm.items.Pay(id, ItemStore::kCoins, coin, Id(GameCode::cmd_c2gs_enter_map_activity),
                                  send);
            },
            send);
        m_titleFashion.Lapse(session.playerId, DailyActivityServer::ClockMs(nowMs) / 1000, send);
        m_realm.transmigration.CheckLost(session.playerId, nowMs, false, send);
        // A level gained in a fight moves the reach target's figure.
        PushReachIfMoved(conn, session.playerId);
    }
    m_spent.clear();
    phases.Mark("roles");
    const std::size_t echoes = m_echoes.size();
    // Echoes are addressed by connection and do not ask for a role in the world. Sending them
    // before the batch closes puts them behind the pushes this tick made for the same client.
    for (const auto& [conn, time] : m_echoes) {
        ProtoNetWorkMessage::gs2c_servertime echo;
        echo.set_servertime(time);
        Reply(conn, Id(GameCode::cmd_gs2c_servertime), echo);
    }
    m_echoes.clear();
    phases.Mark("echoes");
    // Closing the batch sends what was gathered. It is done by hand here, not at the end of the
    // scope, so that the next mark can measure the writes.
    batch.reset();
    phases.Mark("writes");
    const auto us = static_cast<std::int64_t>(phases.TotalMs() * 1000);
    ++m_ticks;
    m_tickTotalUs += us;
    m_tickMaxUs = std::max<std::int64_t>(m_tickMaxUs, us);
    // Adds 1 when the tick took longer than 33,000 microseconds, about one frame at 30 frames a
    // second. Together with the total and the maximum it feeds Status, whether or not slow ticks
    // are logged.
    m_ticksOverFrame += us > 33000;
    // The totals above are kept in any case; the text is put together only for a tick over the
    // limit, and only when both the limit and a log function are set.
    if (!account || phases.TotalMs() <= m_options.slowTickMs || !m_options.log)
        return {};
    const World::TickCounts& world = m_world.tickCounts();
    const FrameServer::LockWaits waits = FrameServer::TakeLockWaits();
    // snprintf cuts the text to this size, the closing zero included, so a long list of phases
    // loses its tail and does not overrun the buffer.
    char line[704];
    std::snprintf(
        line, sizeof line,
        "slow-tick %.2f ms, %.1f s up, %.2f ms waited for the lock: %s; %.2f ms waited for %zu sends' locks "
        "(the longest %.2f, %s); world: follow %.2f, wander %.2f, moves %.2f, views %.2f; players %zu, "
        "monsters "
        "%zu, moved %zu, stopped %zu, looks %zu, gone %zu, views grown %zu, respawns %zu, due %zu, chasing "
        "%zu, "
        "echoes %zu, clients %zu",
        phases.TotalMs(), std::chrono::duration<double>(start - m_started).count(),
        std::chrono::duration<double, std::milli>(start - asked).count(), phases.Describe().c_str(), waits.ms,
        waits.count, waits.longestMs, waits.count ? waits.longest : "none", world.followMs, world.wanderMs,
        world.movesMs, world.viewsMs, m_world.PlayerCount(), m_world.MonsterCount(), world.moved,
        world.stopped, world.looks, world.gone, world.viewsGrown, world.respawns, fights.due, fights.chasing,
        echoes, m_frames->clientCount());
    return line;
}

template <class M>
void GameServer::Reply(int conn, int id, const M& message) {
    m_frames->SendFrame(conn, id, message.SerializeAsString());
}

// The one way to the table: it empties it on the first use of a new day, so code that read the
// member directly could still see yesterday's damage. There is no timer behind it; the change of
// day is noticed when a blow lands or a ranking is asked for.
std::map<std::int64_t, std::int64_t>& GameServer::BraveDamage() {
    constexpr std::int64_t kDayMs = 86'400'000;
    const std::int64_t day = DailyActivityServer::ClockMs(NowMs()) / kDayMs;
    if (day != m_braveDay) {
        m_braveDamage.clear();
        m_braveDay = day;
    }
    return m_braveDamage;
}

ProtoNetWorkMessage::brave_damage GameServer::BraveEntry(std::int64_t playerId) {
    ProtoNetWorkMessage::brave_damage entry;
    entry.set_player_id(playerId);
    if (const auto role = m_realm.store.FindRole(playerId))
        entry.set_player_name(role->name);
    // The sum is kept in 64 bits but travels in 32, so it is capped at the largest value that
    // fits. A role that has struck no blow is shown with 0 and is not added to the table by being
    // looked up.
    const auto& table = BraveDamage();
    const auto it = table.find(playerId);
    entry.set_damage(
        static_cast<std::int32_t>(std::min<std::int64_t>(it == table.end() ? 0 : it->second, INT32_MAX)));
    return entry;
}

// Returns whether a client was reached. The caller loses nothing on false if it has kept the news
// in its own state, as the friend lists do. The role is marked for the records either way.
bool GameServer::TellInWorld(std::int64_t playerId, int id, const google::protobuf::Message& message) {
    // What another role is told of is mostly a change to its play (a team joined, a guild's
    // answer): its records are looked at with this round's.
    m_records.Touch(playerId);
    for (const auto& [conn, session] : m_sessions)
        if (session.playerId == playerId && session.inWorld) {
            m_frames->SendFrame(conn, id, message.SerializeAsString());
            return true;
        }
    return false;
}

void GameServer::OnConnection(int conn, bool opened) {
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    if (opened) {
        m_sessions[conn] = {};
        return;
    }
    const auto it = m_sessions.find(conn);
    if (it == m_sessions.end())
        return;
    // Only a role that was in the world when the line broke may resume. One that left by itself
    // has had the flag cleared by LeaveWorld and has to enter again.
    if (it->second.inWorld)
        m_resumable.insert(it->second.playerId);
    // Must come before LeaveWorld, which takes the role out of the world and with it the position
    // that is to be kept.
    KeepCopyStay(it->second);
    LeaveWorld(it->second);
    m_sessions.erase(it);
}

// cameFrom is set only while the role is in a copy. The stay is kept as two places: where the role
// stands in the copy, and where it came from, so that a resumed session can still return there.
void GameServer::KeepCopyStay(const Session& session) {
    if (!session.inWorld || !session.cameFrom)
        return;
    if (const auto at = m_world.PlayerPosition(session.playerId))
        m_droppedInCopy[session.playerId] = {{m_world.PlayerMap(session.playerId), *at}, *session.cameFrom};
}

void GameServer::RoleList(const Session& session,
                          google::protobuf::RepeatedPtrField<ProtoNetWorkMessage::user_player_data>* list) {
    for (const auto& role : m_realm.store.Roles(session.userId, session.serverId)) {
        auto* item = list->Add();
        item->set_player_id(role.playerId);
        item->set_name(role.name);
        item->set_level(role.level);
        item->set_career(role.career);
        item->set_sex(role.sex);
    }
}

// Every way out of the world ends here: a closed connection, a new login, a change of map or the
// choice of another role. The flag makes a second call do nothing, so callers need not ask first.
void GameServer::LeaveWorld(Session& session) {
    if (!session.inWorld)
        return;
    // A copy is not kept for a later login: the role comes back where it entered it from.
    if (session.cameFrom)
        m_realm.store.SavePosition(session.playerId, session.cameFrom->first,
                                   ToWire(session.cameFrom->second.x), ToWire(session.cameFrom->second.z), 0);
    else if (const auto at = m_world.PlayerPosition(session.playerId))
        m_realm.store.SavePosition(session.playerId, m_world.PlayerMap(session.playerId), ToWire(at->x),
                                   ToWire(at->z), 0);
    // The position has been read and saved by now; once the unit is removed the world can no
    // longer tell it.
    m_world.RemovePlayer(session.playerId);
    m_combat.Leave(session.playerId);
    m_realm.transmigration.Leave(session.playerId);
    m_activities.Left(session.playerId, NowMs());
    m_records.Touch(session.playerId);
    // Cleared before the friends are told. Changed looks the role up through the sessions, and
    // with the flag still up its friends would hear that it is online.
    session.inWorld = false;
    m_friends.Changed(session.playerId);
}

// Prepares a role for play but does not yet place it in the world: it answers with the role's
// properties, the entry reply and a reconnect key. The client then asks to enter the map, and that
// request calls JoinWorld. A refusal leaves the session's present role untouched.
void GameServer::Enter(int conn, Session& session, std::int64_t playerId) {
    // A new login starts from the stored position, not from a copy a dropped session was in.
    m_droppedInCopy.erase(playerId);
    const auto role = m_realm.store.FindRole(playerId);
    ProtoNetWorkMessage::gs2c_enter_game_ret reply;
    reply.set_server_id(session.serverId);
    // A state set from outside answers each entry with that state and goes no further. Negative
    // values and 0 leave the entry to run normally.
    if (const int forced = m_roleState.load(); forced >= 0 && forced != 0) {
        reply.set_rolestate(forced);
        Reply(conn, Id(GameCode::cmd_gs2c_enter_game_ret), reply);
        return;
    }
    // The role must belong to the account and the server this session logged in with, and the map
    // it stands on must still be known. The reply is the same for each of these reasons.
    if (session.userId == 0 || !role || role->userId != session.userId ||
        role->serverId != session.serverId || !m_realm.data.Map(role->mapId)) {
        reply.set_rolestate(1);
        Reply(conn, Id(GameCode::cmd_gs2c_enter_game_ret), reply);
        return;
    }
    // Runs before the new id is set, because it saves and removes the role the session still
    // names.
    LeaveWorld(session);
    session.playerId = role->playerId;
    m_realm.store.SetLastServer(session.userId, session.serverId);
    // A client starts its revive prices from the first at each entry.
    m_revivesPaid.erase(role->playerId);

    // The client builds its character from the properties before the entry reply moves it on.
    ProtoNetWorkMessage::gs2c_player_property property;
    property.set_player_id(role->playerId);
    property.set_name(role->name);
    property.set_level(role->level);
    property.set_speed(static_cast<int>(m_options.world.playerSpeed * 100));
    property.set_career(role->career);
    property.set_sex(role->sex);
    // Health and mana are those the role was left with, not its maxima, so a role that was dead
    // comes back dead, with the state bit to show it.
    const RoleVitals::Vitals& vitals = m_vitals.Of(role->playerId, role->career, role->level, m_realm.data);
    property.set_hp(vitals.hp);
    property.set_hp_total(vitals.maxHp);
    property.set_mp(vitals.mp);
    property.set_mp_total(vitals.maxMp);
    property.set_state(vitals.dead() ? RoleVitals::kDeadBit : 0);
    m_autoPlay.Enter(role->playerId, property);
    m_combat.Enter(role->playerId, role->career, role->level, property,
                   [this, conn](int id, const google::protobuf::Message& message) {
                       m_frames->SendFrame(conn, id, message.SerializeAsString());
                   });
    HudControls::ShapeEntry(property);
    m_wings.FillProperty(role->playerId, property);
    m_runes.FillProperty(role->playerId, property);
    m_magicRefine.FillProperty(role->playerId, property);
    m_realm.items.FillProperty(role->playerId, property);
    // The level is read from the record being built, as it stands after the fills above, and not
    // from the stored role.
    CharacterServer::FillProperty(role->career, property.level(), property);
    m_titleFashion.FillProperty(role->playerId, property);
    m_baSuit.FillProperty(role->playerId, property);
    m_samsara.FillProperty(role->playerId, property);
    m_treasureRings.FillProperty(role->playerId, role->career, property);
    m_guilds.FillProperty(role->playerId, property);
    m_heroDragon.FillProperty(role->playerId, property);
    // The combat power and the attributes behind it count the worn pieces.
    KeepFightBase(property);
    // Replaces the whole record with one worked out from the base just stored. Anything set only
    // for this message, such as the recharge total and the VIP level below, has to follow this
    // line or it would be lost.
    property = FightRecord(role->playerId);
    const PayServer::Account recharge = m_pay.AccountOf(role->playerId);
    property.set_total_gold(static_cast<std::int32_t>(recharge.total));
    property.set_vip_level(recharge.vip);
    Reply(conn, Id(GameCode::cmd_gs2c_player_property), property);

    // Another player standing where this one was left (two new roles on the born point) is
    // stepped aside from, so that their names do not print over each other.
    int x = role->x, y = role->y;
    if (m_realm.data.Map(role->mapId)) {
        const Ground left = GroundFromWire(role->x, role->y);
        // The spot is compared in wire units, the form the store keeps, so a difference that
        // rounding removes does not count as a move and causes no save.
        Ground at = m_world.FreeSpot(role->mapId, left, role->playerId);
        // Stepping aside, it steps clear of the NPCs too (one left beside an NPC stays there).
        if (ToWire(at.x) != x || ToWire(at.z) != y)
            at = m_world.FreeSpot(role->mapId, left, role->playerId, true);
        if (ToWire(at.x) != x || ToWire(at.z) != y) {
            x = ToWire(at.x);
            y = ToWire(at.z);
            m_realm.store.SavePosition(role->playerId, role->mapId, x, y, role->z);
        }
    }
    reply.set_map_data_id(role->mapId);
    reply.set_x(x);
    reply.set_y(y);
    reply.set_z(role->z);
    reply.set_createtime(role->createTime);
    reply.set_rolestate(0);
    Reply(conn, Id(GameCode::cmd_gs2c_enter_game_ret), reply);

    std::int64_t key = 0;
    static std::mt19937_64 keys{std::random_device{}()};
    // Shifting a 64-bit value right by 2 and adding 1 gives a key from 1 to 2 to the power of 62,
    // never zero or negative. The loop draws again if the key is already in use, as overwriting it
    // would hand one role's key to another.
    do {
        key = static_cast<std::int64_t>(keys() >> 2) + 1;
    } while (m_keys.count(key));
    m_keys[key] = {session.userId, session.serverId, session.playerId};
    ProtoNetWorkMessage::gs2c_reconnect_key keyMessage;
    keyMessage.set_key(key);
    Reply(conn, Id(GameCode::cmd_gs2c_reconnect_key), keyMessage);
}

// An empty part is shown as item 0, so the look is also right after a piece has been taken off.
void GameServer::WornGear(std::int64_t playerId, World::PlayerLook& look) {
    const auto& worn = m_realm.items.Of(playerId).worn;
    const auto weapon = worn.find(World::kWeaponPart);
    look.weapon = weapon != worn.end() ? weapon->second.item_id() : 0;
    look.weaponStrong = weapon != worn.end() ? weapon->second.strong_level() : 0;
    const auto coat = worn.find(World::kClothesPart);
    look.coat = coat != worn.end() ? coat->second.item_id() : 0;
}

// Puts the session's role where the store says it stands. Callers that want it elsewhere save the
// position first, as Commit and the reconnect do. The look is gathered from each server that owns
// a part of it.
void GameServer::JoinWorld(int conn, Session& session) {
    const auto role = m_realm.store.FindRole(session.playerId);
    if (!role)
        return;
    World::PlayerLook look{role->playerId, role->name, role->level, role->career, role->sex};
    look.vip = m_vip.VipLevel(role->playerId);
    look.title = m_titleFashion.Of(role->playerId).worn;
    look.guild = m_guilds.Find(m_guilds.GuildIdOf(role->playerId)).name;
    WornGear(role->playerId, look);
    if (const Combat::Fighter* fighter = m_combat.FindFighter(role->playerId)) {
        look.pk = fighter->pkValue;
        look.pkState = fighter->pkState;
    }
    look.wing = m_wings.Of(role->playerId).wing;
    look.wingView = m_hotUpdate.WingLook(role->playerId);
    // The world is given two ways to send: one for a message and one for a body that is already
    // serialized. The flag takes the world's answer, so a role it would not place stays out, and
    // the handlers that ask for inWorld pass it by.
    session.inWorld = m_world.AddPlayer(
        look, role->mapId, GroundFromWire(role->x, role->y),
        [this, conn](int id, const google::protobuf::Message& message) {
            m_frames->SendFrame(conn, id, message.SerializeAsString());
        },
        NowMs(), [this, conn](int id, const std::string& body) { m_frames->SendFrame(conn, id, body); });
    if (session.inWorld)
        m_friends.Changed(session.playerId);
}

// An unknown word leaves the fault as it was and returns false.
bool GameServer::ParseLoginFault(const std::string& text, LoginFault& fault) {
    static const std::map<std::string, LoginFault> kNames{{"off", LoginFault::Off},
                                                          {"length", LoginFault::Length},
                                                          {"random", LoginFault::Random},
                                                          {"close", LoginFault::Close}};
    const auto it = kNames.find(text);
    if (it == kNames.end())
        return false;
    fault = it->second;
    return true;
}

// True means that the fault has taken the place of the login's answer, and the caller must not
// send another.
bool GameServer::BreakLogin(int conn) {
    switch (m_loginFault.load()) {
        case LoginFault::Off:
            return false;
        case LoginFault::Length:
            // 0xFFFF reads as -1: no frame is that short.
            m_frames->SendRaw(conn, {0xFF, 0xFF, 0x4E, 0x4E, 0x00, 0x00, 0x00, 0x00});
            return true;
        case LoginFault::Random: {
            std::vector<std::uint8_t> bytes(256);
            // A linear congruential generator with a fixed start: the bytes look random but are
            // the same in each run, so a failure can be repeated. The top byte is used because the
            // low bits of such a generator repeat after a few steps.
            std::uint32_t x = 0x9E3779B9u;
            for (auto& b : bytes) {
                x = x * 1664525u + 1013904223u;
                b = static_cast<std::uint8_t>(x >> 24);
            }
            // The first length is made negative, so the stream breaks at once and not on a guess.
            bytes[1] |= 0x80;
            // The second byte is the high half of the little-endian length, so its top bit makes
            // the number negative whatever the other bits are.
            m_frames->SendRaw(conn, bytes);
            return true;
        }
        case LoginFault::Close:
            m_frames->Drop(conn);
            return true;
    }
    return false;
}

// The entry point for each frame. The steps before the switch concern every request; the switch
// handles what belongs to the session and the map, and its default offers the rest to the feature
// servers.
void GameServer::OnFrame(int conn, int id, const std::string& body) {
    // What the request changed is noted as it ends, for the store's write at the end of the frame
    // server's round, before its answers leave; the role as it was when the request came, for a
    // request that ends its session.
    struct Kept {
        GameServer& server;
        int conn;
        std::int64_t playerId;
        int id;
        // This object is declared before the lock, so its destructor runs after the lock has been
        // let go, and it runs on every way out of the function, the early returns included.
        ~Kept() { server.FlushRecords(conn, playerId, id); }
    } kept{*this, conn, PlayerOn(conn), id};
    // Told of each frame, also of those that are ignored or rejected just below.
    if (m_observer)
        m_observer("game", id, body.size());
    if (id == m_ignoredRequest && id != 0)
        return;
    std::string error;
    // A body that does not decode for its id is turned away here, before it can reach a session or
    // a handler.
    if (!BodyDecodes(id, body, &error)) {
        m_frames->Reject(conn, error);
        return;
    }
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    Session& session = m_sessions[conn];
    // The role's facts for the activities' requests that read them (the open-server, merge and
    // operate progress and claims), read once as the request comes.
    std::optional<RoleFacts> known;
    const auto facts = [&](bool withPower) -> const RoleFacts* {
        static const std::set<int> kReaders{32012, 32014, 32186, 32188, 32191, 32193, 32141,
                                            32143, 32242, 32254, 32256, 32279, 32358, 32361};
        if (!kReaders.count(id))
            return nullptr;
        // The first caller decides whether the power is worked out; a later one in the same frame
        // gets the same facts whatever it asks for. The pointer returned stays good until the
        // frame is done.
        if (!known)
            known = Facts(session.playerId, withPower);
        return &*known;
    };
    switch (static_cast<GameCode>(id)) {
        case GameCode::cmd_c2gs_login: {
            if (BreakLogin(conn))
                break;
            ProtoNetWorkMessage::c2gs_login request;
            ProtoNetWorkMessage::gs2c_login_ret reply;
            // Refusal is the starting point, so an unreadable request or a sign that fits no
            // server needs no branch of its own.
            reply.set_ret_code(kGameLoginBadSign);
            if (Parse(request, body)) {
                // The request does not name the server on its own. The sign is made from the
                // account and a server id, so the listed server whose sign matches is the one the
                // player chose. The loop stops at the first match.
                for (const auto& listed : m_realm.servers) {
                    if (SameText(request.sign(),
                                 ChoiceSign(m_realm.signKey, request.account_id(), listed.id))) {
                        // The session may still hold a role in the world from an earlier login on
                        // this connection. It has to leave before the session that names it is
                        // overwritten.
                        LeaveWorld(session);
                        session = Session{request.account_id(), listed.id, 0, false, std::nullopt};
                        reply.set_ret_code(0);
                        RoleList(session, reply.mutable_player_list());
                        break;
                    }
                }
            }
            Reply(conn, Id(GameCode::cmd_gs2c_login_ret), reply);
            break;
        }
        case GameCode::cmd_c2gs_create_player: {
            ProtoNetWorkMessage::c2gs_create_player request;
            ProtoNetWorkMessage::gs2c_create_player_ret reply;
            if (session.userId == 0 || !Parse(request, body)) {
                reply.set_ret_code(kCreateNameInvalid);
            } else if (m_createCode != 0) {
                // A forced code answers in place of the real check. With a count of 2 the next two
                // requests get it, and the third is handled normally; with a count of 0 it stays
                // until it is changed.
                reply.set_ret_code(m_createCode);
                if (m_createCodeLeft > 0 && --m_createCodeLeft == 0)
                    m_createCode = 0;
            } else {
                const auto roles = m_realm.store.Roles(session.userId, session.serverId);
                const int code = CheckNewRole(
                    request.name(), request.career(), request.sex(), static_cast<int>(roles.size()),
                    m_realm.store.NameTaken(session.serverId, request.name()), m_realm.data);
                reply.set_ret_code(code);
                const MapInfo* map = m_realm.data.Map(m_realm.data.DefaultMap());
                if (code == kCreateOk && !map)
                    reply.set_ret_code(kCreateNameInvalid);
                if (code == kCreateOk && map) {
                    // A new role begins at the default map's born point with the realm's starting
                    // level. Without such a map the request is refused above, as the role would
                    // have nowhere to stand.
                    Role role;
                    role.userId = session.userId;
                    role.serverId = session.serverId;
                    role.name = request.name();
                    role.career = request.career();
                    role.sex = request.sex();
                    role.level = m_realm.startLevel;
                    role.mapId = map->id;
                    role.x = ToWire(map->born.x);
                    role.y = ToWire(map->born.z);
                    role.createTime = DailyActivityServer::ClockMs(NowMs()) / 1000;
                    // The store has the last word on the name: the check above and the creation
                    // are two separate steps.
                    const auto made = m_realm.store.CreateRole(role);
                    if (!made) {
                        reply.set_ret_code(kCreateNameTaken);  // lost a race for the name
                    } else {
                        // The activities keep their records by role id, which a new store reuses.
                        OpenServerActivityServer::Instance().Forget(made->playerId);
                        OperateActivityServer::Instance().Forget(made->playerId);
                        LotteryServer::Instance().Forget(made->playerId);
                        auto* player = reply.mutable_player();
                        player->set_player_id(made->playerId);
                        player->set_name(made->name);
                        player->set_level(made->level);
                        player->set_career(made->career);
                        player->set_sex(made->sex);
                    }
                }
            }
            Reply(conn, Id(GameCode::cmd_gs2c_create_player_ret), reply);
            break;
        }
        case GameCode::cmd_c2gs_enter_game: {
            ProtoNetWorkMessage::c2gs_enter_game request;
            Parse(request, body);
            Enter(conn, session, request.player_id());
            break;
        }
        // Comes after Enter, once the client is ready for the map. The map and line go out first,
        // then the role joins the world, and the first states of the features follow, each through
        // its own push.
        case GameCode::cmd_c2gs_enter_map: {
            const auto role = session.playerId ? m_realm.store.FindRole(session.playerId) : std::nullopt;
            if (!role)
                break;
            SendChangeMap(conn, role->mapId, session.line);
            JoinWorld(conn, session);
            m_realm.items.PushPackages(
                session.playerId, [&](int id, const google::protobuf::Message& m) { Reply(conn, id, m); });
            m_forge.PushAfterEntry(session.playerId,
                                   [&](int id, const google::protobuf::Message& m) { Reply(conn, id, m); });
            HudControls::PushAfterEntry(
                [&](int id, const google::protobuf::Message& m) { Reply(conn, id, m); },
                m_realm.tasks.InitList(session.playerId));
            m_realm.forecasts.PushClaimed(
                session.playerId, [&](int id, const google::protobuf::Message& m) { Reply(conn, id, m); });
            m_realm.tasks.PushAfterEntry(
                session.playerId, role->level,
                [&](int id, const google::protobuf::Message& m) { Reply(conn, id, m); });
            m_npcs.PushAfterEntry(session.playerId,
                                  [&](int id, const google::protobuf::Message& m) { Reply(conn, id, m); });
            m_team.PushAfterEntry(session.playerId,
                                  [&](int id, const google::protobuf::Message& m) { Reply(conn, id, m); });
            m_mail.PushAfterEntry(session.playerId, NowMs() / 1000,
                                  [&](int id, const google::protobuf::Message& m) { Reply(conn, id, m); });
            // Once a session: the client may ask to enter a map again, and the greeting is not
            // repeated then.
            if (!session.greeted) {
                session.greeted = true;
                ProtoNetWorkMessage::gs2c_chat_system greeting;
                greeting.set_display_type(kChatLine);
                greeting.set_channel_id(kSystemChannel);
                greeting.add_args()->set_language_id(kGreeting);
                Reply(conn, Id(GameCode::cmd_gs2c_chat_system), greeting);
            }
            m_realm.dailyTasks.PushAfterEntry(
                session.playerId, [&](int id, const google::protobuf::Message& m) { Reply(conn, id, m); });
            m_realm.guides.PushAfterEntry(
                session.playerId, [&](int id, const google::protobuf::Message& m) { Reply(conn, id, m); });
            // The turntable's activity is made from its first state, so that comes before the open
            // times; a prize drawn and not taken before the last exit is given first.
            m_drawPray.GivePending(session.playerId,
                                   [&](int id, const google::protobuf::Message& m) { Reply(conn, id, m); });
            m_drawPray.PushTurntable(session.playerId,
                                     [&](int id, const google::protobuf::Message& m) { Reply(conn, id, m); });
            m_activities.PushAfterEntry(
                session.playerId, NowMs(),
                [&](int id, const google::protobuf::Message& m) { Reply(conn, id, m); });
            m_pay.PushTimeCards(session.playerId,
                                [&](int id, const google::protobuf::Message& m) { Reply(conn, id, m); });
            DailyActivityServer::Instance().PushAfterEntry(
                session.playerId, NowMs(),
                [&](int id, const google::protobuf::Message& m) { Reply(conn, id, m); });
            m_autoPlay.PushAfterEntry(
                session.playerId, NowMs(),
                [&](int id, const google::protobuf::Message& m) { Reply(conn, id, m); });
            m_copyRoad.PushAfterEntry(
                session.playerId, [&](int id, const google::protobuf::Message& m) { Reply(conn, id, m); });
            m_rechargeAwards.PushAfterEntry(
                session.playerId, [&](int id, const google::protobuf::Message& m) { Reply(conn, id, m); });
            m_vip.PushGifts(session.playerId,
                            [&](int id, const google::protobuf::Message& m) { Reply(conn, id, m); });
            BossServer::Instance().PushAfterEntry(
                DailyActivityServer::ClockMs(NowMs()) / 1000,
                [&](int id, const google::protobuf::Message& m) { Reply(conn, id, m); });
            TellSummon([&](int id, const google::protobuf::Message& m) { Reply(conn, id, m); });
            // A guild's member coming into the world while the new castle war is fought is asked
            // to go.
            if (m_guilds.GuildIdOf(session.playerId) != 0 &&
                m_castle.NewWarRunning(DailyActivityServer::ClockMs(NowMs()) / 1000,
                                       m_activities.OpenServerTime(NowMs())))
                Reply(conn, Id(GameCode::cmd_gs2c_newsabac_has_open),
                      ProtoNetWorkMessage::gs2c_newsabac_has_open{});
            break;
        }
        case GameCode::cmd_c2gs_delete_player: {
            ProtoNetWorkMessage::c2gs_delete_player request;
            ProtoNetWorkMessage::gs2c_delete_player_ret reply;
            // The tests run from left to right and the deletion is the last of them, so it is
            // reached only for a readable request about a role that is not the one this session is
            // playing. The list that goes back is read afterwards and shows the result.
            const bool mine = session.userId != 0 && Parse(request, body) &&
                              request.player_id() != session.playerId &&
                              m_realm.store.DeleteRole(session.userId, request.player_id());
            reply.set_ret_code(mine ? 0 : kDeleteNotYours);
            if (session.userId != 0)
                RoleList(session, reply.mutable_player_list());
            Reply(conn, Id(GameCode::cmd_gs2c_delete_player_ret), reply);
            break;
        }
        case GameCode::cmd_c2gs_return_select_role: {
            if (session.userId == 0)
                break;
            LeaveWorld(session);
            // With the id cleared, the role just left counts as any other role of the account, so
            // it can now be deleted from the selection page.
            session.playerId = 0;
            ProtoNetWorkMessage::gs2c_return_select_role reply;
            RoleList(session, reply.mutable_player_list());
            Reply(conn, Id(GameCode::cmd_gs2c_return_select_role), reply);
            break;
        }
        // Leaving the world before the connection is dropped also tells this from a broken line:
        // OnConnection then finds the role outside the world and does not mark it as one that may
        // resume.
        case GameCode::cmd_c2gs_leave_game:
            // The session ends here: the role's stay is kept and the connection closed (the
            // client drops its side at once too). The session is gone with the connection.
            LeaveWorld(session);
            m_frames->Drop(conn);
            return;
        case GameCode::cmd_c2gs_recover_life:
            Recover(conn, session, body);
            break;
        case GameCode::cmd_c2gs_player_move: {
            ProtoNetWorkMessage::c2gs_player_move request;
            // A dead role does not walk. Its request is dropped without an answer and the world
            // keeps it where it fell.
            if (session.inWorld && !m_vitals.Dead(session.playerId) && Parse(request, body))
                m_world.PlayerMove(session.playerId, GroundFromWire(request.pos_x(), request.pos_y()),
                                   GroundFromWire(request.pos_infos().x(), request.pos_infos().y()), NowMs());
            break;
        }
        case GameCode::cmd_c2gs_player_stop_move: {
            ProtoNetWorkMessage::c2gs_player_stop_move request;
            if (session.inWorld && !m_vitals.Dead(session.playerId) && Parse(request, body))
                m_world.PlayerStop(session.playerId, GroundFromWire(request.pos_x(), request.pos_y()),
                                   NowMs());
            break;
        }
        case GameCode::cmd_c2gs_pre_changemap_at_transport: {
            // The first phase of a passage through a portal: where it leads (ret 1 is the go).
            ProtoNetWorkMessage::c2gs_pre_changemap_at_transport request;
            ProtoNetWorkMessage::gs2c_pre_changemap_at_transport reply;
            // Each new question cancels what an earlier one granted, even when it is refused
            // itself, so a commit can only carry out the latest answer.
            session.passage.reset();
            const PortalSpot* portal = nullptr;
            if (session.inWorld && Parse(request, body) &&
                request.map_data_id() == m_world.PlayerMap(session.playerId))
                portal = m_world.PortalAt(session.playerId, NowMs());
            // The passage is kept in the session because the commit names only the map. The point
            // comes from here and not from the client.
            if (const auto through = portal ? m_realm.data.Through(*portal) : std::nullopt) {
                session.passage = through;
                reply.set_ret(1);
                reply.set_map_data_id(through->first);
                reply.set_x(ToWire(through->second.x));
                reply.set_y(ToWire(through->second.z));
            }
            FirstPhase(conn, Id(GameCode::cmd_gs2c_pre_changemap_at_transport), reply);
            break;
        }
        case GameCode::cmd_c2gs_changemap_at_transport: {
            // The commit, once the client has loaded the map it was told.
            ProtoNetWorkMessage::c2gs_changemap_at_transport request;
            // The map must be the one that was granted. A commit for another map is refused, but
            // the granted passage stays and can still be used.
            if (!session.passage || !Parse(request, body) ||
                request.map_data_id() != session.passage->first) {
                RefusePassage(conn);
                break;
            }
            Commit(conn, session);
            break;
        }
        case GameCode::cmd_c2gs_pre_transfer_shoes: {
            // Fly shoes go to any known map; no point given means the map's born point.
            ProtoNetWorkMessage::c2gs_pre_transfer_shoes request;
            ProtoNetWorkMessage::gs2c_pre_transfer_shoes reply;
            session.passage.reset();
            const MapInfo* map = nullptr;
            if (session.inWorld && Parse(request, body))
                map = m_realm.data.Map(request.map_data_id());
            // Here 0 is the go and 1 the refusal, the other way round from the portal's reply
            // above.
            reply.set_ret_code(1);
            if (map) {
                // Both coordinates zero is how the request says that no point was chosen, so the
                // exact point (0, 0) cannot be asked for.
                Ground at = GroundFromWire(request.x(), request.y());
                if (request.x() == 0 && request.y() == 0)
                    at = map->born;
                session.passage = std::make_pair(map->id, at);
                reply.set_ret_code(0);
                reply.set_map_data_id(map->id);
                reply.set_x(ToWire(at.x));
                reply.set_y(ToWire(at.z));
                reply.set_line_id(request.line_id());
                reply.set_use_type(request.use_type());
            }
            FirstPhase(conn, Id(GameCode::cmd_gs2c_pre_transfer_shoes), reply);
            break;
        }
        case GameCode::cmd_c2gs_transfer_shoes: {
            ProtoNetWorkMessage::c2gs_transfer_shoes request;
            if (!session.passage || !Parse(request, body) ||
                request.map_data_id() != session.passage->first) {
                RefusePassage(conn);
                break;
            }
            Commit(conn, session);
            break;
        }
        case GameCode::cmd_c2gs_pre_transport_by_npc: {
            // To the destination NPC, wherever it stands, a step beside it.
            ProtoNetWorkMessage::c2gs_pre_transport_by_npc request;
            ProtoNetWorkMessage::gs2c_pre_transport_by_npc reply;
            session.passage.reset();
            // From a battlefield layer a guild goes on only while the battle lasts, when its score
            // meets the next layer's need, and not past the last layer.
            std::int32_t need = 0;
            const bool battleOver = DailyActivityServer::Instance().Over(
                DailyActivityServer::kGuildBattle,
                static_cast<std::int32_t>(DailyActivityServer::ClockMs(NowMs()) / 1000));
            // 0 lets the role go on. A positive value is refused with a line the player reads, a
            // negative one is refused without words. In either case the empty first-phase reply is
            // sent, so the client is not left waiting.
            const int refusal = session.inWorld ? m_guilds.NextLayerRefusal(
                                                      session.playerId, m_world.PlayerMap(session.playerId),
                                                      &need, battleOver)
                                                : 0;
            if (refusal != 0) {
                FirstPhase(conn, Id(GameCode::cmd_gs2c_pre_transport_by_npc), reply);
                if (refusal > 0) {
                    ProtoNetWorkMessage::gs2c_chat_system tip;
                    tip.set_display_type(kFloatingLine);
                    // A short score is worded with the missing figure filled into the text, so it
                    // goes as a code with an argument. Other refusals are text ids of their own.
                    if (refusal == GuildServer::kScoreShort) {
                        tip.set_code(kLayerNeedLine);
                        tip.add_args()->set_common_str(std::to_string(need));
                    } else {
                        tip.add_args()->set_language_id(refusal);
                    }
                    Reply(conn, Id(GameCode::cmd_gs2c_chat_system), tip);
                }
                break;
            }
            // The maps are searched in order and the first spot with this NPC wins; once a passage
            // is set, the later ones are passed over. The role is put 2 steps along x from the
            // NPC, so that it does not stand inside it.
            if (session.inWorld && Parse(request, body))
                for (const auto& [id, map] : m_realm.data.maps())
                    for (const NpcSpot& npc : map.npcs)
                        if (!session.passage && npc.npcId == request.to_npc_data_id())
                            session.passage = std::make_pair(id, Ground{npc.at.x + 2, npc.at.z});
            if (session.passage) {
                reply.set_ret(1);
                reply.set_map_data_id(session.passage->first);
                reply.set_x(ToWire(session.passage->second.x));
                reply.set_y(ToWire(session.passage->second.z));
            }
            FirstPhase(conn, Id(GameCode::cmd_gs2c_pre_transport_by_npc), reply);
            break;
        }
        case GameCode::cmd_c2gs_transport_by_npc:
            if (session.passage)
                Commit(conn, session);
            else
                RefusePassage(conn);
            break;
        case GameCode::cmd_c2gs_pre_leave_copy_map: {
            // Back to the first map's born point.
            ProtoNetWorkMessage::gs2c_pre_leave_copy_map reply;
            session.passage.reset();
            // The run is ended at this question and not at the commit: the copy, the ghosts and
            // the guild's run are told now, before the passage home is granted.
            m_copyRoad.Left(session.playerId);
            m_ghosts.LeftCopy(session.playerId, [&](int replyId, const google::protobuf::Message& m) {
                Reply(conn, replyId, m);
            });
            m_guilds.RunLost(session.playerId, [&](int replyId, const google::protobuf::Message& m) {
                Reply(conn, replyId, m);
            });
            const MapInfo* home = m_realm.data.Map(m_realm.data.DefaultMap());
            if (!session.inWorld || !home)
                break;
            session.passage = std::make_pair(home->id, home->born);
            reply.set_copy_id(home->id);
            reply.set_x(ToWire(home->born.x));
            reply.set_y(ToWire(home->born.z));
            FirstPhase(conn, Id(GameCode::cmd_gs2c_pre_leave_copy_map), reply);
            break;
        }
        case GameCode::cmd_c2gs_leave_copy_map:
            if (session.passage)
                Commit(conn, session);
            else
                RefusePassage(conn);
            break;
        case GameCode::cmd_c2gs_get_lines: {
            ProtoNetWorkMessage::gs2c_get_lines reply;
            reply.set_lines(kLines);
            for (int line = 1; line <= kLines; ++line) {
                auto* info = reply.add_line_infos();
                info->set_line_id(line);
                info->set_state(1);
            }
            Reply(conn, Id(GameCode::cmd_gs2c_get_lines), reply);
            break;
        }
        case GameCode::cmd_c2gs_change_line: {
            // The role stays where it is; only its line changes.
            ProtoNetWorkMessage::c2gs_change_line request;
            if (!session.inWorld || !Parse(request, body))
                break;
            // A line out of range is not taken over, but the answer is sent all the same and tells
            // the client which line it is really on.
            if (request.line_id() >= 1 && request.line_id() <= kLines)
                session.line = request.line_id();
            SendChangeMap(conn, m_world.PlayerMap(session.playerId), session.line);
            break;
        }
        case GameCode::cmd_c2gs_heart_beat: {
            // A time below zero is a scripted run's echo: it goes back with that time after the
            // next tick, behind every answer to what came before it and the tick's own pushes.
            if (ProtoNetWorkMessage::c2gs_heart_beat beat; Parse(beat, body) && beat.servertime() < 0) {
                m_echoes.emplace_back(conn, beat.servertime());
                break;
            }
            // With answers switched off the client gets no server time. The echoes above are not
            // affected by it.
            if (!m_answerHeartbeats)
                break;
            ProtoNetWorkMessage::gs2c_servertime reply;
            reply.set_servertime(DailyActivityServer::ClockMs(NowMs()));
            Reply(conn, Id(GameCode::cmd_gs2c_servertime), reply);
            break;
        }
        case GameCode::cmd_c2gs_reconnect: {
            ProtoNetWorkMessage::c2gs_reconnect request;
            ProtoNetWorkMessage::gs2c_reconnect reply;
            // An unreadable request is treated like an unknown key. The key must also belong to
            // the role the request names; one that fits another role does not count.
            const auto it = Parse(request, body) ? m_keys.find(request.key()) : m_keys.end();
            const bool known = it != m_keys.end() && it->second.playerId == request.player_id();
            reply.set_ret_code(known ? m_reconnectCode.load() : 1);
            if (known && m_reconnectCode == 0) {
                // The role takes up where it was, on the new connection.
                for (auto& [other, held] : m_sessions)
                    if (other != conn && held.playerId == it->second.playerId) {
                        KeepCopyStay(held);
                        LeaveWorld(held);
                    }
                LeaveWorld(session);
                session =
                    Session{it->second.userId, it->second.serverId, it->second.playerId, false, std::nullopt};
            }
            Reply(conn, Id(GameCode::cmd_gs2c_reconnect), reply);
            // The erase is test and use in one: only a role marked when its connection dropped
            // goes straight back into the world, and only once for each drop. The reply is sent
            // before that, so the client knows it is accepted when the world's first messages
            // arrive.
            if (known && m_reconnectCode == 0 && m_resumable.erase(session.playerId)) {
                if (const auto stay = m_droppedInCopy.find(session.playerId); stay != m_droppedInCopy.end()) {
                    const auto& [map, at] = stay->second.at;
                    // LeaveWorld had saved the place outside the copy. JoinWorld reads the store,
                    // so the place inside the copy is put there first.
                    m_realm.store.SavePosition(session.playerId, map, ToWire(at.x), ToWire(at.z), 0);
                    // Without this the role would count as being on an ordinary map, and its next
                    // leave would save a position inside the copy.
                    session.cameFrom = stay->second.cameFrom;
                    m_droppedInCopy.erase(stay);
                }
                JoinWorld(conn, session);
            }
            break;
        }
        // The remaining requests go down a chain, and the first handler that returns true ends it.
        // The order is part of the behaviour where two of them know the same id: the specific one
        // has to stand before the general one. Most ask for a role in the world.
        default: {
            // Has to stand before the daily activities, which know this request as well but do not
            // take the gold for it.
            if (session.inWorld && id == Id(GameCode::cmd_c2gs_buy_map_exp)) {
                BuyFeastMultiplier(session.playerId, body,
                                   [this, conn](int replyId, const google::protobuf::Message& m) {
                                       m_frames->SendFrame(conn, replyId, m.SerializeAsString());
                                   });
                break;
            }
            const auto daily = [this, conn](int replyId, const google::protobuf::Message& message) {
                m_frames->SendFrame(conn, replyId, message.SerializeAsString());
            };
            const std::int64_t dailyRole = session.playerId;
            if (session.inWorld &&
                DailyActivityServer::Instance().Handle(
                    dailyRole, id, body, NowMs(), daily, [this, dailyRole, &daily](const auto& items) {
                        // A box's coins are the bound coins the client counts as the coin item and
                        // shows in the bag; they are paid once the rest has found room.
                        constexpr int kCoinItem = 80000001;
                        const int reason = Id(GameCode::cmd_c2gs_get_liveness_award);
                        std::vector<std::pair<int, int>> rest;
                        std::int64_t coins = 0;
                        for (const auto& [item, count] : items)
                            if (item == kCoinItem)
                                coins += count;
                            else
                                rest.emplace_back(item, count);
                        // The goods go first because they may not fit. With 500 of the coin item
                        // and 2 of an item 7, the bag is asked only for (7, 2), and the 500 coins
                        // are paid after that has worked. False leaves the award unclaimed.
                        if (!m_realm.items.Grant(dailyRole, rest, reason, daily))
                            return false;
                        m_realm.items.Pay(dailyRole, ItemStore::kBindCoins, coins, reason, daily);
                        return true;
                    }))
                break;
            if (PreEnterMap(conn, session, id, body))
                break;
            if (session.inWorld && ArenaFight(conn, session, id, body))
                break;
            const auto send = [this, conn](int replyId, const google::protobuf::Message& message) {
                m_frames->SendFrame(conn, replyId, message.SerializeAsString());
            };
            // Before the HUD's stand-in answers: the heroes here are the role's own.
            if (session.inWorld && m_heroDragon.Handle(session.playerId, id, body, send, NowMs()))
                break;
            if (session.inWorld && m_castle.Handle(session.playerId, id, body, NowMs(), send))
                break;
            // Read before the handler runs, since afterwards the role may be a member already and
            // the change could no longer be seen.
            const bool wasMember = m_guilds.IsMember(session.playerId);
            if (session.inWorld && m_guilds.Handle(session.playerId, id, body, send)) {
                // A role that has just founded or joined its guild is offered the guild's tasks.
                if (!wasMember && m_guilds.IsMember(session.playerId))
                    m_realm.tasks.OfferGuildTasks(session.playerId, send);
                break;
            }
            if (session.inWorld && (m_mail.Handle(session.playerId, id, body, send) ||
                                    m_friends.Handle(session.playerId, id, body, send)))
                break;
            if (session.inWorld && RankServer::Handle(id, body, send))
                break;
            // The VIP level and the career are looked up only for the one request that needs each;
            // for any other request a 0 is passed and nothing is looked up.
            if (session.inWorld &&
                BossFeatureServer::Instance().Handle(
                    session.playerId, id, body, DailyActivityServer::ClockMs(NowMs()) / 1000, send,
                    &m_realm.items,
                    id == Id(GameCode::cmd_c2gs_buy_energy) ? m_pay.AccountOf(session.playerId).vip : 0,
                    id == Id(GameCode::cmd_c2gs_hunt_boss_reward) ? [&] {
                        const std::optional<Role> role = m_realm.store.FindRole(session.playerId);
                        return role ? role->career : 0;
                    }()
                                                                     : 0))
                break;
            if (session.inWorld && id == Id(GameCode::cmd_c2gs_boss_home_info)) {
                SendBossHomeInfo(conn);
                break;
            }
            if (session.inWorld &&
                BossFeatureServer::Instance().HandleBossHome(
                    session.playerId, id, m_realm.items, DailyActivityServer::ClockMs(NowMs()) / 1000, send))
                break;
            if (session.inWorld && OpenServerActivityServer::Instance().Handle(
                                       session.playerId, id, body,
                                       DailyActivityServer::ClockMs(NowMs()) / 1000, send, &m_realm.items,
                                       facts(id == Id(GameCode::cmd_c2gs_openserver_activity) ||
                                             id == Id(GameCode::cmd_c2gs_complete_server_competition))))
                break;
            // The guide record may come with the logout, after the role left the world.
            if (session.playerId != 0 && m_realm.guides.Handle(session.playerId, id, body))
                break;
            if (session.inWorld && id == Id(GameCode::cmd_c2gs_get_foreshow_award)) {
                const Combat::Fighter* fighter = m_combat.FindFighter(session.playerId);
                const auto role = m_realm.store.FindRole(session.playerId);
                // A role without a fighter is taken as level 1, and one not stored as career 0.
                m_realm.forecasts.Claim(session.playerId, fighter ? fighter->level : 1,
                                        role ? role->career : 0, body, send);
                break;
            }
            if (session.inWorld && (m_realm.achievements.Handle(session.playerId, id, body, send) ||
                                    m_realm.elite.Handle(session.playerId, id, body, NowMs(), send)))
                break;
            // The brave trial's ranking holds the asking role and every role that has done damage
            // there, with that damage.
            if (session.inWorld && id == Id(GameCode::cmd_c2gs_brave_damage_infos)) {
                ProtoNetWorkMessage::gs2c_brave_damage_infos ranking;
                // The asker is added here only if the table does not hold it; otherwise the loop
                // below would list it twice. Its entry then shows 0 damage.
                if (!BraveDamage().count(session.playerId))
                    *ranking.add_brave_damage_infos() = BraveEntry(session.playerId);
                for (const auto& [player, damage] : BraveDamage())
                    *ranking.add_brave_damage_infos() = BraveEntry(player);
                send(Id(GameCode::cmd_gs2c_brave_damage_infos), ranking);
                break;
            }
            if (session.inWorld && id == Id(GameCode::cmd_c2gs_start_to_transmigrate)) {
                StartTransmigration(conn, session);
                break;
            }
            if (session.inWorld && m_copyRoad.Handle(session.playerId, id, body, send))
                break;
            if (session.inWorld && BossServer::Instance().Handle(id, body, send))
                break;
            // Ahead of the HUD's empty day state: the recharge claims are answered for real.
            if (session.inWorld && m_rechargeAwards.Handle(session.playerId, id, body, send))
                break;
            // Not tied to a role in the world. It also knows ids that servers above answer
            // properly, which is why those come first.
            if (HudControls::Answer(id, body, [&](int replyId, const google::protobuf::Message& m) {
                    Reply(conn, replyId, m);
                }))
                break;
            if (session.inWorld &&
                ShopServer::Instance().Handle(session.playerId, id, body, m_realm.items, send))
                break;
            if (session.inWorld &&
                MallServer::Instance().Handle(
                    session.playerId, id, body, m_realm.items, send,
                    [this](std::int64_t role, std::int64_t amount, int reason, const ItemStore::Send& out) {
                        return m_guilds.SpendDevote(role, amount, reason, out);
                    }))
                break;
            if (m_autoPlay.Handle(session.playerId, id, body, NowMs(), send))
                break;
            // The items with an effect of their own are tried before the general use. Each of the
            // four looks at the slot and returns false for an item that is not its kind, so the
            // request can go on down the chain.
            if (session.inWorld && id == Id(GameCode::cmd_c2gs_use_item) &&
                (ArrowUse(conn, session, body) || ReelUse(conn, session, body) ||
                 SummonUse(conn, session, body) || StoneUse(conn, session, body)))
                break;
            if (session.inWorld && id == Id(GameCode::cmd_c2gs_respond_arrow)) {
                ArrowAnswer(conn, session, body);
                break;
            }
            if (session.inWorld && UseItem(session.playerId, id, body, send))
                break;
            if (session.inWorld) {
                // The count is taken before the draw. Only a request that really changed it pushes
                // the dragon hunt's page; looking at the lottery alone does not.
                const int hunts = LotteryServer::Instance().Hunts(session.playerId);
                if (LotteryServer::Instance().Handle(session.playerId, id, body, m_realm.items, send)) {
                    // A treasure draw counts as hunts of the dragon hunt: its page reads the new
                    // count at once, not at the next login.
                    if (LotteryServer::Instance().Hunts(session.playerId) != hunts)
                        OperateActivityServer::Instance().Handle(
                            session.playerId, Id(GameCode::cmd_c2gs_search_dragon_info), {},
                            DailyActivityServer::ClockMs(NowMs()), send, {}, nullptr);
                    break;
                }
            }
            if (session.inWorld && m_realm.items.Handle(session.playerId, id, body, send))
                break;
            if (session.inWorld && m_forge.Handle(session.playerId, id, body, send))
                break;
            if (session.inWorld && m_starSmriti.Handle(session.playerId, id, body, send))
                break;
            if (session.inWorld && m_reforge.Handle(session.playerId, id, body, send))
                break;
            if (session.inWorld && m_gems.Handle(session.playerId, id, body, send))
                break;
            // False means that the line could not be paid for. The request ends there, before the
            // chat sees it, so nothing is said.
            if (session.inWorld && !PaysForTheLine(session.playerId, id, body, send))
                break;
            if (session.inWorld && m_chat.Handle(session.playerId, id, body, send, ChatPeers()))
                break;
            if (session.inWorld && m_wings.Handle(session.playerId, id, body, send))
                break;
            if (session.inWorld && m_team.Handle(session.playerId, id, body, send))
                break;
            if (session.inWorld && m_runes.Handle(session.playerId, id, body, send))
                break;
            if (session.inWorld && m_fourImages.Handle(session.playerId, id, body, send))
                break;
            if (session.inWorld && m_character.Handle(session.playerId, id, body, send))
                break;
            if (session.inWorld && m_activities.Handle(session.playerId, id, body, send))
                break;
            if (session.inWorld && m_titleFashion.Handle(session.playerId, id, body, send))
                break;
            if (session.inWorld && m_baSuit.Handle(session.playerId, id, body, send))
                break;
            if (session.inWorld && m_samsara.Handle(session.playerId, id, body, send))
                break;
            if (session.inWorld && m_souls.Handle(session.playerId, id, body, send))
                break;
            if (session.inWorld && m_ghosts.Handle(session.playerId, id, body, send))
                break;
            if (session.inWorld && m_realm.dailyTasks.Handle(session.playerId, id, body, send))
                break;
            if (session.inWorld && m_realm.tasks.Handle(session.playerId, id, body, send))
                break;
            if (session.inWorld && m_treasureRings.Handle(session.playerId, id, body, send))
                break;
            if (session.inWorld && CastleTransport(session.playerId, id, body, send))
                break;
            if (session.inWorld && m_npcs.Handle(session.playerId, id, body, send))
                break;
            if (session.inWorld && m_drawPray.Handle(session.playerId, id, body, send))
                break;
            if (session.inWorld && m_pay.Handle(session.playerId, id, body, m_realm.items, send))
                break;
            if (session.inWorld &&
                m_escort.Handle(
                    session.playerId, id, body, send,
                    [this, player = session.playerId] { return AddCarriage(player, kEscortCarriage); },
                    [this, player = session.playerId, &send](int kind) {
                        const Convoy_rewardDef* row = m_realm.mapEntry.convoys->GetDataByID(kind);
                        const auto prize =
                            row ? ItemList(row->m_reward.view()) : std::vector<std::pair<int, int>>{};
                        // Money into its purse: only the goods need room in the bag.
                        return m_realm.items.Grant(player, prize, Id(GameCode::cmd_gs2c_req_yabiao_prize_ret),
                                                   send);
                    },
                    // The carriage's price, its row's first cost entry (money type, count).
                    [this, player = session.playerId, &send](int kind) {
                        const Convoy_rewardDef* row = m_realm.mapEntry.convoys->GetDataByID(kind);
                        const auto cost =
                            row ? ItemList(row->m_needItem.view()) : std::vector<std::pair<int, int>>{};
                        // A row without a cost, or a kind without a row, makes the carriage free.
                        // Only the first entry of the cost is charged.
                        return cost.empty() ||
                               m_realm.items.Charge(player, cost.front().first, cost.front().second,
                                                    Id(GameCode::cmd_c2gs_req_yabiao), send);
                    }))
                break;
            if (session.inWorld && m_auction.Handle(session.playerId, id, body, send))
                break;
            if (session.inWorld && m_hotUpdate.Handle(session.playerId, id, body, send))
                break;
            if (session.inWorld && m_magicRefine.Handle(session.playerId, id, body, send))
                break;
            if (session.inWorld && m_vip.Handle(session.playerId, id, body, NowMs(), send))
                break;
            if (session.inWorld &&
                OperateActivityServer::Instance().Handle(
                    session.playerId, id, body, DailyActivityServer::ClockMs(NowMs()), send,
                    [&] {
                        const auto role = m_realm.store.FindRole(session.playerId);
                        return role ? role->name : std::string();
                    },
                    facts(false)))
                break;
            if (m_pickUps.Handle(session.playerId, id, body, send))
                break;
            if (id == Id(GameCode::cmd_c2gs_add_skill_proficiency) && session.inWorld) {
                TrainSkill(session.playerId, body, send);
                break;
            }
            // The end of the chain. What the fights do not know is offered to the mines, whose
            // result is not used because nobody is left to ask.
            if (!m_combat.Handle(session.playerId, id, body, NowMs(), send))
                m_mines.Handle(session.playerId, id, body, NowMs(), send,
                               [this](int told, const google::protobuf::Message& m) { Broadcast(told, m); });
            break;
        }
    }
    // Whatever the request changed (a piece worn, a level gained, an item had), the combat power
    // and the equipment-collection tasks follow.
    if (const auto it = m_sessions.find(conn); it != m_sessions.end() && it->second.inWorld) {
        // The session is looked up again by its connection, because the request may have ended it.
        // For a role still in the world, the checks run after each request and send only what has
        // moved.
        PushFightIfMoved(conn, it->second.playerId);
        PushReachIfMoved(conn, it->second.playerId);
        CountCollections(conn, it->second.playerId);
    }
}

void GameServer::SendChangeMap(int conn, int mapId, int line) {
    // Taking the flag also clears it, so exactly one message is held back and the next goes out
    // normally.
    if (m_withholdChangeMap.exchange(false))
        return;
    ProtoNetWorkMessage::gs2c_change_map reply;
    reply.set_map_id(mapId);
    reply.set_line_id(line);
    Reply(conn, Id(GameCode::cmd_gs2c_change_map), reply);
}

void GameServer::RefusePassage(int conn) {
    // A commit with no passage granted before it (or for another map) moves no one; the player
    // reads why: "传送失败".
    constexpr int kPassageFailedText = 300002008;
    ProtoNetWorkMessage::gs2c_chat_system tip;
    tip.set_display_type(kFloatingLine);
    tip.add_args()->set_language_id(kPassageFailedText);
    Reply(conn, Id(GameCode::cmd_gs2c_chat_system), tip);
}

// Carries out the passage granted before; the caller has made sure there is one. It works through
// the store: the destination is saved, and JoinWorld then reads it back.
void GameServer::Commit(int conn, Session& session) {
    const auto [mapId, at] = *session.passage;
    session.passage.reset();
    // Cleared before LeaveWorld, so that the role is no longer treated as being in a copy. The
    // position LeaveWorld saves is replaced by the destination right after, and the order of those
    // two saves must stay.
    session.cameFrom.reset();
    LeaveWorld(session);
    m_realm.store.SavePosition(session.playerId, mapId, ToWire(at.x), ToWire(at.z), 0);
    SendChangeMap(conn, mapId, session.line);
    JoinWorld(conn, session);
    // Told after the role has joined, as the guild's features look at the map it is on now.
    m_guilds.Arrived(session.playerId, mapId,
                     [&](int id, const google::protobuf::Message& m) { Reply(conn, id, m); });
    // The castle war's panel is filled as the role arrives: who holds each statue, the scores.
    if (const MapInfo* map = m_realm.data.Map(mapId);
        map && map->kind == static_cast<int>(Map_Type::SandCityWar)) {
        const auto now = static_cast<std::int32_t>(DailyActivityServer::ClockMs(NowMs()) / 1000);
        m_castle.SendWarInfo(DailyActivityServer::Instance().RoundOf(CastleWarServer::kActivityId, now).end,
                             [&](int id, const google::protobuf::Message& m) { Reply(conn, id, m); });
    }
}

void GameServer::Broadcast(int id, const google::protobuf::Message& message) {
    for (const auto& [conn, session] : m_sessions)
        if (session.inWorld)
            Reply(conn, id, message);
}

template <class M>
void GameServer::FirstPhase(int conn, int id, const M& message) {
    Reply(conn, id, message);
    // The flag is used up by one reply, which goes out twice; the client has to cope with an
    // answer it already had.
    if (m_duplicateFirstPhase.exchange(false))
        Reply(conn, id, message);
}

// Returns false only when the item is not a reel, so that other uses are tried. True means that
// the request was a reel's, also when nothing came of it.
bool GameServer::ReelUse(int conn, Session& session, const std::string& body) {
    ProtoNetWorkMessage::c2gs_use_item request;
    if (!request.ParseFromString(body))
        return false;
    ItemStore::Packages& p = m_realm.items.Of(session.playerId);
    const auto it = p.bag.find(request.index());
    // An item id of 0 says that the client names only the slot. Any other id must match what lies
    // in the slot, as the bag may have changed since the client looked.
    if (it == p.bag.end() || (request.item_data_id() != 0 && request.item_data_id() != it->second.item_id()))
        return false;
    const ItemDef* def = m_realm.items.Definition(it->second.item_id());
    if (!def || def->m_type != kReelType || def->m_detailtype != kReelDetail)
        return false;
    if (request.type() == 0) {
        // The first use only asks where the reel leads (its first parameter, else the start map);
        // nothing is taken until the commit uses it again.
        session.passage.reset();
        // A first parameter of 0 stands for no particular map.
        const MapInfo* map = m_realm.data.Map(def->m_param1 != 0 ? def->m_param1 : m_realm.data.DefaultMap());
        if (!map) {
            std::cerr << "orrin-devserver: reel " << def->m_id << " leads to no known map\n";
            return true;
        }
        session.passage = std::make_pair(map->id, map->born);
        ProtoNetWorkMessage::gs2c_pre_transfer_item reply;
        reply.set_map_data_id(map->id);
        reply.set_x(ToWire(map->born.x));
        reply.set_y(ToWire(map->born.z));
        FirstPhase(conn, Id(GameCode::cmd_gs2c_pre_transfer_item), reply);
        return true;
    }
    // The commit: one reel spent, then the passage the first use granted.
    if (!session.passage)
        return true;
    const auto send = [this, conn](int replyId, const google::protobuf::Message& message) {
        m_frames->SendFrame(conn, replyId, message.SerializeAsString());
    };
    // The passage is granted already, so the reel is taken first and the role moves only if that
    // worked.
    if (!m_realm.items.TakeFromSlot(session.playerId, request.index(), 1, send))
        return true;
    Commit(conn, session);
    return true;
}

// Only sends the message; the role stays on its map in the world. A map of 0 takes the map the
// latest player stands on.
bool GameServer::PushChangeMap(int mapId, int line) {
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    if (mapId == 0)
        mapId = LatestPlayerMap();
    ProtoNetWorkMessage::gs2c_change_map push;
    push.set_map_id(mapId);
    push.set_line_id(line);
    return m_frames->SendFrame(Id(GameCode::cmd_gs2c_change_map), push.SerializeAsString());
}

bool GameServer::PushTransfer(int mapId) {
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    const MapInfo* map = m_realm.data.Map(mapId);
    const auto it = m_sessions.find(m_frames->latest());
    if (!map || it == m_sessions.end() || !it->second.inWorld)
        return false;
    // Grants the passage as if the client had asked for it, so that the commit the client sends
    // after loading is accepted and not refused.
    it->second.passage = std::make_pair(map->id, map->born);
    ProtoNetWorkMessage::gs2c_pre_transfer_shoes push;
    push.set_map_data_id(map->id);
    push.set_x(ToWire(map->born.x));
    push.set_y(ToWire(map->born.z));
    push.set_ret_code(0);
    FirstPhase(it->first, Id(GameCode::cmd_gs2c_pre_transfer_shoes), push);
    return true;
}

bool GameServer::Kick(int type) {
    // Goes to the frame server alone and reads no session, so m_lock is not taken. The type is
    // passed on as given.
    ProtoNetWorkMessage::gs2c_kick_out kick;
    kick.set_type(type);
    return m_frames->SendFrame(Id(GameCode::cmd_gs2c_kick_out), kick.SerializeAsString());
}

// The caller must hold m_lock. 0 means that no player is in the world on the latest connection,
// and callers fall back to another map or do nothing.
int GameServer::LatestPlayerMap() {
    const auto it = m_sessions.find(m_frames->latest());
    if (it != m_sessions.end() && it->second.inWorld)
        return m_world.PlayerMap(it->second.playerId);
    return 0;
}

std::int64_t GameServer::AddScriptedPlayer(const std::string& name) {
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    int mapId = LatestPlayerMap();
    Ground at;
    const auto it = m_sessions.find(m_frames->latest());
    if (mapId != 0) {
        // A map other than 0 proves that the session exists and is in the world, which is why
        // neither the iterator nor the position is tested here.
        at = *m_world.PlayerPosition(it->second.playerId);
        at.x += 3;
        // Beside the player, not on it nor on an NPC: their names would print over each other.
        at = m_world.FreeSpot(mapId, at, 0, true);
    } else {
        mapId = m_realm.data.DefaultMap();
        if (const MapInfo* map = m_realm.data.Map(mapId))
            at = map->born;
    }
    return m_world.AddScriptedPlayer(mapId, name, at, NowMs());
}

std::int64_t GameServer::SpawnMonster(int monsterId, double x, double z, int mapId) {
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    if (mapId == 0)
        mapId = LatestPlayerMap();
    // Two steps back: the map of the latest player, and the default map when nobody is in the
    // world.
    if (mapId == 0)
        mapId = m_realm.data.DefaultMap();
    return m_world.SpawnMonster(mapId, monsterId, {x, z}, 4, NowMs());
}

bool GameServer::SetMonsterDead(std::int64_t id, bool dead) {
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    // The state and the kind are read before the change, because BossDeath must run only for a
    // monster that goes from standing to dead. Setting a dead one dead again announces nothing.
    // Bit 128 of the state is the dead mark.
    const World::Unit* unit = m_world.MonsterUnit(id);
    const bool wasDead = unit && (unit->charstate & 128);
    const int dataId = unit ? unit->dataId : 0;
    if (!m_world.SetMonsterDead(id, dead))
        return false;
    if (dead && !wasDead)
        BossDeath(dataId);
    return true;
}

bool GameServer::Slay(int monsterDataId, int count) {
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    const auto it = m_sessions.find(m_frames->latest());
    if (it == m_sessions.end() || !it->second.inWorld || count <= 0 || !m_combat.m_onKill ||
        !m_realm.data.Monster(monsterDataId))
        return false;
    const int conn = it->first;
    const Combat::Send send = [this, conn](int id, const google::protobuf::Message& m) {
        m_frames->SendFrame(conn, id, m.SerializeAsString());
    };
    // Those standing on the role's map fall; a row that stands nowhere there still counts, as
    // far away kills (a task's, a copy's) would.
    const int felled = m_combat.Slay(it->second.playerId, monsterDataId, count, NowMs());
    for (int i = felled; i < count; ++i)
        m_combat.m_onKill(it->second.playerId, monsterDataId, send);
    return true;
}

bool GameServer::GiveExp(std::int64_t exp) {
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    const auto it = m_sessions.find(m_frames->latest());
    if (it == m_sessions.end() || !it->second.inWorld || exp <= 0 ||
        !m_combat.FindFighter(it->second.playerId))
        return false;
    m_combat.GiveExp(it->second.playerId, exp);
    return true;
}

bool GameServer::GuildFund(int fund) {
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    const auto it = m_sessions.find(m_frames->latest());
    return it != m_sessions.end() && it->second.inWorld && m_guilds.SetFund(it->second.playerId, fund);
}

bool GameServer::SetPkValue(int value, std::int64_t playerId) {
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    if (playerId == 0) {
        const auto it = m_sessions.find(m_frames->latest());
        if (it == m_sessions.end() || !it->second.inWorld)
            return false;
        playerId = it->second.playerId;
    }
    if (!m_world.PlayerUnit(playerId) || !m_combat.SetPkValue(playerId, value))
        return false;
    // Shown at once; otherwise the others would see the new value only at the next interval in
    // Tick.
    ShowStatusBits();
    return true;
}

bool GameServer::ChooseCamp(int camp) {
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    const auto it = m_sessions.find(m_frames->latest());
    if (it == m_sessions.end() || !it->second.inWorld)
        return false;
    const int conn = it->first;
    return m_guilds.ChooseCamp(it->second.playerId, camp,
                               [&](int id, const google::protobuf::Message& m) { Reply(conn, id, m); });
}

bool GameServer::ResidentTasksDone(int count) {
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    const auto it = m_sessions.find(m_frames->latest());
    if (it == m_sessions.end() || !it->second.inWorld || count < 0)
        return false;
    const int conn = it->first;
    m_realm.tasks.ResidentDone(it->second.playerId, count,
                               [this, conn](int id, const google::protobuf::Message& m) {
                                   m_frames->SendFrame(conn, id, m.SerializeAsString());
                               });
    return true;
}

std::int64_t GameServer::GuardRewardExp(std::int64_t playerId) const {
    // "level,exp;..." in rising levels: the last the role has reached counts.
    constexpr int kGuardExpExchange = 67;
    const ConstDefineDef* row =
        m_realm.autoPlay.consts ? m_realm.autoPlay.consts->GetDataByID(kGuardExpExchange) : nullptr;
    const Combat::Fighter* fighter = m_combat.FindFighter(playerId);
    const int level = fighter ? fighter->level : 1;
    // Each entry whose level has been reached replaces the one before, so the list must rise. With
    // "10,100;20,300;30,500", level 25 gets 300, and level 5 gets 0.
    std::int64_t exp = 0;
    for (const auto& [reached, gain] :
         row ? ItemList(row->m_value_list.view()) : std::vector<std::pair<int, int>>{})
        if (reached <= level)
            exp = gain;
    return exp;
}

bool GameServer::DailyGoalDone(int goalId, int times) {
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    const auto it = m_sessions.find(m_frames->latest());
    if (it == m_sessions.end() || !it->second.inWorld)
        return false;
    const int conn = it->first;
    return DailyActivityServer::Instance().GoalDone(it->second.playerId, goalId, times,
                                                    [this, conn](int id, const google::protobuf::Message& m) {
                                                        m_frames->SendFrame(conn, id, m.SerializeAsString());
                                                    });
}

bool GameServer::GuardDone() {
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    const auto it = m_sessions.find(m_frames->latest());
    if (it == m_sessions.end() || !it->second.inWorld)
        return false;
    const int conn = it->first;
    const std::int64_t playerId = it->second.playerId;
    const auto send = [this, conn](int id, const google::protobuf::Message& m) {
        m_frames->SendFrame(conn, id, m.SerializeAsString());
    };
    // Marks the guard as cleared, then uses up the copy's free entries by spending as many as its
    // row grants. Without the row no entry is spent.
    m_npcs.Cleared(playerId, send);
    const Copy_infoDef* row = m_realm.mapEntry.copies
                                  ? m_realm.mapEntry.copies->GetDataByID(DailyActivityServer::kGuardCopy)
                                  : nullptr;
    for (int i = 0; row && i < row->m_free_cd; ++i)
        m_copyRoad.Spend(playerId, DailyActivityServer::kGuardCopy, send);
    return true;
}

bool GameServer::DailyTasksDone(int count, int bought) {
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    const auto it = m_sessions.find(m_frames->latest());
    if (it == m_sessions.end() || !it->second.inWorld || count < 0)
        return false;
    const int conn = it->first;
    return m_realm.dailyTasks.SetHandedIn(it->second.playerId, count, bought,
                                          [this, conn](int id, const google::protobuf::Message& m) {
                                              m_frames->SendFrame(conn, id, m.SerializeAsString());
                                          });
}

bool GameServer::NextDay() {
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    const std::int64_t real = NowMs();
    const std::int64_t today = DailyActivityServer::ClockMs(real) / 86'400'000;
    // A year ahead at most, as a role is aged: the clock's seconds stay within what the answers carry.
    if (today + 1 > real / 86'400'000 + 366)
        return false;
    // Sets the clock one second past the next midnight, so that it lies clearly within the new
    // day. The next tick sees the day change and sends what belongs to a midnight.
    DailyActivityServer::SetClockMs((today + 1) * 86'400'000 + 1000, real);
    return true;
}

bool GameServer::AgeRole(int days) {
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    const auto it = m_sessions.find(m_frames->latest());
    // A year at most: an age beyond that is a typing slip, not days passing.
    if (it == m_sessions.end() || !it->second.inWorld || days < 0 || days > 366)
        return false;
    // The store takes seconds, 86,400 for each day. The braces widen the number before it is
    // multiplied.
    return m_realm.store.AgeRole(it->second.playerId, std::int64_t{days} * 86400);
}

std::vector<std::int64_t> GameServer::MonsterIds(int mapId, int monsterDataId, bool standing) {
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    std::vector<std::int64_t> ids;
    if (const std::vector<World::Unit>* monsters = m_world.Monsters(mapId))
        for (const World::Unit& m : *monsters)
            if (m.dataId == monsterDataId && (!standing || (m.hp > 0 && !(m.charstate & 128))))
                ids.push_back(m.id);
    return ids;
}

void GameServer::SendBossHomeInfo(int conn) {
    ProtoNetWorkMessage::gs2c_boss_home_info info;
    std::set<int> told;
    if (const std::vector<World::Unit>* home = m_world.Monsters(kBossHomeMap))
        for (const World::Unit& m : *home) {
            // One row for each kind of monster: only the first unit of a kind is read, and further
            // ones are passed over.
            if (!told.insert(m.dataId).second)
                continue;
            auto* row = info.add_refresh_time();
            row->set_id(m.dataId);
            const auto back = m_bossHomeBack.find(m.dataId);
            const bool dead = (m.charstate & 128) != 0;
            // The rest is rounded up to whole seconds: 2,500 ms left reads 3, and 1 ms reads 1. A
            // boss that is due but not yet back stays at 1, because 0 tells the client that it is
            // standing.
            row->set_time(dead && back != m_bossHomeBack.end()
                              ? static_cast<std::int32_t>(
                                    std::max<std::int64_t>(1, (back->second - NowMs() + 999) / 1000))
                              : 0);
        }
    Reply(conn, Id(GameCode::cmd_gs2c_boss_home_info), info);
}

void GameServer::CheckAncients() {
    const auto& spot = m_realm.data.AncientSpot();
    const std::vector<World::Unit>* monsters = spot ? m_world.Monsters(spot->first) : nullptr;
    if (!monsters)
        return;
    for (const World::Unit& m : *monsters) {
        // The place decides, not the kind: the field boss is the same monster and may be on this
        // map too. A unit counts as the ancient boss when its home lies less than 1 from the
        // ancient's spot on both axes.
        if (std::abs(m.home.x - spot->second.x) >= 1 || std::abs(m.home.z - spot->second.z) >= 1)
            continue;
        for (const std::int32_t ancient : BossServer::Instance().AncientsOf(m.dataId))
            BossServer::Instance().AncientState(
                ancient, !(m.charstate & 128),
                [this](int id, const google::protobuf::Message& message) { Broadcast(id, message); });
    }
}

// Called after a monster was marked dead, from a kill as well as from SetMonsterDead. It takes the
// kind only and finds out from the world which boss that was, so a call for an ordinary monster
// does no harm.
void GameServer::BossDeath(int monsterDataId) {
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    // The boss home's bosses: their death is news for every player of the world, and their return
    // is counted from it.
    if (const std::vector<World::Unit>* home = m_world.Monsters(kBossHomeMap))
        for (const World::Unit& m : *home)
            if (m.dataId == monsterDataId && (m.charstate & 128) &&
                m_bossHomeBack.emplace(monsterDataId, 0).first->second <= NowMs()) {
                // The condition above inserts 0 for a kind not seen before, and then passes only
                // if the stored return time is over. A second call during the wait therefore
                // neither starts the wait again nor repeats the notice.
                m_bossHomeBack[monsterDataId] = NowMs() + Combat::kRespawnMs;
                ProtoNetWorkMessage::gs2c_boss_home_dead_notice dead;
                dead.set_monster_id(monsterDataId);
                Broadcast(Id(GameCode::cmd_gs2c_boss_home_dead_notice), dead);
                break;
            }
    CheckAncients();
    SummonFell();
    // Another of its kind fell (the ancient boss is the field boss's monster): the field boss
    // still stands at its place.
    int map = 0;
    double x = 0, z = 0;
    if (BossServer::Instance().FieldSpot(monsterDataId, map, x, z))
        if (const std::vector<World::Unit>* monsters = m_world.Monsters(map))
            for (const World::Unit& m : *monsters)
                if (m.dataId == monsterDataId && !(m.charstate & 128) && std::abs(m.home.x - x) < 1 &&
                    std::abs(m.home.z - z) < 1)
                    return;
    // Reached when no living unit of this kind has its home at the field boss's spot, or when the
    // kind has no such spot at all.
    BossServer::Instance().Kill(monsterDataId, DailyActivityServer::ClockMs(NowMs()) / 1000,
                                [this](int id, const google::protobuf::Message& message) {
                                    for (const auto& [conn, session] : m_sessions)
                                        if (session.inWorld)
                                            m_frames->SendFrame(conn, id, message.SerializeAsString());
                                });
}

void GameServer::CutCopyTime(int seconds) {
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    m_copyRoad.CutNextTime(seconds);
    m_realm.transmigration.CutNextTime(seconds);
}

void GameServer::HoldMonsters(bool on) {
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    m_world.Hold(on, NowMs());
}

std::int64_t GameServer::LatestPlayerId() {
    // The caller holds the lock. 0 stands for nobody in the world, and the functions that take an
    // id of 0 as "the latest" have to test for it afterwards.
    const auto it = m_sessions.find(m_frames->latest());
    return it == m_sessions.end() || !it->second.inWorld ? 0 : it->second.playerId;
}

bool GameServer::CastleTransport(std::int64_t playerId, int id, const std::string& body,
                                 const ItemStore::Send& send) {
    // The channel the client shows before it reports the transport done; the envoys carry a
    // fighter from the entry to the palace's steps.
    constexpr std::int64_t kChannelMs = 3000, kSlackMs = 300;
    constexpr double kBeside = 2.5;
    const Ground kPalace{30, 40};
    // The role must be on a map of this war's kind, and it is asked again at the end, since it can
    // leave the map while the channel runs.
    const auto onWar = [&] {
        const MapInfo* map = m_realm.data.Map(m_world.PlayerMap(playerId));
        return map && map->kind == static_cast<int>(Map_Type::NewShaBaKe);
    };
    switch (static_cast<GameCode>(id)) {
        case GameCode::cmd_c2gs_newsabac_start_trans: {
            ProtoNetWorkMessage::c2gs_newsabac_start_trans ask;
            ProtoNetWorkMessage::gs2c_newsabac_start_trans reply;
            const bool ok = ask.ParseFromString(body) && onWar() &&
                            m_world.NpcBeside(playerId, ask.npc_id(), ask.npc_data_id(), kBeside);
            // A new start replaces the earlier one and its time. A refused start removes it, so an
            // older channel cannot be completed by mistake.
            if (ok)
                m_transports[playerId] = Transport{ask.npc_id(), NowMs()};
            else
                m_transports.erase(playerId);
            // 1 starts the client's channel; anything else lets it ask again.
            reply.set_ret_code(ok ? 1 : 0);
            send(Id(GameCode::cmd_gs2c_newsabac_start_trans), reply);
            return true;
        }
        case GameCode::cmd_c2gs_newsabac_trans_interrput:
            m_transports.erase(playerId);
            return true;
        case GameCode::cmd_c2gs_newsabac_trans_complete: {
            ProtoNetWorkMessage::c2gs_newsabac_trans_complete ask;
            // The client reports the end, and the server checks it against its own note: 3,000 ms
            // less 300 for delays, so a report after 2,700 ms is the earliest that counts.
            const auto it = m_transports.find(playerId);
            // Only the envoy the channel began with, once its time has run, and still beside it.
            if (ask.ParseFromString(body) && it != m_transports.end() && it->second.npcId == ask.npc_id() &&
                NowMs() - it->second.startMs >= kChannelMs - kSlackMs && onWar() &&
                m_world.NpcBeside(playerId, ask.npc_id(), ask.npc_data_id(), kBeside))
                m_world.Teleport(playerId, kPalace);
            // The note is removed whether or not the role was moved, so a report that came too
            // early means starting the channel again.
            if (it != m_transports.end())
                m_transports.erase(it);
            return true;
        }
        default:
            return false;
    }
}

bool GameServer::Teleport(std::int64_t id, double x, double z) {
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    if (id == 0)
        id = LatestPlayerId();
    return id != 0 && m_world.Teleport(id, {x, z});
}

std::int64_t GameServer::AddPet(std::int64_t masterId, int dataId) {
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    if (masterId == 0)
        masterId = LatestPlayerId();
    return masterId == 0 ? 0 : m_world.AddPet(masterId, dataId);
}

std::int64_t GameServer::AddCarriage(std::int64_t ownerId, int dataId) {
    // The escort's request calls this with m_lock held already, while other callers may not; the
    // recursive lock serves both.
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    if (ownerId == 0)
        ownerId = LatestPlayerId();
    return ownerId == 0 ? 0 : m_world.AddCarriage(ownerId, dataId, NowMs());
}

int GameServer::OneKeyFinish(std::int64_t playerId, int type, int copyId, const ItemStore::Send& send) {
    // 4 names no text: a copy the table does not know, or a bag with no room for the reward.
    constexpr int kUnknown = 4;
    const Copy_infoDef* row = m_realm.mapEntry.copies->GetDataByID(copyId);
    if (!row)
        return kUnknown;
    // All tokens in the list are needed, each in its full count. They are only counted here and
    // taken at the very end.
    const auto tokens = ItemList(row->m_fuzi.view());
    for (const auto& [item, count] : tokens)
        if (m_realm.items.BagCount(playerId, item) < count)
            return NpcServer::kNoToken;
    // Type 2 doubles the count of each reward. The room in the bag is then tested with the doubled
    // counts, which are what Grant will put in.
    auto reward = ItemList(row->m_rewardItems.view());
    for (auto& [item, count] : reward)
        count *= type == 2 ? 2 : 1;
    // A finish that pays nothing would take the token and the day's entry for nothing.
    if (reward.empty() || !m_realm.items.HasRoomForGrant(playerId, reward) ||
        !m_realm.items.Unheld(reward).empty())
        return kUnknown;
    // Everything the finish asks is weighed before any of it is paid: an entry bought and then a
    // double refused for the ingots the entry took would cost the role an entry for nothing.
    const std::int64_t cost = type == 2 ? row->m_double_reward_cost : 0;
    const CopyServer::EntryCost entry = m_copyRoad.NextEntryCost(playerId, copyId);
    if (!entry.possible) {
        // None left and none to buy: the floating line says so.
        m_copyRoad.MayEnter(playerId, copyId, false, send);
        return kUnknown;
    }
    // Sums what is owed by purse, because the double reward and the entry may both take ingots.
    // With 50 for the double and 30 for the entry, 80 must be there; tested one by one, a role
    // with 60 would pass both.
    std::map<int, std::int64_t> owed;
    if (cost > 0)
        owed[ItemStore::kIngots] += cost;
    if (entry.amount > 0) {
        // A currency without a purse cannot be weighed or charged, so the finish is refused before
        // anything is paid.
        const int purse = PurseOfCurrency(entry.currencyItem);
        if (purse == 0)
            return kUnknown;
        owed[purse] += entry.amount;
    }
    for (const auto& [purse, amount] : owed)
        if (m_realm.items.Money(playerId, purse) < amount)
            return NpcServer::kRefused;
    // A finish spends one of the day's entries, bought here when none is left (the page has
    // confirmed its price).
    if (!m_copyRoad.MayEnter(playerId, copyId, true, send))
        return NpcServer::kRefused;
    if (cost > 0 && !m_realm.items.Charge(playerId, ItemStore::kIngots, cost,
                                          Id(GameCode::cmd_c2gs_onekey_finish_single_copy), send))
        return NpcServer::kRefused;
    // From here on nothing should fail: the tokens were counted and the room was tested above. The
    // entry is spent, the tokens are taken, and then the reward is given.
    m_copyRoad.Spend(playerId, copyId, send);
    for (const auto& [item, count] : tokens)
        m_realm.items.Take(playerId, item, count, send);
    m_realm.items.Grant(playerId, reward, Id(GameCode::cmd_c2gs_onekey_finish_single_copy), send);
    return NpcServer::kFinished;
}

bool GameServer::EscortArrive(std::int64_t playerId) {
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    if (playerId == 0)
        playerId = LatestPlayerId();
    // No request comes with the arrival: the round's look takes the role in.
    m_records.Touch(playerId);
    // The arrival is answered on the connection of the role itself. A role that is not in the
    // world cannot arrive, and false is returned.
    for (const auto& [conn, session] : m_sessions)
        if (session.playerId == playerId && session.inWorld)
            return m_escort.Arrive(playerId, [this, conn = conn](int id, const google::protobuf::Message& m) {
                m_frames->SendFrame(conn, id, m.SerializeAsString());
            });
    return false;
}

bool GameServer::RemovePet(std::int64_t petId) {
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    return m_world.RemovePet(petId);
}

std::string GameServer::Status() {
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    std::ostringstream out;
    out << "clients " << m_frames->clientCount() << " players " << m_world.PlayerCount() << " monsters "
        << m_world.MonsterCount();
    // What the world's ticks cost so far, for the scale runs.
    out << " ticks " << m_ticks << " tick-us-mean " << (m_ticks > 0 ? m_tickTotalUs / m_ticks : 0)
        << " tick-us-max " << m_tickMaxUs << " ticks-over-33ms " << m_ticksOverFrame;
    const RoleRecords::Cost cost = m_records.cost();
    out << " record-writes " << m_records.written() << " record-transactions " << m_records.transactions()
        << " record-look-us-mean " << (cost.collects > 0 ? cost.collectUs / cost.collects : 0)
        << " record-look-us-max " << cost.collectUsMax << " record-looks " << cost.collects
        << " record-requests " << cost.requests << " record-roles-looked " << cost.rolesLooked
        << " record-look-us-a-request " << (cost.requests > 0 ? cost.collectUs / cost.requests : 0)
        << " record-write-us-mean "
        << (m_records.transactions() > 0 ? cost.writeUs / m_records.transactions() : 0)
        << " record-write-us-max " << cost.writeUsMax;
    return out.str();
}

// Training a skill spends its books: the skill's book ids in turn, as many as the uses asked. A
// role without them is refused as an untrainable skill is (2), its proficiency unchanged.
void GameServer::TrainSkill(std::int64_t playerId, const std::string& body, const ItemStore::Send& send) {
    ProtoNetWorkMessage::c2gs_add_skill_proficiency request;
    request.ParseFromString(body);
    const SkillDef* row = m_realm.combat.skills->GetDataByID(request.skill_id());
    const std::vector<int> books =
        row ? TableHelper::NormalDecodeToInt(std::string_view(row->m_skillBook), ';') : std::vector<int>{};
    // All the skill's books count together, whatever their kind. Ids of 0 or less in the list are
    // skipped.
    int held = 0;
    for (const int book : books)
        held += book > 0 ? m_realm.items.BagCount(playerId, book) : 0;
    // The combat's answer is held back until the books are spent.
    std::optional<ProtoNetWorkMessage::gs2c_add_skill_proficiency> answer;
    // Without the books the combat is asked of no skill, which it refuses.
    const bool booksHeld = held >= request.num();
    // The fights decide whether the skill can be trained. Their answer is caught, while other
    // messages go straight on. An empty body stands for skill 0, so a role without the books gets
    // the fights' own refusal.
    m_combat.Handle(
        playerId, Id(GameCode::cmd_c2gs_add_skill_proficiency), booksHeld ? body : std::string(), NowMs(),
        [&](int replyId, const google::protobuf::Message& message) {
            if (replyId != Id(GameCode::cmd_gs2c_add_skill_proficiency))
                return send(replyId, message);
            answer.emplace().CopyFrom(message);
        },
        /*keepSend=*/false);
    if (!answer)
        return;
    if (answer->ret_code() == 1) {
        // Takes the books in the list's order until the number is covered. For 5 uses with 3 of
        // the first book and 4 of the second, it takes 3 and then 2. The request's number serves
        // as the rest still to be taken.
        for (int book : books) {
            const int take = book > 0 ? std::min(request.num(), m_realm.items.BagCount(playerId, book)) : 0;
            if (take > 0)
                m_realm.items.Take(playerId, book, take, send);
            request.set_num(request.num() - take);
        }
    } else if (!booksHeld) {
        // The fights were asked about no skill and answered so; the id is put back for the client
        // to know which skill was refused.
        answer->set_skill_id(request.skill_id());
    }
    send(Id(GameCode::cmd_gs2c_add_skill_proficiency), *answer);
}

// A feast multiplier is bought with the gold its entry of the global row names: the feast takes
// the multiplier only from a role that can pay, and the gold leaves with its answer.
void GameServer::BuyFeastMultiplier(std::int64_t playerId, const std::string& body,
                                    const ItemStore::Send& send) {
    ProtoNetWorkMessage::c2gs_buy_map_exp request;
    request.ParseFromString(body);
    // -1 stands for a multiplier that is not on sale, which keeps it apart from one that is listed
    // at a price of 0. If the list names a multiplier more than once, the last entry counts.
    std::int32_t price = -1;
    if (const GlobalVariableDef* row = m_realm.vip.globals ? m_realm.vip.globals->GetDataByID(1) : nullptr)
        for (const auto& entry : TableHelper::GetListIntArray(row->m_map_exp_gold.view()))
            if (entry.size() >= 2 && entry[0] == request.times())
                price = entry[1];
    std::optional<ProtoNetWorkMessage::gs2c_buy_map_exp> answer;
    // Holds back the feast's answer to the purchase, so that the gold can be taken first, and lets
    // any other message through.
    const auto hold = [&](int replyId, const google::protobuf::Message& message) {
        if (replyId != Id(GameCode::cmd_gs2c_buy_map_exp))
            return send(replyId, message);
        answer.emplace().CopyFrom(message);
    };
    // A multiplier the row does not sell, or one the role cannot pay, is asked of the feast as
    // none (0), which it refuses.
    const bool affordable = price >= 0 && m_realm.items.Money(playerId, ItemStore::kIngots) >= price;
    ProtoNetWorkMessage::c2gs_buy_map_exp asked;
    asked.set_times(affordable ? request.times() : 0);
    DailyActivityServer::Instance().Handle(playerId, Id(GameCode::cmd_c2gs_buy_map_exp),
                                           asked.SerializeAsString(), NowMs(), hold);
    if (!answer)
        return;
    // Only an accepted purchase is charged. The money was tested above under the same lock, so the
    // charge finds what it needs.
    if (answer->ret_code() == 0 && price > 0)
        m_realm.items.Charge(playerId, ItemStore::kIngots, price, Id(GameCode::cmd_c2gs_buy_map_exp), send);
    send(Id(GameCode::cmd_gs2c_buy_map_exp), *answer);
}

}  // namespace DevServer
