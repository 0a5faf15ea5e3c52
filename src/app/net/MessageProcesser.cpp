/*
 * Carries decoded handlers from the network workers to the main thread and returns them to their
 * builders after use. Workers append to m_list under the lock; Update swaps that list into
 * m_draining, runs the handlers unlocked and collects finished ones in m_returns, grouped by
 * builder. m_draining and m_returns are used without the lock, so Update must stay on one thread.
 */
#include "app/net/MessageProcesser.h"

#include <cstdint>
#include <exception>
#include <string>

#include "core/DebugHelper.h"

MessageProcesser::~MessageProcesser() {
    for (MessageBase* message : m_list)
        delete message;
}

void MessageProcesser::AddMessage(MessageBase* message) {
    if (!message)
        return;
    std::lock_guard<std::mutex> lock(m_lock);
    m_list.push_back(message);
}

void MessageProcesser::AddMessages(std::vector<MessageBase*>& messages) {
    if (messages.empty())
        return;
    std::lock_guard<std::mutex> lock(m_lock);
    // One insert under one lock keeps a connection's batch together and in order.
    m_list.insert(m_list.end(), messages.begin(), messages.end());
    messages.clear();
}

std::size_t MessageProcesser::Count() const {
    std::lock_guard<std::mutex> lock(m_lock);
    return m_list.size();
}

void MessageProcesser::Update() {
    {
        // Handlers run outside the lock, so a worker never waits on a handler.
        std::lock_guard<std::mutex> lock(m_lock);
        if (m_list.empty())
            return;
        // m_draining is empty here, so the workers get an empty list, and the two vectors trade
        // their storage instead of allocating anew each frame.
        m_draining.swap(m_list);
    }
    constexpr std::size_t kAhead = 4;
    for (std::size_t i = 0; i < m_draining.size(); ++i) {
        // Fetches the handler four places ahead into the cache for writing, while the current one
        // runs.
        if (i + kAhead < m_draining.size())
            __builtin_prefetch(m_draining[i + kAhead], 1);
        MessageBase* message = m_draining[i];
        m_draining[i] = nullptr;
        std::string error;
        try {
            message->process();
            GiveBack(message);
            continue;
        } catch (const std::exception& e) {
            error = e.what();
        } catch (...) {
            error = "unknown error";
        }
        if (DebugHelper::m_debugError)
            DebugHelper::LogError(DebugTypeEnum::RunningLog, std::string("msg处理遇到错误，msgtype = ") +
                                                                 message->ClassName() + "   错误内容  ：  " +
                                                                 error);
        // A handler that threw may be half changed, so it is destroyed instead of going back to a
        // pool. The log above still needs it for its class name.
        delete message;
    }
    m_draining.clear();
    FlushReturns();
}

void MessageProcesser::GiveBack(MessageBase* message) {
    MessageBase::Builder* home = message->m_home;
    if (!home) {
        message->Release();
        return;
    }
    // Already returned: linking it a second time would corrupt the chain.
    if (message->m_pooled)
        return;
    message->m_pooled = true;
    // Builders sit next to each other in memory: the address is mixed before it picks a run, and
    // a few neighbours are tried before a run is pushed early to make room.
    constexpr std::size_t kProbes = 4;
    // The top four bits of the product give 0 to 15, one index for each of the 16 runs. A start of
    // 14 probes 14, 15, 0 and 1.
    const std::size_t start =
        static_cast<std::size_t>((reinterpret_cast<std::uintptr_t>(home) * 0x9E3779B97F4A7C15ull) >> 60);
    ReturnRun* run = nullptr;
    for (std::size_t i = 0; i < kProbes; ++i) {
        ReturnRun& candidate = m_returns[(start + i) % m_returns.size()];
        if (candidate.home == home || !candidate.home) {
            run = &candidate;
            break;
        }
    }
    // All four probed runs belong to other builders, so the first one's chain is pushed now and
    // its slot is reused.
    if (!run) {
        run = &m_returns[start % m_returns.size()];
        run->home->PushChain(run->first, run->last);
        *run = {};
    }
    if (!run->home) {
        message->m_nextFree = nullptr;
        *run = {home, message, message};
        return;
    }
    // The one returned last heads the chain, so it is the next one used.
    message->m_nextFree = run->first;
    // The last pointer stays on the first handler returned: A, B, C in turn give the chain C, B, A
    // with first C and last A.
    run->first = message;
}

void MessageProcesser::FlushReturns() {
    for (ReturnRun& run : m_returns) {
        if (run.home)
            run.home->PushChain(run.first, run.last);
        run = {};
    }
}
