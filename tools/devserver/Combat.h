#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <google/protobuf/message.h>

#include "World.h"

class SkillDefManager;
class DefaultSkillDefManager;
class PlayerPropertyDefManager;
class PlayerExpDefManager;
class MonsterPropertyDefManager;
class MonsterdropDefManager;
class BuffDefManager;
class SkillDef;

namespace ProtoNetWorkMessage {
class gs2c_player_property;
class c2gs_use_skill;
}  // namespace ProtoNetWorkMessage

namespace DevServer {

// The tables the fights are ruled by, read from the packed resources the client ships.
struct CombatData {
    CombatData();
    ~CombatData();
    // False, with the reason, when a table cannot be read.
    bool Load(const std::string& resources, std::string* error);

    std::unique_ptr<SkillDefManager> skills;
    std::unique_ptr<DefaultSkillDefManager> defaults;
    std::unique_ptr<PlayerPropertyDefManager> properties;
    std::unique_ptr<PlayerExpDefManager> levels;
    std::unique_ptr<MonsterPropertyDefManager> monsters;
    std::unique_ptr<MonsterdropDefManager> drops;
    std::unique_ptr<BuffDefManager> buffs;
    bool loaded = false;
};

// The local server's fights: the players' skills and slots, casts checked and answered with their
// effects, damage by one fixed formula over the tables, kills with experience, drops and respawns,
// self-buffs, and hit monsters that follow and strike back. Not thread-safe; the game server holds
// its lock around every call.
class Combat {
public:
    // The role's record in the store and back (RoleRecords): nothing while it holds none for
    // the role; false for a record it cannot read.
    std::optional<std::string> SaveRecord(std::int64_t role);
    bool LoadRecord(std::int64_t role, const std::string& record);
    using Send = std::function<void(int id, const google::protobuf::Message& message)>;
    static constexpr std::int64_t kVanishMs = 1000;
    static constexpr std::int64_t kRespawnMs = 5000;
    // How far beyond a skill's reach a target still counts as reached (the client reports late).
    static constexpr double kReachSlack = 2.0;

    Combat(const CombatData& data, World& world);

    // The player enters: its skills (the career's defaults, learned) and kept slots go into the
    // property message; HP and MP are taken from it.
    void Enter(std::int64_t playerId, int career, int level,
               ProtoNetWorkMessage::gs2c_player_property& property, const Send& send);
    void Leave(std::int64_t playerId);
    // Whether `id` is a combat request; its answers go out through `send`, which is kept as where
    // the player hears its later fights unless `keepSend` is false (a send that lives no longer
    // than the call).
    bool Handle(std::int64_t playerId, int id, const std::string& body, std::int64_t nowMs, const Send& send,
                bool keepSend = true);
    // The work that fell due (respawns, delayed blows) and ran; monsters chasing a player.
    struct TickCounts {
        std::size_t due = 0, chasing = 0;
    };
    TickCounts Tick(std::int64_t nowMs);

    // The damage of a player's skill on a monster: the player's attack for its career and level,
    // times the skill's percent, plus its flat power, less the monster's defence; at least 1.
    static int Damage(const CombatData& data, int career, int level, const SkillDef& skill, int monsterId);

    struct Drop {
        std::int64_t id = 0;
        int itemId = 0;
        int count = 0;
        std::int64_t owner = 0;
        int mapId = 0;
        Ground at;
    };
    const std::vector<Drop>& drops() const { return m_drops; }
    // A drop lies on the ground until someone picks it.
    const Drop* FindDrop(std::int64_t id) const;
    void RemoveDrop(std::int64_t id);

