#pragma once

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

    // Set while the object waits in its pool.
    bool m_pooled = false;

    // Makes handler objects of one handler class; Create hands out a pooled, ready object.
    class Builder {
    public:
        virtual ~Builder() = default;
        virtual MessageBase* Create() = 0;
    };
};
