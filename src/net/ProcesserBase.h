#pragma once

#include <atomic>
#include <memory>
#include <string>

#include "core/MessageBase.h"
#include "protocol/Decode.h"

namespace NetWorkMessage {

// The builder of one handler class: its free objects live in the builder's lock-free stack.
template <class T>
class MessageBuilder : public MessageBase::Builder {
public:
    MessageBase* New() override {
        T* obj = new T();
        obj->m_home = this;
        return obj;
    }
    void Release(T* message) { Return(message); }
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
        T* into = m_ProtoObj.get();
        if (into && m_ProtoObj.use_count() == 1) [[likely]] {
            std::atomic_thread_fence(std::memory_order_acquire);
            m_payload = into;
        } else {
            into = NewProtoObj();
        }
        if (ProtoNetWorkMessage::Decode(*into, body, size, error)) [[likely]]
            return true;
        return DropProtoObj();
    }
    // Final: the dispatch queue returns drained handlers to m_home itself, in batches.
    void Release() final { GetBuilder()->Release(static_cast<U*>(this)); }

    std::shared_ptr<T> m_ProtoObj;

private:
    // Out of line, so that the decode of a reused object keeps few registers to save.
    [[gnu::noinline]] T* NewProtoObj() {
        m_ProtoObj = std::make_shared<T>();
        m_payload = m_ProtoObj.get();
        return m_ProtoObj.get();
    }
    [[gnu::noinline]] bool DropProtoObj() {
        m_ProtoObj.reset();
        m_payload = nullptr;
        return false;
    }
};

}  // namespace NetWorkMessage
