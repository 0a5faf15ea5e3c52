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

// A byte stream that cannot be cut into frames any more: a length field below 4 (other than the
// 2 of a keep-alive) or negative. A length-framed stream has no way back into step after that.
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
    // Every id a frame can carry and a handler class can have: the id field is signed 16-bit.
    static constexpr std::size_t kIdCount = 32768;

    // Which ids a connection hands to handler classes; the other server's replies are refused.
    // Asked once per id when the cutter is made, never per frame.
    using IdFilter = std::function<bool(int id)>;
    // Hands a frame without a handler class on (the hot-update message entry by default).
    using Unhandled = std::function<void(int id, const std::uint8_t* body, std::size_t size)>;

    // The message-id table shared by both connections; built on the main thread before the
    // workers start, read-only afterwards. Each cutter takes its own dense copy when it is made.
    static std::unordered_map<int, MessageBase::Builder*> m_MessageClassNameTable;
    static void CreateMsgBuilder();

    MessageCreater(std::shared_ptr<MessageProcesser> processer, IdFilter accepts, std::string connectType);
    ~MessageCreater();
    MessageCreater(const MessageCreater&) = delete;
    MessageCreater& operator=(const MessageCreater&) = delete;

    // An empty frame buffer, ready for a new stream.
    void Init();
    // Appends received bytes; false when the frame buffer has no room for them.
    bool AddMessage(const std::uint8_t* data, std::size_t length);
    // Where the next read can go straight into the frame buffer, and how much fits there (0 when
    // the buffer is full of uncut bytes). The bytes not yet cut move to the front only when the
    // end has no room for a whole chunk, not after every cut.
    std::uint8_t* WriteSpace(std::size_t& room);
    // The read put `length` bytes at WriteSpace().
    void Commit(std::size_t length);
    std::size_t Length() const { return m_messageLength - m_begin; }
    // A framing fault was met: the stream is over and nothing more is cut.
    bool Broken() const { return m_broken; }

    // Cuts and dispatches every complete frame, then drops what was consumed. A FramingError
    // drops everything still in the buffer (frames before the fault are dispatched once) and
    // leaves the cutter broken until the next Init.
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
    // A handler class this cutter dispatches to, with the free objects it took from the class's
    // pool and has not handed out yet.
    struct Handler {
        MessageBase::Builder* builder = nullptr;
        MessageBase* free = nullptr;   // taken first: the batch returned last
        MessageBase* older = nullptr;  // what earlier batches left over
    };
    static constexpr std::uint16_t kNoHandler = 0;
    static constexpr std::uint16_t kRefused = 0xFFFF;

    // The per-frame road, defined where the frames are cut so that it is not a call per frame.
    // `batched`: queued with the rest of the cut, else at once.
    inline void Dispatch(int msgType, const std::uint8_t* body, std::size_t size, bool batched,
                         const std::uint16_t* handlerOf, Handler* handlers);
    inline MessageBase* Take(Handler& handler);
    void Adopt(Handler& handler, MessageBase* returned);
    MessageBase* TakeOlder(Handler& handler);
    void Stray(int msgType, std::uint16_t slot, const std::uint8_t* body, std::size_t size);
    void DecodeFailed(int msgType, Handler& handler, MessageBase* message);
    void Unhandle(int msgType, const std::uint8_t* body, std::size_t size);
    void FlushDecoded();

    std::shared_ptr<MessageProcesser> m_processer;
    Unhandled m_unhandled;
    std::string m_connectType;

    // Per id: kNoHandler, kRefused, or the index of its entry in m_handlers.
    std::vector<std::uint16_t> m_handlerOf;
    std::vector<Handler> m_handlers;

    std::vector<std::uint8_t> m_messageArr;
    // Valid bytes are [m_begin, m_messageLength).
    std::size_t m_begin = 0;
    std::size_t m_messageLength = 0;
    bool m_broken = false;
    // Handlers decoded during one cut, queued together: one lock of the queue per read, not per frame.
    std::vector<MessageBase*> m_decoded;
    bool m_cutting = false;
    // What the last failed decode said; kept so that a frame that decodes makes no string.
    std::string m_error;
};
