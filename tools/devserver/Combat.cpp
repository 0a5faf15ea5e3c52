/*
 * Runs the fights: players' requests come in through Handle, monsters' blows and timed work
 * through Tick, and both change the same Fighter records and World units. Enter has to come first
 * for a player, since the other methods look the fighter up by id. UseSkill checks a cast, then
 * turns to a heal, a blow on a player, a self buff or a blow on a monster. A monster that survives
 * a blow gets an entry in m_aggro, which later ticks turn into pursuit and blows. Timed work waits
 * in m_later, so Tick has to be called regularly, on the same clock as nowMs.
 */
#include "Combat.h"
#include "GameCodeId.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iostream>
#include <sstream>

#include "TableFile.h"
#include "WireRange.h"
#include "config/DefaultSkillDefManager.h"
#include "config/MonsterPropertyDefManager.h"
#include "config/SkillDefManager.h"
#include "config/TableHelper.h"
#include "config/tables/CharacterCombat.h"
#include "protocol/GameCode.h"
#include "protocol/block_12xxx.pb.h"
#include "protocol/block_14xxx.pb.h"
#include "protocol/block_15xxx.pb.h"
#include "protocol/block_321xx.pb.h"

namespace DevServer {

namespace {

using ProtoNetWorkMessage::GameCode;

// Measured on the ground plane, x and z; height plays no part in reach.
double Distance(Ground a, Ground b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

// The mage's fire ring (抗拒火环, both levels) throws back what stands around the caster, its
// target too: the ring's reach and how far it throws, in world units.
constexpr int kFireRingKey = 2003;
constexpr double kFireRingReach = 3.0, kFireRingThrow = 3.0;

// The warrior's and the mage's shields (护体神盾, 魔法盾) hold the role's shield bit while they last.
constexpr int kShieldState = 2048;
// A notice the client floats over the screen, and the text it reads from its language table.
constexpr int kFloatingTip = 1;
constexpr int kNoStrikeInSafeArea = 300001020;
bool IsShieldBuff(int buffId) {
    return buffId == 1001 || buffId == 2001;
}

// Rows are keyed by career and level together: career 2 at level 35 is row 2035. The result can be
// null, and the callers test for it.
const PlayerPropertyDef* PropertyRow(const CombatData& data, int career, int level) {
    return data.properties->GetDataByID(career * 1000 + level);
}

// The mean of a table's attack range.
int Mean(int bottom, int top) {
    // Whole numbers: 10 and 15 give 12.
    return (bottom + top) / 2;
}

void Log(const std::string& line) {
    std::cerr << "orrin-devserver: " << line << "\n";
}

}  // namespace

CombatData::CombatData()
    : skills(std::make_unique<SkillDefManager>()),
      defaults(std::make_unique<DefaultSkillDefManager>()),
      properties(std::make_unique<PlayerPropertyDefManager>()),
      levels(std::make_unique<PlayerExpDefManager>()),
      monsters(std::make_unique<MonsterPropertyDefManager>()),
      drops(std::make_unique<MonsterdropDefManager>()),
      buffs(std::make_unique<BuffDefManager>()) {}

// Defined here, where the table managers are complete types, as unique_ptr needs to delete them.
CombatData::~CombatData() = default;

bool CombatData::Load(const std::string& resources, std::string* error) {
    // The chain stops at the first table that fails, so the later ones are not read and loaded
    // stays false. Enter gives out default skills only when loaded is true.
    loaded = LoadTable(*skills, resources, error) && LoadTable(*defaults, resources, error) &&
             LoadTable(*properties, resources, error) && LoadTable(*levels, resources, error) &&
             LoadTable(*monsters, resources, error) && LoadTable(*drops, resources, error) &&
             LoadTable(*buffs, resources, error);
    return loaded;
}

Combat::Combat(const CombatData& data, World& world) : m_data(data), m_world(world) {}

// Mean attack times the skill's percent, plus its flat power, less the monster's defence. An
// attack of 100 to 140 with 150 percent, power 20 and defence 50 gives 120 * 150 / 100 + 20 - 50 =
// 150. A missing property or monster row counts as 0 on its side.
int Combat::Damage(const CombatData& data, int career, int level, const SkillDef& skill, int monsterId) {
    int attack = 0;
    int defence = 0;
    if (const PlayerPropertyDef* p = PropertyRow(data, career, level)) {
        // Career 2 strikes with magic attack, 3 with dow attack, and any other with physical.
        attack = career == 2   ? Mean(p->m_magic_attack_bottom, p->m_magic_attack_top)
                 : career == 3 ? Mean(p->m_dow_attack_bottom, p->m_dow_attack_top)
                               : Mean(p->m_phy_attack_bottom, p->m_phy_attack_top);
    }
    // Only career 1 is set against the physical defence; the others meet the magic one, career 3
    // included.
    if (const MonsterPropertyDef* m = data.monsters->GetDataByID(monsterId))
        defence = career == 1 ? m->m_phy_defence_bottom : m->m_magic_defence_bottom;
    // A percent of 0 in the table means the plain attack, not a skill without any.
    const std::int64_t percent = skill.m_powerPercent != 0 ? skill.m_powerPercent : 100;
    const std::int64_t damage = attack * percent / 100 + skill.m_power - defence;
    // A blow takes at least 1 HP however high the defence, so a monster can always be worn down.
    // The sum is made in 64 bits and brought into int range here.
    return static_cast<int>(std::clamp<std::int64_t>(damage, 1, 1'000'000'000));
}

const Combat::Fighter* Combat::FindFighter(std::int64_t id) const {
    const auto it = m_fighters.find(id);
    return it == m_fighters.end() ? nullptr : &it->second;
}

// Sets up the fighter and completes the property message about to be sent. Traffic goes both ways:
// HP, MP and their maxima are read from the message, so they must be in it already, while
// experience, level, pk values and skills are written into it from the fighter.
void Combat::Enter(std::int64_t playerId, int career, int level,
                   ProtoNetWorkMessage::gs2c_player_property& property, const Send& send) {
    Fighter& fighter = m_fighters[playerId];
    // Leave does not remove the fighter, so one that already has skills has been here before and
    // keeps them, along with its experience and proficiency.
    const bool returning = !fighter.skills.empty();
    fighter.id = playerId;
    fighter.career = career;
    // A returning fighter keeps the level its fights raised (kept across restarts too).
    fighter.level = returning ? std::max(fighter.level, level) : level;
    fighter.hp = property.hp();
    fighter.maxHp = property.hp_total();
    fighter.mp = property.mp();
    fighter.maxMp = property.mp_total();
    fighter.send = send;
    // The map key is the table's skillType, while the requests look a skill up by its id divided
    // by 10. The two have to agree, or a default skill could not be cast, levelled or put on the
    // bar.
    if (!returning && m_data.loaded)
        if (const DefaultSkillDefEx* defaults = m_data.defaults->GetExDataByID(career))
            for (const auto& entry : defaults->DefaultSkillExList)
                if (m_data.skills->GetDataByID(entry.skillID))
                    fighter.skills[entry.skillType] = entry.skillID;
    // Slots kept by c2gs_set_skill or Leave come before the default layout, even for a fighter
    // that is otherwise new.
    if (const auto kept = m_keptSlots.find(playerId); kept != m_keptSlots.end())
        fighter.slots = kept->second;
    else if (!returning) {
        // A new role finds its active skills on the bar in the table's order.
        std::size_t slot = 0;
        for (const auto& [key, id] : fighter.skills) {
            const SkillDef* row = m_data.skills->GetDataByID(id);
            // Passive skills get no slot, and once the bar is full the remaining active ones are
            // learned but stay off it.
            if (row && row->m_passitive == 0 && slot < fighter.slots.size())
                fighter.slots[slot++] = id;
        }
    }
    property.set_exp(fighter.exp);
    property.set_level(fighter.level);
    property.set_pk_state(fighter.pkState);
    property.set_pk(fighter.pkValue);
    for (const auto& [key, id] : fighter.skills) {
        auto* info = property.add_skills();
        info->set_skill_id(id);
        // -1 stays for a skill that is on no slot; otherwise the place is the slot's index from 0.
        info->set_place(-1);
        for (std::size_t i = 0; i < fighter.slots.size(); ++i)
            if (fighter.slots[i] == id)
                info->set_place(static_cast<int>(i));
    }
}

// The Fighter record stays, so a later Enter finds level, skills and proficiency again. What ends
// is the pursuit: monsters aimed at this player lose their entry, without being walked home.
void Combat::Leave(std::int64_t playerId) {
    const auto it = m_fighters.find(playerId);
    if (it == m_fighters.end())
        return;
    m_keptSlots[playerId] = it->second.slots;
    // erase returns the following iterator, so both branches move on by one entry.
    for (auto a = m_aggro.begin(); a != m_aggro.end();)
        a = a->second.target == playerId ? m_aggro.erase(a) : std::next(a);
}

// Changes just the shield bit and keeps the rest of the unit's state. Does nothing when the player
// has no unit in the world.
void Combat::ShowShield(std::int64_t playerId, bool on) {
    if (const World::Unit* unit = m_world.PlayerUnit(playerId))
        m_world.SetPlayerState(playerId,
                               on ? unit->charstate | kShieldState : unit->charstate & ~kShieldState);
}

// Refuses a negative value or an unknown player; otherwise the client is told at once, as property
// type 10.
bool Combat::SetPkValue(std::int64_t id, int value) {
    const auto it = m_fighters.find(id);
    if (it == m_fighters.end() || value < 0)
        return false;
    it->second.pkValue = value;
    Single(it->second, 10, value);
    return true;
}

// Tells the fighter's own client one changed property. The types used here are 2 level, 5
// experience, 6 HP, 7 MP, 9 state flag, 10 pk value, 15 pk state, 16 maximum HP and 17 maximum MP.
// Without a send the message is dropped, so callers change the fighter first and need no test of
// their own.
void Combat::Single(Fighter& fighter, int type, std::int64_t value) {
    ProtoNetWorkMessage::gs2c_player_single_property single;
    single.set_type(type);
    single.set_value(value);
    if (fighter.send)
        fighter.send(Id(GameCode::cmd_gs2c_player_single_property), single);
}

// True means the id belongs to combat, even when the request was refused or ignored; false leaves
// it to another handler. The outcome itself reaches the client through the messages sent.
bool Combat::Handle(std::int64_t playerId, int id, const std::string& body, std::int64_t nowMs,
                    const Send& send, bool keepSend) {
    const auto it = m_fighters.find(playerId);
    // This first switch only sorts the ids, so that a request of another kind leaves before the
    // player is looked up and its send is exchanged. A new request needs its case here as well as
    // in the second switch.
    switch (static_cast<GameCode>(id)) {
        case GameCode::cmd_c2gs_use_skill:
        case GameCode::cmd_c2gs_open_skill:
        case GameCode::cmd_c2gs_level_up_skill:
        case GameCode::cmd_c2gs_add_skill_proficiency:
        case GameCode::cmd_c2gs_set_skill:
        case GameCode::cmd_c2gs_change_pk_state:
            break;
        default:
            return false;
    }
    if (it == m_fighters.end()) {
        Log("combat request " + std::to_string(id) + " from a player not in the world: ignored");
        return true;
    }
    Fighter& fighter = it->second;
    // The connection a request comes on is where the player hears its fights; a passing send is
    // used for this answer only.
    Send kept = std::move(fighter.send);
    fighter.send = send;
    // The destructor puts the earlier send back on every way out, an exception included. It holds
    // references, so kept has to be declared before it and live longer.
    struct Restore {
        Fighter& f;
        Send& previous;
        bool keep;
        ~Restore() {
            if (!keep)
                f.send = std::move(previous);
        }
    } restore{fighter, kept, keepSend};
    switch (static_cast<GameCode>(id)) {
        case GameCode::cmd_c2gs_use_skill:
            UseSkill(playerId, fighter, body, nowMs);
            break;
        case GameCode::cmd_c2gs_open_skill: {
            ProtoNetWorkMessage::gs2c_open_skill reply;
            // proficiency[key] gives 0 for a skill that was never trained.
            for (const auto& [key, row] : fighter.skills) {
                auto* info = reply.add_skill_info();
                info->set_skill_id(row);
                info->set_proficiency(fighter.proficiency[key]);
            }
            send(Id(GameCode::cmd_gs2c_open_skill), reply);
            break;
        }
        case GameCode::cmd_c2gs_level_up_skill: {
            ProtoNetWorkMessage::c2gs_level_up_skill request;
            request.ParseFromString(body);
            // A skill id is its key times 10 plus the step: 20031 and 20032 share the key 2003.
            // Skills, proficiency and cooldowns are all held under that key.
            const int key = request.skill_id() / 10;
            ProtoNetWorkMessage::gs2c_level_up_skill reply;
            reply.set_old_skill_id(request.skill_id());
            reply.set_new_skill_id(request.skill_id());
            const SkillDef* row = m_data.skills->GetDataByID(request.skill_id());
            const auto learned = fighter.skills.find(key);
            if (row && learned == fighter.skills.end()) {
                // Learning: the first row of a skill, at its study level.
                if (fighter.level >= row->m_study_level) {
                    fighter.skills[key] = row->m_id;
                    reply.set_ret_code(1);
                }
            } else if (row && learned->second == row->m_id) {
                const SkillDef* next = m_data.skills->GetDataByID(row->m_id + 1);
                int& proficiency = fighter.proficiency[key];
                // The next step is the id plus 1, so it must still have the same key: after 20039
                // comes 20040, which belongs to 2004. The fighter also needs the next row's level
                // limit and the present row's proficiency.
                if (next && next->m_id / 10 == key && row->m_level < row->m_max_lv &&
                    fighter.level >= next->m_limit_level && proficiency >= row->m_proficiency) {
                    // Only the cost is taken and the rest counts towards the next step: 130 with a
                    // cost of 100 leaves 30.
                    proficiency -= row->m_proficiency;
                    learned->second = next->m_id;
                    // The bar holds full ids, so slots with the old step have to follow. row still
                    // points at the old table row, which is why its id can be compared after
                    // learned has changed.
                    for (int& slot : fighter.slots)
                        if (slot == row->m_id)
                            slot = next->m_id;
                    reply.set_new_skill_id(next->m_id);
                    reply.set_ret_code(1);
                }
            }
            // After a refusal the answer carries the step the fighter really holds, so a client
            // that was out of step can correct itself.
            if (reply.ret_code() != 1)
                reply.set_new_skill_id(learned == fighter.skills.end() ? request.skill_id()
                                                                       : learned->second);
            send(Id(GameCode::cmd_gs2c_level_up_skill), reply);
            break;
        }
        case GameCode::cmd_c2gs_add_skill_proficiency: {
            ProtoNetWorkMessage::c2gs_add_skill_proficiency request;
            request.ParseFromString(body);
            const int key = request.skill_id() / 10;
            ProtoNetWorkMessage::gs2c_add_skill_proficiency reply;
            reply.set_skill_id(request.skill_id());
            const auto learned = fighter.skills.find(key);
            const SkillDef* row = m_data.skills->GetDataByID(request.skill_id());
            // The bag is not kept here: a skill with books takes the books it is given.
            if (learned != fighter.skills.end() && row && !std::string_view(row->m_skillBook).empty() &&
                request.num() > 0 && request.num() <= 999) {
                // Each book is worth 10 points: 3 books add 30. The limit of 999 on the number
                // keeps the product small.
                fighter.proficiency[key] = AddSaturating(fighter.proficiency[key], 10 * request.num());
                reply.set_ret_code(1);
            } else {
                reply.set_ret_code(2);
            }
            // Sent after a refusal too, with the figure unchanged.
            reply.set_proficiency(fighter.proficiency[key]);
            send(Id(GameCode::cmd_gs2c_add_skill_proficiency), reply);
            break;
        }
        case GameCode::cmd_c2gs_set_skill: {
            ProtoNetWorkMessage::c2gs_set_skill request;
            request.ParseFromString(body);
            const int position = request.position();
            const auto learned = fighter.skills.find(request.skill_id() / 10);
            // The id has to be the exact step held, not just the same skill. Position -1 takes the
            // skill off the bar, and 0 up to the last slot puts it there.
            if (learned == fighter.skills.end() || learned->second != request.skill_id() || position < -1 ||
                position >= static_cast<int>(fighter.slots.size())) {
                Log("c2gs_set_skill " + std::to_string(request.skill_id()) + " at " +
                    std::to_string(position) + ": refused");
                break;
            }
            // Cleared before it is placed, so a skill sits in one slot at most and moving it
            // leaves no copy behind. Whatever was in the new slot is overwritten.
            for (int& slot : fighter.slots)
                if (slot == request.skill_id())
                    slot = 0;
            if (position >= 0)
                fighter.slots[static_cast<std::size_t>(position)] = request.skill_id();
            // Kept at once as well as on Leave, because Enter takes these slots before any others.
            m_keptSlots[playerId] = fighter.slots;
            break;
        }
        case GameCode::cmd_c2gs_change_pk_state: {
            ProtoNetWorkMessage::c2gs_change_pk_state request;
            request.ParseFromString(body);
            if (request.pk_state() < 0 || request.pk_state() > 6) {
                Log("c2gs_change_pk_state " + std::to_string(request.pk_state()) + ": refused");
                break;
            }
            fighter.pkState = request.pk_state();
            Single(fighter, 15, fighter.pkState);
            break;
        }
        default:
            break;
    }
    return true;
}

// Gives the item's points to the first learned skill, in the map's order, that takes this item and
// still lacks proficiency. With apply false the same checks run and nothing changes, so a caller
// can ask first and use up the item after a yes.
bool Combat::TrainWithPill(std::int64_t playerId, int itemId, int amount, bool apply) {
    const auto it = m_fighters.find(playerId);
    if (it == m_fighters.end())
        return false;
    Fighter& fighter = it->second;
    for (const auto& [key, skillId] : fighter.skills) {
        const SkillDef* row = m_data.skills->GetDataByID(skillId);
        // A row that asks for no proficiency, or already has enough, is passed over, so an item is
        // not spent on it.
        if (!row || row->m_proficiency <= 0 || fighter.proficiency[key] >= row->m_proficiency)
            continue;
        const auto books = TableHelper::NormalDecodeToInt(std::string_view(row->m_skillBook), ';');
        if (std::find(books.begin(), books.end(), itemId) == books.end())
            continue;
        if (!apply)
            return true;
        // The whole amount is added, even past the need: 90 of 100 plus 20 gives 110. Levelling up
        // subtracts the cost only, so the surplus is kept.
        fighter.proficiency[key] = AddSaturating(fighter.proficiency[key], amount);
        ProtoNetWorkMessage::gs2c_add_skill_proficiency told;
        told.set_ret_code(1);
        told.set_skill_id(skillId);
        told.set_proficiency(fighter.proficiency[key]);
        if (fighter.send)
            fighter.send(Id(GameCode::cmd_gs2c_add_skill_proficiency), told);
        return true;
    }
    return false;
}

// Adds the amount to each trainable skill, not shared out between them, and returns how many
// gained. An unknown player or an amount of 0 or less gives 0.
int Combat::TrainOnHook(std::int64_t playerId, std::int64_t amount) {
    const auto it = m_fighters.find(playerId);
    if (it == m_fighters.end() || amount <= 0)
        return 0;
    // The basic attacks earn nothing on hook, as the on-hook page leaves them out.
    static constexpr int kUntrained[] = {100101, 120001, 110000, 120000, 130000};
    Fighter& fighter = it->second;
    ProtoNetWorkMessage::gs2c_open_skill told;
    for (const auto& [key, skillId] : fighter.skills) {
        // Passive skills and those at their highest level are left out along with the basic
        // attacks.
        const SkillDef* row = m_data.skills->GetDataByID(skillId);
        if (!row || row->m_passitive == 1 || row->m_level == row->m_max_lv ||
            std::find(std::begin(kUntrained), std::end(kUntrained), row->m_id) != std::end(kUntrained))
            continue;
        // The gain stops at the row's need, unlike that of a pill: with 90 of 100 and an amount of
        // 25, 10 points are added. The difference is taken in 64 bits to match amount.
        const std::int64_t needed = static_cast<std::int64_t>(row->m_proficiency) - fighter.proficiency[key];
        if (needed <= 0)
            continue;
        fighter.proficiency[key] = AddSaturating(fighter.proficiency[key], std::min(amount, needed));
        auto* info = told.add_skill_info();
        info->set_skill_id(skillId);
        info->set_proficiency(fighter.proficiency[key]);
    }
    // One message carries all the skills that gained; when none did, the client hears nothing.
    if (told.skill_info_size() > 0 && fighter.send)
        fighter.send(Id(GameCode::cmd_gs2c_open_skill), told);
    return told.skill_info_size();
}

// Starts a timed buff from an item and plans its removal. False means nothing was started: no such
// player, no such buff, or a buff without a duration.
bool Combat::AttachItemBuff(std::int64_t playerId, int buffId, std::int64_t nowMs) {
    const auto it = m_fighters.find(playerId);
    const BuffDef* buff = m_data.buffs->GetDataByID(buffId);
    if (it == m_fighters.end() || !buff || buff->m_duration <= 0)
        return false;
    const std::int64_t endMs = nowMs + buff->m_duration;
    // A second use overwrites the end, it does not add to it. With 60000 ms used at 0 and again at
    // 30000, the end goes from 60000 to 90000; the first removal, due at 60000, sees another end
    // and leaves the buff alone.
    it->second.itemBuffs[buffId] = endMs;
    ProtoNetWorkMessage::gs2c_buffer_attach attach;
    attach.set_buff_id(buffId);
    attach.set_duration(buff->m_duration);
    attach.set_total_time(buff->m_duration);
    if (it->second.send)
        it->second.send(Id(GameCode::cmd_gs2c_buffer_attach), attach);
    // The closure carries ids and the end time, not a reference to the fighter, and looks the
    // fighter up again when it runs.
    m_later.push_back({endMs, [this, playerId, buffId, endMs] {
                           const auto f = m_fighters.find(playerId);
                           // A later use moved the end on: that one takes it off.
                           if (f == m_fighters.end() || f->second.itemBuffs[buffId] != endMs)
                               return;
                           f->second.itemBuffs.erase(buffId);
                           ProtoNetWorkMessage::gs2c_buffer_remove remove;
                           remove.set_buff_id(buffId);
                           if (f->second.send)
                               f->second.send(Id(GameCode::cmd_gs2c_buffer_remove), remove);
                       }});
    return true;
}

// The strongest running experience buff counts and they do not add up: 50 and 100 give 100.
// Returns 0 for an unknown player or when none is running.
int Combat::ExpBuffPercent(std::int64_t playerId, std::int64_t nowMs) const {
    constexpr int kExpBuffType = 30;
    const auto it = m_fighters.find(playerId);
    if (it == m_fighters.end())
        return 0;
    int percent = 0;
    for (const auto& [buffId, endMs] : it->second.itemBuffs) {
        const BuffDef* buff = m_data.buffs->GetDataByID(buffId);
        // A buff can be past its end and still listed until a tick removes it, so the time is
        // tested here too.
        if (!buff || endMs <= nowMs)
            continue;
        const std::vector<std::int32_t> types = TableHelper::GetIntArray(buff->m_type.view(), "");
        if (std::find(types.begin(), types.end(), kExpBuffType) == types.end())
            continue;
        // The table holds the percent as text; a fraction is cut off by the cast.
        percent =
            std::max(percent, static_cast<int>(std::atof(std::string(buff->m_powerPercent.view()).c_str())));
    }
    return percent;
}

// Checks a cast from the cheapest test to the position tests, and costs the player nothing until
// BeginCast. Heals and blows on players leave for their own methods before that, and each of those
// makes its remaining checks and then calls BeginCast itself. A new check belongs before that
// call, or a refused cast would still take MP and start the cooldown.
void Combat::UseSkill(std::int64_t playerId, Fighter& fighter, const std::string& body, std::int64_t nowMs) {
    ProtoNetWorkMessage::c2gs_use_skill request;
    request.ParseFromString(body);
    const int key = request.skill_id() / 10;
    const auto learned = fighter.skills.find(key);
    const SkillDef* row = m_data.skills->GetDataByID(request.skill_id());
    // A refusal is only logged. It returns nothing, which lets the checks below leave with "return
    // refuse(...)".
    auto refuse = [&](const std::string& why) {
        Log("c2gs_use_skill " + std::to_string(request.skill_id()) + " on " +
            std::to_string(request.targetid()) + " by " + std::to_string(playerId) + ": " + why);
    };
    // The id must be the step the fighter holds, so a client cannot cast a step it has not
    // reached.
    if (!row || learned == fighter.skills.end() || learned->second != row->m_id)
        return refuse("not a skill of the player");
    if (fighter.mp < row->m_mp)
        return refuse("not enough MP");
    // The cooldown is held by key, so raising the skill to its next step does not clear it.
    if (const auto ready = fighter.readyMs.find(key); ready != fighter.readyMs.end() && nowMs < ready->second)
        return refuse("cooling down");
    const World::Unit* self = m_world.PlayerUnit(playerId);
    if (!self)
        return refuse("the player is not in the world");
    if (row->m_targetType == 4)
        return HealPlayer(playerId, fighter, *row, request, nowMs);
    World::Unit* monster = nullptr;
    const bool selfBuff = row->m_type == 2;
    // A monster's id is tried first; the target counts as a player only when no monster has that
    // id and a fighter does. StrikePlayer relies on that fighter being there.
    if (!selfBuff && !m_world.MonsterUnit(request.targetid()) && m_fighters.count(request.targetid())) {
        StrikePlayer(playerId, fighter, *row, request, nowMs);
        return;
    }
    if (!selfBuff) {
        monster = m_world.MonsterUnit(request.targetid());
        // Bit 128 of a unit's state is read as dead throughout this code, together with the HP.
        if (!monster || (monster->charstate & 128) || monster->hp <= 0) {
            // Told, or the client goes on casting at the body (or at nothing) and is never answered.
            m_world.TellTargetFallen(playerId, request.targetid());
            return refuse("no living target");
        }
        // The maps are compared first, since positions on two maps say nothing about distance.
        // kReachSlack is added to the row's reach.
        if (m_world.MonsterMap(monster->id) != m_world.PlayerMap(playerId) ||
            Distance(self->pos, monster->pos) > row->m_distance + kReachSlack)
            return refuse("out of reach");
    }
    // From here on the cast has happened: MP and cooldown are spent, and no check follows that
    // could refuse it.
    BeginCast(playerId, fighter, *row, request.targetid(), request.time(), nowMs);

    if (selfBuff) {
        const BuffDef* buff = m_data.buffs->GetDataByID(row->m_autoJudge);
        // A buff without a table row or duration lasts 5000 ms.
        const int length = buff && buff->m_duration > 0 ? buff->m_duration : 5000;
        ProtoNetWorkMessage::gs2c_buffer_attach attach;
        attach.set_buff_id(row->m_autoJudge);
        attach.set_duration(length);
        attach.set_total_time(length);
        if (fighter.send)
            fighter.send(Id(GameCode::cmd_gs2c_buffer_attach), attach);
        const int buffId = row->m_autoJudge;
        if (IsShieldBuff(buffId)) {
            // The shield bit is held twice: in the fighter's flag, told to its own client, and in
            // the world unit's state through ShowShield. Both have to be set and cleared together.
            fighter.stateFlag |= kShieldState;
            Single(fighter, 9, fighter.stateFlag);
            ShowShield(playerId, true);
        }
        m_later.push_back({nowMs + length, [this, playerId, buffId] {
                               const auto it = m_fighters.find(playerId);
                               if (it == m_fighters.end() || !it->second.send)
                                   return;
                               ProtoNetWorkMessage::gs2c_buffer_remove remove;
                               remove.set_buff_id(buffId);
                               it->second.send(Id(GameCode::cmd_gs2c_buffer_remove), remove);
                               if (IsShieldBuff(buffId) && (it->second.stateFlag & kShieldState)) {
                                   it->second.stateFlag &= ~kShieldState;
                                   Single(it->second, 9, it->second.stateFlag);
                                   ShowShield(playerId, false);
                               }
                           }});
        return;
    }

    const int damage = Damage(m_data, fighter.career, fighter.level, *row, monster->dataId);
    // Stopped at 0, which the tests for death below compare against.
    monster->hp = std::max(0, monster->hp - damage);
    // The hook gets the full blow, not the HP lost: 50 on a monster with 30 HP left reports 50.
    if (m_onDamage)
        m_onDamage(playerId, damage);
    ProtoNetWorkMessage::gs2c_skill_effect effect;
    effect.set_casterid(playerId);
    effect.set_time(request.time());
    effect.set_skillid(row->m_id);
    auto* entry = effect.add_effectlist();
    entry->set_targetid(monster->id);
    auto add = [entry](int type, int data) {
        auto* e = entry->add_effects();
        e->set_effect_type(type);
        e->set_data(data);
    };
    add(2, damage);
    add(3, 0);
    // Type 5 is added only when the blow takes the last HP.
    if (monster->hp == 0)
        add(5, 0);
    m_world.ToViewers(playerId, Id(GameCode::cmd_gs2c_skill_effect), effect);

    // Viewers get the HP that is left, not the difference.
    ProtoNetWorkMessage::gs2c_player_single_property_sync hp;
    hp.set_player_id(monster->id);
    hp.set_type(6);
    hp.set_value(monster->hp);
    m_world.ToViewers(monster->id, Id(GameCode::cmd_gs2c_player_single_property_sync), hp);

    if (monster->hp == 0) {
        // Nothing may follow a kill: Kill has just erased the monster's owner and aggro entries,
        // and the code below would create them again for a dead monster.
        Kill(playerId, fighter, *monster, nowMs);
        return;
    }
    if (key == kFireRingKey) {
        ProtoNetWorkMessage::gs2c_skill_push_role_list push;
        push.set_castid(playerId);
        push.set_skill_id(row->m_id);
        for (const auto& [id, at] :
             m_world.PushMonsters(playerId, self->pos, kFireRingReach, kFireRingThrow, monster->id)) {
            auto* role = push.add_affect_roles();
            role->set_id(id);
            // Type 2 goes with a pushed monster; StrikePlayer sends 1 for a pushed player.
            role->set_type(2);
            role->set_target_x(ToWire(at.x));
            // The wire's y is the ground's z.
            role->set_target_y(ToWire(at.z));
        }
        if (push.affect_roles_size() > 0)
            m_world.ToViewers(playerId, Id(GameCode::cmd_gs2c_skill_push_role_list), push);
    }
    Own(*monster, playerId, nowMs);
    // A new entry has target 0, which means nobody. The first striker becomes the target and later
    // ones do not draw the monster away; it may strike back from 500 ms after this blow.
    Aggro& aggro = m_aggro[monster->id];
    if (aggro.target == 0) {
        aggro.target = playerId;
        aggro.nextStrikeMs = nowMs + 500;
    }
}

// Ends a monster's life: clears its combat entries, marks it dead, calls the kill hook and plans
// its vanishing and respawn. With spoils false that is all; otherwise experience and drops follow.
// The caller reports the blow itself, since no damage is sent from here.
void Combat::Kill(std::int64_t playerId, Fighter& fighter, World::Unit& monster, std::int64_t nowMs,
                  bool spoils) {
    // Copied up front, as the work planned below runs long after this reference and has to carry
    // the id alone.
    const std::int64_t monsterId = monster.id;
    const int dataId = monster.dataId;
    const Ground at = monster.pos;
    m_aggro.erase(monsterId);
    m_owners.erase(monsterId);
    m_world.SetMonsterDead(monsterId, true);
    const MonsterPropertyDef* def = m_data.monsters->GetDataByID(dataId);
    if (m_onKill)
        m_onKill(playerId, dataId, fighter.send);
    if (!spoils) {
        m_later.push_back({nowMs + kVanishMs, [this, monsterId] { m_world.Vanish(monsterId); }});
        // Respawn gets m_nowMs, read when the work runs, so it is the time of that tick and not of
        // the kill.
        m_later.push_back({nowMs + kRespawnMs, [this, monsterId] { m_world.Respawn(monsterId, m_nowMs); }});
        return;
    }
    if (def && def->m_exp > 0) {
        // A buff of 50 percent turns 200 into 200 * 150 / 100 = 300. The hook after it is given
        // the table's 200, without the buff.
        AddExp(fighter, std::int64_t{def->m_exp} * (100 + ExpBuffPercent(playerId, nowMs)) / 100);
        if (m_onKillExp)
            m_onKillExp(playerId, def->m_exp, fighter.send);
    }
    m_later.push_back({nowMs + kVanishMs, [this, monsterId] { m_world.Vanish(monsterId); }});
    m_later.push_back({nowMs + kRespawnMs, [this, monsterId] { m_world.Respawn(monsterId, m_nowMs); }});
    const MonsterdropDef* drop = def ? m_data.drops->GetDataByID(def->m_drop_rule) : nullptr;
    if (!drop)
        return;
    // Every entry of the rule's fixed list drops, side by side: no chance involved.
    int n = 0;
    const std::string list = drop->m_item;
    // Entries are "item,count" parted by semicolons. For "101,2;102" the first pass reads 0 to 5
    // and gives two of 101; the second starts at 6, finds no semicolon, ends at the size 9 and
    // gives one of 102. start is then 10 and the loop ends.
    for (std::size_t start = 0; start <= list.size();) {
        const std::size_t end = std::min(list.find(';', start), list.size());
        const std::vector<std::int32_t> parts =
            TableHelper::GetIntArray(std::string_view(list).substr(start, end - start), ",");
        start = end + 1;
        // An empty entry or an item id of 0 or less is skipped, and n does not advance, so no gap
        // is left in the row of drops.
        if (parts.empty() || parts[0] <= 0)
            continue;
        Drop item;
        item.id = m_world.NewDropId();
        item.itemId = parts[0];
        // A missing count, or one below 1, is taken as 1.
        item.count = parts.size() > 1 ? std::max(1, parts[1]) : 1;
        item.owner = playerId;
        item.mapId = m_world.PlayerMap(playerId);
        // The drops lie along x from the body: 0, 0.6, 1.2 and so on.
        item.at = {at.x + 0.6 * n++, at.z};
        m_drops.push_back(item);
        ProtoNetWorkMessage::gs2c_look_info_item look;
        look.set_id(item.id);
        look.set_item_data_id(item.itemId);
        look.add_owner_id(playerId);
        look.set_x(ToWire(item.at.x));
        look.set_y(ToWire(item.at.z));
        look.set_number(item.count);
        m_world.ToViewers(playerId, Id(GameCode::cmd_gs2c_look_info_item), look);
    }
}

// Null when the drop is gone. The pointer leads into m_drops, so it should not be held across a
// RemoveDrop or a further kill.
const Combat::Drop* Combat::FindDrop(std::int64_t id) const {
    for (const Drop& drop : m_drops)
        if (drop.id == id)
            return &drop;
    return nullptr;
}

// Called for a blow that leaves the monster alive. It gives the monster to the striker if nobody
// holds it, renews the hold if the striker already does, and changes nothing while another
// player's hold lasts.
void Combat::Own(const World::Unit& monster, std::int64_t playerId, std::int64_t nowMs) {
    // The client shows an owner for 15 s after its stamp: the owner is told again well before, and
    // one that has stopped striking for as long lets the boss go to the next striker.
    constexpr std::int64_t kHoldMs = 15'000, kRetellMs = 5'000;
    const MonsterPropertyDef* def = m_data.monsters->GetDataByID(monster.dataId);
    const World::Unit* self = m_world.PlayerUnit(playerId);
    // Plain monsters have no owner; a carriage's is its escort's, told by its look.
    if (!def || def->m_monster_type == 1 || def->m_monster_type == 17 || !self)
        return;
    // A first blow creates the entry with player 0, which counts as lapsed below, so that striker
    // claims the monster.
    Owner& owner = m_owners[monster.id];
    const auto held = m_fighters.find(owner.player);
    // The hold also ends when its owner is dead, is no fighter or is on another map. By time
    // alone, a blow at 0 still holds at 15000 and has lapsed at 15001.
    const bool lapsed = owner.player == 0 || nowMs - owner.struckMs > kHoldMs || held == m_fighters.end() ||
                        held->second.hp <= 0 ||
                        m_world.PlayerMap(owner.player) != m_world.MonsterMap(monster.id);
    if (owner.player != playerId && !lapsed)
        return;
    // Read before the owner is overwritten, as the two would be equal afterwards.
    const bool claimed = owner.player != playerId;
    owner.player = playerId;
    // Renewed with each of the owner's blows, told or not, so steady fighting keeps the hold
    // between messages.
    owner.struckMs = nowMs;
    // A new owner is told at once; the same one again only after kRetellMs.
    if (!claimed && nowMs - owner.toldMs < kRetellMs)
        return;
    owner.toldMs = nowMs;
    ProtoNetWorkMessage::gs2c_update_monster_owner told;
    told.set_id(monster.id);
    told.set_owner_name(self->look.name);
    // The stamp is in seconds, from the clock hook when one is set and otherwise from nowMs.
    told.set_last_owner_time(static_cast<std::int32_t>(m_clockSeconds ? m_clockSeconds() : nowMs / 1000));
    m_world.ToViewers(monster.id, Id(GameCode::cmd_gs2c_update_monster_owner), told);
}

void Combat::RemoveDrop(std::int64_t id) {
    std::erase_if(m_drops, [id](const Drop& drop) { return drop.id == id; });
}

// exp is the progress within the level, not a lifetime total, so each step up subtracts its cost.
// If levels 5 and 6 cost 100 and 200, a level 5 fighter with 80 that gains 250 has 330, pays both
// and stands at level 7 with 30, given that 7 costs more.
void Combat::AddExp(Fighter& fighter, std::int64_t exp) {
    fighter.exp += exp;
    const int before = fighter.level;
    while (const PlayerExpDef* row = m_data.levels->GetDataByID(fighter.level)) {
        const std::vector<std::int32_t> need = TableHelper::GetIntArray(row->m_exp, ";");
        // The cost is the first number of the row. At the last level of the table there is no row
        // to rise to, so the level stays and experience goes on piling up.
        if (need.empty() || need[0] <= 0 || fighter.exp < need[0] ||
            !m_data.levels->GetDataByID(fighter.level + 1))
            break;
        fighter.exp -= need[0];
        ++fighter.level;
    }
    // The new level goes first: the bar reads a smaller figure after it as the new level's start,
    // before it as experience lost.
    if (fighter.level != before)
        Single(fighter, 2, fighter.level);
    Single(fighter, 5, fighter.exp);
    if (fighter.level != before)
        TakeLevelMaxima(fighter, true);
    // Called last, when level, experience, HP and MP are all settled, and once even if several
    // levels were gained.
    if (fighter.level != before && m_onLevel)
        m_onLevel(fighter.id, fighter.level, fighter.send);
}

// Takes the maxima from the row of the fighter's present level, so the level has to be changed
// first. A rise refills HP and MP; a loss passes refill as false and merely cuts them down to the
// new maxima. Without a row nothing changes.
void Combat::TakeLevelMaxima(Fighter& fighter, bool refill) {
    const PlayerPropertyDef* row = PropertyRow(m_data, fighter.career, fighter.level);
    if (!row)
        return;
    // At least 1, so a living fighter is not brought to 0 HP by the limit below.
    fighter.maxHp = std::max(1, row->m_hp);
    fighter.maxMp = std::max(0, row->m_mp);
    // The dead stay dead until they revive.
    if (refill && fighter.hp > 0) {
        fighter.hp = fighter.maxHp;
        fighter.mp = fighter.maxMp;
    }
    // Matters when the maxima fall: 900 HP under a new maximum of 800 becomes 800.
    fighter.hp = std::min(fighter.hp, fighter.maxHp);
    fighter.mp = std::min(fighter.mp, fighter.maxMp);
    // The maxima first: the HUD reads each figure against the maximum it holds.
    Single(fighter, 16, fighter.maxHp);
    Single(fighter, 17, fighter.maxMp);
    Single(fighter, 6, fighter.hp);
    Single(fighter, 7, fighter.mp);
}

// Pays experience, going down one level at most when mayDropLevel allows it. With apply false it
// answers whether the payment would succeed and changes nothing. A negative sum is refused, as it
// would add experience.
bool Combat::SpendExp(std::int64_t playerId, std::int64_t exp, bool apply, bool mayDropLevel) {
    const auto it = m_fighters.find(playerId);
    if (it == m_fighters.end() || exp < 0)
        return false;
    Fighter& fighter = it->second;
    if (fighter.exp >= exp) {
        if (!apply)
            return true;
        fighter.exp -= exp;
        Single(fighter, 5, fighter.exp);
        return true;
    }
    if (!mayDropLevel)
        return false;
    // The row below holds what the step to the present level cost, which is what going back gives.
    // Without such a row the payment is refused.
    const PlayerExpDef* below = m_data.levels->GetDataByID(fighter.level - 1);
    const std::vector<std::int32_t> need =
        below ? TableHelper::GetIntArray(below->m_exp, ";") : std::vector<std::int32_t>{};
    if (need.empty() || need[0] <= 0 || fighter.exp + need[0] < exp)
        return false;
    if (!apply)
        return true;
    --fighter.level;
    // AddExp in reverse: with 50 held, 200 from the level below and 120 to pay, the fighter ends
    // one level down with 130. The test above keeps the result from going below 0.
    fighter.exp += need[0] - exp;
    Single(fighter, 2, fighter.level);
    Single(fighter, 5, fighter.exp);
    TakeLevelMaxima(fighter, false);
    if (m_onLevel)
        m_onLevel(fighter.id, fighter.level, fighter.send);
    return true;
}

// The shared start of a cast: takes the MP, starts the cooldown and shows the cast to the viewers.
// It checks nothing, so callers must have made sure of the MP and the target. The effect message
// comes after this one.
void Combat::BeginCast(std::int64_t playerId, Fighter& fighter, const SkillDef& row, std::int64_t targetId,
                       std::int64_t time, std::int64_t nowMs) {
    fighter.mp -= row.m_mp;
    Single(fighter, 7, fighter.mp);
    // A cooldown of 0 in the table becomes 1000 ms, so no skill can be repeated without a pause.
    fighter.readyMs[row.m_id / 10] = nowMs + (row.m_cd != 0 ? row.m_cd : 1000);
    ProtoNetWorkMessage::gs2c_use_skill cast;
    cast.set_casterid(playerId);
    cast.set_skillid(row.m_id);
    cast.set_targetid(targetId);
    cast.set_time(time);
    m_world.ToViewers(playerId, Id(GameCode::cmd_gs2c_use_skill), cast);
}

// Reached from UseSkill after the skill, MP and cooldown checks; the target checks are made here.
// On a cast on oneself fighter and target are the same record.
void Combat::HealPlayer(std::int64_t playerId, Fighter& fighter, const SkillDef& row,
                        const ProtoNetWorkMessage::c2gs_use_skill& request, std::int64_t nowMs) {
    // No target is the caster, as the client casts it with no team mate chosen.
    const std::int64_t targetId = request.targetid() != 0 ? request.targetid() : playerId;
    auto refuse = [&](const std::string& why) {
        Log("c2gs_use_skill " + std::to_string(row.m_id) + " on " + std::to_string(targetId) + " by " +
            std::to_string(playerId) + ": " + why);
    };
    const auto found = m_fighters.find(targetId);
    const World::Unit* self = m_world.PlayerUnit(playerId);
    const World::Unit* other = m_world.PlayerUnit(targetId);
    // The caster must be alive as well as the target, so this skill does not bring back the dead.
    if (found == m_fighters.end() || !self || !other || found->second.hp <= 0 || fighter.hp <= 0)
        return refuse("no living target");
    // Without a team hook nobody counts as a team mate, and a player can heal only itself.
    if (targetId != playerId && !(m_teamMates && m_teamMates(playerId, targetId)))
        return refuse("not a team mate");
    if (m_world.PlayerMap(targetId) != m_world.PlayerMap(playerId) ||
        Distance(self->pos, other->pos) > row.m_distance + kReachSlack)
        return refuse("out of reach");
    Fighter& target = found->second;
    BeginCast(playerId, fighter, row, targetId, request.time(), nowMs);
    // The row's power is the HP it gives back, up to the full bar.
    const int healed = std::clamp(target.maxHp - target.hp, 0, std::max(row.m_power, 0));
    target.hp += healed;
    ProtoNetWorkMessage::gs2c_skill_effect effect;
    effect.set_casterid(playerId);
    effect.set_time(request.time());
    effect.set_skillid(row.m_id);
    auto* entry = effect.add_effectlist();
    entry->set_targetid(targetId);
    auto* e = entry->add_effects();
    e->set_effect_type(4);
    e->set_data(healed);
    m_world.ToViewers(targetId, Id(GameCode::cmd_gs2c_skill_effect), effect);
    // The effect shows the healing to the target's viewers; this tells the target its new HP.
    Single(target, 6, target.hp);
}

// The blow of one player on another. UseSkill has already checked the skill, MP and cooldown and
// found the target among the fighters, so at() does not throw when called from there. All refusals
// come before BeginCast and cost nothing.
void Combat::StrikePlayer(std::int64_t playerId, Fighter& fighter, const SkillDef& row,
                          const ProtoNetWorkMessage::c2gs_use_skill& request, std::int64_t nowMs) {
    const std::int64_t targetId = request.targetid();
    Fighter& target = m_fighters.at(targetId);
    const World::Unit* self = m_world.PlayerUnit(playerId);
    const World::Unit* other = m_world.PlayerUnit(targetId);
    auto refuse = [&](const std::string& why) {
        Log("c2gs_use_skill " + std::to_string(row.m_id) + " on player " + std::to_string(targetId) + " by " +
            std::to_string(playerId) + ": " + why);
    };
    // Peace (0) strikes no one.
    if (fighter.pkState == 0)
        return refuse("in peace mode");
    // The units are tested for null here, before their positions are used further down.
    if (!self || !other || target.hp <= 0 || m_world.PlayerMap(targetId) != m_world.PlayerMap(playerId))
        return refuse("no living target");
    // No blow lands in a safe area, from one or into one; the striker reads why.
    if (m_world.InSafeArea(playerId) || m_world.InSafeArea(targetId)) {
        if (fighter.send) {
            ProtoNetWorkMessage::gs2c_chat_system tip;
            tip.set_display_type(kFloatingTip);
            tip.add_args()->set_language_id(kNoStrikeInSafeArea);
            fighter.send(Id(GameCode::cmd_gs2c_chat_system), tip);
        }
        return refuse("in a safe area");
    }
    if (Distance(self->pos, other->pos) > row.m_distance + kReachSlack)
        return refuse("out of reach");
    BeginCast(playerId, fighter, row, targetId, request.time(), nowMs);
    // The caster's attack less the target's defence, as a monster's blow is reckoned.
    int attack = 0, defence = 0;
    if (const PlayerPropertyDef* p = PropertyRow(m_data, fighter.career, fighter.level))
        attack = fighter.career == 2   ? Mean(p->m_magic_attack_bottom, p->m_magic_attack_top)
                 : fighter.career == 3 ? Mean(p->m_dow_attack_bottom, p->m_dow_attack_top)
                                       : Mean(p->m_phy_attack_bottom, p->m_phy_attack_top);
    // The target's physical defence counts whatever the caster's career, unlike Damage, which
    // chooses the defence by career.
    if (const PlayerPropertyDef* p = PropertyRow(m_data, target.career, target.level))
        defence = p->m_phy_defence;
    const std::int64_t percent = row.m_powerPercent != 0 ? row.m_powerPercent : 100;
    // The same reckoning and limits as in Damage: the multiplication is made in 64 bits and a blow
    // takes at least 1 HP.
    const int damage = static_cast<int>(std::clamp<std::int64_t>(
        std::int64_t{attack} * percent / 100 + row.m_power - defence, 1, 1'000'000'000));
    target.hp = std::max(0, target.hp - damage);
    if (m_onDamage)
        m_onDamage(playerId, damage);
    ProtoNetWorkMessage::gs2c_skill_effect effect;
    effect.set_casterid(playerId);
    effect.set_time(request.time());
    effect.set_skillid(row.m_id);
    auto* entry = effect.add_effectlist();
    entry->set_targetid(targetId);
    for (auto [type, data] : {std::pair{2, damage}, std::pair{3, 0}}) {
        auto* e = entry->add_effects();
        e->set_effect_type(type);
        e->set_data(data);
    }
    if (target.hp == 0)
        entry->add_effects()->set_effect_type(5);
    m_world.ToViewers(targetId, Id(GameCode::cmd_gs2c_skill_effect), effect);
    Single(target, 6, target.hp);
    // The fire ring throws back a player it strikes as it does a monster: the one struck, and
    // everyone who sees it, is told where it lands.
    if (target.hp > 0 && row.m_id / 10 == kFireRingKey)
        if (World::Unit* thrown = m_world.PlayerUnit(targetId); thrown && self) {
            const double dx = thrown->pos.x - self->pos.x, dz = thrown->pos.z - self->pos.z;
            const double length = std::hypot(dx, dz);
            // The throw goes along the line from caster to target: an offset of 3 and 4 has length
            // 5, so the target moves by 1.8 and 2.4. Almost on the same spot there is no direction
            // to divide by, and the throw goes along x.
            const Ground to = length < 0.05 ? Ground{thrown->pos.x + kFireRingThrow, thrown->pos.z}
                                            : Ground{thrown->pos.x + dx / length * kFireRingThrow,
                                                     thrown->pos.z + dz / length * kFireRingThrow};
            // The walk's target is moved and the walk stopped too, or the unit would still have
            // its old destination.
            thrown->pos = to;
            thrown->target = to;
            thrown->moving = false;
            ProtoNetWorkMessage::gs2c_skill_push_role_list push;
            push.set_castid(playerId);
            push.set_skill_id(row.m_id);
            auto* role = push.add_affect_roles();
            role->set_id(targetId);
            role->set_type(1);
            role->set_target_x(ToWire(to.x));
            role->set_target_y(ToWire(to.z));
            m_world.ToViewers(targetId, Id(GameCode::cmd_gs2c_skill_push_role_list), push);
        }
    // The hooks come after the messages, so the clients have seen the fatal blow before anything
    // that follows from the death. The general death hook goes first, then the one that names the
    // killer.
    if (target.hp == 0) {
        if (m_onPlayerDeath)
            m_onPlayerDeath(targetId);
        if (m_onPlayerSlain)
            m_onPlayerSlain(targetId, playerId);
    }
}

// A blow whose damage the caller has already worked out. It returns the HP left, or -1 for an
// unknown player. Only the struck player is told and no death hook is called, so a caller that
// gets 0 has to deal with the death itself.
int Combat::Blow(std::int64_t playerId, std::int64_t casterId, int skillId, int damage, std::int64_t nowMs) {
    const auto it = m_fighters.find(playerId);
    if (it == m_fighters.end())
        return -1;
    Fighter& fighter = it->second;
    fighter.hp = std::max(0, fighter.hp - std::max(damage, 0));
    ProtoNetWorkMessage::gs2c_skill_effect effect;
    effect.set_casterid(casterId);
    effect.set_time(nowMs);
    effect.set_skillid(skillId);
    auto* entry = effect.add_effectlist();
    entry->set_targetid(playerId);
    for (auto [type, data] : {std::pair{2, damage}, std::pair{3, 0}}) {
        auto* e = entry->add_effects();
        e->set_effect_type(type);
        e->set_data(data);
    }
    if (fighter.send)
        fighter.send(Id(GameCode::cmd_gs2c_skill_effect), effect);
    Single(fighter, 6, fighter.hp);
    return fighter.hp;
}

// Sets HP to the maximum even from 0, so it also raises a dead fighter, which the refill on a new
// level does not. MP is left alone.
void Combat::HealFull(std::int64_t playerId) {
    const auto it = m_fighters.find(playerId);
    if (it == m_fighters.end())
        return;
    it->second.hp = it->second.maxHp;
    Single(it->second, 6, it->second.hp);
}

// A monster's blow on a player, shown to those who see the player. A damageOverride of 0 or more
// is used as it is; a negative one leaves the damage to the tables.
void Combat::Strike(World::Unit& monster, std::int64_t playerId, std::int64_t nowMs, int damageOverride) {
    const auto it = m_fighters.find(playerId);
    if (it == m_fighters.end())
        return;
    Fighter& fighter = it->second;
    const MonsterPropertyDef* def = m_data.monsters->GetDataByID(monster.dataId);
    int defence = 0;
    if (const PlayerPropertyDef* p = PropertyRow(m_data, fighter.career, fighter.level))
        defence = p->m_phy_defence;
    // Without a table row the monster strikes with 1, and the blow takes at least 1 HP whatever
    // the defence.
    const int attack = def ? Mean(def->m_phy_attack_bottom, def->m_phy_attack_top) : 1;
    const int damage = damageOverride >= 0 ? damageOverride : std::max(1, attack - defence);
    fighter.hp = std::max(0, fighter.hp - damage);
    ProtoNetWorkMessage::gs2c_use_skill cast;
    cast.set_casterid(monster.id);
    cast.set_skillid(def ? def->m_skillid : 0);
    cast.set_targetid(playerId);
    cast.set_time(nowMs);
    m_world.ToViewers(playerId, Id(GameCode::cmd_gs2c_use_skill), cast);
    ProtoNetWorkMessage::gs2c_skill_effect effect;
    effect.set_casterid(monster.id);
    effect.set_time(nowMs);
    effect.set_skillid(cast.skillid());
    auto* entry = effect.add_effectlist();
    entry->set_targetid(playerId);
    for (auto [type, data] : {std::pair{2, damage}, std::pair{3, 0}}) {
        auto* e = entry->add_effects();
        e->set_effect_type(type);
        e->set_data(data);
    }
    // The blow that takes the last HP kills, as a player's blow kills a monster.
    if (fighter.hp == 0)
        entry->add_effects()->set_effect_type(5);
    m_world.ToViewers(playerId, Id(GameCode::cmd_gs2c_skill_effect), effect);
    Single(fighter, 6, fighter.hp);
    // From Tick this runs in the middle of the walk over m_aggro, and the entry is used again
    // afterwards. The hook must therefore not erase from it, as Leave does.
    if (fighter.hp == 0 && m_onPlayerDeath)
        m_onPlayerDeath(playerId);
}

// Fells up to count living monsters of one kind on the player's map, without experience or drops,
// and returns how many fell. The kill hook still runs for each.
int Combat::Slay(std::int64_t playerId, int monsterDataId, int count, std::int64_t nowMs) {
    const auto it = m_fighters.find(playerId);
    const std::vector<World::Unit>* monsters = m_world.Monsters(m_world.PlayerMap(playerId));
    if (it == m_fighters.end() || !monsters)
        return 0;
    // Ids first: a kill changes the map's units.
    std::vector<std::int64_t> standing;
    for (const World::Unit& monster : *monsters)
        if (monster.dataId == monsterDataId && !(monster.charstate & 128) && monster.hp > 0 &&
            static_cast<int>(standing.size()) < count)
            standing.push_back(monster.id);
    int felled = 0;
    // Each unit is looked up again by id, because an earlier kill may have changed the list, and
    // one that has died meanwhile is not counted.
    for (std::int64_t id : standing)
        if (World::Unit* monster = m_world.MonsterUnit(id); monster && !(monster->charstate & 128)) {
            Kill(playerId, it->second, *monster, nowMs, /*spoils=*/false);
            ++felled;
        }
    return felled;
}

// Kills the player by a blow from the nearest monster worth all the HP it has left. Going through
// Strike, it sends the usual messages and calls the death hook. Returns false, with nothing done,
// when there is no player or no standing monster on the map.
bool Combat::Finish(std::int64_t playerId) {
    const auto it = m_fighters.find(playerId);
    const World::Unit* player = m_world.PlayerUnit(playerId);
    const std::vector<World::Unit>* monsters = m_world.Monsters(m_world.PlayerMap(playerId));
    if (it == m_fighters.end() || !player || !monsters)
        return false;
    const World::Unit* nearest = nullptr;
    for (const World::Unit& monster : *monsters)
        if (!(monster.charstate & 128) &&
            (!nearest || Distance(player->pos, monster.pos) < Distance(player->pos, nearest->pos)))
            nearest = &monster;
    // The list is read-only, so the unit that Strike needs is fetched again by its id.
    World::Unit* caster = nearest ? m_world.MonsterUnit(nearest->id) : nullptr;
    if (!caster)
        return false;
    Strike(*caster, playerId, m_nowMs, it->second.hp);
    return true;
}

// Runs the timed work that is due, then moves each engaged monster one step: give up, follow or
// strike. Returns how many pieces of work ran and how many monsters are still engaged.
Combat::TickCounts Combat::Tick(std::int64_t nowMs) {
    // Set before the work runs, because the planned respawns read it, as does Finish between
    // ticks.
    m_nowMs = nowMs;
    // Work due now may add more work; it runs at a later tick.
    std::vector<Later> due;
    // Due work is moved out first and run afterwards: a run may add to m_later, which could
    // invalidate the iterators of this loop.
    for (auto it = m_later.begin(); it != m_later.end();) {
        if (it->atMs <= nowMs) {
            due.push_back(std::move(*it));
            it = m_later.erase(it);
        } else {
            ++it;
        }
    }
    for (Later& later : due)
        later.run();
    for (auto it = m_aggro.begin(); it != m_aggro.end();) {
        World::Unit* monster = m_world.MonsterUnit(it->first);
        const World::Unit* player = m_world.PlayerUnit(it->second.target);
        const auto fighter = m_fighters.find(it->second.target);
        // A dead or vanished monster just loses its entry; there is nothing to walk home.
        if (!monster || (monster->charstate & 128)) {
            it = m_aggro.erase(it);
            continue;
        }
        const MonsterPropertyDef* def = m_data.monsters->GetDataByID(monster->dataId);
        // The reach of the pursuit is measured from the monster's home to the player, not from
        // where the monster stands, so it cannot be led away step by step. Without a radius in the
        // table it is 8.
        const double follow = def && def->m_follow_radius > 0 ? def->m_follow_radius : 8;
        if (!player || fighter == m_fighters.end() || fighter->second.hp <= 0 ||
            m_world.PlayerMap(it->second.target) != m_world.MonsterMap(monster->id) ||
            Distance(player->pos, monster->home) > follow) {
            // Lost its attacker (dead, gone, on another map or too far): back to where it wanders.
            m_world.WalkMonster(monster->id, monster->home, nowMs);
            it = m_aggro.erase(it);
            continue;
        }
        const double gap = Distance(player->pos, monster->pos);
        if (gap > 1.5) {
            // Walks to 1 unit short of the player: a gap of 5 gives k = 0.8, so it goes 4 units.
            // It follows only beyond 1.5, and the half unit between keeps it from setting off at
            // each small step of the player.
            const double k = (gap - 1.0) / gap;
            m_world.WalkMonster(monster->id,
                                {monster->pos.x + (player->pos.x - monster->pos.x) * k,
                                 monster->pos.z + (player->pos.z - monster->pos.z) * k},
                                nowMs);
            monster->nextMoveMs = nowMs + 60'000;  // no wandering while it follows
        } else if (nowMs >= it->second.nextStrikeMs) {
            Strike(*monster, it->second.target, nowMs);
            // The pause counts from this blow, 2000 ms when the table gives none. A monster still
            // following keeps its old time, so it may strike as soon as it has caught up.
            it->second.nextStrikeMs = nowMs + (def && def->m_interval > 0 ? def->m_interval : 2000);
        }
        ++it;
    }
    return {due.size(), m_aggro.size()};
}

}  // namespace DevServer
