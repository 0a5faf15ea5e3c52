#include "net/MessageProcesser.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <string>

#include "core/DebugHelper.h"
#include "net/AnswerWatch.h"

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
    // Usually the main thread has drained the queue: the batch becomes the queue without a copy,
    // and the caller keeps the emptied buffer for its next batch.
    if (m_list.empty())
        m_list.swap(messages);
    else
        m_list.insert(m_list.end(), messages.begin(), messages.end());
    messages.clear();
}

std::size_t MessageProcesser::Count() const {
    std::lock_guard<std::mutex> lock(m_lock);
    return m_list.size();
}

void MessageProcesser::Grow(std::size_t index) {
    // Once per builder ever seen: then a return is an index and a link, with no search.
    m_returns.resize(std::max<std::size_t>(index + 1, 2 * m_returns.size()));
}

inline void MessageProcesser::GiveBack(MessageBase* message, ReturnRun*& runs, std::size_t& runCount) {
    MessageBase::Builder* home = message->m_home;
    if (!home) {
        message->Release();
        return;
    }
    if (message->m_pooled)
        return;
    message->m_pooled = true;
    const std::size_t index = home->Index();
    if (index >= runCount) [[unlikely]] {
        Grow(index);
        runs = m_returns.data();
        runCount = m_returns.size();
    }
    ReturnRun& run = runs[index];
    if (!run.first) {
        message->m_nextFree = nullptr;
        run = {home, message, message};
        m_touched.push_back(static_cast<std::uint32_t>(index));
        return;
    }
    // The one returned last heads the chain, so it is the next one used.
    message->m_nextFree = run.first;
    run.first = message;
}

void MessageProcesser::Update() {
    AnswerWatch::Tick();
    {
        // Handlers run outside the lock, so a worker never waits on a handler.
        std::lock_guard<std::mutex> lock(m_lock);
        if (m_list.empty())
            return;
        m_draining.swap(m_list);
    }
    // Held in locals: a handler's process is an opaque call, after which every member would be
    // read again. Nothing but this loop touches the drained list or the return table meanwhile.
    MessageBase* const* next = m_draining.data();
    MessageBase* const* const end = next + m_draining.size();
    ReturnRun* runs = m_returns.data();
    std::size_t runCount = m_returns.size();
    // Each handler and its payload lie apart on the heap, and so does what it looks up: the
    // handler is fetched twelve ahead, its payload eight ahead, and the handler itself starts its
    // look-ups four and two ahead. Heap blocks start on 16 bytes, not on a line: a handler or a
    // payload of up to 64 bytes mostly spans two lines, and both are asked for.
    constexpr std::ptrdiff_t kAhead = 12;
    while (next != end) {
        const std::ptrdiff_t left = end - next;
        if (left > kAhead) {
            const char* handler = reinterpret_cast<const char*>(next[kAhead]);
            __builtin_prefetch(handler, 1);
            __builtin_prefetch(handler + 63, 1);
        }
        if (left > 8) {
            if (const char* payload = static_cast<const char*>(next[8]->m_payload)) {
                __builtin_prefetch(payload);
                __builtin_prefetch(payload + 63);
            }
        }
        if (left > 4)
            next[4]->LookAhead(0);
        if (left > 2)
            next[2]->LookAhead(1);
        MessageBase* message = *next++;
        try {
            message->process();
            GiveBack(message, runs, runCount);
        } catch (const std::exception& e) {
            Failed(message, e.what());
        } catch (...) {
            Failed(message, "unknown error");
        }
    }
    m_draining.clear();
    FlushReturns();
}

void MessageProcesser::Failed(MessageBase* message, const char* error) {
    if (DebugHelper::m_debugError)
        DebugHelper::LogError(
            DebugTypeEnum::RunningLog,
            std::string("msg处理遇到错误，msgtype = ") + message->ClassName() + "   错误内容  ：  " + error);
    delete message;
}

void MessageProcesser::FlushReturns() {
    for (std::uint32_t index : m_touched) {
        ReturnRun& run = m_returns[index];
        if (run.home)
            run.home->PushChain(run.first, run.last);
        run = {};
    }
    m_touched.clear();
}
