#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include <google/protobuf/message.h>

namespace DevServer {

// Each role's finished-steps record of the tutorial guide: pushed at entry, replaced by what the
// client writes. A new role's record is "@0" (nothing finished, the fly-shoes guide never run).
class GuideServer {
public:
    // The role's record in the store and back (RoleRecords): nothing while it holds none for
    // the role; false for a record it cannot read.
    std::optional<std::string> SaveRecord(std::int64_t role);
    bool LoadRecord(std::int64_t role, const std::string& record);
    using Send = std::function<void(int id, const google::protobuf::Message& message)>;
    static constexpr const char* kNewRecord = "@0";

    void PushAfterEntry(std::int64_t role, const Send& send);
    bool Handle(std::int64_t role, int id, const std::string& body);
    std::string RecordOf(std::int64_t role);
    // Whether the role's record lists the guide group as finished (the groups before "@", each
    // after a "_").
    bool Finished(std::int64_t role, int group);
    // The record new roles start with (--guide-record); "@0" unless set.
    std::string m_newRecord = kNewRecord;

private:
    std::mutex m_lock;
    std::map<std::int64_t, std::string> m_records;
};

}  // namespace DevServer
