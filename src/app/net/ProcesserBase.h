#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "core/MessageBase.h"
#include "core/Pool.h"
#include "protocol/Decode.h"

namespace NetWorkMessage {

// The pools' lock: held for one push or pop (or the making of one object), so a waiter yields
// its time slice instead of sleeping in the system.
class PoolLock {
public:
    void lock() noexcept {
        while (m_held.exchange(true, std::memory_order_acquire))
            while (m_held.load(std::memory_order_relaxed))
                std::this_thread::yield();
    }
    void unlock() noexcept { m_held.store(false, std::memory_order_release); }

private:
    std::atomic<bool> m_held{false};
};

// The free handler objects of one handler class. Taken from on socket workers and returned to on
// the main thread, so every take and return holds the pool's lock. The pool owns what it holds.
template <class T>
class MessagePool : public Common::Pool::Pool<T*> {
public:
    ~MessagePool() override {
        for (T* free : this->m_data)
            delete free;
    }
    T* Take() {
        std::lock_guard<PoolLock> lock(m_lock);
        T* obj = this->Spawn();
        obj->m_pooled = false;
        return obj;
    }
    // An object already in the pool, or none, is ignored; the object's own mark says so, since a
    // search of the free list would grow with every frame in flight.
    void Return(T* obj) {
        if (!obj)
            return;
        std::lock_guard<PoolLock> lock(m_lock);
        if (obj->m_pooled)
            return;
        obj->m_pooled = true;
        this->m_data.push_back(obj);
        this->Hide(obj);
    }
    std::size_t Count() const {
        std::lock_guard<PoolLock> lock(m_lock);
        return this->FreeCount();
    }

protected:
    T* Create() override { return new T(); }
    void Hide(T*) override {}
    void Show(T*) override {}

private:
    mutable PoolLock m_lock;
};

template <class T>
class MessageBuilder : public MessageBase::Builder {
public:
    MessageBase* Create() override { return m_pool.Take(); }
    void Release(T* message) { m_pool.Return(message); }
    std::size_t FreeCount() const { return m_pool.Count(); }

private:
    MessagePool<T> m_pool;
};

// T is the message class, U the handler class itself. A handler class declares
// `static constexpr int ID`, overrides process() and registers with ORRIN_MESSAGE_HANDLER.
template <class T, class U>
class ProcesserBase : public MessageBase {
public:
    static MessageBuilder<U>* GetBuilder() {
        static MessageBuilder<U> builder;
        return &builder;
    }

    bool Create(const std::uint8_t* body, std::size_t size, std::string* error) override {
        // A handler may hand its message on and keep it: then the next frame gets a new object.
        // Otherwise the last one is decoded into again (the decode clears it first), which keeps
        // its storage. The last owner elsewhere may have let go on another thread; the fence
        // orders its use of the object before this reuse.
        if (m_ProtoObj && m_ProtoObj.use_count() == 1)
            std::atomic_thread_fence(std::memory_order_acquire);
        else
            m_ProtoObj = std::make_shared<T>();
        if (!ProtoNetWorkMessage::Decode(*m_ProtoObj, body, size, error)) {
            m_ProtoObj.reset();
            return false;
        }
        return true;
    }
    void Release() override { GetBuilder()->Release(static_cast<U*>(this)); }

    std::shared_ptr<T> m_ProtoObj;
};

}  // namespace NetWorkMessage
