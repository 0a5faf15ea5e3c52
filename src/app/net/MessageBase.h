#pragma once

// The base of every server-message handler. Only what the message class table needs is here so
// far; the connections subsystem completes it.
class MessageBase {
public:
    virtual ~MessageBase() = default;

    // Makes handler objects of one handler class; Create hands out a pooled, ready object.
    class Builder {
    public:
        virtual ~Builder() = default;
        virtual MessageBase* Create() = 0;
    };
};
