#include "net/MessageCreater.h"

#include <algorithm>
#include <cstring>
#include <exception>

#include "core/DebugHelper.h"
#include "core/Finder.h"
#include "net/AnswerWatch.h"
#include "net/MessageProcesser.h"
#include "protocol/FrameHeader.h"

std::unordered_map<int, MessageBase::Builder*> MessageCreater::m_MessageClassNameTable;

namespace {

namespace FrameHeader = ProtoNetWorkMessage::FrameHeader;

using UnhandledFunction = void (*)(int id, const std::uint8_t* body, std::size_t size);

UnhandledFunction& DefaultUnhandled() {
    static UnhandledFunction unhandled = nullptr;
    return unhandled;
}

}  // namespace

bool MessageCreater::SetDefaultUnhandled(UnhandledFunction unhandled) {
    DefaultUnhandled() = unhandled;
    return true;
}

void MessageCreater::CreateMsgBuilder() {
    ClassFinder::Finder::FindClassByID("NetWorkMessage", m_MessageClassNameTable);
    // Made here on the main thread, so the workers never race to create it.
    MessageProcesser::instance();
}

MessageCreater::MessageCreater(std::shared_ptr<MessageProcesser> processer, IdFilter accepts,
                               std::string connectType)
    : m_processer(std::move(processer)),
      m_unhandled(DefaultUnhandled()),
      m_connectType(std::move(connectType)),
      m_handlerOf(kIdCount, kNoHandler) {
    // A dense table indexed by id: no hash look-up and no filter call per frame.
    m_handlers.emplace_back();  // index 0 stands for "no handler class"
    for (const auto& [id, builder] : m_MessageClassNameTable) {
        if (!builder || id < 0 || static_cast<std::size_t>(id) >= kIdCount)
            continue;
        auto& slot = m_handlerOf[static_cast<std::size_t>(id)];
        if (accepts && !accepts(id)) {
            slot = kRefused;
            continue;
        }
        slot = static_cast<std::uint16_t>(m_handlers.size());
        m_handlers.push_back({builder, nullptr, nullptr});
    }
}

MessageCreater::~MessageCreater() {
    // The pools may already be gone when a connection ends late at exit; the cached objects are
    // this cutter's own, so they simply go.
    for (Handler& handler : m_handlers) {
        for (MessageBase* list : {handler.free, handler.older}) {
            while (list) {
                MessageBase* next = list->m_nextFree;
                delete list;
                list = next;
            }
        }
    }
}

void MessageCreater::Init() {
    // The buffer is kept: only the bytes below the length are ever read.
    if (m_messageArr.size() != kFrameBufferSize)
        m_messageArr.assign(kFrameBufferSize, 0);
    m_begin = 0;
    m_messageLength = 0;
    m_broken = false;
}

std::uint8_t* MessageCreater::WriteSpace(std::size_t& room) {
    if (m_messageArr.empty())
        Init();
    constexpr std::size_t kMinRoom = 20480;
    if (m_begin > 0 && m_messageArr.size() - m_messageLength < kMinRoom) {
        const std::size_t rest = m_messageLength - m_begin;
        std::memmove(m_messageArr.data(), m_messageArr.data() + m_begin, rest);
        m_begin = 0;
        m_messageLength = rest;
    }
    room = m_messageArr.size() - m_messageLength;
    return m_messageArr.data() + m_messageLength;
}

void MessageCreater::Commit(std::size_t length) {
    if (m_broken)
        return;
    m_messageLength += std::min(length, m_messageArr.size() - m_messageLength);
}

