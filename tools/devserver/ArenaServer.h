#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace DevServer {

// The arena of each role: its challenges, buys and records, three offered rivals, and one fight at
// a time against a mirror that the client drives. The mirror's casts are echoed to the client as
// the mirror's own; the fight ends, won, after the mirror's third cast.
class ArenaServer {
public:
    static constexpr int kMapId = 2003;
    static constexpr int kCastsToEnd = 3;
    static constexpr int kFreeChallenges = 5;

    struct Rival {
        int rank = 0;
        std::string name;
    };
    struct Fight {
        std::int64_t mirrorId = 0;
        Rival rival;
        int moves = 0;
        int stops = 0;
        int casts = 0;
        bool over = false;
    };
    struct Role {
        int challenges = kFreeChallenges;
        int bought = 0;
        int rank = 20;
        int changes = 0;
        int askedRank = 0;
        std::vector<std::pair<std::string, int>> records;  // rival, won
        Fight fight;
    };

    // The rivals the role is offered now (three, by rank).
    std::vector<Rival> Rivals(std::int64_t role);
    Role Of(std::int64_t role);

    // A challenge asked for a rank; false with none left.
    bool Ask(std::int64_t role, int rank);
    // The fight starts: one challenge used, the mirror of the asked rival.
    Fight Start(std::int64_t role);
    // One report of the mirror; a cast answers whether the fight ends with it.
    bool Report(std::int64_t role, std::int64_t mirrorId, int kind);
    void Buy(std::int64_t role);
    void Change(std::int64_t role);

    enum Kind { Move = 0, Stop = 1, Cast = 2 };

private:
    std::mutex m_lock;
    std::map<std::int64_t, Role> m_roles;
};

}  // namespace DevServer
