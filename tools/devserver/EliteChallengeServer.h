#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <google/protobuf/message.h>

class EliteChallengeDefManager;

namespace DevServer {

// Each role's elite challenge: three levels, a level's entries being the EliteChallenge rows of
// that group. Kind 0 entries (entering the game) are done at once, kind 1 entries count kills and
// push their progress. Once a level's entries and its box are taken, the next data request moves
// to the next level. The challenge ends three days after the role first asked for it.
class EliteChallengeServer {
public:
    // The role's record in the store and back (RoleRecords): nothing while it holds none for
    // the role; false for a record it cannot read.
    std::optional<std::string> SaveRecord(std::int64_t role);
    bool LoadRecord(std::int64_t role, const std::string& record);
    using Send = std::function<void(int id, const google::protobuf::Message& message)>;
    static constexpr int kLevels = 3;
    static constexpr int kEntryKind = 0, kKillKind = 1;
    static constexpr std::int64_t kLastsSeconds = 3 * 24 * 3600;
    // Reward reply codes: 0 taken, 1 not reached, 2 taken before.
    static constexpr int kTaken = 0, kNotReached = 1, kTakenBefore = 2;
    // The constant that lists the level boxes.
    static constexpr int kLevelBoxesConst = 100;

    EliteChallengeServer();
    ~EliteChallengeServer();
    bool Load(const std::string& resources, std::string* error);
    void Use(std::unique_ptr<EliteChallengeDefManager> rows);

    // What a taken reward gives: the items into the role's bag, all or none (false: no room).
    using Give = std::function<bool(std::int64_t role, const std::vector<std::pair<int, int>>& items,
                                    const Send& send)>;
    void SetGive(Give give);
    // The box item of each level's reward, the first level's first.
    void SetLevelBoxes(std::vector<int> boxes);

    bool Handle(std::int64_t role, int id, const std::string& body, std::int64_t nowMs, const Send& send);
    void OnKill(std::int64_t role, const Send& send);

    struct Role {
        int level = 1;
        std::int64_t endTime = 0;  // server seconds
        bool boxTaken = false;
        std::map<int, int> progress;  // entry id to progress
        std::map<int, bool> taken;
    };
    Role StateOf(std::int64_t role);

private:
    Role& Of(std::int64_t role, std::int64_t nowMs);
    void StartLevel(Role& r, int level);
    bool LevelDone(const Role& r) const;

    std::unique_ptr<EliteChallengeDefManager> m_rows;
    std::vector<int> m_boxes;
    Give m_give;
    std::mutex m_lock;
    std::map<std::int64_t, Role> m_roles;
};

}  // namespace DevServer
