/*
 * Answers the guild requests from maps in memory: guilds by id, memberships and chosen camps by
 * role. A message goes first to HandleMembers and Warehouse, then to the switch in Answer, and
 * RedPacket gets the ids the switch does not know. Payment, donation gains and fighting capacity
 * come through hooks set from outside, each tested before it is called here. Membership is held
 * twice, in the guild's member list and in m_members, so a change to one needs the same change in
 * the other. Several cases look the member's guild up with at(), which throws if a membership
 * names a guild that is gone.
 */
#include "GuildServer.h"
#include "GameCodeId.h"
#include "SampleNames.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <iterator>

#include "AccountStore.h"
#include "protocol/GameCode.h"
#include "protocol/block_16xxx.pb.h"
#include "protocol/block_322xx.pb.h"

namespace DevServer {

namespace {

using ProtoNetWorkMessage::GameCode;

// The sample donation rows' gains (fund, contribution), for a server without its price hook.
struct Donation {
    std::int32_t fund;
    std::int32_t devote;
};
// Indexed by the donation type less one: type 2 reads the second row, 500 to the fund and 50
// contribution.
constexpr Donation kDonations[] = {{100, 10}, {500, 50}, {2000, 200}};
// Donations a day at guild level 1 without VIP, as the sample league and VIP rows allow.
constexpr std::int32_t kDonationsAllowed = 3;

}  // namespace

// The absent members are only a number and have no entry in members, so a sample guild that nobody
// has joined still shows a count above zero.
std::int32_t GuildServer::Shown(const Guild& guild) {
    return static_cast<std::int32_t>(guild.members.size()) + guild.absent;
}

// The recommended guilds: the established ones (level 2 and up) that still have room, highest
// level first and then the liveliest, a handful of them.
std::vector<const GuildServer::Guild*> GuildServer::Recommended(std::vector<const Guild*> guilds) {
    std::erase_if(guilds, [](const Guild* g) { return g->level < 2 || Shown(*g) >= kMaxMembers; });
    // Stable, so guilds equal in both level and count keep the order they came in, which for the
    // finder is id order.
    std::stable_sort(guilds.begin(), guilds.end(), [](const Guild* a, const Guild* b) {
        return a->level != b->level ? a->level > b->level : Shown(*a) > Shown(*b);
    });
    // Only ever shortens the list: resizing a shorter one up would append null pointers, which the
    // caller dereferences.
    if (guilds.size() > kRecommended)
        guilds.resize(kRecommended);
    return guilds;
}

GuildServer::GuildServer(AccountStore& store) : m_store(store) {
    // m_nextId starts at 1, so the samples take ids 1 to 12 and id 0 stays free to mean no guild.
    // Their leaderId stays 0, as no role leads them at the start.
    for (int i = 0; i < kSampleGuilds; ++i) {
        Guild guild;
        guild.id = m_nextId++;
        guild.name = SampleGuildName(static_cast<int>(guild.id));
        guild.leaderName = SampleLeaderName(static_cast<int>(guild.id));
        // Levels run 1, 2, 3 in turn. The guilds of the other camp are those at i = 3, 6 and 9
        // (ids 4, 7 and 10), so they all start at level 1, below what the recommended list asks.
        guild.level = 1 + i % 3;
        // A few of the small guilds stand in the other camp, so that the list shows both and an
        // application across camps is refused.
        guild.camp = i % 3 == 0 && i > 0 ? 2 : 1;
        guild.fund = 500;
        // Spreads the counts between 6 and 24, all below the limit of 30: i = 8 gives 6 + 56 % 19
        // = 24.
        guild.absent = 6 + (i * 7) % 19;
        m_guilds.emplace(guild.id, std::move(guild));
    }
}

// Gives 0 for a role the store does not know or while no power hook is set. A negative figure is
// raised to 0, so no member can lower the guild's sum.
int GuildServer::PowerOf(std::int64_t role) const {
    const auto found = m_store.FindRole(role);
    return found && m_power ? std::max(0, m_power(role, found->career, found->level)) : 0;
}

// Mixes the guild's figures with those of one member, so the result suits only the role whose
// membership is passed. It reads the guild from its argument and not from m_guilds, which lets a
// guild be described before it is stored.
ProtoNetWorkMessage::league_info GuildServer::Info(const Guild& guild, const Membership& member) const {
    ProtoNetWorkMessage::league_info info;
    info.set_league_id(guild.id);
    info.set_name(guild.name);
    info.set_level(guild.level);
    info.set_leader_id(guild.leaderId);
    info.set_leader_name(guild.leaderName);
    info.set_camp(guild.camp);
    info.set_count(static_cast<std::int32_t>(guild.members.size()));
    info.set_max_count(30);
    // Summed at each read, so that it follows members joining, leaving and growing.
    std::int64_t fight = 0;
    for (const std::int64_t id : guild.members)
        fight += PowerOf(id);
    // The sum is kept in 64 bits and capped before the cast, since 30 large members could pass the
    // 32-bit range.
    info.set_fight(static_cast<std::int32_t>(std::min<std::int64_t>(fight, INT32_MAX)));
    info.set_fund(guild.fund);
    info.set_flag(guild.level);
    info.set_role_devote(member.devote);
    info.set_role_total_devote(member.totalDevote);
    info.set_role(member.role);
    // The message's devote carries how many donations the member has made; the contribution itself
    // went into role_devote above.
    info.set_devote(member.donations);
    info.mutable_exchange_limit()->set_role_class(5);
    // Looked up without creating anything. A guild with no people record shows exchange level 1,
    // the same as a fresh record's default.
    const auto people = m_people.find(guild.id);
    info.mutable_exchange_limit()->set_equip_zhuansheng_lv(
        people != m_people.end() ? people->second.exchangeLevel : 1);
    return info;
}

void GuildServer::TaskDone(std::int64_t role, std::int32_t contribution, std::int32_t fund) {
    const auto member = m_members.find(role);
    if (member == m_members.end())
        return;
    // This call does not pass through Handle, so it counts its own change. A role without a guild
    // has already returned and leaves the counter alone.
    ++m_changes;
    // Negative amounts count as 0, so a task can never take contribution or fund away. The
    // spendable figure and the lifetime total grow together here; only the first goes down in
    // SpendDevote.
    member->second.devote += std::max(contribution, 0);
    member->second.totalDevote += std::max(contribution, 0);
    if (const auto guild = m_guilds.find(member->second.guild); guild != m_guilds.end())
        guild->second.fund += std::max(fund, 0);
}

bool GuildServer::SpendDevote(std::int64_t role, std::int64_t amount, int reason, const Send& send) {
    const auto member = m_members.find(role);
    // A negative amount is refused because subtracting it would add contribution. An amount of 0
    // passes and still sends the figure.
    if (member == m_members.end() || amount < 0 || member->second.devote < amount)
        return false;
    ++m_changes;
    // The amount is at most devote by now, and devote is 32 bits wide, so the cast loses nothing.
    member->second.devote -= static_cast<std::int32_t>(amount);
    ProtoNetWorkMessage::gs2c_money_changed change;
    change.set_change_reason(reason);
    change.set_money_type(kDevoteMoney);
    // The client gets the new balance, not the difference: spending 30 out of 50 sends 20.
    change.set_money_value(member->second.devote);
    send(Id(GameCode::cmd_gs2c_money_changed), change);
    return true;
}

// Returns true for a request it recognises even when it refuses it or cannot read it, so Handle
// counts a change for those too. False means that no handler took the id.
bool GuildServer::Answer(std::int64_t role, int id, const std::string& body, const Send& send) {
    if (HandleMembers(role, id, body, send) || Warehouse(role, id, body, send))
        return true;
    switch (static_cast<GameCode>(id)) {
        case GameCode::cmd_c2gs_get_league_list: {
            ProtoNetWorkMessage::c2gs_get_league_list request;
            if (!request.ParseFromString(body))
                return true;
            // The finder's camp switch (1, as it starts) lists only the guilds of the role's own camp.
            const std::int32_t ownCamp = request.camp() == 1 ? CampOf(role) : 0;
            // Holds pointers into m_guilds, so nothing may be erased from that map until the rows
            // are written.
            std::vector<const Guild*> matching;
            // Type 3 searches by part of the name, and an empty name matches every guild. An
            // ownCamp of 0 switches the camp test off.
            for (const auto& [guildId, guild] : m_guilds)
                if ((request.type() != 3 || guild.name.find(request.name()) != std::string::npos) &&
                    (ownCamp == 0 || guild.camp == ownCamp))
                    matching.push_back(&guild);
            if (request.type() == 2)
                matching = Recommended(std::move(matching));
            ProtoNetWorkMessage::gs2c_get_league_list reply;
            reply.set_page(request.page());
            // Pages count from 1, so page 2 starts at index 10. Page 0 or a negative one reads as
            // the first page, and a page past the end gives a reply without rows.
            const std::size_t first =
                request.page() > 0 ? static_cast<std::size_t>(request.page() - 1) * kPageSize : 0;
            for (std::size_t i = first; i < matching.size() && i < first + kPageSize; ++i) {
                const Guild& guild = *matching[i];
                ProtoNetWorkMessage::league* row = reply.add_league_list();
                row->set_id(guild.id);
                row->set_name(guild.name);
                row->set_level(guild.level);
                row->set_leader(guild.leaderName);
                row->set_camp(guild.camp);
                row->set_limit(-1);
                row->set_count(Shown(guild));
                row->set_max_count(kMaxMembers);
            }
            send(Id(GameCode::cmd_gs2c_get_league_list), reply);
            return true;
        }
        case GameCode::cmd_c2gs_choose_camp: {
            ProtoNetWorkMessage::c2gs_choose_camp request;
            // A refused camp gets no reply; the property push inside ChooseCamp is the only answer
            // there is.
            if (request.ParseFromString(body))
                ChooseCamp(role, request.camp_id(), send);
            return true;
        }
        case GameCode::cmd_c2gs_create_league: {
            ProtoNetWorkMessage::c2gs_create_league request;
            // The checks come before m_nextId is touched, so a refusal uses up no id.
            if (!request.ParseFromString(body) || request.name().empty() || m_members.count(role)) {
                // Refused: no guild in the answer, which changes nothing.
                send(Id(GameCode::cmd_gs2c_create_league), ProtoNetWorkMessage::gs2c_create_league{});
                return true;
            }
            Guild guild;
            guild.id = m_nextId++;
            guild.name = request.name();
            // The founder's camp at this moment becomes the guild's, and from then on CampOf reads
            // the guild's camp for its members.
            guild.camp = CampOf(role);
            guild.leaderId = role;
            if (const auto found = m_store.FindRole(role))
                guild.leaderName = found->name;
            guild.members.push_back(role);
            Membership& member = m_members[role];
            member.guild = guild.id;
            // Rank 1 is the leader, the value Leads tests.
            member.role = 1;
            ProtoNetWorkMessage::gs2c_create_league reply;
            *reply.mutable_league() = Info(guild, member);
            // The id is copied out because guild is moved into the map on the next line, and the
            // hook below still needs it.
            const std::int64_t founded = guild.id;
            m_guilds.emplace(founded, std::move(guild));
            send(Id(GameCode::cmd_gs2c_create_league), reply);
            // Runs last, when the guild and the membership are both in place, so a hook that asks
            // for the role's guild finds it.
            if (m_moved)
                m_moved(role, founded);
            return true;
        }
        case GameCode::cmd_c2gs_get_league_info: {
            // Without a guild (left or kicked since the client asked): no guild, which changes nothing.
            const auto member = m_members.find(role);
            ProtoNetWorkMessage::gs2c_get_league_info reply;
            // A membership must name a guild that exists, or at() throws; a guild may go only
            // together with its memberships.
            if (member != m_members.end())
                *reply.mutable_league() = Info(m_guilds.at(member->second.guild), member->second);
            send(Id(GameCode::cmd_gs2c_get_league_info), reply);
            return true;
        }
        // The members of the role's guild, all in one page: every member is online in this run.
        case GameCode::cmd_c2gs_get_league_member: {
            const auto member = m_members.find(role);
            ProtoNetWorkMessage::gs2c_get_league_member reply;
            reply.set_page(1);
            // Takes the place of the member list for a role without a guild, so the loop runs zero
            // times and an empty page is still sent.
            const std::vector<std::int64_t> none;
            for (const std::int64_t id :
                 member != m_members.end() ? m_guilds.at(member->second.guild).members : none) {
                const auto found = m_store.FindRole(id);
                const auto held = m_members.find(id);
                // A member with no role in the store or no membership entry is left out of the
                // page; the others are still listed.
                if (!found || held == m_members.end())
                    continue;
                ProtoNetWorkMessage::league_member* row = reply.add_members();
                row->set_id(id);
                row->set_name(found->name);
                row->set_level(found->level);
                row->set_career(found->career);
                row->set_fight(PowerOf(id));
                row->set_role(held->second.role);
                row->set_total_devote(held->second.totalDevote);
                row->set_online(-1);
            }
            send(Id(GameCode::cmd_gs2c_get_league_member), reply);
            return true;
        }
        case GameCode::cmd_c2gs_devote_league: {
            ProtoNetWorkMessage::c2gs_devote_league request;
            const auto member = m_members.find(role);
            ProtoNetWorkMessage::gs2c_devote_league reply;
            if (!request.ParseFromString(body) || member == m_members.end()) {
                // Refused: no contribution (devote 0), so the client counts no donation.
                send(Id(GameCode::cmd_gs2c_devote_league), reply);
                return true;
            }
            Guild& guild = m_guilds.at(member->second.guild);
            // Checked before the type is used as an index, since kDonations has only three rows.
            const bool known = request.type() >= 1 && request.type() <= 3;
            std::optional<Donated> paid;
            // The day's limit is tested before the hook is called, so a member who has already
            // given three times is not charged for a fourth.
            if (known && member->second.donations < kDonationsAllowed)
                paid = m_donate ? m_donate(role, request.type(), send)
                                : Donated{kDonations[request.type() - 1].fund,
                                          kDonations[request.type() - 1].devote};
            // Without the hook, a type 2 donation takes a fund of 500 to 1000 and adds 50 to both
            // the member's spendable contribution and the total. If nothing was paid, none of
            // these figures move.
            if (paid) {
                const Donated& d = *paid;
                guild.fund += d.fund;
                member->second.devote += d.devote;
                member->second.totalDevote += d.devote;
                ++member->second.donations;
                reply.set_devote(member->second.devote);
                reply.set_total_devote(member->second.totalDevote);
            }
            // Sent after a refusal too, so the client gets the fund as it stands. The reply's
            // devote then stays 0, which also keeps the red packet below from going out.
            reply.set_league_fund(guild.fund);
            send(Id(GameCode::cmd_gs2c_devote_league), reply);
            // The largest gold donation is shared with the guild as a red packet.
            if (known && reply.devote() != 0 && request.type() == kRedPacketDonation)
                SendRedPacket(role,
                              std::chrono::duration_cast<std::chrono::milliseconds>(
                                  std::chrono::system_clock::now().time_since_epoch())
                                  .count(),
                              send);
            return true;
        }
        case GameCode::cmd_c2gs_open_copy_league: {
            // The copies the guild has opened; a role without a guild has none open. The client
            // asks at every entry, guild or not.
            ProtoNetWorkMessage::gs2c_open_copy_league reply;
            // A guild that has no people record yet gives an empty list, just as a role without a
            // guild does.
            if (const auto member = m_members.find(role); member != m_members.end())
                if (const auto people = m_people.find(member->second.guild); people != m_people.end())
                    for (const auto& [copy, state] : people->second.copies) {
                        ProtoNetWorkMessage::league_copy_info* row = reply.add_copys();
                        row->set_id(copy);
                        row->set_state(state);
                    }
            send(Id(GameCode::cmd_gs2c_open_copy_league), reply);
            return true;
        }
        case GameCode::cmd_c2gs_league_guild_purgatory_info: {
            // A role outside a guild has no purgatory attempts.
            const auto member = m_members.find(role);
            ProtoNetWorkMessage::gs2c_league_guild_purgatory_info reply;
            if (member != m_members.end()) {
                reply.set_purgatory_count(member->second.purgatoryLeft);
                reply.set_promote_num(member->second.fightUps);
            }
            send(Id(GameCode::cmd_gs2c_league_guild_purgatory_info), reply);
            return true;
        }
        case GameCode::cmd_c2gs_league_guild_purgatory_promote: {
            // Each fight-up step is paid in gold before the run; 0 is the step bought, 1 refused.
            ProtoNetWorkMessage::gs2c_league_guild_purgatory_promote reply;
            const auto member = m_members.find(role);
            std::int32_t code = 1;
            // Steps can be bought only while an attempt is left; without one the reply carries the
            // refusal and no step count.
            if (member != m_members.end() && member->second.purgatoryLeft > 0) {
                Membership& m = member->second;
                const auto steps = static_cast<std::int32_t>(std::size(kFightUps));
                // The price goes by the steps already bought: 100, then 200, then 500, and a
                // fourth request is refused. The charge comes last in the test, so gold is taken
                // only when there is a step to give.
                if (m.fightUps < steps && m_charge && m_charge(role, kFightUps[m.fightUps].cost, send)) {
                    ++m.fightUps;
                    code = 0;
                }
                // Set on a refusal as well, so the client sees the count that stands.
                reply.set_promote_num(m.fightUps);
            }
            reply.set_ret_code(code);
            send(Id(GameCode::cmd_gs2c_league_guild_purgatory_promote), reply);
            return true;
        }
        case GameCode::cmd_c2gs_server_boss_speedup: {
            // The own guild's rate on the server boss raised, for its price in ingots.
            ProtoNetWorkMessage::gs2c_server_boss_speedup reply;
            const std::int64_t guild = m_members.count(role) ? m_members.at(role).guild : 0;
            // Without a guild the charge is never tried. A missing hook gives the same answer as
            // too few ingots.
            const bool paid = guild != 0 && m_charge && m_charge(role, kBossSpeedUpPrice, send);
            reply.set_ret_code(guild == 0 ? kBossNoGuild : paid ? 0 : kBossShort);
            send(Id(GameCode::cmd_gs2c_server_boss_speedup), reply);
            // The rate push follows the reply. The guild is its own viewer here, so the first
            // speed-up takes its rate from 90 to 100.
            if (paid)
                ShiftBossRate(guild, guild, kBossRateStep, send);
            return true;
        }
        case GameCode::cmd_c2gs_server_boss_slow: {
            // Another guild's rate lowered, down to the least it may fall to, for its price.
            ProtoNetWorkMessage::c2gs_server_boss_slow request;
            if (!request.ParseFromString(body))
                return true;
            ProtoNetWorkMessage::gs2c_server_boss_slow reply;
            reply.set_league_id(request.league_id());
            const std::int64_t own = m_members.count(role) ? m_members.at(role).guild : 0;
            // The role's own guild and an id that matches no guild are both refused as no rival,
            // before anything is charged.
            const bool other = own != 0 && request.league_id() != own && m_guilds.count(request.league_id());
            const bool paid = other && m_charge && m_charge(role, kBossSlowPrice, send);
            reply.set_ret_code(own == 0 ? kBossNoGuild : !other ? kBossNotRival : paid ? 0 : kBossShort);
            send(Id(GameCode::cmd_gs2c_server_boss_slow), reply);
            // The rate is worked out as the role's own guild sees it, so the pushed figure fits
            // the board that role has.
            if (paid)
                ShiftBossRate(request.league_id(), own, -kBossRateStep, send);
            return true;
        }
        default:
            // The ids not known here go to RedPacket, whose result tells Handle whether anyone
            // answered.
            return RedPacket(role, id, body, send);
    }
}

void GuildServer::ShiftBossRate(std::int64_t guild, std::int64_t viewer, int step, const Send& send) {
    // The first shift of a guild starts from 0, as the map makes the entry. The floor is applied
    // when BossRate reads the figure, not to the stored shift.
    m_bossRateShift[guild] += step;
    ProtoNetWorkMessage::gs2c_server_boss_update_rate rate;
    rate.set_league_id(guild);
    rate.set_rate(BossRate(guild, viewer));
    send(Id(GameCode::cmd_gs2c_server_boss_update_rate), rate);
}

// Another guild's base depends on its place in id order with the viewer's guild left out, so two
// viewers can see different rates for one guild. For viewer 1, guild 3 comes second: base 100 - 10
// = 90, and one slow makes it 80.
std::int32_t GuildServer::BossRate(std::int64_t guild, std::int64_t viewer) const {
    // As the board lists them for the viewer's guild: its own at 90, the others from 100 down.
    std::int32_t base = kOwnBossRate;
    if (guild != viewer) {
        std::int32_t i = 0;
        for (const auto& [id, g] : m_guilds)
            if (id != viewer) {
                if (id == guild)
                    break;
                ++i;
            }
        base = 100 - i * 10;
    }
    const auto shift = m_bossRateShift.find(guild);
    // The floor of 50 applies to the base and the shift together. The sixth guild in a viewer's
    // order already has a base of 50, and later ones are raised to it.
    return std::max(kBossRateMin, base + (shift != m_bossRateShift.end() ? shift->second : 0));
}

// The map is ordered by id, which gives the order of the result. The views are copies, so later
// changes to a guild do not reach them.
std::vector<GuildServer::GuildView> GuildServer::Guilds() const {
    std::vector<GuildView> out;
    for (const auto& [id, guild] : m_guilds)
        out.push_back(Find(id));
    return out;
}

GuildServer::GuildView GuildServer::Find(std::int64_t id) const {
    GuildView view;
    const auto it = m_guilds.find(id);
    // The view returned here still has its defaults, and its id of 0 is how a caller tells that
    // there is no such guild.
    if (it == m_guilds.end())
        return view;
    const Guild& guild = it->second;
    view.id = guild.id;
    view.name = guild.name;
    view.level = guild.level;
    view.leaderId = guild.leaderId;
    view.leaderName = guild.leaderName;
    // Counts the absent members too, as the finder does, so both show the same size for a guild.
    view.members = static_cast<std::int32_t>(guild.members.size()) + guild.absent;
    return view;
}

std::int64_t GuildServer::GuildIdOf(std::int64_t role) const {
    const auto it = m_members.find(role);
    return it == m_members.end() ? 0 : it->second.guild;
}

// Goes by the member's rank and not by the guild's leaderId, so a change of leader has to set
// both.
bool GuildServer::Leads(std::int64_t role) const {
    const auto it = m_members.find(role);
    return it != m_members.end() && it->second.role == 1;
}

// The guild's camp comes before the role's own choice, which counts only outside a guild. A role
// that never chose stands in the first camp.
std::int32_t GuildServer::CampOf(std::int64_t role) const {
    if (const auto member = m_members.find(role); member != m_members.end())
        if (const auto guild = m_guilds.find(member->second.guild); guild != m_guilds.end())
            return guild->second.camp;
    const auto kept = m_camps.find(role);
    return kept != m_camps.end() ? kept->second : kFirstCamp;
}

bool GuildServer::ChooseCamp(std::int64_t role, std::int32_t camp, const Send& send) {
    // Counted before the checks, so a refusal moves the counter too; that only makes the store
    // look at the record once more.
    ++m_changes;
    // A member is refused because its camp is the guild's: a choice stored now would have no
    // effect while it stays in the guild.
    if (m_members.count(role) || (camp != kFirstCamp && camp != kSecondCamp))
        return false;
    m_camps[role] = camp;
    constexpr int kCampProperty = 24;
    ProtoNetWorkMessage::gs2c_player_single_property push;
    push.set_type(kCampProperty);
    push.set_value(camp);
    send(Id(GameCode::cmd_gs2c_player_single_property), push);
    return true;
}

void GuildServer::FillProperty(std::int64_t role, ProtoNetWorkMessage::gs2c_player_property& property) const {
    property.set_camp_id(CampOf(role));
    const auto member = m_members.find(role);
    // Only fills an empty league id. If the property already carries one, both the id and the name
    // are left as they are, so the two cannot come from different guilds.
    if (member != m_members.end() && member->second.guild != 0 && property.league_id() == 0) {
        property.set_league_id(member->second.guild);
        // The name too: the role's own head shows it from its entry, before any guild window.
        if (const auto guild = m_guilds.find(member->second.guild); guild != m_guilds.end())
            property.set_league_name(guild->second.name);
    }
}

}  // namespace DevServer