    struct Fighter {
        std::int64_t id = 0;
        int career = 1;
        int level = 1;
        std::int64_t exp = 0;
        int hp = 1;
        int maxHp = 1;
        int mp = 0;
        int maxMp = 0;
        // A role starts in peace mode.
        int pkState = 1;
        // The PK value that colours its name (0: a clean name).
        int pkValue = 0;
        // GameDefaultSet status bits of the role (2048 while a shield holds).
        int stateFlag = 0;
        // Key (row id / 10) to the learned row id, and its proficiency.
        std::map<int, int> skills;
        std::map<int, int> proficiency;
        std::array<int, 9> slots{};
        std::map<int, std::int64_t> readyMs;    // key to the server time its cooldown ends
        std::map<int, std::int64_t> itemBuffs;  // a buff an item gave, to the server time it ends
        Send send;
    };
    const Fighter* FindFighter(std::int64_t id) const;
    // The role's PK value, told to its own client (12010); false for a role not fighting here.
    bool SetPkValue(std::int64_t id, int value);
    // Told when a monster's blow leaves a player without HP: the role is dead from then on.
    std::function<void(std::int64_t playerId)> m_onPlayerDeath;
    // Told when another player's blow leaves a player without HP (after m_onPlayerDeath), with the
    // killer.
    std::function<void(std::int64_t victim, std::int64_t killer)> m_onPlayerSlain;
    // Told of the damage a player's blow did to a monster or to another player.
    std::function<void(std::int64_t playerId, int damage)> m_onDamage;
    // Told of the experience a kill earned, with the player's sender (the exp ball fills with it).
    std::function<void(std::int64_t playerId, std::int64_t exp, const Send& send)> m_onKillExp;
    // Told of a level gained, with the new level and the player's sender.
    std::function<void(std::int64_t playerId, int level, const Send& send)> m_onLevel;
    // Told of every kill, with the monster's row and the player's sender.
    std::function<void(std::int64_t playerId, int monsterDataId, const Send& send)> m_onKill;
    // Whether two roles are in one team: a healing skill reaches the caster's team mates alone.
    std::function<bool(std::int64_t a, std::int64_t b)> m_teamMates;
    // The server's clock in seconds, which a boss's owner is stamped with (the client's reads it).
    std::function<std::int64_t()> m_clockSeconds;
    // A revived player's HP, which the blows after the revive start from.
    void Revive(std::int64_t playerId, int hp) {
        if (auto it = m_fighters.find(playerId); it != m_fighters.end())
            it->second.hp = std::min(hp, it->second.maxHp);
    }
    // A blow on the player from a caster that is no monster of the world (the arena's mirror): the
    // HP falls and the player's client sees the blow. The HP left; -1 without a fighter. No death
    // follows: the caller decides what an empty bar means.
    int Blow(std::int64_t playerId, std::int64_t casterId, int skillId, int damage, std::int64_t nowMs);
    // The player's HP back to full, told to its client.
    void HealFull(std::int64_t playerId);
    // MP a potion adds to what the casts left; the new MP, or -1 without a fighter.
    int RestoreMp(std::int64_t playerId, int mp) {
        const auto it = m_fighters.find(playerId);
        if (it == m_fighters.end())
            return -1;
        it->second.mp = std::clamp(it->second.mp + std::max(mp, 0), 0, it->second.maxMp);
        return it->second.mp;
    }
    // HP lost outside a fight (the hurt control): the blows after it start from there.
    void SetHp(std::int64_t playerId, int hp) { Revive(playerId, hp); }
    // A hurt that takes the last HP kills as a blow does: the nearest live monster of the
    // player's map strikes the rest of its HP. False without a fighter or such a monster.
    bool Finish(std::int64_t playerId);
    // Up to count standing monsters of a row on the player's map fall to the player: their death
    // seen, the kill's hooks, the body gone and the respawn as after a blow. No experience or drops:
    // the control counts kills for what a test sets up, and leaves the role's level and bag alone.
    // The count felled; 0 without a fighter.
    int Slay(std::int64_t playerId, int monsterDataId, int count, std::int64_t nowMs);
    // Experience earned outside a fight (on-hook earnings), with the level-ups it brings.
    void GiveExp(std::int64_t playerId, std::int64_t exp) {
        if (auto it = m_fighters.find(playerId); it != m_fighters.end())
            AddExp(it->second, exp);
    }
    // Experience spent (an exchange for samsara or rebirth power): taken from what the role holds
    // towards its next level, a level given back when that is short, as the exchange pages' level
    // after the exchange reads; false, nothing taken, when even that does not cover it. With `apply`
    // false only asks; with `mayDropLevel` false the level is never given back.
    bool SpendExp(std::int64_t playerId, std::int64_t exp, bool apply = true, bool mayDropLevel = true);
    // A skill-experience pill of `itemId` used: the first learned skill that names it among its
    // books and is short of the proficiency its next level needs takes `amount`, its client told
    // (gs2c_add_skill_proficiency); false when no skill would. With `apply` false only asks.
    bool TrainWithPill(std::int64_t playerId, int itemId, int amount, bool apply);
    // On-hook earnings: each learned active skill short of its next level takes up to `amount`
    // proficiency, never more than that level still needs; the client is told the new figures
    // (gs2c_open_skill). The skills trained.
    int TrainOnHook(std::int64_t playerId, std::int64_t amount);
    // A buff an item gives (an experience book): on the role for its row's duration, told to the
    // client and taken off when it runs out; a second use while it holds starts it afresh. False
    // without a fighter or a row for the buff.
    bool AttachItemBuff(std::int64_t playerId, int buffId, std::int64_t nowMs);
    // The percent the role's experience buffs (type 30) add to the experience it earns now.
    int ExpBuffPercent(std::int64_t playerId, std::int64_t nowMs) const;
    // Proficiency as the books would add it (the bag is not kept here).
    void AddProficiencyForTest(std::int64_t playerId, int key, int amount) {
        if (auto it = m_fighters.find(playerId); it != m_fighters.end())
            it->second.proficiency[key] += amount;
    }

private:
    struct Aggro {
        std::int64_t target = 0;
        std::int64_t nextStrikeMs = 0;
    };
    // Who a boss belongs to: the role that struck it first, while it keeps striking.
    struct Owner {
        std::int64_t player = 0;
        std::int64_t struckMs = 0;
        std::int64_t toldMs = 0;
    };
    struct Later {
        std::int64_t atMs = 0;
        std::function<void()> run;
    };

