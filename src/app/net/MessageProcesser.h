#pragma once

#include <array>
#include <mutex>
#include <vector>

#include "core/MessageBase.h"
#include "core/SingleInstance.h"

// The queue of decoded server messages: workers append, the main thread drains once per frame.
class MessageProcesser : public SingleInstance::SingleInstance<MessageProcesser> {
public:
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

private:
    // Drained handlers go back to their pools in one chain per pool, pushed once the drain ends.
    struct ReturnRun {
        MessageBase::Builder* home = nullptr;
        MessageBase* first = nullptr;
        MessageBase* last = nullptr;
    };
    void GiveBack(MessageBase* message);
    void FlushReturns();

    mutable std::mutex m_lock;
    std::array<ReturnRun, 16> m_returns{};
    std::vector<MessageBase*> m_list;
    std::vector<MessageBase*> m_draining;
};
