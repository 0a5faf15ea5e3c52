#pragma once

#include <optional>

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace DevServer {

// The arena of each role: its challenges, buys, records and place, three rivals offered from the
// places above its own, and one fight at a time against a mirror that the client drives. The
// mirror is a fighter of the rival's level with that level's health, attack and defence: the
// role's blows on it and its casts on the role (echoed to the client as the mirror's own) cost
// health as blows do, and the fight ends when either side has none. A win takes the rival's place.
class ArenaServer {
public:
    static constexpr int kMapId = 2003;
    static constexpr int kFreeChallenges = 5;
    static constexpr int kStartRank = 20;
    static constexpr int kRivals = 3;

    struct Rival {
        int rank = 0;
        std::string name;
        int level = 1;
        int sex = 1;
    };
    // A fighter's numbers as its level's property row gives them.
    struct Stats {
        int hp = 1;
        int attack = 1;
        int defence = 0;
    };
    struct Fight {
        std::int64_t mirrorId = 0;
        Rival rival;
        int moves = 0;
        int stops = 0;
        int casts = 0;
        Stats mirror;
        int mirrorHp = 0;
        std::map<int, std::int64_t> mirrorReadyMs;  // skill to the time its cooldown ends
        std::map<int, std::int64_t> playerReadyMs;
        bool over = false;
        std::int64_t startMs = 0;  // the server's clock when it began
    };
    struct Role {
        int challenges = kFreeChallenges;
        int bought = 0;
        int rank = kStartRank;
        int changes = 0;
        int askedRank = 0;
        std::vector<std::pair<std::string, int>> records;  // rival, won
        Fight fight;
    };
    // How a fight ended: the log entry's rank change (a rise above 0) and whether the role won.
    struct Outcome {
        bool ended = false;
        bool won = false;
        int rise = 0;
    };

    // The rivals the role is offered now: three places above its own (the top three and the
    // fourth for a role among them), by the change of rivals asked; their level near `level`.
    std::vector<Rival> Rivals(std::int64_t role, int level);
    Role Of(std::int64_t role);

    // A challenge asked for a rank on offer; false with none left.
    bool Ask(std::int64_t role, int rank, int level);
    // The fight starts: one challenge used, the mirror of the asked rival with its numbers.
    Fight Start(std::int64_t role, int level, const std::function<Stats(int level)>& stats,
                std::int64_t nowMs = 0);
    // A move or a halt of the mirror, counted.
    void Report(std::int64_t role, std::int64_t mirrorId, int kind);
    // The mirror casts a skill whose cooldown (ms) has run out: true when the cast counts.
    bool MirrorCast(std::int64_t role, std::int64_t mirrorId, int skill, int cooldownMs, std::int64_t nowMs);
    // The role casts on its mirror a skill whose cooldown (ms) has run out: true when it counts.
    bool PlayerCast(std::int64_t role, int skill, int cooldownMs, std::int64_t nowMs);
    // The role's blow on its mirror; the mirror's health left, -1 when there is no such fight.
    int HitMirror(std::int64_t role, std::int64_t mirrorId, int damage);
    // The fight over, won or lost: the record kept and, on a win over a better place, the places
    // swapped.
    Outcome End(std::int64_t role, bool won);
    // A fight still on when its time (ms) has run out: the challenger has not won it in time.
    bool TimeUp(std::int64_t role, std::int64_t nowMs, std::int64_t limitMs);
    void Buy(std::int64_t role);
    void Change(std::int64_t role);

    enum Kind { Move = 0, Stop = 1, Cast = 2 };

    // A blow's damage: the attacker's attack times the skill's percent, plus its power, less the
    // defence; at least 1.
    static int Damage(int attack, int percent, int power, int defence);

    // The role's record in the store and back (RoleRecords): nothing while it holds none for
    // the role; false for a record it cannot read.
    std::optional<std::string> SaveRecord(std::int64_t role);
    bool LoadRecord(std::int64_t role, const std::string& record);

private:
    std::vector<Rival> RivalsOf(const Role& r, int level) const;
    std::mutex m_lock;
    std::map<std::int64_t, Role> m_roles;
};

}  // namespace DevServer
