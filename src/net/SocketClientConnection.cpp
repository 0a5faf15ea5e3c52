#include "net/SocketClientConnection.h"

#include <google/protobuf/message_lite.h>

#include <algorithm>
#include <exception>

#include "core/ActionList.h"
#include "core/DebugHelper.h"
#include "net/MessageProcesser.h"
#include "platform/TcpSocket.h"
#include "protocol/FrameHeader.h"

SocketClientConnection::SocketClientConnection()
    : m_actions(ActionList::SharedInstance()),
      m_processer(MessageProcesser::SharedInstance()),
      m_wake(std::make_unique<Engine::WakeSignal>()),
      m_sendData(kSendBufferSize),
      m_flushData(kSendBufferSize) {}

SocketClientConnection::~SocketClientConnection() {
    if (auto socket = Socket())
        socket->Close();
}

std::shared_ptr<Engine::TcpSocket> SocketClientConnection::Socket() const {
    std::lock_guard<std::mutex> lock(m_socketLock);
    return m_socket;
}

bool SocketClientConnection::IsConnected() const {
    auto socket = Socket();
    return socket && socket->IsConnected();
}

void SocketClientConnection::ConnectServer(const std::string& IP, int Port) {
    std::lock_guard<std::mutex> lock(m_addressLock);
    m_ip = IP;
    m_port = Port;
    m_isInit = false;
    m_wake->Raise();
}

void SocketClientConnection::Pause() {
    if (m_shouldStop)
        return;
    auto socket = Socket();
    bool sendWaits = false;
    {
        std::lock_guard<std::mutex> flush(m_flushLock);
        std::lock_guard<std::mutex> lock(LOCK);
        sendWaits = m_sendLength > 0 || m_flushLength > m_flushSent;
    }
    // Waking on the clock costs a context switch each time: a connected worker with nothing to do
    // sleeps until the socket has something or it is given work. A full queue, a send left for
    // later or no connection keep the short pause, so the worker never waits on a socket it does
    // not read, which would wake it at once again and again.
    const bool waited =
        socket && socket->IsConnected() && m_creater && !m_heldBack && !sendWaits &&
        socket->WaitReadable(IdleWaitMs(), m_wake.get()).status != Engine::SocketStatus::Error;
    if (!waited)
        m_wake->Wait(kPauseMs);
    m_wake->Clear();
}

void SocketClientConnection::Work() {
    if (IsConnected()) {
        try {
            // A full queue holds the reading back until the main thread has drained it.
            const bool full = m_processer && m_processer->Full();
            if (full != m_heldBack) {
                m_heldBack = full;
                if (full)
                    DebugHelper::LogWarning(DebugTypeEnum::NetWorkLog,
                                            GetConnectType() + " reading paused: " +
                                                std::to_string(MessageProcesser::kMaxQueued) +
                                                " messages wait for the main thread");
            }
            if (!full)
                receiveData();
            SendData();
            if (m_creater && !full)
                m_creater->Work();
        } catch (const FramingError& e) {
            Abandon(e.what());
        } catch (const std::exception& e) {
            if (!m_shouldStop) {
                DebugHelper::LogError(DebugTypeEnum::NetWorkLog, GetConnectType() + " " + e.what());
                OnNetWorkError();
            }
        }
        return;
    }
    std::string ip;
    int port = 0;
    {
        std::lock_guard<std::mutex> lock(m_addressLock);
        if (m_isInit || m_ip.empty() || m_port == 0)
            return;
        ip = m_ip;
        port = m_port;
    }
    if (Connect(ip, port)) {
        std::lock_guard<std::mutex> lock(m_addressLock);
        m_ip.clear();
        m_port = 0;
    } else {
        m_shouldStop = true;
    }
}

