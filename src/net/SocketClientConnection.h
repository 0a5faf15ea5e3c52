#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "core/ThreadBase.h"
#include "net/MessageCreater.h"
#include "protocol/GameCode.h"

namespace Engine {
class TcpSocket;
class WakeSignal;
struct SocketResult;
}  // namespace Engine
namespace google::protobuf {
class MessageLite;
}
class ActionList;
class MessageProcesser;

// One TCP connection to a server, run by a worker thread of its own: each step connects when an
// address is pending, otherwise reads what has arrived, flushes the send buffer and cuts frames.
// Between steps a connected worker sleeps until the server sends, a request is appended, an
// address is given or it is stopped (at most IdleWaitMs); otherwise it pauses 30 ms as before.
// Other threads only append frames (Send) or send one at once (ImmediatelySend). Frames are
// appended to one buffer and written from another, swapped under the append lock, so an append
// never waits for a slow socket. The socket and what the worker hands on are shared, so the worker
// may finish its last step after its owner has let go of it.
class SocketClientConnection : public IThreadWorkerBase {
public:
    static constexpr std::size_t kChunkSize = 20480;
    static constexpr std::size_t kSendBufferSize = 20480;
    static constexpr int kConnectTimeoutMs = 8000;
    static constexpr int kSendTimeoutMs = 1000;
    // Writes in a row that take no bytes before the send counts as stuck.
    static constexpr int kMaxZeroWrites = 3;
    // The pause while not connected, while reading is held back or while a send waits to be
    // tried again.
    static constexpr int kPauseMs = 30;
    // The longest sleep of a connected worker with nothing to do.
    static constexpr int kIdleWaitMs = 1000;

    SocketClientConnection();
    ~SocketClientConnection() override;

    void Init() override {}
    void Work() override;
    void UnInit() override;
    void Pause() override;

    // Main thread: the next step connects to this address.
    void ConnectServer(const std::string& IP, int Port);
    bool Connect(const std::string& IP, int Port);
    bool receiveData();
    void SendData();
    bool SendData(const std::uint8_t* data, std::size_t length);

    // Appends one frame; dropped without a report while not connected. A body too long for the
    // frame's length field, or one that does not fit in the send buffer, is refused and logged
    // (a full buffer once until it has room again).
    void Send(const google::protobuf::MessageLite* pMsg, ProtoNetWorkMessage::GameCode codeID);
    void Send(const google::protobuf::MessageLite* pMsg, std::int16_t codeID);
    // Flushes what waits, drops what could not go, then sends this frame, all before returning.
    void ImmediatelySend(const google::protobuf::MessageLite* data, ProtoNetWorkMessage::GameCode codeID);
    void ImmediatelySend(const std::uint8_t* data, std::size_t length);

    bool IsConnected() const;
    bool m_isConnect() const { return IsConnected(); }
    // Closes the socket as a dropped connection would (tests).
    void DisconnectTest();
    // Reports a network error to the main thread (at most one call waits per drain).
    void OnNetWorkError();

    virtual void ConnectFail() {}
    virtual void ConnectSucceed() {}
    virtual std::string GetConnectType() const { return {}; }

    // Bytes waiting in the send buffer (tests), and, taken with them, how many bytes have left
    // for the socket in all, so a reader can tell which of them the worker has sent already.
    std::vector<std::uint8_t> PendingSend(std::uint64_t* sentBefore = nullptr) const;
    std::size_t PendingSendLength() const;
    std::size_t FrameBufferLength() const;
    MessageCreater* creater() { return m_creater.get(); }

protected:
    // How long a connected worker with nothing to do may sleep before its next step.
    virtual int IdleWaitMs() const { return kIdleWaitMs; }
    // Queues the main thread's reaction to a network error of this connection.
    virtual void QueueNetworkError() {}
    // Which ids this connection hands to handler classes.
    virtual bool AcceptsId(int) const { return true; }
    std::shared_ptr<Engine::TcpSocket> Socket() const;
    // One socket write of what is left of a send (a test may stand in for the socket here).
    virtual Engine::SocketResult WriteSocket(Engine::TcpSocket& socket, const std::uint8_t* data,
                                             std::size_t length);
    bool AppendFrameLocked(const google::protobuf::MessageLite* pMsg, int id);
    // Under m_flushLock: the rest of the last write, then what was appended since.
    bool FlushLocked();

    std::shared_ptr<ActionList> m_actions;
    std::shared_ptr<MessageProcesser> m_processer;

private:
    void ReportLost();
    // Ends a stream that cannot be cut any more: logged, closed and reported once.
    void Abandon(const std::string& why);
    void LostWithPartialFrame();
    // Under m_flushLock: writes what is left of the flush buffer; what went leaves it.
    bool WriteOut();
    bool Write(const std::uint8_t* data, std::size_t length, std::size_t& sent);

    // Raised by whatever gives the worker something to do.
    std::unique_ptr<Engine::WakeSignal> m_wake;
    // The append buffer.
    mutable std::mutex LOCK;
    std::vector<std::uint8_t> m_sendData;
    std::size_t m_sendLength = 0;
    // Frames refused since the buffer was last found full (0: it has room).
    std::size_t m_refusedFull = 0;
    // The buffer being written and how much of it has gone; taken before LOCK when both are held.
    mutable std::mutex m_flushLock;
    std::vector<std::uint8_t> m_flushData;
    std::size_t m_flushLength = 0;
    std::size_t m_flushSent = 0;
    std::atomic<std::uint64_t> m_sentBytes{0};

    mutable std::mutex m_socketLock;
    std::shared_ptr<Engine::TcpSocket> m_socket;
    std::unique_ptr<MessageCreater> m_creater;

    mutable std::mutex m_addressLock;
    std::string m_ip;
    int m_port = 0;
    std::atomic<bool> m_isInit{false};
    bool m_lostReported = false;
    // Reading paused for a full message queue (logged once per pause).
    bool m_heldBack = false;
    // Connected and not yet seen to end: requests are appended only while it is set.
    std::atomic<bool> m_open{false};
};
