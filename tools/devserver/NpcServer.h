#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>

#include <google/protobuf/message.h>

namespace DevServer {

// The NPC services' answers: the guard experience (pushed at entry, claimed with a multiplier),
// the one-key finish of a material copy and the castle transport (refused).
class NpcServer {
public:
    using Send = std::function<void(int id, const google::protobuf::Message& message)>;
    // What a new role has waiting at the guard NPC.
    static constexpr std::int64_t kStartGuardExp = 1000;
    // One-key finish codes: done, refused.
    static constexpr int kFinished = 1, kRefused = 2;

    void PushAfterEntry(std::int64_t role, const Send& send);
    bool Handle(std::int64_t role, int id, const std::string& body, const Send& send);

private:
    std::int64_t& GuardExp(std::int64_t role);

    std::mutex m_lock;
    std::map<std::int64_t, std::int64_t> m_guardExp;
};

}  // namespace DevServer
