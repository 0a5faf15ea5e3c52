#pragma once

#include <optional>

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <utility>

#include <google/protobuf/message.h>

namespace DevServer {

// The NPC services' answers: the guard experience (pushed at entry, earned in the guard copy,
// claimed with a multiplier) and the one-key finish of a material copy. The castle war's transport
// needs the world, so the game server answers it.
class NpcServer {
public:
    using Send = std::function<void(int id, const google::protobuf::Message& message)>;
    // What a new role has waiting at the guard NPC.
    static constexpr std::int64_t kStartGuardExp = 1000;
    // One-key finish codes: done, refused (short of gold), short of the copy's token.
    static constexpr int kFinished = 1, kRefused = 2, kNoToken = 3;
    // Finishes a copy at once (type 1 single, 2 double): takes what it costs and pays its reward;
    // the answer's code. Unset, every known request is taken as finished.
    using Finish = std::function<int(std::int64_t role, int type, int copyId, const Send& send)>;
    void SetFinish(Finish finish) { m_finish = std::move(finish); }
    // Pays the waiting guard experience with the claim option (1 free at x1, n from 2 the cost
    // list's entry n - 1); false when the option is unknown or its gold is short. Unset, the
    // experience is only cleared.
    using PayGuard = std::function<bool(std::int64_t role, int type, std::int64_t exp, const Send& send)>;
    void SetPayGuard(PayGuard pay) { m_payGuard = std::move(pay); }

    void PushAfterEntry(std::int64_t role, const Send& send);
    // A foe of the guard copy felled: `exp` more waits at the guard NPC, the new total pushed.
    void Guarded(std::int64_t role, std::int64_t exp, const Send& send);
    // Nothing waits at the guard any more (a claim made elsewhere); the report pushed.
    void Cleared(std::int64_t role, const Send& send);
    bool Handle(std::int64_t role, int id, const std::string& body, const Send& send);

    // The role's record in the store and back (RoleRecords): nothing while it holds none for
    // the role; false for a record it cannot read.
    std::optional<std::string> SaveRecord(std::int64_t role);
    bool LoadRecord(std::int64_t role, const std::string& record);

private:
    std::int64_t& GuardExp(std::int64_t role);

    std::mutex m_lock;
    std::map<std::int64_t, std::int64_t> m_guardExp;
    Finish m_finish;
    PayGuard m_payGuard;
};

}  // namespace DevServer