bool SocketClientConnection::Connect(const std::string& IP, int Port) {
    // No name look-up: only a literal address is connected to.
    if (!Engine::TcpSocket::IsIPv4Literal(IP)) {
        if (!m_shouldStop)
            ConnectFail();
        return false;
    }
    auto socket = std::make_shared<Engine::TcpSocket>();
    {
        std::lock_guard<std::mutex> lock(m_socketLock);
        if (m_shouldStop)
            return false;
        m_socket = socket;
    }
    const Engine::SocketResult result = socket->Connect(IP, Port, kConnectTimeoutMs);
    // A stop always wins, also over a connect that succeeded late: the socket is closed, nothing
    // is reported and the worker ends.
    if (m_shouldStop) {
        socket->Close();
        return false;
    }
    if (!result.ok()) {
        DebugHelper::LogError(DebugTypeEnum::NetWorkLog, GetConnectType() + " connect: " + result.error);
        ConnectFail();
        return false;
    }
    socket->SetBufferSizes(static_cast<int>(kChunkSize), static_cast<int>(kChunkSize));
    m_isInit = true;
    m_lostReported = false;
    m_open.store(true, std::memory_order_release);
    m_creater = std::make_unique<MessageCreater>(
        m_processer, [this](int id) { return AcceptsId(id); }, GetConnectType());
    m_creater->Init();
    ConnectSucceed();
    return true;
}

void SocketClientConnection::ReportLost() {
    m_open.store(false, std::memory_order_relaxed);
    if (m_lostReported || m_shouldStop)
        return;
    m_lostReported = true;
    OnNetWorkError();
}

void SocketClientConnection::Abandon(const std::string& why) {
    if (m_lostReported || m_shouldStop)
        return;
    // A length-framed stream cannot be brought back into step: the connection ends here, once,
    // and its own reaction (reconnect or hint) runs once.
    DebugHelper::LogError(DebugTypeEnum::NetWorkLog, GetConnectType() + " " + why + "; connection closed");
    if (auto socket = Socket()) {
        socket->Shutdown();
        socket->Close();
    }
    ReportLost();
}

bool SocketClientConnection::receiveData() {
    auto socket = Socket();
    if (!socket || !socket->IsConnected() || !m_creater)
        return true;
    const std::size_t available = socket->Available();
    if (available == 0) {
        // A closed peer reads as nothing available; only the socket can tell.
        if (socket->PeerClosed()) {
            LostWithPartialFrame();
            ReportLost();
            return false;
        }
        return true;
    }
    std::size_t read = 0;
    while (read < available) {
        // Reads go straight into the frame buffer; when it is full of uncut bytes the complete
        // frames are cut first, so a flood is never refused for want of room.
        std::size_t room = 0;
        std::uint8_t* to = m_creater->WriteSpace(room);
        if (room == 0) {
            m_creater->Work();
            to = m_creater->WriteSpace(room);
            if (room == 0) {
                Abandon("frame buffer full");
                return false;
            }
        }
        const std::size_t want = std::min({std::max<std::size_t>(socket->Available(), 1), kChunkSize, room});
        const Engine::SocketResult r = socket->Receive(to, want);
        if (r.status == Engine::SocketStatus::WouldBlock)
            break;
        if (r.status == Engine::SocketStatus::Closed) {
            LostWithPartialFrame();
            ReportLost();
            return false;
        }
        if (!r.ok()) {
            if (!m_shouldStop) {
                DebugHelper::LogError(DebugTypeEnum::NetWorkLog, GetConnectType() + " receive: " + r.error);
                ReportLost();
            }
            return false;
        }
        m_creater->Commit(r.bytes);
        read += r.bytes;
    }
    return true;
}

void SocketClientConnection::LostWithPartialFrame() {
    if (m_lostReported || m_shouldStop || !m_creater || m_creater->Length() == 0)
        return;
    DebugHelper::LogError(DebugTypeEnum::NetWorkLog,
                          GetConnectType() + " connection closed inside a frame; " +
                              std::to_string(m_creater->Length()) + " bytes of it are lost");
}

void SocketClientConnection::SendData() {
    std::lock_guard<std::mutex> flush(m_flushLock);
    FlushLocked();
}

bool SocketClientConnection::SendData(const std::uint8_t* data, std::size_t length) {
    std::size_t sent = 0;
    return Write(data, length, sent);
}