bool MessageCreater::AddMessage(const std::uint8_t* data, std::size_t length) {
    if (m_broken)
        return true;  // the stream is over: nothing more is cut from it
    std::size_t room = 0;
    std::uint8_t* to = WriteSpace(room);
    if (length > room) {
        if (m_begin == 0)
            return false;
        // Less room at the end than asked for, but the front is free.
        const std::size_t rest = m_messageLength - m_begin;
        std::memmove(m_messageArr.data(), m_messageArr.data() + m_begin, rest);
        m_begin = 0;
        m_messageLength = rest;
        to = m_messageArr.data() + m_messageLength;
        if (length > m_messageArr.size() - m_messageLength)
            return false;
    }
    if (length)
        std::memcpy(to, data, length);
    m_messageLength += length;
    return true;
}

void MessageCreater::Work() {
    if (m_broken)
        return;
    const int consumed = Process();
    if (consumed > 0)
        AfterProcess(consumed);
}

void MessageCreater::FlushDecoded() {
    m_processer->AddMessages(m_decoded);
}

int MessageCreater::Process() {
    m_cutting = true;
    struct Flush {
        MessageCreater* self;
        ~Flush() {
            self->m_cutting = false;
            self->FlushDecoded();
        }
    } flush{this};
    const std::uint8_t* const base = m_messageArr.data() + m_begin;
    const std::uint8_t* const end = m_messageArr.data() + m_messageLength;
    // The tables never change while frames are cut; held in locals, they are not read again after
    // every decode, which is an opaque call.
    const std::uint16_t* const handlerOf = m_handlerOf.data();
    Handler* const handlers = m_handlers.data();
    const std::uint8_t* frame = base;
    while (end - frame >= TYPESIZE) {
        const int total = FrameHeader::ReadTotal(frame);
        if (total == TYPESIZE) {
            frame += TYPESIZE;
            continue;
        }
        if (total < 2 * TYPESIZE) {
            // No later length can be trusted: the frames already cut are dispatched once, the
            // rest is dropped and the stream is over.
            m_begin = 0;
            m_messageLength = 0;
            m_broken = true;
            throw FramingError(m_connectType + " frame length " + std::to_string(total) + " cannot be cut");
        }
        if (end - frame < total)
            break;
        AnswerWatch::Heard(FrameHeader::ReadId(frame));
        Dispatch(FrameHeader::ReadId(frame), frame + 2 * TYPESIZE, static_cast<std::size_t>(total) - 4, true,
                 handlerOf, handlers);
        frame += total;
    }
    return static_cast<int>(frame - base);
}

void MessageCreater::AfterProcess(int processLength) {
    const std::size_t done = static_cast<std::size_t>(std::max(processLength, 0));
    if (done >= Length()) {
        m_begin = 0;
        m_messageLength = 0;
        return;
    }
    // The tail stays where it is; WriteSpace moves it to the front once the end runs short.
    m_begin += done;
    if (DebugHelper::m_debug)
        DebugHelper::Log(DebugTypeEnum::NetWorkLog, "处理数据 长度 " + std::to_string(processLength) +
                                                        "有多余数据" + std::to_string(Length()));
}

void MessageCreater::Unhandle(int msgType, const std::uint8_t* body, std::size_t size) {
    // One failing frame is logged and consumed; it must not cut the frames after it.
    try {
        if (m_unhandled)
            m_unhandled(msgType, body, size);
    } catch (const std::exception& e) {
        DebugHelper::LogError(DebugTypeEnum::NetWorkLog,
                              "ProcessMsg error, ID = " + std::to_string(msgType) + ": " + e.what());
    } catch (...) {
        DebugHelper::LogError(DebugTypeEnum::NetWorkLog, "ProcessMsg error, ID = " + std::to_string(msgType));
    }
}

void MessageCreater::Adopt(Handler& handler, MessageBase* returned) {
    // The few left over from the last batch move behind the older ones; the new batch, which can
    // be long, is never walked.
    if (MessageBase* left = handler.free) {
        MessageBase* last = left;
        while (last->m_nextFree)
            last = last->m_nextFree;
        last->m_nextFree = handler.older;
        handler.older = left;
    }
    handler.free = returned;
}

