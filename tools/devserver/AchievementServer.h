#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <google/protobuf/message.h>

class AchievementDefManager;

namespace DevServer {

// Each role's achievement records: one per achievement row, a new role counting one of each (its
// first login), so that the achievements needing 1 can be claimed at once. A claim of a reached,
// untaken achievement marks it taken, adds its points and pushes the changed record.
class AchievementServer {
public:
    using Send = std::function<void(int id, const google::protobuf::Message& message)>;
    static constexpr int kStartCount = 1;
    static constexpr int kPointsPerClaim = 10;
    // The claim reply's codes: 1 is success.
    static constexpr int kClaimed = 1, kRefused = 2;

    AchievementServer();
    ~AchievementServer();
    bool Load(const std::string& resources, std::string* error);
    void Use(std::unique_ptr<AchievementDefManager> rows);

    bool Handle(std::int64_t role, int id, const std::string& body, const Send& send);

    struct Record {
        int id = 0;
        int count = 0;
        int state = 0;
    };
    struct Role {
        int points = 0;
        std::vector<Record> records;
    };
    Role StateOf(std::int64_t role);

private:
    Role& Of(std::int64_t role);
    int Need(int id) const;

    std::unique_ptr<AchievementDefManager> m_rows;
    std::mutex m_lock;
    std::map<std::int64_t, Role> m_roles;
};

}  // namespace DevServer
