/*
 * Keeps each role's dragon, medal and heroes, and answers the requests that change them. Handle
 * picks the action by message id, and Of supplies the role's record, filling it from the tables on
 * first use, so HeroDragonData::Load must have run before. Ingots are charged through m_items and
 * honour through m_treasures before the state moves. SendDragon and SendHeroes then report the
 * stored state, and a hero sent out or called back also adds or removes a pet in m_world.
 */
#include "HeroDragonServer.h"
#include "GameCodeId.h"

#include <algorithm>

#include "ItemStore.h"
#include "TableFile.h"
#include "TreasureRingServer.h"
#include "World.h"
#include "config/TableHelper.h"
#include "config/tables/GlobalTunables.h"
#include "config/tables/MedalsTreasuresHeroes.h"
#include "protocol/GameCode.h"
#include "protocol/block_12xxx.pb.h"
#include "protocol/block_17xxx.pb.h"
#include "protocol/block_320xx.pb.h"
#include "protocol/block_321xx.pb.h"
#include "protocol/block_322xx.pb.h"

namespace DevServer {

namespace {

using ProtoNetWorkMessage::GameCode;

constexpr int kAllBalls = 7;
// One level field serves two stages: 0 to 7 counts the lit balls, and summoning jumps to 11, from
// where wishes follow the rows of the dragon table.
constexpr int kSummoned = 11;
constexpr int kFreeRevivesRow = 46;
constexpr int kRevivePricesRow = 47;
// The ingots one wish costs, the figure the dragon page shows beside its wish buttons.
constexpr int kWishPriceRow = 145;
// The progress one wish brings, the figure the page weighs its gain against: without a recharge
// today, and with one.
constexpr int kPlainWishRow = 148, kRechargedWishRow = 149;
constexpr int kReasonWish = 32271, kReasonHero = 32073;
constexpr std::int32_t kFirstSkill = 1;
// Hero action answers: done, not enough ingots to buy, not enough to revive, wrong state.
constexpr int kDone = 1, kNoIngotsToBuy = 2, kNoIngots = 3, kRefused = 4;

}  // namespace

HeroDragonData::HeroDragonData()
    : heroes(std::make_unique<HeroDefManager>()),
      consts(std::make_unique<ConstDefineDefManager>()),
      dragonRows(std::make_unique<DragonAttributeDefManager>()),
      dragonSkills(std::make_unique<DragonSkillDefManager>()),
      medals(std::make_unique<MedalDefManager>()) {}
// Defined here, where the table types are complete, because unique_ptr needs that to delete them.
HeroDragonData::~HeroDragonData() = default;

// Stops at the first table that fails, so the later ones stay unread after a false.
bool HeroDragonData::Load(const std::string& resources, std::string* error) {
    return LoadTable(*heroes, resources, error) && LoadTable(*consts, resources, error) &&
           LoadTable(*dragonRows, resources, error) && LoadTable(*dragonSkills, resources, error) &&
           LoadTable(*medals, resources, error);
}

// Reports the medal chosen through cmd_c2gs_get_medal, which is kept apart from the one
// MedalLevelUp raises.
void HeroDragonServer::FillProperty(std::int64_t role, ProtoNetWorkMessage::gs2c_player_property& property) {
    property.set_medal_id(Of(role).wornMedal);
}

// The made flag lets the seeding happen once per role. Tables loaded after that first call would
// not reach the role's heroes or medal.
HeroDragonServer::Role& HeroDragonServer::Of(std::int64_t role) {
    Role& r = m_roles[role];
    if (!r.made) {
        r.made = true;
        // A setting of 9 becomes 7 and -1 becomes 0, so a role cannot start with a summoned
        // dragon.
        r.dragon.level = std::clamp(m_data.startBalls, 0, kAllBalls);
        for (const auto& [id, row] : m_data.heroes->data())
            r.heroes[id] = 0;
        // The first medal row of the table is the one a role starts with.
        for (const auto& [id, row] : m_data.medals->data()) {
            r.medal = id;
            break;
        }
    }
    return r;
}

// Spends one wish and adds its progress. The caller must already have checked that a wish is left
// and taken the price.
void HeroDragonServer::Wish(std::int64_t role, Dragon& d) const {
    --d.count;
    const bool recharged = m_rechargedToday && m_rechargedToday(role);
    const ConstDefineDef* gainRow = m_data.consts->GetDataByID(recharged ? kRechargedWishRow : kPlainWishRow);
    // A missing row or a value of 0 or less falls back to kWishGain, so the progress does not
    // fall.
    d.pray += gainRow && gainRow->m_value_int > 0 ? gainRow->m_value_int : kWishGain;
    const DragonAttributeDef* row = m_data.dragonRows->GetDataByID(d.level);
    const std::int32_t need = row ? row->m_prayNum : kRowProgress;
    const std::int32_t next = row ? row->m_next : d.level + 1;
    // One wish raises the level at most once and keeps the surplus: 110 against a need of 100
    // leaves 10. A next of 0 marks the last row, where progress still gathers but the level stays.
    if (need > 0 && next != 0 && d.pray >= need) {
        d.pray -= need;
        d.level = next;
    }
}

// The checks run as one chain with the payment last, so a bad request or a top medal costs no
// honour. ret_code stays at its default of 0 only if every check passed.
void HeroDragonServer::MedalLevelUp(std::int64_t role, const std::string& body, const Send& send) {
    ProtoNetWorkMessage::c2gs_medal_level_up request;
    ProtoNetWorkMessage::gs2c_medal_level_up reply;
    Role& r = Of(role);
    const MedalDef* row = m_data.medals->GetDataByID(r.medal);
    if (!request.ParseFromString(body))
        reply.set_ret_code(kMedalBadRequest);
    else if (!row || row->m_next_id == 0)
        reply.set_ret_code(kMedalTop);
    else if (!m_treasures.SpendHonour(role, row->m_cost_honor, send))
        reply.set_ret_code(kMedalNoHonour);
    if (reply.ret_code() == 0) {
        // The row cannot be null here, because a null row has already set a refusal code.
        r.medal = row->m_next_id;
        reply.set_new_item_data_id(r.medal);
    }
    send(Id(GameCode::cmd_gs2c_medal_level_up), reply);
}

// Gives 0 while free revives are left. With 3 free, the third use has a step of 2 - 3 = -1 and
// costs nothing, and the fourth has step 0 and costs the first price.
std::int32_t HeroDragonServer::RevivePrice(const Role& r) const {
    const ConstDefineDef* freeRow = m_data.consts->GetDataByID(kFreeRevivesRow);
    const ConstDefineDef* priceRow = m_data.consts->GetDataByID(kRevivePricesRow);
    const std::int32_t step = r.revivesUsed - (freeRow ? freeRow->m_value_int : 0);
    // The negative step must be caught here, since the cast to size_t below would turn it into a
    // huge index.
    if (step < 0 || !priceRow)
        return 0;
    std::vector<std::int32_t> prices;
    for (const std::string& entry : TableHelper::NormalDecode(priceRow->m_value_list)) {
        std::int32_t price = 0;
        // An entry that is not a number is dropped, and the prices after it move up one place.
        if (TableHelper::TryParseInt32(entry, price))
            prices.push_back(price);
    }
    if (prices.empty())
        return 0;
    // Uses beyond the end of the list keep paying its last price.
    return prices[std::min(static_cast<std::size_t>(step), prices.size() - 1)];
}

void HeroDragonServer::SendDragon(const Role& r, const Send& send) const {
    ProtoNetWorkMessage::gs2c_dragon_ball_info info;
    info.set_level(r.dragon.level);
    info.set_pray_value(r.dragon.pray);
    info.set_count(r.dragon.count);
    info.set_time(r.dragon.time);
    for (const auto& [skill, level] : r.dragon.skills) {
        auto* s = info.add_skills();
        s->set_skill_id(skill);
        s->set_skill_level(level);
    }
    send(Id(GameCode::cmd_gs2c_dragon_ball_info), info);
}

// Type 1 sends every hero and ignores only; any other type sends just that one hero.
void HeroDragonServer::SendHeroes(const Role& r, int type, std::int32_t only, const Send& send) const {
    ProtoNetWorkMessage::gs2c_hero_info info;
    info.set_type(type);
    // This field carries the revives used so far, not those left.
    info.set_free_times(r.revivesUsed);
    for (const auto& [id, state] : r.heroes) {
        if (type != 1 && id != only)
            continue;
        const HeroDef* row = m_data.heroes->GetDataByID(id);
        auto* hero = info.add_data();
        hero->set_hero_data_id(id);
        hero->set_type(row ? row->m_type : 0);
        hero->set_state(state);
    }
    send(Id(GameCode::cmd_gs2c_hero_info), info);
}

// Moves a hero between states by the requested action. Action 1 buys (0 to 1), 2 sends it out as a
// pet (1 to 2), 3 calls it back (2 to 1) and 4 brings state 3 back to 1. An action that does not
// fit the present state is refused before anything is charged.
void HeroDragonServer::HeroAction(std::int64_t role, const std::string& body, const Send& send) {
    ProtoNetWorkMessage::c2gs_hero_action request;
    if (!request.ParseFromString(body))
        return;
    Role& r = Of(role);
    const std::int32_t heroId = request.hero_data_id();
    ProtoNetWorkMessage::gs2c_hero_action reply;
    reply.set_hero_data_id(heroId);
    reply.set_code(request.code());
    const auto held = r.heroes.find(heroId);
    const HeroDef* row = m_data.heroes->GetDataByID(heroId);
    // The action of a state is the state + 1.
    if (held == r.heroes.end() || !row || request.code() != held->second + 1) {
        reply.set_ret_code(kRefused);
        send(Id(GameCode::cmd_gs2c_hero_action), reply);
        return;
    }
    const std::int32_t code = request.code();
    // Stays 0 for action 3, so calling a hero back is free.
    std::int64_t price = 0;
    if (code == 1)
        price = row->m_cost;
    else if (code == 2 || code == 4)
        price = RevivePrice(r);
    const std::int64_t ingots = m_items.Money(role, ItemStore::kIngots);
    // Checked ahead of the charge so that the answer can tell a purchase from a revive.
    if (price > ingots) {
        reply.set_ret_code(code == 1 ? kNoIngotsToBuy : kNoIngots);
        send(Id(GameCode::cmd_gs2c_hero_action), reply);
        return;
    }
    // The purse's push goes with the price, so that the client's gold falls with the hero bought.
    if (price > 0)
        m_items.Charge(role, ItemStore::kIngots, price, kReasonHero, send);
    switch (code) {
        case 1:
        case 4:
            held->second = 1;
            break;
        case 2:
            held->second = 2;
            break;
        default:
            held->second = 1;
            break;
    }
    // Counted only after RevivePrice has read the old number, or this use would be charged at the
    // next step. Sending a hero out uses up a revive as well.
    if (code == 2 || code == 4)
        ++r.revivesUsed;
    reply.set_ret_code(kDone);
    send(Id(GameCode::cmd_gs2c_hero_action), reply);
    SendHeroes(r, 2, heroId, send);
    if (code == 2) {
        // An id of 0 is not stored, so action 3 will find a pet to remove only if one was really
        // added.
        if (const std::int64_t pet = m_world.AddPet(role, heroId, kHeroObjType))
            r.pets[heroId] = pet;
    } else if (code == 3) {
        if (const auto pet = r.pets.find(heroId); pet != r.pets.end()) {
            m_world.RemovePet(pet->second);
            r.pets.erase(pet);
        }
    }
}

// False means only that the id is not handled here; an unreadable body still gives true.
bool HeroDragonServer::Handle(std::int64_t role, int id, const std::string& body, const Send& send,
                              std::int64_t nowMs) {
    switch (static_cast<GameCode>(id)) {
        case GameCode::cmd_c2gs_dragon_ball_info:
            SendDragon(Of(role), send);
            return true;
        case GameCode::cmd_c2gs_dragon_ball_activate: {
            ProtoNetWorkMessage::c2gs_dragon_ball_activate request;
            if (!request.ParseFromString(body))
                return true;
            Dragon& d = Of(role).dragon;
            ProtoNetWorkMessage::gs2c_dragon_ball_activate reply;
            // Index 0 with all seven balls lit is the summoning. It must be tested first, because
            // the check below refuses any level of 7 or more.
            if (request.index() == 0 && d.level == kAllBalls) {
                // The summoned record first: the client plays its effect on the answer.
                d.level = kSummoned;
                // The skill table's key is the skill id * 1000 + its level, here 1001; without
                // that row the dragon is summoned with no skill.
                if (m_data.dragonSkills->GetDataByID(kFirstSkill * 1000 + 1))
                    d.skills.emplace_back(kFirstSkill, 1);
                SendDragon(Of(role), send);
                send(Id(GameCode::cmd_gs2c_dragon_ball_activate), reply);
                return true;
            }
            // The balls are lit in order: at level 3 only index 3 is accepted, and it leads to
            // level 4.
            if (d.level >= kAllBalls || request.index() != d.level) {
                reply.set_ret_code(1);
                send(Id(GameCode::cmd_gs2c_dragon_ball_activate), reply);
                return true;
            }
            ++d.level;
            d.time = static_cast<std::int32_t>(nowMs / 1000);
            send(Id(GameCode::cmd_gs2c_dragon_ball_activate), reply);
            SendDragon(Of(role), send);
            return true;
        }
        case GameCode::cmd_c2gs_dragon_ball_wish: {
            Dragon& d = Of(role).dragon;
            ProtoNetWorkMessage::gs2c_dragon_ball_wish reply;
            // Wishes open only after the summoning, as a level of 7 or less is refused, and each
            // needs a wish left in count.
            if (d.level <= kAllBalls || d.count <= 0) {
                reply.set_ret_code(1);
                send(Id(GameCode::cmd_gs2c_dragon_ball_wish), reply);
                return true;
            }
            const ConstDefineDef* priceRow = m_data.consts->GetDataByID(kWishPriceRow);
            // A missing row or a negative price makes the wish free, and the charge is then
            // skipped.
            const std::int64_t price = priceRow ? std::max(0, priceRow->m_value_int) : 0;
            if (price > 0 && !m_items.Charge(role, ItemStore::kIngots, price, kReasonWish, send)) {
                reply.set_ret_code(1);
                send(Id(GameCode::cmd_gs2c_dragon_ball_wish), reply);
                return true;
            }
            // Comes after the charge, so a failed payment uses up no wish.
            Wish(role, d);
            send(Id(GameCode::cmd_gs2c_dragon_ball_wish), reply);
            SendDragon(Of(role), send);
            return true;
        }
        case GameCode::cmd_c2gs_medal_level_up:
            MedalLevelUp(role, body, send);
            return true;
        case GameCode::cmd_c2gs_get_medal: {
            ProtoNetWorkMessage::c2gs_get_medal request;
            ProtoNetWorkMessage::gs2c_get_medal_result reply;
            const bool ok = request.ParseFromString(body) && request.id() > 0;
            reply.set_id(request.id());
            // Here 1 means success, unlike the dragon and medal replies, where 0 does.
            reply.set_retcode(ok ? 1 : 0);
            if (ok)
                Of(role).wornMedal = request.id();
            send(Id(GameCode::cmd_gs2c_get_medal_result), reply);
            return true;
        }
        case GameCode::cmd_c2gs_hero_info:
            SendHeroes(Of(role), 1, 0, send);
            return true;
        case GameCode::cmd_c2gs_hero_action:
            HeroAction(role, body, send);
            return true;
        default:
            return false;
    }
}

}  // namespace DevServer
