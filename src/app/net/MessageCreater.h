#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/MessageBase.h"
#include "protocol/FrameHeader.h"

class MessageProcesser;

// A byte stream that cannot be cut into frames any more (a length field below 4 other than 2).
class FramingError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The frame cutter of one connection: received bytes go into the frame buffer, complete frames
// are cut from its front, decoded into handler objects and queued for the main thread. Frame:
// int16 LE total length (header included), int16 LE id, body. Used by the connection's worker
// alone.
class MessageCreater {
public:
    static constexpr int TYPESIZE = 2;
    static constexpr std::size_t kFrameBufferSize = 409600;
    static constexpr std::size_t kMaxBody = ProtoNetWorkMessage::FrameHeader::kMaxBody;

    // Which ids a connection hands to handler classes; the other server's replies are refused.
    using IdFilter = std::function<bool(int id)>;
    // Hands a frame without a handler class on (the hot-update message entry by default).
    using Unhandled = std::function<void(int id, const std::uint8_t* body, std::size_t size)>;

    // The message-id table shared by both connections; built on the main thread before the
    // workers start, read-only afterwards.
    static std::unordered_map<int, MessageBase::Builder*> m_MessageClassNameTable;
    static void CreateMsgBuilder();

    MessageCreater(std::shared_ptr<MessageProcesser> processer, IdFilter accepts, std::string connectType);

    void Init();
    // Appends received bytes; false when the frame buffer has no room for them.
    bool AddMessage(const std::uint8_t* data, std::size_t length);
    std::size_t Length() const { return m_messageLength; }

    // Cuts and dispatches every complete frame, then drops what was consumed. A FramingError
    // leaves the faulty bytes at the front (frames before them are consumed).
    void Work();
    int Process();
    void AfterProcess(int processLength);
    void ParseMessage(int msgType, const std::uint8_t* body, std::size_t size);

    void SetUnhandled(Unhandled unhandled) { m_unhandled = std::move(unhandled); }
    // What a new cutter hands frames without a handler class to; the hot-update bridge installs
    // its message entry here when the library loads. Without one such frames are dropped.
    static bool SetDefaultUnhandled(void (*unhandled)(int id, const std::uint8_t* body, std::size_t size));

    // The bytes of one frame (for senders and tests); a body too long for the length field gives
    // an empty result.
    static std::vector<std::uint8_t> Frame(int id, const void* body, std::size_t size);
    // Accepts login-server replies (the 10xxx block) or everything else.
    static bool IsLoginServerId(int id) { return id >= 10000 && id < 11000; }

private:
    std::shared_ptr<MessageProcesser> m_processer;
    IdFilter m_accepts;
    Unhandled m_unhandled;
    std::string m_connectType;
    void FlushDecoded();

    std::vector<std::uint8_t> m_messageArr;
    std::size_t m_messageLength = 0;
    // Handlers decoded during one cut, queued together: one lock of the queue per read, not per frame.
    std::vector<MessageBase*> m_decoded;
    bool m_cutting = false;
};
