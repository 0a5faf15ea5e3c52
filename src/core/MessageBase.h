#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>

// The base of every server-message handler: a handler object decodes one frame's body on a socket
// worker (Create) and applies it on the main thread (process), then goes back to its pool
// (Release).
class MessageBase {
public:
    virtual ~MessageBase() = default;

    // Main thread: applies the decoded message.
    virtual void process() = 0;
    // Worker thread: decodes the body; false (with `error` filled) when it is not the handler's
    // message.
    virtual bool Create(const std::uint8_t* body, std::size_t size, std::string* error) = 0;
    // Back to the pool this object came from.
    virtual void Release() = 0;
    // The handler's class name, for log lines.
    virtual const char* ClassName() const = 0;
    // Main thread, a message or two before process(): starts fetching what process() looks up
    // first (the unit the message is about), so that its cache misses overlap the messages
    // before it. Step 0 comes four messages ahead, step 1 two ahead; the payload has been
    // fetched by then. Nothing is changed.
    virtual void LookAhead(int /*step*/) const {}

    // Set while the object waits in its pool.
    bool m_pooled = false;
    // The next free object while this one waits in a pool or a cutter's cache.
    MessageBase* m_nextFree = nullptr;

    class Builder;
    // The builder whose pool this object goes back to; none for an object made elsewhere.
    Builder* m_home = nullptr;
    // The message object the last decode filled, so a cutter can fetch it ahead of its use.
    const void* m_payload = nullptr;

    // Makes handler objects of one handler class and keeps the free ones. Objects come back on the
    // main thread and are taken on a socket worker; the hand-off between them is a lock-free
    // stack that is only ever pushed to or emptied whole, so neither side waits for the other.
    class Builder {
    public:
        Builder() : m_index(NextIndex()) {}
        virtual ~Builder();
        Builder(const Builder&) = delete;
        Builder& operator=(const Builder&) = delete;
        // Unique, counted from 0 in the order builders are made: tables can be indexed by it.
        std::uint32_t Index() const { return m_index; }
        // A ready object: the one returned last, or a new one. Any thread.
        MessageBase* Create();
        // A new object of the builder's handler class.
        virtual MessageBase* New() = 0;
        // Any thread; an object already in the pool, or none, is ignored. The object's own mark
        // says so, since a search of the free list would grow with every frame in flight.
        void Return(MessageBase* obj);
        // Every free object at once, the one returned last first (linked through m_nextFree), or
        // none. A cutter keeps them for its own takes, which then need no atomic operation.
        MessageBase* TakeReturned() {
            if (!m_returned.load(std::memory_order_relaxed))
                return nullptr;
            return m_returned.exchange(nullptr, std::memory_order_acquire);
        }
        // Free objects now; counts while nothing else takes from the pool (tests).
        std::size_t FreeCount();
        // Hands back objects already linked through m_nextFree and marked as pooled, with one
        // atomic operation for them all.
        void PushChain(MessageBase* first, MessageBase* last);

    private:
        static std::uint32_t NextIndex();
        std::atomic<MessageBase*> m_returned{nullptr};
        const std::uint32_t m_index;
    };
};

inline MessageBase::Builder::~Builder() {
    MessageBase* obj = m_returned.exchange(nullptr);
    while (obj) {
        MessageBase* next = obj->m_nextFree;
        delete obj;
        obj = next;
    }
}

inline void MessageBase::Builder::PushChain(MessageBase* first, MessageBase* last) {
    MessageBase* head = m_returned.load(std::memory_order_relaxed);
    do {
        last->m_nextFree = head;
    } while (
        !m_returned.compare_exchange_weak(head, first, std::memory_order_release, std::memory_order_relaxed));
}

inline void MessageBase::Builder::Return(MessageBase* obj) {
    if (!obj || obj->m_pooled)
        return;
    obj->m_pooled = true;
    PushChain(obj, obj);
}

inline MessageBase* MessageBase::Builder::Create() {
    MessageBase* obj = m_returned.exchange(nullptr, std::memory_order_acquire);
    if (!obj) {
        obj = New();
    } else if (MessageBase* rest = obj->m_nextFree) {
        MessageBase* last = rest;
        while (last->m_nextFree)
            last = last->m_nextFree;
        PushChain(rest, last);
    }
    obj->m_nextFree = nullptr;
    obj->m_pooled = false;
    return obj;
}

inline std::size_t MessageBase::Builder::FreeCount() {
    MessageBase* first = m_returned.exchange(nullptr, std::memory_order_acquire);
    if (!first)
        return 0;
    std::size_t count = 1;
    MessageBase* last = first;
    for (; last->m_nextFree; last = last->m_nextFree)
        ++count;
    PushChain(first, last);
    return count;
}
