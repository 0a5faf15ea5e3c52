#pragma once

#include <cstdint>
#include <mutex>
#include <vector>

#include "core/MessageBase.h"
#include "core/SingleInstance.h"

// The queue of decoded server messages: workers append, the main thread drains once per frame.
class MessageProcesser : public SingleInstance::SingleInstance<MessageProcesser> {
public:
    // Queued messages past which the connections stop reading: while the main thread lags, the
    // server's frames wait in the socket (TCP holds the server back) instead of in memory, and none
    // is dropped. A connection goes on reading once the drain has made room.
    static constexpr std::size_t kMaxQueued = 10000;

    MessageProcesser() { m_list.reserve(8); }
    ~MessageProcesser();

    // Worker thread. The queue takes the handler object over.
    void AddMessage(MessageBase* message);
    // Appends them all in order under one lock and empties `messages`.
    void AddMessages(std::vector<MessageBase*>& messages);
    // Main thread: every queued handler's process, then back to its pool, in arrival order. A
    // handler that fails is logged and dropped; the others still run. Messages queued while the
    // drain runs wait for the next one.
    void Update();

    std::size_t Count() const;
    bool Full() const { return Count() >= kMaxQueued; }

private:
    // Drained handlers go back to their pools in one chain per pool, pushed once the drain ends.
    struct ReturnRun {
        MessageBase::Builder* home = nullptr;
        MessageBase* first = nullptr;
        MessageBase* last = nullptr;
    };
    // Defined where the drain is: a call per message would cost more than the return itself.
    // `runs` and `runCount` are the drain's copy of m_returns, kept current when it grows.
    inline void GiveBack(MessageBase* message, ReturnRun*& runs, std::size_t& runCount);
    void Grow(std::size_t index);
    void FlushReturns();
    void Failed(MessageBase* message, const char* error);

    mutable std::mutex m_lock;
    // Indexed by the builder's index; m_touched lists the runs holding a chain.
    std::vector<ReturnRun> m_returns;
    std::vector<std::uint32_t> m_touched;
    std::vector<MessageBase*> m_list;
    std::vector<MessageBase*> m_draining;
};
