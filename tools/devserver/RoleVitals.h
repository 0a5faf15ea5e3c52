#pragma once

#include <string>

#include <optional>

#include <cstdint>
#include <map>

namespace DevServer {

class WorldData;

// Each role's HP and MP with their maxima, kept for the server's run so a role that dies stays
// dead when its player comes back.
class RoleVitals {
public:
    struct Vitals {
        int hp = 0, maxHp = 0, mp = 0, maxMp = 0;
        bool dead() const { return hp <= 0; }
    };
    static constexpr int kDeadBit = 128;

    // The role's vitals, made full from the career's and level's row on first sight.
    Vitals& Of(std::int64_t playerId, int career, int level, const WorldData& data);
    const Vitals* Find(std::int64_t playerId) const;
    bool Dead(std::int64_t playerId) const;
    // Lowers HP, never below 0; false for an unknown role.
    bool Hurt(std::int64_t playerId, int amount);
    // Adds HP and MP, never past the maxima nor to a dead role; false for an unknown or dead one.
    bool Heal(std::int64_t playerId, int hp, int mp);
    // Full HP and MP again.
    bool Revive(std::int64_t playerId);
    // The figures the fight holds (a level's maxima taken); false for an unknown role.
    bool Set(std::int64_t playerId, const Vitals& vitals);

    // The role's record in the store and back (RoleRecords): nothing while it holds none for
    // the role; false for a record it cannot read.
    std::optional<std::string> SaveRecord(std::int64_t role);
    bool LoadRecord(std::int64_t role, const std::string& record);

private:
    std::map<std::int64_t, Vitals> m_roles;
};

}  // namespace DevServer