MessageBase* MessageCreater::TakeOlder(Handler& handler) {
    MessageBase* obj = handler.older;
    if (!obj) {
        obj = handler.builder->New();
        obj->m_pooled = false;
        return obj;
    }
    handler.free = obj->m_nextFree;
    handler.older = nullptr;
    obj->m_nextFree = nullptr;
    obj->m_pooled = false;
    return obj;
}

inline MessageBase* MessageCreater::Take(Handler& handler) {
    // What the main thread returned since the last take goes first, so the object returned last
    // is the next one used.
    if (MessageBase* back = handler.builder->TakeReturned()) [[unlikely]]
        Adopt(handler, back);
    MessageBase* obj = handler.free;
    if (!obj) [[unlikely]]
        return TakeOlder(handler);
    // The link of an object out of the pool is never read, so it is left as it is.
    MessageBase* next = obj->m_nextFree;
    handler.free = next;
    // The next takes' objects are known now: their fetch overlaps this frame's decode (the next
    // one's own lines were asked for at the take before). Each spans two lines mostly (heap
    // blocks start on 16 bytes), and both are asked for.
    if (next) {
        if (const char* payload = static_cast<const char*>(next->m_payload)) {
            __builtin_prefetch(payload, 1);
            __builtin_prefetch(payload + 63, 1);
        }
        if (const char* after = reinterpret_cast<const char*>(next->m_nextFree)) {
            __builtin_prefetch(after, 1);
            __builtin_prefetch(after + 63, 1);
        }
    }
    obj->m_pooled = false;
    return obj;
}

void MessageCreater::Stray(int msgType, std::uint16_t slot, const std::uint8_t* body, std::size_t size) {
    if (slot == kRefused) {
        DebugHelper::LogError(
            DebugTypeEnum::NetWorkLog,
            m_connectType + " refused message " + std::to_string(msgType) + " of the other server");
        return;
    }
    Unhandle(msgType, body, size);
}

void MessageCreater::DecodeFailed(int msgType, Handler& handler, MessageBase* message) {
    // Only this frame is lost: its length is known, so the stream stays in step.
    DebugHelper::LogError(DebugTypeEnum::NetWorkLog,
                          "创建消息出错! ID = " + std::to_string(msgType) + ", Error = " + m_error + ".");
    m_error.clear();
    if (message) {
        message->m_pooled = true;
        message->m_nextFree = handler.free;
        handler.free = message;
    }
}

inline void MessageCreater::Dispatch(int msgType, const std::uint8_t* body, std::size_t size, bool batched,
                                     const std::uint16_t* handlerOf, Handler* handlers) {
    const std::uint16_t slot =
        static_cast<unsigned>(msgType) < kIdCount ? handlerOf[static_cast<std::size_t>(msgType)] : kNoHandler;
    if (slot == kNoHandler || slot == kRefused) [[unlikely]] {
        Stray(msgType, slot, body, size);
        return;
    }
    Handler& handler = handlers[slot];
    MessageBase* message = nullptr;
    try {
        message = Take(handler);
        if (message->Create(body, size, &m_error)) [[likely]] {
            if (batched)
                m_decoded.push_back(message);
            else
                m_processer->AddMessage(message);
            return;
        }
    } catch (const std::exception& e) {
        m_error = e.what();
    }
    DecodeFailed(msgType, handler, message);
}

void MessageCreater::ParseMessage(int msgType, const std::uint8_t* body, std::size_t size) {
    Dispatch(msgType, body, size, m_cutting, m_handlerOf.data(), m_handlers.data());
}

std::vector<std::uint8_t> MessageCreater::Frame(int id, const void* body, std::size_t size) {
    if (size > kMaxBody)
        return {};
    std::vector<std::uint8_t> out(size + FrameHeader::kSize);
    FrameHeader::Write(out.data(), id, size);
    if (size)
        std::memcpy(out.data() + FrameHeader::kSize, body, size);
    return out;
}
