#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include <google/protobuf/message.h>

class ForecastRewardDefManager;

namespace DevServer {

// The function forecasts' rewards (32115 to 32117): a claim of a reward forecast whose trigger and
// completion the role meets (its level, for the level conditions) gives the row's items, the
// role's career cell with them, once; the ids taken are pushed at entry and after each claim.
class ForecastServer {
public:
    // The role's record in the store and back (RoleRecords): nothing while it holds none for
    // the role; false for a record it cannot read.
    std::optional<std::string> SaveRecord(std::int64_t role);
    bool LoadRecord(std::int64_t role, const std::string& record);
    using Send = std::function<void(int id, const google::protobuf::Message& message)>;
    // A row's reward cells ("item,count,bind;..."), given; false when the bag cannot take them.
    using Grant = std::function<bool(std::int64_t role, std::string_view rewards, const Send& send)>;
    // The claim reply's codes: 1 is success, 0 the conditions unmet or the reward taken.
    static constexpr int kClaimed = 1, kRefused = 0;
    static constexpr int kRewardForecast = 1, kLevelCondition = 1;

    ForecastServer();
    ~ForecastServer();
    bool Load(const std::string& resources, std::string* error);
    void SetGrant(Grant grant) { m_grant = std::move(grant); }

    void Claim(std::int64_t role, int level, int career, const std::string& body, const Send& send);
    // The claimed ids, as the entry's push carries them.
    void PushClaimed(std::int64_t role, const Send& send);

private:
    std::unique_ptr<ForecastRewardDefManager> m_rows;
    Grant m_grant;
    std::mutex m_lock;
    std::map<std::int64_t, std::set<int>> m_taken;
};

}  // namespace DevServer