bool SocketClientConnection::Write(const std::uint8_t* data, std::size_t length, std::size_t& sent) {
    sent = 0;
    auto socket = Socket();
    if (!socket || !socket->IsConnected())
        return false;
    int zeroWrites = 0;
    while (sent < length) {
        Engine::SocketResult r = WriteSocket(*socket, data + sent, length - sent);
        if (r.ok() && r.bytes == 0) {
            if (zeroWrites == 0)
                DebugHelper::LogError(DebugTypeEnum::NetWorkLog, "发送数据长度是 0 !");
            // Nothing was taken: wait for room instead of trying again at once. A socket that
            // keeps taking nothing is as stuck as one whose send timed out.
            if (++zeroWrites <= kMaxZeroWrites) {
                r = socket->WaitWritable(kSendTimeoutMs);
                if (r.ok())
                    continue;
            } else {
                r.status = Engine::SocketStatus::TimedOut;
                r.error = "no bytes taken after " + std::to_string(kMaxZeroWrites) + " waits for room";
            }
        }
        if (!r.ok()) {
            if (!socket->IsConnected())
                m_open.store(false, std::memory_order_relaxed);
            if (!m_shouldStop) {
                DebugHelper::LogError(
                    DebugTypeEnum::NetWorkLog,
                    GetConnectType() + " send: " + std::string(Engine::ToString(r.status)) + " " + r.error);
                OnNetWorkError();
            }
            return false;
        }
        sent += r.bytes;
        m_sentBytes += r.bytes;
    }
    return true;
}

Engine::SocketResult SocketClientConnection::WriteSocket(Engine::TcpSocket& socket, const std::uint8_t* data,
                                                         std::size_t length) {
    return socket.Send(data, length, kSendTimeoutMs);
}

bool SocketClientConnection::WriteOut() {
    if (m_flushSent >= m_flushLength)
        return true;
    // Only the bytes that did not go are written again: a frame cut by a failed write goes on
    // where it stopped, so the server's stream stays whole.
    std::size_t sent = 0;
    const bool ok = Write(m_flushData.data() + m_flushSent, m_flushLength - m_flushSent, sent);
    m_flushSent += sent;
    if (m_flushSent >= m_flushLength)
        m_flushLength = m_flushSent = 0;
    return ok;
}

bool SocketClientConnection::FlushLocked() {
    if (!WriteOut())
        return false;
    {
        std::lock_guard<std::mutex> lock(LOCK);
        if (m_sendLength == 0)
            return true;
        m_sendData.swap(m_flushData);
        m_flushLength = m_sendLength;
        m_flushSent = 0;
        m_sendLength = 0;
    }
    return WriteOut();
}

bool SocketClientConnection::AppendFrameLocked(const google::protobuf::MessageLite* pMsg, int id) {
    const std::size_t size = pMsg ? pMsg->ByteSizeLong() : 0;
    // A longer body would wrap the 16-bit length and desynchronise the server's stream.
    if (size > MessageCreater::kMaxBody) {
        DebugHelper::LogError(DebugTypeEnum::NetWorkLog, "message " + std::to_string(id) +
                                                             " not sent: body of " + std::to_string(size) +
                                                             " bytes is too long");
        return false;
    }
    const std::size_t total = size + ProtoNetWorkMessage::FrameHeader::kSize;
    if (total > m_sendData.size() - m_sendLength) {
        // A peer that stops reading would otherwise bring one line per request.
        if (m_refusedFull++ == 0)
            DebugHelper::LogError(DebugTypeEnum::NetWorkLog,
                                  GetConnectType() + " message " + std::to_string(id) +
                                      " not sent: the send buffer is full; later ones are dropped "
                                      "without a line until it has room");
        return false;
    }
    if (m_refusedFull > 0) {
        DebugHelper::LogWarning(DebugTypeEnum::NetWorkLog,
                                GetConnectType() + " the send buffer has room again; " +
                                    std::to_string(m_refusedFull) + " messages were not sent");
        m_refusedFull = 0;
    }
    // Encoded straight into the send buffer, behind its header: no copy and no allocation.
    std::uint8_t* out = m_sendData.data() + m_sendLength;
    ProtoNetWorkMessage::FrameHeader::Write(out, id, size);
    if (pMsg)
        pMsg->SerializeWithCachedSizesToArray(out + ProtoNetWorkMessage::FrameHeader::kSize);
    m_sendLength += total;
    return true;
}

