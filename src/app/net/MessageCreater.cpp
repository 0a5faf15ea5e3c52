/*
 * Turns the byte stream of a connection into handler objects for the main thread. AddMessage
 * appends to a fixed-size buffer, Work cuts the complete frames from its front through Process and
 * ParseMessage, and AfterProcess moves an incomplete tail to the front to wait for more bytes.
 * Handlers made during a cut gather in m_decoded and reach the MessageProcesser together when the
 * cut ends, even if it ends by an exception.
 */
#include "app/net/MessageCreater.h"

#include <cstring>
#include <exception>

#include "app/net/MessageProcesser.h"
#include "core/DebugHelper.h"
#include "core/Finder.h"
#include "protocol/FrameHeader.h"

std::unordered_map<int, MessageBase::Builder*> MessageCreater::m_MessageClassNameTable;

namespace {

namespace FrameHeader = ProtoNetWorkMessage::FrameHeader;

using UnhandledFunction = void (*)(int id, const std::uint8_t* body, std::size_t size);

// A function-local static is created on first use, so the entry can be installed even while other
// static objects are still being initialised.
UnhandledFunction& DefaultUnhandled() {
    static UnhandledFunction unhandled = nullptr;
    return unhandled;
}

}  // namespace

bool MessageCreater::SetDefaultUnhandled(UnhandledFunction unhandled) {
    DefaultUnhandled() = unhandled;
    // The constant result lets a namespace-scope initialiser make this call.
    return true;
}

void MessageCreater::CreateMsgBuilder() {
    ClassFinder::Finder::FindClassByID("NetWorkMessage", m_MessageClassNameTable);
    // Made here on the main thread, so the workers never race to create it.
    MessageProcesser::instance();
}

// The default entry is copied here, so a later SetDefaultUnhandled does not reach this cutter. A
// null entry leaves m_unhandled empty, which ParseMessage tests.
MessageCreater::MessageCreater(std::shared_ptr<MessageProcesser> processer, IdFilter accepts,
                               std::string connectType)
    : m_processer(std::move(processer)),
      m_accepts(std::move(accepts)),
      m_unhandled(DefaultUnhandled()),
      m_connectType(std::move(connectType)) {}

void MessageCreater::Init() {
    // The buffer is kept: only the bytes below the length are ever read.
    if (m_messageArr.size() != kFrameBufferSize)
        m_messageArr.assign(kFrameBufferSize, 0);
    m_messageLength = 0;
}

bool MessageCreater::AddMessage(const std::uint8_t* data, std::size_t length) {
    if (m_messageArr.empty())
        Init();
    // m_messageLength never exceeds the buffer size, so this subtraction cannot wrap, while adding
    // length to it first could. On false nothing has been copied.
    if (length > m_messageArr.size() - m_messageLength)
        return false;
    std::memcpy(m_messageArr.data() + m_messageLength, data, length);
    m_messageLength += length;
    return true;
}

void MessageCreater::Work() {
    const int consumed = Process();
    if (consumed > 0)
        AfterProcess(consumed);
}

void MessageCreater::FlushDecoded() {
    m_processer->AddMessages(m_decoded);
}

// Returns the number of bytes consumed but leaves them in the buffer; a direct caller must pass
// that number to AfterProcess, or the same frames are cut again. Example: 02 00 06 00 E9 03 AA BB
// first skips two bytes, then reads total 6, id 1001 and a two-byte body, and returns 8.
int MessageCreater::Process() {
    m_cutting = true;
    // The destructor runs on return and on throw alike, so handlers decoded before a FramingError
    // are still queued.
    struct Flush {
        MessageCreater* self;
        ~Flush() {
            self->m_cutting = false;
            self->FlushDecoded();
        }
    } flush{this};
    std::size_t p = 0;
    while (m_messageLength - p >= static_cast<std::size_t>(TYPESIZE)) {
        const int total = FrameHeader::ReadTotal(m_messageArr.data() + p);
        // A length of 2 covers just the length field: there is no id or body to parse, and the cut
        // goes on behind it.
        if (total == TYPESIZE) {
            p += TYPESIZE;
            continue;
        }
        // Any other length below 4 cannot hold both header fields, so the start of the next frame
        // is unknown.
        if (total < 2 * TYPESIZE) {
            // The frames already dispatched must not be dispatched again.
            if (p > 0)
                AfterProcess(static_cast<int>(p));
            throw FramingError(m_connectType + " frame length " + std::to_string(total) + " cannot be cut");
        }
        // The frame is not complete yet; its bytes stay until a later read brings the rest.
        if (m_messageLength - p < static_cast<std::size_t>(total))
            break;
        const std::uint8_t* frame = m_messageArr.data() + p;
        ParseMessage(FrameHeader::ReadId(frame), frame + 2 * TYPESIZE, static_cast<std::size_t>(total) - 4);
        p += static_cast<std::size_t>(total);
    }
    return static_cast<int>(p);
}

