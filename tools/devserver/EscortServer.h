#pragma once

#include <optional>

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>

#include <google/protobuf/message.h>

namespace DevServer {

// The carriage escort: the info (escorts done, the running escort), the escort request (accepted at
// once: the carriage is put into the world and reported under way) and the prize (the escort ends,
// one more done, its prize paid).
class EscortServer {
public:
    using Send = std::function<void(int id, const google::protobuf::Message& message)>;
    // Puts the role's carriage into the world; its unit id, 0 when it could not be placed.
    using Spawn = std::function<std::int64_t()>;
    // Pays the prize of an escort of that kind; false when it cannot be paid (the bag is full).
    using Prize = std::function<bool(int kind)>;
    static constexpr std::int64_t kCarriageBase = 880000;

    struct Escort {
        int done = 0;
        int kind = 0;
        int state = 0;
        std::int64_t carriage = 0;
    };

    // Takes the price of a carriage of that kind; false, nothing taken, when the role cannot pay.
    using Pay = std::function<bool(int kind)>;
    // The escort request's answer when the price cannot be paid (the client names the money short).
    static constexpr int kCannotPay = 2;

    bool Handle(std::int64_t role, int id, const std::string& body, const Send& send, const Spawn& spawn = {},
                const Prize& prize = {}, const Pay& pay = {});
    Escort Of(std::int64_t role);
    // Ends the role's running escort: the prize waits at the end NPC. False when none runs.
    bool Arrive(std::int64_t role, const Send& send);

    // The role's record in the store and back (RoleRecords): nothing while it holds none for
    // the role; false for a record it cannot read.
    std::optional<std::string> SaveRecord(std::int64_t role);
    bool LoadRecord(std::int64_t role, const std::string& record);

private:
    void Info(std::int64_t role, const Escort& e, const Send& send) const;
    std::mutex m_lock;
    std::map<std::int64_t, Escort> m_escorts;
};

}  // namespace DevServer