void SocketClientConnection::Send(const google::protobuf::MessageLite* pMsg,
                                  ProtoNetWorkMessage::GameCode codeID) {
    Send(pMsg, static_cast<std::int16_t>(static_cast<std::int32_t>(codeID)));
}

void SocketClientConnection::Send(const google::protobuf::MessageLite* pMsg, std::int16_t codeID) {
    // The flag, not the socket: asking the socket would take two more locks per request.
    if (!m_open.load(std::memory_order_acquire))
        return;
    std::lock_guard<std::mutex> lock(LOCK);
    // The first frame of a batch wakes the worker; the rest go with it.
    const bool wasEmpty = m_sendLength == 0;
    if (AppendFrameLocked(pMsg, codeID) && wasEmpty)
        m_wake->Raise();
}

void SocketClientConnection::ImmediatelySend(const google::protobuf::MessageLite* data,
                                             ProtoNetWorkMessage::GameCode codeID) {
    if (!Socket())
        return;
    std::lock_guard<std::mutex> flush(m_flushLock);
    FlushLocked();
    m_flushLength = m_flushSent = 0;
    bool appended = false;
    {
        std::lock_guard<std::mutex> lock(LOCK);
        m_sendLength = 0;
        appended = AppendFrameLocked(data, static_cast<std::int16_t>(static_cast<std::int32_t>(codeID)));
    }
    if (appended)
        FlushLocked();
}

void SocketClientConnection::ImmediatelySend(const std::uint8_t* data, std::size_t length) {
    if (!Socket())
        return;
    std::lock_guard<std::mutex> flush(m_flushLock);
    FlushLocked();
    m_flushLength = m_flushSent = 0;
    {
        std::lock_guard<std::mutex> lock(LOCK);
        m_sendLength = 0;
    }
    SendData(data, length);
}

void SocketClientConnection::UnInit() {
    m_open.store(false, std::memory_order_relaxed);
    m_wake->Raise();
    std::shared_ptr<Engine::TcpSocket> socket;
    {
        std::lock_guard<std::mutex> lock(m_socketLock);
        socket.swap(m_socket);
    }
    if (socket) {
        socket->Shutdown();
        socket->Close();
    }
    {
        std::lock_guard<std::mutex> lock(LOCK);
        m_sendLength = 0;
    }
    // Taken after the close: a write under way has ended with it.
    std::lock_guard<std::mutex> flush(m_flushLock);
    m_flushLength = m_flushSent = 0;
}

void SocketClientConnection::DisconnectTest() {
    m_open.store(false, std::memory_order_relaxed);
    if (auto socket = Socket())
        socket->Close();
}

void SocketClientConnection::OnNetWorkError() {
    if (m_shouldStop)
        return;
    QueueNetworkError();
}

std::vector<std::uint8_t> SocketClientConnection::PendingSend(std::uint64_t* sentBefore) const {
    std::lock_guard<std::mutex> flush(m_flushLock);
    std::lock_guard<std::mutex> lock(LOCK);
    if (sentBefore)
        *sentBefore = m_sentBytes;
    std::vector<std::uint8_t> out(m_flushData.begin() + static_cast<std::ptrdiff_t>(m_flushSent),
                                  m_flushData.begin() + static_cast<std::ptrdiff_t>(m_flushLength));
    out.insert(out.end(), m_sendData.begin(), m_sendData.begin() + static_cast<std::ptrdiff_t>(m_sendLength));
    return out;
}

std::size_t SocketClientConnection::PendingSendLength() const {
    std::lock_guard<std::mutex> flush(m_flushLock);
    std::lock_guard<std::mutex> lock(LOCK);
    return m_flushLength - m_flushSent + m_sendLength;
}

std::size_t SocketClientConnection::FrameBufferLength() const {
    return m_creater ? m_creater->Length() : 0;
}