void MessageCreater::AfterProcess(int processLength) {
    const std::size_t done = static_cast<std::size_t>(processLength);
    if (done >= m_messageLength) {
        m_messageLength = 0;
        return;
    }
    const std::size_t rest = m_messageLength - done;
    // Source and target may overlap, which memmove allows and memcpy does not. With 10 bytes held
    // and 8 consumed, the last 2 move to the front and the length becomes 2.
    std::memmove(m_messageArr.data(), m_messageArr.data() + done, rest);
    m_messageLength = rest;
    if (DebugHelper::m_debug)
        DebugHelper::Log(DebugTypeEnum::NetWorkLog, "处理数据 长度 " + std::to_string(processLength) +
                                                        "有多余数据" + std::to_string(rest));
}

// The table is asked before the filter, so an id without a builder goes to the unhandled entry
// whatever m_accepts would say.
void MessageCreater::ParseMessage(int msgType, const std::uint8_t* body, std::size_t size) {
    const auto found = m_MessageClassNameTable.find(msgType);
    if (found == m_MessageClassNameTable.end() || !found->second) {
        // One failing frame is logged and consumed; it must not cut the frames after it.
        try {
            if (m_unhandled)
                m_unhandled(msgType, body, size);
        } catch (const std::exception& e) {
            DebugHelper::LogError(DebugTypeEnum::NetWorkLog,
                                  "ProcessMsg error, ID = " + std::to_string(msgType) + ": " + e.what());
        } catch (...) {
            DebugHelper::LogError(DebugTypeEnum::NetWorkLog,
                                  "ProcessMsg error, ID = " + std::to_string(msgType));
        }
        return;
    }
    if (m_accepts && !m_accepts(msgType)) {
        DebugHelper::LogError(
            DebugTypeEnum::NetWorkLog,
            m_connectType + " refused message " + std::to_string(msgType) + " of the other server");
        return;
    }
    MessageBase* message = nullptr;
    std::string error;
    try {
        message = found->second->Create();
        // From a successful decode on, the handler belongs to m_decoded or the queue. Outside
        // Process nothing would flush m_decoded, so a direct call queues it at once.
        if (message && message->Create(body, size, &error)) {
            if (m_cutting)
                m_decoded.push_back(message);
            else
                m_processer->AddMessage(message);
            return;
        }
        if (!message)
            error = "no handler object";
    } catch (const std::exception& e) {
        error = e.what();
    }
    // Only this frame is lost: its length is known, so the stream stays in step.
    DebugHelper::LogError(DebugTypeEnum::NetWorkLog,
                          "创建消息出错! ID = " + std::to_string(msgType) + ", Error = " + error + ".");
    // A handler that failed to decode is destroyed rather than pooled; if none was made the
    // pointer is null and delete does nothing.
    delete message;
}

std::vector<std::uint8_t> MessageCreater::Frame(int id, const void* body, std::size_t size) {
    if (size > kMaxBody)
        return {};
    std::vector<std::uint8_t> out(size + FrameHeader::kSize);
    FrameHeader::Write(out.data(), id, size);
    // An empty body may come with a null pointer, which memcpy must not be given even for zero
    // bytes.
    if (size)
        std::memcpy(out.data() + FrameHeader::kSize, body, size);
    return out;
}
