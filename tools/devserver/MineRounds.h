#pragma once

#include <atomic>

#include <optional>

#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <mutex>
#include <string>

#include <google/protobuf/message.h>

namespace DevServer {

// The local server's side of digging: a pre-mine answer, then a mine answer no sooner than 10 s
// after it (one round), the mine losing 10 HP a round. The answer codes are set by a control so
// that a test can script refusals, "busy" and codes the client does not know. A round that
// takes ore from a mine hands the digger its ore through the dug callback, after the answer; the
// ore is in the bag from then on, so the client's later request to put it there only hears so.
// A dug-out mine fills again a minute later; every change of a mine's ore is told to the world,
// so that every player sees what is left and a mine shows again once it has regrown.
// The round that takes a vein's last ore also finds gold: a special mine the digger carries over
// its head until its client asks it into the bag (a minute later), and that those who see the
// digger see there too. Those who see a digger see it take up its pick and put it down.
class MineRounds {
public:
    using Send = std::function<void(int id, const google::protobuf::Message& message)>;
    using Dug = std::function<void(std::int64_t playerId, int oreItemId, const Send& send)>;
    // The sample mine's ore, iron ore: what the sample guild mining task asks for.
    static constexpr int kOreItemId = 40100001;
    static constexpr std::int64_t kRoundMs = 10'000;
    static constexpr int kStartHp = 30;
    static constexpr std::int64_t kRegrowMs = 60'000;
    // The gold a dug-out vein gives, and the pick a digger holds (the only one handed out).
    static constexpr int kGoldItemId = 40100002;
    static constexpr int kPickItemId = 40000022;

    // Whether `id` is a mining request; its answers go out through `send`, and a change of the
    // mine's ore to every player through `tell`.
    bool Handle(std::int64_t playerId, int id, const std::string& body, std::int64_t nowMs, const Send& send,
                const Send& tell = {}) {
        // Every request not its own passes through here: only one it answers may change it.
        const bool answered = Answer(playerId, id, body, nowMs, send, tell);
        if (answered)
            ++m_changes;
        return answered;
    }
    // Fills the mines dug out at least kRegrowMs ago, each told through `tell`.
    void Regrow(std::int64_t nowMs, const Send& tell);
    // kind "pre" or "mine"; false for another kind.
    bool SetCode(const std::string& kind, int code);
    int MineHp(int npcId);
    // The role's round under way has run its time, as if its digger had waited it out ("mine-round");
    // false without one.
    bool RoundWaited(std::int64_t playerId);
    void SetDug(Dug dug);
    // Whether the role's bag holds the item of that instance id.
    using Held = std::function<bool(std::int64_t playerId, std::int64_t itemId)>;
    void SetHeld(Held held);
    // Whether the NPC of that table id is a mine standing near the role, where its digging is
    // done; a pre-mine request naming any other is refused (kNotBeside).
    using Beside = std::function<bool(std::int64_t playerId, int npcId)>;
    void SetBeside(Beside beside);
    // A message for those who see the role (not the role itself).
    using Seen = std::function<void(std::int64_t playerId, int id, const google::protobuf::Message& message)>;
    void SetSeen(Seen seen);
    // Hands the role one found item asked into its bag: into the bag, or by mail when it is full.
    void SetKeep(Dug keep);
    // The role's found gold not yet in its bag (instance id to item id), for a test.
    std::map<std::int64_t, int> Carried(std::int64_t playerId);
    static constexpr int kNotBeside = 1;
    // The answers to putting a mined item into the bag: it is there, or the role has no such item.
    static constexpr int kInBag = 0, kNoSuchItem = 1;

    // What it holds across roles, as one record in the store and back (RoleRecords); false for
    // a record it cannot read.
    // Bumped by each call that may change what SaveShared writes: the store looks at the record
    // again only when it moved.
    std::uint64_t changes() const { return m_changes.load(std::memory_order_relaxed); }
    std::string SaveShared();
    bool LoadShared(const std::string& record);

private:
    bool Answer(std::int64_t playerId, int id, const std::string& body, std::int64_t nowMs, const Send& send,
                const Send& tell);
    std::atomic<std::uint64_t> m_changes{0};
    // A digger's round start when none is running (a round's start may lie before the clock's 0).
    static constexpr std::int64_t kNoRound = std::numeric_limits<std::int64_t>::min();
    struct Digger {
        int npcId = 0;
        std::int64_t roundStart = kNoRound;
    };
    std::mutex m_lock;
    int m_preCode = 0;
    int m_mineCode = 0;
    std::map<int, int> m_hp;
    // When each dug-out mine lost its last ore.
    // A mine read back from the store as dug out: its wait starts at the first tick.
    static constexpr std::int64_t kEmptySinceUnknown = std::numeric_limits<std::int64_t>::min();
    std::map<int, std::int64_t> m_emptySince;
    std::map<std::int64_t, Digger> m_diggers;
    // Tells those who see the role that it takes up its pick at the mine (type 1) or puts it
    // down (2).
    void Action(std::int64_t playerId, int npcId, int type);
    // Each role's found gold not yet in its bag: instance id to item id.
    std::map<std::int64_t, std::map<std::int64_t, int>> m_carried;
    std::int64_t m_nextFind = 1;
    Seen m_seen;
    Dug m_keep;
    Dug m_dug;
    Held m_held;
    Beside m_beside;
};

}  // namespace DevServer
