#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <google/protobuf/message.h>

class TransmigrateDefManager;
class PlayerExpDefManager;

namespace DevServer {

// The transmigration copy's five rounds of each role: a round's monsters come from the
// TransmigrateDef row of the round and the stage of the role's level (one monster per entry of the
// row, as the client counts them), each kill is counted down, and a cleared round brings the next,
// the fifth the copy won. Not thread-safe; the game server holds its lock.
class TransmigrationRounds {
public:
    using Send = std::function<void(int id, const google::protobuf::Message& message)>;
    static constexpr int kRounds = 5;

    TransmigrationRounds();
    ~TransmigrationRounds();
    bool Load(const std::string& resources, std::string* error);
    bool loaded() const { return m_loaded; }

    // The monsters of a round to bring out, by data id and count.
    struct Wave {
        int round = 0;
        std::map<int, int> monsters;
    };
    // The monster the copy's panel guards (its health and experience bar), brought out with the
    // first round; its fall loses the challenge.
    static constexpr int kGuard = 300000;
    // The start (32060): the answer (32061), then round 1 (32062 and a count per monster, 32063).
    // The wave to bring out; none when the role's level has no rows (the answer says 1 then). The
    // challenge has the first row's end time (its seconds) from `nowMs` to be won.
    std::optional<Wave> Start(std::int64_t role, int level, std::int64_t nowMs, const Send& send);
    // The role's challenge lost (32064 with 0) when its time has run out at `nowMs`, or when
    // `guardFell`; true when it ended so.
    bool CheckLost(std::int64_t role, std::int64_t nowMs, bool guardFell, const Send& send);
    // The next challenge started ends that long after its start (a test's shortcut); negative: none.
    void CutNextTime(int seconds) { m_cut = seconds; }
    // A kill by the role: its count (32063); a cleared round brings the next round's wave, the last
    // one the result (32064, won). None for a monster the round does not hold.
    std::optional<Wave> OnKill(std::int64_t role, int monsterDataId, const Send& send);
    // The role left the copy's map: its rounds end.
    void Leave(std::int64_t role) { m_runs.erase(role); }
    // The round a role is fighting, 0 for none.
    int RoundOf(std::int64_t role) const;

private:
    struct Run {
        int stage = 0;
        int round = 0;
        std::map<int, int> alive;
        std::int64_t deadlineMs = 0;
    };
    std::optional<Wave> Begin(Run& run, int round, const Send& send);

    std::unique_ptr<TransmigrateDefManager> m_rows;
    std::unique_ptr<PlayerExpDefManager> m_levels;
    bool m_loaded = false;
    int m_cut = -1;
    std::map<std::int64_t, Run> m_runs;
};

}  // namespace DevServer