    void UseSkill(std::int64_t playerId, Fighter& fighter, const std::string& body, std::int64_t nowMs);
    // A cast that goes ahead: its MP taken, its cooldown begun, and those who see the caster told.
    void BeginCast(std::int64_t playerId, Fighter& fighter, const SkillDef& row, std::int64_t targetId,
                   std::int64_t time, std::int64_t nowMs);
    // A cast on another player: struck only outside peace mode, within the skill's reach.
    // A skill of target type 4 (the caster or a team mate) heals its power's worth of HP.
    void HealPlayer(std::int64_t playerId, Fighter& fighter, const SkillDef& row,
                    const ProtoNetWorkMessage::c2gs_use_skill& request, std::int64_t nowMs);
    void StrikePlayer(std::int64_t playerId, Fighter& fighter, const SkillDef& row,
                      const ProtoNetWorkMessage::c2gs_use_skill& request, std::int64_t nowMs);
    // Without spoils the monster falls and its kill is counted, but it gives no experience or drops.
    void Kill(std::int64_t playerId, Fighter& fighter, World::Unit& monster, std::int64_t nowMs,
              bool spoils = true);
    void AddExp(Fighter& fighter, std::int64_t exp);
    // The maxima of the fighter's level row, told to its client: a level gained fills HP and MP to
    // them, a level given back only keeps them within.
    void TakeLevelMaxima(Fighter& fighter, bool refill);
    // A player's blow on a boss claims it or keeps it, and those who see the boss are told.
    void Own(const World::Unit& monster, std::int64_t playerId, std::int64_t nowMs);
    // A monster's blow; `damage` below 0 is the monster row's own.
    void Strike(World::Unit& monster, std::int64_t playerId, std::int64_t nowMs, int damage = -1);
    void Single(Fighter& fighter, int type, std::int64_t value);
    // Those who see the player see its shield come and go.
    void ShowShield(std::int64_t playerId, bool on);

    const CombatData& m_data;
    World& m_world;
    std::map<std::int64_t, Fighter> m_fighters;
    // Slots survive a player's leaving, for the next entry.
    std::map<std::int64_t, std::array<int, 9>> m_keptSlots;
    std::map<std::int64_t, Aggro> m_aggro;
    std::map<std::int64_t, Owner> m_owners;
    std::vector<Later> m_later;
    std::vector<Drop> m_drops;
    std::int64_t m_nowMs = 0;
};

}  // namespace DevServer
