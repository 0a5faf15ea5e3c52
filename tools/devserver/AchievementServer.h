#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <google/protobuf/message.h>

class AchievementDefManager;
class AchievementChapterDefManager;
class AchievementTargetDefManager;

namespace DevServer {

// Each role's achievement records: one per achievement row, its count read from what the role has
// done, by the row's kind (1 the level reached, 2 the pieces of equipment worn). A claim of a
// reached, untaken achievement gives its rewards, marks it taken, adds its points and pushes the
// changed record. A chapter gathers targets, each an achievement row: once every target of an open
// chapter is reached, the chapter's own prize is claimed once (32036), and the chapters claimed are
// listed (32034).
class AchievementServer {
public:
    // The role's record in the store and back (RoleRecords): nothing while it holds none for
    // the role; false for a record it cannot read.
    std::optional<std::string> SaveRecord(std::int64_t role);
    bool LoadRecord(std::int64_t role, const std::string& record);
    using Send = std::function<void(int id, const google::protobuf::Message& message)>;
    // What the role has of a kind of achievement; 0 for a kind nothing counts.
    using Counter = std::function<int(std::int64_t role, int kind)>;
    // The rewards of a row's cell ("item,count;..."), given; false when the bag cannot take them.
    using Grant = std::function<bool(std::int64_t role, std::string_view rewards, const Send& send)>;
    static constexpr int kLevelKind = 1, kWornKind = 2;
    static constexpr int kPointsPerClaim = 10;
    // The claim reply's codes: 1 is success.
    static constexpr int kClaimed = 1, kRefused = 2;

    AchievementServer();
    ~AchievementServer();
    bool Load(const std::string& resources, std::string* error);
    void Use(std::unique_ptr<AchievementDefManager> rows);
    void UseChapters(std::unique_ptr<AchievementChapterDefManager> chapters,
                     std::unique_ptr<AchievementTargetDefManager> targets);
    void SetCounter(Counter counter) { m_counter = std::move(counter); }
    void SetGrant(Grant grant) { m_grant = std::move(grant); }

    bool Handle(std::int64_t role, int id, const std::string& body, const Send& send);

    struct Record {
        int id = 0;
        int count = 0;
        int state = 0;
    };
    struct Role {
        int points = 0;
        std::vector<Record> records;
        std::vector<int> chaptersClaimed;
    };
    Role StateOf(std::int64_t role);

private:
    Role& Of(std::int64_t role);
    int Need(int id) const;
    // The records' counts brought up to what the role has now; the ids of those that moved.
    std::vector<int> Count(std::int64_t role, Role& r);

    bool HandleChapter(std::int64_t role, int id, const std::string& body, const Send& send);
    // Every target of the chapter reached by the role's counts; false for a chapter without targets.
    bool ChapterReached(const Role& r, int chapter) const;

    std::unique_ptr<AchievementDefManager> m_rows;
    std::unique_ptr<AchievementChapterDefManager> m_chapters;
    std::unique_ptr<AchievementTargetDefManager> m_targets;
    std::mutex m_lock;
    std::map<std::int64_t, Role> m_roles;
    Counter m_counter;
    Grant m_grant;
};

}  // namespace DevServer
